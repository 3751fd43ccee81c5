// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file readers and writers, backups, folder creation and path folders.
#include "storage/FileUtil.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <unistd.h>
#include <sys/resource.h>

using testsupport::MessageCapture;

namespace {

void putBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Write steps that fall short, as a full disk makes them.
qint64 writeHalf(int fd, const char *data, qint64 size)
{
    return ::write(fd, data, size_t(size / 2));
}
qint64 writeNothing(int, const char *, qint64)
{
    return -1;
}

// Limits the size of files this process may write, as a nearly full disk
// does; the old limit comes back when it goes.
struct FileSizeLimit {
    rlimit old{};
    bool active = false;
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead of killing the process
        if (getrlimit(RLIMIT_FSIZE, &old) != 0)
            return;
        rlimit small = old;
        small.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        if (active)
            setrlimit(RLIMIT_FSIZE, &old);
    }
};

} // namespace

class TestFileUtil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void makeParentDirs_data();
    void makeParentDirs();
    void makeParentDirsLeavesExistingPaths();

    void dirOfPath_data();
    void dirOfPath();
    void dirOfPathByNameIgnoresDisk();

    void backupFile();
    void backupFileWithoutFile();

    void textFiles_data();
    void textFiles();
    void textFileKeepsByteOrderMark();
    void emptyTextFileIsNotNull();
    void binaryFileRoundTrip();
    void writersReplaceAndCreateFolders();
    void unopenableFiles();
    void shortWritesFailAndLeaveNoFile_data();
    void shortWritesFailAndLeaveNoFile();
    void writersNeverFollowALink();

    void simplifiedString_data();
    void simplifiedString();

private:
    QTemporaryDir *tmp = nullptr;
    QString oldCurrent;
    QString at(const QString &relative) const { return tmp->path() + QLatin1Char('/') + relative; }
};

void TestFileUtil::init()
{
    tmp = new QTemporaryDir;
    QVERIFY(tmp->isValid());
    oldCurrent = QDir::currentPath();
}

void TestFileUtil::cleanup()
{
    QDir::setCurrent(oldCurrent);
    delete tmp;
    tmp = nullptr;
}

void TestFileUtil::makeParentDirs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("folders");   // exist afterwards
    QTest::addColumn<QStringList>("notThere");  // do not exist afterwards
    QTest::newRow("file in three missing folders")
        << "a/b/c/file.txt" << QStringList{"a", "a/b", "a/b/c"} << QStringList{"a/b/c/file.txt"};
    QTest::newRow("no dot: a folder too") << "x/y/Folder" << QStringList{"x", "x/y", "x/y/Folder"} << QStringList{};
    QTest::newRow("ends with dot: a file") << "d/name." << QStringList{"d"} << QStringList{"d/name."};
    // A hidden name counts as a file by the dot rule; only its parent is made.
    QTest::newRow("hidden name") << "h/.Quorvia3" << QStringList{"h"} << QStringList{"h/.Quorvia3"};
}

void TestFileUtil::makeParentDirs()
{
    QFETCH(QString, path);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, notThere);
    ::makeParentDirs(at(path));
    for (const QString &folder : folders)
        QVERIFY2(QFileInfo(at(folder)).isDir(), qPrintable(folder));
    for (const QString &missing : notThere)
        QVERIFY2(!QFileInfo::exists(at(missing)), qPrintable(missing));
}

void TestFileUtil::makeParentDirsLeavesExistingPaths()
{
    // An existing file without a dot stays a file; nothing is created.
    putBytes(at("Plain"), "data");
    ::makeParentDirs(at("Plain"));
    QVERIFY(QFileInfo(at("Plain")).isFile());
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Plain"});
}

void TestFileUtil::dirOfPath_data()
{
    QTest::addColumn<QString>("path");   // below the temporary folder
    QTest::addColumn<QString>("folder"); // expected, below the temporary folder
    QTest::newRow("existing file") << "Maps/x.xml" << "Maps";
    QTest::newRow("existing file without dot") << "Maps/Readme" << "Maps";
    QTest::newRow("existing folder") << "Maps" << "Maps";
    QTest::newRow("existing folder with dot") << "Doc/v1.2" << "Doc/v1.2";
    QTest::newRow("missing file") << "Gone/y.xml" << "Gone";
    QTest::newRow("missing, no dot") << "Gone/sub" << "Gone/sub";
    QTest::newRow("missing, ends with dot") << "Gone/sub." << "Gone";
    QTest::newRow("missing, two dots") << "Gone/a.tar.gz" << "Gone";
}

void TestFileUtil::dirOfPath()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    putBytes(at("Maps/x.xml"), "<x/>");
    putBytes(at("Maps/Readme"), "r");
    QDir().mkpath(at("Doc/v1.2"));
    const QFileInfo info(at(path));
    QCOMPARE(::dirOfPath(info), at(folder));
    QCOMPARE(::dirOfPath(&info), at(folder));
}

void TestFileUtil::dirOfPathByNameIgnoresDisk()
{
    QCOMPARE(::dirOfPath(nullptr), QString());
    QCOMPARE(::dirOfPath(QFileInfo()), QString());
    QVERIFY(QDir::setCurrent(tmp->path()));
    QDir().mkpath(QStringLiteral("Doc/v1.2"));
    putBytes(at("Plain"), "p");
    // Relative names judged by the name alone, whatever the current folder holds.
    QCOMPARE(dirOfPathByName(QStringLiteral("Doc/v1.2")), QStringLiteral("Doc"));
    QCOMPARE(dirOfPathByName(QStringLiteral("Plain")), QStringLiteral("Plain"));
    QCOMPARE(dirOfPathByName(QStringLiteral("x.txt")), QStringLiteral("."));
    QCOMPARE(dirOfPathByName(QStringLiteral("ReadOnly/Maps")), QStringLiteral("ReadOnly/Maps"));
    QCOMPARE(dirOfPathByName(QString()), QString());
    // While dirOfPath asks the disk.
    QCOMPARE(::dirOfPath(QFileInfo(QStringLiteral("Doc/v1.2"))), QStringLiteral("Doc/v1.2"));
    QCOMPARE(::dirOfPath(QFileInfo(QStringLiteral("Plain"))), QStringLiteral("."));
}

void TestFileUtil::backupFile()
{
    const QString path = at("Settings.xml");
    putBytes(path, "first");
    QVERIFY(::backupFile(path));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(bytesOf(path + "_bak"), QByteArray("first"));

    putBytes(path, "second");
    QVERIFY(::backupFile(path));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(bytesOf(path + "_bak"), QByteArray("second"));
    QCOMPARE(QDir(tmp->path()).entryList(QDir::Files), QStringList{"Settings.xml_bak"});
}

void TestFileUtil::backupFileWithoutFile()
{
    const QString path = at("Settings.xml");
    putBytes(path + "_bak", "old backup");
    QVERIFY(!::backupFile(path));
    QCOMPARE(bytesOf(path + "_bak"), QByteArray("old backup"));
    QVERIFY(!QFileInfo::exists(path));
}

void TestFileUtil::textFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // on disk
    QTest::addColumn<QString>("readBack");
    QTest::newRow("ascii") << "Hello\nworld\n" << QByteArray("Hello\nworld\n") << "Hello\nworld\n";
    QTest::newRow("latin1") << QString::fromUtf8("Dún na nGall é\r\n") << QByteArray("D\xFAn na nGall \xE9\r\n")
                            << QString::fromUtf8("Dún na nGall é\r\n");
    QTest::newRow("above U+00FF") << QString::fromUtf8("5 €, Ω") << QByteArray("5 ?, ?") << "5 ?, ?";
    QTest::newRow("embedded NUL") << QString::fromLatin1("a\0b", 3) << QByteArray("a\0b", 3)
                                  << QString::fromLatin1("a\0b", 3);
}

void TestFileUtil::textFiles()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    const QString path = at("t/text.txt");
    MessageCapture capture;
    writeTextFile(path, text);
    QCOMPARE(capture.lines(), QStringList{"Wrote file " + QFileInfo(path).absoluteFilePath()});
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(readTextFile(path), readBack);
}

void TestFileUtil::textFileKeepsByteOrderMark()
{
    // A UTF-8 byte order mark is three Latin-1 characters, not a hint.
    const QByteArray bytes("\xEF\xBB\xBFhi\xE9");
    putBytes(at("bom.html"), bytes);
    const QString text = readTextFile(at("bom.html"));
    QCOMPARE(text.size(), 6);
    QCOMPARE(text, QString::fromLatin1(bytes));
    writeTextFile(at("copy.html"), text);
    QCOMPARE(bytesOf(at("copy.html")), bytes);

    const QByteArray utf16Bom("\xFF\xFE" "a\0", 4);
    putBytes(at("bom16.txt"), utf16Bom);
    QCOMPARE(readTextFile(at("bom16.txt")), QString::fromLatin1(utf16Bom));
}

void TestFileUtil::emptyTextFileIsNotNull()
{
    putBytes(at("empty.txt"), QByteArray());
    const QString text = readTextFile(at("empty.txt"));
    QVERIFY(text.isEmpty());
    QVERIFY(!text.isNull());
    QVERIFY(readBinaryFile(at("empty.txt")).isEmpty());
}

void TestFileUtil::binaryFileRoundTrip()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    bytes += QByteArray(100, '\0');
    MessageCapture capture;
    writeBinaryFile(at("b/all.png"), bytes);
    QVERIFY(capture.lines().isEmpty());
    QCOMPARE(bytesOf(at("b/all.png")), bytes);
    QCOMPARE(readBinaryFile(at("b/all.png")), bytes);
}

void TestFileUtil::writersReplaceAndCreateFolders()
{
    putBytes(at("r/long.txt"), QByteArray(5000, 'z'));
    writeTextFile(at("r/long.txt"), QStringLiteral("short"));
    QCOMPARE(bytesOf(at("r/long.txt")), QByteArray("short"));
    putBytes(at("r/long.wav"), QByteArray(5000, 'z'));
    writeBinaryFile(at("r/long.wav"), QByteArray("ab"));
    QCOMPARE(bytesOf(at("r/long.wav")), QByteArray("ab"));

    // A file name without an extension is still written as a file.
    writeTextFile(at("n1/n2/Makefile"), QStringLiteral("all:"));
    QVERIFY(QFileInfo(at("n1/n2/Makefile")).isFile());
    QCOMPARE(bytesOf(at("n1/n2/Makefile")), QByteArray("all:"));
    writeBinaryFile(at("n3/RAW"), QByteArray("\0\1", 2));
    QCOMPARE(bytesOf(at("n3/RAW")), QByteArray("\0\1", 2));
}

void TestFileUtil::unopenableFiles()
{
    QVERIFY(QDir::setCurrent(tmp->path()));
    putBytes(at("blocker"), "a file where a folder should be");
    MessageCapture capture;

    QCOMPARE(readTextFile(QStringLiteral("missing.txt")), QString());
    QVERIFY(readTextFile(QStringLiteral("missing.txt")).isNull());
    QCOMPARE(readBinaryFile(QStringLiteral("missing.png")), QByteArray());
    writeTextFile(QStringLiteral("blocker/x.txt"), QStringLiteral("x"));
    writeBinaryFile(QStringLiteral("blocker/x.png"), QByteArray("x"));

    QCOMPARE(capture.lines(), (QStringList{
        "Couldnt open file missing.txt",
        "Couldnt open file missing.txt",
        "Couldnt open file " + at("missing.png"),
        "Couldnt open file blocker/x.txt",
        "Couldnt open file " + at("blocker/x.png"),
    }));
    QVERIFY(QFileInfo(at("blocker")).isFile());
}

void TestFileUtil::shortWritesFailAndLeaveNoFile_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("how"); // "half", "nothing" or "limit"
    for (const bool text : {false, true})
        for (const char *how : {"half", "nothing", "limit"})
            QTest::addRow("%s %s", text ? "text" : "binary", how) << text << QString::fromLatin1(how);
}

void TestFileUtil::shortWritesFailAndLeaveNoFile()
{
    QFETCH(bool, text);
    QFETCH(QString, how);
    const QString path = at("full/doc.wav");
    putBytes(path, "the previous file");
    const QByteArray bytes(64 * 1024, 'q');

    bool written = true;
    {
        MessageCapture capture;
        const tWriteStep previous = setWriteStep(how == "half" ? writeHalf : how == "nothing" ? writeNothing : nullptr);
        std::unique_ptr<FileSizeLimit> limit;
        if (how == "limit") {
            limit = std::make_unique<FileSizeLimit>(16 * 1024);
            if (!limit->active) {
                setWriteStep(previous);
                QSKIP("the file size limit cannot be set here");
            }
        }
        written = text ? writeTextFile(path, QString::fromLatin1(bytes)) : writeBinaryFile(path, bytes);
        limit.reset();
        setWriteStep(previous);
        QCOMPARE(capture.lines(QtWarningMsg).size(), 1);
        QVERIFY(capture.lines(QtWarningMsg).first().contains(QFileInfo(path).absoluteFilePath()));
        QVERIFY(!capture.lines().contains("Wrote file " + QFileInfo(path).absoluteFilePath()));
    }
    QVERIFY(!written);
    QVERIFY2(!QFileInfo::exists(path), "a partial file was left behind");

    // With room again the same write succeeds whole.
    QVERIFY(text ? writeTextFile(path, QString::fromLatin1(bytes)) : writeBinaryFile(path, bytes));
    QCOMPARE(bytesOf(path), bytes);
}

void TestFileUtil::writersNeverFollowALink()
{
    // A link where the file goes is replaced by a file of its own; what it
    // pointed to stays as it was.
    const QString outside = at("outside/music.wav");
    putBytes(outside, "the user's own file");
    for (const bool text : {false, true}) {
        const QString path = at(text ? "user/Doc.txt" : "user/Sound.wav");
        QDir().mkpath(at("user"));
        QVERIFY(QFile::link(outside, path));
        QVERIFY(text ? writeTextFile(path, QStringLiteral("new")) : writeBinaryFile(path, "new"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(bytesOf(path), QByteArray("new"));
        QCOMPARE(bytesOf(outside), QByteArray("the user's own file"));
    }
}

void TestFileUtil::simplifiedString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("simplified");
    QTest::newRow("two words") << " \t two \t  words \t" << "two words";
    QTest::newRow("line breaks") << "\n a\n\nb \r\n" << "a b";
    QTest::newRow("already simple") << "Dublin" << "Dublin";
    QTest::newRow("only blanks") << " \t\n " << "";
    QTest::newRow("empty") << "" << "";
}

void TestFileUtil::simplifiedString()
{
    QFETCH(QString, text);
    QFETCH(QString, simplified);
    QCOMPARE(::simplifiedString(text), simplified);
}

QUORVIA_TEST_MAIN(TestFileUtil)
#include "tst_fileutil.moc"
