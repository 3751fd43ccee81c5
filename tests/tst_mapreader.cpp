// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the map documents of the fixture database through the real file
// access: merging of the documents of one map, the standard levels created
// and filled on the way, the exact warnings, and documents that are broken or
// hostile.
//
// The fixture (tests/data/ReadOnly/Maps), in reading order:
//   010_Testland_Towns, 020_Testland_Rivers  two documents of the map "TL"
//   030_Testland_RiversCopy                  the AiFileId of 020 again: ignored
//   040_Isles                                map "ISL": Latin-1 bytes and character references
//   500_Broken_NoParse, 510_Broken_CutOff    not well-formed: skipped whole
//   520_Broken_DuplicateIds                  map "BRK-DUP": repeated and missing Ids
//   530_Broken_EmptyLevelId                  map "BRK-LVL": Levels without Id
//   540_Broken_LevelIds                      map "BRK-IDS": level ids 0, 2, 7 and x
//   560_Broken_Empty                         an empty text: no map, no message
//   X.XML                                    upper-case extension: never listed
#include "tests/testsupport.h"

#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapManager.h"
#include "model/PlainXml.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"
#include "storage/XmlReader.h"

#include <memory>

namespace {

// The file access, languages, levels and maps, torn down levels first.
struct Model {
    // Each manager is built on the file access, and the map manager also receives the level and
    // language managers, so they are built in this order. The second path given to the file access
    // is made from testsupport::freshHome().
    explicit Model(const QString &dataDb = testsupport::fixtureDbPath())
    {
        xs = std::make_unique<tFileXsDb>(nullptr, dataDb, testsupport::freshHome() + "/Zevuze.sq");
        languages = std::make_unique<tLanguageManager>(nullptr, xs.get());
        // English is the starting language. The expected names in these tests are the untranslated
        // texts unless a test switches language itself.
        languages->setLanguageByName("English");
        levels = std::make_unique<tLevelManager>(nullptr, nullptr, xs.get());
        maps = std::make_unique<tMapManager>(nullptr, xs.get(), levels.get(), languages.get());
    }
    // Levels go first because their level maps hold pointers to items owned by the maps. The maps
    // then go before the language manager and the file access, whose pointers they were given.
    ~Model()
    {
        levels.reset();
        maps.reset();
        languages.reset();
        xs.reset();
    }
    // The name is used only in the messages about the document; the text itself is what gets read.
    void read(const QString &name, const QString &text) { maps->readDocument(name, text); }
    // Loads the fixture text through the file access and reads it under the same file name, so
    // warnings name the fixture document.
    void readFixture(const QString &name) { read(name, xs->loadMapText(name)); }

    std::unique_ptr<tFileXsDb> xs;
    std::unique_ptr<tLanguageManager> languages;
    std::unique_ptr<tLevelManager> levels;
    std::unique_ptr<tMapManager> maps;
};

// Map ids in the manager's order. A map without an id contributes an empty string, which
// headsWithoutUsableId relies on.
QStringList mapIds(const tMapManager &maps)
{
    QStringList ids;
    for (const tMap *map : maps.maps())
        ids << map->id();
    return ids;
}

// Category ids of one map, in the order the map holds them.
QStringList capIds(const tMap *map)
{
    QStringList ids;
    for (const tMapFeatureCap *category : map->featureCaps())
        ids << category->id();
    return ids;
}

// Item ids joined by single blanks; an empty list gives an empty string.
QString itemIds(const QList<tMapItem *> &items)
{
    QStringList ids;
    for (const tMapItem *item : items)
        ids << item->idString();
    return ids.join(' ');
}

// "MAP/FEATURE: ITEM ITEM | ..." over a level's maps and features in order;
// with a map id, only that map's part.
QString levelContents(const tLevel *level, const QString &onlyMap = QString())
{
    // A missing level gives a readable marker instead of a crash. This lets rows such as "huge
    // numbers" expect that level "0" was never made.
    if (!level)
        return "(no level)";
    QStringList parts;
    for (const tLevelMap *levelMap : level->mapList()) {
        // Only a null onlyMap means every map. An empty but non-null string would match just the
        // level maps whose id is empty.
        if (!onlyMap.isNull() && levelMap->idString() != onlyMap)
            continue;
        for (const tLevelMapFeature *lf : levelMap->featureList()) {
            QStringList ids;
            for (const tMapItem *item : lf->itemList())
                ids << item->idString();
            // For example, map TL with level feature POL holding T1 and T2 gives "TL/POL: T1 T2".
            // A feature without items still gives its part, ending in ": ".
            parts << QString("%1/%2: %3").arg(levelMap->idString(), lf->idString(), ids.join(' '));
        }
    }
    // A level with no level maps gives an empty string, as featureWithoutBackgrounds expects for
    // level "2".
    return parts.join(" | ");
}

// Stored names in the level manager's order, which is the order in which the levels were created.
QStringList storedLevelNames(const tLevelManager &levels)
{
    QStringList names;
    for (const tLevel *level : levels.levels())
        names << level->storedName();
    return names;
}

// The exact critical line printed when a document fails to parse. Every skipped document is
// expected to print it just before the warning that names that document.
const char *const unparsed = "Quorvia Critical Error: initContentsReader() ... error parsing contents";

// A small map document in plain XML: declaration, comments (some where
// they count as child nodes), single and double quotes, entities and
// character references, an empty element, a level without Id.
const char *const plainDocument = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- made by hand -->
<PelqML version="1.0">
  <Head>
    <Map DisplayName="Pays &amp; Co" Id="P" AiFileId='p-1'>
      <Tr_DisplayName en="Land" de="L&#228;nd" ga="T&#xED;r" xx="dropped"/>
    </Map>
  </Head>
  <Features>
    <Feature Name="Towns" Id="T">
      <Backgrounds>
        <!-- the only picture -->
        <Background Id="1" Name="Towns" ExportPix="t.png"><Tr_Name fr="Villes &lt;1&gt;"/></Background>
      </Backgrounds>
      <Levels>
        <Level Id="0">
          <Item Id="a" Text='Say "A"' Btn="10;20" Ptr="1;1;2;2" TextPosn="5;5"><Tr_Text de="&quot;A&apos;"/><TrAbr_Text de="A."/></Item>
          <Item Id="b" Text="B" Btn="30;40" Mkr="3;3"></Item>
        </Level>
        <Level><Item Id="c" Text="C" Btn="1;1"/></Level>
        <!-- more to come -->
      </Levels>
    </Feature>
  </Features>
</PelqML>
<!-- end -->
)";

// Whether the quick reader reads the whole text without giving up.
bool readsWhole(const QString &text)
{
    // The quick reader is stepped token by token to its end. Only whether it stopped on an error
    // is kept, not what it read.
    tPlainXml plain(text);
    while (!plain.atEnd())
        plain.readNext();
    // The empty text counts as not read whole, matching the "empty" row of the quick reader data.
    return !plain.hasError();
}

// Four locale codes, en=1, de=2, ga=3 and fr=4. A translation under any other attribute has no
// code; the plain document's xx text is therefore absent from the record checked later.
tLocaleCodes someCodes()
{
    tLocaleCodes codes;
    codes.add("en", 1);
    codes.add("de", 2);
    codes.add("ga", 3);
    codes.add("fr", 4);
    return codes;
}

} // namespace

// The whole fixture is read once into a shared model for the tests that inspect it. Tests that
// read their own texts build a fresh Model, so they neither see nor change the shared maps and
// levels.
class TestMapReader : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot and fills both fixture and readLines.
    void initTestCase();

    void listsOnlyLowerCaseXmlDocuments();
    void readMapsWritesItsLinesAndWarnings();
    void mapsInReadingOrder();
    void documentsOfOneMapAreMerged();
    void standardLevelsFilledWhileReading_data();
    void standardLevelsFilledWhileReading();
    void cumulativeLevelsOfTheMergedMap();
    void rejectedElementsLeaveNothingBehind();
    void unparsedDocumentsApplyNothing();
    void namesThroughTheStore_data();
    void namesThroughTheStore();
    void documentsInAnyOrder();
    void headsWithoutUsableId();
    void featureWithoutBackgrounds();
    void hostileDocuments_data();
    void hostileDocuments();
    void deepNesting_data();
    void deepNesting();
    void manyItems();
    void pointsFarOutsideTheMap_data();
    void pointsFarOutsideTheMap();
    void standardLevelsAreLimited();
    void hostileSizesReadWhole();
    void withoutFileAccessOrData();
    void parsesExactlyWhatTheXmlReaderParses_data();
    void parsesExactlyWhatTheXmlReaderParses();
    void quickReaderReadsAsTheStreamReader_data();
    void quickReaderReadsAsTheStreamReader();
    void changedDocumentsReadAlike();
    void categoriesPerMapAreCapped_data();
    void categoriesPerMapAreCapped();
    void linePointsAreCapped_data();
    void linePointsAreCapped();
    void tooManyAttributesSkipTheDocument();
    void elementsFoundWhereTheFormatPlacesThem();

private:
    // Shared by every test that inspects the fixture. A test that changes its language must set
    // English back.
    std::unique_ptr<Model> fixture; // the whole fixture, read once
    // Every message printed during the one readMaps() call, compared exactly by
    // readMapsWritesItsLinesAndWarnings.
    QStringList readLines;
};

void TestMapReader::initTestCase()
{
    // Fails early and plainly when the fixture database is absent, instead of through many later
    // mismatches.
    QVERIFY(QFile::exists(testsupport::fixtureDbPath()));
    fixture = std::make_unique<Model>();
    // Capturing starts after the model is built, so only the lines of readMaps() itself are kept.
    testsupport::MessageCapture capture;
    fixture->maps->readMaps();
    readLines = capture.lines();
}

void TestMapReader::listsOnlyLowerCaseXmlDocuments()
{
    // The listing follows the numeric prefixes, which is the reading order. X.XML is not in it
    // because of its upper-case extension.
    QCOMPARE(fixture->xs->mapFileNames(),
             (QStringList{"010_Testland_Towns.xml", "020_Testland_Rivers.xml", "030_Testland_RiversCopy.xml",
                          "040_Isles.xml", "500_Broken_NoParse.xml", "510_Broken_CutOff.xml",
                          "520_Broken_DuplicateIds.xml", "530_Broken_EmptyLevelId.xml",
                          "540_Broken_LevelIds.xml", "560_Broken_Empty.xml"}));
}

void TestMapReader::readMapsWritesItsLinesAndWarnings()
{
    // Begin and End frame everything. Each unparsed document adds the critical line and its skip
    // warning, and the other lines follow the document and element order of reading. 530's two
    // Levels without Id each give one line. In 540 only "x" warns; 0, 2 and 7 are accepted.
    const QStringList expected{
        "....Begin MapManager.. readMaps()",
        // 500, 510: not applied at all
        unparsed,
        "Warning .. map document 500_Broken_NoParse.xml does not parse and is skipped",
        unparsed,
        "Warning .. map document 510_Broken_CutOff.xml does not parse and is skipped",
        // 520
        "Warning .. trying to appendFeature (Doubles - Hills again) more than once",
        "Warning .. missing Id on tMapFeature (Doubles - No id)",
        "Warning..missing Id on MapItem (Nameless)",
        "Warning .. missing Id on Map Item tMapFeatureCap::appendMapItem ()",
        "Warning .. trying to tMapFeatureCap::appendMapItem (High Hill twice) more than once",
        "Warning .. trying to tMapFeatureCap::appendMapItem (High Hill thrice) more than once",
        "Warning trying to append (Hills copy) more than once in tMap::appendFeatureCap()  with mising Id",
        "Warning .. missing Id on tMapFeatureCap No id",
        "Warning tMap::appendFeatureCap() (No id) with mising Id",
        // 530
        "Warning .. missing Id on Level",
        "Warning .. missing Id on Level",
        // 540: the level "x" is no number
        "Warning invalid std Id created in tLevelStd::tLevelStd",
        "....End MapManager.. readMaps()",
    };
    // An exact list comparison, so any extra, missing or reordered message fails the test.
    QCOMPARE(readLines, expected);
}

void TestMapReader::mapsInReadingOrder()
{
    // TL comes from 010. The 020 and 030 documents add no map, unparsed 500 and 510 make none, and
    // the empty 560 makes none.
    QCOMPARE(mapIds(*fixture->maps), (QStringList{"TL", "ISL", "BRK-DUP", "BRK-LVL", "BRK-IDS"}));
    // The lookup returns the very object held in the list, not a copy.
    QCOMPARE(fixture->maps->findMapWithId("ISL"), fixture->maps->maps().at(1));
    // Id lookup is case-sensitive.
    QVERIFY(!fixture->maps->findMapWithId("isl"));
    // No listed document makes a map of this id, so the lookup gives null.
    QVERIFY(!fixture->maps->findMapWithId("BRK-UPPER"));
}

void TestMapReader::documentsOfOneMapAreMerged()
{
    const tMap *tl = fixture->maps->findMapWithId("TL");
    QVERIFY(tl);
    // The first document supplies the name; the copy of 020 is ignored.
    QCOMPARE(tl->displayName(), QString("Testland"));
    // The map keeps the AiFileId of the document that created it.
    QCOMPARE(tl->aiFileId(), QString("TL-Towns"));
    // Only later documents that were merged are listed. The 030 copy repeats TL-Rivers, so it is
    // not merged a second time.
    QCOMPARE(tl->mergedAiFileIds(), QStringList{"TL-Rivers"});
    // Categories keep document order: TOWN from 010, then RIV from 020.
    QCOMPARE(capIds(tl), (QStringList{"TOWN", "RIV"}));
    // Items of one category in document order, with RIV's single item on the next line.
    QCOMPARE(itemIds(tl->featureCaps().at(0)->items()), QString("T1 T2 T3"));
    QCOMPARE(itemIds(tl->featureCaps().at(1)->items()), QString("R1"));
    // A category that came from the second document still points back to the one merged map.
    QCOMPARE(tl->featureCaps().at(1)->map(), tl);
    // The lookup takes a category id and then a background id.
    QCOMPARE(tl->findFeatureWithIds("RIV", "PHY")->pixName(), QString("Testland_Rivers.png"));
    // LAKE appears only in 030. Its absence shows that the ignored copy contributed nothing.
    QVERIFY(!tl->findFeatureCapWithId("LAKE"));
}

void TestMapReader::standardLevelsFilledWhileReading_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("contents");
    // Each background of a category is a level feature of its own. ISL's port items therefore
    // appear under both POL and REL, and TL's river R1 under PHY.
    QTest::newRow("0") << "0"
        << "TL/POL: T1 T2 | TL/PHY: R1 | ISL/POL: P1 P2 | ISL/REL: P1 P2 | BRK-DUP/A: H1 | BRK-IDS/K: K0";
    // W4 is the only item of BRK-LVL in any level, because the items of its Levels without Id are
    // not read.
    QTest::newRow("1") << "1" << "TL/POL: T3 | ISL/POL: P3 | ISL/REL: P3 | BRK-DUP/A: H2 | BRK-LVL/W: W4";
    QTest::newRow("2") << "2" << "BRK-IDS/K: K2";
    QTest::newRow("7") << "7" << "BRK-IDS/K: K7";
    // The "x" level is made and filled although its id is no number; the only trace is the warning
    // from the fixture read.
    QTest::newRow("x") << "x" << "BRK-IDS/K: KX";
}

void TestMapReader::standardLevelsFilledWhileReading()
{
    QFETCH(QString, level);
    QFETCH(QString, contents);
    // Created in the order in which the documents first name them.
    QCOMPARE(storedLevelNames(*fixture->levels), (QStringList{"0", "1", "2", "7", "x"}));
    const tLevel *found = fixture->levels->findLevel(level);
    QVERIFY(found);
    QVERIFY(found->isStd());
    QCOMPARE(levelContents(found), contents);
}

void TestMapReader::cumulativeLevelsOfTheMergedMap()
{
    // A private model, so the cumulative step below leaves the shared fixture's levels untouched.
    Model model;
    testsupport::MessageCapture capture;
    for (const char *name : {"010_Testland_Towns.xml", "020_Testland_Rivers.xml"})
        model.readFixture(name);
    // Merging the two TL documents is expected to be silent.
    QVERIFY(capture.lines().isEmpty());
    // Each standard level gains the items of every lower standard level.
    model.levels->makeStdLevelsCumulative();
    QCOMPARE(storedLevelNames(*model.levels), (QStringList{"0", "1"}));
    // Level 0 has nothing below it, so it is unchanged.
    QCOMPARE(levelContents(model.levels->findLevel("0")), QString("TL/POL: T1 T2 | TL/PHY: R1"));
    // Own items first, then those of the lower levels.
    QCOMPARE(levelContents(model.levels->findLevel("1")), QString("TL/POL: T3 T1 T2 | TL/PHY: R1"));
    // The cumulative step also prints nothing.
    QVERIFY(capture.lines().isEmpty());
}

void TestMapReader::rejectedElementsLeaveNothingBehind()
{
    const tMap *dup = fixture->maps->findMapWithId("BRK-DUP");
    QVERIFY(dup);
    // Of the categories in 520, only HILL is accepted; the repeated one and the one without Id are
    // refused.
    QCOMPARE(capIds(dup), QStringList{"HILL"});
    const tMapFeatureCap *hills = dup->featureCaps().at(0);
    // The repeated feature "Hills again" was refused, leaving the first.
    QCOMPARE(hills->features().size(), 1);
    QCOMPARE(hills->features().at(0)->pixName(), QString("Testland_Towns.png"));
    // Items with a repeated or missing Id are dropped, leaving H1 and H2.
    QCOMPARE(itemIds(hills->items()), QString("H1 H2"));
    // The first item with Id H1 is kept; the later ones with the same Id were refused.
    QCOMPARE(hills->findMapItemWithId("H1")->text(), QString("High Hill"));
    // The index counts accepted items only, so H2 is 1 whatever refused items lay between.
    // manyItems shows the same: 19800 items, the last at 19799.
    QCOMPARE(hills->findMapItemWithId("H2")->index(), 1);
    // The items of the refused categories reached no level.
    for (const tLevel *level : fixture->levels->levels())
        for (const char *id : {"X1", "Y1"})
            QVERIFY2(!levelContents(level).contains(id), qPrintable(level->storedName()));

    // The map of the document whose Levels lack an Id.
    const tMap *lvl = fixture->maps->findMapWithId("BRK-LVL");
    QVERIFY(lvl);
    const tMapFeatureCap *woods = lvl->featureCaps().at(0);
    // W4 is the only item read, because items under a Level without Id are skipped.
    QCOMPARE(itemIds(woods->items()), QString("W4"));
    // As the first accepted item, W4 gets index 0.
    QCOMPARE(woods->items().at(0)->index(), 0);
}

void TestMapReader::unparsedDocumentsApplyNothing()
{
    // The map ids that the two unparsed fixture documents would have made.
    for (const char *id : {"BRK-NP", "BRK-CUT"})
        QVERIFY(!fixture->maps->findMapWithId(id));
    // Their levels 3 and 4 would be the only ones of those numbers.
    QVERIFY(!fixture->levels->findLevel("3"));
    QVERIFY(!fixture->levels->findLevel("4"));

    // The same for a text cut short after a complete Feature: nothing of it stays.
    Model model;
    // The whole Isles text, to be cut below.
    const QString whole = model.xs->loadMapText("040_Isles.xml");
    // The cut falls just before the opening tag of Level 1. indexOf gives -1 when the tag is
    // absent, which the next check rejects.
    const int cut = whole.indexOf("<Level Id=\"1\">");
    QVERIFY(cut > 0);
    testsupport::MessageCapture capture;
    // The text ends with elements still open, so the whole document fails to parse.
    model.read("cut.xml", whole.left(cut));
    QCOMPARE(capture.lines(), (QStringList{unparsed, "Warning .. map document cut.xml does not parse and is skipped"}));
    // Not even the Head read before the cut makes a map.
    QVERIFY(model.maps->maps().isEmpty());
    // Level 0, named before the cut, is not made either: nothing of a document is applied before
    // it parses whole.
    QVERIFY(model.levels->levels().empty());
}

// what is a slash path: a map id; or map, category and background id; or map, category, item id
// and optionally "abbr" or "trimmed".
void TestMapReader::namesThroughTheStore_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    // The Irish name reaches the map through character references in the document.
    QTest::newRow("map, character references") << "Gaeilge" << "TL" << QString::fromUtf8("Tír Tástála");
    QTest::newRow("map, Latin-1 byte") << "Français" << "ISL" << QString::fromUtf8("Îles");
    // Without a translation for the language, the untranslated DisplayName is given.
    QTest::newRow("map, no translation") << "Español" << "TL" << "Testland";
    QTest::newRow("feature, Latin-1 byte") << "Deutsch" << "ISL/PORT/REL" << QString::fromUtf8("Häfen (Relief)");
    // The merged document gives RIV no German name, so the plain one is shown.
    QTest::newRow("feature of the merged document") << "Deutsch" << "TL/RIV/PHY" << "Rivers";
    QTest::newRow("item, stored Latin-1") << "English" << "ISL/PORT/P1" << QString::fromUtf8("Saint-Étienne");
    QTest::newRow("item, above Latin-1") << "English" << "ISL/PORT/P2" << QString::fromUtf8("Łódź Port");
    QTest::newRow("item, above Latin-1, translated") << "Português" << "ISL/PORT/P2" << QString::fromUtf8("Porto de Łódź");
    QTest::newRow("item abbreviation") << "Deutsch" << "ISL/PORT/P3/abbr" << QString::fromUtf8("Gr. Westhafen");
    QTest::newRow("item, trimmed question") << "Français" << "TL/TOWN/T2/trimmed" << "Lake City";
}

void TestMapReader::namesThroughTheStore()
{
    QFETCH(QString, language);
    QFETCH(QString, what);
    QFETCH(QString, name);
    // The shared fixture's language decides which translation the display methods return.
    fixture->languages->setLanguageByName(language);
    const QStringList path = what.split('/');
    const tMap *map = fixture->maps->findMapWithId(path.at(0));
    QVERIFY(map);
    QString got;
    // One path part means the map's own name; more parts go to a category.
    if (path.size() == 1) {
        got = map->displayName();
    } else {
        const tMapFeatureCap *category = map->findFeatureCapWithId(path.at(1));
        QVERIFY(category);
        // The third part is tried as a background id first and only then as an item id. An id used
        // for both would always resolve to the background.
        if (const tMapFeature *feature = category->featureWithId(path.at(2))) {
            got = feature->displayName();
        } else {
            const tMapItem *item = category->findMapItemWithId(path.at(2));
            QVERIFY(item);
            // value() gives an empty string when there is no fourth part, which selects the plain
            // text().
            const QString kind = path.value(3);
            got = kind == "abbr" ? item->abbrText() : kind == "trimmed" ? item->trimmedText() : item->text();
        }
    }
    // English is restored before the comparison, because a failing QCOMPARE returns at once.
    // Without this, later rows and tests would run in the wrong language.
    fixture->languages->setLanguageByName("English");
    QCOMPARE(got, name);
}

void TestMapReader::documentsInAnyOrder()
{
    {
        // The first document read supplies the name and the position.
        Model model;
        // The Rivers document is read first, so it creates TL.
        model.readFixture("020_Testland_Rivers.xml");
        model.readFixture("010_Testland_Towns.xml");
        QCOMPARE(mapIds(*model.maps), QStringList{"TL"});
        const tMap *tl = model.maps->maps().at(0);
        // The name comes from the creating 020 document.
        QCOMPARE(tl->displayName(), QString("Testland R"));
        // RIV comes first because its document created the map.
        QCOMPARE(capIds(tl), (QStringList{"RIV", "TOWN"}));
        // Both documents name only levels 0 and 1.
        QCOMPARE(storedLevelNames(*model.levels), (QStringList{"0", "1"}));
    }
    {
        // The creating document's own AiFileId is not in the merged list: a
        // later document with it is merged once, and then ignored.
        Model model;
        // 030 creates TL with AiFileId TL-Rivers, the same as 020's.
        model.readFixture("030_Testland_RiversCopy.xml");
        // 020 is merged once, and TL-Rivers enters the merged list.
        model.readFixture("020_Testland_Rivers.xml");
        // Now TL-Rivers is listed, so the second 020 read is ignored; the 030 read after it
        // likewise.
        model.readFixture("020_Testland_Rivers.xml");
        model.readFixture("030_Testland_RiversCopy.xml");
        const tMap *tl = model.maps->maps().at(0);
        // LAKE from the creating 030 document, RIV from the one merge; no repeats.
        QCOMPARE(capIds(tl), (QStringList{"LAKE", "RIV"}));
        QCOMPARE(tl->mergedAiFileIds(), QStringList{"TL-Rivers"});
    }
    {
        // A copy of the creating document is merged, and each category is refused.
        Model model;
        model.readFixture("020_Testland_Rivers.xml");
        testsupport::MessageCapture capture;
        // The copy only changes its AiFileId, so it is treated as a new document and merged.
        model.read("copy.xml", model.xs->loadMapText("020_Testland_Rivers.xml").replace("TL-Rivers", "TL-Other"));
        // Its one category RIV already exists, so the category is refused with a single warning.
        QCOMPARE(capture.lines(),
                 QStringList{"Warning trying to append (Rivers) more than once in tMap::appendFeatureCap()  with mising Id"});
        QCOMPARE(capIds(model.maps->maps().at(0)), QStringList{"RIV"});
        // The refused category's item R1 did not join level 0 a second time.
        QCOMPARE(levelContents(model.levels->findLevel("0")), QString("TL/PHY: R1"));
    }
}

void TestMapReader::headsWithoutUsableId()
{
    Model model;
    const QString features = R"(<Features><Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds>
        <Levels><Level Id="0"><Item Id="I" Text="I" Btn="1;1"/></Level></Levels></Feature></Features>)";
    testsupport::MessageCapture capture;
    // Without a Head the map id is empty. The empty-id lookup warns, and a new map is made every
    // time.
    model.read("nohead.xml", "<PelqML>" + features + "</PelqML>");
    model.read("nohead2.xml", "<PelqML>" + features + "</PelqML>");
    // An empty Id attribute gives the missing-Id warning with the display name.
    model.read("emptyid.xml", R"(<PelqML><Head><Map DisplayName="Nameless" Id="" AiFileId="a"/></Head>)" + features + "</PelqML>");
    model.read("nomap.xml", R"(<PelqML><Head><Title/></Head>)" + features + "</PelqML>");
    // The comment and the Other element are skipped, the first Map child gives M1, and the second
    // Map is ignored.
    model.read("twomaps.xml", R"(<PelqML><Head><!-- c --><Other/><Map DisplayName="One" Id="M1" AiFileId="a"/>
        <Map DisplayName="Two" Id="M2" AiFileId="b"/></Head>)" + features + "</PelqML>");
    const QString emptyLookup = "Warning searching with empty Id in tMapManager::findMapWithId()";
    // Four empty-id lookups and one missing-Id line across the five documents, in exactly this
    // order.
    QCOMPARE(capture.lines(), (QStringList{emptyLookup, emptyLookup, "Warning .. missing Id on Map Nameless",
                                           emptyLookup, emptyLookup}));
    // Maps without id are never merged: each holds its own categories.
    QCOMPARE(mapIds(*model.maps), (QStringList{"", "", "", "", "M1"}));
    for (const tMap *map : model.maps->maps())
        QCOMPARE(capIds(map), QStringList{"F"});
    // The display name comes from the first Map child of the Head.
    QCOMPARE(model.maps->maps().at(4)->displayName(), QString("One"));
    // Their items joined the level all the same, under one level map of the empty id.
    QCOMPARE(levelContents(model.levels->findLevel("0"), "M1"), QString("M1/B: I"));
}

void TestMapReader::featureWithoutBackgrounds()
{
    Model model;
    testsupport::MessageCapture capture;
    // BARE has Levels but no Backgrounds; NL has Backgrounds but no Levels.
    model.read("nobg.xml", R"(<PelqML><Head><Map DisplayName="N" Id="N" AiFileId="n"/></Head><Features>
        <Feature Name="Bare" Id="BARE"><Levels><Level Id="2"><Item Id="I" Text="I" Btn="1;1"/></Level></Levels></Feature>
        <Feature Name="NoLevels" Id="NL"><Backgrounds><Background Id="B" Name="B"/></Backgrounds></Feature>
        </Features></PelqML>)");
    // Neither shape is reported.
    QVERIFY(capture.lines().isEmpty());
    const tMap *map = model.maps->maps().at(0);
    QCOMPARE(capIds(map), (QStringList{"BARE", "NL"}));
    // BARE's item is read into the category anyway.
    QCOMPARE(itemIds(map->featureCaps().at(0)->items()), QString("I"));
    // The level exists, but without a feature the items join no level.
    QCOMPARE(storedLevelNames(*model.levels), QStringList{"2"});
    // BARE has no background, so level 2 receives no level feature and stays empty.
    QCOMPARE(levelContents(model.levels->findLevel("2")), QString());
    // A category without Backgrounds, or without Levels, reads none of them.
    QCOMPARE(map->featureCaps().at(0)->readBackgrounds(tMapFeatureRecord()), -1);
    QCOMPARE(map->featureCaps().at(1)->readLevels(tMapFeatureRecord()), -1);
}

void TestMapReader::hostileDocuments_data()
{
    QTest::addColumn<QString>("document");
    // The ids of the maps each document makes.
    QTest::addColumn<QStringList>("maps");     // ids of the maps made
    // What levelContents shows for level "0", or "(no level)".
    QTest::addColumn<QString>("level0");       // contents of level "0"
    QTest::addColumn<QStringList>("lines");    // exactly these lines

    // A valid Head for map H, shared by the rows that parse.
    const QString head = R"(<PelqML><Head><Map DisplayName="H" Id="H" AiFileId="h"/></Head>)";
    // A single background B, so accepted items appear as "H/B: ...".
    const QString bg = R"(<Backgrounds><Background Id="B" Name="B"/></Backgrounds>)";

    // Text between elements is ignored.
    QTest::newRow("text where elements belong")
        << head + R"(<Features>just text<Feature Name="F" Id="F">)" + bg
               + R"(<Levels>words<Level Id="0">more words<Item Id="I" Text="I" Btn="1;1"/></Level></Levels></Feature></Features></PelqML>)"
        << QStringList{"H"} << "H/B: I" << QStringList{};
    QTest::newRow("processing instructions and comments named like elements")
        << head + R"(<Features><?Feature Id="P"?><!--Feature--><Feature Name="F" Id="F"><Backgrounds><?Background Id="Q"?>
               <Background Id="B" Name="B"/></Backgrounds><Levels><?Level Id="0"?><Level Id="0"><?Item Id="R"?>
               <Item Id="I" Text="I"/></Level></Levels></Feature></Features></PelqML>)"
        << QStringList{"H"} << "H/B: I" << QStringList{};
    // Unexpected elements are skipped wherever they stand. The Level nested in a Level, and the
    // items directly under Levels or Backgrounds, make nothing.
    QTest::newRow("elements of the wrong kind in every place")
        << head + R"(<Features><Head/><Map Id="Z"/><Feature Name="F" Id="F"><Backgrounds><Item Id="X"/><Level Id="0"/>
               <Background Id="B" Name="B"/></Backgrounds><Levels><Background Id="C"/><Item Id="Y" Text="Y"/>
               <Level Id="0"><Level Id="1"><Item Id="Z" Text="nested"/></Level><Background Id="D"/>
               <Item Id="I" Text="I"/></Level></Levels></Feature></Features></PelqML>)"
        << QStringList{"H"} << "H/B: I" << QStringList{};
    // Missing Name, Text and Btn attributes produce no message.
    QTest::newRow("missing attributes everywhere")
        << head + R"(<Features><Feature Id="F"><Backgrounds><Background Id="B"/></Backgrounds>
               <Levels><Level Id="0"><Item Id="I"/></Level></Levels></Feature></Features></PelqML>)"
        << QStringList{"H"} << "H/B: I" << QStringList{};
    // The huge level id yields an invalid standard level rather than "0". The only expected line
    // is that level warning; the overflowing coordinates add none.
    QTest::newRow("huge numbers")
        << head + R"(<Features><Feature Name="F" Id="F">)" + bg
               + R"(<Levels><Level Id="99999999999999999999"><Item Id="I" Text="I" Btn="99999999999999999999;1"
               Ptr="1;2;99999999999999999999;4" Mkr="-99999999999;1e400" TextPosn="2147483648;-2147483649"/></Level></Levels>
               </Feature></Features></PelqML>)"
        << QStringList{"H"} << "(no level)" << QStringList{"Warning invalid std Id created in tLevelStd::tLevelStd"};
    // Ids and texts beyond Latin-1 are kept as read. The second item with id 中 is refused, and its
    // warning names its text.
    QTest::newRow("characters outside Latin-1")
        << QString::fromUtf8(R"(<PelqML><Head><Map DisplayName="地図 😀" Id="地図" AiFileId="ü"/></Head><Features>
               <Feature Name="F" Id="F">)") + bg
               + QString::fromUtf8(R"(<Levels><Level Id="0"><Item Id="中" Text="&#x1F600; 中 &#xFFFD;" Btn="1;1"/>
               <Item Id="中" Text="twice 中"/></Level></Levels></Feature></Features></PelqML>)")
        << QStringList{QString::fromUtf8("地図")} << QString::fromUtf8("地図/B: 中")
        << QStringList{QString::fromUtf8("Warning .. trying to tMapFeatureCap::appendMapItem (twice 中) more than once")};
    // The reference to U+0000 makes the whole document fail, so nothing is made.
    QTest::newRow("forbidden character reference") << head + R"(<Features><Feature Name="&#0;" Id="F"/></Features></PelqML>)"
        << QStringList{} << "(no level)"
        << QStringList{unparsed, "Warning .. map document hostile.xml does not parse and is skipped"};
    // A literal NUL in the text fails parsing the same way.
    QTest::newRow("NUL inside the text") << head + QString(QChar(0)) + "<Features/></PelqML>"
        << QStringList{} << "(no level)"
        << QStringList{unparsed, "Warning .. map document hostile.xml does not parse and is skipped"};
    QTest::newRow("undeclared entity") << head + R"(<Features><Feature Name="&bogus;" Id="F"/></Features></PelqML>)"
        << QStringList{} << "(no level)"
        << QStringList{unparsed, "Warning .. map document hostile.xml does not parse and is skipped"};
    // A text without any element does not parse.
    QTest::newRow("no element at all") << "just some text"
        << QStringList{} << "(no level)"
        << QStringList{unparsed, "Warning .. map document hostile.xml does not parse and is skipped"};
    // The root alone parses, but without a Head it makes a map with the empty id after the
    // empty-id lookup.
    QTest::newRow("root only") << "<PelqML/>" << QStringList{""} << "(no level)"
        << QStringList{"Warning searching with empty Id in tMapManager::findMapWithId()"};
}

void TestMapReader::hostileDocuments()
{
    QFETCH(QString, document);
    QFETCH(QStringList, maps);
    QFETCH(QString, level0);
    QFETCH(QStringList, lines);
    Model model;
    testsupport::MessageCapture capture;
    model.read("hostile.xml", document);
    // The warning lines come first, so a failing row shows what was printed.
    QCOMPARE(capture.lines(), lines);
    QCOMPARE(mapIds(*model.maps), maps);
    QCOMPARE(levelContents(model.levels->findLevel("0")), level0);
    // Every item read has a usable set of places, whatever the text held.
    for (const tMap *map : model.maps->maps())
        for (const tMapFeatureCap *category : map->featureCaps())
            for (const tMapItem *item : category->items()) {
                // The places must be non-null for every item read. The trimmed and abbreviated
                // texts are computed and discarded; the calls need only complete.
                QVERIFY(item->ptrLine() && item->textPtrLine());
                (void)item->trimmedText();
                (void)item->abbrText();
            }
}

// The depth column counts the added d elements.
void TestMapReader::deepNesting_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("read");
    // An Item element lies 6 deep; 64 levels in all are read.
    QTest::newRow("inside an item, at the limit") << "item" << 58 << true;
    // 59 more reach 65, one beyond the limit.
    QTest::newRow("inside an item, one more") << "item" << 59 << false;
    // 58 around the root also puts the Item at 64.
    QTest::newRow("around the whole document, at the limit") << "root" << 58 << true;
    QTest::newRow("inside the head, thousands deep") << "head" << 5000 << false;
    QTest::newRow("inside an item, 200000 deep") << "item" << 200000 << false;
}

void TestMapReader::deepNesting()
{
    QFETCH(QString, where);
    QFETCH(int, depth);
    QFETCH(bool, read);
    // The d elements are all opened, then all closed, so they sit directly inside each other.
    const QString open = QString("<d>").repeated(depth);
    const QString close = QString("</d>").repeated(depth);
    QString item = R"(<Item Id="I" Text="I" Btn="1;1">)" + (where == "item" ? open + close : QString()) + "</Item>";
    QString document = R"(<PelqML><Head>)" + (where == "head" ? open + close : QString())
        + R"(<Map DisplayName="D" Id="D" AiFileId="d"><Tr_DisplayName de="Tief"/></Map></Head><Features><Feature Name="F" Id="F">
          <Backgrounds><Background Id="B" Name="B"/></Backgrounds><Levels><Level Id="0">)" + item
        + "</Level></Levels></Feature></Features></PelqML>";
    // For "root", the d elements enclose the whole document rather than sitting inside one
    // element.
    if (where == "root")
        document = open + document + close;
    Model model;
    testsupport::MessageCapture capture;
    model.read("deep.xml", document);
    // An accepted document must read exactly as if the d elements were absent.
    if (read) {
        QCOMPARE(capture.lines(), QStringList());
        QCOMPARE(mapIds(*model.maps), QStringList{"D"});
        QCOMPARE(levelContents(model.levels->findLevel("0")), QString("D/B: I"));
    } else {
        // Refused before the document parser sees it, and not applied at all.
        QCOMPARE(capture.lines(), (QStringList{"Quorvia Critical Error: initContentsReader() ... error parsing contents",
                                               "Warning .. map document deep.xml does not parse and is skipped"}));
        // No map and no level are left behind by a refused document.
        QVERIFY(model.maps->maps().isEmpty());
        QVERIFY(model.levels->levels().empty());
    }
}

// 20,000 Item elements go into a single level.
void TestMapReader::manyItems()
{
    // One level of 20,000 items, every hundredth one a repeat of the one
    // before: read in reasonable time (the repeat check does not scan the list).
    QString items;
    // Whenever i % 100 == 99, the id of i - 1 is repeated, giving 200 repeats in all. The Text
    // stays "Item i", so each warning names the repeat by its own text.
    for (int i = 0; i < 20000; ++i)
        items += QString(R"(<Item Id="I%1" Text="Item %2" Btn="%1;%1"/>)").arg(i % 100 == 99 ? i - 1 : i).arg(i);
    Model model;
    testsupport::MessageCapture capture;
    model.read("many.xml", R"(<PelqML><Head><Map DisplayName="M" Id="M" AiFileId="m"/></Head><Features>
        <Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds><Levels><Level Id="0">)"
        + items + "</Level></Levels></Feature></Features></PelqML>");
    // One warning per repeat.
    QCOMPARE(capture.lines().size(), 200);
    // 19999 % 100 == 99, so the last item is itself a repeat.
    QCOMPARE(capture.lines().last(), QString("Warning .. trying to tMapFeatureCap::appendMapItem (Item 19999) more than once"));
    const tMapFeatureCap *category = model.maps->maps().at(0)->featureCaps().at(0);
    // 20000 minus the 200 repeats.
    QCOMPARE(category->items().size(), 19800);
    // Indexes run over accepted items only, from 0 to 19799.
    QCOMPARE(category->items().last()->index(), 19799);
    // The first element with Id I19998 was kept; the repeat carrying "Item 19999" was refused.
    QCOMPARE(category->findMapItemWithId("I19998")->text(), QString("Item 19998"));
    // The level holds the same 19800 accepted items.
    QCOMPARE(int(model.levels->findLevel("0")->mapList().front()->featureList().front()->itemList().size()), 19800);
}

void TestMapReader::pointsFarOutsideTheMap_data()
{
    QTest::addColumn<QString>("attributes");
    // Format: "btn mkr textPosn | ptr points | textPtr points", where a missing point shows as
    // "-". Coordinates are accepted from -1024 to 32767 inclusive.
    QTest::addColumn<QString>("places"); // btn mkr text | ptr line | text line
    QTest::addColumn<QStringList>("warnings");
    const QString none;
    // The accepted extremes. Without Ptr or TextPtr, each line falls back to the button point
    // 1400,1100.
    QTest::newRow("inside, and at the margin's edges") << R"(Btn="1400;1100" Mkr="-1024;32767" TextPosn="0;0")"
        << "1400,1100 -1024,32767 0,0 | 1400,1100 | 1400,1100" << QStringList{};
    // A refused button leaves both lines empty, since they had nothing to fall back to.
    QTest::newRow("button at the int minimum") << R"(Btn="-2147483648;0" Mkr="5;5")"
        << "- 5,5 - |  | " << QStringList{"Warning .. Btn (-2147483648;0) of MapItem (X) lies far outside the map and is ignored"};
    // Only the marker is dropped; the lines still fall back to the button.
    QTest::newRow("marker at both ends of the int range") << R"(Btn="5;5" Mkr="-2147483648;2147483647")"
        << "5,5 - - | 5,5 | 5,5" << QStringList{"Warning .. Mkr (-2147483648;2147483647) of MapItem (X) lies far outside the map and is ignored"};
    // -1025 and 32768 are each one past the accepted range. The two warnings must come in this
    // order, TextPosn before Btn.
    QTest::newRow("just beyond the margin") << R"(Btn="-1025;10" TextPosn="10;32768")"
        << "- - - |  | "
        << QStringList{"Warning .. TextPosn (10;32768) of MapItem (X) lies far outside the map and is ignored",
                       "Warning .. Btn (-1025;10) of MapItem (X) lies far outside the map and is ignored"};
    // A line keeps its points inside; one left empty falls back to the button.
    QTest::newRow("pointer line with extreme points")
        << R"(Btn="5;5" Ptr="2147483647;2147483647;-2147483648;-2147483648" TextPtr="1;2;40000;3;4;5")"
        << "5,5 - - | 5,5 | 1,2 4,5"
        << QStringList{"Warning .. Ptr (2147483647;2147483647;-2147483648;-2147483648) of MapItem (X) lies far outside the map and is ignored",
                       "Warning .. TextPtr (1;2;40000;3;4;5) of MapItem (X) lies far outside the map and is ignored"};
}

void TestMapReader::pointsFarOutsideTheMap()
{
    QFETCH(QString, attributes);
    QFETCH(QString, places);
    QFETCH(QStringList, warnings);
    Model model;
    testsupport::MessageCapture capture;
    model.read("far.xml", R"(<PelqML><Head><Map DisplayName="M" Id="M" AiFileId="m"/></Head><Features>
        <Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds><Levels><Level Id="0">
        <Item Id="X" Text="X" )" + attributes + "/></Level></Levels></Feature></Features></PelqML>");
    // Warnings are compared in full, including their order.
    QCOMPARE(capture.lines(), warnings);
    const tMapItem *item = model.maps->maps().at(0)->featureCaps().at(0)->items().at(0);
    // A null point prints "-".
    auto point = [](const tMapPoint *p) { return p ? QString("%1,%2").arg(p->x()).arg(p->y()) : QString("-"); };
    auto line = [](const tMapPointList *l) {
        QStringList out;
        for (const tMapPoint &p : l->points())
            out << QString("%1,%2").arg(p.x()).arg(p.y());
        return out.join(' ');
    };
    QCOMPARE(point(item->btn()) + " " + point(item->mkr()) + " " + point(item->textPosn()) + " | " + line(item->ptrLine())
                 + " | " + line(item->textPtrLine()),
             places);
    // The item itself stays, with whatever places were sane.
    QCOMPARE(item->idString(), QString("X"));
}

// Thirty Level elements, ids 0 to 29, each with one item.
void TestMapReader::standardLevelsAreLimited()
{
    // Every standard level takes in the items of all below it, so their
    // number is bounded; the Level elements beyond make no level.
    QString levels;
    for (int i = 0; i < 30; ++i)
        levels += QString(R"(<Level Id="%1"><Item Id="I%1" Text="Item %1" Btn="1;1"/></Level>)").arg(i);
    Model model;
    testsupport::MessageCapture capture;
    model.read("levels.xml", R"(<PelqML><Head><Map DisplayName="M" Id="M" AiFileId="m"/></Head><Features>
        <Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds><Levels>)" + levels
                   + "</Levels></Feature></Features></PelqML>");
    // Exactly MaxStdLevels standard levels are made.
    QCOMPARE(int(model.levels->levels().size()), int(tLevelManager::MaxStdLevels));
    // One warning for each refused Level element.
    QCOMPARE(capture.lines().size(), 30 - tLevelManager::MaxStdLevels);
    // The first refused id is 20, so the cap is 20.
    QCOMPARE(capture.lines().first(), QString("Warning .. more than 20 standard levels: Level (20) is not made"));
    // A level id already known still takes its items.
    model.read("more.xml", R"(<PelqML><Head><Map DisplayName="N" Id="N" AiFileId="n"/></Head><Features>
        <Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds><Levels>
        <Level Id="19"><Item Id="J" Text="J" Btn="1;1"/></Level></Levels></Feature></Features></PelqML>)");
    // Map N's item J enters level 19, which already exists.
    QCOMPARE(levelContents(model.levels->findLevel("19"), "N"), QString("N/B: J"));
    model.levels->makeStdLevelsCumulative();
    // front() is the level map of M, made first. Its own I19 plus I0 to I18 from the lower levels
    // gives 20.
    QCOMPARE(int(model.levels->findLevel("19")->mapList().front()->featureList().front()->itemList().size()), 20);
    // Items of a refused level stay in their category, outside every level.
    QCOMPARE(model.maps->findMapWithId("M")->featureCaps().at(0)->items().size(), 30);
}

void TestMapReader::hostileSizesReadWhole()
{
    // 20,000 items of one level in one feature and every other level
    // present: read, cumulative, and every item outside a level found.
    QString items;
    // Button coordinates stay within 0..1399 and 0..1099, inside the accepted range, so no point
    // warnings arise.
    for (int i = 0; i < 20000; ++i)
        items += QString(R"(<Item Id="I%1" Text="Item %1" Btn="%2;%3"/>)").arg(i).arg(i % 1400).arg(i % 1100);
    QString others;
    // Levels 1 to 4 each get one item, L1 to L4.
    for (int level = 1; level < 5; ++level)
        others += QString(R"(<Level Id="%1"><Item Id="L%1" Text="Level %1" Btn="1;1"/></Level>)").arg(level);
    Model model;
    testsupport::MessageCapture capture;
    model.read("big.xml", R"(<PelqML><Head><Map DisplayName="M" Id="M" AiFileId="m"/></Head><Features>
        <Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/><Background Id="C" Name="C"/></Backgrounds>
        <Levels><Level Id="0">)" + items + "</Level>" + others + "</Levels></Feature></Features></PelqML>");
    model.levels->makeStdLevelsCumulative();
    QVERIFY(capture.lines().isEmpty());
    // Level n holds the 20,000 level-0 items plus L1..Ln. For n = 2 that is 20002, with L3 and L4
    // left outside.
    for (int level = 0; level < 5; ++level) {
        const tLevel *std = model.levels->findLevel(QString::number(level));
        QVERIFY(std);
        // Backgrounds B and C are separate level features, and both are checked.
        for (const tLevelMapFeature *lf : std->mapList().front()->featureList()) {
            QCOMPARE(int(lf->itemList().size()), 20000 + level);
            QCOMPARE(int(lf->itemsNotInLevel().size()), 4 - level);
            QVERIFY(lf->findMapItem("I19999"));
            // The item of the next level up is never in this level. For level 4 it is L5, which
            // does not exist.
            QCOMPARE(lf->findMapItem(QString("L%1").arg(level + 1)) != nullptr, false);
        }
    }
}

void TestMapReader::withoutFileAccessOrData()
{
    {
        // A manager built without file access.
        tMapManager alone(nullptr);
        testsupport::MessageCapture capture;
        alone.readMaps();
        // With no file access, readMaps() prints only its Begin line and reads nothing.
        QCOMPARE(capture.lines(), QStringList{"....Begin MapManager.. readMaps()"});
        QVERIFY(alone.maps().isEmpty());
        // No level manager was given.
        QVERIFY(!alone.levelManager());
    }
    {
        // A store without maps: the loop reads nothing.
        Model model(testsupport::freshHome() + "/missing.sq");
        testsupport::MessageCapture capture;
        model.maps->readMaps();
        // The frame lines are still printed.
        QCOMPARE(capture.lines().first(), QString("....Begin MapManager.. readMaps()"));
        QCOMPARE(capture.lines().last(), QString("....End MapManager.. readMaps()"));
        QVERIFY(model.maps->maps().isEmpty());
        QVERIFY(model.levels->levels().empty());
    }
    {
        // An empty text gives no map and no message.
        Model model;
        testsupport::MessageCapture capture;
        // The empty fixture document and a null text are both silent.
        model.readFixture("560_Broken_Empty.xml");
        model.read("missing.xml", QString());
        QVERIFY(capture.lines().isEmpty());
        QVERIFY(model.maps->maps().isEmpty());
        // Reading again after clear starts from nothing.
        model.readFixture("010_Testland_Towns.xml");
        QCOMPARE(model.maps->maps().size(), 1);
        // After this reset, the later levels.reset() in Model's destructor does nothing.
        model.levels.reset(); // the levels point into the maps
        model.maps->clear();
        QVERIFY(model.maps->maps().isEmpty());
    }
}

void TestMapReader::parsesExactlyWhatTheXmlReaderParses_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("parses");

    // The smallest text that makes a map: root, Head and a Map with Id P.
    const QString map = R"(<R><Head><Map DisplayName="P" Id="P" AiFileId="p"/></Head></R>)";
    QTest::newRow("plain") << map << true;
    QTest::newRow("prolog with declaration, comment, instruction")
        << "<?xml version=\"1.0\"?>\n\n<!DOCTYPE R>\n<!-- c -->\n<?pi data?>\n" + map << true;
    // Every "P" value, the Id included, becomes the entity declared in the internal subset.
    QTest::newRow("internal entity") << "<!DOCTYPE R [ <!ENTITY n \"Named\"> ]>" + QString(map).replace("\"P\"", "\"&n;\"") << true;
    QTest::newRow("two document types") << "<!DOCTYPE a><!DOCTYPE b>" + map << false;
    QTest::newRow("text before the root") << "junk" + map << false;
    QTest::newRow("text after the root") << map + "junk" << false;
    // Removing the last eight characters breaks off inside the Head end tag.
    QTest::newRow("cut off") << map.left(map.size() - 8) << false;
    QTest::newRow("undeclared entity") << QString(map).replace("\"P\"", "\"&nope;\"") << false;
    // R plus 63 a elements reach depth 64, the last depth accepted.
    QTest::newRow("64 levels deep") << "<R>" + QString("<a>").repeated(63) + QString("</a>").repeated(63)
                                          + "<Head><Map Id=\"P\"/></Head></R>" << true;
    // One a more reaches 65 and is refused.
    QTest::newRow("65 levels deep") << "<R>" + QString("<a>").repeated(64) + QString("</a>").repeated(64)
                                          + "<Head><Map Id=\"P\"/></Head></R>" << false;
}

void TestMapReader::parsesExactlyWhatTheXmlReaderParses()
{
    QFETCH(QString, document);
    QFETCH(bool, parses);

    testsupport::MessageCapture capture;
    XmlReader reader;
    // initContentsReader() on its own decides the expected result of the model read.
    QCOMPARE(reader.initContentsReader(document), parses);
    // Lines of the direct call are dropped, so only the lines of model.read are compared.
    capture.clear();

    // A document the XML reader refuses is skipped whole, with its lines.
    Model model;
    model.read("p.xml", document);
    QCOMPARE(model.maps->maps().size(), parses ? 1 : 0);
    if (parses)
        QCOMPARE(model.maps->maps().at(0)->id().isEmpty(), false);
    else
        QCOMPARE(capture.lines(), (QStringList{"Quorvia Critical Error: initContentsReader() ... error parsing contents",
                                               "Warning .. map document p.xml does not parse and is skipped"}));
}

void TestMapReader::quickReaderReadsAsTheStreamReader_data()
{
    QTest::addColumn<QString>("document");
    // True only where the quick reader reaches the end without an error. Either way, the parse
    // results are compared with the stream reader's in the test.
    QTest::addColumn<bool>("quick"); // the quick reader reads it whole

    const QString plain = plainDocument;
    // Replaces only the first occurrence of from. If from is missing, the row's text becomes "(no
    // ...)", which contains no element.
    auto changed = [&](const char *from, const char *to) {
        QString text = plain;
        const int at = text.indexOf(QLatin1String(from));
        return at < 0 ? QString("(no %1)").arg(from) : text.replace(at, int(qstrlen(from)), QLatin1String(to));
    };
    QTest::newRow("plain") << plain << true;
    QTest::newRow("no declaration") << changed("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "") << true;
    QTest::newRow("declaration without encoding")
        << changed("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<?xml version=\"1.0\"?>") << true;
    QTest::newRow("> and the other quote in values") << changed("Name=\"Towns\" Id", "Name=\"a>b's\" Id") << true;
    QTest::newRow("blanks before the tag's end") << changed("<Item Id=\"c\" Text=\"C\" Btn=\"1;1\"/>",
                                                          "<Item Id=\"c\" Text=\"C\" Btn=\"1;1\"  \t/>") << true;
    // The quick reader is not limited to 64 levels.
    QTest::newRow("65 levels deep") << changed("<Head>", ("<Head>" + QString("<a>").repeated(64) + QString("</a>").repeated(64)).toLatin1()) << true;

    QTest::newRow("text in an element") << changed("<Levels>", "<Levels>text") << false;
    QTest::newRow("text after the root") << changed("<!-- end -->", "junk") << false;
    QTest::newRow("entity in text") << changed("<Levels>", "<Levels>&amp;") << false;
    QTest::newRow("CDATA") << changed("<Levels>", "<Levels><![CDATA[x]]>") << false;
    QTest::newRow("processing instruction") << changed("<Levels>", "<Levels><?pi x?>") << false;
    QTest::newRow("document type") << changed("<!-- made by hand -->", "<!DOCTYPE PelqML>") << false;
    QTest::newRow("internal entity") << changed("<!-- made by hand -->", "<!DOCTYPE PelqML [ <!ENTITY n \"N\"> ]>")
                                            .replace("Name=\"Towns\" Id", "Name=\"&n;\" Id") << false;
    QTest::newRow("other declaration") << changed("version=\"1.0\" encoding", "version=\"1.1\" encoding") << false;
    QTest::newRow("standalone declaration") << changed("\"ISO-8859-1\"?>", "\"ISO-8859-1\" standalone=\"yes\"?>") << false;
    QTest::newRow("declaration after a blank") << " " + plain << false;
    QTest::newRow("byte order mark") << QChar(0xfeff) + plain << false;
    // CRLF line ends stop the quick reader.
    QTest::newRow("carriage returns") << QString(plain).replace("\n", "\r\n") << false;
    QTest::newRow("tab in a value") << changed("Text=\"B\"", "Text=\"B\tB\"") << false;
    QTest::newRow("line feed in a value") << changed("Text=\"B\"", "Text=\"B\nB\"") << false;
    QTest::newRow("blank before =") << changed("Text=\"B\"", "Text =\"B\"") << false;
    QTest::newRow("blank after =") << changed("Text=\"B\"", "Text= \"B\"") << false;
    QTest::newRow("blank in an end tag") << changed("</Levels>", "</Levels >") << false;
    QTest::newRow("colon in a name") << changed("<Levels>", "<x:Levels>").replace("</Levels>", "</x:Levels>") << false;
    QTest::newRow("name outside ASCII") << changed("Text=\"B\"", "T\u00e9xt=\"B\"") << false;
    QTest::newRow("control character") << changed("Text=\"B\"", "Text=\"B\x01\"") << false;
    QTest::newRow("C1 control") << changed("Text=\"B\"", "Text=\"B\u0085\"") << false;
    QTest::newRow("lone surrogate") << changed("Text=\"B\"", "Text=\"B\xed\xa0\x80\"") << false;
    QTest::newRow("unknown entity") << changed("&amp;", "&nope;") << false;
    // An entity without its closing semicolon.
    QTest::newRow("reference without ;") << changed("&amp;", "&amp") << false;
    QTest::newRow("reference to a control character") << changed("&#228;", "&#1;") << false;
    QTest::newRow("reference to a C1 control") << changed("&#228;", "&#150;") << false;
    QTest::newRow("reference to U+0000") << changed("&#228;", "&#0;") << false;
    QTest::newRow("upper-case X reference") << changed("&#xED;", "&#XED;") << false;
    QTest::newRow("< in a value") << changed("Text=\"B\"", "Text=\"<B\"") << false;
    QTest::newRow("]]> in a value") << changed("Text=\"B\"", "Text=\"]]>\"") << false;
    QTest::newRow("repeated attribute") << changed("Text=\"B\"", "Text=\"B\" Text=\"C\"") << false;
    QTest::newRow("no blank between attributes") << changed("Text=\"B\" Btn", "Text=\"B\"Btn") << false;
    QTest::newRow("unquoted value") << changed("Text=\"B\"", "Text=B") << false;
    QTest::newRow("-- in a comment") << changed("the only picture", "the -- only") << false;
    QTest::newRow("comment ending in -") << changed("the only picture -->", "the only picture--->") << false;
    QTest::newRow("empty comment") << changed("<!-- more to come -->", "<!---->") << false;
    QTest::newRow("second root") << changed("<!-- end -->", "<PelqML/>") << false;
    QTest::newRow("wrong end tag") << changed("</Levels>", "</Level>") << false;
    QTest::newRow("cut off") << plain.left(plain.indexOf("</Features>")) << false;
    // The null string.
    QTest::newRow("empty") << QString() << false;
}

void TestMapReader::quickReaderReadsAsTheStreamReader()
{
    QFETCH(QString, document);
    QFETCH(bool, quick);
    // Checks which route the quick reader takes on this text.
    QCOMPARE(readsWhole(document), quick);

    const tLocaleCodes codes = someCodes();
    // read goes through parse() and streamed through the stream reader alone; the two must agree
    // in every row.
    tMapDocument read, streamed;
    testsupport::MessageCapture capture;
    const bool parsed = read.parse(document, codes, "p.xml");
    // The lines printed by parse() are kept aside so the stream reader's lines can be compared
    // with them.
    const QStringList lines = capture.lines();
    capture.clear();
    // Both must accept or refuse alike.
    QCOMPARE(parsed, streamed.parseWithStreamReader(document, codes, "p.xml"));
    // Both must print identical lines.
    QCOMPARE(lines, capture.lines());
    // The records must be equal.
    QVERIFY(read == streamed);
    if (QByteArray(QTest::currentDataTag()) == "plain") {
        // What the quick reader gave, in full: the fallback alone would pass
        // the comparisons above.
        QVERIFY(parsed);
        QCOMPARE(read.displayName, QString("Pays & Co"));
        QCOMPARE(read.aiFileId, QString("p-1"));
        // xx has no locale code, so only codes 1 to 3 are kept, with the references decoded.
        QCOMPARE(read.trDisplayName, (tLangTextRecord{{1, "Land"}, {2, QString("L\u00e4nd")}, {3, QString("T\u00edr")}}));
        QCOMPARE(read.features.size(), 1);
        const tMapFeatureRecord &towns = read.features.at(0);
        QCOMPARE(towns.backgroundNodes, 2); // a comment and the picture
        // The two Level elements and the comment.
        QCOMPARE(towns.levelNodes, 3);
        // &lt; and &gt; are decoded.
        QCOMPARE(towns.backgrounds.at(0).trName, (tLangTextRecord{{4, "Villes <1>"}}));
        QCOMPARE(towns.levels.size(), 2);
        QVERIFY(towns.levels.at(1).items.isEmpty()); // no Id: its items are not read
        const tMapItemRecord &a = towns.levels.at(0).items.at(0);
        QCOMPARE(a.text, QString("Say \"A\""));
        QCOMPARE(a.ptr, QString("1;1;2;2"));
        // &quot; and &apos; are decoded.
        QCOMPARE(a.trText, (tLangTextRecord{{2, "\"A'"}}));
        QCOMPARE(a.trAbrText, (tLangTextRecord{{2, "A."}}));
        QCOMPARE(towns.levels.at(0).items.at(1).mkr, QString("3;3"));
    } else if (!parsed) {
        // A refused text prints the critical parse line first.
        QCOMPARE(lines.value(0), QString(unparsed));
    }
}

void TestMapReader::changedDocumentsReadAlike()
{
    // Every place of the document with a character changed into, or a piece
    // put before it, of the kind that makes or breaks XML: either reading
    // gives the same document, or neither takes the text.
    const QString plain = plainDocument;
    // Each piece is either put before a position or replaces one character there. That gives 2 ×
    // 27 texts for every character of the plain document.
    const QStringList pieces{"<", ">", "&", "&amp;", "&#1;", "&#x41;", "\"", "'", "=", "/", "!", "-", "--",
                             "?", " ", "\t", "\n", "\r", QString(QChar(0)), QString(QChar(0xe9)), "]]>", ":",
                             "<!---->", "<a>", "</a>", "<a/>", "x"};
    const tLocaleCodes codes = someCodes();
    // The many thousands of texts print warnings, so a handler that drops every message is
    // installed. The previous handler is restored after the loop.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    int quick = 0, fallback = 0, differing = 0;
    QString firstDiffering;
    for (int at = 0; at < plain.size(); ++at) {
        for (const QString &piece : pieces) {
            for (const QString &text : {QString(plain).insert(at, piece), QString(plain).replace(at, 1, piece)}) {
                tMapDocument read, streamed;
                const bool parsed = read.parse(text, codes, "p.xml");
                // Counts any text on which the two readings disagree, and keeps the first one for
                // the report.
                if (parsed != streamed.parseWithStreamReader(text, codes, "p.xml") || !(read == streamed)) {
                    if (differing++ == 0)
                        firstDiffering = text;
                }
                // Records which route the quick reader took on each text.
                ++(readsWhole(text) ? quick : fallback);
            }
        }
    }
    qInstallMessageHandler(previous);
    // The report gives the count and the first text that differed.
    QVERIFY2(differing == 0, qPrintable(QString("%1 texts read differently, the first:\n%2").arg(differing).arg(firstDiffering)));
    // Both ways were taken.
    QVERIFY(quick > 1000);
    QVERIFY(fallback > 1000);
}

void TestMapReader::categoriesPerMapAreCapped_data()
{
    // Categories per map in the documents read in turn (all of map "M"),
    // and the warnings: each document that goes beyond is named once.
    const int limit = tMap::maxFeatureCaps();
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("warnings");
    // Each document that goes beyond the cap gets one line, named d1, d2 and so on.
    auto warning = [limit](int document) {
        return QString("Warning .. map document d%1.xml gives map M more than %2 categories: the rest is not read")
            .arg(document)
            .arg(limit);
    };
    QTest::newRow("at the limit") << QList<int>{limit} << QStringList{};
    QTest::newRow("one more") << QList<int>{limit + 1} << QStringList{warning(1)};
    QTest::newRow("far more") << QList<int>{2000} << QStringList{warning(1)};
    // The first document stays under the cap. The second goes one over, so 1 of its 3 categories
    // is read and it warns. The third adds none and warns.
    QTest::newRow("over merged documents") << QList<int>{limit - 1, 3, 2} << QStringList{warning(2), warning(3)};
}

void TestMapReader::categoriesPerMapAreCapped()
{
    // Each category is a level feature of every standard level: a map of
    // thousands of them held up every start-up. The first ones are read,
    // their items join the levels; the rest is not read.
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, warnings);
    Model model;
    testsupport::MessageCapture capture;
    // total numbers categories across documents, so the ids C0, C1 and so on never repeat.
    int total = 0;
    for (int document = 0; document < counts.size(); ++document) {
        QString categories;
        for (int i = 0; i < counts.at(document); ++i, ++total)
            categories += QString(R"(<Feature Name="C%1" Id="C%1"><Backgrounds><Background Id="B" Name="B"/></Backgrounds>)"
                                  R"(<Levels><Level Id="0"><Item Id="I" Text="Item" Btn="1;1"/></Level></Levels></Feature>)")
                              .arg(total);
        model.read(QString("d%1.xml").arg(document + 1),
                   QString(R"(<PelqML><Head><Map DisplayName="M" Id="M" AiFileId="m%1"/></Head><Features>)").arg(document)
                       + categories + "</Features></PelqML>");
    }
    // Run before the checks so level "0" is complete.
    model.levels->makeStdLevelsCumulative();
    QCOMPARE(capture.lines(), warnings);
    // Only the first maxFeatureCaps() categories survive.
    const int kept = qMin(total, tMap::maxFeatureCaps());
    const tMap *map = model.maps->findMapWithId("M");
    QCOMPARE(int(map->featureCaps().size()), kept);
    // The survivors are the first ones, in order.
    QCOMPARE(map->featureCaps().last()->id(), QString("C%1").arg(kept - 1));
    // Every surviving category's background is one level feature of level 0.
    QCOMPARE(int(model.levels->findLevel("0")->mapList().front()->featureList().size()), kept);
}

void TestMapReader::linePointsAreCapped_data()
{
    // The cap is taken from tMapItem.
    const int limit = tMapItem::maxLinePoints();
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("kept");
    QTest::newRow("pointer line at the limit") << "Ptr" << limit << limit;
    QTest::newRow("pointer line one more") << "Ptr" << limit + 1 << limit;
    QTest::newRow("text-pointer line far more") << "TextPtr" << 100000 << limit;
}

void TestMapReader::linePointsAreCapped()
{
    // Every point of a line becomes a canvas line of the map view, and a
    // line of a million points froze the view and the shut-down.
    QFETCH(QString, attribute);
    QFETCH(int, points);
    QFETCH(int, kept);
    QStringList numbers;
    // Point i becomes (i % 1000, i / 1000); for example, i = 1234 gives 234,1.
    for (int i = 0; i < points; ++i)
        numbers << QString::number(i % 1000) << QString::number(i / 1000);
    Model model;
    testsupport::MessageCapture capture;
    model.read("line.xml", R"(<PelqML><Head><Map DisplayName="M" Id="M" AiFileId="m"/></Head><Features>
        <Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds><Levels><Level Id="0">
        <Item Id="X" Text="Long" Btn="5;5" )" + attribute + "=\"" + numbers.join(';') + "\"/></Level></Levels></Feature></Features></PelqML>");
    // A warning is expected only when points beyond the cap were given.
    const QStringList warnings = points == kept ? QStringList()
        : QStringList{QString("Warning .. %1 of MapItem (Long) in map document line.xml has more than %2 points: the rest is not read")
                          .arg(attribute)
                          .arg(tMapItem::maxLinePoints())};
    QCOMPARE(capture.lines(), warnings);
    const tMapItem *item = model.maps->maps().at(0)->featureCaps().at(0)->items().at(0);
    // Read whichever line the row filled.
    const tMapPointList *line = attribute == "Ptr" ? item->ptrLine() : item->textPtrLine();
    QCOMPARE(int(line->points().size()), kept);
    // The first points, in their order.
    QCOMPARE(line->points().last(), tMapPoint((kept - 1) % 1000, (kept - 1) / 1000));
}

void TestMapReader::tooManyAttributesSkipTheDocument()
{
    // The stream reader checks repeated attributes in quadratic time: an
    // element of 100,000 attributes held up the start-up for most of a
    // minute. Such a document is skipped whole, and named.
    QString attributes;
    // 100,000 distinct, empty attributes on a single element.
    for (int i = 0; i < 100000; ++i)
        attributes += QString(" a%1=\"\"").arg(i);
    Model model;
    testsupport::MessageCapture capture;
    model.read("wide.xml", R"(<PelqML><Head><Map DisplayName="M" Id="M" AiFileId="m"/></Head><Features>
        <Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds><Levels><Level Id="0">
        <Item Id="X" Text="X" Btn="5;5")" + attributes + "/></Level></Levels></Feature></Features></PelqML>");
    // First the attribute-count warning, then the usual two lines for a document that does not
    // parse.
    QCOMPARE(capture.lines(),
             (QStringList{QString("Warning .. an element of wide.xml has more than %1 attributes: the document is not read")
                              .arg(XmlReader::maxAttributes()),
                          unparsed, "Warning .. map document wide.xml does not parse and is skipped"}));
    // No map and no level are left behind.
    QVERIFY(model.maps->maps().isEmpty());
    QVERIFY(model.levels->levels().empty());
}

void TestMapReader::elementsFoundWhereTheFormatPlacesThem()
{
    // The first Head anywhere in the document (here within an item), the
    // first Map child of it; the first Backgrounds and Levels child of a
    // category; the first text element of its name at any depth below its
    // element.
    Model model;
    // German is chosen so that the de translations are the ones shown.
    model.languages->setLanguageByName("Deutsch");
    testsupport::MessageCapture capture;
    // A Head nested in an item still counts, and inside it the Map wrapped in x is not a child.
    // The later Maps, Head, second Backgrounds and the Item inside Extra are all ignored.
    model.read("places.xml", R"(<R><Features><Feature Name="A" Id="A">
        <Levels><Level Id="1"><Item Id="i1" Text="x"><Head><x><Map Id="no"/></x><Map DisplayName="Inner" Id="IN" AiFileId="z">
          <Tr_DisplayName de="Innen"/></Map><Map Id="later"/></Head><y><Tr_Text de="tief"/></y><Tr_Text de="flach"/></Item>
          <Extra><Item Id="i2"/></Extra></Level></Levels>
        <Backgrounds><Background Id="B" Name="b"><x><Tr_Name de="tief"/></x><Tr_Name de="flach"/></Background></Backgrounds>
        <Backgrounds><Background Id="C" Name="c"/></Backgrounds></Feature></Features>
        <Head><Map Id="late"/></Head></R>)");
    QVERIFY(capture.lines().isEmpty());
    // Only the Map IN is made.
    QCOMPARE(mapIds(*model.maps), QStringList{"IN"});
    const tMap *map = model.maps->maps().at(0);
    // The German translation of IN's name.
    QCOMPARE(map->displayName(), QString("Innen"));
    const tMapFeatureCap *category = map->featureCaps().at(0);
    QCOMPARE(category->features().size(), 1);
    // The deeper Tr_Name comes first in document order.
    QCOMPARE(category->features().at(0)->displayName(), QString("tief"));
    // i2 inside Extra is not read.
    QCOMPARE(itemIds(category->items()), QString("i1"));
    // The Tr_Text inside y comes first, so "tief" wins over "flach".
    QCOMPARE(category->items().at(0)->text(), QString("tief"));
    // Item i1 is in Level 1 under background B.
    QCOMPARE(levelContents(model.levels->findLevel("1")), QString("IN/B: i1"));
}

QUORVIA_TEST_MAIN(TestMapReader)
#include "tst_mapreader.moc"
