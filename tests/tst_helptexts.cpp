// SPDX-License-Identifier: GPL-3.0-or-later
// Tool tips and What's This texts by help id: the exact English texts, the
// bold titles and icon tags, the special ids, and the translations in every
// language's compiled catalogue.
#include "services/HelpTexts.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <climits>
#include <memory>

namespace {

const QStringList kLanguages = {"ga", "de", "fr", "es", "pt"};

// Builds the path from the test binary's directory, so the .qm files must have been generated
// beside it under ../gen; for example "de" gives <binDir>/../gen/ReadOnly/Lang/Quorvia_de.qm.
QString qmPath(const QString &code)
{
    return testsupport::binDir() + "/../gen/ReadOnly/Lang/Quorvia_" + code + ".qm";
}

// The icon numbers of the image tags of a rich text, in order.
QList<int> imageSources(const QString &text)
{
    // Static, so the pattern is compiled once. It matches only the exact form <img source=N> with
    // digits, so a tag with quotes or other attributes is not counted; "<p><img source=11>…<img
    // source=12>" gives {11, 12}.
    static const QRegularExpression tag(QStringLiteral("<img source=(\\d+)>"));
    QList<int> result;
    for (auto it = tag.globalMatch(text); it.hasNext();)
        result << it.next().captured(1).toInt();
    return result;
}

// Installs a catalogue for as long as it lives.
class InstalledTranslator
{
public:
    // Installs only after a successful load, so a missing or unreadable file leaves loaded false
    // and the application's translators unchanged; callers check loaded and report the path.
    explicit InstalledTranslator(const QString &code)
    {
        loaded = translator.load(qmPath(code));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    // Removal undoes the install when the guard leaves scope, so helpText falls back to English;
    // it runs before the translator member is destroyed.
    ~InstalledTranslator()
    {
        if (loaded)
            QCoreApplication::removeTranslator(&translator);
    }
    // False when load failed; the destructor then skips removal, since nothing was installed.
    bool loaded = false;
    QTranslator translator;
};

// One message of a Linguist source as read by helpMessages; unfinished is true when the
// translation element has type="unfinished".
struct TsMessage
{
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
};

// Every message of the "Help" context of a Linguist source.
QList<TsMessage> helpMessages(const QString &path)
{
    QList<TsMessage> result;
    QFile file(path);
    // An unreadable file yields an empty list, which then fails the count check in
    // everyCatalogueMessageCompiled.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    // Holds the text of the latest name element and changes only at the next one, so each message
    // is credited to the context name read before it.
    QString context;
    // Reused for every message: the message start element resets it, and the message end element
    // appends a copy, so fields from one message cannot leak into the next.
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        // Non-start tokens are skipped, except a message end; that is the one point where a
        // finished message is kept, and only in the Help context.
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message") && context == QLatin1String("Help"))
                result << message;
            continue;
        }
        const auto name = xml.name();
        // readElementText consumes up to the matching end element, so the loop never sees the ends
        // of name, source, comment or translation, but it still sees the end of message.
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            message = TsMessage();
        else if (name == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (name == QLatin1String("comment"))
            message.comment = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // The attribute is read first because readElementText moves the reader past the start
            // element that carries it.
            message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            message.translation = xml.readElementText();
        }
    }
    return result;
}

} // namespace

// Each *_data slot builds the rows that its matching slot reads with QFETCH, by column name and
// type.
class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void toolTip_data();
    void toolTip();
    void whatsThisForm_data();
    void whatsThisForm();
    void quotedWhatsThis_data();
    void quotedWhatsThis();
    void sharedTexts_data();
    void sharedTexts();
    void settingsPiecesInOrder();
    void unknownIdsSetNothing_data();
    void unknownIdsSetNothing();
    void emptyWhatsThisKeepsInstalledOne();
    void nullWidgetIsIgnored();
    void germanTexts_data();
    void germanTexts();
    void reinstallFollowsLanguage();
    void everyIdTranslated_data();
    void everyIdTranslated();
    void everyCatalogueMessageCompiled_data();
    void everyCatalogueMessageCompiled();
};

// isNull separates ids with no tool tip at all, which give a null string, from ids whose tool tip
// is defined but empty, such as the dialog ids 12, 25, 31, 37 and 43.
void TestHelpTexts::toolTip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("isNull");

    QTest::newRow("0 dialog, none") << 0 << QString() << true;
    QTest::newRow("1") << 1 << "Specifies the level of difficulty" << false;
    QTest::newRow("4") << 4 << "Specifies the number of questions to be posed" << false;
    QTest::newRow("5 bare comment") << 5 << "Whether to preselect the maximum number of questions" << false;
    QTest::newRow("6") << 6 << "Opens the Level Editor, where you can create and edit your own levels" << false;
    QTest::newRow("12 dialog, empty") << 12 << "" << false;
    QTest::newRow("16") << 16 << "Save any modifications to the Current Level under a new name" << false;
    QTest::newRow("21 rich") << 21 << "Check all <b>selected</b> items in the rightmost listview" << false;
    QTest::newRow("22 rich") << 22 << "Uncheck all <b>selected</b> items in the rightmost listview" << false;
    QTest::newRow("25 dialog, empty") << 25 << "" << false;
    QTest::newRow("26") << 26 << "Accept and Print now" << false;
    QTest::newRow("30") << 30 << "Feature that will be printed" << false;
    QTest::newRow("31 dialog, empty") << 31 << "" << false;
    QTest::newRow("35") << 35 << "Accept all changes and close" << false;
    QTest::newRow("37 dialog, empty") << 37 << "" << false;
    QTest::newRow("40 unused") << 40 << QString() << true;
    QTest::newRow("42") << 42 << "Collapse all the items in the listview" << false;
    QTest::newRow("43 dialog, empty") << 43 << "" << false;
    QTest::newRow("45") << 45 << "Abandon changes and close" << false;
    QTest::newRow("48") << 48 << "Flash button player should have clicked if they click a wrong one" << false;
    QTest::newRow("50") << 50 << "Hide map items not in current level" << false;
    QTest::newRow("51") << 51 << "Details of the current state of the game" << false;
}

void TestHelpTexts::toolTip()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    QFETCH(bool, isNull);

    const QString text = helpText(id, true);
    // A null QString compares equal to an empty one, so nullness is checked on its own before the
    // text.
    QCOMPARE(text.isNull(), isNull);
    QCOMPARE(text, expected);

    QWidget widget;
    // The widget must end up with the same text; for the null and empty rows that means an empty
    // tool tip.
    setHelpTexts(&widget, id);
    QCOMPARE(widget.toolTip(), expected);
}

void TestHelpTexts::whatsThisForm_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    // The img source numbers in text order, so both which icons appear and their order are
    // checked.
    QTest::addColumn<QList<int>>("icons");

    // Titles keep their leading space, or a trailing one for the settings ids 43 and 47, because
    // the test looks for them exactly between <b> and </b>.
    QTest::newRow("0 New Game dialog") << 0 << " New Game" << QList<int>{16};
    QTest::newRow("1 level") << 1 << " Level" << QList<int>{};
    QTest::newRow("6 Level Editor button") << 6 << " Edit Levels" << QList<int>{14};
    QTest::newRow("7 worksheets button") << 7 << " Worksheet" << QList<int>{15};
    QTest::newRow("9 edit players") << 9 << " Edit Players" << QList<int>{13};
    QTest::newRow("11 cancel") << 11 << " Cancel" << QList<int>{1};
    QTest::newRow("12 Level Editor") << 12 << " Level Editor" << QList<int>{14, 9, 11, 12};
    QTest::newRow("14 check tree") << 14 << " Current Level" << QList<int>{};
    QTest::newRow("15 save") << 15 << " Save" << QList<int>{11, 12};
    QTest::newRow("18 delete") << 18 << " Delete" << QList<int>{10};
    QTest::newRow("19 expand") << 19 << " Expand" << QList<int>{20};
    QTest::newRow("20 collapse") << 20 << " Collapse" << QList<int>{19};
    QTest::newRow("21 check") << 21 << " Check" << QList<int>{21};
    QTest::newRow("22 uncheck") << 22 << " Uncheck" << QList<int>{22};
    QTest::newRow("25 worksheets dialog") << 25 << " Worksheets" << QList<int>{15};
    QTest::newRow("26 print") << 26 << " Print" << QList<int>{15};
    QTest::newRow("30 feature label") << 30 << " Feature" << QList<int>{};
    QTest::newRow("31 player editor") << 31 << " Edit Players" << QList<int>{13, 18};
    QTest::newRow("32 player list") << 32 << " Players" << QList<int>{3};
    QTest::newRow("34 remove") << 34 << " Remove" << QList<int>{3, 16};
    QTest::newRow("37 statistics") << 37 << " Statistics" << QList<int>{18};
    QTest::newRow("39 ok") << 39 << " Ok" << QList<int>{0};
    QTest::newRow("41 expand") << 41 << " Expand" << QList<int>{20};
    QTest::newRow("42 collapse") << 42 << " Collapse" << QList<int>{19};
    QTest::newRow("43 settings") << 43 << "Settings. " << QList<int>{27, 24, 25};
    QTest::newRow("44 ok") << 44 << " Ok" << QList<int>{0};
    QTest::newRow("47 language box") << 47 << "Settings. " << QList<int>{27, 24, 25};
    QTest::newRow("51 game details") << 51 << " Game Details" << QList<int>{23};
}

void TestHelpTexts::whatsThisForm()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QList<int>, icons);

    QWidget widget;
    setHelpTexts(&widget, id);
    const QString text = widget.whatsThis();
    // The widget must carry exactly the string helpText returns, so setHelpTexts adds no wrapping
    // of its own.
    QCOMPARE(text, helpText(id, false));
    QVERIFY2(text.startsWith("<p>"), qPrintable(text));
    QVERIFY2(text.contains("<b>" + title + "</b>"), qPrintable(text));
    QCOMPARE(imageSources(text), icons);
    // Every placeholder is filled.
    QVERIFY2(!text.contains(QRegularExpression("%\\d")), qPrintable(text));
    // mightBeRichText is Qt's test for treating text as HTML; it must hold so that the tags render
    // as formatting.
    QVERIFY(Qt::mightBeRichText(text));
}

void TestHelpTexts::quotedWhatsThis_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    // Texts are compared whole, including the spacing around tags, so any edit to an English
    // source string must be made here as well.
    QTest::newRow("2") << 2 << "<p> <b> Map </b><p>Specify the geographical region here.";
    QTest::newRow("3") << 3 << "<p> <b> Feature </b><p> Specify the geographical feature here.";
    QTest::newRow("4") << 4
                       << "<p> <b> Number of Questions </b><p> Specify the number of questions you'd like to be "
                          "asked here.<p><b> use Maximum </b> <p> If the checkbox is checked, the maximum number "
                          "of questions will automatically be preselected, when you change the selection in the "
                          "drop down boxes above.";
    QTest::newRow("10") << 10 << "<p><img source=0> Start a new game based on the settings above.";
    QTest::newRow("15")
        << 15
        << "<p><img source=11><b> Save</b><p> Save any modifications to the current level (the one selected in "
           "the upper list), thereby overwriting the previous contents of the level. If you wish to also retain "
           "the old contents, use <img source=12><b>Save As</b> instead.";
    QTest::newRow("38") << 38 << "<p>Shows details of the performance of all players.";
    // Unlike the other rows, this text does not begin with <p>.
    QTest::newRow("52") << 52
                        << "Minimal version of the game details dialog. <p> To restore the full game details "
                           "screen click on the <img source=23> tool button";
}

void TestHelpTexts::quotedWhatsThis()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    QCOMPARE(helpText(id, false), expected);
}

void TestHelpTexts::sharedTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("toolTip");
    QTest::addColumn<int>("sameAs");

    // With toolTip false, id's What's This must equal sameAs's What's This; for 52 its tool tip
    // must equal its own What's This.
    QTest::newRow("5 shows 4's") << 5 << false << 4;
    QTest::newRow("46 shows 43's") << 46 << false << 43;
    QTest::newRow("47 shows 43's") << 47 << false << 43;
    QTest::newRow("48 shows 43's") << 48 << false << 43;
    QTest::newRow("49 shows 43's") << 49 << false << 43;
    QTest::newRow("50 shows 43's") << 50 << false << 43;
    QTest::newRow("52 tool tip is its What's This") << 52 << true << 52;
}

void TestHelpTexts::sharedTexts()
{
    QFETCH(int, id);
    QFETCH(bool, toolTip);
    QFETCH(int, sameAs);

    const QString text = helpText(id, toolTip);
    // Rejects the case where both sides are null or empty, which would compare equal without any
    // text being shared.
    QVERIFY(!text.isEmpty());
    QCOMPARE(text, helpText(sameAs, false));
}

void TestHelpTexts::settingsPiecesInOrder()
{
    const QString text = helpText(43, false);
    // Opening markers of the settings pieces, in the order the joined What's This text must list
    // them.
    const QStringList starts = {"<p><img source=27><b>Settings. </b>",
                                "<p><img source=24><b> Style.</b>",
                                "<p><img source=25><b> Language.</b>",
                                "<p><b> Flash Incorrect Answers.</b>",
                                "<p><b> Use Sound Effects.</b>",
                                "<p><b> Hide map items not in current level.</b>"};
    QVERIFY(text.startsWith(starts.first()));
    int from = 0;
    for (const QString &start : starts) {
        // Searching from the end of the previous match forces each piece to come after the one
        // before it.
        const int at = text.indexOf(start, from);
        // indexOf gives -1 for a missing marker, which fails because from is never negative.
        QVERIFY2(at >= from, qPrintable(start));
        // Each marker must occur exactly once, so a duplicated piece fails even when the order
        // holds.
        QCOMPARE(text.count(start), 1);
        from = at + start.size();
    }
    // The joined text must also hold a paragraph that begins with a horizontal rule.
    QVERIFY(text.contains("<p> <hr>"));
}

void TestHelpTexts::unknownIdsSetNothing_data()
{
    QTest::addColumn<int>("id");
    // Rows cover a negative id, the gap at 40, the first id past 52, a distant id and both int
    // extremes; each must give null texts.
    QTest::newRow("-1") << -1;
    QTest::newRow("40") << 40;
    QTest::newRow("53") << 53;
    QTest::newRow("1000") << 1000;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TestHelpTexts::unknownIdsSetNothing()
{
    QFETCH(int, id);
    QVERIFY(helpText(id, true).isNull());
    QVERIFY(helpText(id, false).isNull());

    QWidget widget;
    setHelpTexts(&widget, id);
    // An unknown id leaves the widget with neither a tool tip nor a What's This.
    QVERIFY(widget.toolTip().isEmpty());
    QVERIFY(widget.whatsThis().isEmpty());
}

void TestHelpTexts::emptyWhatsThisKeepsInstalledOne()
{
    // Like the toolkit's old registration, an empty What's This text is not
    // installed, so it cannot wipe one that is already there.
    QWidget widget;
    setHelpTexts(&widget, 1);
    const QString before = widget.whatsThis();
    QVERIFY(!before.isEmpty());
    // Id 40 has a null What's This, so this call must leave the text set from id 1 in place.
    setHelpTexts(&widget, 40);
    QCOMPARE(widget.whatsThis(), before);
}

void TestHelpTexts::nullWidgetIsIgnored()
{
    // Passes if neither call crashes; there is nothing to compare.
    setHelpTexts(nullptr, 1);
    setHelpTexts(nullptr, 53);
}

void TestHelpTexts::germanTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("toolTip");
    QTest::addColumn<QString>("expected");

    // These rows need the German catalogue; the row for 12 checks that an empty tool tip stays
    // empty under translation.
    QTest::newRow("tip 1") << 1 << true << QString::fromUtf8("Legt den Schwierigkeitsgrad fest");
    QTest::newRow("tip 5 bare comment")
        << 5 << true << QString::fromUtf8("Ob die größtmögliche Anzahl von Fragen vorausgewählt wird");
    QTest::newRow("tip 21 rich")
        << 21 << true
        << QString::fromUtf8("Bei allen <b>ausgewählten</b> Einträgen der rechten Liste einen Haken setzen");
    QTest::newRow("tip 12 stays empty") << 12 << true << QString::fromLatin1("");
    QTest::newRow("what 2") << 2 << false
                            << QString::fromUtf8("<p> <b> Karte </b><p>Legen Sie hier die geografische Region fest.");
    QTest::newRow("what 10 icon")
        << 10 << false << QString::fromUtf8("<p><img source=0> Ein neues Spiel mit den obigen Einstellungen beginnen.");
    QTest::newRow("what 43 language piece")
        << 43 << false
        << QString::fromUtf8("<p><img source=25><b> Sprache.</b> Sie können wählen, welche Sprache Quorvia "
                             "verwenden soll.");
}

void TestHelpTexts::germanTexts()
{
    QFETCH(int, id);
    QFETCH(bool, toolTip);
    QFETCH(QString, expected);

    // Installed per row and removed when the slot returns, so the other slots still see English.
    InstalledTranslator german("de");
    QVERIFY2(german.loaded, qPrintable(qmPath("de")));

    const QString text = helpText(id, toolTip);
    // 43 is the joined settings text, so only its language piece is checked, as a substring.
    if (id == 43)
        QVERIFY2(text.contains(expected), qPrintable(text));
    else
        QCOMPARE(text, expected);

    QWidget widget;
    setHelpTexts(&widget, id);
    // The widget must receive the same translated string that helpText just returned.
    QCOMPARE(toolTip ? widget.toolTip() : widget.whatsThis(), text);
}

void TestHelpTexts::reinstallFollowsLanguage()
{
    // Long-lived widgets install their texts again after a language change.
    QWidget widget;
    // Recorded before any catalogue is installed, as the English baseline.
    setHelpTexts(&widget, 51);
    const QString englishTip = widget.toolTip();
    const QString englishWhat = widget.whatsThis();
    {
        InstalledTranslator german("de");
        QVERIFY(german.loaded);
        // Setting the texts again while German is installed replaces the English ones, and the
        // What's This keeps icon 23.
        setHelpTexts(&widget, 51);
        QCOMPARE(widget.toolTip(), QString::fromUtf8("Einzelheiten zum aktuellen Spielstand"));
        QVERIFY(widget.whatsThis().contains(QString::fromUtf8("<b> Spieldetails</b>")));
        QCOMPARE(imageSources(widget.whatsThis()), QList<int>{23});
    }
    // By now the guard has removed German, so the same call must restore the English texts
    // exactly.
    setHelpTexts(&widget, 51);
    QCOMPARE(widget.toolTip(), englishTip);
    QCOMPARE(widget.whatsThis(), englishWhat);
}

void TestHelpTexts::everyIdTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : kLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestHelpTexts::everyIdTranslated()
{
    QFETCH(QString, language);

    // english[0] holds What's This texts and english[1] tool tips, indexed by id 0 to 52 and read
    // before any translator is installed.
    QList<QString> english[2];
    for (int id = 0; id <= 52; ++id)
        for (int kind = 0; kind < 2; ++kind)
            english[kind] << helpText(id, kind == 1);

    InstalledTranslator translator(language);
    QVERIFY2(translator.loaded, qPrintable(qmPath(language)));

    int checked = 0;
    for (int id = 0; id <= 52; ++id) {
        for (int kind = 0; kind < 2; ++kind) {
            const QString source = english[kind].at(id);
            const QString text = helpText(id, kind == 1);
            const QString where = QStringLiteral("%1 id %2 %3").arg(language).arg(id).arg(kind ? "tool tip" : "What's This");
            // Translation may neither create a text for a null source nor turn an existing one
            // null.
            QCOMPARE(text.isNull(), source.isNull());
            // An empty or null source must stay empty and is not counted in checked.
            if (source.isEmpty()) {
                QVERIFY2(text.isEmpty(), qPrintable(where));
                continue;
            }
            QVERIFY2(!text.isEmpty(), qPrintable(where));
            // A nonempty text identical to the English one counts as untranslated and fails.
            QVERIFY2(text != source, qPrintable(where + ": not translated"));
            // The markup must survive translation: the same icons in the same order, the same
            // number of bold and paragraph tags, and no unfilled %n placeholder.
            QVERIFY2(imageSources(text) == imageSources(source), qPrintable(where + ": " + text));
            QVERIFY2(text.count("<b>") == source.count("<b>"), qPrintable(where + ": " + text));
            QVERIFY2(text.count("<p>") == source.count("<p>"), qPrintable(where + ": " + text));
            QVERIFY2(!text.contains(QRegularExpression("%\\d")), qPrintable(where + ": " + text));
            ++checked;
        }
    }
    // 46 ids have a tool tip and 52 a What's This text.
    QCOMPARE(checked, 98);
}

void TestHelpTexts::everyCatalogueMessageCompiled_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : kLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestHelpTexts::everyCatalogueMessageCompiled()
{
    // Covers every piece of the settings text one by one, which the joined
    // text above cannot tell apart.
    QFETCH(QString, language);

    // The Linguist source comes from the source tree and the compiled catalogue from the build
    // tree, so a stale .qm shows up as a mismatch below.
    const QList<TsMessage> messages =
        helpMessages(testsupport::sourceDir() + "/data/lang/help_" + language + ".ts");
    // Each language file holds 96 Help messages; a missing or unreadable file gives 0 and fails
    // here.
    QCOMPARE(messages.size(), 96);

    // A local translator is used only for direct lookups and is never installed, so helpText is
    // unaffected.
    QTranslator translator;
    QVERIFY(translator.load(qmPath(language)));
    for (const TsMessage &m : messages) {
        QVERIFY2(!m.unfinished, qPrintable(m.source));
        QVERIFY2(!m.translation.isEmpty(), qPrintable(m.source));
        QVERIFY2(m.translation != m.source, qPrintable(m.source));
        // The UTF-8 byte arrays are kept in named locals so that constData stays valid for the
        // translate call.
        const QByteArray source = m.source.toUtf8();
        const QByteArray comment = m.comment.toUtf8();
        // Looks up each message by context, source text and disambiguation comment; a message
        // without a comment is looked up with no disambiguation.
        const QString compiled =
            translator.translate("Help", source.constData(), m.comment.isEmpty() ? nullptr : comment.constData());
        QCOMPARE(compiled, m.translation);
    }
}

QUORVIA_TEST_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
