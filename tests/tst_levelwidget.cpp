// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game level chooser over the fixture maps: the chained combo boxes
// (level, region, feature, number of questions, "use Maximum"), choices kept
// by text from one fill to the next, levels without maps or items, the game
// made on Ok, the Edit Levels hook and the texts after a change of language.
#include "game/Game.h"
#include "game/GameControl.h"
#include "newgame/LevelWidget.h"
#include "app/application.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "model/Player.h"
#include "services/IconManager.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// The fixture's model as the program has it after start-up: the
// application object's managers when it makes them, else managers of the
// test's own over the application's file access.
struct OwnModel {
    tMapManager maps;
    tLevelManager levels;
    explicit OwnModel(tApplication *app)
        : maps(app, app->fileXs(), &levels, app->languageManager()), levels(app, &maps, app->fileXs())
    {
        maps.readMaps();
        levels.makeStdLevelsCumulative();
    }
};

struct World {
    QString userDb = testsupport::freshHome() + "/User.sq";
    std::unique_ptr<tApplication> started = testsupport::startApplication(testsupport::fixtureDbPath(), userDb);
    tApplication &app = *started;
    std::unique_ptr<OwnModel> own;
    std::unique_ptr<tPlayerManager> ownPlayers;

    World()
    {
        if (!app.levelManager())
            own = std::make_unique<OwnModel>(&app);
        if (!app.playerManager())
            ownPlayers = std::make_unique<tPlayerManager>(&app);
    }

    tLevelManager *levels() const { return app.levelManager() ? app.levelManager() : &own->levels; }
    tPlayerManager *players() const { return app.playerManager() ? app.playerManager() : ownPlayers.get(); }
    tLevel *level(const QString &storedName) const { return levels()->findLevel(storedName); }
    tMapFeature *feature(const QString &map, const QString &cap, const QString &id) const
    {
        tMapManager *maps = levels()->mapManager();
        tMap *m = maps ? maps->findMapWithId(map) : nullptr;
        return m ? m->findFeatureWithIds(cap, id) : nullptr;
    }
    // A game the controller does not take is the test's to delete.
    std::unique_ptr<tGame> keep(tGame *game) const
    {
        return std::unique_ptr<tGame>(app.gameControl() ? nullptr : game);
    }
};

QStringList entries(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QStringList numbers(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

// What a click on the entry in the open list does.
void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->textActivated(combo->itemText(index));
}

QStringList featureNames(const tLevelMap *levelMap)
{
    QStringList out;
    for (tLevelMapFeature *f : levelMap->featureList())
        out << f->featureName();
    return out;
}

using testsupport::FakeTranslator;

} // namespace

class LevelWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void firstFillChoosesFirstOfEach();
    void levelRefillsRegions_data();
    void levelRefillsRegions();
    void regionRefillsFeatures();
    void numberIsKeptByText();
    void useMaximum();
    void reopeningRestoresChoices();
    void createGame_data();
    void createGame();
    void featureWithoutItemsGivesFinishedGame();
    void levelWithoutMapsEmptiesTheChain();
    void noLevels();
    void sameDisplayNameUsesFirstLevel();
    void editLevelsSelectsReturnedLevel();
    void languageChange();
    void choicesSurviveLanguageChange_data();
    void choicesSurviveLanguageChange();
    void fallbackIsTheFirstEntry();
    void playableFollowsChoices();
};

void LevelWidgetTest::firstFillChoosesFirstOfEach()
{
    World w;
    LevelWidget widget(&w.app);
    auto *cbMax = widget.findChild<QCheckBox *>("CbMax");
    QVERIFY(cbMax && cbMax->isChecked());
    QVERIFY(!widget.numberCombo()->isEnabled());
    QVERIFY(!widget.setLevelManager(nullptr));
    QCOMPARE(widget.levelCombo()->count(), 0);

    QVERIFY(widget.setLevelManager(w.levels()));
    // Levels without a name (a level id the map documents misspell) get no entry.
    QStringList levelNames;
    for (tLevel *l : w.levels()->levels())
        if (!l->name().isEmpty())
            levelNames << l->name();
    QCOMPARE(entries(widget.levelCombo()), levelNames);
    QCOMPARE(entries(widget.levelCombo()).mid(0, 2), QStringList({"Easy", "Middle"}));

    tLevel *easy = w.levels()->levels().front();
    QCOMPARE(widget.currentLevel(), easy);
    QCOMPARE(widget.levelCombo()->currentIndex(), 0);
    tLevelMap *firstMap = easy->mapList().front();
    QCOMPARE(widget.currentLevelMap(), firstMap);
    QCOMPARE(widget.regionCombo()->currentText(), QString("Testland"));
    tLevelMapFeature *firstFeature = firstMap->featureList().front();
    QCOMPARE(widget.currentFeature(), firstFeature);
    QCOMPARE(widget.featureCombo()->currentText(), QString("Towns"));
    const int n = int(firstFeature->itemList().size());
    QCOMPARE(n, 2);
    QCOMPARE(entries(widget.numberCombo()), numbers(n));
    QCOMPARE(widget.numberOfQuestions(), n);
    for (const char *name : {"GbMap", "LabLevel", "CbLevel", "EditLevelsButt", "LabRegion", "CbRegion",
                             "LabFeature", "CbFeature", "WorkSheetsButt", "LabNumQ", "CbNumQ", "CbMax"})
        QVERIFY2(widget.findChild<QWidget *>(name), name);
    // Standard levels carry the picture of their kind.
    if (w.app.iconManager() && !w.app.iconManager()->pixmap(7).isNull())
        QVERIFY(!widget.levelCombo()->itemIcon(0).isNull());
}

void LevelWidgetTest::levelRefillsRegions_data()
{
    QTest::addColumn<QString>("level");
    QTest::newRow("Easy") << "0";
    QTest::newRow("Middle") << "1";
}

void LevelWidgetTest::levelRefillsRegions()
{
    QFETCH(QString, level);
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    tLevel *chosen = w.level(level);
    QVERIFY(chosen);
    choose(widget.levelCombo(), chosen->name());
    QCOMPARE(widget.currentLevel(), chosen);

    QStringList mapNames;
    for (tLevelMap *lm : chosen->mapList())
        mapNames << lm->name();
    QCOMPARE(entries(widget.regionCombo()), mapNames);
    QCOMPARE(widget.regionCombo()->itemList().size(), chosen->mapList().size());
    // The map chosen before (the first one) is chosen again at the new level.
    QCOMPARE(widget.currentLevelMap(), chosen->mapList().front());
    QCOMPARE(widget.currentLevelMap()->level(), chosen);
    QCOMPARE(entries(widget.featureCombo()), featureNames(widget.currentLevelMap()));
    QCOMPARE(widget.currentFeature()->level(), chosen);
    QCOMPARE(entries(widget.numberCombo()), numbers(int(widget.currentFeature()->itemList().size())));
}

void LevelWidgetTest::regionRefillsFeatures()
{
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.regionCombo(), "Isles");
    QCOMPARE(widget.currentLevelMap()->idString(), QString("ISL"));
    QCOMPARE(entries(widget.featureCombo()), QStringList({"Ports", "Ports (relief)"}));
    // "Towns" is not offered here, so the first feature is chosen.
    QCOMPARE(widget.currentFeature()->idString(), QString("POL"));
    QCOMPARE(entries(widget.numberCombo()), numbers(2));

    choose(widget.featureCombo(), "Ports");
    QCOMPARE(widget.currentFeature()->idString(), QString("POL"));
    QCOMPARE(widget.currentFeature()->featureName(), QString("Ports"));
    QCOMPARE(widget.numberOfQuestions(), 2);

    // Back to Testland: "Ports" is not offered there either.
    choose(widget.regionCombo(), "Testland");
    QCOMPARE(entries(widget.featureCombo()), featureNames(widget.currentLevelMap()));
    QCOMPARE(widget.featureCombo()->currentIndex(), 0);
}

void LevelWidgetTest::numberIsKeptByText()
{
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.levelCombo(), w.level("1")->name());
    choose(widget.featureCombo(), "Towns");
    QCOMPARE(widget.numberOfQuestions(), 3);

    auto *cbMax = widget.findChild<QCheckBox *>("CbMax");
    cbMax->setChecked(false);
    QVERIFY(widget.numberCombo()->isEnabled());
    QCOMPARE(widget.numberOfQuestions(), 3);

    choose(widget.numberCombo(), "2");
    QCOMPARE(widget.numberOfQuestions(), 2);
    // A feature with fewer items chooses its largest number, and that number
    // stays chosen on the way back.
    choose(widget.featureCombo(), "Rivers");
    QCOMPARE(entries(widget.numberCombo()), numbers(1));
    QCOMPARE(widget.numberOfQuestions(), 1);
    choose(widget.featureCombo(), "Towns");
    QCOMPARE(entries(widget.numberCombo()), numbers(3));
    QCOMPARE(widget.numberOfQuestions(), 1);
    QVERIFY(!cbMax->isChecked());
}

void LevelWidgetTest::useMaximum()
{
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    auto *cbMax = widget.findChild<QCheckBox *>("CbMax");
    choose(widget.levelCombo(), w.level("1")->name());
    cbMax->setChecked(false);
    choose(widget.numberCombo(), "1");
    QCOMPARE(widget.numberOfQuestions(), 1);

    cbMax->setChecked(true);
    QCOMPARE(widget.numberOfQuestions(), 3);
    QVERIFY(!widget.numberCombo()->isEnabled());
    QVERIFY(widget.numberCombo()->useMaximum());
    choose(widget.featureCombo(), "Rivers");
    QCOMPARE(widget.numberOfQuestions(), 1);
    choose(widget.featureCombo(), "Towns");
    QCOMPARE(widget.numberOfQuestions(), 3);
    QVERIFY(cbMax->isChecked());
}

void LevelWidgetTest::reopeningRestoresChoices()
{
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.levelCombo(), w.level("1")->name());
    choose(widget.regionCombo(), "Isles");
    choose(widget.featureCombo(), "Ports (relief)");
    widget.findChild<QCheckBox *>("CbMax")->setChecked(false);
    choose(widget.numberCombo(), "2");
    tLevelMapFeature *before = widget.currentFeature();

    QVERIFY(widget.setLevelManager(w.levels()));
    QCOMPARE(widget.currentLevel(), w.level("1"));
    QCOMPARE(widget.regionCombo()->currentText(), QString("Isles"));
    QCOMPARE(widget.currentFeature(), before);
    QCOMPARE(widget.numberOfQuestions(), 2);
}

void LevelWidgetTest::createGame_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("feature");
    QTest::addColumn<int>("number"); // 0: use Maximum
    QTest::addColumn<int>("expected");
    QTest::newRow("Easy Towns maximum") << "0" << "Testland" << "Towns" << 0 << 2;
    QTest::newRow("Middle Towns 2") << "1" << "Testland" << "Towns" << 2 << 2;
    QTest::newRow("Middle Ports maximum") << "1" << "Isles" << "Ports" << 0 << 3;
    QTest::newRow("Easy Ports relief 1") << "0" << "Isles" << "Ports (relief)" << 1 << 1;
}

void LevelWidgetTest::createGame()
{
    QFETCH(QString, level);
    QFETCH(QString, region);
    QFETCH(QString, feature);
    QFETCH(int, number);
    QFETCH(int, expected);
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.levelCombo(), w.level(level)->name());
    choose(widget.regionCombo(), region);
    choose(widget.featureCombo(), feature);
    if (number > 0) {
        widget.findChild<QCheckBox *>("CbMax")->setChecked(false);
        choose(widget.numberCombo(), QString::number(number));
    }
    tPlayerInfo *player = w.players()->addPlayer("Anna");

    tGame *game = widget.createGame(1, player);
    const auto owned = w.keep(game);
    auto *single = dynamic_cast<tGameSm *>(game);
    QVERIFY(single);
    QCOMPARE(single->feature(), widget.currentFeature());
    QCOMPARE(single->feature()->featureName(), feature);
    QCOMPARE(single->feature()->level(), w.level(level));
    QCOMPARE(single->questionLimit(), expected);
    QVERIFY(!single->isOver());
    QCOMPARE(player->games(), std::list<tGame *>({game}));
    if (tGameControl *control = w.app.gameControl()) {
        QCOMPARE(control->games().back(), game);
        QVERIFY(control->currentGame() != game);
    }

    // Grand Slam over the chosen level; any other type makes nothing.
    tGame *slam = widget.createGame(0, nullptr);
    const auto ownedSlam = w.keep(slam);
    QVERIFY(dynamic_cast<tGameGs *>(slam));
    QCOMPARE(slam->level(), w.level(level));
    QVERIFY(!widget.createGame(2, player));
    QVERIFY(!widget.createGame(-1, player));
}

void LevelWidgetTest::featureWithoutItemsGivesFinishedGame()
{
    World w;
    tLevel *custom = w.levels()->createLevel("Empty Towns", tLevel::KindCustom);
    tMapFeature *towns = w.feature("TL", "TOWN", "POL");
    QVERIFY(towns);
    custom->addMapItems(towns, {});
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.levelCombo(), "Empty Towns");
    QCOMPARE(widget.currentFeature()->featureName(), QString("Towns"));
    // Nothing to ask: the number shows 0 and no game can be started.
    QCOMPARE(entries(widget.numberCombo()), QStringList({"0"}));
    QCOMPARE(widget.numberOfQuestions(), 0);
    QVERIFY(!widget.canCreateGame());

    tGame *game = widget.createGame(1, nullptr);
    const auto owned = w.keep(game);
    QVERIFY(game);
    QCOMPARE(game->questionLimit(), 0);
    QVERIFY(game->isOver());
    QVERIFY(!game->currentQuestion());
}

void LevelWidgetTest::levelWithoutMapsEmptiesTheChain()
{
    World w;
    tLevel *mine = w.levels()->createLevel("Mine", tLevel::KindCustom);
    tMapFeature *ports = w.feature("ISL", "PORT", "POL");
    QVERIFY(ports && ports->capItems());
    mine->addMapItems(ports, std::list<tMapItem *>(ports->capItems()->begin(), ports->capItems()->end()));
    QVERIFY(!mine->mapList().empty());
    w.levels()->createLevel("Nothing", tLevel::KindCustom);

    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.levelCombo(), "Mine");
    QCOMPARE(entries(widget.regionCombo()), QStringList({"Isles"}));
    QCOMPARE(entries(widget.featureCombo()), QStringList({"Ports"}));
    const QStringList numbersBefore = entries(widget.numberCombo());

    choose(widget.levelCombo(), "Nothing");
    QCOMPARE(widget.regionCombo()->count(), 0);
    QVERIFY(!widget.currentLevelMap());
    // The feature combo has no owner now: no entries and no items left.
    QCOMPARE(widget.featureCombo()->count(), 0);
    QVERIFY(widget.featureCombo()->itemList().empty());
    QVERIFY(!widget.currentFeature());
    // No stale number of an earlier feature stays behind.
    QVERIFY(numbersBefore != QStringList({"0"}));
    QCOMPARE(entries(widget.numberCombo()), QStringList({"0"}));
    QVERIFY(!widget.canCreateGame());
    QVERIFY(!widget.createGame(1, nullptr));

    // The level that was listed before loses its maps; nothing of it is
    // reached any more.
    mine->clearMaps();
    QVERIFY(!widget.createGame(1, nullptr));
    QVERIFY(widget.setLevelManager(w.levels()));
    QCOMPARE(widget.currentLevel()->storedName(), QString("Nothing"));
}

void LevelWidgetTest::noLevels()
{
    World w;
    tLevelManager empty(&w.app, nullptr, nullptr);
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(&empty));
    QCOMPARE(widget.levelCombo()->count(), 0);
    QCOMPARE(widget.regionCombo()->count(), 0);
    QVERIFY(!widget.currentLevel());
    QVERIFY(!widget.createGame(1, nullptr));
    QVERIFY(!widget.createGame(0, nullptr));

    // The real levels after an empty manager: the first fill is over, so the
    // first entry stands for the text that is no longer offered.
    QVERIFY(widget.setLevelManager(w.levels()));
    QCOMPARE(widget.levelCombo()->currentIndex(), 0);
    QVERIFY(widget.currentFeature());
}

void LevelWidgetTest::sameDisplayNameUsesFirstLevel()
{
    World w;
    tLevel *easy = w.level("0");
    tLevel *twin = w.levels()->createLevel(easy->name(), tLevel::KindCustom);
    twin->addMapItems(w.feature("ISL", "PORT", "REL"), {});
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    QCOMPARE(widget.levelCombo()->findText(easy->name()), 0);

    widget.selectLevel(twin);
    QCOMPARE(widget.levelCombo()->currentIndex(), widget.levelCombo()->count() - 1);
    QCOMPARE(widget.currentLevel(), easy);
    QCOMPARE(widget.currentLevelMap()->level(), easy);
}

void LevelWidgetTest::editLevelsSelectsReturnedLevel()
{
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    auto *button = widget.findChild<QPushButton *>("EditLevelsButt");

    // Without a Level Editor the button changes nothing.
    LevelWidget::setEditLevelsHook(nullptr);
    button->click();
    QCOMPARE(widget.currentLevel(), w.level("0"));

    tLevel *given = nullptr;
    tLevel *answer = w.level("1");
    LevelWidget::setEditLevelsHook([&](tApplication *app, QWidget *parent, tLevel *current) {
        Q_UNUSED(app);
        Q_UNUSED(parent);
        given = current;
        return answer;
    });
    button->click();
    QCOMPARE(given, w.level("0"));
    QCOMPARE(widget.currentLevel(), w.level("1"));
    QCOMPARE(widget.currentFeature()->level(), w.level("1"));

    // An editor that returns nothing leaves the choice as it is.
    answer = nullptr;
    button->click();
    QCOMPARE(given, w.level("1"));
    QCOMPARE(widget.currentLevel(), w.level("1"));
    LevelWidget::setEditLevelsHook(nullptr);

    // The worksheet button opens the worksheet dialog of the chosen feature.
    QString opened;
    testsupport::onNextModal([&opened](QWidget *dialog) {
        opened = dialog->objectName();
        if (auto *cancel = dialog->findChild<QPushButton *>("ButtCancel"))
            cancel->click();
    });
    widget.findChild<QPushButton *>("WorkSheetsButt")->click();
    QCOMPARE(opened, QString("PrintDlg"));
}

void LevelWidgetTest::languageChange()
{
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    QCOMPARE(widget.findChild<QLabel *>("LabLevel")->text(), QString("Level"));
    QCOMPARE(widget.findChild<QCheckBox *>("CbMax")->text(), QString("use Maximum"));
    QCOMPARE(widget.levelCombo()->currentText(), QString("Easy"));

    FakeTranslator german;
    german.texts = {{"NewGameDialog|Level", "Stufe"},
                    {"NewGameDialog|use Maximum", "Maximum nehmen"},
                    {"NewGameDialog|Easy", "Leicht"},
                    {"NewGameDialog|Middle", "Mittel"}};
    QCoreApplication::installTranslator(&german);
    widget.languageChange();
    QCOMPARE(widget.findChild<QLabel *>("LabLevel")->text(), QString("Stufe"));
    QCOMPARE(widget.findChild<QCheckBox *>("CbMax")->text(), QString("Maximum nehmen"));
    // The entries keep their old names until the next fill, which keeps
    // the level chosen under its new name.
    QCOMPARE(widget.levelCombo()->currentText(), QString("Easy"));
    QVERIFY(widget.setLevelManager(w.levels()));
    QCOMPARE(widget.levelCombo()->itemText(0), QString("Leicht"));
    QCOMPARE(widget.levelCombo()->currentIndex(), 0);
    QCoreApplication::removeTranslator(&german);
}

void LevelWidgetTest::choicesSurviveLanguageChange_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("feature");
    QTest::newRow("Middle, Isles, relief") << "1" << "Isles" << "Ports (relief)";
    QTest::newRow("Easy, Testland, first") << "0" << "Testland" << "";
}

void LevelWidgetTest::choicesSurviveLanguageChange()
{
    QFETCH(QString, level);
    QFETCH(QString, region);
    QFETCH(QString, feature);
    World w;
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.levelCombo(), w.level(level)->name());
    choose(widget.regionCombo(), region);
    if (!feature.isEmpty())
        choose(widget.featureCombo(), feature);
    tLevel *chosenLevel = widget.currentLevel();
    tLevelMap *chosenMap = widget.currentLevelMap();
    tLevelMapFeature *chosenFeature = widget.currentFeature();

    // Every name in another language: level, map and feature stay chosen.
    FakeTranslator other;
    const QStringList texts{"Easy", "Middle", "Hard", "Expert", "Advanced"};
    for (const QString &t : texts)
        other.texts.insert("NewGameDialog|" + t, t + " (x)");
    QCoreApplication::installTranslator(&other);
    QVERIFY(widget.setLevelManager(w.levels()));
    QCOMPARE(widget.currentLevel(), chosenLevel);
    QVERIFY(widget.levelCombo()->currentText().endsWith(" (x)"));
    QCOMPARE(widget.currentLevelMap(), chosenMap);
    QCOMPARE(widget.currentFeature(), chosenFeature);
    QCoreApplication::removeTranslator(&other);
}

void LevelWidgetTest::fallbackIsTheFirstEntry()
{
    // A custom level that lacks the feature chosen before offers its own
    // first feature, not its last.
    World w;
    tLevel *mine = w.levels()->createLevel("Mine", tLevel::KindCustom);
    for (const char *id : {"POL", "REL"}) {
        tMapFeature *f = w.feature("ISL", "PORT", id);
        QVERIFY(f && f->capItems());
        mine->addMapItems(f, std::list<tMapItem *>(f->capItems()->begin(), f->capItems()->end()));
    }
    LevelWidget widget(&w.app);
    QVERIFY(widget.setLevelManager(w.levels()));
    choose(widget.levelCombo(), w.level("1")->name());
    choose(widget.featureCombo(), "Towns");
    choose(widget.levelCombo(), "Mine");
    QCOMPARE(widget.regionCombo()->currentIndex(), 0);
    QCOMPARE(widget.currentLevelMap()->idString(), QString("ISL"));
    QCOMPARE(widget.featureCombo()->currentIndex(), 0);
    QCOMPARE(widget.currentFeature()->featureName(), widget.featureCombo()->itemText(0));
}

void LevelWidgetTest::playableFollowsChoices()
{
    World w;
    tLevel *empty = w.levels()->createLevel("Empty Towns", tLevel::KindCustom);
    empty->addMapItems(w.feature("TL", "TOWN", "POL"), {});
    LevelWidget widget(&w.app);
    QSignalSpy playable(&widget, &LevelWidget::sigPlayableChanged);
    QVERIFY(widget.setLevelManager(w.levels()));
    QVERIFY(widget.canCreateGame());
    QVERIFY(!playable.isEmpty());
    QCOMPARE(playable.last().at(0).toBool(), true);

    choose(widget.levelCombo(), "Empty Towns");
    QVERIFY(!widget.canCreateGame());
    QCOMPARE(playable.last().at(0).toBool(), false);
    choose(widget.levelCombo(), w.level("0")->name());
    QCOMPARE(playable.last().at(0).toBool(), true);
}

QUORVIA_TEST_MAIN(LevelWidgetTest)
#include "tst_levelwidget.moc"
