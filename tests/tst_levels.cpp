// SPDX-License-Identifier: GPL-3.0-or-later
// Levels and the level manager: kinds, names and sort ids, the matching
// rules of level maps, features and items, the cumulative standard levels,
// lookups and listings, delete with commit and rollback, and level
// structures that stay readable while something still points into them.
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <QtTest>

using testsupport::MessageCapture;

namespace {

QString item(const QString &id, const QString &text)
{
    return QStringLiteral("<Item Id=\"%1\" Text=\"%2\" Btn=\"10;10\"/>").arg(id, text);
}

QString mapDoc(const QString &mapId, const QString &aiFileId, const QString &body)
{
    return QStringLiteral("<PelqML version=\"1.0\"><Head><Map DisplayName=\"%1\" Id=\"%1\" AiFileId=\"%2\"/></Head>"
                          "<Features>%3</Features></PelqML>")
        .arg(mapId, aiFileId, body);
}

// Testland in two documents (towns with two pictures; rivers) and a sea map.
// Levels met in reading order: 0, 1, 2.
QStringList testDocs()
{
    return {
        mapDoc("TL", "TL-Towns",
               "<Feature Name=\"Towns\" Id=\"TOWN\"><Backgrounds>"
               "<Background Id=\"POL\" Name=\"Towns\" ExportPix=\"t.png\"/>"
               "<Background Id=\"POL2\" Name=\"Towns 2\" ExportPix=\"t2.png\"/></Backgrounds>"
               "<Levels><Level Id=\"0\">" + item("T1", "Northport") + item("T2", "Lake City") + "</Level>"
               "<Level Id=\"1\">" + item("T3", "Hillbury") + "</Level></Levels></Feature>"),
        mapDoc("TL", "TL-Rivers",
               "<Feature Name=\"Rivers\" Id=\"RIV\"><Backgrounds>"
               "<Background Id=\"PHY\" Name=\"Rivers\" ExportPix=\"r.png\"/></Backgrounds>"
               "<Levels><Level Id=\"0\">" + item("R1", "Blue River") + "</Level>"
               "<Level Id=\"2\">" + item("R2", "Red River") + "</Level></Levels></Feature>"),
        mapDoc("SEA", "SEA",
               "<Feature Name=\"Islands\" Id=\"ISL\"><Backgrounds>"
               "<Background Id=\"ISLP\" Name=\"Islands\" ExportPix=\"i.png\"/></Backgrounds>"
               "<Levels><Level Id=\"2\">" + item("I1", "Far Isle") + "</Level>"
               "<Level Id=\"0\">" + item("I0", "Near Isle") + "</Level></Levels></Feature>"),
    };
}

// A map manager and a level manager that know each other, without an
// application object. The level manager goes first, as at shut-down.
struct Model {
    tMapManager maps{nullptr, nullptr, &levels, nullptr};
    tLevelManager levels{nullptr, &maps, nullptr};

    explicit Model(const QStringList &docs = testDocs())
    {
        int n = 0;
        for (const QString &doc : docs)
            maps.readDocument(QStringLiteral("%1.xml").arg(++n), doc);
    }

    tMapFeature *feature(const QString &map, const QString &cap, const QString &id)
    {
        tMap *m = maps.findMapWithId(map);
        return m ? m->findFeatureWithIds(cap, id) : nullptr;
    }
    tMapItem *mapItem(const QString &map, const QString &cap, const QString &ftr, const QString &id)
    {
        tMapFeature *f = feature(map, cap, ftr);
        return f ? f->findMapItemWithId(id) : nullptr;
    }
};

// "MAP:FTR=I1,I2;FTR2=...|MAP2:..." in the level's order.
QString dump(const tLevel *level)
{
    if (!level)
        return QStringLiteral("<null>");
    QStringList maps;
    for (tLevelMap *lm : level->mapList()) {
        QStringList features;
        for (tLevelMapFeature *lf : lm->featureList()) {
            QStringList ids;
            for (tMapItem *i : lf->itemList())
                ids << i->idString();
            features << lf->idString() + "=" + ids.join(",");
        }
        maps << lm->idString() + ":" + features.join(";");
    }
    return maps.join("|");
}

QStringList storedNames(const std::list<tLevel *> &levels)
{
    QStringList names;
    for (tLevel *l : levels)
        names << l->storedName();
    return names;
}

using testsupport::FakeTranslator;

} // namespace

class LevelsTest : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void stdLevelNames();
    void reservedNamesFollowLanguage();

    void readingBuildsStdLevels();
    void cumulativeStdLevels_data();
    void cumulativeStdLevels();
    void cumulativeWithGapsAndOddIds();
    void noMapsNoStdLevels();

    void levelFeatureAccessors();
    void addMapItemsRefusesRepeatsAndNulls();
    void emptyItemListStillMakesStructure();
    void mapsMatchedById();
    void itemsNotInLevel();
    void itemsOfAnotherCategory_data();
    void itemsOfAnotherCategory();
    void assignmentMerges();

    void getOrCreateLevel();
    void customNameOfSystemLevelIsRefused();
    void listingsByKind();
    void stdLevelsBySortIdTies();
    void deleteLevel();
    void lookupByNameFollowsEveryChange();

    void retiredStructuresStayReadable_data();
    void retiredStructuresStayReadable();
};

void LevelsTest::kinds_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stdId");
    QTest::addColumn<int>("sortId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("warns");

    QTest::newRow("std 0") << "0" << 0 << 0 << 0 << "Easy" << false;
    QTest::newRow("std 1") << "1" << 0 << 1 << 1 << "Middle" << false;
    QTest::newRow("std 2") << "2" << 0 << 2 << 2 << "Hard" << false;
    QTest::newRow("std 3") << "3" << 0 << 3 << 3 << "Expert" << false;
    QTest::newRow("std 4") << "4" << 0 << 4 << 4 << "Advanced" << false;
    QTest::newRow("std 7 shows as 4") << "7" << 0 << 7 << 7 << "Advanced" << false;
    QTest::newRow("std not a number") << "x" << 0 << -1 << -1 << QString() << true;
    QTest::newRow("std negative") << "-3" << 0 << -3 << -3 << QString() << true;
    QTest::newRow("all") << "All" << 1 << -1 << 100 << "All" << false;
    QTest::newRow("custom") << "Europe" << 2 << -1 << 1000 << "Europe" << false;
}

void LevelsTest::kinds()
{
    QFETCH(QString, storedName);
    QFETCH(int, kind);
    QFETCH(int, stdId);
    QFETCH(int, sortId);
    QFETCH(QString, name);
    QFETCH(bool, warns);

    MessageCapture capture;
    tLevelManager levels(nullptr);
    tLevel *level = levels.createLevel(storedName, kind);
    QVERIFY(level);
    QCOMPARE(level->levelType(), kind);
    QCOMPARE(level->stdId(), stdId);
    QCOMPARE(level->sortId(), sortId);
    QCOMPARE(level->name(), name);
    QCOMPARE(level->name().isNull(), name.isNull());
    QCOMPARE(level->storedName(), storedName);
    QVERIFY(level->isNamed(storedName));
    QVERIFY(!level->isNamed(storedName.toUpper() + "_"));
    QCOMPARE(level->isStd(), kind == 0);
    QCOMPARE(level->isAll(), kind == 1);
    QCOMPARE(level->isCustom(), kind == 2);
    QCOMPARE(level->isSystem(), kind != 2);
    QCOMPARE(level->grandSlamSize(), std::make_pair(2, 2));
    QVERIFY(!level->pixmap()); // no application, no icons
    QCOMPARE(capture.contains("Warning invalid std Id created in tLevelStd::tLevelStd"), warns);
    QCOMPARE(levels.levels(), std::list<tLevel *>{level});

    QVERIFY(!levels.createLevel("y", 3));
    QVERIFY(!tLevel::createLevel(nullptr, "y", -1));
}

void LevelsTest::stdLevelNames()
{
    QCOMPARE(tLevel::stdLevelNames(), QStringList({"Easy", "Middle", "Hard", "Expert", "Advanced"}));
    QVERIFY(tLevel::stdLevelName(-1).isNull());
    QCOMPARE(tLevel::stdLevelName(99), QString("Advanced"));
    QCOMPARE(tLevelAll::allName(), QString("All"));
    QCOMPARE(tLevel::reservedNames(), QStringList({"Easy", "Middle", "Hard", "Expert", "Advanced", "All"}));
    QVERIFY(tLevel::isReservedName("Hard"));
    QVERIFY(!tLevel::isReservedName("hard"));
    QVERIFY(!tLevel::isReservedName("2"));
}

void LevelsTest::reservedNamesFollowLanguage()
{
    FakeTranslator german;
    german.texts.insert("NewGameDialog|Easy", "Leicht");
    german.texts.insert("NewGameDialog|Hard", "Schwer");
    QCoreApplication::installTranslator(&german);
    tLevelManager levels(nullptr);
    tLevel *easy = levels.createLevel("0", 0);
    QCOMPARE(easy->name(), QString("Leicht"));
    QVERIFY(tLevel::isReservedName("Schwer"));
    QVERIFY(!tLevel::isReservedName("Hard"));
    QVERIFY(tLevel::isReservedName("All")); // never translated
    QVERIFY(levels.findLevel("0"));         // lookups use the stored name
    QVERIFY(!levels.findLevel("Leicht"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(easy->name(), QString("Easy"));
}

void LevelsTest::readingBuildsStdLevels()
{
    Model model;
    model.levels.commit();
    // Created in the order the documents first name each level id, before
    // the cumulative step holding only their own items.
    QCOMPARE(storedNames(model.levels.levels()), QStringList({"0", "1", "2"}));
    QCOMPARE(dump(model.levels.findLevel("0")), QString("TL:POL=T1,T2;POL2=T1,T2;PHY=R1|SEA:ISLP=I0"));
    QCOMPARE(dump(model.levels.findLevel("1")), QString("TL:POL=T3;POL2=T3"));
    QCOMPARE(dump(model.levels.findLevel("2")), QString("TL:PHY=R2|SEA:ISLP=I1"));
}

void LevelsTest::cumulativeStdLevels_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("contents");

    QTest::newRow("0 keeps its own") << "0" << "TL:POL=T1,T2;POL2=T1,T2;PHY=R1|SEA:ISLP=I0";
    // Own items first, then those of the lower levels, level by level.
    QTest::newRow("1 adds 0") << "1" << "TL:POL=T3,T1,T2;POL2=T3,T1,T2;PHY=R1|SEA:ISLP=I0";
    // Own maps and features first, in their old order; then what only the
    // lower levels had.
    QTest::newRow("2 adds 0 and 1") << "2" << "TL:PHY=R2,R1;POL=T1,T2,T3;POL2=T1,T2,T3|SEA:ISLP=I1,I0";
}

void LevelsTest::cumulativeStdLevels()
{
    QFETCH(QString, level);
    QFETCH(QString, contents);

    Model model;
    MessageCapture capture;
    model.levels.makeStdLevelsCumulative();
    QCOMPARE(dump(model.levels.findLevel(level)), contents);
    // Each level took in the lower levels' own items only: nothing came twice.
    QVERIFY(capture.lines().filter("more than once").isEmpty());
    QCOMPARE(model.levels.fullestStdLevel(), model.levels.findLevel("2"));
}

void LevelsTest::cumulativeWithGapsAndOddIds()
{
    // Only ids 0 and 2, plus a non-number id that every other level absorbs.
    Model model({mapDoc("M", "M",
                        "<Feature Name=\"C\" Id=\"C\"><Backgrounds><Background Id=\"F\" Name=\"F\"/></Backgrounds>"
                        "<Levels><Level Id=\"2\">" + item("B", "b") + "</Level>"
                        "<Level Id=\"x\">" + item("X", "x") + "</Level>"
                        "<Level Id=\"0\">" + item("A", "a") + "</Level></Levels></Feature>")});
    model.levels.makeStdLevelsCumulative();
    QCOMPARE(storedNames(model.levels.levelsOfType(0)), QStringList({"2", "x", "0"}));
    QCOMPARE(dump(model.levels.findLevel("x")), QString("M:F=X"));
    QCOMPARE(dump(model.levels.findLevel("0")), QString("M:F=A,X"));
    QCOMPARE(dump(model.levels.findLevel("2")), QString("M:F=B,X,A"));
    QCOMPARE(model.levels.fullestStdLevel(), model.levels.findLevel("2"));
    // The chooser shows no name for the odd level.
    QCOMPARE(model.levels.levelNamesOfType(0), QStringList({"Hard", QString(), "Easy"}));
}

void LevelsTest::noMapsNoStdLevels()
{
    Model model(QStringList{});
    model.levels.makeStdLevelsCumulative();
    QVERIFY(model.levels.levels().empty());
    QVERIFY(model.levels.stdLevelsBySortId().empty());
    QVERIFY(!model.levels.fullestStdLevel());
}

void LevelsTest::levelFeatureAccessors()
{
    Model model;
    tLevel *easy = model.levels.findLevel("0");
    tMapFeature *pol = model.feature("TL", "TOWN", "POL");
    QVERIFY(pol);
    tLevelMapFeature *lf = easy->levelMapFeature(pol);
    QVERIFY(lf);
    QCOMPARE(lf->feature(), pol);
    QCOMPARE(lf->level(), easy);
    QCOMPARE(lf->levelMap()->level(), easy);
    QCOMPARE(lf->levelMap()->map(), model.maps.findMapWithId("TL"));
    QCOMPARE(lf->featureName(), QString("Towns"));
    QCOMPARE(lf->idString(), QString("POL"));
    QCOMPARE(lf->capIdString(), QString("TOWN"));
    QCOMPARE(lf->pixName(), QString("t.png"));
    QCOMPARE(lf->mapName(), QString("TL"));
    QCOMPARE(lf->levelName(), QString("Easy"));
    QCOMPARE(lf->levelMap()->name(), QString("TL"));
    QCOMPARE(lf->findMapItem("T2"), model.mapItem("TL", "TOWN", "POL", "T2"));
    QVERIFY(!lf->findMapItem("t2"));
    QCOMPARE(int(lf->allCapItems().size()), 3);

    // Without map objects behind them, every text is a null string.
    tLevelMap bare(nullptr, nullptr);
    QVERIFY(bare.name().isNull());
    QVERIFY(bare.idString().isNull());
    tLevelMapFeature loose(nullptr, nullptr);
    QVERIFY(!loose.level());
    QVERIFY(loose.featureName().isNull());
    QVERIFY(loose.idString().isNull());
    QVERIFY(loose.capIdString().isNull());
    QVERIFY(loose.pixName().isNull());
    QVERIFY(loose.mapName().isNull());
    QVERIFY(loose.levelName().isNull());
    QVERIFY(loose.allCapItems().empty());
    QVERIFY(!easy->levelMapFeature(nullptr));
    QVERIFY(!easy->levelMap(nullptr));
}

void LevelsTest::addMapItemsRefusesRepeatsAndNulls()
{
    Model model;
    tLevel *custom = model.levels.createLevel("Mine", 2);
    tMapFeature *pol = model.feature("TL", "TOWN", "POL");
    tMapItem *t1 = model.mapItem("TL", "TOWN", "POL", "T1");
    tMapItem *t2 = model.mapItem("TL", "TOWN", "POL", "T2");

    MessageCapture capture;
    custom->addMapItems(pol, std::list<tMapItem *>{t1, nullptr, t2, t1});
    QCOMPARE(dump(custom), QString("TL:POL=T1,T2"));
    QCOMPARE(capture.lines(),
             QStringList({"Warning: trying to add NULL MapItem (%1) to tLevelMapFeature::addMapItems() ",
                          "Warning: trying to add MapItem (Northport) to tLevelMapFeature::addMapItems() more than once"}));
    QCOMPARE(custom->levelMapFeature(pol)->addMapItems({t2}), 2);
    custom->addMapItems(nullptr, {t1}); // no feature: nothing
    QCOMPARE(dump(custom), QString("TL:POL=T1,T2"));
}

void LevelsTest::emptyItemListStillMakesStructure()
{
    Model model;
    tLevel *custom = model.levels.createLevel("Mine", 2);
    custom->addMapItems(model.feature("SEA", "ISL", "ISLP"), std::list<tMapItem *>{});
    QCOMPARE(dump(custom), QString("SEA:ISLP="));
}

void LevelsTest::mapsMatchedById()
{
    // A second map object with the same Id (from another manager) shares the
    // level map; features are matched by identity, so it gets its own.
    Model model;
    tMapManager other(nullptr, nullptr, nullptr, nullptr);
    other.readDocument("copy.xml", testDocs().at(0));
    tMapFeature *otherPol = other.findMapWithId("TL")->findFeatureWithIds("TOWN", "POL");
    tLevel *custom = model.levels.createLevel("Mine", 2);
    custom->addMapItems(model.feature("TL", "TOWN", "POL"), {model.mapItem("TL", "TOWN", "POL", "T1")});
    custom->addMapItems(otherPol, {otherPol->findMapItemWithId("T1"), otherPol->findMapItemWithId("T2")});
    QCOMPARE(int(custom->mapList().size()), 1);
    // Items are matched by Id within a level feature: T1 of the copy is new
    // here only because it sits under the other feature object.
    QCOMPARE(dump(custom), QString("TL:POL=T1;POL=T1,T2"));
}

void LevelsTest::itemsNotInLevel()
{
    Model model;
    model.levels.makeStdLevelsCumulative();
    tMapFeature *pol = model.feature("TL", "TOWN", "POL");
    auto ids = [](const std::list<tMapItem *> &items) {
        QStringList out;
        for (tMapItem *i : items)
            out << i->idString();
        return out;
    };
    QCOMPARE(ids(model.levels.findLevel("0")->levelMapFeature(pol)->itemsNotInLevel()), QStringList({"T3"}));
    QVERIFY(model.levels.findLevel("1")->levelMapFeature(pol)->itemsNotInLevel().empty());
}

// One map whose category has `count` pictures and `count` items, all at
// level 0.
QString wideMapDoc(int count)
{
    QString backgrounds, items;
    for (int i = 0; i < count; ++i) {
        backgrounds += QStringLiteral("<Background Id=\"B%1\" Name=\"Picture %1\" ExportPix=\"b%1.png\"/>").arg(i);
        items += item(QStringLiteral("W%1").arg(i), QStringLiteral("Place %1").arg(i));
    }
    return mapDoc("WIDE", "WIDE", "<Feature Name=\"Places\" Id=\"PL\"><Backgrounds>" + backgrounds
                      + "<Background Id=\"B0\" Name=\"Again\" ExportPix=\"again.png\"/></Backgrounds><Levels><Level Id=\"0\">"
                      + items + "</Level></Levels></Feature>");
}

void LevelsTest::itemsOfAnotherCategory_data()
{
    // Below and above the length from which a list gets a table.
    QTest::addColumn<int>("count");
    QTest::newRow("few") << 3;
    QTest::newRow("many") << 40;
}

void LevelsTest::itemsOfAnotherCategory()
{
    QFETCH(int, count);
    MessageCapture capture;
    Model model({wideMapDoc(count), testDocs().at(0)});
    // The repeated picture Id is refused, however many came before.
    QVERIFY(capture.lines().contains("Warning .. trying to appendFeature (WIDE - Again) more than once"));
    tMap *wide = model.maps.findMapWithId("WIDE");
    QCOMPARE(wide->featureCaps().at(0)->features().size(), count);
    tLevel *level = model.levels.findLevel("0");
    QVERIFY(level);
    for (int i = 0; i < count; ++i) {
        tMapFeature *feature = wide->findFeatureWithIds("PL", QStringLiteral("B%1").arg(i));
        QVERIFY(feature);
        QCOMPARE(feature->name(), QStringLiteral("Picture %1").arg(i));
        tLevelMapFeature *held = level->levelMapFeature(feature);
        QCOMPARE(held->feature(), feature);
        QCOMPARE(int(held->itemList().size()), count);
        QVERIFY(held->itemsNotInLevel().empty());
    }
    QCOMPARE(int(level->levelMap(wide)->featureList().size()), count);

    // A custom level: every other item of the category, then items of
    // another category (found by their Id, and refused again by it).
    tMapFeature *first = wide->findFeatureWithIds("PL", "B0");
    tLevel *custom = model.levels.createLevel("Mixed", 2);
    std::list<tMapItem *> half;
    for (int i = 0; i < count; i += 2)
        half.push_back(first->findMapItemWithId(QStringLiteral("W%1").arg(i)));
    custom->addMapItems(first, half);
    tLevelMapFeature *mixed = custom->levelMapFeature(first);
    tMapItem *t1 = model.mapItem("TL", "TOWN", "POL", "T1");
    tMapItem *w1 = first->findMapItemWithId("W1");
    QVERIFY(!mixed->findMapItem("T1"));
    QCOMPARE(mixed->addMapItems({t1, t1}), int(half.size()) + 1);
    QCOMPARE(mixed->findMapItem("T1"), t1);
    QCOMPARE(mixed->findMapItem("W0"), first->findMapItemWithId("W0"));
    QVERIFY(!mixed->findMapItem("W1"));
    QCOMPARE(int(mixed->itemsNotInLevel().size()), count / 2);
    QCOMPARE(mixed->itemsNotInLevel().front(), w1);
    // An item of the same Id as one held, from another category: refused.
    tMapManager copy(nullptr, nullptr, nullptr, nullptr);
    copy.readDocument("copy.xml", wideMapDoc(count));
    tMapItem *otherW0 = copy.findMapWithId("WIDE")->findFeatureWithIds("PL", "B0")->findMapItemWithId("W0");
    QCOMPARE(mixed->addMapItems({otherW0}), int(half.size()) + 1);
    QVERIFY(mixed->findMapItem("W0") != otherW0);
    // One of an Id not held yet is kept, and found by it.
    tMapItem *otherW1 = copy.findMapWithId("WIDE")->findFeatureWithIds("PL", "B0")->findMapItemWithId("W1");
    QCOMPARE(mixed->addMapItems({otherW1, w1}), int(half.size()) + 2);
    QCOMPARE(mixed->findMapItem("W1"), otherW1);
    // The category's own W1 is not held: the copy took its Id.
    QCOMPARE(mixed->itemsNotInLevel().front(), w1);
}

void LevelsTest::assignmentMerges()
{
    Model model;
    tLevel *a = model.levels.createLevel("A", 2);
    a->addMapItems(model.feature("SEA", "ISL", "ISLP"), {model.mapItem("SEA", "ISL", "ISLP", "I1")});
    tLevel *easy = model.levels.findLevel("0");
    *a = *easy; // takes the name and adds the contents to its own
    QCOMPARE(a->storedName(), QString("0"));
    QCOMPARE(dump(a), QString("SEA:ISLP=I1,I0|TL:POL=T1,T2;POL2=T1,T2;PHY=R1"));
    *a = *a;
    QCOMPARE(dump(a), QString("SEA:ISLP=I1,I0|TL:POL=T1,T2;POL2=T1,T2;PHY=R1"));

    std::unique_ptr<tLevel> copy(easy->clone());
    QCOMPARE(copy->levelType(), 0);
    QCOMPARE(copy->stdId(), 0);
    QCOMPARE(dump(copy.get()), dump(easy));
}

void LevelsTest::getOrCreateLevel()
{
    Model model;
    MessageCapture capture;
    QVERIFY(!model.levels.getOrCreateLevel(QString(), 2));
    QVERIFY(!model.levels.getOrCreateLevel("", 0));
    QVERIFY(capture.lines().isEmpty());
    QVERIFY(!model.levels.findLevel(""));

    tLevel *europe = model.levels.getOrCreateLevel("Europe", 2);
    QVERIFY(europe && europe->isCustom());
    QCOMPARE(model.levels.getOrCreateLevel("Europe", 2), europe);
    QVERIFY(!model.levels.findLevel("europe")); // exact
    QCOMPARE(model.levels.getOrCreateLevel("1", 0), model.levels.findLevel("1"));
    QCOMPARE(int(model.levels.levels().size()), 4);
}

void LevelsTest::customNameOfSystemLevelIsRefused()
{
    // A custom level never pours its items into a standard level, and a
    // standard level never into a custom one.
    Model model;
    const QString before = dump(model.levels.findLevel("0"));
    QVERIFY(!model.levels.getOrCreateLevel("0", 2));
    QCOMPARE(dump(model.levels.findLevel("0")), before);
    QCOMPARE(model.levels.customLevelCount(), 0);
    model.levels.createLevel("All", 1);
    QVERIFY(!model.levels.getOrCreateLevel("All", 2));
    model.levels.getOrCreateLevel("Mine", 2);
    QVERIFY(!model.levels.getOrCreateLevel("Mine", 0));
    QCOMPARE(int(model.levels.levels().size()), 5);
}

void LevelsTest::listingsByKind()
{
    Model model;
    model.levels.getOrCreateLevel("Zoo", 2);
    model.levels.createLevel("All", 1);
    model.levels.getOrCreateLevel("Alps", 2);
    QCOMPARE(storedNames(model.levels.levels()), QStringList({"0", "1", "2", "Zoo", "All", "Alps"}));
    QCOMPARE(storedNames(model.levels.levelsOfType(2)), QStringList({"Zoo", "Alps"}));
    QCOMPARE(storedNames(model.levels.levelsOfType(1)), QStringList({"All"}));
    QCOMPARE(model.levels.levelNamesOfType(0), QStringList({"Easy", "Middle", "Hard"}));
    QCOMPARE(model.levels.customLevelNames(), QStringList({"Zoo", "Alps"}));
    QCOMPARE(model.levels.customLevelCount(), 2);
    QVERIFY(model.levels.levelsOfType(5).empty());
    QCOMPARE(model.levels.findMapWithId("SEA"), model.maps.findMapWithId("SEA"));
    tLevelManager alone(nullptr);
    QVERIFY(!alone.findMapWithId("SEA"));
}

void LevelsTest::stdLevelsBySortIdTies()
{
    tLevelManager levels(nullptr);
    tLevel *one = levels.createLevel("1", 0);
    levels.createLevel("01", 0); // the same number: the first one counts
    tLevel *zero = levels.createLevel("0", 0);
    levels.createLevel("Mine", 2);
    const std::map<int, tLevel *> bySort = levels.stdLevelsBySortId();
    QCOMPARE(bySort.size(), size_t(2));
    QCOMPARE(bySort.at(0), zero);
    QCOMPARE(bySort.at(1), one);
    QCOMPARE(levels.fullestStdLevel(), one);
}

void LevelsTest::lookupByNameFollowsEveryChange()
{
    // The first live level of a name is found, whatever changed the list
    // or the names since the last lookup.
    Model model;
    tLevel *easy = model.levels.findLevel("0");
    tLevel *first = model.levels.createLevel("Twin", 2);
    tLevel *second = model.levels.createLevel("Twin", 2); // the manager does not check names
    QCOMPARE(model.levels.findLevel("Twin"), first);
    QCOMPARE(model.levels.customLevelCount(), 2);
    model.levels.commit();
    QVERIFY(model.levels.deleteLevel(first));
    QCOMPARE(model.levels.findLevel("Twin"), second);
    QCOMPARE(model.levels.customLevelCount(), 1);
    model.levels.rollback();
    QCOMPARE(model.levels.findLevel("Twin"), first);
    QCOMPARE(model.levels.customLevelCount(), 2);

    // A level that takes another's name by assignment answers to it.
    tLevel *other = model.levels.getOrCreateLevel("Other", 2);
    *other = *easy;
    QVERIFY(!model.levels.findLevel("Other"));
    QCOMPARE(model.levels.findLevel("0"), easy); // the first of that name
    QVERIFY(model.levels.deleteLevel(first));
    model.levels.commit();
    QCOMPARE(model.levels.findLevel("Twin"), second);
    model.levels.clear();
    QVERIFY(!model.levels.findLevel("Twin"));
    QCOMPARE(model.levels.customLevelCount(), 0);
    QVERIFY(model.levels.getOrCreateLevel("Twin", 2) != second);
}

void LevelsTest::deleteLevel()
{
    Model model;
    model.levels.makeStdLevelsCumulative();
    tLevel *mine = model.levels.getOrCreateLevel("Mine", 2);
    model.levels.commit(); // the Level Editor opens

    QVERIFY(!model.levels.deleteLevel(nullptr));
    QVERIFY(!model.levels.deleteLevel(model.levels.findLevel("0")));
    QCOMPARE(int(model.levels.levelsOfType(0).size()), 3);

    // Delete, then Cancel: listed again.
    QVERIFY(model.levels.deleteLevel(mine));
    QVERIFY(!model.levels.findLevel("Mine"));
    QCOMPARE(model.levels.customLevelCount(), 0);
    model.levels.rollback();
    QCOMPARE(model.levels.findLevel("Mine"), mine);

    // Delete, then Ok: out of every listing, and gone at the next opening.
    QVERIFY(model.levels.deleteLevel(mine));
    QVERIFY(model.levels.customLevelNames().isEmpty());
    model.levels.commit();
    QVERIFY(!model.levels.findLevel("Mine"));
    QVERIFY(!model.levels.deleteLevel(mine)); // no longer listed

    // New in the editor, then Cancel: gone, also when deleted again before.
    tLevel *fresh = model.levels.getOrCreateLevel("Fresh", 2);
    QVERIFY(model.levels.deleteLevel(fresh));
    model.levels.rollback();
    QVERIFY(!model.levels.findLevel("Fresh"));
    QCOMPARE(storedNames(model.levels.levels()), QStringList({"0", "1", "2"}));
}

void LevelsTest::retiredStructuresStayReadable_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted and committed") << "delete";
    QTest::newRow("new, then cancelled") << "rollback";
    QTest::newRow("contents replaced") << "clearMaps";
    QTest::newRow("manager cleared") << "clear";
}

void LevelsTest::retiredStructuresStayReadable()
{
    // A game and the map view keep pointers to the level feature they show;
    // the level structures must outlive every way the editor drops them.
    QFETCH(QString, how);

    Model model;
    if (how != "rollback")
        model.levels.commit();
    tLevel *mine = model.levels.getOrCreateLevel("Mine", 2);
    if (how != "rollback")
        model.levels.commit();
    tMapFeature *pol = model.feature("TL", "TOWN", "POL");
    mine->addMapItems(pol, {model.mapItem("TL", "TOWN", "POL", "T3")});
    tLevelMapFeature *shown = mine->levelMapFeature(pol);
    tLevel *gameLevel = mine;

    if (how == "delete") {
        model.levels.deleteLevel(mine);
        model.levels.commit();
    } else if (how == "rollback") {
        model.levels.rollback();
    } else if (how == "clearMaps") {
        mine->clearMaps();
        QVERIFY(mine->mapList().empty());
        mine->addMapItems(pol, {model.mapItem("TL", "TOWN", "POL", "T1")});
        QVERIFY(mine->levelMapFeature(pol) != shown);
    } else {
        model.levels.clear();
        QVERIFY(model.levels.levels().empty());
    }

    // Reading through the old pointers must not touch freed memory.
    QCOMPARE(shown->levelName(), QString("Mine"));
    QCOMPARE(shown->featureName(), QString("Towns"));
    QCOMPARE(shown->mapName(), QString("TL"));
    QCOMPARE(int(shown->itemList().size()), 1);
    QCOMPARE(shown->itemList().front()->idString(), QString("T3"));
    QCOMPARE(int(shown->itemsNotInLevel().size()), 2);
    QCOMPARE(gameLevel->name(), QString("Mine"));
    QCOMPARE(shown->level(), gameLevel);
}

QUORVIA_TEST_MAIN(LevelsTest)
#include "tst_levels.moc"
