// SPDX-License-Identifier: GPL-3.0-or-later
// The interface languages: the language table, switching translators at run
// time over the built data database, broken translation files, the first-run
// chooser and texts of the map data in several languages.
#include "services/LangText.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"
#include "tests/testsupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDomDocument>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <memory>

using testsupport::MessageCapture;

namespace {

// A file access that serves the translation files of another one, except
// for the files made missing or replaced, and records what was asked.
class FakeFileXs : public testsupport::EmptyFileXs
{
public:
    // With no real file access, every file that is not replaced comes back empty, which the
    // manager treats as missing.
    explicit FakeFileXs(tFileXs *real = nullptr)
        : real(real) {}

    // Every file name asked for, in order, with repeats.
    QStringList asked;
    // Names served as empty bytes, as if absent from the data.
    QSet<QString> missing;
    // Names served with these bytes instead of the real ones.
    QMap<QString, QByteArray> replaced;
    // Lets a test look at the installed translators at the moment each file is read.
    std::function<void(const QString &)> onLoad; // called before a file is served

    // The order of checks is: record, callback, missing, replaced, real. A name in both missing
    // and replaced is served as missing.
    QByteArray loadLangData(const QString &fileName) override
    {
        asked << fileName;
        if (onLoad)
            onLoad(fileName);
        if (missing.contains(fileName))
            return QByteArray();
        if (replaced.contains(fileName))
            return replaced.value(fileName);
        return real ? real->loadLangData(fileName) : QByteArray();
    }

private:
    tFileXs *real;
};

// A text of the program's own catalogues and one of Qt's.
QString appText() { return QCoreApplication::translate("SettingsDialog", "Language"); }
// A text from Qt's own catalogue, which shows whether the Qt translator is in place, separately
// from the program's translator.
QString qtText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// Marks the result line in the child's output, so any other printed lines are ignored.
QString childMarker() { return QStringLiteral("LANGUAGE-RESULT "); }

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languageTable_data();
    void languageTable();
    void lookups();

    void startsInSystemLanguage_data();
    void startsInSystemLanguage();
    // A slot so that the child process can run it by name.
    void childSystemLanguage();

    void switchAtRunTime_data();
    void switchAtRunTime();
    void switchRemovesOldBeforeInstallingNew();
    void everyChangeSetsTextsAgain();
    void brokenTranslationFiles_data();
    void brokenTranslationFiles();
    void noFileAccess();

    void chooser_data();
    void chooser();

    void langText_data();
    void langText();
    void langTextFollowsLanguage();
    void langTextTakesItsOwnTexts();
    void langTextWithoutElementOrManager();
    void equalTextsShareTheirCharacters();
    void textsInOneGo_data();
    void textsInOneGo();

private:
    std::unique_ptr<tFileXsDb> dataFiles();
    // The user database of every test lives in this temporary folder; initTestCase checks that the
    // folder exists.
    QTemporaryDir userDir;
};

void LanguageTest::initTestCase()
{
    QVERIFY(userDir.isValid());
}

void LanguageTest::cleanup()
{
    // Every test leaves English in place: no translator of ours stays installed.
    QCOMPARE(appText(), QStringLiteral("Language"));
}

std::unique_ptr<tFileXsDb> LanguageTest::dataFiles()
{
    // Each call makes a new file access over the built data database.
    return std::make_unique<tFileXsDb>(nullptr, testsupport::dataDbPath(),
                                       userDir.filePath(QStringLiteral("Zevuze.sq")));
}

// ---------------------------------------------------------------------------

void LanguageTest::languageTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("appFile");
    QTest::addColumn<QString>("qtFile");

    // English uses no catalogues, so both of its file names are empty.
    QTest::newRow("en") << "English" << "en" << int(QLocale::English) << QString() << QString();
    QTest::newRow("ga") << "Gaeilge" << "ga" << int(QLocale::Irish) << "Quorvia_ga.qm" << "qt_ga.qm";
    QTest::newRow("de") << "Deutsch" << "de" << int(QLocale::German) << "Quorvia_de.qm" << "qt_de.qm";
    QTest::newRow("fr") << "Français" << "fr" << int(QLocale::French) << "Quorvia_fr.qm" << "qt_fr.qm";
    QTest::newRow("es") << "Español" << "es" << int(QLocale::Spanish) << "Quorvia_es.qm" << "qt_es.qm";
    QTest::newRow("pt") << "Português" << "pt" << int(QLocale::Portuguese) << "Quorvia_pt.qm" << "qt_pt.qm";
}

void LanguageTest::languageTable()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(int, locale);
    QFETCH(QString, appFile);
    QFETCH(QString, qtFile);

    // No file access: looking up the table needs no files.
    tLanguageManager manager(nullptr, nullptr);
    tLanguage *language = manager.findLanguage(name);
    QVERIFY(language);
    QCOMPARE(language->name(), name);
    QCOMPARE(language->code(), code);
    QCOMPARE(language->localeLanguage(), locale);
    QCOMPARE(language->appQmFile(), appFile);
    QCOMPARE(language->qtQmFile(), qtFile);
    // Looking up by name and by code gives the same object, and the code gives the same locale
    // number.
    QCOMPARE(manager.findLanguageByCode(code), language);
    QCOMPARE(manager.localeNumberOfCode(code), locale);
    // The names are stored as Latin-1 text.
    QCOMPARE(QString::fromLatin1(name.toLatin1()), name);
}

void LanguageTest::lookups()
{
    tLanguageManager manager(nullptr, nullptr);
    QCOMPARE(manager.objectName(), QStringLiteral("tLanguageMan"));
    // Names come sorted by their text, not in the order of the table.
    QCOMPARE(manager.languageNames(),
             QStringList({"Deutsch", "English", "Español", "Français", "Gaeilge", "Português"}));
    QCOMPARE(manager.defaultLanguageName(), QStringLiteral("English"));
    QCOMPARE(manager.currentName(), QStringLiteral("English"));
    QCOMPARE(manager.currentCode(), QStringLiteral("en"));
    QCOMPARE(manager.currentLocaleNumber(), int(QLocale::English));

    // Name and code lookups are case-sensitive; an unknown or null code gives locale number -1.
    QVERIFY(!manager.findLanguage(QStringLiteral("deutsch")));
    QVERIFY(!manager.findLanguage(QString()));
    QVERIFY(!manager.findLanguageByCode(QStringLiteral("DE")));
    QCOMPARE(manager.localeNumberOfCode(QStringLiteral("it")), -1);
    QCOMPARE(manager.localeNumberOfCode(QString()), -1);

    // After clearing, there is no current language, and its name and code are null. The default
    // and system names still answer English.
    manager.clearLanguages();
    QVERIFY(manager.languageNames().isEmpty());
    QVERIFY(manager.currentName().isNull());
    QVERIFY(manager.currentCode().isNull());
    QCOMPARE(manager.currentLocaleNumber(), -1);
    QCOMPARE(manager.defaultLanguageName(), QStringLiteral("English"));
    QCOMPARE(manager.systemLanguageName(), QStringLiteral("English"));
}

// ---------------------------------------------------------------------------

void LanguageTest::startsInSystemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    // Each expected value is the language name, the files read in order and the program's text for
    // "Language", separated by "|".
    QTest::newRow("Irish") << "ga_IE.UTF-8"
                           << "Gaeilge|Quorvia_ga.qm,qt_ga.qm|Teanga";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "Deutsch|Quorvia_de.qm,qt_de.qm|Sprache";
    QTest::newRow("European Portuguese") << "pt_PT.UTF-8"
                                         << "Português|Quorvia_pt.qm,qt_pt.qm|Idioma";
    // Unknown locales and C fall back to English and read no files.
    QTest::newRow("Italian") << "it_IT.UTF-8" << "English||Language";
    QTest::newRow("C") << "C" << "English||Language";
}

// The system locale is read once per process: each locale runs in a child.
void LanguageTest::startsInSystemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LANG set the locale. LC_MESSAGES and LANGUAGE are removed so they cannot override
    // it.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("QUORVIA_LANGUAGE_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    // Runs this same test program with the slot name as its argument, so only childSystemLanguage
    // runs, with the environment above.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childSystemLanguage")});
    // Two minutes for a whole test process to start, load the data database and finish.
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitCode(), 0);

    QString result;
    // If the marker shows up more than once, the last marked line wins.
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(childMarker()))
            result = line.mid(childMarker().size()).trimmed();
    QCOMPARE(result, expected);
}

// Run by startsInSystemLanguage in a child process with the locale set.
void LanguageTest::childSystemLanguage()
{
    // Without the variable this is a normal run of the whole suite, where the slot has nothing to
    // test.
    if (qEnvironmentVariableIsEmpty("QUORVIA_LANGUAGE_CHILD"))
        QSKIP("runs only as the child of startsInSystemLanguage");
    auto real = dataFiles();
    FakeFileXs files(real.get());
    tLanguageManager manager(nullptr, &files);
    // Builds, for example, "Deutsch|Quorvia_de.qm,qt_de.qm|Sprache" for a German locale.
    const QString line = childMarker() + manager.currentName() + QLatin1Char('|')
        + files.asked.join(QLatin1Char(',')) + QLatin1Char('|') + appText();
    std::printf("%s\n", line.toUtf8().constData());
    // Flushing makes the line reach the parent even if the process ends before stdout is flushed.
    std::fflush(stdout);
    // Back to English, so the child passes the English check in cleanup.
    manager.setLanguageByName(QStringLiteral("English"));
}

// ---------------------------------------------------------------------------

void LanguageTest::switchAtRunTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("qt");

    // Irish gets a Qt text from a catalogue of the project's own, so its Qt translator is
    // installed too.
    QTest::newRow("ga") << "Gaeilge" << "Teanga" << "Cealaigh"; // the project's own catalogue of Qt's texts
    QTest::newRow("de") << "Deutsch" << "Sprache" << "Abbrechen";
    QTest::newRow("fr") << "Français" << "Langue" << "Annuler";
    QTest::newRow("es") << "Español" << "Idioma" << "Cancelar";
    QTest::newRow("pt") << "Português" << "Idioma" << "Cancelar";
}

void LanguageTest::switchAtRunTime()
{
    QFETCH(QString, name);
    QFETCH(QString, app);
    QFETCH(QString, qt);

    auto files = dataFiles();
    tLanguageManager manager(nullptr, files.get());
    QCOMPARE(manager.currentName(), QStringLiteral("English"));
    QCOMPARE(appText(), QStringLiteral("Language"));
    QCOMPARE(qtText(), QStringLiteral("Cancel"));

    MessageCapture capture;
    // Warnings are captured from here on, so that the switch must warn about nothing.
    manager.setLanguageByName(name);
    tLanguage *language = manager.currentLanguage();
    QVERIFY(language);
    QCOMPARE(language->name(), name);
    QCOMPARE(appText(), app);
    QCOMPARE(qtText(), qt);
    QVERIFY(language->appInstalled());
    // True for every row, since every Qt text here differs from "Cancel".
    QCOMPARE(language->qtInstalled(), qt != QStringLiteral("Cancel"));
    // Irish lacks only Qt's catalogue, which is expected: no warning.
    QCOMPARE(capture.lines(QtWarningMsg), QStringList());

    manager.setLanguageByName(QStringLiteral("English"));
    QCOMPARE(appText(), QStringLiteral("Language"));
    QCOMPARE(qtText(), QStringLiteral("Cancel"));
    // Leaving a language removes both of its translators and empties them, so no loaded catalogue
    // stays behind.
    QVERIFY(!language->appInstalled());
    QVERIFY(!language->qtInstalled());
    QVERIFY(language->appTranslator()->isEmpty());
    QVERIFY(language->qtTranslator()->isEmpty());

    // Back again: the bytes are read anew and the texts return.
    manager.setLanguageByName(name);
    QCOMPARE(appText(), app);
    manager.setLanguageByName(QStringLiteral("English"));
}

void LanguageTest::switchRemovesOldBeforeInstallingNew()
{
    auto real = dataFiles();
    FakeFileXs files(real.get());
    tLanguageManager manager(nullptr, &files);
    manager.setLanguageByName(QStringLiteral("Deutsch"));
    // The program's catalogue is read before Qt's.
    QCOMPARE(files.asked, QStringList({"Quorvia_de.qm", "qt_de.qm"}));
    tLanguage *german = manager.currentLanguage();

    // What is in place at the moment each French file is read.
    QStringList seen;
    // Records the texts in force, and whether a German translator is still installed, at each
    // read.
    files.onLoad = [&](const QString &file) {
        seen << file + QLatin1Char(':') + appText() + QLatin1Char('/') + qtText()
                + (german->appInstalled() || german->qtInstalled() ? "/german" : "");
    };
    files.asked.clear();
    manager.setLanguageByName(QStringLiteral("Français"));
    QCOMPARE(files.asked, QStringList({"Quorvia_fr.qm", "qt_fr.qm"}));
    // The application catalogue is installed before Qt's.
    QCOMPARE(seen, QStringList({"Quorvia_fr.qm:Language/Cancel", "qt_fr.qm:Langue/Cancel"}));
    QCOMPARE(appText(), QStringLiteral("Langue"));
    QVERIFY(german->appTranslator()->isEmpty());

    // Choosing the current language again removes and reinstalls it.
    tLanguage *french = manager.currentLanguage();
    seen.clear();
    files.asked.clear();
    files.onLoad = [&](const QString &file) {
        seen << file + QLatin1Char(':') + appText() + (french->appInstalled() ? "/installed" : "");
    };
    // At the first read the program text is English again, so the current language was removed
    // before it was reinstalled.
    manager.setLanguageByName(QStringLiteral("Français"));
    QCOMPARE(files.asked, QStringList({"Quorvia_fr.qm", "qt_fr.qm"}));
    QCOMPARE(seen.first(), QStringLiteral("Quorvia_fr.qm:Language"));
    QCOMPARE(appText(), QStringLiteral("Langue"));
    QCOMPARE(qtText(), QStringLiteral("Annuler"));

    // A language installed again directly reloads without dangling bytes.
    QVERIFY(french->install(true));
    QCOMPARE(appText(), QStringLiteral("Langue"));
    // Clearing the callback keeps the switch back to English from being recorded.
    files.onLoad = nullptr;
    manager.setLanguageByName(QStringLiteral("English"));
}

void LanguageTest::everyChangeSetsTextsAgain()
{
    tLanguageManager manager(nullptr, nullptr);
    // Every call emits the signal, even when the language stays the same.
    QSignalSpy spy(&manager, &tLanguageManager::sigLanguageChanged);

    manager.setLanguageByName(QStringLiteral("Deutsch"));
    QCOMPARE(spy.count(), 1);
    // An unknown name keeps the language but still sets the texts again.
    manager.setLanguageByName(QStringLiteral("Klingon"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(manager.currentName(), QStringLiteral("Deutsch"));
    // A null language keeps the current one but still emits.
    manager.setLanguage(nullptr);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(manager.currentName(), QStringLiteral("Deutsch"));
    // The combo-box slot switches by name just as setLanguageByName does.
    manager.slotCbSetLang(QStringLiteral("English"));
    QCOMPARE(spy.count(), 4);
    QCOMPARE(manager.currentName(), QStringLiteral("English"));
}

void LanguageTest::brokenTranslationFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("corrupt");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("warning");

    // Irish has no Qt catalogue on purpose, so its absence warns about nothing.
    const QString noWarning;
    QTest::newRow("own catalogue missing") << "Français" << "Quorvia_fr.qm" << "" << "Language" << "Annuler"
        << "Warning .. translation file Quorvia_fr.qm is missing, its texts stay in English";
    QTest::newRow("own catalogue corrupt") << "Français" << "" << "Quorvia_fr.qm" << "Language" << "Annuler"
        << "Warning .. translation file Quorvia_fr.qm cannot be loaded, its texts stay in English";
    QTest::newRow("Qt catalogue missing") << "Deutsch" << "qt_de.qm" << "" << "Sprache" << "Cancel"
        << "Warning .. translation file qt_de.qm is missing, its texts stay in English";
    QTest::newRow("Qt catalogue corrupt") << "Español" << "" << "qt_es.qm" << "Idioma" << "Cancel"
        << "Warning .. translation file qt_es.qm cannot be loaded, its texts stay in English";
    QTest::newRow("Irish Qt catalogue absent") << "Gaeilge" << "qt_ga.qm" << "" << "Teanga" << "Cancel"
        << noWarning;
}

void LanguageTest::brokenTranslationFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, missing);
    QFETCH(QString, corrupt);
    QFETCH(QString, app);
    QFETCH(QString, qt);
    QFETCH(QString, warning);

    auto real = dataFiles();
    FakeFileXs files(real.get());
    // A missing file is served as empty bytes.
    if (!missing.isEmpty())
        files.missing << missing;
    if (!corrupt.isEmpty())
        files.replaced.insert(corrupt, QByteArray("this is no translation catalogue"));
    tLanguageManager manager(nullptr, &files);

    MessageCapture capture;
    manager.setLanguageByName(name);
    // The language still becomes current: the settings store it, the help follows it.
    QCOMPARE(manager.currentName(), name);
    QCOMPARE(appText(), app);
    QCOMPARE(qtText(), qt);
    // Exactly one warning line, or none for the Irish row.
    QCOMPARE(capture.lines(QtWarningMsg), warning.isEmpty() ? QStringList() : QStringList(warning));

    // The intact catalogue of the same language still switches off cleanly.
    manager.setLanguageByName(QStringLiteral("English"));
    QCOMPARE(qtText(), QStringLiteral("Cancel"));
}

void LanguageTest::noFileAccess()
{
    MessageCapture capture;
    tLanguageManager manager(nullptr, nullptr);
    // No file access at all: the name and code switch, but no translator loads and no warning is
    // given.
    QVERIFY(!manager.fileXs());
    manager.setLanguageByName(QStringLiteral("Deutsch"));
    QCOMPARE(manager.currentName(), QStringLiteral("Deutsch"));
    QCOMPARE(manager.currentCode(), QStringLiteral("de"));
    QCOMPARE(appText(), QStringLiteral("Language"));
    // Installing directly fails without files.
    QVERIFY(!manager.currentLanguage()->install(true));
    QCOMPARE(capture.lines(QtWarningMsg), QStringList());
}

// ---------------------------------------------------------------------------

void LanguageTest::chooser_data()
{
    QTest::addColumn<bool>("pickGerman");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("expected");

    // The test runs in the C locale, so the system's language is English.
    QTest::newRow("Deutsch, Ok") << true << "ok" << "Deutsch";
    QTest::newRow("Deutsch, Escape") << true << "escape" << "English";
    QTest::newRow("Deutsch, close box") << true << "close" << "English";
    QTest::newRow("untouched, Ok") << false << "ok" << "English";
}

void LanguageTest::chooser()
{
    QFETCH(bool, pickGerman);
    QFETCH(QString, finish);
    QFETCH(QString, expected);

    auto files = dataFiles();
    tLanguageManager manager(nullptr, files.get());
    QCOMPARE(manager.systemLanguageName(), QStringLiteral("English"));

    struct Seen {
        QStringList items;
        QString shown, label, labelAfter, current, qt, button, buttonAfter, caption, captionAfter;
        int cursor = -1;
        bool found = false;
    } seen;

    // Runs once the chooser is shown as a modal dialog and drives it from inside.
    testsupport::onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<QDialog *>(w);
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("CbLangMan"));
        auto *ok = w->findChild<QPushButton *>(QStringLiteral("ButtOk"));
        QLabel *label = nullptr;
        // The label is the child whose text ends with a colon.
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->text().endsWith(QLatin1Char(':')))
                label = l;
        seen.found = dialog && combo && ok && label;
        // If the expected widgets are not found, the dialog is closed so that chooseLanguage
        // returns; the test then fails on seen.found instead of hanging.
        if (!seen.found) {
            w->close();
            return;
        }
        for (int i = 0; i < combo->count(); ++i)
            seen.items << combo->itemText(i);
        seen.shown = combo->currentText();
        seen.label = label->text();
        seen.button = ok->text();
        seen.caption = dialog->windowTitle();
        if (QGuiApplication::overrideCursor())
            seen.cursor = QGuiApplication::overrideCursor()->shape();
        if (pickGerman) {
            combo->setFocus();
            // The names are sorted, so Home selects Deutsch, and that alone switches the language
            // at once.
            QTest::keyClick(combo, Qt::Key_Home); // the first name, "Deutsch"
        }
        seen.labelAfter = label->text();
        seen.buttonAfter = ok->text();
        seen.captionAfter = dialog->windowTitle();
        seen.current = manager.currentName();
        seen.qt = qtText();
        if (finish == QLatin1String("ok"))
            ok->click();
        else if (finish == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    // A wait cursor before the call: the chooser must show an arrow while open and bring the wait
    // cursor back afterwards.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // as during start-up
    manager.chooseLanguage();
    const int cursorAfter = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : -1;
    QGuiApplication::restoreOverrideCursor();

    QVERIFY(seen.found);
    QCOMPARE(seen.items, manager.languageNames());
    QCOMPARE(seen.shown, QStringLiteral("English"));
    QCOMPARE(seen.label, QStringLiteral("Language:"));
    QCOMPARE(seen.button, QStringLiteral("Ok"));
    QCOMPARE(seen.cursor, int(Qt::ArrowCursor));
    // The wait cursor is back after the chooser closes.
    QCOMPARE(cursorAfter, int(Qt::WaitCursor));
    if (pickGerman) {
        // The pick switches everything at once, the chooser's label included.
        QCOMPARE(seen.labelAfter, QStringLiteral("Sprache:"));
        // The German button text comes from Qt's catalogue, so it shows that the Qt translator
        // switched too.
        QCOMPARE(seen.buttonAfter, QStringLiteral("OK"));
        QCOMPARE(seen.captionAfter, QStringLiteral("Sprache"));
        QCOMPARE(seen.current, QStringLiteral("Deutsch"));
        QCOMPARE(seen.qt, QStringLiteral("Abbrechen"));
    } else {
        QCOMPARE(seen.labelAfter, QStringLiteral("Language:"));
        QCOMPARE(seen.buttonAfter, QStringLiteral("Ok"));
    }
    // The window manager shows a caption of the program's own, not its name.
    QCOMPARE(seen.caption, QStringLiteral("Language"));
    // Ok after a pick keeps Deutsch. Every other ending leaves the system language, English.
    QCOMPARE(manager.currentName(), expected);
    QCOMPARE(appText(), expected == QLatin1String("Deutsch") ? QStringLiteral("Sprache") : QStringLiteral("Language"));
    // No modal dialog is left open.
    QVERIFY(!QApplication::activeModalWidget());

    // Must be harmless once the dialog and its label are gone.
    manager.updateChooserLabel(); // the label is gone with the dialog
    manager.setLanguageByName(QStringLiteral("English"));
}

// ---------------------------------------------------------------------------

void LanguageTest::langText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // "<null>" for a null text
    // The number of languages the text kept.
    QTest::addColumn<int>("stored");

    // "it" is not a language of the table, so only en and de are kept: two texts.
    const QString item = "<Item Text='Dublin'><Tr_Text en='Dublin' de='Dublin (Hauptstadt)' it='Dublino'/></Item>";
    QTest::newRow("German current") << item << "Tr_Text" << "Deutsch" << "Dublin (Hauptstadt)" << 2;
    QTest::newRow("English current") << item << "Tr_Text" << "English" << "Dublin" << 2;
    // No fallback to English: a language without its own text gives null.
    QTest::newRow("no fallback") << item << "Tr_Text" << "Français" << "<null>" << 2;
    // Only the first element with the tag, in document order, is read: here the one nested inside
    // Feature.
    QTest::newRow("nested first in document order")
        << "<Map><Feature><Tr_Name en='inner'/></Feature><Tr_Name en='outer'/></Map>"
        << "Tr_Name" << "English" << "inner" << 1;
    QTest::newRow("later elements ignored")
        << "<Map><Tr_Name en='first'/><Tr_Name de='second'/></Map>" << "Tr_Name" << "Deutsch" << "<null>" << 1;
    QTest::newRow("codes are case-sensitive")
        << "<Item><Tr_Text DE='Gross' de='klein'/></Item>" << "Tr_Text" << "Deutsch" << "klein" << 1;
    QTest::newRow("empty text stays empty")
        << "<Item><Tr_Text ga=''/></Item>" << "Tr_Text" << "Gaeilge" << "" << 1;
    QTest::newRow("accented text")
        << "<Item><Tr_Text pt='Lisboa, capital de Portugal' fr='Îles Féroé'/></Item>"
        << "Tr_Text" << "Français" << "Îles Féroé" << 2;
    QTest::newRow("tag missing") << item << "TrAbr_Text" << "English" << "<null>" << 0;
    // Only elements below the given one are searched, not the element itself.
    QTest::newRow("element itself not counted")
        << "<Tr_Text en='self'><Other/></Tr_Text>" << "Tr_Text" << "English" << "<null>" << 0;
}

void LanguageTest::langText()
{
    QFETCH(QString, xml);
    QFETCH(QString, tag);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QFETCH(int, stored);

    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    const QDomElement root = doc.documentElement();
    tLanguageManager manager(nullptr, nullptr);
    manager.setLanguageByName(language);
    QCOMPARE(manager.currentName(), language);

    // The text follows the manager's current language each time text() is called.
    tLangText text(&manager);
    text.read(&root, tag);
    QCOMPARE(text.texts().size(), stored);
    if (expected == QLatin1String("<null>")) {
        QVERIFY(text.text().isNull());
    } else {
        QVERIFY(!text.text().isNull());
        QCOMPARE(text.text(), expected);
    }
}

void LanguageTest::langTextFollowsLanguage()
{
    tLanguageManager manager(nullptr, nullptr);
    tLangText text(&manager);
    // Texts given by code are stored under their language. The unknown code "xx" and the number -1
    // are dropped, which leaves 2.
    text.setText(QStringLiteral("en"), QStringLiteral("Ireland"));
    text.setText(QStringLiteral("ga"), QStringLiteral("Éire"));
    text.setText(QStringLiteral("xx"), QStringLiteral("dropped"));
    text.insertText(-1, QStringLiteral("dropped too"));
    QCOMPARE(text.texts().size(), 2);

    QCOMPARE(text.text(), QStringLiteral("Ireland"));
    manager.setLanguageByName(QStringLiteral("Gaeilge"));
    QCOMPARE(text.text(), QStringLiteral("Éire"));
    // A later text for the same language replaces the earlier one.
    text.insertText(QLocale::Irish, QStringLiteral("Poblacht na hÉireann"));
    // A later text for the same language replaces the earlier one.
    QCOMPARE(text.text(), QStringLiteral("Poblacht na hÉireann"));
    // Spanish has no text, so the result is null.
    manager.setLanguageByName(QStringLiteral("Español"));
    QVERIFY(text.text().isNull());
}

void LanguageTest::equalTextsShareTheirCharacters()
{
    // Most names of the map data are the same in several languages: each is
    // held once, however many languages give it.
    QDomDocument doc;
    // Spanish differs by one accented letter, so it keeps its own text.
    QVERIFY(doc.setContent(QStringLiteral("<Item><Tr_Text ga=\"Paris\" de=\"Paris\" fr=\"Paris\" es=\"Par&#237;s\" "
                                          "pt=\"Paris\"/></Item>")));
    const QDomElement root = doc.documentElement();
    tLanguageManager manager(nullptr, nullptr);
    tLangText text(&manager);
    text.read(&root, QStringLiteral("Tr_Text"));
    // English is inserted later than the rest and still shares their characters.
    text.insertText(QLocale::English, QStringLiteral("Paris"));
    const QMap<int, QString> texts = text.texts();
    QCOMPARE(texts.size(), 6);
    QCOMPARE(texts.value(QLocale::Spanish), QStringLiteral("Par\u00EDs"));
    for (const int language : {QLocale::German, QLocale::French, QLocale::Portuguese, QLocale::English}) {
        QCOMPARE(texts.value(language), QStringLiteral("Paris"));
        // The same constData pointer shows one shared buffer.
        QCOMPARE(texts.value(language).constData(), texts.value(QLocale::Irish).constData());
    }
    // A text replaced later holds its own characters again.
    text.insertText(QLocale::German, QStringLiteral("Paris (Stadt)"));
    QCOMPARE(text.texts().value(QLocale::German), QStringLiteral("Paris (Stadt)"));
    QCOMPARE(text.texts().value(QLocale::French).constData(), text.texts().value(QLocale::Irish).constData());
}

void LanguageTest::textsInOneGo_data()
{
    using Texts = QList<std::pair<int, QString>>;
    QTest::addColumn<Texts>("before");
    QTest::addColumn<Texts>("texts");
    const Texts none;
    QTest::newRow("each language once") << none
        << Texts{{QLocale::English, "Ireland"}, {QLocale::Irish, "\u00C9ire"}, {QLocale::German, "Irland"}};
    QTest::newRow("equal texts") << none
        << Texts{{QLocale::German, "Paris"}, {QLocale::Spanish, "Par\u00EDs"}, {QLocale::French, "Paris"},
                 {QLocale::English, "Paris"}};
    // Empty texts are kept as texts, not dropped.
    QTest::newRow("empty texts") << none << Texts{{QLocale::English, ""}, {QLocale::Irish, ""}, {QLocale::German, "x"}};
    QTest::newRow("a language twice") << none
        << Texts{{QLocale::English, "first"}, {QLocale::Irish, "ga"}, {QLocale::English, "second"}};
    // The number below 0 is dropped and English is kept.
    QTest::newRow("a number below 0") << none << Texts{{-1, "dropped"}, {QLocale::English, "kept"}};
    // Texts already present are kept unless the new ones replace them.
    QTest::newRow("into a text that has some") << Texts{{QLocale::French, "Irlande"}, {QLocale::English, "old"}}
        << Texts{{QLocale::English, "Ireland"}, {QLocale::Irish, "Irlande"}};
    QTest::newRow("nothing") << none << none;
}

void LanguageTest::textsInOneGo()
{
    // The map reading gives each text all its languages at once: the result
    // is that of the inserts one by one, equal texts sharing characters.
    using Texts = QList<std::pair<int, QString>>;
    QFETCH(Texts, before);
    QFETCH(Texts, texts);
    tLanguageManager manager(nullptr, nullptr);
    tLangText oneByOne(&manager);
    tLangText inOneGo(&manager);
    for (const auto &entry : before) {
        oneByOne.insertText(entry.first, entry.second);
        inOneGo.insertText(entry.first, entry.second);
    }
    for (const auto &entry : texts)
        oneByOne.insertText(entry.first, entry.second);
    // Gives all the languages of a text at once; the result must equal that of the inserts one by
    // one.
    inOneGo.insertTexts(texts);
    const QMap<int, QString> expected = oneByOne.texts();
    const QMap<int, QString> got = inOneGo.texts();
    QCOMPARE(got, expected);
    // QString equality treats null and empty as equal, so null-ness is compared on its own.
    for (auto it = got.cbegin(); it != got.cend(); ++it)
        QCOMPARE(it.value().isNull(), expected.value(it.key()).isNull());
    // Where the inserts share characters, so does the text made in one go.
    for (auto a = expected.cbegin(); a != expected.cend(); ++a)
        for (auto b = expected.cbegin(); b != expected.cend(); ++b)
            if (!a.value().isEmpty() && a.value().constData() == b.value().constData())
                QCOMPARE(got.value(a.key()).constData(), got.value(b.key()).constData());
}

void LanguageTest::langTextTakesItsOwnTexts()
{
    // A text handed back from texts() shows the text's own characters:
    // giving it again, to the same or another language, keeps it whole.
    tLanguageManager manager(nullptr, nullptr);
    tLangText text(&manager);
    text.insertText(QLocale::English, QStringLiteral("Ireland"));
    text.insertText(QLocale::Irish, QStringLiteral("\u00C9ire"));
    text.insertText(QLocale::German, QStringLiteral(""));
    text.insertText(QLocale::French, QStringLiteral("Irlande"));
    // English gets French's text, handed back from texts(), and stays whole.
    text.insertText(QLocale::English, text.texts().value(QLocale::French));
    text.insertText(QLocale::Spanish, text.texts().value(QLocale::Irish));
    // Giving Irish its own text again keeps it unchanged.
    text.insertText(QLocale::Irish, text.texts().value(QLocale::Irish));
    // Numbers beyond any language's are kept as given.
    text.insertText(70000, QStringLiteral("far"));
    const QMap<int, QString> texts = text.texts();
    // QMap orders the keys by number.
    QCOMPARE(texts.keys(), QList<int>({QLocale::English, QLocale::French, QLocale::German, QLocale::Irish,
                                       QLocale::Spanish, 70000}));
    QCOMPARE(texts.value(QLocale::English), QStringLiteral("Irlande"));
    QCOMPARE(texts.value(QLocale::Irish), QStringLiteral("\u00C9ire"));
    QCOMPARE(texts.value(QLocale::Spanish), QStringLiteral("\u00C9ire"));
    QCOMPARE(texts.value(QLocale::Spanish).constData(), texts.value(QLocale::Irish).constData());
    QCOMPARE(texts.value(70000), QStringLiteral("far"));
    // An empty text is a text: not null, unlike a language without one.
    manager.setLanguageByName(QStringLiteral("Deutsch"));
    QVERIFY(!text.text().isNull());
    QVERIFY(text.text().isEmpty());
    manager.setLanguageByName(QStringLiteral("English"));
    QCOMPARE(text.text(), QStringLiteral("Irlande"));
    // The copy out of text() outlives a change of the text.
    const QString kept = text.text();
    text.insertText(QLocale::English, QStringLiteral("Ireland again"));
    QCOMPARE(kept, QStringLiteral("Irlande"));
    QCOMPARE(text.text(), QStringLiteral("Ireland again"));
}

void LanguageTest::langTextWithoutElementOrManager()
{
    tLanguageManager manager(nullptr, nullptr);
    tLangText text(&manager);
    // A null element reads nothing: no texts, and a null current text.
    text.read(nullptr, QStringLiteral("Tr_Text"));
    QVERIFY(text.texts().isEmpty());
    QVERIFY(text.text().isNull());

    // Without a manager, texts given by code are dropped, and text() has no current language to
    // choose, so it stays null even after an insert by number.
    tLangText orphan(nullptr);
    orphan.setText(QStringLiteral("en"), QStringLiteral("lost"));
    QVERIFY(orphan.texts().isEmpty());
    orphan.insertText(QLocale::English, QStringLiteral("kept"));
    QVERIFY(orphan.text().isNull());
}

QUORVIA_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
