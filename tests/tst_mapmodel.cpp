// SPDX-License-Identifier: GPL-3.0-or-later
// Map points and lines with their two text forms, and the map model: names in
// the current language, the has-tests, and the lookups with their warnings.
#include "tests/testsupport.h"

#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapManager.h"
#include "model/MapPoint.h"
#include "services/LanguageManager.h"

#include <memory>

namespace {

// "x,y x,y ..." of a line's points, for compact comparisons.
QString pointsText(const QList<tMapPoint> &points)
{
    // Each point becomes "x,y" and the pieces are joined by one blank, so an empty list yields "",
    // which is what the line rows expect when no points are left.
    QStringList parts;
    for (const tMapPoint &p : points)
        parts << QString("%1,%2").arg(p.x()).arg(p.y());
    return parts.join(' ');
}

// One map read from a document text, with English as the current language.
const char *const modelDocument = R"XML(<PelqML>
  <Head><Map DisplayName="Modelland" Id="ML" AiFileId="ML-1">
    <Tr_DisplayName de="Modellland" fr=""/></Map></Head>
  <Features>
    <Feature Name="Places" Id="PL">
      <Backgrounds>
        <Background Id="F1" Name="Places" ExportPix="ml1.png"><Tr_Name de="Orte"/></Background>
        <Background Id="F2" Name="Places (relief)" ExportPix="ml2.png"/>
      </Backgrounds>
      <Levels>
        <Level Id="0">
          <Item Text="no id" Btn="1;1"/>
          <Item Id="A" Text="first" Btn="1;1"/>
          <Item Id="A" Text="first again" Btn="1;1"/>
          <Item Id="I1" Text="Bergstadt" Btn="10;20" TextPosn="12;22" Mkr="10;20"
                Ptr="10;20;30;40" TextPtr="12;22;10;20"><Tr_Text de="Bergstadt DE"/></Item>
          <Item Id="I2" Text="  Lake   City " Btn="a;b"><Tr_Text de="" fr="Ville du lac"/>
            <TrAbr_Text en="L. City" fr="V. du lac"/></Item>
          <Item Id="I3" Text="" TextPosn="5;5" Btn="200;80"><Tr_Text de="Ohne Text"/></Item>
          <Item Id="i1" Text="lower case twin"/>
        </Level>
      </Levels>
    </Feature>
    <Feature Name="Others" Id="OT">
      <Backgrounds><Background Id="F1" Name="Others" ExportPix="ml3.png"/></Backgrounds>
      <Levels><Level Id="0"><Item Id="I1" Text="Other I1" Btn="3;3"/></Level></Levels>
    </Feature>
  </Features>
</PelqML>)XML";

} // namespace

// initTestCase reads the model document once into a map manager that every slot shares. The name
// slots switch the shared language and set it back to English at their end, so later slots see
// English names.
class TestMapModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this before any other slot, so map() and item() can rely on the document having been
    // read.
    void initTestCase();
    void cleanupTestCase();

    void splitTrimmedPieces_data();
    void splitTrimmedPieces();
    void singlePointForm_data();
    void singlePointForm();
    void plainPairConstruction_data();
    void plainPairConstruction();
    void pointValueSemantics();
    void lineForm_data();
    void lineForm();

    void itemNamesPerLanguage_data();
    void itemNamesPerLanguage();
    void mapAndFeatureNames_data();
    void mapAndFeatureNames();
    void itemPlaces();
    void indexesCountAcceptedItems();
    void featuresShareTheirCategoryItems();

    void lookups_data();
    void lookups();
    void lookupsWithoutOwners();

private:
    // QList::value(0) gives a null pointer instead of failing when the manager holds no map;
    // initTestCase checks that there is exactly one.
    tMap *map() const { return maps->maps().value(0); }
    // Searches only the first category ("PL"), so the "Other I1" item of category "OT" is never
    // returned here, and ids match case-sensitively ("i1" is not "I1").
    tMapItem *item(const QString &id) const { return map()->featureCaps().at(0)->findMapItemWithId(id); }

    // The map manager is given a raw pointer to this language manager, so it must outlive maps;
    // the declaration order and cleanupTestCase both destroy maps first.
    std::unique_ptr<tLanguageManager> languages;
    std::unique_ptr<tMapManager> maps;
};

void TestMapModel::initTestCase()
{
    // The language manager is made first because the map manager takes it as its fourth argument.
    languages = std::make_unique<tLanguageManager>(nullptr, nullptr);
    languages->setLanguageByName("English");
    maps = std::make_unique<tMapManager>(nullptr, nullptr, nullptr, languages.get());
    // Only messages emitted while reading are captured: the item without Id gives two warnings and
    // the repeated "A" gives one, in document order.
    testsupport::MessageCapture capture;
    maps->readDocument("model.xml", QString::fromUtf8(modelDocument));
    QCOMPARE(capture.lines(), (QStringList{
        "Warning..missing Id on MapItem (no id)",
        "Warning .. missing Id on Map Item tMapFeatureCap::appendMapItem ()",
        "Warning .. trying to tMapFeatureCap::appendMapItem (first again) more than once"}));
    // One Map element with two Feature elements is read as one map with two categories, "PL" then
    // "OT".
    QCOMPARE(maps->maps().size(), 1);
    QCOMPARE(map()->featureCaps().size(), 2);
}

void TestMapModel::cleanupTestCase()
{
    // The maps go first because they still point at the language manager.
    maps.reset();
    languages.reset();
}

// ------------------------------------------------------------------ points

void TestMapModel::splitTrimmedPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    // Splitting on ';' drops empty pieces but keeps pieces that are only blanks, trimmed to "":
    // ";;a; ;b;" gives "a", "", "b".
    QTest::newRow("empty pieces dropped, blank piece kept") << ";;a; ;b;" << QStringList{"a", "", "b"};
    // Blanks inside a piece are collapsed and the ends trimmed: "  x \t  y " gives "x y".
    QTest::newRow("inner runs become one blank") << "  x \t  y ;z" << QStringList{"x y", "z"};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestMapModel::splitTrimmedPieces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QCOMPARE(splitTrimmed(text), pieces);
}

void TestMapModel::singlePointForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // "made" is whether pointFromString returns a point at all, and that happens only for exactly
    // two pieces. A piece that is not a number still gives a set point, with -1 for that
    // coordinate.
    QTest::newRow("plain") << "120;45" << true << 120 << 45;
    QTest::newRow("blanks around") << "  120 ;  45 " << true << 120 << 45;
    // The parse here is lenient: "120.7" is cut to 120 and the comma in "1,045" is taken as a
    // thousands separator, giving 1045.
    QTest::newRow("decimal and thousands") << "120.7;1,045" << true << 120 << 1045;
    QTest::newRow("signs") << "+5;-7" << true << 5 << -7;
    QTest::newRow("letter x") << "a;45" << true << -1 << 45;
    // The blank x survives splitting as an empty piece, so there are two pieces and x becomes -1.
    // Compare the ";45" row, where the empty piece is dropped and the single piece left makes no
    // point.
    QTest::newRow("blank x") << " ;45" << true << -1 << 45;
    QTest::newRow("both bad") << "a;b" << true << -1 << -1;
    // A value beyond int range gives -1 for that coordinate, not a wrapped number.
    QTest::newRow("too big for int") << "99999999999;5" << true << -1 << 5;
    // "1,2.9" reads as 12: the comma is dropped as a separator and the fraction is cut.
    QTest::newRow("comma then dot") << "1,2.9;3" << true << 12 << 3;
    QTest::newRow("one number") << "120" << false << -1 << -1;
    QTest::newRow("three numbers") << "1;2;3" << false << -1 << -1;
    QTest::newRow("empty") << "" << false << -1 << -1;
    QTest::newRow("leading separator") << ";45" << false << -1 << -1;
}

void TestMapModel::singlePointForm()
{
    QFETCH(QString, text);
    QFETCH(bool, made);
    QFETCH(int, x);
    QFETCH(int, y);
    // A null result means the text did not hold two pieces.
    const std::unique_ptr<tMapPoint> point = tMapItem::pointFromString(text);
    QCOMPARE(bool(point), made);
    if (!point)
        return;
    // Every point that is made is set, even when both coordinates came out as -1.
    QVERIFY(point->isSet());
    QCOMPARE(point->x(), x);
    QCOMPARE(point->y(), y);
}

void TestMapModel::plainPairConstruction_data()
{
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<bool>("set");
    // The two-string constructor is strict, unlike pointFromString. Only plain integers with an
    // optional sign set the point; anything else leaves it unset at (-1, -1).
    QTest::newRow("integers") << "3" << "-4" << true;
    QTest::newRow("plus sign") << "+3" << "4" << true;
    QTest::newRow("decimal point") << "1.5" << "4" << false;
    QTest::newRow("separator") << "3" << "1,0" << false;
    QTest::newRow("empty") << "" << "4" << false;
    QTest::newRow("letter") << "3" << "y" << false;
    // 4294967296 does not fit an int, so the pair is rejected rather than truncated.
    QTest::newRow("too big") << "3" << "4294967296" << false;
}

void TestMapModel::plainPairConstruction()
{
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(bool, set);
    const tMapPoint point(xText, yText);
    QCOMPARE(point.isSet(), set);
    if (set) {
        // A set point holds exactly what QString::toInt gives for each text.
        QCOMPARE(point.x(), xText.toInt());
        QCOMPARE(point.y(), yText.toInt());
    } else {
        QCOMPARE(point.x(), -1);
        QCOMPARE(point.y(), -1);
    }
}

void TestMapModel::pointValueSemantics()
{
    // A default point is unset.
    tMapPoint unset;
    QVERIFY(!unset.isSet());
    const tMapPoint copyOfUnset(unset);
    QVERIFY(!copyOfUnset.isSet());

    // Copies are independent values: setting the original afterwards leaves the copy at (7, 8).
    tMapPoint point(7, 8);
    const tMapPoint copy(point);
    point.set(1, 2);
    QCOMPARE(copy.x(), 7);
    QCOMPARE(copy.y(), 8);
    QCOMPARE(point.x(), 1);
    // clear() makes the point unset again and puts its coordinates back to -1.
    point.clear();
    QVERIFY(!point.isSet());
    QCOMPARE(point.x(), -1);
    // A point read from bad text is set, and looks like no point by its coordinates.
    const tMapPoint bad(-1, -1);
    // isSet(), not the coordinates, tells a point read from bad text apart from no point.
    QVERIFY(bad.isSet());
    QCOMPARE(bad.x(), unset.x());
}

void TestMapModel::lineForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("btn"); // the owner's button, "" for none
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("hasLine");
    // The text is read in pairs with the same strict parse as the two-string constructor. A bad
    // pair is dropped and makes the result false. With no pair left and an even piece count, the
    // owner's button becomes the only point. hasLine needs at least two points.
    QTest::newRow("three points") << "1;2;3;4;5;6" << "" << true << "1,2 3,4 5,6" << true;
    QTest::newRow("blanks around pieces") << " 1 ; 2 ;3;4" << "" << true << "1,2 3,4" << true;
    // An odd piece count gives no points and no fallback to the button, even though one is there.
    QTest::newRow("odd count: nothing, no fallback") << "1;2;3" << "200;80" << false << "" << false;
    QTest::newRow("bad pair dropped") << "1;2;a;4;5;6" << "" << false << "1,2 5,6" << true;
    // "1.5" fails the strict parse, so no pair is left and the button "200;80" is used, with the
    // result still false.
    QTest::newRow("decimal pair then button") << "1.5;2" << "200;80" << false << "200,80" << false;
    QTest::newRow("separator pair dropped") << "1,0;2;3;4" << "" << false << "3,4" << false;
    QTest::newRow("empty with button") << "" << "200;80" << true << "200,80" << false;
    QTest::newRow("empty without button") << "" << "" << true << "" << false;
    QTest::newRow("only separators with button") << ";;;" << "5;6" << true << "5,6" << false;
    // The first pair fails as too big for int, leaving only (2, 3), which is one point and so no
    // line.
    QTest::newRow("huge values dropped") << "99999999999;1;2;3" << "" << false << "2,3" << false;
}

void TestMapModel::lineForm()
{
    QFETCH(QString, text);
    QFETCH(QString, btn);
    QFETCH(bool, result);
    QFETCH(QString, points);
    QFETCH(bool, hasLine);

    // An owner item with only a button point.
    tMapItemRecord node;
    node.id = "o";
    node.btn = btn;
    // The owner has no category; only its button text matters, as the fallback point of the line.
    tMapItem owner(nullptr, node, 0);
    // hasBtn() is true only when the Btn text was not empty.
    QCOMPARE(owner.hasBtn(), !btn.isEmpty());

    // The line keeps its owner so that it can fall back to the owner's button.
    tMapPointList line(&owner);
    QCOMPARE(line.setFromString(text), result);
    QCOMPARE(pointsText(line.points()), points);
    QCOMPARE(line.hasLine(), hasLine);

    // Reading again replaces the earlier points.
    QVERIFY(line.setFromString("9;9;8;8"));
    QCOMPARE(pointsText(line.points()), QString("9,9 8,8"));
    // After clear() the list stays empty: the button fallback happens only when text is read.
    line.clear();
    QVERIFY(line.points().isEmpty());
}

// ------------------------------------------------------------------- names

void TestMapModel::itemNamesPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("abbr");
    QTest::addColumn<QString>("trimmed");
    // text() uses the current language's translation when it is not empty, otherwise the stored
    // Text. abbrText() uses the TrAbr entry, otherwise text(). trimmedText() is text() with blanks
    // collapsed. For I1 in German there is no abbreviation, so all three are "Bergstadt DE".
    QTest::newRow("de translated, no abbreviation") << "Deutsch" << "I1" << "Bergstadt DE" << "Bergstadt DE" << "Bergstadt DE";
    QTest::newRow("fr untranslated") << "Français" << "I1" << "Bergstadt" << "Bergstadt" << "Bergstadt";
    QTest::newRow("en stored text, en abbreviation") << "English" << "I2" << "  Lake   City " << "L. City" << "Lake City";
    // The German translation of I2 is present but empty, so the stored text is used, blanks and
    // all.
    QTest::newRow("de empty translation falls back") << "Deutsch" << "I2" << "  Lake   City " << "  Lake   City " << "Lake City";
    QTest::newRow("fr translation and abbreviation") << "Français" << "I2" << "Ville du lac" << "V. du lac" << "Ville du lac";
    QTest::newRow("empty stored text, translated") << "Deutsch" << "I3" << "Ohne Text" << "Ohne Text" << "Ohne Text";
    // I3 has no Spanish translation and an empty stored Text, so every form is empty.
    QTest::newRow("empty stored text, untranslated") << "Español" << "I3" << "" << "" << "";
}

void TestMapModel::itemNamesPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, abbr);
    QFETCH(QString, trimmed);
    languages->setLanguageByName(language);
    // The language must actually change, or the rows would silently test English names.
    QCOMPARE(languages->currentName(), language);
    const tMapItem *it = item(id);
    QVERIFY(it);
    QCOMPARE(it->text(), text);
    QCOMPARE(it->abbrText(), abbr);
    QCOMPARE(it->trimmedText(), trimmed);
    languages->setLanguageByName("English");
}

void TestMapModel::mapAndFeatureNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("feature1");
    QTest::addColumn<QString>("feature2");
    QTest::newRow("en") << "English" << "Modelland" << "Places" << "Places (relief)";
    // The map and F1 take their German translations. F2 has none and keeps its stored Name. In
    // French the map's translation is empty and falls back to "Modelland".
    QTest::newRow("de") << "Deutsch" << "Modellland" << "Orte" << "Places (relief)";
    QTest::newRow("fr empty translation") << "Français" << "Modelland" << "Places" << "Places (relief)";
}

void TestMapModel::mapAndFeatureNames()
{
    QFETCH(QString, language);
    QFETCH(QString, mapName);
    QFETCH(QString, feature1);
    QFETCH(QString, feature2);
    languages->setLanguageByName(language);
    // The names are read when asked for: the language change shows at once.
    QCOMPARE(map()->displayName(), mapName);
    const tMapFeatureCap *places = map()->featureCaps().at(0);
    // Categories and features report the display name of the map that owns them, so they follow
    // the language too.
    QCOMPARE(places->mapName(), mapName);
    QCOMPARE(places->features().at(0)->displayName(), feature1);
    QCOMPARE(places->features().at(1)->displayName(), feature2);
    QCOMPARE(places->features().at(0)->mapName(), mapName);
    languages->setLanguageByName("English");
}

void TestMapModel::itemPlaces()
{
    // I1 gives every kind of place, so each has*() check is true.
    const tMapItem *full = item("I1");
    QVERIFY(full->hasTextPosn());
    QVERIFY(full->hasBtn());
    QVERIFY(full->hasMkr());
    QVERIFY(full->hasPtrLine());
    QVERIFY(full->hasTextPtrLine());
    // TextPosn="12;22" gives x 12.
    QCOMPARE(full->textPosn()->x(), 12);
    QCOMPARE(pointsText(full->ptrLine()->points()), QString("10,20 30,40"));
    QCOMPARE(pointsText(full->textPtrLine()->points()), QString("12,22 10,20"));

    // Btn of two non-numbers: the set point (-1, -1), and the empty lines
    // fall back to it.
    const tMapItem *bad = item("I2");
    QVERIFY(bad->hasBtn());
    QCOMPARE(bad->btn()->x(), -1);
    QCOMPARE(bad->btn()->y(), -1);
    // With no Ptr text the pointer line holds only the button point (-1, -1), and hasPtrLine()
    // stays false because one point is not a line.
    QCOMPARE(pointsText(bad->ptrLine()->points()), QString("-1,-1"));
    QVERIFY(!bad->hasPtrLine());
    // Without a TextPosn attribute there is no point object at all, not merely an unset one.
    QVERIFY(!bad->hasTextPosn());
    QVERIFY(!bad->textPosn());
    QVERIFY(!bad->hasMkr());

    // A label position without a stored Text draws no label, even when translated.
    const tMapItem *noText = item("I3");
    QVERIFY(noText->textPosn() && noText->textPosn()->isSet());
    QVERIFY(!noText->hasTextPosn());
    // I3 has no TextPtr, so the text pointer line falls back to its button (200, 80).
    QCOMPARE(pointsText(noText->textPtrLine()->points()), QString("200,80"));

    const tMapItem *bare = item("i1");
    // Without a Btn attribute there is no button point, and the pointer line exists but stays
    // empty, having nothing to fall back to.
    QVERIFY(!bare->hasBtn() && !bare->btn());
    QVERIFY(bare->ptrLine() && bare->ptrLine()->points().isEmpty());
}

void TestMapModel::indexesCountAcceptedItems()
{
    // Only accepted items are kept, in document order, and each item's index() equals its position
    // in the list.
    const QList<tMapItem *> &items = map()->featureCaps().at(0)->items();
    QStringList ids;
    for (int i = 0; i < items.size(); ++i) {
        ids << items.at(i)->idString();
        QCOMPARE(items.at(i)->index(), i);
    }
    // The item without Id and the repeated "A" were rejected.
    QCOMPARE(ids, (QStringList{"A", "I1", "I2", "I3", "i1"}));
    // The first "A" is kept and the second is rejected, so the stored text is still "first".
    QCOMPARE(item("A")->storedText(), QString("first"));
}

void TestMapModel::featuresShareTheirCategoryItems()
{
    const tMapFeatureCap *places = map()->featureCaps().at(0);
    const tMapFeature *f1 = places->features().at(0);
    const tMapFeature *f2 = places->features().at(1);
    // Every feature points at its category's item list rather than a copy, so both features of
    // "PL" see the same items.
    QVERIFY(f1->capItems());
    QCOMPARE(f1->capItems(), f2->capItems());
    QCOMPARE(f1->capItems(), &places->items());
    QCOMPARE(f1->capId(), QString("PL"));
    QCOMPARE(f1->map(), map());
    // pixName() comes from the background's ExportPix.
    QCOMPARE(f1->pixName(), QString("ml1.png"));

    QStringList all;
    // Features are listed category by category in document order. "F1" appears in both categories,
    // so the category id is needed to tell them apart.
    for (const tMapFeature *f : map()->allFeatures())
        all << f->capId() + "/" + f->id();
    QCOMPARE(all, (QStringList{"PL/F1", "PL/F2", "OT/F1"}));
}

// ----------------------------------------------------------------- lookups

void TestMapModel::lookups_data()
{
    // "lookup" picks the call to make; "first" and "second" are the ids passed to it.
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("found"); // what the result names, "" for null
    QTest::addColumn<QString>("warning");

    // In every lookup, ids match case-sensitively, an unknown id gives null with no message, and
    // an empty id gives null with exactly one warning.
    QTest::newRow("category") << "cap" << "OT" << "" << "Others" << "";
    QTest::newRow("category, case differs") << "cap" << "ot" << "" << "" << "";
    QTest::newRow("category, empty id") << "cap" << "" << "" << ""
        << "Warning searching with empty Id  in tMap::findFeatureCapWithId()";
    QTest::newRow("feature by ids") << "ftr" << "PL" << "F2" << "Places (relief)" << "";
    QTest::newRow("feature by ids, other category") << "ftr" << "OT" << "F1" << "Others" << "";
    QTest::newRow("feature by ids, unknown category") << "ftr" << "XX" << "F1" << "" << "";
    QTest::newRow("feature by ids, empty category id") << "ftr" << "" << "F1" << ""
        << "Warning searching with empty CapId   in tMap::findFeatureWithIds()";
    QTest::newRow("feature by ids, empty feature id") << "ftr" << "PL" << "" << ""
        << "Warning searching with empty FtrId   in tMap::findFeatureWithIds()";
    // With both ids empty only the category warning appears, so the category id is checked first.
    QTest::newRow("both empty: the category id is named") << "ftr" << "" << "" << ""
        << "Warning searching with empty CapId   in tMap::findFeatureWithIds()";
    QTest::newRow("feature in category") << "capftr" << "F1" << "" << "Places" << "";
    QTest::newRow("feature in category, case differs") << "capftr" << "f1" << "" << "" << "";
    QTest::newRow("feature in category, empty") << "capftr" << "" << "" << ""
        << "Warning searching with empty Id in tMapFeatureCap::featureWithId()";
    QTest::newRow("item in category") << "capitem" << "I1" << "" << "Bergstadt" << "";
    // The lower-case "i1" finds its own item, not I1.
    QTest::newRow("item in category, lower case twin") << "capitem" << "i1" << "" << "lower case twin" << "";
    QTest::newRow("item in category, unknown") << "capitem" << "I9" << "" << "" << "";
    QTest::newRow("item in category, empty") << "capitem" << "" << "" << ""
        << "Warning searching with empty Id in tMapFeatureCap::findMapItemWithId()";
    // Feature F2 searches the item list it shares with its category, so I2 is found; its name is
    // the stored English text.
    QTest::newRow("item of feature") << "ftritem" << "I2" << "" << "  Lake   City " << "";
    QTest::newRow("item of feature, empty") << "ftritem" << "" << "" << ""
        << "Warning .. searching with empty Id in findMapItemWithId() ";
    QTest::newRow("map") << "map" << "ML" << "" << "Modelland" << "";
    QTest::newRow("map, case differs") << "map" << "ml" << "" << "" << "";
    QTest::newRow("map, empty id") << "map" << "" << "" << ""
        << "Warning searching with empty Id in tMapManager::findMapWithId()";
}

void TestMapModel::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, found);
    QFETCH(QString, warning);

    const tMapFeatureCap *places = map()->featureCaps().at(0);
    // The capture starts after the fetches, so only messages from the lookup itself are compared.
    testsupport::MessageCapture capture;
    QString result;
    if (lookup == "cap") {
        if (const tMapFeatureCap *c = map()->findFeatureCapWithId(first))
            result = c->name();
    } else if (lookup == "ftr") {
        if (const tMapFeature *f = map()->findFeatureWithIds(first, second))
            result = f->displayName();
    } else if (lookup == "capftr") {
        if (const tMapFeature *f = places->featureWithId(first))
            result = f->displayName();
    } else if (lookup == "capitem") {
        if (const tMapItem *i = places->findMapItemWithId(first))
            result = i->text();
    } else if (lookup == "ftritem") {
        if (const tMapItem *i = places->features().at(1)->findMapItemWithId(first))
            result = i->text();
    } else if (lookup == "map") {
        if (const tMap *m = maps->findMapWithId(first))
            result = m->displayName();
    }
    QCOMPARE(result, found);
    // Each row expects no message or exactly one.
    QCOMPARE(capture.lines(), warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestMapModel::lookupsWithoutOwners()
{
    // Built by hand, with a German name that stays unused while English is current.
    tMapBackgroundRecord node;
    node.id = "B";
    node.name = "Alone";
    node.trName = {{int(QLocale::German), "Allein"}};
    testsupport::MessageCapture capture;
    // A feature without a category answers null for its items, map and map name, null QStrings for
    // capId and mapName, and finds no item, all without any warning.
    const tMapFeature feature(nullptr, node);
    QCOMPARE(feature.displayName(), QString("Alone"));
    QVERIFY(!feature.capItems());
    QVERIFY(feature.capId().isNull());
    QVERIFY(feature.mapName().isNull());
    QVERIFY(!feature.map());
    QVERIFY(!feature.findMapItemWithId("x"));
    QVERIFY(capture.lines().isEmpty());

    // A default record has no Id, so building the category warns once; mapName() and
    // levelManager() without a map add no messages.
    const tMapFeatureCap category(nullptr, tMapFeatureRecord());
    QVERIFY(category.mapName().isNull());
    QVERIFY(!category.levelManager());
    // Both warnings of the category: the one of the missing Id when it is made.
    QCOMPARE(capture.lines(), QStringList{"Warning .. missing Id on tMapFeatureCap "});

    tMap orphan(nullptr);
    // A map with no manager has an empty display name and no language manager.
    QVERIFY(orphan.displayName().isEmpty());
    QVERIFY(!orphan.languageManager());
    QVERIFY(!orphan.sameId(&orphan)); // empty ids never match
    QVERIFY(!orphan.completeReading()); // nothing was read
}

QUORVIA_TEST_MAIN(TestMapModel)
#include "tst_mapmodel.moc"
