#include "storage/FileUtil.h"
#include "storage/Debug.h"

#include <QDir>
#include <QFile>

namespace {

// Creates the folder that holds the file at the path. The writers know that
// they write a file, so a name without an extension must not become a folder.
void makeFolderOf(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

// Removes the old file, creates its folder and opens a fresh one; false when
// the file cannot be opened.
bool openForWriting(QFile &file)
{
    const QString path = file.fileName();
    QFile::remove(path);
    makeFolderOf(path);
    return file.open(QIODevice::ReadWrite | QIODevice::Truncate);
}

} // namespace

void writeTextFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!openForWriting(file)) {
        debugLine(QStringLiteral("Couldnt open file ") + path);
        return;
    }
    // Plain Latin-1 bytes: no byte order mark, no UTF-8 default.
    file.write(text.toLatin1());
    file.close();
    debugLine(QStringLiteral("Wrote file ") + QFileInfo(path).absoluteFilePath());
}

void writeBinaryFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!openForWriting(file)) {
        debugLine(QStringLiteral("Couldnt open file ") + QFileInfo(path).absoluteFilePath());
        return;
    }
    file.write(bytes);
    file.close();
}

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        debugLine(QStringLiteral("Couldnt open file ") + path);
        return QString();
    }
    // Every byte is one character; a leading byte order mark is kept as
    // characters, never taken as a hint to read another encoding.
    const QByteArray bytes = file.readAll();
    file.close();
    QString text = QString::fromLatin1(bytes);
    if (text.isNull())
        text = QLatin1String(""); // an empty file is an empty, not a null, text
    return text;
}

QByteArray readBinaryFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        debugLine(QStringLiteral("Couldnt open file ") + QFileInfo(path).absoluteFilePath());
        return QByteArray();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return bytes;
}

bool backupFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QString backup = path + QStringLiteral("_bak");
    QFile::remove(backup);
    return QFile::rename(path, backup);
}

void makeParentDirs(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return;
    const QString folder = dirOfPath(info);
    if (folder.isEmpty())
        return;
    // mkpath walks the folder part by part from the root and creates what is
    // missing; a folder that cannot be created shows when the caller opens.
    QDir().mkpath(QDir(folder).absolutePath());
}

QString dirOfPath(const QFileInfo *info)
{
    if (!info)
        return QString();
    return dirOfPath(*info);
}

QString dirOfPath(const QFileInfo &info)
{
    const QString path = info.filePath();
    if (path.isEmpty())
        return QString();
    if (!info.exists())
        return dirOfPathByName(path);
    return info.isFile() ? info.path() : path;
}

QString dirOfPathByName(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path); // only the name is looked at, never the disk
    const bool namesFile = !info.completeSuffix().isEmpty() || path.endsWith(QLatin1Char('.'));
    return namesFile ? info.path() : path;
}

QString simplifiedString(const QString &text)
{
    return text.simplified();
}
