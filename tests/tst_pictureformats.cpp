// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from the data database are read by the format their file name
// names, so that reading them loads none of the toolkit's image plugins;
// a file whose contents are of another format is still read.
#include "tests/testsupport.h"
#include "storage/DataBase.h"
#include "storage/FileUtil.h"
#include "storage/FileXsDb.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

QByteArray imageBytes(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void put(const QString &path, const QByteArray &bytes)
{
    makeParentDirs(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Whether an image plugin of the toolkit has been loaded into the process.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class PictureFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedFormatLoadsNoPlugin();
    void picturesOfEveryKind_data();
    void picturesOfEveryKind();

private:
    QTemporaryDir dir;
    std::unique_ptr<tFileXsDb> xs;
};

void PictureFormatsTest::initTestCase()
{
    const QString root = dir.path() + QStringLiteral("/ReadOnly");
    put(root + QStringLiteral("/Maps/World.png"), imageBytes(14, 11, "PNG"));
    put(root + QStringLiteral("/Icons/Pelq_Ok.png"), imageBytes(3, 3, "PNG"));
    put(root + QStringLiteral("/Icons/Pelq_Bmp.bmp"), imageBytes(5, 4, "BMP"));
    put(root + QStringLiteral("/Icons/Pelq_Upper.PNG"), imageBytes(6, 2, "PNG"));
    put(root + QStringLiteral("/Styles/Wood_Bgd.png"), imageBytes(4, 4, "PNG"));
    put(root + QStringLiteral("/Doc/en/pic.png"), imageBytes(2, 7, "PNG"));
    // Contents that the name does not tell.
    put(root + QStringLiteral("/Icons/Pelq_Misnamed.png"), imageBytes(8, 3, "BMP"));
    put(root + QStringLiteral("/Icons/Pelq_NoSuffix"), imageBytes(9, 2, "PNG"));
    put(root + QStringLiteral("/Icons/Pelq_Broken.png"), QByteArray("not a picture"));
    {
        tDataBase store(dir.path() + QStringLiteral("/data.sq"));
        store.importTree(root);
    }
    xs = std::make_unique<tFileXsDb>(nullptr, dir.path() + QStringLiteral("/data.sq"),
                                     dir.path() + QStringLiteral("/Zevuze.sq"));
}

void PictureFormatsTest::namedFormatLoadsNoPlugin()
{
    QVERIFY(!imagePluginLoaded());
    QCOMPARE(xs->loadMapPixmap(QStringLiteral("World.png")).size(), QSize(14, 11));
    QCOMPARE(xs->loadIconPixmap(QStringLiteral("Pelq_Ok.png")).size(), QSize(3, 3));
    QCOMPARE(xs->loadIconPixmap(QStringLiteral("Pelq_Bmp.bmp")).size(), QSize(5, 4));
    QCOMPARE(xs->loadIconPixmap(QStringLiteral("Pelq_Upper.PNG")).size(), QSize(6, 2));
    QCOMPARE(xs->loadStylePixmap(QStringLiteral("Wood_Bgd.png")).size(), QSize(4, 4));
    QCOMPARE(xs->loadStyleImage(QStringLiteral("Wood_Bgd.png")).size(), QSize(4, 4));
    QCOMPARE(xs->loadDocImage(QStringLiteral("en/pic.png")).size(), QSize(2, 7));
    QVERIFY2(!imagePluginLoaded(), "reading pictures of a named built-in format loaded an image plugin");
}

void PictureFormatsTest::picturesOfEveryKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("named format") << "Pelq_Ok.png" << QSize(3, 3);
    QTest::newRow("contents of another format") << "Pelq_Misnamed.png" << QSize(8, 3);
    QTest::newRow("no suffix") << "Pelq_NoSuffix" << QSize(9, 2);
    QTest::newRow("no picture") << "Pelq_Broken.png" << QSize();
    QTest::newRow("no such file") << "Pelq_Missing.png" << QSize();
}

void PictureFormatsTest::picturesOfEveryKind()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pixmap = xs->loadIconPixmap(name);
    QCOMPARE(pixmap.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
}

QUORVIA_TEST_MAIN(PictureFormatsTest)
#include "tst_pictureformats.moc"
