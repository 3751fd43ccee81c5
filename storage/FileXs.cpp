// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileXs.h"

#include "app/application.h"
#include "services/LanguageManager.h"
#include "storage/Debug.h"
#include "storage/FileUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

tFileXs::tFileXs(tApplication *app)
    : app(app)
{
}

tFileXs::~tFileXs() = default;

bool tFileXs::prepareSound(const QString &)
{
    return true;
}

QString tFileXs::folderPath(int folderId) const
{
    const QString name = folderName(folderId);
    if (folderId != Doc)
        return name;
    QString code;
    if (app && app->languageManager())
        code = app->languageManager()->currentCode();
    if (code.isEmpty())
        code = QStringLiteral("en");
    return name + QLatin1Char('/') + code;
}

QString tFileXs::fileName(int fileId)
{
    switch (fileId) {
    case SettingsFile: return QStringLiteral("Settings.xml");
    case CustomLevelsFile: return QStringLiteral("CustomLevels.xml");
    case SplashFile: return QStringLiteral("Pelq_Splash.png");
    default: return QString();
    }
}

QPixmap tFileXs::splashPixmap()
{
    return loadIconPixmap(fileName(SplashFile));
}

QString folderName(int folderId)
{
    switch (folderId) {
    case tFileXs::Icons: return QStringLiteral("Icons");
    case tFileXs::Maps: return QStringLiteral("Maps");
    case tFileXs::Lang: return QStringLiteral("Lang");
    case tFileXs::Styles: return QStringLiteral("Styles");
    case tFileXs::Sounds: return QStringLiteral("Sounds");
    case tFileXs::Doc: return QStringLiteral("Doc");
    case tFileXs::Misc: return QStringLiteral("Misc");
    default: return QString();
    }
}

QString appFolder()
{
    if (!QCoreApplication::instance())
        return QString();
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

namespace {
// The user folder's name below the home folder, by platform.
QString userFolderName()
{
#if defined(Q_OS_WIN)
    return appName();
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Library/Application Support/.") + appName();
#else
    return QStringLiteral(".") + appName();
#endif
}

// True when a file can be made inside the folder. A probe with a unique
// name inside the folder tests the folder itself and touches no user file.
bool folderIsWritable(const QString &folder)
{
    QTemporaryFile probe(joinPath(folder, QStringLiteral("probe-XXXXXX")));
    if (!probe.open())
        return false;
    probe.close();
    return true;
}
} // namespace

QString homeUserFolder()
{
    return joinPath(QDir::homePath(), userFolderName());
}

QString userLockPath(const QString &folder)
{
    return joinPath(folder, appName() + QStringLiteral(".lock"));
}

QString userFolder()
{
    const QString folder = homeUserFolder();
    // mkpath, not makeParentDirs: a missing ".Quorvia3" looks like a file name.
    QDir().mkpath(folder);
    if (folderIsWritable(folder))
        return folder;

    const QString fallback = fallbackUserFolder();
    static QString warnedFor;
    if (warnedFor != folder) {
        warnedFor = folder;
        warningLine(QStringLiteral("Warning: the user folder %1 cannot be written; using %2 instead")
                        .arg(folder, fallback));
    }
    return fallback;
}

QString fallbackUserFolder()
{
    return appFolder();
}

QString joinPath(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}
