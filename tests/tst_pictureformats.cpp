// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from the data database are read by the format their file name
// names, so that reading them loads none of the toolkit's image plugins;
// a file whose contents are of another format is still read. Tool bars
// built under the start-up style and group boxes painted under it or under
// the stored Fusion load none either, and look as the toolkit's own style
// draws them.
#include "tests/testsupport.h"
#include "look/StyleManager.h"
#include "storage/DataBase.h"
#include "storage/FileXsDb.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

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
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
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
    void namedFormatLoadsNoPlugin();
    void styleLoadsNoPlugin();
    void picturesOfEveryKind_data();
    void picturesOfEveryKind();

private:
    QTemporaryDir dir;
    std::unique_ptr<tFileXsDb> odd;
};

void PictureFormatsTest::namedFormatLoadsNoPlugin()
{
    // The game's own data: pictures in the three built-in formats it uses.
    tFileXsDb xs(nullptr, testsupport::dataDbPath(), dir.path() + QStringLiteral("/Zevuze.sq"));
    QVERIFY(!imagePluginLoaded());
    QCOMPARE(xs.loadIconPixmap(QStringLiteral("Pelq_Ok.png")).size(), QSize(32, 32));
    QCOMPARE(xs.loadIconPixmap(QStringLiteral("Pelq_Player.bmp")).size(), QSize(32, 32));
    QCOMPARE(xs.loadIconPixmap(QStringLiteral("Pelq_HvHome.xpm")).size(), QSize(32, 32));
    QVERIFY(!xs.splashPixmap().isNull());
    QVERIFY(!xs.loadMapPixmap(QStringLiteral("010_World_Political.png")).isNull());
    QVERIFY(!xs.loadStylePixmap(QStringLiteral("Wood_Bgd.png")).isNull());
    QVERIFY(!xs.loadStyleImage(QStringLiteral("Metal_Marble.png")).isNull());
    QVERIFY(!xs.loadDocImage(QStringLiteral("Shot_Main.png")).isNull());
    QVERIFY2(!imagePluginLoaded(), "reading pictures of a named built-in format loaded an image plugin");
}

namespace {
// Every pixmap of the icon, in the order of its sizes.
QList<QImage> iconImages(const QIcon &icon)
{
    QList<QImage> images;
    for (const QSize &size : icon.availableSizes())
        images << icon.pixmap(size).toImage();
    return images;
}

// Fusion without its group box frames.
class tWithoutGroupBoxFrames : public QProxyStyle
{
public:
    tWithoutGroupBoxFrames()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// Group boxes as the New Game dialog has them, titled, untitled and
// checkable, with controls inside, painted by the application style.
QImage groupBoxes()
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *titled = new QGroupBox(QStringLiteral("Region"), &form);
    auto *inside = new QVBoxLayout(titled);
    inside->addWidget(new QComboBox(titled));
    inside->addWidget(new QRadioButton(QStringLiteral("Capitals"), titled));
    inside->addWidget(new QCheckBox(QStringLiteral("Rivers"), titled));
    inside->addWidget(new QPushButton(QStringLiteral("Edit Levels"), titled));
    auto *untitled = new QGroupBox(&form);
    (new QVBoxLayout(untitled))->addWidget(new QPushButton(QStringLiteral("Ok"), untitled));
    auto *checkable = new QGroupBox(QStringLiteral("Players"), &form);
    checkable->setCheckable(true);
    (new QVBoxLayout(checkable))->addWidget(new QCheckBox(QStringLiteral("Sound"), checkable));
    for (QGroupBox *box : {titled, untitled, checkable})
        layout->addWidget(box);
    form.resize(320, 360);
    return form.grab().toImage();
}
} // namespace

void PictureFormatsTest::styleLoadsNoPlugin()
{
    qunsetenv("QT_STYLE_OVERRIDE");
    tStyleManager styles(nullptr);
    // The start-up style of the headless platform, as of an X11 desktop
    // without a desktop theme.
    QCOMPARE(styles.defaultStyleKey(), QStringLiteral("Fusion"));
    QVERIFY(!imagePluginLoaded());
    QMainWindow window;
    auto *horizontal = new QToolBar(&window);
    auto *vertical = new QToolBar(&window);
    window.addToolBar(Qt::TopToolBarArea, horizontal);
    window.addToolBar(Qt::LeftToolBarArea, vertical);
    vertical->setOrientation(Qt::Vertical);
    QVERIFY2(!imagePluginLoaded(), "building a tool bar loaded an image plugin");
    // A first run paints the New Game dialog under the start-up style, a
    // later one under the stored style, installed by its key.
    const QImage startUpBoxes = groupBoxes();
    styles.setStyle(QStringLiteral("Fusion"));
    QCOMPARE(styles.currentStyleKey(), QStringLiteral("Fusion"));
    QPixmapCache::clear();
    const QImage storedBoxes = groupBoxes();
    QVERIFY2(!imagePluginLoaded(), "painting a group box loaded an image plugin");

    const auto extension = [](QToolBar *bar) {
        return bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    };
    QVERIFY(extension(horizontal) && extension(vertical));
    // The toolkit's own icons, read its way, for both directions.
    std::unique_ptr<QStyle> qtStyle(QStyleFactory::create(styles.defaultStyleKey()));
    QVERIFY(qtStyle);
    QStyleOption leftToRight, rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    for (const QStyleOption *option : {&leftToRight, &rightToLeft}) {
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon own = QApplication::style()->standardIcon(which, option);
            const QIcon qt = qtStyle->standardIcon(which, option);
            QVERIFY(!qt.isNull());
            QCOMPARE(own.availableSizes(), qt.availableSizes());
            QCOMPARE(iconImages(own), iconImages(qt));
        }
    }
    QCOMPARE(iconImages(extension(horizontal)->icon()),
             iconImages(qtStyle->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    QCOMPARE(iconImages(extension(vertical)->icon()),
             iconImages(qtStyle->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)));
    // Right-to-left arrows differ from the others: the comparison can fail.
    QVERIFY(iconImages(qtStyle->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft))
            != iconImages(qtStyle->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight)));

    // Qt's Fusion, which reads its group box frame itself.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPixmapCache::clear();
    const QImage qtBoxes = groupBoxes();
    QCOMPARE(startUpBoxes, qtBoxes);
    QCOMPARE(storedBoxes, qtBoxes);
    // The frames are in the pictures: the comparison can fail.
    QApplication::setStyle(new tWithoutGroupBoxFrames);
    QVERIFY(groupBoxes() != qtBoxes);
}

void PictureFormatsTest::picturesOfEveryKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("named format") << "Pelq_Ok.png" << QSize(3, 3);
    QTest::newRow("upper-case suffix") << "Pelq_Upper.PNG" << QSize(6, 2);
    QTest::newRow("contents of another format") << "Pelq_Misnamed.png" << QSize(8, 3);
    QTest::newRow("no picture") << "Pelq_Broken.png" << QSize();
    QTest::newRow("no such file") << "Pelq_Missing.png" << QSize();
}

void PictureFormatsTest::picturesOfEveryKind()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    if (!odd) {
        // Written by the toolkit, which may load its plugins: after the test above.
        const QString root = dir.path() + QStringLiteral("/ReadOnly");
        put(root + QStringLiteral("/Maps/Odd.xml"), QByteArray("<Map Id=\"Odd\"/>"));
        put(root + QStringLiteral("/Icons/Pelq_Ok.png"), imageBytes(3, 3, "PNG"));
        put(root + QStringLiteral("/Icons/Pelq_Upper.PNG"), imageBytes(6, 2, "PNG"));
        put(root + QStringLiteral("/Icons/Pelq_Misnamed.png"), imageBytes(8, 3, "BMP"));
        put(root + QStringLiteral("/Icons/Pelq_Broken.png"), QByteArray("not a picture"));
        {
            tDataBase store(dir.path() + QStringLiteral("/odd.sq"));
            store.importTree(root);
        }
        odd = std::make_unique<tFileXsDb>(nullptr, dir.path() + QStringLiteral("/odd.sq"),
                                          dir.path() + QStringLiteral("/Zevuze.sq"));
    }
    const QPixmap pixmap = odd->loadIconPixmap(name);
    QCOMPARE(pixmap.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
}

QUORVIA_TEST_MAIN(PictureFormatsTest)
#include "tst_pictureformats.moc"
