// SPDX-License-Identifier: GPL-3.0-or-later
// The style manager: the keys on offer and their spelling, installing by key
// and by display name, the start-up palette and font coming back before
// every change, and keys of styles this Qt lacks falling back to the
// start-up style.
#include "look/StyleManager.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"
#include "testsupport.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Checks tStyleManager against the running QApplication: which style keys it offers and how it
// spells them, installing a style by key, by display name or by a differently cased key, and
// falling back to the start-up style for keys this Qt cannot build. The fixture builds one manager
// for the whole run and records the application palette and font right after it is created. Before
// each test, init puts the default style back, so no test depends on the style another one left
// installed. The tests then change the palette and fonts by hand and check that every setStyle
// call puts the recorded ones back, and that display names follow the installed language.
class StyleManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startUpStyleGetsTheFactorySpelling();
    void offersQtAndOwnStyles();
    void setStyleInstallsAFreshStyle_data();
    void setStyleInstallsAFreshStyle();
    void missingStylesFallBackToStartUpStyle_data();
    void missingStylesFallBackToStartUpStyle();
    void unknownNameKeepsStyleInUse();
    void paletteAndFontRestoredBeforeEachChange_data();
    void paletteAndFontRestoredBeforeEachChange();
    void displayNames_data();
    void displayNames();
    void matchesIsExact();
    void displayNamesFollowTheLanguage();

private:
    // One manager for every test; its palette and font are recorded as the start-up state right
    // after construction.
    std::unique_ptr<tStyleManager> styles;
    QPalette startPalette;
    QFont startFont;
};

void StyleManagerTest::initTestCase()
{
    // Clears the environment override first, so Qt picks the start-up style itself and the default
    // key reflects the platform's choice.
    qunsetenv("QT_STYLE_OVERRIDE");
    styles = std::make_unique<tStyleManager>(nullptr);
    // The manager's start palette: the platform's, with a readable highlight.
    startPalette = QApplication::palette();
    startFont = QApplication::font();
}

void StyleManagerTest::init()
{
    // Reinstalling the default also restores the start palette and font, so each test starts from
    // the same state.
    styles->setStyle(styles->defaultStyleKey());
}

void StyleManagerTest::cleanupTestCase()
{
    styles.reset();
}

void StyleManagerTest::startUpStyleGetsTheFactorySpelling()
{
    // Qt names its default style in lower case; the manager gives it the key
    // that the list and the settings use.
    QVERIFY(!styles->defaultStyleKey().isEmpty());
    // The key must use QStyleFactory's spelling, such as "Fusion", not the lower-case object name
    // Qt gives the style it creates.
    QVERIFY(QStyleFactory::keys().contains(styles->defaultStyleKey()));
    QCOMPARE(styles->currentStyleKey(), styles->defaultStyleKey());
    QCOMPARE(QApplication::style()->objectName(), styles->defaultStyleKey());
    QVERIFY(styles->offeredStyles().contains(styles->currentDisplayName()));
}

void StyleManagerTest::offersQtAndOwnStyles()
{
    // The exact lists below only hold when Qt offers just its two built-in styles, so any other
    // setup is skipped.
    if (QStyleFactory::keys() != QStringList{"Windows", "Fusion"})
        QSKIP("this Qt has style plug-ins of its own");
    QCOMPARE(styles->qtStyleNames(), (QStringList{"Windows", "Fusion"}));
    const QStringList own{"Celtic Wood", "Celtic Wood - Round", "Metal"};
    QCOMPARE(styles->customStyleNames(), own);
    QCOMPARE(styles->offeredStyles(), QStringList({"Windows", "Fusion"}) + own);
    QCOMPARE(styles->defaultStyleKey(), QString("Fusion"));
    // The own styles install by key, each a fresh object named by its key.
    for (const QString &key : own) {
        // Each own style must install under its key.
        styles->setStyle(key);
        QCOMPARE(styles->currentStyleKey(), key);
    }
}

void StyleManagerTest::setStyleInstallsAFreshStyle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("Windows by key") << "Windows" << "Windows";
    QTest::newRow("Fusion by key") << "Fusion" << "Fusion";
    // A display name must select the same style as its key.
    QTest::newRow("Windows by display name") << tStyleManager::displayName("Windows") << "Windows";
    QTest::newRow("stored lower case") << "fusion" << "Fusion";
    QTest::newRow("upper case") << "WINDOWS" << "Windows";
}

void StyleManagerTest::setStyleInstallsAFreshStyle()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    // Installs the key first, so the pointer below guards a style that the manager itself
    // installed.
    styles->setStyle(key);
    QPointer<QStyle> before = QApplication::style();
    styles->setStyle(name);
    // Even the same style again is a new object; Qt deleted the old one.
    QVERIFY(before.isNull());
    QCOMPARE(styles->currentStyleKey(), key);
    QCOMPARE(QApplication::style()->objectName(), key);
    QCOMPARE(styles->currentDisplayName(), tStyleManager::displayName(key));
    QVERIFY(styles->offeredStyles().contains(styles->currentDisplayName()));
}

void StyleManagerTest::missingStylesFallBackToStartUpStyle_data()
{
    QTest::addColumn<QString>("name");
    // Keys of styles this Qt cannot build; the rows after these are their display names (CDE shows
    // as "Midnight", SGI as "Silver", Motif as "Motif Plus").
    for (const char *key : {"Platinum", "CDE", "SGI", "MotifPlus", "Motif", "WindowsXP"})
        QTest::newRow(key) << QString(key);
    QTest::newRow("Midnight") << "Midnight";
    QTest::newRow("Silver") << "Silver";
    QTest::newRow("Motif Plus") << "Motif Plus";
}

void StyleManagerTest::missingStylesFallBackToStartUpStyle()
{
    QFETCH(QString, name);
    // Moves away from the default and changes the palette, so the fallback has to reset both the
    // key and the palette.
    styles->setStyle("Windows");
    QCOMPARE(styles->currentStyleKey(), QString("Windows"));
    QApplication::setPalette(QPalette(QColor(239, 239, 239)));

    styles->setStyle(name);
    QCOMPARE(styles->currentStyleKey(), styles->defaultStyleKey());
    QCOMPARE(QApplication::palette(), startPalette);
    // Such keys are never offered.
    QVERIFY(!styles->offeredStyles().contains(name));
    QVERIFY(!styles->offeredStyles().contains(tStyleManager::displayName(name)));
}

void StyleManagerTest::unknownNameKeepsStyleInUse()
{
    styles->setStyle("Windows");
    QPointer<QStyle> windows = QApplication::style();
    QApplication::setFont(QFont("Serif", 31));
    styles->setStyle("No Such Style");
    // Comparing pointers shows that no new style object was built for an unknown name.
    QCOMPARE(QApplication::style(), windows.data());
    QCOMPARE(styles->currentStyleKey(), QString("Windows"));
    // The font is still restored even though no style was installed.
    QCOMPARE(QApplication::font(), startFont);
    // An empty name is treated like an unknown one and leaves the style in place.
    styles->setStyle(QString());
    QCOMPARE(QApplication::style(), windows.data());
}

void StyleManagerTest::paletteAndFontRestoredBeforeEachChange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Fusion to Windows") << "Fusion" << "Windows";
    QTest::newRow("Windows to Fusion") << "Windows" << "Fusion";
    QTest::newRow("Windows again") << "Windows" << "Windows";
    // Restoring must also happen when the target cannot be built or does not exist at all.
    QTest::newRow("to a missing style") << "Windows" << "CDE";
    QTest::newRow("to an unknown name") << "Fusion" << "Nothing";
}

void StyleManagerTest::paletteAndFontRestoredBeforeEachChange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    styles->setStyle(from);
    // What a style of its own would leave behind: colours, a font for the
    // whole application and one for a class of widgets.
    QApplication::setPalette(QPalette(QColor(75, 123, 130)));
    QApplication::setFont(QFont("Serif", 23, QFont::Bold));
    // The class name argument sets a font only for menu bars, which the plain application font
    // does not cover.
    QApplication::setFont(QFont("Monospace", 17), "QMenuBar");
    QVERIFY(QApplication::palette() != startPalette);

    styles->setStyle(to);
    QCOMPARE(QApplication::palette(), startPalette);
    QCOMPARE(QApplication::font(), startFont);
    // A class font left in place would show up here, so this confirms it was cleared too.
    QCOMPARE(QApplication::font("QMenuBar"), startFont);
    // Checks one colour role directly, besides comparing the whole palette.
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Button),
             startPalette.color(QPalette::Active, QPalette::Button));
}

void StyleManagerTest::displayNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // Only known keys are renamed, and only when spelled exactly; "windows" and "aqua" pass
    // through unchanged.
    QTest::newRow("Motif") << "Motif" << "Motif Plus";
    QTest::newRow("MotifPlus") << "MotifPlus" << "Motif Plus";
    QTest::newRow("CDE") << "CDE" << "Midnight";
    QTest::newRow("SGI") << "SGI" << "Silver";
    QTest::newRow("Platinum") << "Platinum" << "Platinum";
    QTest::newRow("Windows") << "Windows" << "Windows";
    QTest::newRow("Celtic Wood") << "Celtic Wood" << "Celtic Wood";
    QTest::newRow("Celtic Wood - Round") << "Celtic Wood - Round" << "Celtic Wood - Round";
    QTest::newRow("Metal") << "Metal" << "Metal";
    QTest::newRow("Aqua inside") << "MacAquaStyle" << "Macintosh";
    QTest::newRow("aqua lower case") << "aqua" << "aqua";
    QTest::newRow("Fusion") << "Fusion" << "Fusion";
    QTest::newRow("lower case key") << "windows" << "windows";
    QTest::newRow("empty") << "" << "";
}

void StyleManagerTest::displayNames()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QCOMPARE(tStyleManager::displayName(key), name);
}

void StyleManagerTest::matchesIsExact()
{
    // A name matches a key when it equals either the key or the key's display name, case and all.
    QVERIFY(tStyleManager::matches("CDE", "CDE"));
    QVERIFY(tStyleManager::matches("Midnight", "CDE"));
    QVERIFY(tStyleManager::matches("Motif Plus", "Motif"));
    QVERIFY(!tStyleManager::matches("cde", "CDE"));
    QVERIFY(!tStyleManager::matches("midnight", "CDE"));
    // A whole-string comparison: a name that is only the start of a longer key does not match it.
    QVERIFY(!tStyleManager::matches("Celtic Wood", "Celtic Wood - Round"));
}

void StyleManagerTest::displayNamesFollowTheLanguage()
{
    QTemporaryDir user;
    // The language manager needs a file database; its user file lives in a temporary directory
    // that is removed when the test ends.
    tFileXsDb files(nullptr, testsupport::dataDbPath(), user.path() + "/Zevuze.sq");
    tLanguageManager languages(nullptr, &files);
    languages.setLanguageByName("Deutsch");
    QCOMPARE(languages.currentName(), QString("Deutsch"));

    const QString midnight = tStyleManager::displayName("CDE");
    QVERIFY(midnight != "Midnight");
    // The display name goes through translate with the "Style" context, so an installed
    // translation changes it.
    QCOMPARE(midnight, QCoreApplication::translate("Style", "Midnight"));
    QVERIFY(tStyleManager::matches(midnight, "CDE"));
    // The key still works in every language; the offered names stay those
    // of the styles there are.
    styles->setStyle("Windows");
    QCOMPARE(styles->currentStyleKey(), QString("Windows"));
    // Translated names neither add entries to nor drop entries from the offered list.
    QCOMPARE(styles->offeredStyles().size(), styles->qtStyleNames().size() + styles->customStyleNames().size());

    // Switches back so that the English names hold again once this test is done.
    languages.setLanguageByName("English");
    QCOMPARE(tStyleManager::displayName("CDE"), QString("Midnight"));
}

QUORVIA_TEST_MAIN(StyleManagerTest)
#include "tst_stylemanager.moc"
