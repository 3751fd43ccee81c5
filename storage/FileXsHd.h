// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/FileXs.h"

// The same fifteen operations served from real folders:
// <appFolder>/ReadOnly/... and <userFolder>/ReadWrite/...
class tFileXsHd : public tFileXs
{
public:
    explicit tFileXsHd(tApplication *app);
    // Over given roots (tests): the data root holds the folder "ReadOnly",
    // the user root the folder "ReadWrite".
    tFileXsHd(tApplication *app, const QString &dataRoot, const QString &userRoot);

    QStringList mapFileNames() override;
    QSoundEffect *loadSound(const QString &fileName) override;
    QString loadMapText(const QString &fileName) override;
    QByteArray loadLangData(const QString &fileName) override;
    QPixmap loadMapPixmap(const QString &fileName) override;
    QPixmap loadIconPixmap(const QString &fileName) override;
    QPixmap loadStylePixmap(const QString &fileName) override;
    QImage loadDocImage(const QString &fileName) override;
    QString loadDocText(const QString &fileName) override;
    QString loadMiscText(const QString &fileName) override;
    QImage loadStyleImage(const QString &fileName) override;
    void saveCustomLevelsText(const QString &text) override;
    QString loadCustomLevelsText() override;
    void saveSettingsText(const QString &text) override;
    QString loadSettingsText() override;

private:
    QString dataPath(int folderId, const QString &fileName) const;
    QString userPath(int fileId) const;
    void saveUserText(int fileId, const QString &text);

    QString dataRoot; // empty: the application folder, computed at each use
    QString userRoot; // empty: the user folder, computed at each use
};
