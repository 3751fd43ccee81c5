// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite file store: tables per folder, rows per file, encoded values,
// opening and its failures, filling from folders and writing back out.
#include "storage/DataBase.h"
#include "storage/Encoding.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using testsupport::MessageCapture;

namespace {

// Builds the 256 byte values 0 to 255 in order, so one payload holds NUL, the single quote and
// every value above 127; the binary round trips below compare against it or against copies joined
// to it.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

void putBytes(const QString &path, const QByteArray &bytes)
{
    // Makes every missing parent folder first, so makeTree can write deep paths in any order. If
    // the file cannot be opened, nothing is written and nothing is reported; the comparisons that
    // read it later then fail instead.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Every file below a folder (hidden ones included) with its bytes.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // QDir::Hidden is needed to see files such as .gitkeep, which importExportRoundTrip takes out
    // of the expected tree by hand. Keys are paths relative to the given folder, so trees under
    // "src" and "out" compare key for key.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // An unreadable file still gets an entry with a placeholder value, so it shows up as a
        // mismatch instead of quietly dropping out of the comparison.
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return files;
}

// Statements on a database file through a connection of the test's own, next
// to the store's. Returns the first column of every row.
QVariantList rawQuery(const QString &dbFile, const QString &statement, const QVariantList &values = {})
{
    // Each call takes a new connection name ("raw1", "raw2", ...), so it never reuses a name still
    // held by the store under test, which registers its connection under the database file path
    // (see connectionIsReleased), or by an earlier raw call.
    static int serial = 0;
    const QString name = QStringLiteral("raw%1").arg(++serial);
    QVariantList out;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(dbFile);
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(statement);
            for (const QVariant &value : values)
                query.addBindValue(value);
            // A failed statement only warns and leaves the result empty, so callers that insert
            // crafted rows get no signal beyond that warning.
            if (!query.exec())
                qWarning("raw statement failed: %s", qPrintable(query.lastError().text()));
            while (query.next())
                out << query.value(0);
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

QStringList rawTables(const QString &dbFile)
{
    QStringList tables;
    // sqlite_master lists every table of the file; ORDER BY name gives a fixed order, so tests can
    // compare against literal sorted lists.
    for (const QVariant &v : rawQuery(dbFile, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        tables << v.toString();
    return tables;
}

} // namespace

// Qt Test slots run in declaration order. init and cleanup wrap each test, so every test gets its
// own temporary folder and a database file that does not exist yet.
class TestDataBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void columnNames();
    void quotedIdentifiers();
    void tableName_data();
    void tableName();
    void relativePathsIgnoreTheDisk();
    void tablePath_data();
    void tablePath();
    void isBinaryFile_data();
    void isBinaryFile();

    void firstWriteCreatesScrambledTable();
    void rewriteKeepsOneRowAndKey();
    void textBesideBytes();
    void storedValuesAreEncodedText();
    void names_data();
    void names();
    void texts_data();
    void texts();
    void allByteValues();
    void rowOrder();
    void nameWithSlashGoesToSubFolder();
    void extensionlessNameIsAFolder();
    void colonAndDoubleSlashShareTable();
    void caseDifferentFolderKeepsTable();
    void injectionLookingFolders_data();
    void injectionLookingFolders();
    void blobRowsAreRead();
    void readOnlyStoreReadsValuesAsWritableOne_data();
    void readOnlyStoreReadsValuesAsWritableOne();

    void missingTableAndRowLines();
    void readOnlyStoreRefusesWrites();
    void readOnlyStoreReadsFileAfterFile();
    void readOnlyMissingFileCreatesNothing();
    void notADatabase_data();
    void notADatabase();
    void writableStoreCreatesFolders();
    void twoStoresOnOneFile();
    void storesOpenedOnThreadsAtOnce();
    void connectionIsReleased();

    void importExportRoundTrip();
    void importOrderAndColumns();
    void importIntoClosedStoreDoesNothing();
    void exportRefusesEscapingNames();
    void exportStopsOnBadTable();
    void exportNeedsDatabaseFile();

    void builtDatabases();

private:
    // Recreated by init for each test; resetting it in cleanup deletes the folder with the
    // database and any exported tree.
    std::unique_ptr<QTemporaryDir> tmp;
    // Saved because relativePathsIgnoreTheDisk moves the current folder into the temporary one.
    QString oldCurrent;
    QString at(const QString &relative) const { return tmp->path() + QLatin1Char('/') + relative; }
    // The store file sits inside the per-test folder, so no test sees tables left behind by
    // another.
    QString dbFile() const { return at(QStringLiteral("store.sq")); }
};

void TestDataBase::initTestCase()
{
    // Every test opens SQLite through Qt's QSQLITE driver; checking it once here makes a missing
    // driver fail in one clear place.
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
}

void TestDataBase::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
    oldCurrent = QDir::currentPath();
}

void TestDataBase::cleanup()
{
    // The current folder is restored before the temporary folder is deleted, so the process is
    // never left inside a removed folder.
    QDir::setCurrent(oldCurrent);
    tmp.reset();
}

void TestDataBase::columnNames()
{
    // Indexes 0 to 3 name the four columns. The typeof checks in storedValuesAreEncodedText show
    // their roles: Dat_00 integer key, Dat_01 name, Dat_02 text, Dat_03 bytes.
    QCOMPARE(columnName(0), QStringLiteral("Dat_00"));
    QCOMPARE(columnName(1), QStringLiteral("Dat_01"));
    QCOMPARE(columnName(2), QStringLiteral("Dat_02"));
    QCOMPARE(columnName(3), QStringLiteral("Dat_03"));
    // Indexes outside 0 to 3 give a null string, not an empty one and not a made-up name.
    QVERIFY(columnName(-1).isNull());
    QVERIFY(columnName(4).isNull());
}

void TestDataBase::quotedIdentifiers()
{
    QCOMPARE(quotedIdentifier(QStringLiteral("ErnqJevgr")), QStringLiteral("\"ErnqJevgr\""));
    // An embedded double quote is doubled and the whole name wrapped, so "a\"b" becomes
    // "\"a\"\"b\"". A dot stays inside the quotes, so "a.b" names one table, not a table in a
    // schema.
    QCOMPARE(quotedIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    QCOMPARE(quotedIdentifier(QStringLiteral("a.b")), QStringLiteral("\"a.b\""));
}

void TestDataBase::tableName_data()
{
    // Worked cases for tableName: the folder part is kept, each "/" becomes "__", repeated slashes
    // and leading "../" steps are dropped, and a final part without a dot counts as a folder. A
    // colon becomes four underscores, so "C:/Data" gives "C" + "____" + "__" + "Data" =
    // "C______Data". A leading slash stays as "__".
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("table");
    QTest::newRow("file in folder") << "ReadOnly/Maps/x.xml" << "ReadOnly__Maps";
    QTest::newRow("folder") << "ReadOnly/Maps" << "ReadOnly__Maps";
    QTest::newRow("user file") << "ReadWrite/Settings.xml" << "ReadWrite";
    QTest::newRow("help folder") << "ReadOnly/Doc/en/1_GameManual.html" << "ReadOnly__Doc__en";
    QTest::newRow("no extension") << "ReadOnly/Maps/noext" << "ReadOnly__Maps__noext";
    QTest::newRow("double slash") << "ReadOnly//Maps/x.xml" << "ReadOnly__Maps";
    QTest::newRow("parent steps") << "../ReadOnly/Misc/a.txt" << "ReadOnly__Misc";
    QTest::newRow("drive colon") << "C:/Data/x.xml" << "C______Data";
    QTest::newRow("absolute") << "/srv/ReadOnly/x.xml" << "__srv__ReadOnly";
}

void TestDataBase::tableName()
{
    QFETCH(QString, path);
    QFETCH(QString, table);
    tDataBase store(dbFile());
    QCOMPARE(store.tableName(path), table);
    // The QString and QFileInfo overloads must agree on every row.
    QCOMPARE(store.tableName(QFileInfo(path)), table);
}

void TestDataBase::relativePathsIgnoreTheDisk()
{
    // The folder "v1.2" and the file "Plain" both exist on disk, yet the names decide: the dotted
    // name counts as a file, so its parent names the table, and the dotless one counts as a
    // folder. Checking the disk would give the opposite for both.
    tDataBase store(dbFile());
    // The current folder holds a folder with a dot and a file without one;
    // relative store paths are still judged by their names.
    QVERIFY(QDir::setCurrent(tmp->path()));
    QDir().mkpath(QStringLiteral("ReadOnly/Doc/v1.2"));
    putBytes(at("ReadOnly/Misc/Plain"), "p");
    QCOMPARE(store.tableName(QStringLiteral("ReadOnly/Doc/v1.2")), QStringLiteral("ReadOnly__Doc"));
    QCOMPARE(store.tableName(QStringLiteral("ReadOnly/Misc/Plain")), QStringLiteral("ReadOnly__Misc__Plain"));
}

void TestDataBase::tablePath_data()
{
    // tablePath reverses tableName for names as they are stored in the file: each "__" turns back
    // into "/", and the run of six underscores in the drive row turns back into ":/", giving
    // "C:/Data".
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("path");
    QTest::newRow("misc") << "ErnqBayl__Zvfp" << "ReadOnly/Misc";
    QTest::newRow("user") << "ErnqJevgr" << "ReadWrite";
    QTest::newRow("help de") << "ErnqBayl__Qbp__qr" << "ReadOnly/Doc/de";
    QTest::newRow("drive") << "P______Qngn" << "C:/Data";
}

void TestDataBase::tablePath()
{
    QFETCH(QString, table);
    QFETCH(QString, path);
    QCOMPARE(tDataBase::tablePath(table), path);
}

void TestDataBase::isBinaryFile_data()
{
    // The cases show the rule: the part after the last dot is taken, case is ignored, and it
    // counts when it ends with a listed extension. So "x.rqm" is binary, "x.jpeg" is not, and
    // neither is "png" with no dot or a dot only in a folder name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("binary");
    QTest::newRow("png") << "Pelq_Ok.png" << true;
    QTest::newRow("upper case") << "a.backup.PNG" << true;
    QTest::newRow("bmp") << "Pelq_Player.bmp" << true;
    QTest::newRow("wav") << "Pelq_Start.wav" << true;
    QTest::newRow("xpm") << "Pelq_HvHome.xpm" << true;
    QTest::newRow("jpg") << "photo.jpg" << true;
    QTest::newRow("qm") << "qt_de.qm" << true;
    QTest::newRow("ends with qm") << "x.rqm" << true;
    QTest::newRow("gif") << "figure.gif" << true;
    QTest::newRow("jpeg") << "x.jpeg" << false;
    QTest::newRow("text") << "Contributors.txt" << false;
    QTest::newRow("xml") << "Europe.xml" << false;
    QTest::newRow("binary then text") << "x.png.txt" << false;
    QTest::newRow("no dot") << "png" << false;
    QTest::newRow("in a folder") << "Maps.png/readme" << false;
}

void TestDataBase::isBinaryFile()
{
    QFETCH(QString, name);
    QFETCH(bool, binary);
    QCOMPARE(tDataBase::isBinaryFile(name), binary);
    // Exactly seven extensions in this order; the GIF import check in importOrderAndColumns relies
    // on "gif" being among them.
    QCOMPARE(tDataBase::binaryExtensions(),
             (QStringList{"png", "bmp", "wav", "xpm", "jpg", "qm", "gif"}));
}

void TestDataBase::firstWriteCreatesScrambledTable()
{
    // Opening a writable store creates the file but no table; the first write into a folder
    // creates that folder's table.
    tDataBase store(dbFile());
    QVERIFY(store.isOpen());
    QVERIFY(rawTables(dbFile()).isEmpty());
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Misc/Contributors.txt"), QStringLiteral("Us")));
    QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("<PelqML/>")));
    // The table names in the file are not tableName's plain results ("ReadOnly__Misc",
    // "ReadWrite"); they are the forms shown here, one per folder written to.
    QCOMPARE(rawTables(dbFile()), (QStringList{"ErnqBayl__Zvfp", "ErnqJevgr"}));
    // Table names and stored names hold nothing in plain form.
    QCOMPARE(rawQuery(dbFile(), QStringLiteral("SELECT Dat_01 FROM ErnqJevgr")),
             QVariantList{QString::fromLatin1(QByteArray::fromHex("0152647373686D66722D776C6B"))});
}

void TestDataBase::rewriteKeepsOneRowAndKey()
{
    tDataBase store(dbFile());
    const QString path = QStringLiteral("ReadWrite/Settings.xml");
    QVERIFY(store.putText(QStringLiteral("ReadWrite/CustomLevels.xml"), QStringLiteral("levels")));
    QVERIFY(store.putText(path, QStringLiteral("first")));
    // Looking up by Dat_01 = encodeText(name) works only because names are stored exactly as
    // encodeText gives them.
    const QVariantList keys = rawQuery(dbFile(), QStringLiteral("SELECT Dat_00 FROM ErnqJevgr WHERE Dat_01 = ?"),
                                       {encodeText(QStringLiteral("Settings.xml"))});
    QCOMPARE(keys.size(), 1);
    QVERIFY(store.putText(path, QStringLiteral("second")));
    // Writing the same value twice must still report success.
    QVERIFY(store.putText(path, QStringLiteral("second"))); // an unchanged value still counts as written
    // Rewrites update the existing row: its Dat_00 key stays the same, and the count stays at two
    // (CustomLevels.xml plus Settings.xml).
    QCOMPARE(rawQuery(dbFile(), QStringLiteral("SELECT Dat_00 FROM ErnqJevgr WHERE Dat_01 = ?"),
                      {encodeText(QStringLiteral("Settings.xml"))}),
             keys);
    QCOMPARE(rawQuery(dbFile(), QStringLiteral("SELECT count(*) FROM ErnqJevgr")).value(0).toInt(), 2);
    QCOMPARE(store.readText(path), QStringLiteral("second"));
    QCOMPARE(store.fileNames(QStringLiteral("ReadWrite")), (QStringList{"CustomLevels.xml", "Settings.xml"}));
}

void TestDataBase::textBesideBytes()
{
    tDataBase store(dbFile());
    const QString path = QStringLiteral("ReadOnly/Icons/Pelq_Ok.png");
    // Text and bytes for one path share one row: a row with only bytes reads as empty text, and
    // writing text afterwards leaves the bytes in place. The count of 1 on the Icons table
    // confirms a single row.
    QVERIFY(store.putBinary(path, QByteArray("\x89PNG\0\x01", 6)));
    QVERIFY(store.readText(path).isEmpty());
    QVERIFY(store.putText(path, QStringLiteral("a text")));
    QCOMPARE(store.readBinary(path), QByteArray("\x89PNG\0\x01", 6));
    QCOMPARE(store.readText(path), QStringLiteral("a text"));
    QCOMPARE(rawQuery(dbFile(), QStringLiteral("SELECT count(*) FROM ErnqBayl__Vpbaf")).value(0).toInt(), 1);
}

void TestDataBase::storedValuesAreEncodedText()
{
    tDataBase store(dbFile());
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Misc/a.txt"), QStringLiteral("text")));
    QVERIFY(store.putBinary(QStringLiteral("ReadOnly/Misc/b.png"), allBytes()));
    // Ordered by the integer key, so rows come back in insertion order: the text file first, then
    // the binary one.
    const QVariantList types = rawQuery(dbFile(), QStringLiteral(
        "SELECT typeof(Dat_00) || ' ' || typeof(Dat_01) || ' ' || typeof(Dat_02) || ' ' || typeof(Dat_03) "
        "FROM ErnqBayl__Zvfp ORDER BY Dat_00"));
    // Bytes go into Dat_03 as TEXT in bytesToEncodedText form, never as a BLOB, and the column a
    // row does not use stays NULL.
    QCOMPARE(types, (QVariantList{"integer text text null", "integer text null text"}));
    QCOMPARE(rawQuery(dbFile(), QStringLiteral("SELECT Dat_03 FROM ErnqBayl__Zvfp WHERE Dat_03 IS NOT NULL")),
             QVariantList{bytesToEncodedText(allBytes())});
}

void TestDataBase::names_data()
{
    QTest::addColumn<QString>("name");
    // What fileNames returns can differ from the name written: a name is cut at its first NUL
    // ("a\0b.xml" lists as "a"), and characters above U+00FF turn into "?".
    QTest::addColumn<QString>("listed"); // as fileNames gives it back
    QTest::newRow("plain") << "Europe.xml" << "Europe.xml";
    QTest::newRow("single quote") << "it's.xml" << "it's.xml";
    QTest::newRow("double quote") << "say \"hi\".xml" << "say \"hi\".xml";
    QTest::newRow("sql-like") << "x'); DROP TABLE ErnqJevgr; --.xml" << "x'); DROP TABLE ErnqJevgr; --.xml";
    QTest::newRow("latin1") << QString::fromUtf8("Éire.xml") << QString::fromUtf8("Éire.xml");
    QTest::newRow("NUL") << QString::fromLatin1("a\0b.xml", 7) << "a";
    QTest::newRow("above U+00FF") << QString::fromUtf8("Ωmega.xml") << "?mega.xml";
}

void TestDataBase::names()
{
    QFETCH(QString, name);
    QFETCH(QString, listed);
    tDataBase store(dbFile());
    // A second file is written first, so each row also checks that the odd name leaves the other
    // row readable and that fileNames lists rows in the order written.
    QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("settings")));
    const QString path = QStringLiteral("ReadWrite/") + name;
    QVERIFY(store.putText(path, QStringLiteral("content")));
    // Reading by the full name still finds the row even when it was stored cut or with "?",
    // because lookup encodes the name the same way writing did.
    QCOMPARE(store.readText(path), QStringLiteral("content"));
    QCOMPARE(store.fileNames(QStringLiteral("ReadWrite")), (QStringList{"Settings.xml", listed}));
    QCOMPARE(store.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("settings"));
    // After the "?" substitution the omega name and "?mega.xml" encode alike, so reading by the
    // substituted name finds the same row.
    if (name.contains(QChar(0x3A9)))
        QCOMPARE(store.readText(QStringLiteral("ReadWrite/?mega.xml")), QStringLiteral("content"));
}

void TestDataBase::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("xml") << "<?xml version=\"1.0\"?><PelqML a='1'/>" << "<?xml version=\"1.0\"?><PelqML a='1'/>";
    QTest::newRow("latin1") << QString::fromUtf8("Dún na nGall\nÿ") << QString::fromUtf8("Dún na nGall\nÿ");
    // A text is kept only up to its first NUL.
    QTest::newRow("NUL cut") << QString::fromLatin1("kept\0lost", 9) << "kept";
    // Each character above U+00FF becomes "?", while Latin-1 characters such as "ó" survive.
    QTest::newRow("above U+00FF") << QString::fromUtf8("Łódź €") << QString::fromUtf8("?ód? ?");
    QTest::newRow("empty") << "" << QString();
}

void TestDataBase::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    tDataBase store(dbFile());
    QVERIFY(store.putText(QStringLiteral("ReadWrite/CustomLevels.xml"), text));
    QCOMPARE(store.readText(QStringLiteral("ReadWrite/CustomLevels.xml")), readBack);
}

void TestDataBase::allByteValues()
{
    tDataBase store(dbFile());
    // 256 + 64 NULs + 64 quotes + 256 = 640 bytes, with long runs of the two values most likely to
    // upset string handling or SQL quoting; the empty payload must come back empty too.
    const QByteArray bytes = allBytes() + QByteArray(64, '\0') + QByteArray(64, '\'') + allBytes();
    QVERIFY(store.putBinary(QStringLiteral("ReadOnly/Sounds/Pelq_Start.wav"), bytes));
    QVERIFY(store.putBinary(QStringLiteral("ReadOnly/Sounds/empty.wav"), QByteArray()));
    QCOMPARE(store.readBinary(QStringLiteral("ReadOnly/Sounds/Pelq_Start.wav")), bytes);
    QCOMPARE(store.readBinary(QStringLiteral("ReadOnly/Sounds/empty.wav")), QByteArray());
}

void TestDataBase::rowOrder()
{
    tDataBase store(dbFile());
    // Written out of alphabetical order and with case pairs, so listing in insertion order can be
    // told apart from any sort.
    const QStringList names{"c.xml", "A.xml", "b.xml", "a.xml"};
    for (const QString &name : names)
        QVERIFY(store.putText(QStringLiteral("ReadOnly/Maps/") + name, name));
    // Rewriting c.xml must not move it to the end: the row is updated in place, not deleted and
    // inserted again.
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Maps/c.xml"), QStringLiteral("again")));
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Maps")), names);
    // tableName of a file path is its folder, so fileNames on a file lists the file's folder.
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Maps/a.xml")), names); // a file path lists its folder
    // selectFile takes the plain table name; an empty file name selects every row of that table,
    // in the same order that fileNames gives.
    QSqlQuery all = store.selectFile(QStringLiteral("ReadOnly__Maps"), QString());
    QStringList seen;
    while (all.next())
        seen << decodeText(all.value(1).toString());
    QCOMPARE(seen, names);
}

void TestDataBase::nameWithSlashGoesToSubFolder()
{
    tDataBase store(dbFile());
    // The slash inside the name joins the folder part of the path, so the row goes to the table of
    // "ReadOnly/Doc/en" and no table is made for "ReadOnly/Doc".
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Doc/") + QStringLiteral("en/page.html"), QStringLiteral("p")));
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Doc/en")), QStringList{"page.html"});
    QCOMPARE(rawTables(dbFile()), QStringList{"ErnqBayl__Qbp__ra"});
}

void TestDataBase::extensionlessNameIsAFolder()
{
    tDataBase store(dbFile());
    // "README" has no dot, so the whole path names a table of its own and the Misc folder gets
    // none; fileNames on "ReadOnly/Misc" is empty, yet reading by the same path finds the row.
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Misc/README"), QStringLiteral("r")));
    QCOMPARE(rawTables(dbFile()), QStringList{"ErnqBayl__Zvfp__ERNQZR"});
    QVERIFY(store.fileNames(QStringLiteral("ReadOnly/Misc")).isEmpty());
    QCOMPARE(store.readText(QStringLiteral("ReadOnly/Misc/README")), QStringLiteral("r"));
}

void TestDataBase::colonAndDoubleSlashShareTable()
{
    tDataBase store(dbFile());
    QVERIFY(store.putText(QStringLiteral("C:/Data/x.txt"), QStringLiteral("one")));
    // "C:" and "C____" both become "C____" in the table name, so the two paths name one table.
    QCOMPARE(store.readText(QStringLiteral("C____/Data/x.txt")), QStringLiteral("one"));
    QVERIFY(store.putText(QStringLiteral("ReadOnly//Maps/y.xml"), QStringLiteral("two")));
    QCOMPARE(store.readText(QStringLiteral("ReadOnly/Maps/y.xml")), QStringLiteral("two"));
    // Exactly two tables: the "//" path and the "/" path shared one.
    QCOMPARE(rawTables(dbFile()), (QStringList{"ErnqBayl__Zncf", "P______Qngn"}));
}

void TestDataBase::caseDifferentFolderKeepsTable()
{
    tDataBase store(dbFile());
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Doc/de/a.html"), QStringLiteral("A")));
    // SQLite table names ignore case: this folder names the same table, which
    // must be kept with its rows, not dropped and made again.
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Doc/DE/b.html"), QStringLiteral("B")));
    // Both folders resolve to the one existing table, so rows from either spelling of the folder
    // are found under both.
    QCOMPARE(store.readText(QStringLiteral("ReadOnly/Doc/de/a.html")), QStringLiteral("A"));
    QCOMPARE(store.readText(QStringLiteral("ReadOnly/Doc/DE/b.html")), QStringLiteral("B"));
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Doc/de")), (QStringList{"a.html", "b.html"}));
    QCOMPARE(rawTables(dbFile()).size(), 1);
}

void TestDataBase::injectionLookingFolders_data()
{
    QTest::addColumn<QString>("folder");
    // Folder names holding quotes, semicolons, blanks, a keyword, a leading digit or a dot must
    // each reach SQL as one identifier.
    QTest::newRow("double quote") << "x\"; DROP TABLE \"ErnqJevgr\"; --";
    QTest::newRow("single quote") << "Robert'); DROP TABLE ErnqJevgr;--";
    QTest::newRow("blank and semicolon") << "a b;c";
    QTest::newRow("keyword") << "select";
    QTest::newRow("digit first") << "1st";
    QTest::newRow("dot inside") << "a.b/c";
}

void TestDataBase::injectionLookingFolders()
{
    QFETCH(QString, folder);
    tDataBase store(dbFile());
    // A second table written first; it must survive every statement built from the odd folder
    // name.
    QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("settings")));
    const QString path = folder + QStringLiteral("/f.txt");
    QVERIFY(store.putText(path, QStringLiteral("value")));
    QCOMPARE(store.readText(path), QStringLiteral("value"));
    QCOMPARE(store.fileNames(folder), QStringList{"f.txt"});
    // For an existing table, createTable returns the stored name, the scrambleText form of
    // tableName.
    QVERIFY(store.createTable(path) == scrambleText(store.tableName(path)));
    // createTable replaces the existing table with an empty one, so the row written before is
    // gone.
    QVERIFY(store.fileNames(folder).isEmpty()); // made afresh
    QCOMPARE(store.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("settings"));
    // Two tables: the odd one, now empty, and ReadWrite, still holding its row.
    QCOMPARE(rawTables(dbFile()).size(), 2);
}

void TestDataBase::blobRowsAreRead()
{
    // A database made by another writer may hold BLOBs: they are read byte
    // for byte, not decoded as UTF-8.
    {
        tDataBase store(dbFile());
        // The store makes the table and is destroyed at the end of this block, before the raw
        // connection writes to the file.
        QVERIFY(!store.createTable(QStringLiteral("ReadOnly/Misc/x.png")).isEmpty());
    }
    // A QByteArray bound to the statement is stored as a BLOB, unlike the TEXT values the store
    // writes.
    const QByteArray encoded = encodeBytes(allBytes());
    rawQuery(dbFile(), QStringLiteral("INSERT INTO ErnqBayl__Zvfp VALUES (NULL, ?, NULL, ?)"),
             {encodeText(QStringLiteral("x.png")), encoded});
    // The second argument opens the store read-only, so this checks the read-only reading path on
    // a BLOB row.
    tDataBase store(dbFile(), true);
    QCOMPARE(store.readBinary(QStringLiteral("ReadOnly/Misc/x.png")), allBytes());
}

void TestDataBase::missingTableAndRowLines()
{
    tDataBase store(dbFile());
    QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("s")));
    {
        MessageCapture capture;
        // A missing table gives three lines: the selectFile line with file name and plain table
        // name, SQLite's error, then the no-results line.
        QVERIFY(store.readText(QStringLiteral("Nope/x.txt")).isNull());
        const QStringList lines = capture.lines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("tDataBase::selectFile x.txt in table Nope"));
        QVERIFY2(lines.at(1).contains(QStringLiteral("no such table")), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2), QStringLiteral("No query results for file Nope/x.txt, from Table Nope"));
    }
    {
        MessageCapture capture;
        QVERIFY(store.readBinary(QStringLiteral("ReadWrite/Gone.xml")).isEmpty());
        // An existing table without the row gives only the no-results line.
        QCOMPARE(capture.lines(), QStringList{"No query results for file ReadWrite/Gone.xml, from Table ReadWrite"});
    }
    {
        MessageCapture capture;
        QVERIFY(store.fileNames(QStringLiteral("ReadOnly/Maps")).isEmpty());
        // fileNames goes through selectFile with an empty file name, hence the two spaces;
        // value(0) gives an empty string if no line came.
        QCOMPARE(capture.lines().value(0), QStringLiteral("tDataBase::selectFile  in table ReadOnly__Maps"));
    }
    {
        MessageCapture capture; // a path without a file name finds no file
        // "ReadWrite/" ends in an empty last part without a dot, which counts as a folder, so the
        // table becomes "ReadWrite" + "__" + "" = "ReadWrite__", and the file name is empty.
        QVERIFY(store.readText(QStringLiteral("ReadWrite/")).isNull());
        QCOMPARE(capture.lines(), QStringList{"No query results for file ReadWrite/, from Table ReadWrite__"});
    }
    {
        MessageCapture capture; // a found file is silent
        QCOMPARE(store.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("s"));
        // A successful read writes no line at all.
        QVERIFY(capture.lines().isEmpty());
    }
}

void TestDataBase::readOnlyStoreReadsValuesAsWritableOne_data()
{
    // A value as SQL gives it, bound as it stands: a QString binds TEXT, a
    // QByteArray a BLOB; the statement may turn it into another type.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVariant>("bound");
    // The value column is the SQL put in the INSERT for both data columns; "?" keeps the bound
    // type, while CAST(? AS TEXT) forces bytes that are not valid UTF-8 into a TEXT value.
    const QString asIs = QStringLiteral("?");
    const QString asText = QStringLiteral("CAST(? AS TEXT)");
    QTest::newRow("encoded text") << asIs << QVariant(encodeText(QString::fromUtf8("Dún na nGall\nÿ <x a='1'/>")));
    QTest::newRow("encoded bytes") << asIs << QVariant(bytesToEncodedText(allBytes() + allBytes()));
    QTest::newRow("BLOB") << asIs << QVariant(encodeBytes(allBytes()));
    QTest::newRow("NULL") << asIs << QVariant();
    QTest::newRow("empty text") << asIs << QVariant(QStringLiteral(""));
    // INTEGER and REAL rows put non-text types into the text and byte columns.
    QTest::newRow("integer") << QStringLiteral("CAST(? AS INTEGER)") << QVariant(QStringLiteral("42"));
    QTest::newRow("real") << QStringLiteral("CAST(? AS REAL)") << QVariant(QStringLiteral("1.5e20"));
    QTest::newRow("above U+00FF") << asIs << QVariant(QString::fromUtf8("\x05Łó\xf0\x9f\x98\x80"));
    // The last four rows hold malformed UTF-8: an inner zero byte, a stray continuation byte, a
    // lead byte with nothing after it, and an overlong form.
    QTest::newRow("zero byte") << asText << QVariant(QByteArray("\x05" "A\0B", 4));
    QTest::newRow("escape at the end") << asIs << QVariant(QString::fromLatin1("\x05" "ab\x01"));
    QTest::newRow("stray continuation byte") << asText << QVariant(QByteArray("\x05" "A\x80" "B"));
    QTest::newRow("lone lead byte") << asText << QVariant(QByteArray("\x05" "A\xc3"));
    QTest::newRow("overlong") << asText << QVariant(QByteArray("\x05" "A\xc1\x81"));
}

void TestDataBase::readOnlyStoreReadsValuesAsWritableOne()
{
    // The read-only store reads the data's contents by a way of its own
    // (the stored bytes, not the driver's UTF-16): it gives what the
    // writable store gives, with the same lines, for every kind of value,
    // in files that keep their texts as UTF-8 or as UTF-16.
    QFETCH(QString, value);
    QFETCH(QVariant, bound);
    // Each row is checked against a database file in each of SQLite's UTF-8 and UTF-16le text
    // encodings.
    for (const QString &encoding : {QStringLiteral("UTF-8"), QStringLiteral("UTF-16le")}) {
        QFile::remove(dbFile());
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("made"));
            database.setDatabaseName(dbFile());
            QVERIFY(database.open());
            QSqlQuery query(database);
            QVERIFY(query.exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding)));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE first (x)")));
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("made"));
        {
            tDataBase store(dbFile());
            // A writable store makes the Maps table, then closes before the raw insert.
            QVERIFY(!store.createTable(QStringLiteral("ReadOnly/Maps/f.xml")).isEmpty());
        }
        // %1 appears twice, so the same expression and bound value fill both Dat_02 and Dat_03.
        rawQuery(dbFile(), QStringLiteral("INSERT INTO ErnqBayl__Zncf VALUES (NULL, ?, %1, %1)").arg(value),
                 {encodeText(QStringLiteral("f.xml")), bound, bound});
        // Confirms the file really kept the encoding asked for.
        QCOMPARE(rawQuery(dbFile(), QStringLiteral("PRAGMA encoding")).value(0).toString(), encoding);

        MessageCapture capture;
        // Indexed by the bool: 0 for the writable store, 1 for the read-only store.
        QStringList lines[2];
        QString texts[2];
        QByteArray bytes[2];
        for (const bool readOnly : {false, true}) {
            tDataBase store(dbFile(), readOnly);
            capture.clear();
            texts[readOnly] = store.readText(QStringLiteral("ReadOnly/Maps/f.xml"));
            bytes[readOnly] = store.readBinary(QStringLiteral("ReadOnly/Maps/f.xml"));
            lines[readOnly] = capture.lines();
        }
        QCOMPARE(texts[1], texts[0]);
        // QString equality treats null and empty as equal, so null-ness needs a check of its own.
        QCOMPARE(texts[1].isNull(), texts[0].isNull());
        QCOMPARE(bytes[1], bytes[0]);
        QCOMPARE(lines[1], lines[0]);
    }
    // The values that the program writes come back whole.
    if (QByteArray(QTest::currentDataTag()) == "encoded text")
        QCOMPARE(tDataBase(dbFile(), true).readText(QStringLiteral("ReadOnly/Maps/f.xml")),
                 QString::fromUtf8("Dún na nGall\nÿ <x a='1'/>"));
    if (QByteArray(QTest::currentDataTag()) == "encoded bytes")
        QCOMPARE(tDataBase(dbFile(), true).readBinary(QStringLiteral("ReadOnly/Maps/f.xml")), allBytes() + allBytes());
}

void TestDataBase::readOnlyStoreReadsFileAfterFile()
{
    // The read-only store runs the kept select of a table again for each
    // file: files of two tables in turn, found and missing, twice over, read
    // and told as a writable store reads and tells them.
    const QByteArray bytes("\0\x01'z", 4);
    {
        tDataBase store(dbFile());
        QVERIFY(store.putText(QStringLiteral("ReadOnly/Maps/a.xml"), QStringLiteral("a")));
        QVERIFY(store.putText(QStringLiteral("ReadOnly/Maps/b.xml"), QStringLiteral("b")));
        QVERIFY(store.putBinary(QStringLiteral("ReadOnly/Icons/i.png"), bytes));
    }
    MessageCapture capture;
    for (const bool readOnly : {false, true}) {
        tDataBase store(dbFile(), readOnly);
        // Two rounds, so each kept select is run a second time after reading other tables in
        // between.
        for (int round = 0; round < 2; ++round) {
            capture.clear();
            QCOMPARE(store.readText(QStringLiteral("ReadOnly/Maps/a.xml")), QStringLiteral("a"));
            QCOMPARE(store.readBinary(QStringLiteral("ReadOnly/Icons/i.png")), bytes);
            QCOMPARE(store.readText(QStringLiteral("ReadOnly/Maps/b.xml")), QStringLiteral("b"));
            QVERIFY(store.readText(QStringLiteral("ReadOnly/Maps/gone.xml")).isNull());
            // A missing row in an existing table gives one line and no more.
            QCOMPARE(capture.lines(), QStringList{"No query results for file ReadOnly/Maps/gone.xml, from Table ReadOnly__Maps"});
            capture.clear();
            QVERIFY(store.readBinary(QStringLiteral("Nope/x.png")).isEmpty());
            const QStringList lines = capture.lines();
            // The middle line is SQLite's error text and is not compared.
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines.at(0), QStringLiteral("tDataBase::selectFile x.png in table Nope"));
            QCOMPARE(lines.at(2), QStringLiteral("No query results for file Nope/x.png, from Table Nope"));
            QCOMPARE(store.readText(QStringLiteral("ReadOnly/Maps/a.xml")), QStringLiteral("a"));
            // None of these lines are warnings; only the warning level must stay empty.
            QVERIFY(capture.lines(QtWarningMsg).isEmpty());
        }
        // Another program may write the file meanwhile: the store holds no
        // lock between reads.
        if (readOnly) {
            // Opened while the read-only store is still open; its write must show up in the
            // read-only store's very next read.
            tDataBase writer(dbFile());
            QVERIFY(writer.putText(QStringLiteral("ReadOnly/Maps/a.xml"), QStringLiteral("A")));
            QCOMPARE(store.readText(QStringLiteral("ReadOnly/Maps/a.xml")), QStringLiteral("A"));
        }
    }
    // Closed without a statement left in use.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    QVERIFY(capture.lines(QtWarningMsg).isEmpty());
}

void TestDataBase::readOnlyStoreRefusesWrites()
{
    {
        tDataBase store(dbFile());
        QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("s")));
    }
    tDataBase store(dbFile(), true);
    QVERIFY(store.isOpen());
    {
        MessageCapture capture;
        // createTable on a read-only store returns a null string and logs two lines, the second
        // holding SQLite's readonly error.
        QVERIFY(store.createTable(QStringLiteral("ReadOnly/New/x.xml")).isNull());
        QCOMPARE(capture.lines().size(), 2);
        QCOMPARE(capture.lines().at(0), QStringLiteral("Unable to create table - exiting"));
        QVERIFY(capture.lines().at(1).contains(QStringLiteral("readonly")));
    }
    {
        MessageCapture capture;
        QVERIFY(!store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("t")));
        QCOMPARE(capture.lines().size(), 2);
        // A failed write logs the putFile line and the statement error, and returns false.
        QCOMPARE(capture.lines().at(0), QStringLiteral("Unable to 'tDataBase::putFile' "));
        QVERIFY(capture.lines().at(1).startsWith(QStringLiteral("text= ")));
        QVERIFY(capture.lines().at(1).contains(QStringLiteral("readonly")));
    }
    // The refused write left the stored value unchanged.
    QCOMPARE(store.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("s"));
}

void TestDataBase::readOnlyMissingFileCreatesNothing()
{
    const QString path = at("sub/Daredo.sq");
    MessageCapture capture;
    // Read-only with no file: the store stays closed and writes one warning naming the path.
    tDataBase store(path, true);
    QVERIFY(!store.isOpen());
    // Neither the file nor its "sub" folder is created.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(at("sub")));
    QCOMPARE(capture.lines(QtWarningMsg).size(), 1);
    QVERIFY(capture.lines(QtWarningMsg).at(0).contains(path));
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestDataBase::notADatabase_data()
{
    // "truncated:N" cuts a real database to N bytes; "truncated:half" cuts it to half its size.
    QTest::addColumn<QByteArray>("content"); // "truncated:N" cuts a real database to N bytes
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("text file") << QByteArray("this is no database\n") << true;
    QTest::newRow("text file, writable") << QByteArray("this is no database\n") << false;
    QTest::newRow("SQLite 2 header") << QByteArray("** This file contains an SQLite 2.1 database **").append(1000, '\0') << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("truncated header") << QByteArray("truncated:60") << true;
    QTest::newRow("truncated half") << QByteArray("truncated:half") << true;
    QTest::newRow("truncated half, writable") << QByteArray("truncated:half") << false;
}

void TestDataBase::notADatabase()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    const QString path = dbFile();
    if (content.startsWith("truncated:")) {
        {
            tDataBase full(path);
            // Forty folders with 3000-byte payloads make a file large enough that cutting it in
            // half loses table pages, not just the end of the file.
            for (int i = 0; i < 40; ++i)
                QVERIFY(full.putBinary(QStringLiteral("ReadOnly/F%1/x.png").arg(i), QByteArray(3000, char(i))));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // mid(10) strips "truncated:" (10 characters), so "truncated:60" gives "60". Sixty bytes
        // is less than SQLite's 100-byte header.
        const QByteArray how = content.mid(10);
        QVERIFY(file.resize(how == "half" ? file.size() / 2 : how.toInt()));
        file.close();
    } else {
        putBytes(path, content);
    }
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The bytes as they stood before opening, to show that nothing below alters the file, even in
    // writable mode.
    const QByteArray originalBytes = original.readAll();
    original.close();

    MessageCapture capture;
    {
        tDataBase store(path, readOnly);
        QVERIFY(!store.isOpen());
        // Exactly one warning, naming the path.
        QCOMPARE(capture.lines(QtWarningMsg).size(), 1);
        QVERIFY(capture.lines(QtWarningMsg).at(0).contains(path));
        // A store that is not open is silent and gives empty results.
        capture.clear();
        QVERIFY(store.readText(QStringLiteral("ReadOnly/F1/x.png")).isNull());
        QVERIFY(store.readBinary(QStringLiteral("ReadOnly/F1/x.png")).isEmpty());
        QVERIFY(store.fileNames(QStringLiteral("ReadOnly/F1")).isEmpty());
        QVERIFY(!store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("s")));
        QVERIFY(!store.putBinary(QStringLiteral("ReadWrite/x.png"), QByteArray("b")));
        QVERIFY(store.createTable(QStringLiteral("ReadWrite/x.png")).isNull());
        QVERIFY(!store.selectFile(QStringLiteral("ReadWrite"), QString()).isActive());
        QVERIFY(!store.queryFile(QStringLiteral("ReadWrite/x.png")).isValid());
        QVERIFY(!store.exportTree(path, at("out")));
        store.importTree(tmp->path());
        QVERIFY(capture.lines().isEmpty());
    }
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The file is byte for byte as it was.
    QCOMPARE(after.readAll(), originalBytes);
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestDataBase::writableStoreCreatesFolders()
{
    // The folders above the file are made; the file itself starts empty.
    const QString path = at("a/b/NoDot");
    // A writable store makes the folders "a/b" and an empty file; "NoDot" lacks a dot and is still
    // taken as the file, unlike the path rules for tables.
    tDataBase store(path);
    QVERIFY(store.isOpen());
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("s")));
    // Opened read-only while the writable store is still open.
    tDataBase again(at("a/b/NoDot"), true);
    QCOMPARE(again.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("s"));
}

void TestDataBase::twoStoresOnOneFile()
{
    // A heap object, so the first store can be destroyed at a chosen point to check that its
    // connection goes with it.
    auto first = std::make_unique<tDataBase>(dbFile());
    QVERIFY(first->putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("s")));
    {
        MessageCapture capture;
        // A second, read-only store on the same file gets a connection of its own; reading through
        // it leaves the first store working.
        tDataBase second(dbFile(), true);
        QCOMPARE(second.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("s"));
        QCOMPARE(first->readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("s"));
        QVERIFY(capture.lines(QtWarningMsg).isEmpty());
    }
    // After the second store is destroyed, the first can still write and read, so its connection
    // was not closed by the other's.
    QVERIFY(first->putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("t")));
    QCOMPARE(first->readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("t"));
    first.reset();
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestDataBase::storesOpenedOnThreadsAtOnce()
{
    // The map reading opens its store on a thread of its own while the GUI
    // thread opens its stores on the same file: each must get a connection
    // of its own, or the later one closes the earlier one.
    {
        tDataBase store(dbFile());
        QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("s")));
    }
    constexpr int threadCount = 8;
    for (int round = 0; round < 20; ++round) {
        // Each thread decrements waiting and spins until it reaches zero, so all eight construct
        // their stores at nearly the same moment; the 20 rounds make an overlap more likely.
        std::atomic<int> waiting{threadCount};
        std::atomic<int> read{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i)
            threads.emplace_back([&] {
                // All open together, as far as the threads allow.
                --waiting;
                while (waiting.load() > 0)
                    std::this_thread::yield();
                tDataBase store(dbFile(), true);
                if (store.readText(QStringLiteral("ReadWrite/Settings.xml")) == QLatin1String("s"))
                    ++read;
            });
        for (std::thread &thread : threads)
            thread.join();
        // Every thread must read the value, so no store's connection was closed by another
        // thread's store.
        QCOMPARE(read.load(), threadCount);
    }
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestDataBase::connectionIsReleased()
{
    MessageCapture capture;
    {
        tDataBase store(dbFile());
        // While open, the store's connection is named by the database file path.
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList{dbFile()});
        QVERIFY(store.putText(QStringLiteral("ReadWrite/Settings.xml"), QStringLiteral("s")));
        QCOMPARE(store.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("s"));
        // The query result is dropped unused, so the close below must not be blocked by a
        // statement still open on the connection.
        store.fileNames(QStringLiteral("ReadWrite"));
        store.close();
        QVERIFY(!store.isOpen());
        // A closed store gives a null text, then open() on the same file makes it usable again.
        QVERIFY(store.readText(QStringLiteral("ReadWrite/Settings.xml")).isNull());
        QVERIFY(store.open(dbFile()));
        QCOMPARE(store.readText(QStringLiteral("ReadWrite/Settings.xml")), QStringLiteral("s"));
    }
    // No connection and no warning is left behind.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    QVERIFY(capture.lines(QtWarningMsg).isEmpty());
}

namespace {

// A small tree as the data folder might hold: texts, pictures, root files, a
// file without extension, a GIF, an empty file, a BOM, a hidden file.
QString makeTree(const QString &base)
{
    // Returns "src/ReadOnly", so table names from an import start with the ReadOnly folder.
    const QString root = base + QStringLiteral("/src/ReadOnly");
    QByteArray gif("GIF89a\x01\0\x01\0\0\0\0;", 14);
    putBytes(root + "/top.txt", "at the root\n");
    // Latin-1 bytes with CRLF, checked in importOrderAndColumns to read back as Latin-1 text.
    putBytes(root + "/Misc/Contributors.txt", "Se\xE1n \xD3 Br\xED" "ain\r\n");
    // A file without extension, placed in the Misc table by import.
    putBytes(root + "/Misc/Makefile", "all:\n");
    putBytes(root + "/Misc/empty.txt", QByteArray());
    putBytes(root + "/Maps/b.xml", "<Map Id='b'/>");
    putBytes(root + "/Maps/A.xml", "<Map Id='a'/>");
    putBytes(root + "/Maps/c.png", allBytes() + QByteArray(50, '\0'));
    // A leading UTF-8 BOM and a Latin-1 byte, which the export must write back unchanged.
    putBytes(root + "/Doc/en/1_GameManual.html", "\xEF\xBB\xBF<html>caf\xE9</html>");
    putBytes(root + "/Doc/en/figure.gif", gif);
    // Upper-case extension, which isBinaryFile accepts regardless of case.
    putBytes(root + "/Doc/de/shot.JPG", allBytes());
    putBytes(root + "/Sounds/Pelq_Start.wav", QByteArray("RIFF\0\0\0\0WAVE", 12));
    // A hidden file: import skips it, so export cannot write it back.
    putBytes(root + "/Sounds/.gitkeep", QByteArray());
    // A folder with no files makes no table (see the list in importOrderAndColumns).
    QDir().mkpath(root + "/EmptyFolder");
    return root;
}

} // namespace

void TestDataBase::importExportRoundTrip()
{
    const QString root = makeTree(tmp->path());
    {
        tDataBase store(dbFile());
        MessageCapture capture;
        // importTree fills the store from the folder, counts failures in importFailures, and must
        // log nothing on success.
        store.importTree(root);
        QCOMPARE(store.importFailures(), 0);
        QVERIFY(capture.lines().isEmpty());
    }
    {
        tDataBase store(dbFile(), true);
        // Exported through a read-only store, so export needs no write access to the database.
        QVERIFY(store.exportTree(dbFile(), at("out")));
    }
    QMap<QString, QByteArray> expected = treeOf(at("src"));
    // The hidden file is the only file expected to be missing from the export.
    expected.remove(QStringLiteral("ReadOnly/Sounds/.gitkeep"));
    const QMap<QString, QByteArray> exported = treeOf(at("out"));
    QCOMPARE(exported.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(exported.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TestDataBase::importOrderAndColumns()
{
    const QString root = makeTree(tmp->path());
    tDataBase store(dbFile());
    store.importTree(root);
    // Six tables: the root folder plus one per folder holding files; Doc holds only subfolders and
    // EmptyFolder holds nothing, so neither gets a table.
    QCOMPARE(rawTables(dbFile()),
             (QStringList{"ErnqBayl", "ErnqBayl__Fbhaqf", "ErnqBayl__Qbp__qr", "ErnqBayl__Qbp__ra",
                          "ErnqBayl__Zncf", "ErnqBayl__Zvfp"}));
    // Rows in the folder's name order, without regard to case.
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Maps")), (QStringList{"A.xml", "b.xml", "c.png"}));
    // "Makefile" lands in the Misc table, though putText on the same path would name a table of
    // its own, because it has no dot.
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Misc")), (QStringList{"Contributors.txt", "empty.txt", "Makefile"}));
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Sounds")), QStringList{"Pelq_Start.wav"});
    // Pictures (GIFs too) in the byte column, texts as Latin-1 in the text column.
    QCOMPARE(store.readBinary(QStringLiteral("ReadOnly/Doc/en/figure.gif")).left(6), QByteArray("GIF89a"));
    // A GIF goes to the byte column only, so its text column reads as null.
    QVERIFY(store.readText(QStringLiteral("ReadOnly/Doc/en/figure.gif")).isNull());
    QCOMPARE(store.readBinary(QStringLiteral("ReadOnly/Maps/c.png")), allBytes() + QByteArray(50, '\0'));
    QCOMPARE(store.readText(QStringLiteral("ReadOnly/Misc/Contributors.txt")), QString::fromUtf8("Seán Ó Bríain\r\n"));
    QCOMPARE(store.readText(QStringLiteral("ReadOnly/top.txt")), QStringLiteral("at the root\n"));

    // Filling again drops each folder's earlier rows.
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Maps/extra.xml"), QStringLiteral("x")));
    // A second import drops each folder's rows first, so the row added by hand disappears.
    store.importTree(root);
    QCOMPARE(store.fileNames(QStringLiteral("ReadOnly/Maps")), (QStringList{"A.xml", "b.xml", "c.png"}));
}

void TestDataBase::importIntoClosedStoreDoesNothing()
{
    tDataBase store(dbFile());
    // A folder that does not exist counts one failure and creates no table, though the store
    // itself is open.
    store.importTree(at("does/not/exist"));
    QCOMPARE(store.importFailures(), 1);
    QVERIFY(rawTables(dbFile()).isEmpty());
}

void TestDataBase::exportRefusesEscapingNames()
{
    {
        tDataBase store(dbFile());
        QVERIFY(store.putText(QStringLiteral("ReadOnly/Misc/ok.txt"), QStringLiteral("fine")));
    }
    // Crafted rows: names that climb out of the target, a table named "..".
    rawQuery(dbFile(), QStringLiteral("INSERT INTO ErnqBayl__Zvfp VALUES (NULL, ?, ?, NULL)"),
             {encodeText(QStringLiteral("../../x")), encodeText(QStringLiteral("evil"))});
    rawQuery(dbFile(), QStringLiteral("INSERT INTO ErnqBayl__Zvfp VALUES (NULL, ?, ?, NULL)"),
             {encodeText(QStringLiteral("..")), encodeText(QStringLiteral("evil"))});
    rawQuery(dbFile(), QStringLiteral("CREATE TABLE \"..\" (Dat_00 INTEGER PRIMARY KEY, Dat_01 TEXT, Dat_02 TEXT, Dat_03 TEXT)"));
    rawQuery(dbFile(), QStringLiteral("INSERT INTO \"..\" VALUES (NULL, ?, ?, NULL)"),
             {encodeText(QStringLiteral("y.txt")), encodeText(QStringLiteral("evil"))});

    const QString target = at("deep/er/out");
    MessageCapture capture;
    tDataBase store(dbFile(), true);
    // Export reports failure but still writes the valid file.
    QVERIFY(!store.exportTree(dbFile(), target));
    // Three warnings: one per refused name and one for the refused table.
    QCOMPARE(capture.lines(QtWarningMsg).size(), 3);
    // Only ok.txt is written, and nothing lands outside the target folder.
    QCOMPARE(treeOf(tmp->path() + "/deep").keys(), QStringList{"er/out/ReadOnly/Misc/ok.txt"});
    QVERIFY(!QFileInfo::exists(at("deep/x")));
    QVERIFY(!QFileInfo::exists(at("deep/er/y.txt")));
}

void TestDataBase::exportStopsOnBadTable()
{
    // Created before any store opens the file: a table without the four data columns, which export
    // cannot read.
    rawQuery(dbFile(), QStringLiteral("CREATE TABLE Bad (x TEXT)"));
    MessageCapture capture;
    tDataBase store(dbFile(), true);
    QVERIFY(!store.exportTree(dbFile(), at("out")));
    // Export stops with this line and returns false.
    QVERIFY(capture.contains(QStringLiteral("Unable retrieve table Bad using QSqlCursor - exiting")));
}

void TestDataBase::exportNeedsDatabaseFile()
{
    tDataBase store(dbFile());
    QVERIFY(store.putText(QStringLiteral("ReadOnly/Misc/a.txt"), QStringLiteral("a")));
    // The first argument must be the store's own database file; any other path is refused before
    // the target folder is made.
    QVERIFY(!store.exportTree(at("other.sq"), at("out")));
    QVERIFY(!QFileInfo::exists(at("out")));
    MessageCapture capture;
    QVERIFY(store.exportTree(dbFile(), at("out")));
    // A successful export logs one "Wrote file" line per file written, with the full target path.
    QCOMPARE(capture.lines(), QStringList{"Wrote file " + at("out/ReadOnly/Misc/a.txt")});
}

void TestDataBase::builtDatabases()
{
    // The data and fixture databases from testsupport must open read-only and hold the Misc folder
    // with a non-empty Contributors.txt.
    for (const QString &path : {testsupport::dataDbPath(), testsupport::fixtureDbPath()}) {
        tDataBase store(path, true);
        QVERIFY2(store.isOpen(), qPrintable(path));
        QVERIFY(rawTables(path).contains(QStringLiteral("ErnqBayl__Zvfp")));
        QVERIFY(store.fileNames(QStringLiteral("ReadOnly/Misc")).contains(QStringLiteral("Contributors.txt")));
        QVERIFY(!store.readText(QStringLiteral("ReadOnly/Misc/Contributors.txt")).isEmpty());
    }
}

QUORVIA_TEST_MAIN(TestDataBase)
#include "tst_database.moc"
