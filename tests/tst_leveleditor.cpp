// SPDX-License-Identifier: GPL-3.0-or-later
// The Level Editor dialog over the fixture maps: New with a name from the
// name question, marks, Save and Ok; the save question; Cancel undoing the
// levels made and deleted; Delete moving the current row; refused names; the
// limit of custom levels; keys; and editing and deleting the level of a game
// that is running.
#include "game/Game.h"
#include "game/GameControl.h"
#include "newgame/LevelWidget.h"
#include "app/MainWidget.h"
#include "mapview/MapWidget.h"
#include "app/application.h"
#include "dialogs/LevelEditorDialog.h"
#include "dialogs/LevelEditorLv.h"
#include "services/ElidingLabel.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/Player.h"
#include "testsupport.h"

#include <QComboBox>
#include <QTimer>
#include <QHeaderView>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Builds a set of "mapId/itemId" strings over every map, feature and item of the level, so two
// levels can be compared by content alone. Being a set, it keeps no order and counts an item only
// once even if it appears under several features of the same map.
QSet<QString> itemIds(const tLevel *level)
{
    QSet<QString> out;
    for (tLevelMap *levelMap : level->mapList())
        for (tLevelMapFeature *levelFeature : levelMap->featureList())
            for (tMapItem *item : levelFeature->itemList())
                out << levelMap->idString() + "/" + item->idString();
    return out;
}

// A fresh home directory and application per test, so no test sees levels made by another. userDb
// is declared before app and so is initialised first; startApplication needs the user database
// path when it runs.
struct World {
    QString userDb = testsupport::freshHome() + "/User.sq";
    // The World owns the application through the unique_ptr, so it is torn down when the test's
    // World goes out of scope.
    std::unique_ptr<tApplication> app = testsupport::startApplication(testsupport::fixtureDbPath(), userDb);

    tLevelManager *levels() const { return app->levelManager(); }
    // A committed custom level with the contents of the fullest standard level.
    tLevel *custom(const QString &name) const
    {
        // Creates (or fetches) a custom level by name and fills it with the maps of the fullest
        // standard level. Tests later compare edited levels against fullestStdLevel through
        // itemIds.
        tLevel *level = levels()->getOrCreateLevel(name, tLevel::KindCustom);
        level->addMapsOf(*levels()->fullestStdLevel());
        // The commit comes before the editor opens, so the level is already stored and the editor
        // treats it as an existing custom level.
        levels()->commit();
        return level;
    }

    // Runs the editor with `current`; `steps` drive it and end with Ok or
    // Cancel (a dialog left open is cancelled).
    tLevel *edit(tLevel *current, const std::function<void(LevelEditorDialog *)> &steps,
                 QWidget *parent = nullptr)
    {
        // The handler is registered before runEditor, because runEditor blocks in the dialog's own
        // loop and the handler is what drives it. A modal that is not the editor is closed at once
        // so runEditor cannot hang waiting on it.
        testsupport::onNextModal([steps](QWidget *w) {
            auto *dlg = qobject_cast<LevelEditorDialog *>(w);
            if (!dlg) {
                w->close();
                return;
            }
            steps(dlg);
            // If the steps neither pressed Ok nor Cancel nor Escape, the dialog is rejected here,
            // so runEditor always returns.
            if (dlg->isVisible())
                dlg->reject();
        });
        // Returns the level the editor hands back: the current level on Ok, and the level it was
        // opened with on Cancel (see keysReturnAndEscape and
        // cancelRollsBackLevelsButNotSavedContents).
        return LevelEditorDialog::runEditor(app.get(), parent, current);
    }
};

QPushButton *button(QWidget *w, const char *name)
{
    // Looks the button up by object name; a missing name gives null.
    return w->findChild<QPushButton *>(name);
}

void click(QWidget *w, const char *name)
{
    QPushButton *b = button(w, name);
    // On a missing button QVERIFY2 records the failure with the name as message and returns from
    // click only, so the caller goes on after a failed click.
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Types the name into the next name question and presses its Ok.
void nameInNextModal(const QString &name)
{
    // Must be called before the click that opens the name question, since it only arms a handler
    // for the next modal. A modal without the "CBox" combo is not the name question and is closed
    // instead.
    testsupport::onNextModal([name](QWidget *w) {
        auto *combo = w->findChild<QComboBox *>("CBox");
        if (!combo) {
            w->close();
            return;
        }
        // Types into the combo's line edit, so the name goes through the same input path a user's
        // typing would.
        QTest::keyClicks(combo->lineEdit(), name);
        QTest::mouseClick(button(w, "ButtOk"), Qt::LeftButton);
    });
}

LevelEditorLviMapItem *itemEntry(LevelEditorDialog *dlg, const QString &id)
{
    // Walks map, feature and item entries of the editor tree and returns the first item with the
    // given id under the map whose id is "TL"; items of other maps are never matched. Returns null
    // when no such entry exists.
    for (LevelEditorLviMap *m : dlg->editorWidget()->tree()->mapEntries()->entries())
        for (LevelEditorLviFeature *f : m->children()->entries())
            for (LevelEditorLviMapItem *i : f->children()->entries())
                if (m->map()->id() == "TL" && i->mapItem()->idString() == id)
                    return i;
    return nullptr;
}

// The user's toggle of an item's box (Space on the current entry).
void toggle(LevelEditorDialog *dlg, const QString &id)
{
    // Toggles the way a user would: Space on the current entry, not a direct change of the entry's
    // state.
    LevelEditorLv *lv = dlg->editorWidget()->tree();
    LevelEditorLviMapItem *entry = itemEntry(dlg, id);
    QVERIFY(entry);
    // Expands the tree first so the entry is shown and can become the current item.
    lv->expandAll();
    lv->setCurrentItem(entry);
    QTest::keyClick(lv, Qt::Key_Space);
}

QString nameLabel(LevelEditorDialog *dlg)
{
    // The label also carries " *" while the level has unsaved changes, e.g. "Mine *" after a
    // toggle of level "Mine".
    return dlg->findChild<QLabel *>("LevelNameLab")->text();
}

QStringList rowNames(LevelEditorDialog *dlg)
{
    QStringList out;
    // Names are read from column 1 of the top-level rows, in their shown order.
    QTreeWidget *list = dlg->editorWidget()->namesWidget()->listView();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(1);
    return out;
}

} // namespace

// QtTest runs each private slot as a test; every slot with a _data partner runs once per row that
// partner adds.
class TestLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void newLevelSavedAndReturnedOnOk();
    void okOffersToSaveChanges();
    void cancelRollsBackLevelsButNotSavedContents();
    void deleteMovesTheCurrentRow();
    void saveAsOntoAnExistingNameReplacesIt();
    void refusedNames();
    void limitOfCustomLevels();
    void keysReturnAndEscape();
    void levelOfARunningGameEditedAndDeleted();
    void hookOfTheLevelChooser();
    void nameDialogCaptions_data();
    void nameDialogCaptions();
    void newAsksBeforeReloading_data();
    void newAsksBeforeReloading();
    void newOntoAnExistingNameMakesItCurrent();
    void cancelledSaveAsKeepsTheEdits();
    void editsKeptUnlessTheAnswerIsNo_data();
    void editsKeptUnlessTheAnswerIsNo();
    void saveClearsTheStar();
    void levelNameIsPlainText();
    void refusedStoredNameIsNamed();
    void opensShowingItsColumns();
    void longNameStaysWithinTheScreen();
};

void TestLevelEditor::newLevelSavedAndReturnedOnOk()
{
    World w;
    // Level "0" is looked up by stored name; it is a standard level, as the disabled Save and
    // Delete below show.
    tLevel *easy = w.levels()->findLevel("0");
    QVERIFY(easy);
    bool checked = false;
    tLevel *result = w.edit(easy, [&](LevelEditorDialog *dlg) {
        QCOMPARE(dlg->windowTitle(), QString("Level Editor"));
        QCOMPARE(dlg->editorWidget()->currentLevel(), easy);
        // A standard level cannot be saved over or deleted, so Save and Delete start disabled
        // while Save As and New stay enabled.
        QVERIFY(!button(dlg, "SaveButt")->isEnabled());
        QVERIFY(!button(dlg, "DeleteButt")->isEnabled());
        QVERIFY(button(dlg, "SaveAsButt")->isEnabled());
        QVERIFY(button(dlg, "NewButt")->isEnabled());
        QCOMPARE(nameLabel(dlg), easy->name());

        // Armed before New, so the name question that New opens gets "Mine" and Ok.
        nameInNextModal("Mine");
        click(dlg, "NewButt");
        tLevel *mine = dlg->editorWidget()->currentLevel();
        QVERIFY(mine && mine->isCustom());
        QCOMPARE(mine->storedName(), QString("Mine"));
        QVERIFY(rowNames(dlg).contains("Mine"));
        QVERIFY(button(dlg, "SaveButt")->isEnabled());
        QVERIFY(button(dlg, "DeleteButt")->isEnabled());
        // A new level starts with the contents of the fullest standard level.
        QCOMPARE(itemIds(mine), itemIds(w.levels()->fullestStdLevel()));

        toggle(dlg, "T1");
        QCOMPARE(nameLabel(dlg), QString("Mine *"));
        toggle(dlg, "T2");
        // Further changes while already modified add no second star.
        QCOMPARE(nameLabel(dlg), QString("Mine *")); // one star only
        QVERIFY(dlg->editorWidget()->isModified());
        click(dlg, "SaveButt");
        QVERIFY(!dlg->editorWidget()->isModified());
        // Save writes the tree into the level: T1 and T2 were on and are now gone, while the
        // untouched T3 stays.
        QVERIFY(!itemIds(mine).contains("TL/T1"));
        QVERIFY(!itemIds(mine).contains("TL/T2"));
        QVERIFY(itemIds(mine).contains("TL/T3"));
        // Set only inside the steps, so the test can tell the steps actually ran and did not just
        // get skipped by a closed modal.
        checked = true;
        click(dlg, "ButtOk");
    });
    QVERIFY(checked);
    QVERIFY(result);
    // Ok returns the current level, here the new one.
    QCOMPARE(result, w.levels()->findLevel("Mine"));
    QCOMPARE(w.levels()->customLevelNames(), QStringList({"Mine"}));
}

void TestLevelEditor::okOffersToSaveChanges()
{
    World w;
    tLevel *mine = w.custom("Mine");
    QString title;
    tLevel *result = w.edit(mine, [&](LevelEditorDialog *dlg) {
        QCOMPARE(dlg->editorWidget()->currentLevel(), mine);
        toggle(dlg, "T1");
        // Armed before Ok: with unsaved edits, Ok first asks "Save changes to ..." and Yes saves
        // before the dialog closes.
        testsupport::onNextModal([&](QWidget *q) {
            title = q->windowTitle();
            QTest::mouseClick(button(q, "PmButtYes"), Qt::LeftButton);
        });
        click(dlg, "ButtOk");
    });
    QCOMPARE(result, mine);
    QCOMPARE(title, QString("Save changes to \"Mine\"?"));
    QVERIFY(!itemIds(mine).contains("TL/T1"));

    // No: the changes are dropped; choosing another row asks first.
    const QSet<QString> before = itemIds(mine);
    tLevel *easy = w.levels()->findLevel("0");
    result = w.edit(mine, [&](LevelEditorDialog *dlg) {
        toggle(dlg, "T3");
        title.clear();
        testsupport::onNextModal([&](QWidget *q) {
            title = q->windowTitle();
            QTest::mouseClick(button(q, "PmButtNo"), Qt::LeftButton);
        });
        // selectLevel asks its question synchronously, so the title is already captured on the
        // next line and the current level has already moved to easy.
        dlg->editorWidget()->namesWidget()->selectLevel(easy);
        QCOMPARE(title, QString("Save changes to \"Mine\"?"));
        QCOMPARE(dlg->editorWidget()->currentLevel(), easy);
        click(dlg, "ButtOk");
    });
    QCOMPARE(result, easy);
    // No dropped the toggle of T3, so the stored contents are as before.
    QCOMPARE(itemIds(mine), before);
}

void TestLevelEditor::cancelRollsBackLevelsButNotSavedContents()
{
    World w;
    tLevel *old = w.custom("Old");
    tLevel *easy = w.levels()->findLevel("0");
    tLevel *result = w.edit(easy, [&](LevelEditorDialog *dlg) {
        nameInNextModal("Temp");
        click(dlg, "NewButt");
        // The new level exists in the manager while the dialog is open; Cancel is what removes it
        // again.
        QVERIFY(w.levels()->findLevel("Temp"));
        dlg->editorWidget()->namesWidget()->selectLevel(old);
        QCOMPARE(dlg->editorWidget()->currentLevel(), old);
        toggle(dlg, "T1");
        // Save writes the removal of T1 into Old before Old is deleted.
        click(dlg, "SaveButt");
        // Old is custom and current, so Delete is enabled; it leaves both the rows and the manager
        // at once.
        click(dlg, "DeleteButt");
        QVERIFY(!rowNames(dlg).contains("Old"));
        QVERIFY(!w.levels()->findLevel("Old"));
        // Counts every modal it dismisses while alive; zero after Cancel proves Cancel asks no
        // question, even with levels made and deleted.
        testsupport::ModalDismisser none; // Cancel asks nothing
        click(dlg, "ButtCncel");
        QCOMPARE(none.dismissed(), 0);
    });
    QCOMPARE(result, easy);
    // Cancel undoes the level set: Temp is gone and Old is back as the very same object.
    QVERIFY(!w.levels()->findLevel("Temp"));
    QCOMPARE(w.levels()->findLevel("Old"), old);
    // The content written by Save is not undone by Cancel: Old still lacks T1.
    QVERIFY(!itemIds(old).contains("TL/T1")); // saved contents stay
}

void TestLevelEditor::deleteMovesTheCurrentRow()
{
    World w;
    tLevel *a = w.custom("A");
    tLevel *b = w.custom("B");
    w.custom("C");
    tLevel *result = w.edit(b, [&](LevelEditorDialog *dlg) {
        const QStringList rows = rowNames(dlg);
        // Custom levels come last in the list, in name order: the last three rows are A, B and C.
        QCOMPARE(rows.mid(rows.size() - 3), QStringList({"A", "B", "C"}));
        // Standard levels fill the rows before them, in the order stdLevelsBySortId gives.
        QStringList standard; // standard levels first, in level order
        for (const auto &entry : w.levels()->stdLevelsBySortId())
            standard << entry.second->name();
        QCOMPARE(rows.mid(0, standard.size()), standard);
        QCOMPARE(dlg->editorWidget()->currentLevel(), b);
        testsupport::ModalDismisser none; // no question
        // Deleting B, which has a row below it, makes that row (C) current.
        click(dlg, "DeleteButt");
        QCOMPARE(dlg->editorWidget()->currentLevel()->storedName(), QString("C"));
        // C is now the last row, so its deletion moves to the row above, which is A.
        click(dlg, "DeleteButt");
        QCOMPARE(dlg->editorWidget()->currentLevel(), a); // the row above
        QCOMPARE(nameLabel(dlg), QString("A"));
        QCOMPARE(none.dismissed(), 0);
        click(dlg, "ButtOk");
    });
    QCOMPARE(result, a);
    // The deletions are already reflected after Ok.
    QCOMPARE(w.levels()->customLevelNames(), QStringList({"A"}));
    // The next opening commits the deletions.
    result = w.edit(a, [&](LevelEditorDialog *dlg) { click(dlg, "ButtCncel"); });
    QCOMPARE(result, a);
    QCOMPARE(w.levels()->customLevelNames(), QStringList({"A"}));
}

void TestLevelEditor::saveAsOntoAnExistingNameReplacesIt()
{
    World w;
    tLevel *target = w.custom("Target");
    tLevel *easy = w.levels()->findLevel("0");
    QString question;
    tLevel *result = w.edit(easy, [&](LevelEditorDialog *dlg) {
        const QStringList rowsBefore = rowNames(dlg);
        toggle(dlg, "T1");
        // The replace question comes from inside the name question, so its handler is armed inside
        // the first one, before that question's Ok is clicked.
        testsupport::onNextModal([&](QWidget *q) {
            QTest::keyClicks(q->findChild<QComboBox *>("CBox")->lineEdit(), "Target");
            testsupport::onNextModal([&](QWidget *box) {
                auto *mb = qobject_cast<QMessageBox *>(box);
                QVERIFY(mb);
                question = mb->text();
                mb->button(QMessageBox::Yes)->click();
            });
            QTest::mouseClick(button(q, "ButtOk"), Qt::LeftButton);
        });
        click(dlg, "SaveAsButt");
        // Saving onto an existing name reuses that row instead of adding a second "Target" row.
        QCOMPARE(rowNames(dlg), rowsBefore);                // no second row
        // Save As keeps the editor on the level it was showing, here the standard level easy.
        QCOMPARE(dlg->editorWidget()->currentLevel(), easy); // and no change of level
        click(dlg, "ButtOk");
    });
    QVERIFY(question.endsWith("are you sure you want to replace it?"));
    QCOMPARE(result, easy);
    // The replaced level keeps its identity: the same object is still found under "Target".
    QCOMPARE(w.levels()->findLevel("Target"), target);
    QCOMPARE(w.levels()->customLevelNames(), QStringList({"Target"}));
    // easy itself is unchanged by Save As and still holds T1, so its contents minus T1 are what
    // Target must now hold.
    QSet<QString> expected = itemIds(easy);
    expected.remove("TL/T1");
    QCOMPARE(itemIds(target), expected);
}

void TestLevelEditor::refusedNames()
{
    World w;
    w.custom("A");
    // Number of levels before the attempts; no refused name may add one.
    const int before = int(w.levels()->levels().size());
    QString warning;
    int refusals = 0;
    tLevel *result = w.edit(w.levels()->findLevel("A"), [&](LevelEditorDialog *dlg) {
        testsupport::onNextModal([&](QWidget *q) {
            auto *combo = q->findChild<QComboBox *>("CBox");
            QVERIFY(combo);
            // Each try clears the field, types the name, arms a handler that records the first
            // message box's text and counts every box, then presses Ok. Every box is rejected,
            // which for the replace question on "A" means No.
            auto tryName = [&](const QString &name) {
                combo->lineEdit()->clear();
                QTest::keyClicks(combo->lineEdit(), name);
                testsupport::onNextModal([&](QWidget *box) {
                    if (auto *mb = qobject_cast<QMessageBox *>(box)) {
                        if (warning.isEmpty())
                            warning = mb->text();
                        ++refusals;
                    }
                    static_cast<QDialog *>(box)->reject();
                });
                QTest::mouseClick(button(q, "ButtOk"), Qt::LeftButton);
                // A refused name keeps the name question open, so the next try reuses the same
                // combo.
                QVERIFY(q->isVisible()); // the question stays open
            };
            tryName("Easy");
            tryName("All");
            // A standard level's display name taken from the level itself.
            tryName(tLevel::stdLevelName(2));
            tryName("0"); // a standard level's stored name
            tryName("A"); // replace? -> No
            // A blank name also raises a box and counts as the sixth refusal.
            tryName(" "); // empty
            QTest::mouseClick(button(q, "ButtCancel"), Qt::LeftButton);
        });
        click(dlg, "NewButt");
        click(dlg, "ButtOk");
    });
    // One refusal per tryName call: three display names, one stored name, the declined replacement
    // and the blank name.
    QCOMPARE(refusals, 6);
    // The first warning lists every reserved name, each quoted and joined by commas, before the
    // fixed sentence.
    QCOMPARE(warning, "\"" + tLevel::reservedNames().join("\",\"")
                          + "\" are Quorvia standard levels. Please chose something else.");
    // The first two reserved names are "Easy" and "Middle".
    QVERIFY(warning.startsWith("\"Easy\",\"Middle\""));
    // No refused name created a level.
    QCOMPARE(int(w.levels()->levels().size()), before);
    QCOMPARE(result, w.levels()->findLevel("A"));
}

void TestLevelEditor::limitOfCustomLevels()
{
    World w;
    // Fills the custom slots exactly to the maximum. Names are zero-padded to two digits, e.g. i =
    // 5 gives "L05", so they also sort in creation order.
    for (int i = 0; i < LevelEditorWidget::MaxCustomLevels; ++i)
        w.custom(QString("L%1").arg(i, 2, 10, QChar('0')));
    QStringList texts;
    w.edit(w.levels()->findLevel("L05"), [&](LevelEditorDialog *dlg) {
        // New and Save As both create a level, so both must refuse at the limit; each opens a
        // message box that the handler accepts.
        for (const char *name : {"NewButt", "SaveAsButt"}) {
            testsupport::onNextModal([&](QWidget *box) {
                if (auto *mb = qobject_cast<QMessageBox *>(box))
                    texts << mb->text();
                static_cast<QDialog *>(box)->accept();
            });
            click(dlg, name);
        }
        click(dlg, "ButtOk");
    });
    // One message per button, with the same text.
    QCOMPARE(texts, QStringList({"Maximum number of custom levels reached.",
                                 "Maximum number of custom levels reached."}));
    // Neither button added a level past the maximum.
    QCOMPARE(w.levels()->customLevelCount(), LevelEditorWidget::MaxCustomLevels);
}

void TestLevelEditor::keysReturnAndEscape()
{
    World w;
    tLevel *easy = w.levels()->findLevel("0");
    tLevel *one = w.levels()->findLevel("1");
    bool stayed = false;
    tLevel *result = w.edit(easy, [&](LevelEditorDialog *dlg) {
        // Selecting a standard level with no edits asks nothing and makes level 1 current.
        dlg->editorWidget()->namesWidget()->selectLevel(one);
        // Return on each focused button (Ok, Cancel, Save As) must neither close the editor nor
        // open another modal; the editor stays the active modal widget after each.
        for (const char *name : {"ButtOk", "ButtCncel", "SaveAsButt"}) {
            button(dlg, name)->setFocus();
            QTest::keyClick(button(dlg, name), Qt::Key_Return);
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(dlg));
        }
        stayed = dlg->isVisible();
        // Escape cancels the dialog.
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    QVERIFY(stayed);
    // Though level 1 was current, cancelling returns the level the editor was opened with.
    QCOMPARE(result, easy); // cancelled: the level it was opened with
}

void TestLevelEditor::levelOfARunningGameEditedAndDeleted()
{
    World w;
    tLevel *running = w.custom("Running");
    tGameControl *control = w.app->gameControl();
    QVERIFY(control);
    tLevelMapFeature *feature = nullptr;
    // Picks a feature of map "TL" with more than one item; if several qualify, the last one found
    // is used.
    for (tLevelMap *levelMap : running->mapList())
        for (tLevelMapFeature *f : levelMap->featureList())
            if (levelMap->idString() == "TL" && f->itemList().size() > 1)
                feature = f;
    QVERIFY(feature);
    // A game on the running level's feature, for the current player; the game control owns it once
    // started.
    auto *game = new tGameSm(control, w.app->playerManager()->currentPlayer(), feature, 3);
    control->startGame(game);
    // The main widget may be absent, so the map view part runs only when there is one.
    MapWidget *map = w.app->mainWidget() ? w.app->mainWidget()->mapWidget() : nullptr;
    if (map)
        map->setMapFtr(feature);

    tLevel *result = w.edit(running, [&](LevelEditorDialog *dlg) {
        toggle(dlg, "T1");
        // Save replaces the level's maps while the game still points into them; the checks below
        // show the game's feature stays usable.
        click(dlg, "SaveButt"); // the old level maps are retired, not freed
        // The running level is then deleted, so Ok returns another level.
        click(dlg, "DeleteButt");
        click(dlg, "ButtOk");
    });
    QVERIFY(result != running);
    // Opening again commits: the deleted level leaves the list.
    w.edit(result, [&](LevelEditorDialog *dlg) { click(dlg, "ButtOk"); });
    QVERIFY(!w.levels()->findLevel("Running"));

    // The game and the map view still work on what they point at.
    QCOMPARE(control->currentGame(), static_cast<tGame *>(game));
    QVERIFY(game->feature() == feature);
    QVERIFY(!feature->itemList().empty());
    QVERIFY(game->levelName().size() >= 0);
    // Answering, refreshing and drawing the map view exercise the retained feature; the single
    // answer shows in answeredCount.
    control->answer(game->currentQuestion(), 0);
    control->refresh();
    if (map) {
        map->refresh();
        map->grab();
    }
    QCOMPARE(game->answeredCount(), 1);
}

void TestLevelEditor::hookOfTheLevelChooser()
{
    World w;
    // The level chooser opens the editor only through this hook, so the test installs runEditor
    // before clicking its button.
    LevelWidget::setEditLevelsHook(&LevelEditorDialog::runEditor);
    LevelWidget chooser(w.app.get());
    QVERIFY(chooser.setLevelManager(w.levels()));
    chooser.show();
    // The handler drives the editor the chooser opens: New with "Chosen" (armed before New), then
    // Ok.
    testsupport::onNextModal([&](QWidget *dlg) {
        QCOMPARE(dlg->objectName(), QString("LevelEditorDialog"));
        nameInNextModal("Chosen");
        click(dlg, "NewButt");
        click(dlg, "ButtOk");
    });
    click(&chooser, "EditLevelsButt");
    // The chooser takes the level the editor returned as its current level.
    QCOMPARE(chooser.currentLevel(), w.levels()->findLevel("Chosen"));
    // The hook is static, so it is cleared to keep it out of later tests.
    LevelWidget::setEditLevelsHook(nullptr);
}

// New and Save As ask for the name under captions of their own, in the
// interface language as a whole (no English word inside a translation).
void TestLevelEditor::nameDialogCaptions_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("en") << false << QStringList({"New Level", "Enter Level Name:", "Save Level As"});
    // Expected texts in order: New's title, the name question's label, Save As's title.
    QTest::newRow("de") << true << QStringList({"Neue Stufe", "Namen für Stufe eingeben:", "Stufe speichern unter"});
}

void TestLevelEditor::nameDialogCaptions()
{
    QFETCH(bool, german);
    QFETCH(QStringList, expected);
    testsupport::FakeTranslator translator;
    // Keys are "context|source". "Level" is translated on its own and fills %1: "Namen für %1
    // eingeben" with %1 = "Stufe" gives "Namen für Stufe eingeben", and the colon is added after
    // translation, giving "Namen für Stufe eingeben:".
    translator.texts = {{"Level Editor|New Level", "Neue Stufe"},
                        {"Level Editor|Save Level As", "Stufe speichern unter"},
                        {"Level Editor|Level", "Stufe"},
                        {"GetNameDialog|Enter %1 Name", "Namen für %1 eingeben"}};
    // The translator is installed only for the German row; the English row uses the source texts.
    if (german)
        QCoreApplication::installTranslator(&translator);
    World w;
    QStringList seen;
    // Records the next name question's window title and, when present, its "DlgLab" label, types
    // the name and presses Ok.
    auto nameAndCaption = [&seen](const QString &name) {
        testsupport::onNextModal([&seen, name](QWidget *q) {
            seen << q->windowTitle();
            if (auto *label = q->findChild<QLabel *>("DlgLab"))
                seen << label->text();
            if (auto *combo = q->findChild<QComboBox *>("CBox"))
                QTest::keyClicks(combo->lineEdit(), name);
            QTest::mouseClick(button(q, "ButtOk"), Qt::LeftButton);
        });
    };
    w.edit(w.levels()->findLevel("0"), [&](LevelEditorDialog *dlg) {
        nameAndCaption("Mine");
        click(dlg, "NewButt");
        nameAndCaption("Copy");
        click(dlg, "SaveAsButt");
        click(dlg, "ButtOk");
    });
    // Removed before the checks so a later row or test does not run with the German texts.
    QCoreApplication::removeTranslator(&translator);
    // Four entries: title and label of New's question, then title and label of Save As's question;
    // the last label is not compared.
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.at(0), expected.at(0));
    QCOMPARE(seen.at(1), expected.at(1));
    QCOMPARE(seen.at(2), expected.at(2));
}


void TestLevelEditor::newAsksBeforeReloading_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    // Yes saves X's edits before the new level is made; No drops them.
    QTest::newRow("Yes saves the edits first") << "PmButtYes" << true;
    QTest::newRow("No drops them") << "PmButtNo" << false;
}

void TestLevelEditor::newAsksBeforeReloading()
{
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    World w;
    tLevel *x = w.custom("X");
    const QSet<QString> before = itemIds(x);
    // objectName of each modal in the order it came; only the unsaved-changes question is
    // recorded, as the name question is answered by nameInNextModal.
    QStringList asked; // the dialogs in the order they came
    QSet<QString> treeAtQuestion;
    w.edit(x, [&](LevelEditorDialog *dlg) {
        toggle(dlg, "T1");
        QCOMPARE(nameLabel(dlg), QString("X *"));
        testsupport::onNextModal([&](QWidget *q) {
            asked << q->objectName();
            // The tree still shows the edits of X when the question comes.
            LevelEditorLviMapItem *t1 = itemEntry(dlg, "T1");
            if (t1 && !t1->isOn())
                treeAtQuestion << "T1 unchecked";
            // Armed inside the question's handler, so it catches the name question that follows
            // the answer.
            nameInNextModal("Zed");
            // The answer is a button name from the data row, converted for the char pointer
            // lookup.
            QTest::mouseClick(button(q, answer.toLatin1().constData()), Qt::LeftButton);
        });
        click(dlg, "NewButt");
        QCOMPARE(dlg->editorWidget()->currentLevel(), w.levels()->findLevel("Zed"));
        QCOMPARE(nameLabel(dlg), QString("Zed"));
        click(dlg, "ButtOk");
    });
    // New asked exactly one question before the name.
    QCOMPARE(asked, QStringList({"PromptUserDlg"}));
    QCOMPARE(treeAtQuestion, QSet<QString>({"T1 unchecked"}));
    QSet<QString> expected = before;
    if (saved)
        expected.remove("TL/T1");
    // X keeps or loses T1 depending on the answer.
    QCOMPARE(itemIds(x), expected);
    QVERIFY(w.levels()->findLevel("Zed"));
    // The new level Zed starts with the fullest standard contents, not with X's edits.
    QCOMPARE(itemIds(w.levels()->findLevel("Zed")), itemIds(w.levels()->fullestStdLevel()));
}

void TestLevelEditor::newOntoAnExistingNameMakesItCurrent()
{
    // New onto the name of another custom level: that level holds the
    // fullest contents and is the one a later Save writes into.
    World w;
    tLevel *x = w.custom("X");
    tLevel *y = w.custom("Y");
    const QSet<QString> xBefore = itemIds(x);
    w.edit(x, [&](LevelEditorDialog *dlg) {
        testsupport::onNextModal([&](QWidget *q) {
            QTest::keyClicks(q->findChild<QComboBox *>("CBox")->lineEdit(), "Y");
            // The replace question, opened from inside the name question, is answered Yes.
            testsupport::onNextModal([](QWidget *box) {
                if (auto *mb = qobject_cast<QMessageBox *>(box))
                    mb->button(QMessageBox::Yes)->click();
            });
            QTest::mouseClick(button(q, "ButtOk"), Qt::LeftButton);
        });
        click(dlg, "NewButt");
        // After New onto an existing name, that level becomes current in the editor, in the label
        // and in the names list.
        QCOMPARE(dlg->editorWidget()->currentLevel(), y);
        QCOMPARE(nameLabel(dlg), QString("Y"));
        QCOMPARE(dlg->editorWidget()->namesWidget()->currentLevel(), y);
        toggle(dlg, "T2");
        click(dlg, "SaveButt");
        click(dlg, "ButtOk");
    });
    // The later Save went into Y, so X is untouched.
    QCOMPARE(itemIds(x), xBefore);
    QVERIFY(!itemIds(y).contains("TL/T2"));
}

void TestLevelEditor::cancelledSaveAsKeepsTheEdits()
{
    World w;
    tLevel *x = w.custom("X");
    tLevel *easy = w.levels()->findLevel("0");
    QString question;
    w.edit(x, [&](LevelEditorDialog *dlg) {
        toggle(dlg, "T1");
        // Escape on the name question cancels Save As.
        testsupport::onNextModal([](QWidget *q) { QTest::keyClick(q, Qt::Key_Escape); });
        click(dlg, "SaveAsButt");
        // A cancelled Save As keeps the unsaved edits and their star.
        QVERIFY(dlg->editorWidget()->isModified());
        QCOMPARE(nameLabel(dlg), QString("X *"));
        // Choosing another level still asks.
        testsupport::onNextModal([&](QWidget *q) {
            question = q->windowTitle();
            QTest::mouseClick(button(q, "PmButtYes"), Qt::LeftButton);
        });
        dlg->editorWidget()->namesWidget()->selectLevel(easy);
        click(dlg, "ButtOk");
    });
    QCOMPARE(question, QString("Save changes to \"X\"?"));
    // The Yes at the later question saved X without T1.
    QVERIFY(!itemIds(x).contains("TL/T1"));
}

void TestLevelEditor::editsKeptUnlessTheAnswerIsNo_data()
{
    // The level edited, what asks the question, and the answer: Escape at
    // the question, or Yes and then Escape at the name question that saving
    // a standard level asks.
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("yesThenNoName");
    QTest::newRow("standard, another row, Escape") << true << "row" << false;
    QTest::newRow("standard, another row, Yes, no name") << true << "row" << true;
    QTest::newRow("custom, another row, Escape") << false << "row" << false;
    QTest::newRow("standard, New, Escape") << true << "new" << false;
    QTest::newRow("standard, New, Yes, no name") << true << "new" << true;
    QTest::newRow("custom, New, Escape") << false << "new" << false;
    QTest::newRow("custom, Delete, Escape") << false << "delete" << false;
    QTest::newRow("standard, Ok, Escape") << true << "ok" << false;
    QTest::newRow("standard, Ok, Yes, no name") << true << "ok" << true;
    QTest::newRow("custom, Ok, Escape") << false << "ok" << false;
}

void TestLevelEditor::editsKeptUnlessTheAnswerIsNo()
{
    QFETCH(bool, standard);
    QFETCH(QString, action);
    QFETCH(bool, yesThenNoName);
    World w;
    tLevel *x = w.custom("X");
    // A standard level (0) or the custom level X, by the row; the other level is always standard
    // level 1.
    tLevel *edited = standard ? w.levels()->findLevel("0") : x;
    tLevel *other = w.levels()->findLevel("1");
    const QSet<QString> before = itemIds(edited);
    const QStringList levelsBefore = w.levels()->customLevelNames();
    QStringList asked;
    bool stayedOpen = false;
    w.edit(edited, [&](LevelEditorDialog *dlg) {
        // T1's state before the toggle; after any cancelled question it must be the reverse.
        const bool wasOn = itemEntry(dlg, "T1")->isOn();
        toggle(dlg, "T1");
        const QStringList rows = rowNames(dlg);
        testsupport::onNextModal([&](QWidget *q) {
            asked << q->objectName();
            // Escape at the question cancels the action; otherwise Yes is pressed, and for a
            // standard level saving then asks for a name, which is escaped too.
            if (!yesThenNoName) {
                QTest::keyClick(q, Qt::Key_Escape);
                return;
            }
            testsupport::onNextModal([&](QWidget *nameDlg) {
                asked << nameDlg->objectName();
                QTest::keyClick(nameDlg, Qt::Key_Escape);
            });
            QTest::mouseClick(button(q, "PmButtYes"), Qt::LeftButton);
        });
        // The action that asks the question: another row, New, Delete or Ok.
        if (action == "row")
            dlg->editorWidget()->namesWidget()->selectLevel(other);
        else if (action == "new")
            click(dlg, "NewButt");
        else if (action == "delete")
            click(dlg, "DeleteButt");
        else
            click(dlg, "ButtOk");
        // Also true for "ok": a cancelled question keeps the editor open.
        stayedOpen = dlg->isVisible();
        // Nothing is dropped: the edits, their star, their row and the rows.
        QCOMPARE(dlg->editorWidget()->currentLevel(), edited);
        QCOMPARE(dlg->editorWidget()->namesWidget()->currentLevel(), edited);
        QVERIFY(dlg->editorWidget()->isModified());
        QCOMPARE(nameLabel(dlg), edited->name() + " *");
        QCOMPARE(itemEntry(dlg, "T1")->isOn(), !wasOn);
        QCOMPARE(rowNames(dlg), rows);
        // Lets queued selection changes run, then checks again that the names list did not drift
        // to the other row.
        QApplication::processEvents();
        QCOMPARE(dlg->editorWidget()->namesWidget()->currentLevel(), edited);
        QStringList selected;
        for (QTreeWidgetItem *row : dlg->editorWidget()->namesWidget()->listView()->selectedItems())
            selected << row->text(1);
        // Exactly one row stays selected, the edited one.
        QCOMPARE(selected, QStringList({edited->name()}));
        // Still unsaved: the next question asks again, and No drops them.
        testsupport::clickInNextModal("PmButtNo");
        dlg->editorWidget()->namesWidget()->selectLevel(other);
        QCOMPARE(dlg->editorWidget()->currentLevel(), other);
        click(dlg, "ButtCncel");
    });
    QVERIFY(stayedOpen);
    QStringList expected{"PromptUserDlg"};
    if (yesThenNoName)
        expected << "GetLevelNameDlg";
    QCOMPARE(asked, expected);
    // No path saved anything: the edited level's contents and the custom level names are as
    // before.
    QCOMPARE(itemIds(edited), before);
    QCOMPARE(w.levels()->customLevelNames(), levelsBefore);
}

void TestLevelEditor::saveClearsTheStar()
{
    World w;
    tLevel *x = w.custom("X");
    tLevel *easy = w.levels()->findLevel("0");
    int questions = 0;
    w.edit(x, [&](LevelEditorDialog *dlg) {
        toggle(dlg, "T1");
        QCOMPARE(nameLabel(dlg), QString("X *"));
        click(dlg, "SaveButt");
        QCOMPARE(nameLabel(dlg), QString("X"));
        QVERIFY(!dlg->editorWidget()->isModified());
        // A second change marks it again.
        toggle(dlg, "T2");
        QCOMPARE(nameLabel(dlg), QString("X *"));
        click(dlg, "SaveButt");
        QCOMPARE(nameLabel(dlg), QString("X"));
        // No question: the level is saved.
        QVERIFY(!dlg->editorWidget()->isModified());
        // The question would block in its own loop, so a timer polling every 20 ms looks for an
        // active PromptUserDlg, counts it and rejects it.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&questions] {
            QWidget *w = QApplication::activeModalWidget();
            if (w && w->objectName() == QLatin1String("PromptUserDlg")) {
                ++questions;
                static_cast<QDialog *>(w)->reject();
            }
        });
        watch.start(20);
        dlg->editorWidget()->namesWidget()->selectLevel(easy);
        // Gives the timer about five ticks while any question could appear.
        QTest::qWait(100);
        // With nothing unsaved, selecting another level goes through without a question.
        QCOMPARE(dlg->editorWidget()->currentLevel(), easy);
        click(dlg, "ButtOk");
    });
    QCOMPARE(questions, 0);
}

void TestLevelEditor::levelNameIsPlainText()
{
    World w;
    tLevel *bold = w.custom("<b>Bold</b>");
    w.edit(bold, [&](LevelEditorDialog *dlg) {
        auto *label = dlg->findChild<QLabel *>("LevelNameLab");
        // The label shows text as is, so markup in a name appears literally.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString("<b>Bold</b>"));
        toggle(dlg, "T1");
        // The star is added to the literal text, not to a rendered one.
        QCOMPARE(label->text(), QString("<b>Bold</b> *"));
        click(dlg, "ButtCncel");
    });
}

void TestLevelEditor::refusedStoredNameIsNamed()
{
    World w;
    QStringList warnings;
    w.edit(w.levels()->findLevel("0"), [&](LevelEditorDialog *dlg) {
        testsupport::onNextModal([&](QWidget *active) {
            auto *combo = active->findChild<QComboBox *>("CBox");
            QVERIFY(combo);
            // The name question is the combo's window; the active modal passed in is not relied
            // on.
            QWidget *q = combo->window(); // the name question
            // "1" is a standard level's stored name; "Easy" is a display name already in the
            // reserved list.
            for (const QString &name : {QStringLiteral("1"), QStringLiteral("Easy")}) {
                combo->lineEdit()->clear();
                QTest::keyClicks(combo->lineEdit(), name);
                testsupport::onNextModal([&](QWidget *box) {
                    if (auto *mb = qobject_cast<QMessageBox *>(box))
                        warnings << mb->text();
                    static_cast<QDialog *>(box)->reject();
                });
                QTest::mouseClick(button(q, "ButtOk"), Qt::LeftButton);
            }
            // Cancel closes the name question, so New makes no level.
            QTest::mouseClick(button(q, "ButtCancel"), Qt::LeftButton);
        });
        click(dlg, "NewButt");
        click(dlg, "ButtCncel");
    });
    QCOMPARE(warnings.size(), 2);
    // A refused stored name is named in the warning besides the reserved list.
    QVERIFY2(warnings[0].contains("\"1\""), qPrintable(warnings[0]));
    QVERIFY(warnings[0].startsWith("\"Easy\",\"Middle\""));
    // A display name is in the list already and is not named twice.
    QCOMPARE(warnings[1].count("\"Easy\""), 1);
}

void TestLevelEditor::opensShowingItsColumns()
{
    World w;
    bool checked = false;
    w.edit(w.levels()->findLevel("0"), [&](LevelEditorDialog *dlg) {
        // Waits until the dialog is shown, since column widths are set up when it appears.
        QTRY_VERIFY(dlg->isVisible());
        LevelEditorLv *lv = dlg->editorWidget()->tree();
        lv->expandAll();
        QCoreApplication::processEvents();
        int columns = 0;
        // Each column must be at least as wide as its contents and its header hint; the sum of the
        // widths is kept for the check below.
        for (int c = 0; c < lv->columnCount(); ++c) {
            // Each column as wide as its shown contents: no name is cut.
            QVERIFY2(lv->columnWidth(c) >= static_cast<QAbstractItemView *>(lv)->sizeHintForColumn(c), qPrintable(QString::number(c)));
            QVERIFY(lv->columnWidth(c) >= lv->header()->sectionSizeHint(c));
            columns += lv->columnWidth(c);
        }
        // And the tree shows all of them side by side.
        QVERIFY2(lv->viewport()->width() >= columns,
                 qPrintable(QStringLiteral("%1 < %2").arg(lv->viewport()->width()).arg(columns)));
        const QSize screen = dlg->screen()->availableGeometry().size();
        // The dialog reaches at least 900 by 600, or 90% of a smaller screen. For an available
        // screen of 1280 by 800, the bounds are min(900, 1152) = 900 and min(600, 720) = 600.
        QVERIFY(dlg->width() >= qMin(900, screen.width() * 9 / 10));
        QVERIFY(dlg->height() >= qMin(600, screen.height() * 9 / 10));
        checked = true;
        click(dlg, "ButtCncel");
    });
    QVERIFY(checked);
}


// A name far wider than the screen: the editor, its save question and the
// name question stay within the screen; the name elides, whole in the tool
// tip.
void TestLevelEditor::longNameStaysWithinTheScreen()
{
    World w;
    // 5 + 195 = 200 characters, far wider than a screen.
    const QString name = QString("Long ") + QString(195, QChar('W'));
    tLevel *level = w.custom(name);
    QStringList windows;
    // Checks one window: its minimum width and its frame width stay within the available screen
    // width, and each visible button lies wholly inside the window. A failed QVERIFY2 here returns
    // from this lambda only.
    auto fits = [&windows](QWidget *window) {
        const int screen = window->screen()->availableGeometry().width();
        const QString what = window->objectName() + QString(": minimum %1, size %2, screen %3")
                                                        .arg(window->minimumSizeHint().width())
                                                        .arg(window->frameGeometry().width())
                                                        .arg(screen);
        windows << window->objectName();
        QVERIFY2(window->minimumSizeHint().width() <= screen, qPrintable(what));
        QVERIFY2(window->frameGeometry().width() <= screen, qPrintable(what));
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->isVisible())
                QVERIFY2(window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())),
                         qPrintable(window->objectName() + " " + b->objectName()));
    };
    w.edit(level, [&](LevelEditorDialog *dlg) {
        fits(dlg);
        // The name label elides: its text keeps the full name while the shown text is shorter.
        auto *label = dlg->findChild<ElidingLabel *>("LevelNameLab");
        QVERIFY(label);
        QCOMPARE(label->text(), name);
        QVERIFY(label->isElided());
        QVERIFY(label->shownText().size() < name.size());
        QTreeWidget *list = dlg->editorWidget()->namesWidget()->listView();
        QTreeWidgetItem *row = list->findItems(name, Qt::MatchExactly, 1).value(0);
        QVERIFY(row);
        // The list row shows the whole name in its tool tip.
        QCOMPARE(row->toolTip(1), name);
        // The save question, then the name question that lists the name.
        toggle(dlg, "T1");
        // The toggle makes a row change ask the save question; its "PmLab" label carries the full
        // name as tool tip, and No drops the edit.
        testsupport::onNextModal([&](QWidget *q) {
            fits(q);
            QCOMPARE(q->findChild<QLabel *>("PmLab")->toolTip(), name);
            QTest::mouseClick(button(q, "PmButtNo"), Qt::LeftButton);
        });
        dlg->editorWidget()->namesWidget()->selectLevel(w.levels()->findLevel("0"));
        // Save As then opens the name question, which must also fit; Escape cancels it.
        testsupport::onNextModal([&](QWidget *q) {
            fits(q);
            QTest::keyClick(q, Qt::Key_Escape);
        });
        click(dlg, "SaveAsButt");
        click(dlg, "ButtCncel");
    });
    // All three windows were checked, in the order they opened.
    QCOMPARE(windows, QStringList({"LevelEditorDialog", "PromptUserDlg", "GetLevelNameDlg"}));
}

// The test's main function, from the test-support macro.
QUORVIA_TEST_MAIN(TestLevelEditor)
#include "tst_leveleditor.moc"
