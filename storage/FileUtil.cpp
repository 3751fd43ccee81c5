// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileUtil.h"
#include "storage/Debug.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the folder that holds the file at the path. The writers know that
// they write a file, so a name without an extension must not become a folder.
void makeFolderOf(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

// The default write step: everything or fail (a full disk gives a short write).
qint64 writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

tWriteStep writeStep = writeAll;

// Writes a whole new file: the old file (or a link in its place) is removed,
// never followed; the new one is created exclusively, so that a link made in
// between is not written through either. A short or failed write removes the
// partial file. False on any failure.
bool writeWholeFile(const QString &path, const QByteArray &bytes, bool *opened)
{
    *opened = false;
    QFile::remove(path);
    makeFolderOf(path);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    *opened = true;
    bool ok = writeStep(fd, bytes.constData(), bytes.size()) == bytes.size();
    if (::close(fd) != 0)
        ok = false;
    if (!ok) {
        ::unlink(native.constData());
        warningLine(QStringLiteral("Warning: could not write all of %1; the partial file was removed")
                        .arg(QFileInfo(path).absoluteFilePath()));
    }
    return ok;
}

} // namespace

tWriteStep setWriteStep(tWriteStep step)
{
    const tWriteStep previous = writeStep;
    writeStep = step ? step : writeAll;
    return previous;
}

bool writeTextFile(const QString &path, const QString &text)
{
    // Plain Latin-1 bytes: no byte order mark, no UTF-8 default.
    bool opened = false;
    if (!writeWholeFile(path, text.toLatin1(), &opened)) {
        if (!opened)
            debugLine(QStringLiteral("Couldnt open file ") + path);
        return false;
    }
    debugLine(QStringLiteral("Wrote file ") + QFileInfo(path).absoluteFilePath());
    return true;
}

bool writeBinaryFile(const QString &path, const QByteArray &bytes)
{
    bool opened = false;
    if (!writeWholeFile(path, bytes, &opened)) {
        if (!opened)
            debugLine(QStringLiteral("Couldnt open file ") + QFileInfo(path).absoluteFilePath());
        return false;
    }
    return true;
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
