// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog and the player editor, run as the user runs them: Ok
// gives a game for the chosen player and makes that player current, Cancel
// gives nothing; the editor adds players (names kept as typed), removes them
// (never the default player), undoes its run on Cancel and stops at 500
// entries.
#include "game/Game.h"
#include "game/GameControl.h"
#include "newgame/LevelWidget.h"
#include "newgame/PickMapDialog.h"
#include "newgame/PlayerWidget.h"
#include "app/application.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "model/Player.h"
#include "testsupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

using testsupport::clickInNextModal;
using testsupport::onNextModal;

namespace {

// Each test builds its own World: a fresh home with a new user database path, then an application
// started on the fixture database and that path. Members are initialised in declaration order, so
// userDb is set before started uses it, and app refers to the object that started owns for as long
// as the World lives.
struct World {
    QString userDb = testsupport::freshHome() + "/User.sq";
    std::unique_ptr<tApplication> started = testsupport::startApplication(testsupport::fixtureDbPath(), userDb);
    tApplication &app = *started;

    // Null when the application makes no player manager, so tests that use it first run
    // REQUIRE_MANAGERS.
    tPlayerManager *players() const { return app.playerManager(); }
    // Both managers are needed: player tests read the players and the New Game dialog reads the
    // levels.
    bool ready() const { return app.playerManager() && app.levelManager(); }
};

// The test is skipped, not failed, when either manager is missing. QSKIP returns from the function
// it is written in, so the macro belongs in the test body itself.
#define REQUIRE_MANAGERS(w)                                                                         \
    if (!(w).ready())                                                                               \
        QSKIP("the application object makes no player or level manager");

// The column 0 text of each top-level row in display order, so a comparison also checks the order
// the editor shows.
QStringList rowTexts(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

// Item texts in index order, including the default player at index 0.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The first row whose column 0 matches, or null when none does; the callers pass names that occur
// once.
QTreeWidgetItem *row(QTreeWidget *list, const QString &text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == text)
            return list->topLevelItem(i);
    return nullptr;
}

// The button is found by object name among all descendants. On failure QVERIFY2 returns from this
// helper only, so the caller goes on, with the test already marked failed.
void click(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(button);
    QVERIFY2(b, button);
    b->click();
}

// Adds a player through the editor that is open: Add, the name typed into
// the name dialog, its Ok.
void addInEditor(QWidget *editor, const QString &name)
{
    // The handler is set up before Add is clicked, since that click is what opens the name dialog;
    // the dialog is checked by its object name, given the name in its line edit "Ed" and closed
    // with its Ok.
    onNextModal([name](QWidget *nameDialog) {
        QCOMPARE(nameDialog->objectName(), QString("Pnd"));
        auto *edit = nameDialog->findChild<QLineEdit *>("Ed");
        QVERIFY(edit);
        edit->setText(name);
        click(nameDialog, "ButtOk");
    });
    click(editor, "ButtAdd");
}

// Runs the player chooser's editor with the given steps inside it, then
// closes it with the named button.
tPlayerInfo *editPlayers(PlayerWidget *chooser, std::function<void(QWidget *)> steps, const char *closeWith)
{
    // Records whether the editor showed at all. ran is captured by reference, which holds because
    // the handler runs while slotEditPlayers is still running, before this function returns.
    bool ran = false;
    onNextModal([&ran, steps, closeWith](QWidget *editor) {
        ran = true;
        QCOMPARE(editor->objectName(), QString("PlayerDlg"));
        steps(editor);
        click(editor, closeWith);
    });
    // Returns once the editor has closed. The tests expect null after Cancel and, after Ok, the
    // player of the row that is current.
    tPlayerInfo *result = chooser->slotEditPlayers();
    // Only a warning, so the caller's own checks on the result still decide the outcome.
    if (!ran)
        qWarning("the player editor did not open");
    return result;
}

using testsupport::FakeTranslator;

// Installed for the life of the object.
struct Language {
    FakeTranslator translator;
    explicit Language(QHash<QString, QString> texts)
    {
        translator.texts = std::move(texts);
        // The texts are set before the translator is installed, so no lookup sees an empty table.
        QCoreApplication::installTranslator(&translator);
    }
    // Removing it on destruction gives the next test the untranslated texts again.
    ~Language() { QCoreApplication::removeTranslator(&translator); }
};

} // namespace

class NewGameDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void longNamesStayWithinTheScreen_data();
    void longNamesStayWithinTheScreen();
    void okGivesGameForChosenPlayer();
    void cancelGivesNothing();
    void withoutApplicationNothingOpens();
    void addKeepsNameAsTyped();
    void removeAndCommit();
    void cancelRollsBack();
    void playerLimit();
    void oldDefaultNameIsTaken();
    void languageChange();
    void okOnlyWithQuestions();
};

// Checks the dialog as built: the object name passed through, the title, a starting size of 480 by
// 300, the context help button, the What's This text and each named child.
void NewGameDialogTest::construction()
{
    World w;
    PickMapDialog dialog(&w.app, nullptr, "MapDlg");
    QCOMPARE(dialog.objectName(), QString("MapDlg"));
    QCOMPARE(dialog.windowTitle(), QString("New Game"));
    QCOMPARE(dialog.size(), QSize(480, 300));
    QVERIFY(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    QVERIFY(!dialog.whatsThis().isEmpty());
    // Each name is looked up as any QWidget among the descendants; QVERIFY2 reports the name that
    // is missing.
    for (const char *name : {"LevWidg", "ButtOk", "ButtCancel", "PlayerWidget", "PlayerWidgetCBox",
                             "EditPlayersButt", "Gp"})
        QVERIFY2(dialog.findChild<QWidget *>(name), name);
    // As the default button, Ok is the one that Return triggers.
    QVERIFY(dialog.findChild<QPushButton *>("ButtOk")->isDefault());
    QCOMPARE(dialog.findChild<QGroupBox *>("Gp")->title(), QString("Player"));

    // Over a window it blocks that window only.
    QWidget main;
    // Given a parent, the dialog is window-modal: it blocks main and leaves other top-level
    // windows usable.
    PickMapDialog child(&w.app, &main, "MapDlg");
    QCOMPARE(child.windowModality(), Qt::WindowModal);
}

// Three rows: the long level name alone, the long player name alone, and both at once.
void NewGameDialogTest::longNamesStayWithinTheScreen_data()
{
    // Names the user gives, far wider than any screen.
    QTest::addColumn<bool>("longLevel");
    QTest::addColumn<bool>("longPlayer");
    QTest::newRow("level") << true << false;
    QTest::newRow("player") << false << true;
    QTest::newRow("both") << true << true;
}

void NewGameDialogTest::longNamesStayWithinTheScreen()
{
    QFETCH(bool, longLevel);
    QFETCH(bool, longPlayer);
    World w;
    REQUIRE_MANAGERS(w);
    // "Level " is 6 characters plus 194 W, 200 in all; the player name is "Player " (7) plus 193
    // M, also 200.
    const QString levelName = QString("Level ") + QString(194, QChar('W'));
    const QString playerName = QString("Player ") + QString(193, QChar('M'));
    if (longLevel) {
        // The custom level is filled with the maps of fullestStdLevel and committed before the
        // dialog is built, so the dialog's level list includes it.
        tLevel *level = w.app.levelManager()->getOrCreateLevel(levelName, tLevel::KindCustom);
        level->addMapsOf(*w.app.levelManager()->fullestStdLevel());
        w.app.levelManager()->commit();
    }
    if (longPlayer)
        w.players()->setCurrent(w.players()->addPlayer(playerName));
    PickMapDialog dialog(&w.app, nullptr, "MapDlg");
    bool checked = false;
    // The checks run while the dialog's modal run is active; the first one confirms that the modal
    // widget shown is this dialog.
    onNextModal([&](QWidget *shown) {
        QCOMPARE(shown, static_cast<QWidget *>(&dialog));
        auto *chooser = dialog.findChild<LevelWidget *>();
        QVERIFY(chooser);
        LevelWidgetCBoxLevel *levels = chooser->levelCombo();
        QVERIFY(levels);
        if (longLevel) {
            levels->selectText(levelName);
            QCOMPARE(levels->currentText(), levelName);
            // The item's tool tip holds the full name as well.
            QCOMPARE(levels->itemData(levels->currentIndex(), Qt::ToolTipRole).toString(), levelName);
        }
        if (longPlayer)
            QCOMPARE(dialog.findChild<QComboBox *>("PlayerWidgetCBox")->currentText(), playerName);
        // Lets pending layout and resize events run before any size is measured.
        QApplication::processEvents();
        // The available width leaves out the areas the desktop reserves, such as panels.
        const int screen = dialog.screen()->availableGeometry().width();
        QVERIFY2(dialog.minimumSizeHint().width() <= screen,
                 qPrintable(QString::number(dialog.minimumSizeHint().width())));
        QVERIFY2(dialog.sizeHint().width() <= screen, qPrintable(QString::number(dialog.sizeHint().width())));
        // The frame geometry includes the window frame, so this is the width the user actually
        // sees.
        QVERIFY2(dialog.frameGeometry().width() <= screen,
                 qPrintable(QString::number(dialog.frameGeometry().width())));
        // Every button of the dialog lies inside it.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->isVisible())
                QVERIFY2(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())),
                         qPrintable(button->objectName()));
        // Set only once the checks above have run; reject then ends the run, so dialog.run
        // returns.
        checked = true;
        dialog.reject();
    });
    dialog.run();
    // Fails the test if the handler never ran, that is, if the dialog never showed.
    QVERIFY(checked);
}

// Anna is current when the dialog opens; the user picks Ben and presses Ok.
void NewGameDialogTest::okGivesGameForChosenPlayer()
{
    World w;
    REQUIRE_MANAGERS(w);
    tPlayerInfo *anna = w.players()->addPlayer("Anna");
    tPlayerInfo *ben = w.players()->addPlayer("Ben");
    w.players()->setCurrent(anna);
    PickMapDialog dialog(&w.app, nullptr, "MapDlg");

    onNextModal([](QWidget *d) {
        auto *players = d->findChild<QComboBox *>("PlayerWidgetCBox");
        QCOMPARE(players->currentText(), QString("Anna"));
        // The default player comes first, then the added players in the order they were added.
        QCOMPARE(comboTexts(players), QStringList({"Anonymous", "Anna", "Ben"}));
        players->setCurrentIndex(players->findText("Ben"));
        click(d, "ButtOk");
    });
    // On Ok, run returns the new game.
    tGame *game = dialog.run();
    QVERIFY(game);
    QCOMPARE(dialog.selectedPlayer(), ben);
    QCOMPARE(w.players()->currentPlayer(), ben);
    // The game goes to the player picked in the dialog, Ben, and makes him current; Anna gets
    // none.
    QCOMPARE(ben->games(), std::list<tGame *>({game}));
    QVERIFY(anna->games().empty());
    QVERIFY(dynamic_cast<tGameSm *>(game));
    QCOMPARE(game->feature(), dialog.levelChooser()->currentFeature());
    // The question limit is the number of items in the chosen feature: a feature of 12 items gives
    // 12.
    QCOMPARE(game->questionLimit(), int(game->feature()->itemList().size()));
    // With a game control, the game has become its last entry; without one, the test deletes the
    // game itself.
    if (tGameControl *control = w.app.gameControl())
        QCOMPARE(control->games().back(), game);
    else
        delete game;

    // The next run offers the current player again.
    onNextModal([](QWidget *d) {
        QCOMPARE(d->findChild<QComboBox *>("PlayerWidgetCBox")->currentText(), QString("Ben"));
        click(d, "ButtCancel");
    });
    // Cancel returns null.
    QVERIFY(!dialog.run());
}

// The combo is moved to Ben and then the dialog is cancelled: the current player, every game list
// and the game control's count stay as they were.
void NewGameDialogTest::cancelGivesNothing()
{
    World w;
    REQUIRE_MANAGERS(w);
    tPlayerInfo *anna = w.players()->addPlayer("Anna");
    w.players()->addPlayer("Ben");
    w.players()->setCurrent(anna);
    PickMapDialog dialog(&w.app, nullptr, "MapDlg");
    // 0 without a game control; the count is compared only when a game control exists.
    const size_t gamesBefore = w.app.gameControl() ? w.app.gameControl()->games().size() : 0;

    onNextModal([](QWidget *d) {
        auto *players = d->findChild<QComboBox *>("PlayerWidgetCBox");
        players->setCurrentIndex(players->findText("Ben"));
        click(d, "ButtCancel");
    });
    QVERIFY(!dialog.run());
    QCOMPARE(w.players()->currentPlayer(), anna);
    for (tPlayerInfo *p : w.players()->players())
        QVERIFY(p->games().empty());
    if (w.app.gameControl())
        QCOMPARE(w.app.gameControl()->games().size(), gamesBefore);
}

void NewGameDialogTest::okOnlyWithQuestions()
{
    // A level whose feature holds no items: 0 questions and Ok disabled,
    // enabled again for a level that has some.
    World w;
    REQUIRE_MANAGERS(w);
    // A custom level that gets one feature of map "TL" with an empty item list, so the level names
    // the feature but holds no questions.
    tLevel *empty = w.app.levelManager()->createLevel("Empty Towns", tLevel::KindCustom);
    tMap *testland = w.app.mapManager() ? w.app.mapManager()->findMapWithId("TL") : nullptr;
    tMapFeature *towns = testland ? testland->findFeatureWithIds("TOWN", "POL") : nullptr;
    // A null map or feature ends the test here, before the empty level is used.
    QVERIFY(towns);
    empty->addMapItems(towns, {});
    PickMapDialog dialog(&w.app, nullptr, "MapDlg");
    bool okBefore = false, okEmpty = true, okAfter = false;
    QString numberEmpty;
    onNextModal([&](QWidget *d) {
        auto *ok = d->findChild<QPushButton *>("ButtOk");
        auto *level = d->findChild<QComboBox *>("CbLevel");
        okBefore = ok->isEnabled();
        level->setCurrentIndex(level->findText("Empty Towns"));
        // setCurrentIndex alone does not emit textActivated, which Qt sends only for a user's
        // choice, so the test emits it to run what picking the level would run.
        emit level->textActivated(level->currentText());
        okEmpty = ok->isEnabled();
        // The number-of-questions combo "CbNumQ" shows "0" for the empty level.
        numberEmpty = d->findChild<QComboBox *>("CbNumQ")->currentText();
        // Index 0 is a level with questions, and choosing it enables Ok again.
        level->setCurrentIndex(0);
        emit level->textActivated(level->currentText());
        okAfter = ok->isEnabled();
        click(d, "ButtCancel");
    });
    QVERIFY(!dialog.run());
    QVERIFY(okBefore);
    QVERIFY(!okEmpty);
    QCOMPARE(numberEmpty, QString("0"));
    QVERIFY(okAfter);

    // Opened again on the empty level: Ok is disabled from the start.
    dialog.levelChooser()->selectLevel(empty);
    bool okAtStart = true;
    onNextModal([&](QWidget *d) {
        okAtStart = d->findChild<QPushButton *>("ButtOk")->isEnabled();
        click(d, "ButtCancel");
    });
    QVERIFY(!dialog.run());
    QVERIFY(!okAtStart);
}

// With no application, run returns null without showing anything; the extra 300 ms wait gives a
// late show time to be caught.
void NewGameDialogTest::withoutApplicationNothingOpens()
{
    PickMapDialog dialog(nullptr, nullptr, "MapDlg");
    bool opened = false;
    onNextModal([&opened](QWidget *d) {
        opened = true;
        d->close();
    }, 200);
    QVERIFY(!dialog.run());
    QTest::qWait(300);
    QVERIFY(!opened);
    QVERIFY(!dialog.selectedPlayer());

    // The editor without an application returns 0 from execEdit.
    EditPlayersDialog editor(nullptr, nullptr, "PlayerDlg");
    QCOMPARE(editor.execEdit(), 0);
}

void NewGameDialogTest::addKeepsNameAsTyped()
{
    World w;
    REQUIRE_MANAGERS(w);
    // Quotes, angle brackets, an ampersand, letters beyond Latin-1 and a
    // character outside the BMP, 500 characters in all.
    const QString chunk = QString::fromUtf8(
        "O'Neill \"<b>\xc5\x81\xc3\xb3" "d\xc5\xba</b>\" & \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x8c\x8d ");
    // The chunk is repeated 500 / chunk.size() + 1 times, enough for at least 500 units, then cut
    // to 499 and ended with "x": with a 30-unit chunk, 17 repeats give 510 units, cut to 499, plus
    // one, 500.
    const QString name = chunk.repeated(500 / chunk.size() + 1).left(499) + "x";
    // QString::size counts UTF-16 code units, so the character outside the BMP counts as two.
    QCOMPARE(name.size(), 500);
    w.players()->addPlayer("Ben");
    PlayerWidget chooser(&w.app);
    // setPlayers fills the chooser's combo from the player manager.
    chooser.setPlayers(w.players());

    tPlayerInfo *added = editPlayers(&chooser, [&](QWidget *editor) {
        auto *list = editor->findChild<QTreeWidget *>();
        QCOMPARE(rowTexts(list), QStringList({"Anonymous", "Ben"}));
        addInEditor(editor, name);
        addInEditor(editor, "Anna");
        // Sorted by name; the row added last is the current one.
        QCOMPARE(rowTexts(list), QStringList({"Anna", "Anonymous", "Ben", name}));
        QCOMPARE(list->currentItem()->text(0), QString("Anna"));
        // Making the long name's row current makes it the player that Ok returns.
        list->setCurrentItem(row(list, name));
    }, "ButtOk");

    QVERIFY(added);
    QCOMPARE(added->name(0), name);
    QCOMPARE(w.players()->findPlayer(name), added);
    auto *combo = chooser.findChild<QComboBox *>("PlayerWidgetCBox");
    QCOMPARE(combo->currentText(), name);
    QCOMPARE(chooser.currentPlayer(), added);
    // The combo keeps the order of addition, unlike the sorted editor list: Ben, then the long
    // name, then Anna.
    QCOMPARE(comboTexts(combo), QStringList({"Anonymous", "Ben", name, "Anna"}));
    QVERIFY(w.players()->playerNames().contains(name));
}

void NewGameDialogTest::removeAndCommit()
{
    World w;
    REQUIRE_MANAGERS(w);
    w.players()->addPlayer("Ben");
    w.players()->addPlayer("Carl");
    // Ben and Carl are committed before the editor opens, so removing Ben acts on a stored player.
    w.players()->commit();
    PlayerWidget chooser(&w.app);
    chooser.setPlayers(w.players());

    editPlayers(&chooser, [](QWidget *editor) {
        auto *list = editor->findChild<QTreeWidget *>();
        // Nothing selected: nothing happens.
        list->clearSelection();
        // With no row selected, Remove leaves all three rows.
        click(editor, "ButtRem");
        QCOMPARE(list->topLevelItemCount(), 3);
        // The default player stays.
        list->setCurrentItem(row(list, "Anonymous"));
        click(editor, "ButtRem");
        QCOMPARE(rowTexts(list), QStringList({"Anonymous", "Ben", "Carl"}));
        list->setCurrentItem(row(list, "Ben"));
        click(editor, "ButtRem");
        QCOMPARE(rowTexts(list), QStringList({"Anonymous", "Carl"}));
    }, "ButtOk");

    auto *combo = chooser.findChild<QComboBox *>("PlayerWidgetCBox");
    QCOMPARE(comboTexts(combo), QStringList({"Anonymous", "Carl"}));
    QVERIFY(!w.players()->findPlayer("Ben"));
    // Removed, still counted, until the editor opens again.
    QCOMPARE(w.players()->count(), 3);
    QCOMPARE(int(w.players()->players().size()), 2);

    // Opening the editor again commits the removal, so count is already 2 inside it; Cancel does
    // not bring Ben back.
    editPlayers(&chooser, [&](QWidget *) { QCOMPARE(w.players()->count(), 2); }, "ButtCancel");
    QCOMPARE(w.players()->count(), 2);
    QCOMPARE(comboTexts(combo), QStringList({"Anonymous", "Carl"}));
}

void NewGameDialogTest::cancelRollsBack()
{
    World w;
    REQUIRE_MANAGERS(w);
    tPlayerInfo *ben = w.players()->addPlayer("Ben");
    PlayerWidget chooser(&w.app);
    chooser.setPlayers(w.players());
    auto *combo = chooser.findChild<QComboBox *>("PlayerWidgetCBox");
    combo->setCurrentIndex(combo->findText("Ben"));

    // Adds Dora and removes Ben inside the editor, then leaves it with Cancel.
    tPlayerInfo *result = editPlayers(&chooser, [](QWidget *editor) {
        auto *list = editor->findChild<QTreeWidget *>();
        addInEditor(editor, "Dora");
        list->setCurrentItem(row(list, "Ben"));
        click(editor, "ButtRem");
        QCOMPARE(rowTexts(list), QStringList({"Anonymous", "Dora"}));
    }, "ButtCancel");

    // After Cancel the result is null, Dora is gone, Ben is the same object as before, count is
    // back to 2 and the combo still selects Ben.
    QVERIFY(!result);
    QVERIFY(!w.players()->findPlayer("Dora"));
    QCOMPARE(w.players()->findPlayer("Ben"), ben);
    QCOMPARE(w.players()->count(), 2);
    QCOMPARE(comboTexts(combo), QStringList({"Anonymous", "Ben"}));
    QCOMPARE(chooser.currentPlayer(), ben);

    // A name dialog left with Cancel adds nothing.
    editPlayers(&chooser, [](QWidget *editor) {
        // Set up before Add, so the name dialog that Add opens is closed with its Cancel.
        clickInNextModal("ButtCancel");
        click(editor, "ButtAdd");
        QCOMPARE(editor->findChild<QTreeWidget *>()->topLevelItemCount(), 2);
    }, "ButtOk");
    QCOMPARE(w.players()->count(), 2);
}

void NewGameDialogTest::playerLimit()
{
    World w;
    REQUIRE_MANAGERS(w);
    // Adds players 1 to 498; with the default player that makes 499.
    for (int i = 1; i < 499; ++i)
        w.players()->addPlayer(QString("Player %1").arg(i));
    QCOMPARE(w.players()->count(), 499);
    PlayerWidget chooser(&w.app);

    QString message;
    editPlayers(&chooser, [&](QWidget *editor) {
        auto *list = editor->findChild<QTreeWidget *>();
        // One more reaches the limit of 500.
        addInEditor(editor, "Last One");
        QCOMPARE(w.players()->count(), 500);
        // Removing does not make room: the entry counts until the next commit.
        list->setCurrentItem(row(list, "Player 7"));
        click(editor, "ButtRem");
        QCOMPARE(w.players()->count(), 500);
        // Captures the text of the message box's "DlgLab" label, then closes the box with its Ok.
        onNextModal([&message](QWidget *box) {
            auto *label = box->findChild<QLabel *>("DlgLab");
            message = label ? label->text() : QString();
            click(box, "ButtOk");
        });
        // At the limit, Add shows the message instead of the name dialog; the list holds 499 rows,
        // the 500 entries less the removed Player 7.
        click(editor, "ButtAdd");
        QCOMPARE(list->topLevelItemCount(), 499);
    }, "ButtOk");
    QCOMPARE(message, QString("Maximum number of players reached."));
    QVERIFY(w.players()->findPlayer("Last One"));

    // The next run commits the removal, which makes room for one.
    editPlayers(&chooser, [&](QWidget *editor) {
        QCOMPARE(w.players()->count(), 499);
        addInEditor(editor, "Really Last");
    }, "ButtOk");
    QVERIFY(w.players()->findPlayer("Really Last"));
    QCOMPARE(w.players()->count(), 500);
}

void NewGameDialogTest::oldDefaultNameIsTaken()
{
    World w;
    REQUIRE_MANAGERS(w);
    const QString anonimo = QString::fromUtf8("An\xc3\xb3nimo");
    // The default player's stored name, read before the translator is installed.
    const QString stored = w.players()->players().front()->storedName();
    // With this translation the default player shows the translated name, yet the stored name is
    // still refused when typed in.
    Language spanish({{"EditPlayersDialog|Anonymous", anonimo}});
    QCOMPARE(w.players()->players().front()->name(0), anonimo);
    PlayerWidget chooser(&w.app);

    bool refused = false;
    editPlayers(&chooser, [&](QWidget *editor) {
        onNextModal([&](QWidget *nameDialog) {
            nameDialog->findChild<QLineEdit *>("Ed")->setText(stored);
            // The name dialog refuses the name and stays open.
            onNextModal([&](QWidget *box) {
                refused = qobject_cast<QMessageBox *>(box) != nullptr;
                // Rejecting the message box hands control back to the name dialog, which stays
                // open until its own Cancel.
                qobject_cast<QDialog *>(box)->reject();
            });
            click(nameDialog, "ButtOk");
            QVERIFY(nameDialog->isVisible());
            click(nameDialog, "ButtCancel");
        });
        click(editor, "ButtAdd");
        // Only the default player remains, under its translated name.
        QCOMPARE(rowTexts(editor->findChild<QTreeWidget *>()), QStringList({anonimo}));
    }, "ButtOk");
    QVERIFY(refused);
    QCOMPARE(w.players()->count(), 1);
}

// Title, button, group and label texts need no managers, so this test does not skip; the
// translator is installed after the dialog is built.
void NewGameDialogTest::languageChange()
{
    World w;
    PickMapDialog dialog(&w.app, nullptr, "MapDlg");
    Language german({{"PickMapDialog|New Game", "Neues Spiel"},
                     {"QPushButton|Cancel", "Abbrechen"},
                     {"EditPlayersDialog|Player", "Spieler"},
                     {"EditPlayersDialog|Edit Players", "Spieler bearbeiten"},
                     {"EditPlayersDialog|Anonymous", "Anonym"},
                     {"NewGameDialog|Region", "Gebiet"}});
    // updateTexts is called directly so that the dialog reads the installed texts now.
    dialog.updateTexts();
    QCOMPARE(dialog.windowTitle(), QString("Neues Spiel"));
    QCOMPARE(dialog.findChild<QPushButton *>("ButtCancel")->text(), QString("Abbrechen"));
    QCOMPARE(dialog.findChild<QGroupBox *>("Gp")->title(), QString("Spieler"));
    QCOMPARE(dialog.findChild<QPushButton *>("EditPlayersButt")->text(), QString("Spieler bearbeiten"));
    QCOMPARE(dialog.findChild<QLabel *>("LabRegion")->text(), QString("Gebiet"));
    // Only with a player manager: item 0 of the player combo is the default player under its
    // translated name.
    if (w.players()) {
        dialog.playerChooser()->setPlayers(w.players());
        QCOMPARE(dialog.findChild<QComboBox *>("PlayerWidgetCBox")->itemText(0), QString("Anonym"));
    }
}

QUORVIA_TEST_MAIN(NewGameDialogTest)
#include "tst_newgamedialog.moc"
