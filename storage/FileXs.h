// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QSoundEffect;
class tApplication;

// The one interface through which every data file is read and the two user
// documents are written. Callers name a file of a kind; they never see paths.
class tFileXs
{
public:
    explicit tFileXs(tApplication *app);
    virtual ~tFileXs();
    tFileXs(const tFileXs &) = delete;
    tFileXs &operator=(const tFileXs &) = delete;

    // The fifteen operations, in their fixed slot order.
    virtual QStringList mapFileNames() = 0;                          // 0
    virtual QSoundEffect *loadSound(const QString &fileName) = 0;    // 1, owned by the caller
    virtual QString loadMapText(const QString &fileName) = 0;        // 2
    virtual QByteArray loadLangData(const QString &fileName) = 0;    // 3
    virtual QPixmap loadMapPixmap(const QString &fileName) = 0;      // 4
    virtual QPixmap loadIconPixmap(const QString &fileName) = 0;     // 5
    virtual QPixmap loadStylePixmap(const QString &fileName) = 0;    // 6
    virtual QImage loadDocImage(const QString &fileName) = 0;        // 7
    virtual QString loadDocText(const QString &fileName) = 0;        // 8
    virtual QString loadMiscText(const QString &fileName) = 0;       // 9
    virtual QImage loadStyleImage(const QString &fileName) = 0;      // 10
    virtual void saveCustomLevelsText(const QString &text) = 0;      // 11
    virtual QString loadCustomLevelsText() = 0;                      // 12
    virtual void saveSettingsText(const QString &text) = 0;          // 13
    virtual QString loadSettingsText() = 0;                          // 14

    // Makes a sound ready before its first play (the database variant writes
    // its file out); false when it cannot play. The sound object itself is
    // made by loadSound when the sound is first played.
    virtual bool prepareSound(const QString &fileName);

    // Folder of a folder id; for the help folder (7) with the current language's code.
    QString folderPath(int folderId) const;
    // Fixed file names: 0 "Settings.xml", 1 "CustomLevels.xml", 2 "Pelq_Splash.png".
    static QString fileName(int fileId);
    QPixmap splashPixmap();

    // Folder ids.
    enum { Icons = 0, Maps = 1, Lang = 2, Styles = 3, Sounds = 4, Doc = 7, Misc = 8 };
    // Fixed file ids.
    enum { SettingsFile = 0, CustomLevelsFile = 1, SplashFile = 2 };

    static QString readOnlyRoot() { return QStringLiteral("ReadOnly"); }
    static QString readWriteRoot() { return QStringLiteral("ReadWrite"); }
    static QString mapExtension() { return QStringLiteral("xml"); }

protected:
    tApplication *app; // not owned
};

QString folderName(int folderId);
QString appFolder();
QString userFolder();
// The user folder in the home folder as it is named: neither created nor probed.
QString homeUserFolder();
// The lock file that the running copy of the program holds in a user folder.
QString userLockPath(const QString &folder);
QString fallbackUserFolder();
QString joinPath(const QString &folder, const QString &name);
