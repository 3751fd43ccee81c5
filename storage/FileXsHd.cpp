// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileXsHd.h"

#include "services/SoundEffects.h"
#include "storage/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

tFileXsHd::tFileXsHd(tApplication *app)
    : tFileXs(app)
{
}

tFileXsHd::tFileXsHd(tApplication *app, const QString &dataRoot, const QString &userRoot)
    : tFileXs(app), dataRoot(dataRoot), userRoot(userRoot)
{
}

QString tFileXsHd::dataPath(int folderId, const QString &fileName) const
{
    const QString base = dataRoot.isEmpty() ? appFolder() : dataRoot;
    return joinPath(joinPath(joinPath(base, readOnlyRoot()), folderPath(folderId)), fileName);
}

QString tFileXsHd::userPath(int fileId) const
{
    const QString base = userRoot.isEmpty() ? userFolder() : userRoot;
    return joinPath(joinPath(base, readWriteRoot()), fileName(fileId));
}

QStringList tFileXsHd::mapFileNames()
{
    // Exact, case-sensitive ".xml" like the database variant.
    QDir dir(dataPath(Maps, QString()));
    dir.setNameFilters({QStringLiteral("*.") + mapExtension()});
    dir.setFilter(QDir::Files | QDir::CaseSensitive);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QSoundEffect *tFileXsHd::loadSound(const QString &fileName)
{
    const QString path = dataPath(Sounds, fileName);
    return soundModule::make(QFileInfo(path).isFile() ? path : QString());
}

QString tFileXsHd::loadMapText(const QString &fileName)
{
    return readTextFile(dataPath(Maps, fileName));
}

QByteArray tFileXsHd::loadLangData(const QString &fileName)
{
    return readBinaryFile(dataPath(Lang, fileName));
}

QPixmap tFileXsHd::loadMapPixmap(const QString &fileName)
{
    return QPixmap(dataPath(Maps, fileName));
}

QPixmap tFileXsHd::loadIconPixmap(const QString &fileName)
{
    return QPixmap(dataPath(Icons, fileName));
}

QPixmap tFileXsHd::loadStylePixmap(const QString &fileName)
{
    return QPixmap(dataPath(Styles, fileName));
}

QImage tFileXsHd::loadDocImage(const QString &fileName)
{
    return QImage(dataPath(Doc, fileName));
}

QString tFileXsHd::loadDocText(const QString &fileName)
{
    return readTextFile(dataPath(Doc, fileName));
}

QString tFileXsHd::loadMiscText(const QString &fileName)
{
    return readTextFile(dataPath(Misc, fileName));
}

QImage tFileXsHd::loadStyleImage(const QString &fileName)
{
    return QImage(dataPath(Styles, fileName));
}

void tFileXsHd::saveUserText(int fileId, const QString &text)
{
    const QString path = userPath(fileId);
    makeParentDirs(path);
    const bool backedUp = backupFile(path);
    // A failed write leaves the previous document in place.
    if (!writeTextFile(path, text) && backedUp)
        QFile::rename(path + QStringLiteral("_bak"), path);
}

void tFileXsHd::saveCustomLevelsText(const QString &text)
{
    saveUserText(CustomLevelsFile, text);
}

QString tFileXsHd::loadCustomLevelsText()
{
    return readTextFile(userPath(CustomLevelsFile));
}

void tFileXsHd::saveSettingsText(const QString &text)
{
    saveUserText(SettingsFile, text);
}

QString tFileXsHd::loadSettingsText()
{
    return readTextFile(userPath(SettingsFile));
}
