// SPDX-License-Identifier: GPL-3.0-or-later
// The Level Editor's check tree over the fixture maps and the real data:
// marks of a fresh tree, independent marks of parents and children, loading
// a level, the at-least-one rule for toggles and for Check/Uncheck of a
// selection, hidden children leaving the selection, the sibling order and
// writing the tree back into a level.
#include "app/application.h"
#include "dialogs/LevelEditorDialog.h"
#include "dialogs/LevelEditorLv.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "testsupport.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <memory>

namespace {

using Contents = QSet<QString>;

// What a level holds, as "map/feature/item" ids.
Contents contentsOf(const tLevel *level)
{
    // Each key joins the map id, the feature's category id and own id (joined by a dot), and the
    // item id with slashes, as in "TL/TOWN.POL/T1". A set is used so that order and duplicates
    // play no part when the result is compared with checkedInTree, which must build the same text
    // from the tree side.
    Contents out;
    for (tLevelMap *levelMap : level->mapList())
        for (tLevelMapFeature *levelFeature : levelMap->featureList())
            for (tMapItem *item : levelFeature->itemList())
                out << levelMap->idString() + "/" + levelFeature->capIdString() + "."
                           + levelFeature->idString() + "/" + item->idString();
    return out;
}

// What the tree has checked along checked maps and features.
Contents checkedInTree(LevelEditorLv *lv)
{
    // An item counts only when it, its feature and its map are all on. For example, a checked town
    // under an unchecked map is left out, so the set matches what a level written from the tree
    // would hold.
    Contents out;
    for (LevelEditorLviMap *m : lv->mapEntries()->entries()) {
        if (!m->isOn())
            continue;
        for (LevelEditorLviFeature *f : m->children()->entries()) {
            if (!f->isOn())
                continue;
            for (LevelEditorLviMapItem *i : f->children()->entries())
                if (i->isOn())
                    out << m->map()->id() + "/" + f->feature()->capId() + "." + f->feature()->id() + "/"
                               + i->mapItem()->idString();
        }
    }
    return out;
}

// Each test builds its own World, so no marks, levels or user data carry over from an earlier
// test. Members are destroyed in reverse order of declaration, so the editor goes before the
// application it was given.
struct World {
    // Path of the fresh user database. It is declared before app, so it is already set when app's
    // initializer reads it.
    QString userDb;
    std::unique_ptr<tApplication> app;
    std::unique_ptr<LevelEditorWidget> editor;

    // The application starts from the given read-only data database and an empty user database
    // under a fresh home directory.
    explicit World(const QString &dataDb)
        : userDb(testsupport::freshHome() + "/User.sq"), app(testsupport::startApplication(dataDb, userDb))
    {
        // The editor gets a raw pointer to the application and no parent, so the unique_ptr alone
        // owns it.
        editor = std::make_unique<LevelEditorWidget>(app.get(), nullptr);
    }
    LevelEditorLv *lv() const { return editor->tree(); }
    // Shown and active, as the editor is when the user types in it: keys
    // then reach its tree, not the shortcuts of another window.
    void showEditor() const
    {
        // Keyboard tests depend on these steps. Without an active window, QTest::keyClick could
        // miss the tree.
        editor->show();
        editor->activateWindow();
        QApplication::setActiveWindow(editor.get());
        (void)QTest::qWaitForWindowActive(editor.get());
    }
    tLevelManager *levels() const { return app->levelManager(); }

    // Linear search by map id. It returns null when no map matches, and callers QVERIFY the result
    // before using it.
    LevelEditorLviMap *mapEntry(const QString &id) const
    {
        for (LevelEditorLviMap *m : lv()->mapEntries()->entries())
            if (m->map()->id() == id)
                return m;
        return nullptr;
    }
    LevelEditorLviFeature *featureEntry(const QString &map, const QString &id) const
    {
        // Matches on the category id only, so the first feature of that category wins. The
        // trailing note says the fixture has one feature per category.
        LevelEditorLviMap *m = mapEntry(map);
        if (m)
            for (LevelEditorLviFeature *f : m->children()->entries())
                if (f->feature()->capId() == id) // one feature per category here
                    return f;
        return nullptr;
    }
    LevelEditorLviMapItem *itemEntry(const QString &map, const QString &feature, const QString &id) const
    {
        // Each lookup builds on the one above it, so a null at any level comes back as a null
        // item.
        LevelEditorLviFeature *f = featureEntry(map, feature);
        if (f)
            for (LevelEditorLviMapItem *i : f->children()->entries())
                if (i->mapItem()->idString() == id)
                    return i;
        return nullptr;
    }
    QStringList itemTexts(LevelEditorLviFeature *f) const
    {
        QStringList out;
        // Reads column 2 of each child in its current display order, so the result shows how the
        // tree sorted the items.
        for (int i = 0; i < f->childCount(); ++i)
            out << f->child(i)->text(2);
        return out;
    }
};

} // namespace

// Each private slot is one QtTest case. For each slot with a _data partner, QtTest first runs the
// partner to build the rows, then runs the test once per row.
class TestLevelEditorTree : public QObject
{
    Q_OBJECT

private slots:
    void freshTreeHoldsEverythingChecked();
    void parentAndChildMarksAreIndependent();
    void loadingAStandardLevel();
    void loadingKeepsMarksUnderMissingMaps();
    void userToggleKeepsOneCheckedSibling();
    void minusOnAWholeFeatureKeepsOne();
    void checkingNeverRefuses();
    void closedParentsDropTheirChildrenFromTheSelection();
    void saveIntoWritesExactlyTheCheckedItems();
    void saveIntoLeavesOtherLevelsAlone();
    void newLevelCopiesTheFullestStandardLevel();
    void realDataRoundTrip();
    void writtenInDataOrder();
    void checkChangeNeverResorts_data();
    void checkChangeNeverResorts();
    void spaceTogglesFromAnyColumn_data();
    void spaceTogglesFromAnyColumn();
    void collapsingDeselectsHiddenRows();
};

// A tree built with no level loaded must list every map, feature and item, all checked.
void TestLevelEditorTree::freshTreeHoldsEverythingChecked()
{
    World w(testsupport::fixtureDbPath());
    tMapManager *maps = w.app->mapManager();
    QVERIFY(maps);
    // One top-level entry per map known to the map manager.
    QCOMPARE(w.lv()->topLevelItemCount(), int(maps->maps().size()));

    // Expected item count over all features of all maps. A feature whose capItems is null adds
    // zero.
    int items = 0;
    for (tMap *map : maps->maps())
        for (tMapFeature *feature : map->allFeatures())
            items += feature->capItems() ? int(feature->capItems()->size()) : 0;
    int seenItems = 0;
    // The iterator visits entries at every depth. The missing auto-tristate flag means Qt does not
    // derive a parent's mark from its children's marks.
    for (QTreeWidgetItemIterator it(w.lv()); *it; ++it) {
        QCOMPARE((*it)->checkState(0), Qt::Checked);
        QVERIFY(!((*it)->flags() & Qt::ItemIsAutoTristate));
        // Only item-level entries are counted, so the total can be compared with the data count
        // above.
        if (dynamic_cast<LevelEditorLviMapItem *>(*it))
            ++seenItems;
    }
    QCOMPARE(seenItems, items);

    // Texts one column further right at each depth; item texts simplified.
    LevelEditorLviFeature *towns = w.featureEntry("TL", "TOWN");
    QVERIFY(towns);
    // A feature leaves column 0 empty and shows its name in column 1. A map shows its name in
    // column 0.
    QCOMPARE(towns->text(0), QString());
    QCOMPARE(towns->text(1), towns->feature()->displayName());
    QCOMPARE(w.mapEntry("TL")->text(0), w.mapEntry("TL")->map()->displayName());
    // Sorted by the item column, descending, checked entries first.
    QCOMPARE(w.itemTexts(towns), QStringList({"Northport", "Lake City", "Hillbury"}));
}

// trySetState returns whether the change was taken. It is used here where the at-least-one rule
// allows each change.
void TestLevelEditorTree::parentAndChildMarksAreIndependent()
{
    World w(testsupport::fixtureDbPath());
    LevelEditorLviMapItem *t1 = w.itemEntry("TL", "TOWN", "T1");
    LevelEditorLviFeature *towns = w.featureEntry("TL", "TOWN");
    LevelEditorLviMap *tl = w.mapEntry("TL");
    QVERIFY(t1 && towns && tl);

    // T1 can go because T2 and T3 stay checked in the same feature.
    QVERIFY(t1->trySetState(false));
    QCOMPARE(t1->checkState(0), Qt::Unchecked);
    QCOMPARE(towns->checkState(0), Qt::Checked); // never partly checked
    QCOMPARE(tl->checkState(0), Qt::Checked);

    // Unchecking a map (another one stays checked) leaves its features be.
    QVERIFY(w.lv()->topLevelItemCount() > 1);
    QVERIFY(tl->trySetState(false));
    QCOMPARE(towns->checkState(0), Qt::Checked);
    QCOMPARE(w.itemEntry("TL", "TOWN", "T2")->checkState(0), Qt::Checked);
    // Checking the map again restores only the map's own mark. T1 keeps the unchecked mark it was
    // given before.
    QVERIFY(tl->trySetState(true));
    QCOMPARE(t1->checkState(0), Qt::Unchecked);
    // trySetState counts as a user change, unlike loadLevel below.
    QVERIFY(w.editor->isModified());
}

// Loading a level must check exactly what it holds, leaving everything else unchecked.
void TestLevelEditorTree::loadingAStandardLevel()
{
    World w(testsupport::fixtureDbPath());
    tLevel *easy = w.levels()->findLevel("0");
    QVERIFY(easy);
    w.lv()->loadLevel(easy);
    // Comparing whole sets catches both missing and extra checked items.
    QCOMPARE(checkedInTree(w.lv()), contentsOf(easy));
    QCOMPARE(w.itemEntry("TL", "TOWN", "T1")->checkState(0), Qt::Checked);
    QCOMPARE(w.itemEntry("TL", "TOWN", "T3")->checkState(0), Qt::Unchecked);
    QVERIFY(!w.editor->isModified()); // loading is no user change

    // The next level holds Hillbury as well.
    tLevel *middle = w.levels()->findLevel("1");
    QVERIFY(middle);
    // A second load replaces the first. T3, unchecked after level "0", becomes checked because
    // level "1" holds it.
    w.lv()->loadLevel(middle);
    QCOMPARE(w.itemEntry("TL", "TOWN", "T3")->checkState(0), Qt::Checked);
    QCOMPARE(checkedInTree(w.lv()), contentsOf(middle));
    w.lv()->loadLevel(nullptr); // nothing happens
    QCOMPARE(checkedInTree(w.lv()), contentsOf(middle));
}

// Loading a level that has no entry for a map unchecks that map but keeps the item marks beneath
// it.
void TestLevelEditorTree::loadingKeepsMarksUnderMissingMaps()
{
    World w(testsupport::fixtureDbPath());
    LevelEditorLviMapItem *t2 = w.itemEntry("TL", "TOWN", "T2");
    QVERIFY(t2);
    // T2 is unchecked by hand before the load, so the test can see whether the load touches it.
    QVERIFY(t2->trySetState(false));

    // A level without Testland.
    tLevel *other = w.levels()->getOrCreateLevel("NoTestland", tLevel::KindCustom);
    QVERIFY(other);
    // Builds a custom level holding the first item of each non-empty feature of every map except
    // TL.
    for (LevelEditorLviMap *m : w.lv()->mapEntries()->entries())
        if (m->map()->id() != "TL")
            for (tMapFeature *f : m->map()->allFeatures())
                if (f->capItems() && !f->capItems()->isEmpty())
                    other->addMapItems(f, {f->capItems()->first()});
    // Guards against an empty level, which would make the load below prove nothing.
    QVERIFY(!other->mapList().empty());
    w.lv()->loadLevel(other);
    QCOMPARE(w.mapEntry("TL")->checkState(0), Qt::Unchecked);
    // T2 keeps its hand-made mark and T1 stays checked, though the level said nothing about TL.
    QCOMPARE(t2->checkState(0), Qt::Unchecked);
    QCOMPARE(w.itemEntry("TL", "TOWN", "T1")->checkState(0), Qt::Checked);

    // Testland checked again: its old marks are written.
    w.mapEntry("TL")->setOn(true);
    tLevel *mine = w.levels()->getOrCreateLevel("Mine", tLevel::KindCustom);
    // With TL checked again, the write uses the marks kept from before the load: T1 is in, T2 is
    // out.
    w.lv()->saveInto(mine);
    QVERIFY(contentsOf(mine).contains("TL/TOWN.POL/T1"));
    QVERIFY(!contentsOf(mine).contains("TL/TOWN.POL/T2"));
    QCOMPARE(contentsOf(mine), checkedInTree(w.lv()));
}

// The user may uncheck items freely until only one checked item is left in a feature. The last one
// is refused with a message.
void TestLevelEditorTree::userToggleKeepsOneCheckedSibling()
{
    World w(testsupport::fixtureDbPath());
    LevelEditorLviFeature *towns = w.featureEntry("TL", "TOWN");
    LevelEditorLviMapItem *t1 = w.itemEntry("TL", "TOWN", "T1");
    LevelEditorLviMapItem *t2 = w.itemEntry("TL", "TOWN", "T2");
    LevelEditorLviMapItem *t3 = w.itemEntry("TL", "TOWN", "T3");
    QVERIFY(towns && t1 && t2 && t3);
    w.showEditor();
    w.lv()->expandAll();

    // The Space key on the current entry toggles its box, as the user does.
    auto toggle = [&](QTreeWidgetItem *item) {
        w.lv()->setCurrentItem(item);
        QTest::keyClick(w.lv(), Qt::Key_Space);
    };
    {
        // dismissed() must stay 0 here: two towns can be unchecked without any dialog appearing.
        testsupport::ModalDismisser dismisser;
        toggle(t1);
        toggle(t2);
        QCOMPARE(dismisser.dismissed(), 0);
    }
    QCOMPARE(t1->checkState(0), Qt::Unchecked);
    QCOMPARE(t2->checkState(0), Qt::Unchecked);
    QVERIFY(w.editor->isModified());

    // The last checked item of the feature stays checked, with the message.
    QString caption;
    QString text;
    // Records the caption and text of the next modal box and then closes it. A box that is not a
    // QMessageBox is closed directly, so the test does not block.
    testsupport::onNextModal([&](QWidget *box) {
        caption = box->windowTitle();
        if (auto *mb = qobject_cast<QMessageBox *>(box)) {
            text = mb->text();
            mb->accept();
        } else {
            box->close();
        }
    });
    // T3 is the last checked town, so this toggle must be refused.
    toggle(t3);
    QCOMPARE(t3->checkState(0), Qt::Checked);
    QCOMPARE(caption, QString("Cant remove all items"));
    QCOMPARE(text, QString("At least one item must remain checked in each (sub) list"));

    // A programmatic change is refused without a message.
    {
        testsupport::ModalDismisser dismisser;
        // Through trySetState the refusal shows only as a false return value.
        QVERIFY(!t3->trySetState(false));
        QCOMPARE(dismisser.dismissed(), 0);
    }
    QCOMPARE(t3->checkState(0), Qt::Checked);
}

// Minus over a fully selected feature unchecks all but one item and shows the message a single
// time.
void TestLevelEditorTree::minusOnAWholeFeatureKeepsOne()
{
    World w(testsupport::fixtureDbPath());
    LevelEditorLviFeature *towns = w.featureEntry("TL", "TOWN");
    QVERIFY(towns);
    w.showEditor();
    w.lv()->expandAll();
    // Every town item is selected, so Minus walks over all three.
    for (int i = 0; i < towns->childCount(); ++i)
        towns->child(i)->setSelected(true);
    // Once a selection exists, the Uncheck button is enabled.
    QVERIFY(w.editor->findChild<QPushButton *>("UnCheckButt")->isEnabled());

    testsupport::ModalDismisser dismisser;
    // The message appears once, not once per refused item.
    QTest::keyClick(w.lv(), Qt::Key_Minus);
    QCOMPARE(dismisser.dismissed(), 1); // once, after the walk
    int checked = 0;
    for (int i = 0; i < towns->childCount(); ++i)
        checked += towns->child(i)->checkState(0) == Qt::Checked ? 1 : 0;
    QCOMPARE(checked, 1);
    // The last one in tree order stayed.
    QCOMPARE(towns->child(towns->childCount() - 1)->checkState(0), Qt::Checked);
    QVERIFY(w.editor->isModified());
}

// Leaves only the last town checked, selects every entry, then presses Plus. Checking can only add
// marks, so no dialog should appear and every entry ends checked.
void TestLevelEditorTree::checkingNeverRefuses()
{
    World w(testsupport::fixtureDbPath());
    w.showEditor();
    w.lv()->expandAll();
    LevelEditorLviFeature *towns = w.featureEntry("TL", "TOWN");
    for (int i = 0; i < towns->childCount() - 1; ++i)
        static_cast<LevelEditorLvi *>(towns->child(i))->setOn(false);
    testsupport::ModalDismisser dismisser;
    for (QTreeWidgetItemIterator it(w.lv()); *it; ++it)
        (*it)->setSelected(true);
    QTest::keyClick(w.lv(), Qt::Key_Plus);
    QCOMPARE(dismisser.dismissed(), 0);
    for (QTreeWidgetItemIterator it(w.lv()); *it; ++it)
        QCOMPARE((*it)->checkState(0), Qt::Checked);
}

// A selected child must drop out of the selection when its parent is collapsed, so buttons and
// keys act only on visible rows.
void TestLevelEditorTree::closedParentsDropTheirChildrenFromTheSelection()
{
    World w(testsupport::fixtureDbPath());
    w.showEditor();
    LevelEditorLviMap *tl = w.mapEntry("TL");
    QVERIFY(tl && tl->childCount() > 0);
    QPushButton *check = w.editor->findChild<QPushButton *>("CheckButt");
    // With nothing selected, the Check button is disabled.
    QVERIFY(!check->isEnabled());

    tl->setExpanded(true);
    for (int i = 0; i < tl->childCount(); ++i)
        tl->child(i)->setSelected(true);
    QVERIFY(check->isEnabled());
    QCOMPARE(w.lv()->selectedItems().size(), tl->childCount());
    // Collapsing TL removes its selected features from the selection. Selecting TL afterwards
    // leaves it as the only selected entry.
    tl->setExpanded(false);
    tl->setSelected(true);
    QCOMPARE(w.lv()->selectedItems(), QList<QTreeWidgetItem *>({tl}));

    // Minus then acts on the map only (another map stays checked).
    static_cast<LevelEditorLvi *>(tl->child(0))->setOn(true);
    testsupport::ModalDismisser dismisser;
    // Minus acts on TL alone: the map goes unchecked while every feature under it stays checked.
    QTest::keyClick(w.lv(), Qt::Key_Minus);
    QCOMPARE(dismisser.dismissed(), 0);
    QCOMPARE(tl->checkState(0), Qt::Unchecked);
    for (int i = 0; i < tl->childCount(); ++i)
        QCOMPARE(tl->child(i)->checkState(0), Qt::Checked);

    // Clearing the selection disables Check again.
    w.lv()->clearSelection();
    QVERIFY(!check->isEnabled());
}

// saveInto must replace a level's contents with exactly the items checked along checked maps and
// features.
void TestLevelEditorTree::saveIntoWritesExactlyTheCheckedItems()
{
    World w(testsupport::fixtureDbPath());
    tLevel *mine = w.levels()->getOrCreateLevel("Mine", tLevel::KindCustom);
    QVERIFY(mine);
    mine->addMapsOf(*w.levels()->findLevel("0")); // replaced, not added to

    // setOn unchecks T2 directly, and below it unchecks every item of the other maps. The user
    // rule would refuse those changes, so saveInto must cope with features that have no checked
    // item.
    w.itemEntry("TL", "TOWN", "T2")->setOn(false);
    // A checked feature without a checked item is left out, and so is a
    // checked map all of whose checked features are so.
    for (LevelEditorLviMap *m : w.lv()->mapEntries()->entries()) {
        if (m->map()->id() == "TL")
            continue;
        for (LevelEditorLviFeature *f : m->children()->entries())
            for (LevelEditorLviMapItem *i : f->children()->entries())
                i->setOn(false);
    }
    w.lv()->saveInto(mine);
    const Contents saved = contentsOf(mine);
    QCOMPARE(saved, checkedInTree(w.lv()));
    QVERIFY(saved.contains("TL/TOWN.POL/T1"));
    QVERIFY(saved.contains("TL/TOWN.POL/T3"));
    QVERIFY(!saved.contains("TL/TOWN.POL/T2"));
    // Only TL is left in the level, and none of its written features is empty.
    for (tLevelMap *levelMap : mine->mapList()) {
        QCOMPARE(levelMap->idString(), QString("TL"));
        for (tLevelMapFeature *levelFeature : levelMap->featureList())
            QVERIFY(!levelFeature->itemList().empty());
    }

    // An unchecked map is not written, whatever its children hold.
    w.lv()->loadLevel(w.levels()->fullestStdLevel());
    w.mapEntry("TL")->setOn(false);
    w.lv()->saveInto(mine);
    for (tLevelMap *levelMap : mine->mapList())
        QVERIFY(levelMap->idString() != "TL");
    QVERIFY(!mine->mapList().empty());
}

// saveInto refuses standard levels and null. saveAs refuses a standard stored name and an empty
// name, returning null each time.
void TestLevelEditorTree::saveIntoLeavesOtherLevelsAlone()
{
    World w(testsupport::fixtureDbPath());
    tLevel *easy = w.levels()->findLevel("0");
    const Contents before = contentsOf(easy);
    // The fresh tree is fully checked, yet level "0" must come out unchanged.
    w.lv()->saveInto(easy); // the fresh tree holds more than Easy
    QCOMPARE(contentsOf(easy), before);
    w.lv()->saveInto(nullptr);
    // A standard stored name gives no custom level to write into.
    QCOMPARE(w.lv()->saveAs("0"), static_cast<tLevel *>(nullptr));
    QCOMPARE(contentsOf(easy), before);
    QCOMPARE(w.lv()->saveAs(QString()), static_cast<tLevel *>(nullptr));
}

// newLevel fills the new custom level from the fullest standard level, not from the tree: T1 is
// unchecked in the tree but still appears in the copy.
void TestLevelEditorTree::newLevelCopiesTheFullestStandardLevel()
{
    World w(testsupport::fixtureDbPath());
    tLevel *fullest = w.levels()->fullestStdLevel();
    QVERIFY(fullest);
    w.itemEntry("TL", "TOWN", "T1")->setOn(false);
    tLevel *fresh = w.lv()->newLevel("Fresh");
    QVERIFY(fresh && fresh->isCustom());
    QCOMPARE(fresh->storedName(), QString("Fresh"));
    QCOMPARE(contentsOf(fresh), contentsOf(fullest));
    QCOMPARE(w.levels()->findLevel("Fresh"), fresh);

    // The same name again: the same level, written again.
    w.itemEntry("TL", "TOWN", "T1")->setOn(false);
    // saveAs with an existing custom name returns that same level and writes the tree's current
    // marks into it.
    QCOMPARE(w.lv()->saveAs("Fresh"), fresh);
    QVERIFY(!contentsOf(fresh).contains("TL/TOWN.POL/T1"));
}

// Loading each standard level of the real data and saving it into one shared custom level must
// give the same contents each time. Because the same target is reused, this also shows that
// saveInto replaces what an earlier round wrote.
void TestLevelEditorTree::realDataRoundTrip()
{
    World w(testsupport::dataDbPath());
    // One entry per map of the data set (one document each).
    const int documents = QDir(testsupport::sourceDir() + "/data/ReadOnly/Maps").entryList({"*.xml"}, QDir::Files).size();
    QVERIFY(documents >= 9);
    QCOMPARE(w.lv()->topLevelItemCount(), documents);
    tLevel *copy = w.levels()->getOrCreateLevel("Copy", tLevel::KindCustom);
    for (const auto &entry : w.levels()->stdLevelsBySortId()) {
        tLevel *level = entry.second;
        w.lv()->loadLevel(level);
        w.lv()->saveInto(copy);
        QCOMPARE(contentsOf(copy), contentsOf(level));
        QVERIFY(!contentsOf(copy).isEmpty());
    }
}

// Each check filters the data's own list down to the elements the saved level holds. Equality
// means the saved list is in data order. For example, data maps A, B, C with saved C, A would
// filter to A, C and fail.
void TestLevelEditorTree::writtenInDataOrder()
{
    // Maps, features and items as the data lists them, whatever their
    // addresses: the same level is always stored the same way.
    World w(testsupport::dataDbPath());
    tLevel *copy = w.levels()->getOrCreateLevel("Copy", tLevel::KindCustom);
    w.lv()->loadLevel(w.levels()->fullestStdLevel());
    w.lv()->saveInto(copy);
    QList<tMap *> maps;
    for (tLevelMap *levelMap : copy->mapList())
        maps << levelMap->map();
    QList<tMap *> dataMaps;
    for (tMap *map : w.app->mapManager()->maps())
        if (maps.contains(map))
            dataMaps << map;
    QCOMPARE(maps, dataMaps);
    QVERIFY(maps.size() > 1);
    for (tLevelMap *levelMap : copy->mapList()) {
        QList<tMapFeature *> features;
        for (tLevelMapFeature *levelFeature : levelMap->featureList())
            features << levelFeature->feature();
        QList<tMapFeature *> dataFeatures;
        for (tMapFeature *feature : levelMap->map()->allFeatures())
            if (features.contains(feature))
                dataFeatures << feature;
        QCOMPARE(features, dataFeatures);
        for (tLevelMapFeature *levelFeature : levelMap->featureList()) {
            // itemList returns a std::list, which is copied into a QList so it can be compared
            // with the filtered data list.
            const std::list<tMapItem *> list = levelFeature->itemList();
            const QList<tMapItem *> items(list.begin(), list.end());
            QList<tMapItem *> dataItems;
            for (tMapItem *item : *levelFeature->feature()->capItems())
                if (items.contains(item))
                    dataItems << item;
            QCOMPARE(items, dataItems);
        }
    }
}

// Each row gives a sort column and direction to start from.
void TestLevelEditorTree::checkChangeNeverResorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::newRow("Map ascending") << 0 << int(Qt::AscendingOrder);
    QTest::newRow("Map descending") << 0 << int(Qt::DescendingOrder);
    QTest::newRow("Question descending") << 2 << int(Qt::DescendingOrder);
}

// After a sort by the user, a check change must not move rows. An explicit sort later uses the
// marks as they are at that moment.
void TestLevelEditorTree::checkChangeNeverResorts()
{
    QFETCH(int, column);
    QFETCH(int, order);
    World w(testsupport::dataDbPath());
    w.showEditor();
    LevelEditorLv *lv = w.lv();
    // Both calls are made, so the widget's own header-click handling runs as it would for a mouse
    // click.
    lv->sortByColumn(column, Qt::SortOrder(order));
    lv->slotHeaderClicked(column);
    // Lists the map names in their current row order.
    auto rows = [lv] {
        QStringList out;
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            out << lv->topLevelItem(i)->text(0);
        return out;
    };
    const QStringList before = rows();
    QVERIFY(before.size() > 2);
    // The user unchecks the second map and checks it again: the rows stay.
    QTreeWidgetItem *second = lv->topLevelItem(1);
    const QString name = second->text(0);
    lv->setCurrentItem(second);
    // Space unchecks the second map. The processEvents call lets any queued work run before the
    // rows are compared.
    QTest::keyClick(lv, Qt::Key_Space);
    QCOMPARE(second->checkState(0), Qt::Unchecked);
    QCoreApplication::processEvents();
    QCOMPARE(rows(), before);
    QCOMPARE(lv->topLevelItem(1)->text(0), name);
    // A click on the same place reaches the same map.
    QTest::keyClick(lv, Qt::Key_Space);
    QCOMPARE(second->checkState(0), Qt::Checked);
    QCOMPARE(rows(), before);

    // Sorting on purpose takes the marks of now: unchecked first.
    second->setCheckState(0, Qt::Unchecked);
    lv->sortByColumn(0, Qt::AscendingOrder);
    lv->slotHeaderClicked(0);
    QCOMPARE(lv->topLevelItem(0)->text(0), name);
}

void TestLevelEditorTree::spaceTogglesFromAnyColumn_data()
{
    // One row per column, 0 to 2.
    QTest::addColumn<int>("column");
    for (int c = 0; c < 3; ++c)
        QTest::addRow("column %d", c) << c;
}

// Space must toggle the current entry whichever of its cells holds the focus.
void TestLevelEditorTree::spaceTogglesFromAnyColumn()
{
    QFETCH(int, column);
    World w(testsupport::fixtureDbPath());
    w.showEditor();
    w.lv()->expandAll();
    // The item, its feature and its map are each flipped and restored before the next, so the
    // at-least-one rule never blocks a toggle.
    for (QTreeWidgetItem *entry : {static_cast<QTreeWidgetItem *>(w.itemEntry("TL", "TOWN", "T1")),
                                   static_cast<QTreeWidgetItem *>(w.featureEntry("TL", "TOWN")),
                                   static_cast<QTreeWidgetItem *>(w.mapEntry("TL"))}) {
        QVERIFY(entry);
        w.lv()->setCurrentItem(entry, column);
        QCOMPARE(w.lv()->currentIndex().column(), column);
        const Qt::CheckState before = entry->checkState(0);
        const Qt::CheckState flipped = before == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        QTest::keyClick(w.lv(), Qt::Key_Space);
        QCOMPARE(entry->checkState(0), flipped);
        QTest::keyClick(w.lv(), Qt::Key_Space);
        QCOMPARE(entry->checkState(0), before);
    }
    QVERIFY(w.editor->isModified());
}

// Collapsing a row deselects every row it hides, even rows under a feature that is itself still
// expanded.
void TestLevelEditorTree::collapsingDeselectsHiddenRows()
{
    World w(testsupport::fixtureDbPath());
    w.showEditor();
    LevelEditorLviMap *tl = w.mapEntry("TL");
    LevelEditorLviFeature *towns = w.featureEntry("TL", "TOWN");
    QVERIFY(tl && towns);
    w.lv()->expandAll();
    // Items of an open feature under a map that is then closed.
    for (int i = 0; i < towns->childCount(); ++i)
        towns->child(i)->setSelected(true);
    QCOMPARE(w.lv()->selectedItems().size(), towns->childCount());
    // Closing TL hides the town items while the towns feature keeps its expanded state, and their
    // selection is dropped.
    tl->setExpanded(false);
    QVERIFY(towns->isExpanded());
    QVERIFY(w.lv()->selectedItems().isEmpty());

    // The Collapse button as well; Uncheck then changes nothing hidden.
    tl->setExpanded(true);
    towns->setSelected(true);
    for (int i = 0; i < towns->childCount(); ++i)
        towns->child(i)->setSelected(true);
    // The Collapse button leaves at most one selected row, TL at top level.
    w.editor->findChild<QPushButton *>("CollapseButt")->click();
    QVERIFY(w.lv()->selectedItems().size() <= 1);
    tl->setSelected(true);
    testsupport::ModalDismisser dismisser;
    // With only TL selected, Uncheck must change no feature or item mark. The dismisser is in
    // scope in case a message appears.
    w.editor->findChild<QPushButton *>("UnCheckButt")->click();
    for (int i = 0; i < towns->childCount(); ++i)
        QCOMPARE(towns->child(i)->checkState(0), Qt::Checked);
    QCOMPARE(towns->checkState(0), Qt::Checked);
}

QUORVIA_TEST_MAIN(TestLevelEditorTree)
#include "tst_leveleditortree.moc"
