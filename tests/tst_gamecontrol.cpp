// SPDX-License-Identifier: GPL-3.0-or-later
// The game controller: the status record through a game with its exact
// texts, the game-over dialog after the last answer and on every click after
// the end or after studying, its look, its "New Game" button (which runs the
// New Game step while the dialog's loop is still on the stack), a language
// change, and games whose custom level is emptied or deleted while they run.
#include "tests/testsupport.h"

#include "game/Game.h"
#include "game/GameControl.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "model/Player.h"
#include "services/IconManager.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {

QString item(const QString &id, const QString &text)
{
    return QStringLiteral("<Item Id=\"%1\" Text=\"%2\" Btn=\"10;10\"/>").arg(id, text);
}

// Testland with towns (five items at level 0) and rivers (two items).
const QString testDoc = QStringLiteral(
    "<PelqML version=\"1.0\"><Head><Map DisplayName=\"Testland\" Id=\"TL\" AiFileId=\"TL\"/></Head><Features>"
    "<Feature Name=\"Towns\" Id=\"TOWN\"><Backgrounds>"
    "<Background Id=\"POL\" Name=\"Towns\" ExportPix=\"t.png\"/></Backgrounds>"
    "<Levels><Level Id=\"0\">%1</Level></Levels></Feature>"
    "<Feature Name=\"Rivers\" Id=\"RIV\"><Backgrounds>"
    "<Background Id=\"PHY\" Name=\"Rivers\" ExportPix=\"r.png\"/></Backgrounds>"
    "<Levels><Level Id=\"0\">%2</Level></Levels></Feature>"
    "</Features></PelqML>")
    .arg(item("T1", "Northport") + item("T2", "  Lake   City ") + item("T3", "Hillbury")
             + item("T4", "Eastwick") + item("T5", "Southam"),
         item("R1", "Blue River") + item("R2", "Red River"));

// Maps and levels that know each other; the level manager goes first.
struct Model {
    tLanguageManager languages{nullptr, nullptr};
    tMapManager maps{nullptr, nullptr, &levels, &languages};
    tLevelManager levels{nullptr, &maps, nullptr};

    Model()
    {
        languages.setLanguageByName("English");
        maps.readDocument("testland.xml", testDoc);
        levels.commit();
    }
    tLevelMapFeature *feature(const QString &id, const QString &level = "0")
    {
        tLevel *l = levels.findLevel(level);
        for (tLevelMap *lm : l ? l->mapList() : std::list<tLevelMap *>())
            for (tLevelMapFeature *lf : lm->featureList())
                if (lf->idString() == id)
                    return lf;
        return nullptr;
    }
    tMapFeature *mapFeature(const QString &id) { return maps.findMapWithId("TL")->findFeatureWithIds(id == "POL" ? "TOWN" : "RIV", id); }
};

// The icons of the game's data, so that "right" and "wrong" are told apart.
struct Icons {
    tFileXsDb xs{nullptr, testsupport::dataDbPath(), testsupport::freshHome() + "/Zevuze.sq"};
    tIconManager icons{nullptr, &xs};
};

// What one game-over dialog showed.
struct Seen {
    QString text;
    QStringList buttons; // in layout order
    QList<bool> buttonIcons;
    QString title;
    QString objectName;
    QWidget *parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    int frameStyle = 0;
    int margin = -1;
    Qt::TextFormat format = Qt::AutoText;
    Qt::Alignment alignment;
    int layoutMargin = -1;
    int layoutSpacing = -1;
    int statusState = -1; // of the controller's status while the dialog shows
    QString statusScore;
    int result = -1;      // when the dialog finished
};

// Handles every modal dialog that opens while it lives: records what it
// shows, then presses the named button.
class DialogWatcher : public QObject
{
public:
    DialogWatcher(tGameControl *control, const QString &press = "ButtCancel")
        : control(control), press(press)
    {
        connect(&timer, &QTimer::timeout, this, &DialogWatcher::poll);
        timer.start(5);
    }

    QList<Seen> seen;
    QPointer<QDialog> last;

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("watched").toBool())
            return;
        dialog->setProperty("watched", true);
        last = dialog;
        Seen s;
        if (auto *label = dialog->findChild<QLabel *>("DlgLab")) {
            s.text = label->text();
            s.frameStyle = label->frameStyle();
            s.margin = label->margin();
            s.format = label->textFormat();
            s.alignment = label->alignment();
        }
        s.title = dialog->windowTitle();
        s.objectName = dialog->objectName();
        s.parent = dialog->parentWidget();
        s.modality = dialog->windowModality();
        if (QLayout *layout = dialog->layout()) {
            s.layoutMargin = layout->contentsMargins().left();
            s.layoutSpacing = layout->spacing();
            for (int i = 0; i < layout->count(); ++i)
                if (QLayout *row = layout->itemAt(i)->layout())
                    for (int j = 0; j < row->count(); ++j)
                        if (auto *button = qobject_cast<QPushButton *>(row->itemAt(j)->widget())) {
                            s.buttons << button->text();
                            s.buttonIcons << !button->icon().isNull();
                        }
        }
        s.statusState = control->status()->state;
        s.statusScore = control->status()->score;
        const int index = seen.size();
        seen << s;
        connect(dialog, &QDialog::finished, this, [this, index](int result) { seen[index].result = result; });
        if (auto *button = dialog->findChild<QPushButton *>(press))
            button->click();
        else
            dialog->reject();
    }

    tGameControl *control;
    QString press;
    QTimer timer;
};

// Clicks: r the asked item, w another item of the feature, n no item.
void play(tGameControl &control, tLevelMapFeature *feature, const QString &clicks)
{
    for (const QChar c : clicks) {
        tMapItem *asked = control.currentQuestion();
        tMapItem *clicked = nullptr;
        if (c == 'r') {
            clicked = asked;
        } else if (c == 'w') {
            for (tMapItem *i : feature->itemList())
                if (i != asked)
                    clicked = i;
        }
        control.answer(clicked, 0);
    }
}

const QString studySentence = "After studying the map you must start a new game. <p>";

using testsupport::FakeTranslator;

} // namespace

class GameControlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingWithoutAGame();
    void statusThroughAGame_data();
    void statusThroughAGame();
    void questionIsTheTrimmedTextAndStays();
    void gameOverDialogs_data();
    void gameOverDialogs();
    void dialogLook_data();
    void dialogLook();
    void newGameRunsNestedInTheDialog();
    void startGameListsAndResets();
    void languageChangeRetranslatesStatus();
    void customLevelEmptiedOrDeletedWhileItsGameRuns_data();
    void customLevelEmptiedOrDeletedWhileItsGameRuns();
    void gamesOutliveTheModel();

private:
    std::unique_ptr<Icons> icons;
};

void GameControlTest::initTestCase()
{
    icons = std::make_unique<Icons>();
    QVERIFY(!icons->icons.pixmap(0).isNull());
    QVERIFY(!icons->icons.pixmap(1).isNull());
}

void GameControlTest::nothingWithoutAGame()
{
    tPlayerManager players(nullptr);
    tGameControl control(nullptr, &players, &icons->icons);
    DialogWatcher watcher(&control);
    QSignalSpy statusSpy(&control, &tGameControl::sigStatusChanged);
    Model model;

    control.answer(nullptr, 0);
    control.answer(model.feature("POL")->itemList().front(), 0);
    control.gameOverDialog(false);
    control.study();
    control.nextQuestion();
    control.showMap();
    QVERIFY(watcher.seen.isEmpty());
    QVERIFY(statusSpy.isEmpty());
    QVERIFY(control.isOver());
    QVERIFY(!control.isStudied());
    QVERIFY(!control.currentQuestion());
    QVERIFY(!control.currentGame());

    // Without a current game only the player is taken.
    players.setCurrent(players.addPlayer("Ann"));
    control.refresh();
    const tGameStatus &s = *control.status();
    QCOMPARE(s.player, QString("Ann"));
    QCOMPARE(s.gameType + s.question + s.level + s.map + s.feature + s.score, QString());
    QCOMPARE(s.state, 0);
    QVERIFY(!s.answerIcon);
}

void GameControlTest::statusThroughAGame_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("scores"); // after each click
    QTest::addColumn<QString>("icons");      // after each click: + right, x wrong
    QTest::addColumn<QString>("dialog");

    QTest::newRow("all right") << "rrr" << QStringList{" 1/1 (3) ", " 2/2 (3) ", " 3/3 (3) "} << "+++"
                               << "You scored <b> 3/3</b> ";
    QTest::newRow("mixed") << "rwn" << QStringList{" 1/1 (3) ", " 1/2 (3) ", " 1/3 (3) "} << "+xx"
                           << "You scored <b> 1/3</b> ";
    QTest::newRow("wrong first") << "wrr" << QStringList{" 0/1 (3) ", " 1/2 (3) ", " 2/3 (3) "} << "x++"
                                 << "You scored <b> 2/3</b> ";
}

void GameControlTest::statusThroughAGame()
{
    QFETCH(QString, clicks);
    QFETCH(QStringList, scores);
    QFETCH(QString, icons);
    QFETCH(QString, dialog);
    Model model;
    tPlayerManager players(nullptr);
    players.setCurrent(players.addPlayer("Ann"));
    tGameControl control(nullptr, &players, &this->icons->icons);
    DialogWatcher watcher(&control);
    QSignalSpy statusSpy(&control, &tGameControl::sigStatusChanged);
    const tGameStatus &s = *control.status();

    tLevelMapFeature *towns = model.feature("POL");
    tGame *game = new tGameSm(&control, players.currentPlayer(), towns, 3);
    control.addGame(game);
    QVERIFY(!control.currentGame()); // added, not yet current
    control.startGame(game);
    QCOMPARE(control.currentGame(), game);
    QCOMPARE(statusSpy.size(), 1);
    QCOMPARE(statusSpy.at(0).at(0).value<tGameStatus *>(), control.status());
    QCOMPARE(statusSpy.at(0).at(1).value<tGame *>(), game);
    QCOMPARE(s.player, QString("Ann"));
    QCOMPARE(s.gameType, QString("Single Map"));
    QCOMPARE(s.level, QString("Easy"));
    QCOMPARE(s.map, QString("Testland"));
    QCOMPARE(s.feature, QString("Towns"));
    QCOMPARE(s.score, QString(" 0/0 (3) "));
    QCOMPARE(s.state, 0);
    QVERIFY(!s.answerIcon);
    QCOMPARE(s.question, control.currentQuestion()->trimmedText());

    for (int i = 0; i < clicks.size(); ++i) {
        play(control, towns, clicks.mid(i, 1));
        QCOMPARE(s.score, scores.at(i));
        QCOMPARE(s.answerIcon, &this->icons->icons.pixmap(icons.at(i) == '+' ? 0 : 1));
        if (i + 1 < clicks.size()) {
            QCOMPARE(s.state, 0);
            QCOMPARE(s.question, control.currentQuestion()->trimmedText());
            QVERIFY(watcher.seen.isEmpty());
        }
    }
    // The last answer: the status is final before the dialog opens.
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.at(0).text, dialog);
    QCOMPARE(watcher.seen.at(0).statusState, 1);
    QCOMPARE(watcher.seen.at(0).statusScore, scores.last());
    QCOMPARE(s.state, 1);
    QCOMPARE(statusSpy.size(), 1 + clicks.size());
    QCOMPARE(int(players.currentPlayer()->games().size()), 1);
}

void GameControlTest::questionIsTheTrimmedTextAndStays()
{
    Model model;
    tLevel *custom = model.levels.createLevel("Lake", tLevel::KindCustom);
    tMapFeature *towns = model.mapFeature("POL");
    custom->addMapItems(towns, {towns->findMapItemWithId("T2")});
    tGameControl control(nullptr, nullptr, nullptr);
    DialogWatcher watcher(&control);
    tGame *game = new tGameSm(&control, nullptr, custom->levelMapFeature(towns), 1);
    control.startGame(game);
    QCOMPARE(control.status()->question, QString("Lake City"));
    QCOMPARE(control.status()->level, QString("Lake"));
    QCOMPARE(control.status()->player, QString()); // no player manager: left as it was
    control.answer(control.currentQuestion(), 0);
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(control.status()->state, 1);
    QCOMPARE(control.status()->question, QString("Lake City"));
    QVERIFY(!control.status()->answerIcon); // no icon manager
}

void GameControlTest::gameOverDialogs_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("study");
    QTest::addColumn<int>("furtherClicks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("state");

    const QString scored = "You scored <b> %1/%2</b> ";
    QTest::newRow("normal end") << 3 << "rrr" << false << 0 << QStringList{scored.arg(3).arg(3)} << 1;
    QTest::newRow("every click after the end") << 3 << "rwr" << false << 2
        << QStringList{scored.arg(2).arg(3), studySentence + scored.arg(2).arg(3),
                       studySentence + scored.arg(2).arg(3)} << 1;
    QTest::newRow("study: no dialog") << 5 << "rrw" << true << 0 << QStringList() << 2;
    QTest::newRow("click after study") << 5 << "rrw" << true << 1
        << QStringList{studySentence + scored.arg(2).arg(3)} << 2;
    QTest::newRow("study before any answer") << 5 << "" << true << 2
        << QStringList{studySentence + scored.arg(0).arg(0), studySentence + scored.arg(0).arg(0)} << 2;
    QTest::newRow("no question left") << 9 << "wrwrr" << false << 1
        << QStringList{scored.arg(3).arg(5), studySentence + scored.arg(3).arg(5)} << 1;
}

void GameControlTest::gameOverDialogs()
{
    QFETCH(int, limit);
    QFETCH(QString, clicks);
    QFETCH(bool, study);
    QFETCH(int, furtherClicks);
    QFETCH(QStringList, texts);
    QFETCH(int, state);
    Model model;
    tGameControl control(nullptr, nullptr, &icons->icons);
    DialogWatcher watcher(&control);
    tLevelMapFeature *towns = model.feature("POL");
    tGame *game = new tGameSm(&control, nullptr, towns, limit);
    control.addGame(game);
    control.startGame(game);
    play(control, towns, clicks);
    if (study) {
        control.study();
        QVERIFY(control.isStudied());
        QVERIFY(control.isOver());
        QVERIFY(!control.currentQuestion());
    }
    const int historySize = int(game->history().size());
    // After the end the map view passes no item for a click on a square.
    for (int i = 0; i < furtherClicks; ++i)
        control.answer(nullptr, 0);

    QStringList shown;
    for (const Seen &s : watcher.seen)
        shown << s.text;
    QCOMPARE(shown, texts);
    QCOMPARE(control.status()->state, state);
    QCOMPARE(control.currentGame(), game); // Cancel leaves the finished game current
    QCOMPARE(int(game->history().size()), historySize);
    for (const tGameAnswer *a : game->history())
        QVERIFY(a->question());
}

void GameControlTest::dialogLook_data()
{
    QTest::addColumn<bool>("withMainWindow");
    QTest::newRow("over the main window") << true;
    QTest::newRow("without main window") << false;
}

void GameControlTest::dialogLook()
{
    QFETCH(bool, withMainWindow);
    Model model;
    QWidget mainWindow;
    mainWindow.resize(400, 300);
    mainWindow.show();
    tGameControl control(nullptr, nullptr, &icons->icons);
    QVERIFY(!control.mainWindow());
    if (withMainWindow)
        control.setMainWindow(&mainWindow);
    QSignalSpy newGameSpy(&control, &tGameControl::sigNewGameRequested);
    DialogWatcher watcher(&control, "ButtCancel");
    tGame *game = new tGameSm(&control, nullptr, model.feature("PHY"), 1);
    control.startGame(game);
    control.answer(nullptr, 0);

    QCOMPARE(watcher.seen.size(), 1);
    const Seen &s = watcher.seen.at(0);
    QCOMPARE(s.text, QString("You scored <b> 0/1</b> "));
    QCOMPARE(s.frameStyle, int(QFrame::Box | QFrame::Raised));
    QCOMPARE(s.margin, 3);
    QCOMPARE(s.format, Qt::RichText);
    QCOMPARE(s.alignment, Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(s.layoutMargin, 15);
    QCOMPARE(s.layoutSpacing, 15);
    QCOMPARE(s.buttons, (QStringList{"New Game", "Cancel"}));
    QCOMPARE(s.buttonIcons, (QList<bool>{true, true}));
    QCOMPARE(s.title, QString("Game Over"));
    QCOMPARE(s.objectName, QString());
    QCOMPARE(s.parent, withMainWindow ? &mainWindow : nullptr);
    QCOMPARE(s.modality, withMainWindow ? Qt::WindowModal : Qt::ApplicationModal);
    // Cancel accepts; the dialog is gone once the click is handled.
    QCOMPARE(s.result, int(QDialog::Accepted));
    QVERIFY(newGameSpy.isEmpty());
    QVERIFY(!watcher.last);
}

void GameControlTest::newGameRunsNestedInTheDialog()
{
    Model model;
    QWidget mainWindow;
    mainWindow.show();
    tPlayerManager players(nullptr);
    players.setCurrent(players.players().front());
    tGameControl control(nullptr, &players, &icons->icons);
    control.setMainWindow(&mainWindow);
    DialogWatcher watcher(&control, "ButtNewGame");

    tLevelMapFeature *towns = model.feature("POL");
    tLevelMapFeature *rivers = model.feature("PHY");
    tGame *first = new tGameSm(&control, players.currentPlayer(), towns, 2);
    control.addGame(first);
    control.startGame(first);

    // What the main window's New Game step does: its dialog runs (here one
    // that closes itself), then the chosen game starts.
    tGame *second = nullptr;
    int hookCalls = 0;
    bool dialogStillRunning = false;
    connect(&control, &tGameControl::sigNewGameRequested, &control, [&]() {
        ++hookCalls;
        dialogStillRunning = watcher.last && !watcher.last->isVisible()
            && watcher.last->result() == QDialog::Accepted;
        QDialog newGameDialog(&mainWindow);
        newGameDialog.setProperty("watched", true);
        QTimer::singleShot(0, &newGameDialog, &QDialog::accept);
        newGameDialog.exec();
        second = new tGameSm(&control, players.currentPlayer(), rivers, 2);
        control.addGame(second);
        control.startGame(second);
    });

    play(control, towns, "rw");
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(hookCalls, 1);
    QVERIFY(dialogStillRunning);
    QVERIFY(!watcher.last);
    QVERIFY(second);
    QCOMPARE(control.currentGame(), second);
    const tGameStatus &s = *control.status();
    QCOMPARE(s.player, QString("Anonymous"));
    QCOMPARE(s.state, 0);
    QCOMPARE(s.score, QString(" 0/0 (2) "));
    QCOMPARE(s.feature, QString("Rivers"));
    QCOMPARE(s.question, control.currentQuestion()->trimmedText());
    QVERIFY(!s.answerIcon);

    // The new game plays; its end shows the dialog again.
    play(control, rivers, "rr");
    QCOMPARE(watcher.seen.size(), 2);
    QCOMPARE(watcher.seen.at(1).text, QString("You scored <b> 2/2</b> "));
    QCOMPARE(hookCalls, 2);
    QCOMPARE(int(control.games().size()), 3);
    QCOMPARE(int(players.currentPlayer()->games().size()), 3);
}

void GameControlTest::startGameListsAndResets()
{
    Model model;
    tGameControl control(nullptr, nullptr, nullptr);
    DialogWatcher watcher(&control);
    control.startGame(nullptr);
    QVERIFY(!control.currentGame());
    QVERIFY(control.games().empty());

    tLevelMapFeature *towns = model.feature("POL");
    tGame *first = new tGameSm(&control, nullptr, towns, 1);
    control.addGame(first);
    control.addGame(first);
    control.addGame(nullptr);
    QCOMPARE(control.games(), std::vector<tGame *>{first});
    control.startGame(first);
    play(control, towns, "r");
    QCOMPARE(watcher.seen.size(), 1);
    const QString lastQuestion = control.status()->question;
    QVERIFY(!lastQuestion.isEmpty());

    // A game that was never added is owned once started; one without
    // questions shows none, not the question of the game before.
    tGame *empty = new tGameSm(&control, nullptr, towns, 0);
    control.startGame(empty);
    QCOMPARE(control.games(), (std::vector<tGame *>{first, empty}));
    QCOMPARE(control.status()->question, QString());
    QCOMPARE(control.status()->state, 1);
    QCOMPARE(control.status()->score, QString(" 0/0 (0) "));
    QCOMPARE(watcher.seen.size(), 1); // starting shows no dialog
    control.answer(nullptr, 0);
    QCOMPARE(watcher.seen.size(), 2);
    QCOMPARE(watcher.seen.at(1).text, studySentence + "You scored <b> 0/0</b> ");
}

void GameControlTest::languageChangeRetranslatesStatus()
{
    Model model;
    tGameControl control(nullptr, nullptr, nullptr);
    DialogWatcher watcher(&control);
    tLevelMapFeature *towns = model.feature("POL");
    tGame *game = new tGameSm(&control, nullptr, towns, 2);
    control.startGame(game);
    play(control, towns, "rr");
    const QString question = control.status()->question;

    FakeTranslator tr;
    tr.texts.insert("Game Type|Single Map", "Einzelne Karte");
    tr.texts.insert("NewGameDialog|Easy", "Leicht");
    tr.texts.insert("Game Over|You scored", "Ergebnis");
    QCoreApplication::installTranslator(&tr);
    control.refresh();
    QCOMPARE(control.status()->gameType, QString("Einzelne Karte"));
    QCOMPARE(control.status()->level, QString("Leicht"));
    QCOMPARE(control.status()->state, 1);
    QCOMPARE(control.status()->question, question);
    control.answer(nullptr, 0);
    QCOMPARE(watcher.seen.last().text,
             "After studying the map you must start a new game. <p>Ergebnis <b> 2/2</b> ");
    QCoreApplication::removeTranslator(&tr);
}

void GameControlTest::customLevelEmptiedOrDeletedWhileItsGameRuns_data()
{
    QTest::addColumn<bool>("emptied"); // the Level Editor's Save on the level
    QTest::addColumn<bool>("deleted"); // deleted and committed
    QTest::newRow("saved") << true << false;
    QTest::newRow("deleted") << false << true;
    QTest::newRow("saved and deleted") << true << true;
}

void GameControlTest::customLevelEmptiedOrDeletedWhileItsGameRuns()
{
    QFETCH(bool, emptied);
    QFETCH(bool, deleted);
    Model model;
    tMapFeature *towns = model.mapFeature("POL");
    tLevel *custom = model.levels.createLevel("Mine", tLevel::KindCustom);
    custom->addMapItems(towns, model.feature("POL")->itemList());
    model.levels.commit();
    tLevelMapFeature *levelFeature = custom->levelMapFeature(towns);

    tGameControl control(nullptr, nullptr, &icons->icons);
    DialogWatcher watcher(&control);
    tGame *game = new tGameSm(&control, nullptr, levelFeature, 3);
    control.addGame(game);
    control.startGame(game);
    play(control, levelFeature, "r");

    if (emptied) {
        // Save writes the editor's items into the level anew.
        custom->clearMaps();
        custom->addMapItems(towns, {towns->findMapItemWithId("T1")});
    }
    if (deleted) {
        QVERIFY(model.levels.deleteLevel(custom));
        model.levels.commit();
        QVERIFY(!model.levels.findLevel("Mine"));
    }
    control.refresh();
    const tGameStatus &s = *control.status();
    QCOMPARE(s.level, QString("Mine"));
    QCOMPARE(s.map, QString("Testland"));
    QCOMPARE(s.feature, QString("Towns"));
    QCOMPARE(s.score, QString(" 1/1 (3) "));

    // The game goes on with its own questions to its end.
    play(control, levelFeature, "wr");
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.at(0).text, QString("You scored <b> 2/3</b> "));
    QCOMPARE(game->title(), QString("Testland - Towns"));
    QCOMPARE(game->levelName(), QString("Mine"));
}

void GameControlTest::gamesOutliveTheModel()
{
    // At shut-down the levels and maps go before the controller: deleting
    // the games must not touch them.
    auto model = std::make_unique<Model>();
    auto control = std::make_unique<tGameControl>(nullptr, nullptr, nullptr);
    DialogWatcher watcher(control.get());
    tLevelMapFeature *towns = model->feature("POL");
    control->startGame(new tGameSm(control.get(), nullptr, towns, 2));
    play(*control, towns, "rw");
    tGameGs *slam = new tGameGs(control.get(), nullptr, model->levels.findLevel("0"));
    control->addGame(slam);
    control->startGame(slam);
    control->answer(control->currentQuestion(), 0);
    QCOMPARE(int(control->games().size()), 2);
    model.reset();
    control.reset();
}

QUORVIA_TEST_MAIN(GameControlTest)
#include "tst_gamecontrol.moc"
