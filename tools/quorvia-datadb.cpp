// SPDX-License-Identifier: GPL-3.0-or-later
// quorvia-datadb: fills a data database from a folder tree, and writes one
// back out into folders.
//
//   quorvia-datadb import ROOT DB   fill the new database DB from the tree ROOT
//                                   (a folder named e.g. ReadOnly)
//   quorvia-datadb export DB DIR    write every file stored in DB below DIR

#include "storage/DataBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>
#include <cstdio>

namespace {

enum ExitCode { Ok = 0, Failed = 1, Usage = 2 };

void say(const QString &text)
{
    std::fprintf(stderr, "quorvia-datadb: %s\n", qPrintable(text));
}

int usage()
{
    std::fprintf(stderr,
                 "usage: quorvia-datadb import ROOT DB\n"
                 "       quorvia-datadb export DB DIR\n");
    return Usage;
}

int runImport(const QString &rootFolder, const QString &dbFile)
{
    const QFileInfo root(rootFolder);
    if (!root.exists()) {
        say(QStringLiteral("the folder %1 does not exist").arg(rootFolder));
        return Failed;
    }
    if (!root.isDir() || !root.isReadable() || !root.isExecutable()) {
        say(QStringLiteral("%1 is not a readable folder").arg(rootFolder));
        return Failed;
    }
    const QFileInfo db(dbFile);
    if (db.exists() && (!db.isFile() || db.size() > 0)) {
        say(QStringLiteral("%1 already exists; remove it first").arg(dbFile));
        return Failed;
    }

    // Refused before anything is made: a tree that would lose a folder, a
    // file name or part of a text is no data database.
    const QStringList problems = tDataBase::treeProblems(root.absoluteFilePath());
    if (!problems.isEmpty()) {
        for (const QString &problem : problems)
            say(problem);
        say(QStringLiteral("%1 not filled from %2").arg(dbFile, rootFolder));
        return Failed;
    }

    int failures = 0;
    {
        tDataBase store(dbFile, false);
        if (!store.isOpen()) {
            say(QStringLiteral("cannot create the database %1").arg(dbFile));
            return Failed;
        }
        store.importTree(root.absoluteFilePath());
        failures = store.importFailures();
    }
    if (failures > 0) {
        // Leave no half-filled database behind for the build to pick up.
        QFile::remove(dbFile);
        say(QStringLiteral("%1 file(s) of %2 could not be stored; %3 removed")
                .arg(QString::number(failures), rootFolder, dbFile));
        return Failed;
    }
    return Ok;
}

int runExport(const QString &dbFile, const QString &targetFolder)
{
    const QFileInfo db(dbFile);
    if (!db.isFile()) {
        say(QStringLiteral("the database %1 does not exist").arg(dbFile));
        return Failed;
    }
    if (!db.isReadable()) {
        say(QStringLiteral("the database %1 cannot be read").arg(dbFile));
        return Failed;
    }
    const QFileInfo target(targetFolder);
    if (target.exists() && !target.isDir()) {
        say(QStringLiteral("%1 is not a folder").arg(targetFolder));
        return Failed;
    }

    tDataBase store(dbFile, true);
    if (!store.isOpen()) {
        say(QStringLiteral("%1 is not a readable SQLite 3 database").arg(dbFile));
        return Failed;
    }
    if (!store.exportTree(dbFile, targetFolder)) {
        say(QStringLiteral("the export of %1 into %2 is incomplete").arg(dbFile, targetFolder));
        return Failed;
    }
    return Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3 || args.at(1).isEmpty() || args.at(2).isEmpty())
        return usage();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        say(QStringLiteral("Qt's SQLite driver (QSQLITE) is not installed"));
        return Failed;
    }
    if (args.at(0) == QLatin1String("import"))
        return runImport(args.at(1), args.at(2));
    if (args.at(0) == QLatin1String("export"))
        return runExport(args.at(1), args.at(2));
    return usage();
}
