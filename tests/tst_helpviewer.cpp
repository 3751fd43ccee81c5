// The help viewer: pages from the data database in the current language,
// navigation, link filtering, icons in pages, printing and its lifetime.
#include "testsupport.h"

#include "app/MainWidget.h"
#include "app/application.h"
#include "help/HelpWindow.h"
#include "services/IconManager.h"
#include "services/LanguageManager.h"
#include "storage/FileXs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>

namespace {
QStringList opened;
void recordUrl(const QString &url) { opened << url; }

const QStringList languageCodes = {"en", "ga", "de", "fr", "es", "pt"};

QStringList linksOf(const QString &html)
{
    QStringList links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

QStringList imageNamesOf(const QTextDocument *doc)
{
    QStringList names;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}
} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<tApplication> app;
    QPointer<HelpWindow> help;
    tUrlOpener previousOpener = nullptr;

    TextBrowser *browser() const { return help->browser(); }
    QAction *action(const char *name) const { return help->findChild<QAction *>(QLatin1String(name)); }
    QString page() const { return browser()->source().fileName(); }
    void setLanguage(const QString &code)
    {
        tLanguageManager *languages = app->languageManager();
        languages->setLanguage(languages->findLanguageByCode(code));
        QCOMPARE(languages->currentCode(), code);
    }

private slots:
    void initTestCase()
    {
        const QString userDb = testsupport::freshHome() + QStringLiteral("/User.sq");
        app = testsupport::startApplication(testsupport::dataDbPath(), userDb);
        QVERIFY(app && app->mainWidget());
        // The main window builds the help window when Help is first used.
        app->mainWidget()->findChild<QAction *>(QStringLiteral("ActHelp"))->trigger();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpWin"))
                help = qobject_cast<HelpWindow *>(w);
        QVERIFY(help);
        help->hide();
        previousOpener = setUrlOpener(recordUrl);
    }

    void init()
    {
        opened.clear();
        setLanguage(QStringLiteral("en"));
        help->slotHome();
        browser()->clearHistory();
    }

    void picturesNeverComeFromDisk_data()
    {
        QTest::addColumn<QString>("source"); // "%1" stands for the folder of the picture
        QTest::newRow("name in the working folder") << "Local.png";
        QTest::newRow("capitals") << "LOCAL.PNG";
        QTest::newRow("absolute path") << "%1/Local.png";
        QTest::newRow("file url") << "file://%1/Local.png";
        QTest::newRow("icon number out of range") << "45";
        QTest::newRow("no extension") << "Local";
    }
    void picturesNeverComeFromDisk()
    {
        QFETCH(QString, source);
        QTemporaryDir dir;
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (const char *name : {"Local.png", "LOCAL.PNG", "45", "Local"})
            QVERIFY(red.save(dir.path() + "/" + name, "PNG"));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString src = source.contains("%1") ? source.arg(dir.path()) : source;

        browser()->setHtml(QStringLiteral("<html><body><img src=\"%1\"><img source=\"%1\"></body></html>").arg(src));
        help->resize(300, 200);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QImage shown = browser()->viewport()->grab().toImage();
        const QVariant served = browser()->loadResource(QTextDocument::ImageResource, QUrl(src));
        help->hide();
        QDir::setCurrent(previous);

        int redPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                redPixels += shown.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        QCOMPARE(redPixels, 0);
        // An empty picture, never a null one that Qt would look up on disk.
        const QImage image = served.value<QImage>();
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(1, 1));
    }

    void isATopLevelWindowBesideTheMainWindow()
    {
        QVERIFY(!help->parent());
        QVERIFY(help->isWindow());
        QCOMPARE(browser()->objectName(), QStringLiteral("TextBrowser"));
        QCOMPARE(help->centralWidget(), browser());
        // The main window shows it from its Help action.
        app->mainWidget()->findChild<QAction *>(QStringLiteral("ActHelp"))->trigger();
        QVERIFY(help->isVisible());
        action("ActClose")->trigger();
        QVERIFY(!help->isVisible());
        QVERIFY(help); // closing only hides it
        QVERIFY(!help->findChild<QToolBar *>(QStringLiteral("TbAddress"))->isVisibleTo(help));
    }

    void startPageFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << "en" << "Quorvia Game Manual";
        QTest::newRow("de") << "de" << QString::fromUtf8("Quorvia Spielanleitung");
    }
    void startPageFollowsTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        setLanguage(code);
        QCOMPARE(page(), HelpWindow::homePage());
        QCOMPARE(browser()->documentTitle(), title);
        QCOMPARE(help->windowTitle(), title);
        QCOMPARE(help->pathCombo()->currentText(), title);
        QCOMPARE(action("ActHome")->text(), code == "de" ? QStringLiteral("Startseite") : QStringLiteral("Home"));
        setLanguage(QStringLiteral("en"));
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Quorvia Game Manual"));
    }

    // Every page reached from the start page exists in every language, has a
    // title, and all its pictures resolve.
    void everyLinkedPageLoads_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : languageCodes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyLinkedPageLoads()
    {
        QFETCH(QString, code);
        setLanguage(code);
        QStringList todo{HelpWindow::homePage()};
        QStringList seen;
        while (!todo.isEmpty()) {
            const QString name = todo.takeFirst();
            if (seen.contains(name))
                continue;
            seen << name;
            const QString html = app->fileXs()->loadDocText(name);
            QVERIFY2(!html.isEmpty(), qPrintable(code + "/" + name));
            help->setSource(name);
            QCOMPARE(page(), name);
            QVERIFY2(!browser()->documentTitle().isEmpty(), qPrintable(code + "/" + name));
            for (const QString &image : imageNamesOf(browser()->document())) {
                const QVariant r = browser()->document()->resource(QTextDocument::ImageResource, QUrl(image));
                QVERIFY2(!r.value<QPixmap>().isNull() || !r.value<QImage>().isNull(),
                         qPrintable(code + "/" + name + ": " + image));
            }
            for (const QString &link : linksOf(html))
                if (!TextBrowser::isExternalLink(QUrl(link)))
                    todo << QUrl(link).fileName();
        }
        QVERIFY2(seen.size() >= 6, qPrintable(seen.join(' ')));
        // The same pages in every language.
        setLanguage(QStringLiteral("en"));
    }

    void backForwardAndHome()
    {
        QVERIFY(!action("ActBack")->isEnabled());
        QVERIFY(!action("ActForward")->isEnabled());
        const QStringList links = linksOf(app->fileXs()->loadDocText(HelpWindow::homePage()));
        QVERIFY(links.size() >= 2);
        const QString first = links.at(0), second = links.at(1);
        help->setSource(first);
        help->setSource(second);
        QCOMPARE(page(), second);
        QVERIFY(action("ActBack")->isEnabled());
        action("ActBack")->trigger();
        QCOMPARE(page(), first);
        QVERIFY(action("ActForward")->isEnabled());
        action("ActForward")->trigger();
        QCOMPARE(page(), second);
        QVERIFY(!action("ActForward")->isEnabled());
        action("ActHome")->trigger();
        QCOMPARE(page(), HelpWindow::homePage());
        // A page seen before takes its existing entry in the path combo.
        const int entries = help->pathCombo()->count();
        help->setSource(first);
        QCOMPARE(help->pathCombo()->count(), entries);
        QCOMPARE(help->pathCombo()->currentText(), browser()->documentTitle());
    }

    void localFilesAreNeverRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file url") << "file";
        QTest::newRow("absolute path") << "path";
        QTest::newRow("qrc") << "qrc";
    }
    void localFilesAreNeverRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString local = dir.path() + QStringLiteral("/Local.html");
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>LOCAL</title></head><body>SECRET</body></html>");
        file.close();
        const QString link = kind == "file" ? QUrl::fromLocalFile(local).toString()
                             : kind == "path" ? local
                                              : QStringLiteral("qrc:/Local.html");
        const QString before = page();
        help->setSource(link);
        QVERIFY(!browser()->toPlainText().contains(QLatin1String("SECRET")));
        QVERIFY(help->windowTitle() != QLatin1String("LOCAL"));
        QVERIFY(opened.isEmpty());
        QCOMPARE(page(), before);
        // Nor does a picture of a page come from disk.
        browser()->setHtml(QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(dir.path() + "/x.png").toString()));
        const QVariant r = browser()->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(local));
        QVERIFY(!r.toByteArray().contains("SECRET"));
    }

    void externalLinksGoToTheDesktop_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expected");
        QTest::newRow("http") << "http://example.org/a" << "http://example.org/a";
        QTest::newRow("https") << "https://example.org/" << "https://example.org/";
        QTest::newRow("ftp") << "ftp://ftp.example.org/f" << "ftp://ftp.example.org/f";
        QTest::newRow("mailto") << "mailto:someone@example.org" << "mailto:someone@example.org";
        QTest::newRow("www") << "www.example.org" << "http://www.example.org";
    }
    void externalLinksGoToTheDesktop()
    {
        QFETCH(QString, link);
        QFETCH(QString, expected);
        const QString title = help->windowTitle();
        const int entries = help->pathCombo()->count();
        help->setSource(link);
        QCOMPARE(opened, QStringList{expected});
        QCOMPARE(page(), HelpWindow::homePage());
        QCOMPARE(help->windowTitle(), title);
        QCOMPARE(help->pathCombo()->count(), entries);
        QVERIFY(!action("ActBack")->isEnabled());
    }

    void clickedLinkInAPage()
    {
        browser()->setHtml(QStringLiteral("<a href=\"http://example.org/x\">LINK</a>"));
        help->resize(400, 300);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextCursor cursor(browser()->document());
        cursor.setPosition(1);
        const QPoint at = browser()->cursorRect(cursor).center();
        QTest::mouseClick(browser()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(opened, QStringList{"http://example.org/x"});
        help->hide();
    }

    void websiteAction()
    {
        action("ActTamselSite")->trigger();
        QCOMPARE(opened, QStringList{webAddress(true)});
    }

    void iconNumbersShowIcons()
    {
        browser()->setHtml(QStringLiteral("<html><body><img source=16></body></html>"));
        QCOMPARE(imageNamesOf(browser()->document()), QStringList{"16"});
        const QPixmap &icon = app->iconManager()->pixmap(16);
        QVERIFY(!icon.isNull());
        const QVariant served = browser()->loadResource(QTextDocument::ImageResource, QUrl("16"));
        QCOMPARE(served.value<QPixmap>().toImage(), icon.toImage());
        // The image takes the icon's size in the layout.
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect box = browser()->cursorRect(QTextCursor(browser()->document()));
        QVERIFY(box.height() >= icon.height());
        const QImage shown = browser()->viewport()->grab().toImage();
        // Somewhere in the icon's rows the page is no longer plain base colour.
        const QColor base = browser()->palette().color(QPalette::Base);
        bool drawn = false;
        for (int y = 0; y < icon.height() + 8 && !drawn; ++y)
            for (int x = 0; x < icon.width() + 8 && !drawn; ++x)
                drawn = shown.pixelColor(x, y) != base;
        QVERIFY(drawn);
        help->hide();
    }

    void printsThroughTheSetupStep()
    {
        QTemporaryDir dir;
        const QString pdf = dir.path() + QStringLiteral("/page.pdf");
        int asked = 0;
        auto previous = HelpWindow::setPrintSetup([&](QPrinter *printer) {
            ++asked;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        });
        action("ActPrint")->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(QFileInfo(pdf).size() > 0);

        QFile::remove(pdf);
        HelpWindow::setPrintSetup([&](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return false; // cancelled
        });
        action("ActPrint")->trigger();
        QVERIFY(!QFileInfo::exists(pdf));
        HelpWindow::setPrintSetup(previous);
    }

    void mainWindowDeletesIt()
    {
        setUrlOpener(previousOpener);
        QVERIFY(help);
        app.reset();
        QVERIFY(help.isNull());
    }
};

QUORVIA_TEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
