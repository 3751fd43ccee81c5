// SPDX-License-Identifier: GPL-3.0-or-later
// The game logic: the questions of a Single Map game (the level feature's
// items in a seeded random order, limited by the question limit and by what
// exists), judging and scoring, the answer history, studying, the end of a
// game, the names a game shows, and a Grand Slam game running its sub-games.
#include "tests/testsupport.h"

#include "game/Game.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "model/Player.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <map>
#include <memory>
#include <set>

namespace {

std::uint32_t fixedSeed = 1;
std::uint32_t seedFromTest()
{
    return fixedSeed;
}

// Installs the test's seed for the lifetime of the object.
struct SeedScope {
    explicit SeedScope(std::uint32_t seed)
    {
        fixedSeed = seed;
        previous = tGame::setSeedHook(seedFromTest);
    }
    ~SeedScope() { tGame::setSeedHook(previous); }
    tGame::tSeedHook previous;
};

QString item(const QString &id, const QString &text)
{
    return QStringLiteral("<Item Id=\"%1\" Text=\"%2\" Btn=\"10;10\"/>").arg(id, text);
}

QString mapDoc(const QString &mapId, const QString &name, const QString &body, const QString &tr = QString())
{
    return QStringLiteral("<PelqML version=\"1.0\"><Head><Map DisplayName=\"%1\" Id=\"%2\" AiFileId=\"%2\">%4</Map></Head>"
                          "<Features>%3</Features></PelqML>")
        .arg(name, mapId, body, tr);
}

// Testland: towns (two pictures, six items at level 0, one more at level 1)
// and rivers (one item); the sea: islands without items at level 0.
QStringList testDocs()
{
    return {
        mapDoc("TL", "Testland",
               "<Feature Name=\"Towns\" Id=\"TOWN\"><Backgrounds>"
               "<Background Id=\"POL\" Name=\"Towns\" ExportPix=\"t.png\"><Tr_Name de=\"St&#228;dte\"/></Background>"
               "<Background Id=\"POL2\" Name=\"Towns 2\" ExportPix=\"t2.png\"/></Backgrounds>"
               "<Levels><Level Id=\"0\">" + item("T1", "Northport") + item("T2", "  Lake   City ")
                   + item("T3", "Hillbury") + item("T4", "Eastwick") + item("T5", "Southam")
                   + item("T6", "Westbay") + "</Level>"
               "<Level Id=\"1\">" + item("T7", "Midtown") + "</Level></Levels></Feature>"
               "<Feature Name=\"Rivers\" Id=\"RIV\"><Backgrounds>"
               "<Background Id=\"PHY\" Name=\"Rivers\" ExportPix=\"r.png\"/></Backgrounds>"
               "<Levels><Level Id=\"0\">" + item("R1", "Blue River") + "</Level></Levels></Feature>",
               "<Tr_DisplayName de=\"Testlandia\"/>"),
        mapDoc("SEA", "Sea",
               "<Feature Name=\"Islands\" Id=\"ISL\"><Backgrounds>"
               "<Background Id=\"ISLP\" Name=\"Islands\" ExportPix=\"i.png\"/></Backgrounds>"
               "<Levels><Level Id=\"0\"></Level><Level Id=\"1\">" + item("I1", "Far Isle")
                   + "</Level></Levels></Feature>"),
    };
}

// Maps and levels that know each other; the level manager goes first.
struct Model {
    tLanguageManager languages{nullptr, nullptr};
    tMapManager maps{nullptr, nullptr, &levels, &languages};
    tLevelManager levels{nullptr, &maps, nullptr};

    Model()
    {
        languages.setLanguageByName("English");
        int n = 0;
        for (const QString &doc : testDocs())
            maps.readDocument(QStringLiteral("%1.xml").arg(++n), doc);
        levels.makeStdLevelsCumulative();
        levels.commit();
    }

    tLevel *level(const QString &storedName) const { return levels.findLevel(storedName); }
    tLevelMapFeature *feature(const QString &level, const QString &map, const QString &id)
    {
        tLevel *l = levels.findLevel(level);
        if (!l)
            return nullptr;
        for (tLevelMap *lm : l->mapList())
            if (lm->idString() == map)
                for (tLevelMapFeature *lf : lm->featureList())
                    if (lf->idString() == id)
                        return lf;
        return nullptr;
    }
    // A custom level with the towns of level 0.
    tLevel *customTowns(const QString &name)
    {
        tLevel *custom = levels.createLevel(name, tLevel::KindCustom);
        tLevelMapFeature *towns = feature("0", "TL", "POL");
        custom->addMapItems(towns->feature(), towns->itemList());
        return custom;
    }
};

QStringList ids(const std::vector<tMapItem *> &items)
{
    QStringList out;
    for (const tMapItem *i : items)
        out << (i ? i->idString() : QStringLiteral("<null>"));
    return out;
}

QStringList ids(const std::list<tMapItem *> &items)
{
    return ids(std::vector<tMapItem *>(items.begin(), items.end()));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Some item of the feature that is not the one asked now.
tMapItem *wrongItem(const tLevelMapFeature *feature, const tMapItem *asked)
{
    for (tMapItem *i : feature->itemList())
        if (i != asked)
            return i;
    return nullptr;
}

class FakeTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts; // "context|source|comment" -> translation
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *comment, int) const override
    {
        return texts.value(QString::fromUtf8(context) + "|" + QString::fromUtf8(source) + "|"
                           + QString::fromUtf8(comment ? comment : ""));
    }
};

} // namespace

class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void questionsAreTheLevelItemsShuffled_data();
    void questionsAreTheLevelItemsShuffled();
    void sameSeedSameOrder();
    void shuffleIsUniform();

    void answersJudgedScoredAndRecorded_data();
    void answersJudgedScoredAndRecorded();
    void attemptTexts_data();
    void attemptTexts();
    void studyEndsTheGame();
    void gameWithoutQuestions_data();
    void gameWithoutQuestions();

    void namesOfStandardAndCustomLevels();
    void gamesRegisterWithTheirPlayer();

    void grandSlamRunsItsSubGames_data();
    void grandSlamRunsItsSubGames();
    void grandSlamStudied();

    void gameOverFixtureMaps();
};

void GameTest::questionsAreTheLevelItemsShuffled_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("score"); // after answering every question right

    QTest::newRow("one") << 1 << 1 << " 1/1 (1) ";
    QTest::newRow("some") << 4 << 4 << " 4/4 (4) ";
    QTest::newRow("all") << 6 << 6 << " 6/6 (6) ";
    QTest::newRow("more than there are") << 10 << 6 << " 6/6 (10) ";
}

void GameTest::questionsAreTheLevelItemsShuffled()
{
    QFETCH(int, limit);
    QFETCH(int, asked);
    QFETCH(QString, score);
    Model model;
    tLevelMapFeature *towns = model.feature("0", "TL", "POL");
    QVERIFY(towns);

    for (std::uint32_t seed : {1u, 2u, 77u}) {
        SeedScope scope(seed);
        tGameSm game(nullptr, nullptr, towns, limit);
        QCOMPARE(sorted(ids(game.questions())), sorted(ids(towns->itemList())));
        QCOMPARE(game.remainingCount(), asked);

        QStringList seen;
        while (tMapItem *q = game.currentQuestion()) {
            QVERIFY(!game.isOver());
            seen << q->idString();
            QVERIFY(game.answer(q, 0));
        }
        QVERIFY(game.isOver());
        QCOMPARE(seen, ids(game.questions()).mid(0, asked));
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), asked); // never twice
        QCOMPARE(game.answeredCount(), asked);
        QCOMPARE(game.remainingCount(), 0);
        QCOMPARE(game.scoreText(), score);
        QCOMPARE(int(game.history().size()), asked);
        // Nothing is recorded once over, and no answer is without question.
        QVERIFY(!game.answer(towns->itemList().front(), 0));
        QCOMPARE(int(game.history().size()), asked);
        for (const tGameAnswer *a : game.history())
            QVERIFY(a->question());
    }
}

void GameTest::sameSeedSameOrder()
{
    Model model;
    tLevelMapFeature *towns = model.feature("0", "TL", "POL");
    std::set<QStringList> orders;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeedScope scope(seed);
        tGameSm first(nullptr, nullptr, towns, 6);
        tGameSm second(nullptr, nullptr, towns, 6);
        QCOMPARE(ids(first.questions()), ids(second.questions()));
        orders.insert(ids(first.questions()));
    }
    QVERIFY2(orders.size() > 10, "different seeds give different orders");

    // Without a test seed, games made one after the other still differ.
    std::set<QStringList> unseeded;
    for (int i = 0; i < 20; ++i) {
        tGameSm game(nullptr, nullptr, towns, 6);
        unseeded.insert(ids(game.questions()));
    }
    QVERIFY(unseeded.size() > 10);
}

void GameTest::shuffleIsUniform()
{
    // Three items: each of the six orders about equally often. A biased
    // shuffle (j drawn from the whole range) gives 4/27 and 5/27 instead of
    // 1/6; a cyclic one never gives half of the orders.
    Model model;
    tLevel *custom = model.levels.createLevel("Three", tLevel::KindCustom);
    tLevelMapFeature *towns = model.feature("0", "TL", "POL");
    const std::list<tMapItem *> all = towns->itemList();
    const std::list<tMapItem *> three(all.begin(), std::next(all.begin(), 3));
    custom->addMapItems(towns->feature(), three);
    tLevelMapFeature *feature = custom->levelMapFeature(towns->feature());

    const int trials = 27000;
    std::map<QStringList, int> counts;
    for (int seed = 1; seed <= trials; ++seed) {
        SeedScope scope{std::uint32_t(seed)};
        tGameSm game(nullptr, nullptr, feature, 3);
        ++counts[ids(game.questions())];
    }
    QCOMPARE(int(counts.size()), 6);
    for (const auto &entry : counts)
        QVERIFY2(qAbs(entry.second - trials / 6) < 250,
                 qPrintable(entry.first.join(',') + ": " + QString::number(entry.second)));
}

void GameTest::answersJudgedScoredAndRecorded_data()
{
    // r: the asked item, w: another item, n: a click without item.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("lastAnswers");
    QTest::addColumn<QString>("score");

    QTest::newRow("all right") << "rrr" << 3 << "111" << " 3/3 (3) ";
    QTest::newRow("all wrong") << "wwn" << 3 << "000" << " 0/3 (3) ";
    QTest::newRow("3 of 5, limit 10") << "rwrnr" << 10 << "10101" << " 3/5 (10) ";
    QTest::newRow("wrong then right") << "wr" << 6 << "01" << " 1/2 (6) ";
}

void GameTest::answersJudgedScoredAndRecorded()
{
    QFETCH(QString, clicks);
    QFETCH(int, limit);
    QFETCH(QString, lastAnswers);
    QFETCH(QString, score);
    Model model;
    tLevelMapFeature *towns = model.feature("0", "TL", "POL");
    SeedScope scope(5);
    tGameSm game(nullptr, nullptr, towns, limit);
    QCOMPARE(game.lastAnswer(), 4);
    QCOMPARE(game.scoreText(), QString(" 0/0 (%1) ").arg(limit));

    int right = 0;
    std::vector<tMapItem *> asked;
    for (int i = 0; i < clicks.size(); ++i) {
        tMapItem *q = game.currentQuestion();
        QVERIFY(q);
        asked.push_back(q);
        const QChar c = clicks.at(i);
        tMapItem *clicked = c == 'r' ? q : c == 'w' ? wrongItem(towns, q) : nullptr;
        QCOMPARE(game.answer(clicked, 40 + i), c == 'r');
        right += c == 'r';
        QCOMPARE(game.lastAnswer(), QString(lastAnswers.at(i)).toInt());
        QCOMPARE(game.rightCount(), right);
        QCOMPARE(game.answeredCount(), i + 1);
    }
    QCOMPARE(game.scoreText(), score);
    QCOMPARE(game.isOver(), clicks.size() >= limit);

    QCOMPARE(int(game.history().size()), clicks.size());
    for (int i = 0; i < clicks.size(); ++i) {
        const tGameAnswer *a = game.history()[size_t(i)];
        QCOMPARE(a->question(), asked[size_t(i)]); // the asked item, not the clicked one
        QCOMPARE(a->attempts().count(), 1);
        QCOMPARE(a->attemptRight(0), clicks.at(i) == 'r' ? 1 : 0);
        QCOMPARE(a->attempts().at(0)->info, 40 + i);
        QCOMPARE(a->attemptText(0), QString(clicks.at(i) == 'r' ? "Yes" : "No"));
        QVERIFY(!a->attempts().at(1));
        QCOMPARE(a->attemptRight(1), -1);
    }
}

void GameTest::attemptTexts_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    QTest::newRow("right") << 1 << "Yes" << "Ja";
    QTest::newRow("wrong") << 0 << "No" << "Nein";
    QTest::newRow("other") << 2 << "?" << "?";
    QTest::newRow("negative") << -1 << "?" << "?";
}

void GameTest::attemptTexts()
{
    QFETCH(int, right);
    QFETCH(QString, english);
    QFETCH(QString, translated);
    tGameAnswer answer(nullptr, right, 0);
    QCOMPARE(answer.attemptText(0), english);
    QCOMPARE(tGameAnswer::rightText(right), english);

    FakeTranslator tr;
    tr.texts.insert("StatsWidget|Yes|in 'Answer' Column", "Ja");
    tr.texts.insert("StatsWidget|No|in 'Answer' Column", "Nein");
    tr.texts.insert("StatsWidget|?|in 'Answer' Column", "!");
    QCoreApplication::installTranslator(&tr);
    QCOMPARE(answer.attemptText(0), translated);
    QCoreApplication::removeTranslator(&tr);
}

void GameTest::studyEndsTheGame()
{
    Model model;
    tLevelMapFeature *towns = model.feature("0", "TL", "POL");
    tGameSm game(nullptr, nullptr, towns, 5);
    game.answer(game.currentQuestion(), 0);
    game.answer(nullptr, 0);
    QVERIFY(!game.isStudied());
    game.setStudied();
    QVERIFY(game.isStudied());
    QVERIFY(game.isOver());
    QVERIFY(!game.currentQuestion());
    QCOMPARE(int(game.history().size()), 2);
    QVERIFY(!game.answer(towns->itemList().front(), 0));
    QCOMPARE(int(game.history().size()), 2);
    QCOMPARE(game.lastAnswer(), 0);
    QCOMPARE(game.scoreText(), QString(" 1/2 (5) "));
    QCOMPARE(game.remainingCount(), 3);
}

void GameTest::gameWithoutQuestions_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("feature");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("score");

    QTest::newRow("limit 0") << "0" << "TL" << "POL" << 0 << " 0/0 (0) ";
    QTest::newRow("limit -1") << "0" << "TL" << "POL" << -1 << " 0/0 (-1) ";
    QTest::newRow("no items, limit -1") << "0" << "SEA" << "ISLP" << -1 << " 0/0 (-1) ";
    QTest::newRow("no items, limit 2") << "0" << "SEA" << "ISLP" << 2 << " 0/0 (2) ";
    QTest::newRow("no feature") << "" << "" << "" << 3 << " 0/0 (3) ";
}

void GameTest::gameWithoutQuestions()
{
    QFETCH(QString, level);
    QFETCH(QString, map);
    QFETCH(QString, feature);
    QFETCH(int, limit);
    QFETCH(QString, score);
    Model model;
    tLevelMapFeature *lf = level.isEmpty() ? nullptr : model.feature(level, map, feature);
    QCOMPARE(lf == nullptr, level.isEmpty());
    tGameSm game(nullptr, nullptr, lf, limit);
    // Over at creation: a click must never be taken for an answer without question.
    QVERIFY(game.isOver());
    QVERIFY(!game.currentQuestion());
    QVERIFY(!game.answer(nullptr, 0));
    QVERIFY(game.history().empty());
    QCOMPARE(game.scoreText(), score);
    QCOMPARE(game.lastAnswer(), 4);
    QCOMPARE(game.remainingCount(), 0);
}

void GameTest::namesOfStandardAndCustomLevels()
{
    Model model;
    tGameSm stdGame(nullptr, nullptr, model.feature("0", "TL", "POL"), 3);
    tLevel *custom = model.customTowns("Mine");
    tGameSm customGame(nullptr, nullptr, custom->levelMapFeature(model.feature("0", "TL", "POL")->feature()), 3);
    QCOMPARE(customGame.level(), custom);
    QCOMPARE(stdGame.typeName(), QString("Single Map"));

    QCOMPARE(stdGame.title(), QString("Testland - Towns"));
    QCOMPARE(stdGame.levelName(), QString("Easy"));
    QVERIFY(stdGame.levelInfo().keepLevel);
    QCOMPARE(customGame.title(), QString("Testland - Towns"));
    QCOMPARE(customGame.levelName(), QString("Mine"));
    QVERIFY(!customGame.levelInfo().keepLevel);
    QVERIFY(!customGame.featureInfo().keep);
    QVERIFY(!customGame.featureInfo().feature);

    // A language change reaches the standard game's names only.
    FakeTranslator tr;
    tr.texts.insert("NewGameDialog|Easy|LevelName", "Leicht");
    tr.texts.insert("Game Type|Single Map|not used in current gui", "Einzelne Karte");
    QCoreApplication::installTranslator(&tr);
    model.languages.setLanguageByName("Deutsch");
    QCOMPARE(stdGame.title(), QString("Testlandia - St\u00e4dte"));
    QCOMPARE(stdGame.levelName(), QString("Leicht"));
    QCOMPARE(stdGame.typeName(), QString("Einzelne Karte"));
    QCOMPARE(customGame.title(), QString("Testland - Towns"));
    QCOMPARE(customGame.levelName(), QString("Mine"));
    QCoreApplication::removeTranslator(&tr);
    model.languages.setLanguageByName("English");

    // The custom level renamed, emptied (the editor's Save) and deleted: the
    // game keeps its names and stays readable.
    tLevelCustom renamed(&model.levels, "Yours");
    *custom = renamed;
    custom->clearMaps();
    model.levels.deleteLevel(custom);
    model.levels.commit();
    QCOMPARE(customGame.levelName(), QString("Mine"));
    QCOMPARE(customGame.title(), QString("Testland - Towns"));
    QVERIFY(customGame.feature());
    QCOMPARE(customGame.feature()->mapName(), QString("Testland"));
    QVERIFY(customGame.answer(customGame.currentQuestion(), 0));
}

void GameTest::gamesRegisterWithTheirPlayer()
{
    Model model;
    tPlayerManager players(nullptr);
    tPlayerInfo *ann = players.addPlayer("Ann");
    tGameSm first(nullptr, ann, model.feature("0", "TL", "POL"), 2);
    tGameSm second(nullptr, ann, model.feature("0", "TL", "PHY"), 1);
    tGameSm nobodys(nullptr, nullptr, model.feature("0", "TL", "PHY"), 1);
    QCOMPARE(ann->games(), (std::list<tGame *>{&first, &second}));

    tGameGs slam(nullptr, ann, model.level("0"));
    // The Grand Slam game first, then each of its sub-games.
    QCOMPARE(ann->games().size(), size_t(3 + slam.subGames().size()));
    auto it = std::next(ann->games().begin(), 2);
    QCOMPARE(*it, static_cast<tGame *>(&slam));
    std::set<tGame *> subs(std::next(it), ann->games().end());
    QCOMPARE(subs, std::set<tGame *>(slam.subGames().begin(), slam.subGames().end()));
}

void GameTest::grandSlamRunsItsSubGames_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

void GameTest::grandSlamRunsItsSubGames()
{
    QFETCH(unsigned, seed);
    Model model;
    SeedScope scope(seed);
    tLevel *easy = model.level("0");
    tGameGs slam(nullptr, nullptr, easy);
    QCOMPARE(slam.typeName(), QString("Grand Slam"));
    QCOMPARE(slam.title(), QString());
    QCOMPARE(slam.scoreText(), QString());
    QCOMPARE(slam.level(), easy);
    QCOMPARE(slam.subGameLimit(), 2);

    // One sub-game of 2 questions per level feature: towns (two pictures),
    // rivers, islands.
    std::set<QString> features;
    for (const tGameSm *sub : slam.subGames()) {
        features.insert(sub->feature()->mapName() + "/" + sub->feature()->idString());
        QCOMPARE(sub->questionLimit(), 2);
        QCOMPARE(sub->level(), easy);
    }
    QCOMPARE(features, (std::set<QString>{"Testland/POL", "Testland/POL2", "Testland/PHY", "Sea/ISLP"}));
    QCOMPARE(slam.questionLimit(), 8);

    // The first two sub-games are played, each until it is over; one that is
    // over from the start (islands) is passed over.
    std::vector<tGameSm *> played;
    int expectedAnswers = 0;
    for (int i = 0; i < 2; ++i) {
        tGameSm *sub = slam.subGames()[size_t(i)];
        const int n = std::min(2, int(sub->questions().size()));
        if (n > 0)
            played.push_back(sub);
        expectedAnswers += n;
    }
    QCOMPARE(slam.remainingCount(), expectedAnswers);
    QCOMPARE(slam.lastAnswer(), 4);

    int answers = 0;
    int right = 0;
    for (tGameSm *sub : played) {
        QCOMPARE(slam.currentSubGame(), sub);
        while (!sub->isOver()) {
            QVERIFY(!slam.isOver());
            QCOMPARE(slam.feature(), sub->feature());
            tMapItem *q = slam.currentQuestion();
            QCOMPARE(q, sub->currentQuestion());
            const bool rightClick = answers % 2 == 0;
            QCOMPARE(slam.answer(rightClick ? q : nullptr, 0), rightClick);
            ++answers;
            right += rightClick;
            // Across the move to the next sub-game the last answer stays.
            QCOMPARE(slam.lastAnswer(), rightClick ? 1 : 0);
            QCOMPARE(slam.answeredCount(), answers);
            QCOMPARE(slam.rightCount(), right);
            QCOMPARE(slam.remainingCount(), expectedAnswers - answers);
        }
    }
    QCOMPARE(answers, expectedAnswers);
    QVERIFY(slam.isOver());
    QVERIFY(!slam.currentSubGame());
    QVERIFY(!slam.currentQuestion());
    QVERIFY(!slam.feature());
    QVERIFY(!slam.answer(nullptr, 0));
    QCOMPARE(slam.answeredCount(), expectedAnswers);
    // The sub-games past the limit were never played.
    for (size_t i = 2; i < slam.subGames().size(); ++i)
        QCOMPARE(slam.subGames()[i]->answeredCount(), 0);
}

void GameTest::grandSlamStudied()
{
    Model model;
    tGameGs slam(nullptr, nullptr, model.level("0"));
    QVERIFY(!slam.isOver());
    slam.answer(slam.currentQuestion(), 0);
    slam.setStudied();
    QVERIFY(slam.isStudied());
    QVERIFY(slam.isOver());
    QVERIFY(!slam.currentQuestion());
    QVERIFY(!slam.answer(nullptr, 0));
    QCOMPARE(slam.answeredCount(), 1);

    // A level without maps has no sub-game: over at once.
    tLevel *empty = model.levels.createLevel("Empty", tLevel::KindCustom);
    tGameGs none(nullptr, nullptr, empty);
    QVERIFY(none.subGames().empty());
    QVERIFY(none.isOver());
    QCOMPARE(none.lastAnswer(), 4);
    QCOMPARE(none.questionLimit(), 0);
}

void GameTest::gameOverFixtureMaps()
{
    // The fixture's maps, read as the program reads them; the level manager
    // goes before the maps, as at shut-down.
    struct Fixture {
        tFileXsDb xs{nullptr, testsupport::fixtureDbPath(), testsupport::freshHome() + "/Zevuze.sq"};
        tLanguageManager languages{nullptr, &xs};
        std::unique_ptr<tLevelManager> levels = std::make_unique<tLevelManager>(nullptr, nullptr, &xs);
        tMapManager maps{nullptr, &xs, levels.get(), &languages};
        ~Fixture() { levels.reset(); }
    } fixture;
    fixture.languages.setLanguageByName("English");
    fixture.maps.readMaps();
    tLevelManager *levels = fixture.levels.get();
    levels->makeStdLevelsCumulative();
    tLevel *middle = levels->findLevel("1");
    QVERIFY(middle);
    tLevelMapFeature *towns = nullptr;
    for (tLevelMap *lm : middle->mapList())
        for (tLevelMapFeature *lf : lm->featureList())
            if (lm->idString() == "TL" && lf->idString() == "POL")
                towns = lf;
    QVERIFY(towns);
    QCOMPARE(sorted(ids(towns->itemList())), (QStringList{"T1", "T2", "T3"}));

    tGameSm game(nullptr, nullptr, towns, int(towns->itemList().size()));
    QCOMPARE(game.title(), QString("Testland - Towns"));
    QCOMPARE(game.levelName(), QString("Middle"));
    QStringList questions;
    while (tMapItem *q = game.currentQuestion()) {
        questions << q->trimmedText();
        game.answer(q, 0);
    }
    QCOMPARE(sorted(questions), (QStringList{"Hillbury", "Lake City", "Northport"}));
    QCOMPARE(game.scoreText(), QString(" 3/3 (3) "));
    QVERIFY(game.isOver());
}

QUORVIA_TEST_MAIN(GameTest)
#include "tst_game.moc"
