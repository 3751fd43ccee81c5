#include "storage/FileXsDb.h"

#include "storage/DataBase.h"
#include "storage/Debug.h"
#include "storage/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QString databaseName(int id)
{
    switch (id) {
    case 1: return QStringLiteral("Daredo.sq");
    case 2: return QStringLiteral("Zevuze.sq");
    default: return QString();
    }
}

namespace {
// The data database lies beside the executable (the build folder) or, once
// installed, in ../share/quorvia/ relative to it; looked for in that order.
QString findDataDatabase()
{
    const QStringList places = {joinPath(appFolder(), databaseName(1)),
                                joinPath(appFolder(), QStringLiteral("../share/quorvia/") + databaseName(1))};
    for (const QString &place : places)
        if (QFileInfo(place).isFile())
            return place;
    warningLine(QStringLiteral("Warning .. no data database %1 in %2")
                    .arg(databaseName(1), places.join(QStringLiteral(" or "))));
    return places.first();
}
} // namespace

QString databasePath(int id)
{
    switch (id) {
    case 1: return findDataDatabase();
    case 2: return joinPath(userFolder(), databaseName(2));
    default: return QString();
    }
}

QString soundExtFolder()
{
    return joinPath(userFolder(), QStringLiteral("SoundExt"));
}

tFileXsDb::tFileXsDb(tApplication *app)
    : tFileXs(app)
{
    openStores(databasePath(1), databasePath(2));
}

tFileXsDb::tFileXsDb(tApplication *app, const QString &dataDbPath, const QString &userDbPath)
    : tFileXs(app)
{
    openStores(dataDbPath.isEmpty() ? databasePath(1) : dataDbPath,
               userDbPath.isEmpty() ? databasePath(2) : userDbPath);
}

void tFileXsDb::openStores(const QString &dataDbPath, const QString &userDbPath)
{
    // The data database is only read: opened read-only, a missing file stays
    // missing instead of turning into an empty database.
    roDb = new tDataBase(dataDbPath, true);
    rwDb = new tDataBase(userDbPath, false);
}

tFileXsDb::~tFileXsDb()
{
    delete rwDb;
    rwDb = nullptr;
    delete roDb;
    roDb = nullptr;
}

QString tFileXsDb::dataPath(int folderId, const QString &fileName) const
{
    return joinPath(joinPath(readOnlyRoot(), folderPath(folderId)), fileName);
}

QString tFileXsDb::userPath(int fileId) const
{
    return QDir::cleanPath(joinPath(readWriteRoot(), fileName(fileId)));
}

QByteArray tFileXsDb::readData(int folderId, const QString &fileName)
{
    return roDb->readBinary(dataPath(folderId, fileName));
}

QStringList tFileXsDb::mapFileNames()
{
    const QString suffix = QLatin1Char('.') + mapExtension();
    QStringList names;
    const QStringList all = roDb->fileNames(joinPath(readOnlyRoot(), folderPath(Maps)));
    for (const QString &name : all)
        if (name.endsWith(suffix, Qt::CaseSensitive))
            names << name;
    return names;
}

QSoundEffect *tFileXsDb::loadSound(const QString &fileName)
{
    return makeSound(dataPath(Sounds, fileName));
}

QString tFileXsDb::loadMapText(const QString &fileName)
{
    return roDb->readText(dataPath(Maps, fileName));
}

QByteArray tFileXsDb::loadLangData(const QString &fileName)
{
    return readData(Lang, fileName);
}

namespace {
QPixmap pixmapFrom(const QByteArray &bytes)
{
    QPixmap pixmap;
    if (!bytes.isEmpty())
        pixmap.loadFromData(bytes);
    return pixmap;
}

QImage imageFrom(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}
} // namespace

QPixmap tFileXsDb::loadMapPixmap(const QString &fileName)
{
    return pixmapFrom(readData(Maps, fileName));
}

QPixmap tFileXsDb::loadIconPixmap(const QString &fileName)
{
    return pixmapFrom(readData(Icons, fileName));
}

QPixmap tFileXsDb::loadStylePixmap(const QString &fileName)
{
    return pixmapFrom(readData(Styles, fileName));
}

QImage tFileXsDb::loadDocImage(const QString &fileName)
{
    return imageFrom(readData(Doc, fileName));
}

QString tFileXsDb::loadDocText(const QString &fileName)
{
    return roDb->readText(dataPath(Doc, fileName));
}

QString tFileXsDb::loadMiscText(const QString &fileName)
{
    return roDb->readText(dataPath(Misc, fileName));
}

QImage tFileXsDb::loadStyleImage(const QString &fileName)
{
    return imageFrom(readData(Styles, fileName));
}

void tFileXsDb::saveCustomLevelsText(const QString &text)
{
    makeParentDirs(rwDb->path());
    putUserText(userPath(CustomLevelsFile), text);
}

QString tFileXsDb::loadCustomLevelsText()
{
    return rwDb->readText(userPath(CustomLevelsFile));
}

void tFileXsDb::saveSettingsText(const QString &text)
{
    putUserText(userPath(SettingsFile), text);
}

QString tFileXsDb::loadSettingsText()
{
    return rwDb->readText(userPath(SettingsFile));
}

QSoundEffect *tFileXsDb::makeSound(const QString &dataPath)
{
    const QString file = extractSoundFile(dataPath, roDb->readBinary(dataPath));
    auto *sound = new QSoundEffect;
    // An empty file gives a sound that plays nothing.
    if (QFileInfo(file).size() > 0)
        sound->setSource(QUrl::fromLocalFile(file));
    return sound;
}

QString tFileXsDb::extractSoundFile(const QString &dataPath, const QByteArray &bytes)
{
    const QString target = joinPath(soundExtFolder(), QFileInfo(dataPath).fileName());
    writeBinaryFile(target, bytes);
    return target;
}

void tFileXsDb::putUserText(const QString &path, const QString &text)
{
    // The interface reports nothing to its caller, but a lost document must
    // leave a trace.
    if (!rwDb->putText(path, text))
        warningLine(QStringLiteral("Warning: could not save %1 in %2").arg(path, rwDb->path()));
}

bool tFileXsDb::backupSettingsText(const QString &text)
{
    return rwDb->putText(QDir::cleanPath(joinPath(readWriteRoot(), fileName(SettingsFile) + QStringLiteral("_bak"))), text);
}

void removeUserData()
{
    const QString folder = userFolder();
    // Never delete at the file-system root or relative to the current folder.
    if (folder.isEmpty() || QDir::cleanPath(folder) == QLatin1String("/"))
        return;

    const QString soundExt = joinPath(folder, QStringLiteral("SoundExt"));
    QDir soundDir(soundExt);
    const QStringList sounds = soundDir.entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Hidden);
    for (const QString &name : sounds)
        QFile::remove(joinPath(soundExt, name));
    QDir().rmdir(soundExt);

    const QString db = joinPath(folder, databaseName(2));
    for (const char *side : {"", "-journal", "-wal", "-shm"})
        QFile::remove(db + QLatin1String(side));

    if (folder != fallbackUserFolder())
        QDir().rmdir(folder);
}
