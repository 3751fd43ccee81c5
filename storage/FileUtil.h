// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QFileInfo>
#include <QString>

// Whole-file writers: remove the old file (a symlink in its place is removed,
// never followed), create the missing folders, write every byte. False when
// the file could not be created or not all bytes were written; a partial file
// is removed.
bool writeTextFile(const QString &path, const QString &text);   // Latin-1
bool writeBinaryFile(const QString &path, const QByteArray &bytes);
// The step that writes the bytes to an open descriptor and returns how many
// were written. Tests replace it to make writes fall short; null restores the
// default. Returns the previous step.
using tWriteStep = qint64 (*)(int fd, const char *data, qint64 size);
tWriteStep setWriteStep(tWriteStep step);
// Whole-file readers: a null string / empty bytes when the file cannot be opened.
QString readTextFile(const QString &path);                       // Latin-1, no BOM detection
QByteArray readBinaryFile(const QString &path);

// Renames an existing file to path + "_bak", replacing an older backup.
bool backupFile(const QString &path);
// Creates every missing folder above the path (and the path itself when it names a folder).
void makeParentDirs(const QString &path);
// The folder part of a path: the path itself when it names a folder.
QString dirOfPath(const QFileInfo *info);
QString dirOfPath(const QFileInfo &info);
// The same judged by the name alone, never looking at the disk: the path names
// a file when its last component has an extension or the path ends with ".".
QString dirOfPathByName(const QString &path);

// Leading and trailing white space removed, inner runs replaced by one blank.
QString simplifiedString(const QString &text);
