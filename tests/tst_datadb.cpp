// SPDX-License-Identifier: GPL-3.0-or-later
// The quorvia-datadb tool: filling a database from folders and writing it
// back, and its refusals of bad input.
#include "tests/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

namespace {

// Outcome of one tool run: the exit code and everything the tool wrote to standard error. The -1
// default is kept when the process never started or never finished.
struct Run
{
    int exitCode = -1;
    QByteArray errors;
};

// Runs the tool from the test binary folder and blocks with no timeout (-1) until it exits. A
// crash is reported as -2, so that `exitCode > 0` in the checks only accepts a deliberate refusal.
// Standard output is never read.
Run runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(testsupport::binDir() + QStringLiteral("/quorvia-datadb"), arguments);
    Run run;
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.errors = process.readAllStandardError();
    return run;
}

// Creates the parent folders first, so tests can write deep paths into an empty temporary folder.
// Truncate lets an empty array make a zero-byte file. A failed open is silently ignored.
void putBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Returns a marker rather than an empty array, so a missing file does not compare equal to an
// empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Maps each file's path, relative to the folder, to its bytes, including hidden files and files in
// subfolders. Comparing two such maps checks names, letter case and contents at once. Empty
// folders leave no entry.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

// The inner block destroys the QSqlDatabase handle before removeDatabase runs; Qt warns if the
// named connection is still in use. The connection is read-only, so checking a file never changes
// it. The list is sorted, so comparisons ignore table order, and a file that will not open yields
// an empty list.
QStringList tablesOf(const QString &dbFile)
{
    QStringList tables;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(dbFile);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open())
            tables = database.tables();
        tables.sort();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return tables;
}

} // namespace

// Each test function, and each data row, gets a fresh temporary folder from init that cleanup
// deletes, so no row sees another row's files.
class TestDataDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip();
    void emptyDatabaseFileIsReplaced();
    void badInput_data();
    void badInput();
    void lossyTreesAreRefused_data();
    void lossyTreesAreRefused();

private:
    std::unique_ptr<QTemporaryDir> tmp;
    QString at(const QString &relative) const { return tmp->path() + QLatin1Char('/') + relative; }
};

// Stops the whole run early when the SQLite driver or the tool binary is missing, instead of
// failing every test separately.
void TestDataDb::initTestCase()
{
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
    QVERIFY(QFileInfo(testsupport::binDir() + QStringLiteral("/quorvia-datadb")).isExecutable());
}

void TestDataDb::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

void TestDataDb::cleanup()
{
    tmp.reset();
}

// The 256 bytes cover every byte value. The text mixes CRLF and LF line endings with non-UTF-8
// bytes, the HTML starts with a UTF-8 byte order mark, and the GIF has an explicit length of 8 so
// its two trailing NULs are kept. Export must reproduce all of these exactly.
void TestDataDb::roundTrip()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    putBytes(at("src/ReadOnly/Misc/Contributors.txt"), "Se\xE1n\r\nM\xE1ire\n");
    putBytes(at("src/ReadOnly/Icons/Pelq_Ok.png"), bytes + QByteArray(10, '\0'));
    putBytes(at("src/ReadOnly/Doc/en/1_GameManual.html"), "\xEF\xBB\xBF<html/>");
    putBytes(at("src/ReadOnly/Doc/en/fig.gif"), QByteArray("GIF89a\0\0", 8));
    putBytes(at("src/ReadOnly/Lang/qt_de.qm"), bytes);

    const Run import = runTool({"import", at("src/ReadOnly"), at("bin/Daredo.sq")});
    QVERIFY2(import.exitCode == 0, import.errors.constData());
    // Four top-level folders go in and four tables are expected; with only Misc, the next test
    // expects one.
    QCOMPARE(tablesOf(at("bin/Daredo.sq")),
             (QStringList{"ErnqBayl__Qbp__ra", "ErnqBayl__Vpbaf", "ErnqBayl__Ynat", "ErnqBayl__Zvfp"}));

    const Run exported = runTool({"export", at("bin/Daredo.sq"), at("out")});
    QVERIFY2(exported.exitCode == 0, exported.errors.constData());
    // The export is compared with src rather than src/ReadOnly, so the exported tree must recreate
    // the ReadOnly folder level itself.
    QCOMPARE(treeOf(at("out")), treeOf(at("src")));
}

// A zero-byte file at the database path is replaced, whereas the already filled full.sq in
// badInput must be refused.
void TestDataDb::emptyDatabaseFileIsReplaced()
{
    putBytes(at("src/ReadOnly/Misc/a.txt"), "a");
    putBytes(at("Daredo.sq"), QByteArray());
    const Run run = runTool({"import", at("src/ReadOnly"), at("Daredo.sq")});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    QCOMPARE(tablesOf(at("Daredo.sq")), QStringList{"ErnqBayl__Zvfp"});
}

void TestDataDb::badInput_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the temporary folder
    QTest::addColumn<QString>("untouched");     // a file that must keep its bytes, or empty
    QTest::newRow("no arguments") << QStringList{} << QString();
    QTest::newRow("one argument") << QStringList{"import"} << QString();
    QTest::newRow("unknown command") << QStringList{"frobnicate", "@/src/ReadOnly", "@/x.sq"} << QString();
    QTest::newRow("too many") << QStringList{"import", "@/src/ReadOnly", "@/x.sq", "extra"} << QString();
    QTest::newRow("empty argument") << QStringList{"import", "", "@/x.sq"} << QString();
    QTest::newRow("missing root") << QStringList{"import", "@/nothing/ReadOnly", "@/x.sq"} << QString();
    QTest::newRow("root is a file") << QStringList{"import", "@/text.txt", "@/x.sq"} << "@/text.txt";
    QTest::newRow("existing database") << QStringList{"import", "@/src/ReadOnly", "@/full.sq"} << "@/full.sq";
    QTest::newRow("database is a folder") << QStringList{"import", "@/src/ReadOnly", "@/src"} << QString();
    QTest::newRow("missing database") << QStringList{"export", "@/none.sq", "@/out"} << QString();
    QTest::newRow("not a database") << QStringList{"export", "@/text.txt", "@/out"} << "@/text.txt";
    QTest::newRow("empty database file") << QStringList{"export", "@/empty.sq", "@/out"} << "@/empty.sq";
    QTest::newRow("target is a file") << QStringList{"export", "@/full.sq", "@/text.txt"} << "@/text.txt";
}

void TestDataDb::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, untouched);
    // These fixtures are rebuilt for every row. The fill must succeed, or later rows would fail
    // for the wrong reason.
    putBytes(at("src/ReadOnly/Misc/a.txt"), "a");
    putBytes(at("text.txt"), "not a database\n");
    putBytes(at("empty.sq"), QByteArray());
    const Run fill = runTool({"import", at("src/ReadOnly"), at("full.sq")});
    QCOMPARE(fill.exitCode, 0);

    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), tmp->path());
    untouched.replace(QLatin1Char('@'), tmp->path());
    // Taken after the fill, so the comparison covers only the refused run.
    const QByteArray before = untouched.isEmpty() ? QByteArray() : bytesOf(untouched);

    const Run run = runTool(arguments);
    // A positive code rules out success, a tool that never started (-1) and a crash (-2).
    QVERIFY(run.exitCode > 0);
    // Either a message prefixed with the tool's name or a usage text at the very start is
    // accepted.
    QVERIFY(run.errors.contains("quorvia-datadb: ") || run.errors.startsWith("usage: "));
    // x.sq and out are the only new targets the rows name. Their absence shows the tool refused
    // before creating anything.
    QVERIFY(!QFileInfo::exists(at("x.sq")));
    QVERIFY(!QFileInfo::exists(at("out")));
    if (!untouched.isEmpty())
        QCOMPARE(bytesOf(untouched), before);
}

void TestDataDb::lossyTreesAreRefused_data()
{
    // Files of a tree that could not come back from the database as they
    // are, and the paths the refusal must name ("@" is the tree's folder).
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("folders differing in case")
        << QStringList{"Doc/de/1_GameManual.html", "Doc/DE/1_GameManual.html"}
        << QStringList{"@/ReadOnly/Doc/DE", "@/ReadOnly/Doc/de"};
    QTest::newRow("folders differing in case, deeper")
        << QStringList{"Maps/a.xml", "MAPS/b.xml"} << QStringList{"@/ReadOnly/Maps", "@/ReadOnly/MAPS"};
    QTest::newRow("name outside Latin-1")
        << QStringList{QString::fromUtf8("Misc/\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0.txt")}
        << QStringList{QString::fromUtf8("@/ReadOnly/Misc/\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0.txt")};
    // The NUL bytes are written by lossyTreesAreRefused, which picks them by the file name's
    // ending.
    QTest::newRow("text with a NUL") << QStringList{"Misc/nul.txt"} << QStringList{"@/ReadOnly/Misc/nul.txt"};
}

void TestDataDb::lossyTreesAreRefused()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, named);
    putBytes(at("src/ReadOnly/Misc/fine.txt"), "a fine file");
    // The explicit length 12 keeps the NUL inside the text. fine.txt keeps the tree non-empty once
    // the offending files are removed.
    for (const QString &file : files)
        putBytes(at("src/ReadOnly/" + file), file.endsWith("nul.txt") ? QByteArray("before\0after", 12) : "text");

    const Run run = runTool({"import", at("src/ReadOnly"), at("x.sq")});
    QVERIFY(run.exitCode > 0);
    const QString errors = QString::fromUtf8(run.errors);
    // The path is taken by value, so replacing '@' does not alter the list. For example,
    // "@/ReadOnly/Maps" becomes the temporary folder path followed by "/src/ReadOnly/Maps". For
    // folders that differ in case, both spellings must appear in the error text.
    for (QString path : named)
        QVERIFY2(errors.contains(path.replace(QLatin1Char('@'), at("src"))), qPrintable(errors));
    // A refused import must leave no partial database behind.
    QVERIFY(!QFileInfo::exists(at("x.sq")));

    // The same tree without the offending files fills.
    for (const QString &file : files)
        QFile::remove(at("src/ReadOnly/" + file));
    // Succeeding once the offending files are gone shows that the refusal came from those files
    // alone.
    const Run clean = runTool({"import", at("src/ReadOnly"), at("x.sq")});
    QVERIFY2(clean.exitCode == 0, clean.errors.constData());
}

QUORVIA_TEST_MAIN(TestDataDb)
#include "tst_datadb.moc"
