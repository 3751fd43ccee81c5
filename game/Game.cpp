// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include "model/Level.h"
#include "model/Map.h"
#include "model/Player.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <random>

namespace {
tGame::tSeedHook seedHook = nullptr;

// A generator seeded anew: from the test hook when one is installed, else
// from the wall clock, the monotonic clock and the system's random source,
// so that two games made within the same moment still differ.
std::mt19937 freshGenerator()
{
    if (seedHook) {
        std::seed_seq seq{seedHook()};
        return std::mt19937(seq);
    }
    const auto wall = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    const auto tick = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint32_t noise[2] = {0, 0};
    try {
        std::random_device device;
        noise[0] = device();
        noise[1] = device();
    } catch (...) {
        // No system random source: the clocks alone.
    }
    std::seed_seq seq{std::uint32_t(wall), std::uint32_t(wall >> 32), std::uint32_t(tick),
                      std::uint32_t(tick >> 32), noise[0], noise[1]};
    return std::mt19937(seq);
}
} // namespace

// ---------------------------------------------------------------- history

tGameAttempts::tGameAttempts(int right, int info)
{
    attempts.push_back(new tGameAttempt(right, info));
}

tGameAttempts::~tGameAttempts()
{
    for (tGameAttempt *attempt : attempts)
        delete attempt;
    attempts.clear();
}

tGameAttempt *tGameAttempts::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return attempts[size_t(index)];
}

tGameAnswer::tGameAnswer(tMapItem *question, int right, int info)
    : question_(question), attempts_(new tGameAttempts(right, info))
{
}

tGameAnswer::~tGameAnswer()
{
    delete attempts_;
}

QString tGameAnswer::attemptText(int index) const
{
    return rightText(attemptRight(index));
}

int tGameAnswer::attemptRight(int index) const
{
    const tGameAttempt *attempt = attempts_->at(index);
    return attempt ? attempt->right : -1;
}

QString tGameAnswer::rightText(int right)
{
    switch (right) {
    case 1:
        return QCoreApplication::translate("StatsWidget", "Yes", "in 'Answer' Column");
    case 0:
        return QCoreApplication::translate("StatsWidget", "No", "in 'Answer' Column");
    default:
        return QStringLiteral("?");
    }
}

// ---------------------------------------------------------------- tGame

tGame::tGame(tGameControl *controller, tPlayerInfo *player, tLevel *level)
    : controller_(controller), level_(level)
{
    if (level) {
        levelInfo_.levelName = level->name();
        levelInfo_.keepLevel = level->isStd();
        levelInfo_.level = levelInfo_.keepLevel ? level : nullptr;
    }
    if (player)
        player->appendGame(this);
}

tGame::~tGame()
{
    for (tGameAnswer *answer : history_)
        delete answer;
    history_.clear();
}

QString tGame::levelName() const
{
    if (levelInfo_.keepLevel && levelInfo_.level)
        return levelInfo_.level->name();
    return levelInfo_.levelName;
}

void tGame::setStudied()
{
    studied_ = true;
}

bool tGame::isStudied() const
{
    return studied_;
}

tGame::tSeedHook tGame::setSeedHook(tSeedHook hook)
{
    const tSeedHook previous = seedHook;
    seedHook = hook;
    return previous;
}

void tGame::appendAnswer(tMapItem *question, int right, int info)
{
    history_.push_back(new tGameAnswer(question, right, info));
}

void tGame::shuffleIndices(std::vector<int> &order)
{
    std::mt19937 generator = freshGenerator();
    for (size_t i = 1; i < order.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(order[i], order[pick(generator)]);
    }
}

// ---------------------------------------------------------------- tGameSm

tGameSm::tGameSm(tGameControl *controller, tPlayerInfo *player, tLevelMapFeature *feature,
                 int questionLimit)
    : tGame(controller, player, feature ? feature->level() : nullptr),
      feature_(feature),
      questionLimit_(questionLimit)
{
    if (feature) {
        featureInfo_.mapName = feature->mapName();
        featureInfo_.featureName = feature->featureName();
        const tLevel *level = feature->level();
        featureInfo_.keep = level && level->isStd();
        featureInfo_.feature = featureInfo_.keep ? feature : nullptr;
    }
    buildQuestions();
}

void tGameSm::buildQuestions()
{
    questions_.clear();
    if (feature_)
        for (tMapItem *item : feature_->itemList())
            if (item)
                questions_.push_back(item);
    shuffle(questions_);
}

bool tGameSm::answer(tMapItem *clicked, int info)
{
    tMapItem *expected = currentQuestion();
    // An answer belongs to a question: none is recorded once the game is over.
    if (!expected)
        return false;
    const bool right = clicked == expected;
    if (right) {
        lastAnswer_ = 1;
        ++rightCount_;
    } else {
        lastAnswer_ = 0;
    }
    appendAnswer(expected, right ? 1 : 0, info);
    ++current;
    return right;
}

QString tGameSm::title() const
{
    if (featureInfo_.keep && featureInfo_.feature)
        return QStringLiteral("%1 - %2").arg(featureInfo_.feature->mapName(),
                                             featureInfo_.feature->featureName());
    return QStringLiteral("%1 - %2").arg(featureInfo_.mapName, featureInfo_.featureName);
}

QString tGameSm::scoreText() const
{
    return QStringLiteral(" %1/%2 (%3) ").arg(rightCount_).arg(current).arg(questionLimit_);
}

bool tGameSm::isOver() const
{
    // Also over when the questions run out before the limit: a limit above
    // the number of items must not leave a game that asks nothing.
    return isStudied() || current < 0 || current >= questionLimit_
        || current >= int(questions_.size());
}

tMapItem *tGameSm::currentQuestion() const
{
    if (isOver())
        return nullptr;
    return questions_[size_t(current)];
}

QString tGameSm::typeName() const
{
    return QCoreApplication::translate("Game Type", "Single Map", "not used in current gui");
}

int tGameSm::remainingCount() const
{
    // The questions still to come: the limit, but never more than are left.
    const int asked = std::min(questionLimit_, int(questions_.size()));
    return std::max(0, asked - current);
}

// ---------------------------------------------------------------- tGameGs

tGameGs::tGameGs(tGameControl *controller, tPlayerInfo *player, tLevel *level)
    : tGame(controller, player, level)
{
    buildSubGames(player);
    current = 0;
    skipFinishedSubGames();
}

tGameGs::~tGameGs()
{
    for (tGameSm *game : subGames_)
        delete game;
    subGames_.clear();
}

void tGameGs::buildSubGames(tPlayerInfo *player)
{
    tLevel *lev = level();
    if (!lev)
        return;
    const std::pair<int, int> size = lev->grandSlamSize();
    subGameLimit_ = size.second;
    for (tLevelMap *levelMap : lev->mapList()) {
        if (!levelMap)
            continue;
        for (tLevelMapFeature *levelFeature : levelMap->featureList())
            if (levelFeature)
                subGames_.push_back(new tGameSm(controller(), player, levelFeature, size.first));
    }
    shuffle(subGames_);
}

tGameSm *tGameGs::subGameAt(int index) const
{
    if (index < 0 || index >= int(subGames_.size()) || index >= subGameLimit_)
        return nullptr;
    return subGames_[size_t(index)];
}

void tGameGs::skipFinishedSubGames()
{
    // A sub-game without questions is over at once; playing it would end the
    // whole game while sub-games are still due.
    while (tGameSm *game = currentSubGame()) {
        if (!game->isOver())
            break;
        ++current;
    }
}

bool tGameGs::answer(tMapItem *clicked, int info)
{
    if (isOver())
        return false;
    tGameSm *game = currentSubGame();
    const bool right = game->answer(clicked, info);
    if (game->isOver()) {
        ++current;
        skipFinishedSubGames();
    }
    return right;
}

bool tGameGs::isOver() const
{
    // Studying shows every name of the map, so it ends this game as well.
    if (isStudied())
        return true;
    const tGameSm *game = currentSubGame();
    return !game || game->isOver();
}

tMapItem *tGameGs::currentQuestion() const
{
    if (isOver())
        return nullptr;
    return currentSubGame()->currentQuestion();
}

tLevelMapFeature *tGameGs::feature() const
{
    if (isOver())
        return nullptr;
    return currentSubGame()->feature();
}

QString tGameGs::typeName() const
{
    return QCoreApplication::translate("Game Type", "Grand Slam", "not used in current gui");
}

int tGameGs::answeredCount() const
{
    int sum = 0;
    for (const tGameSm *game : subGames_)
        sum += game->answeredCount();
    return sum;
}

int tGameGs::remainingCount() const
{
    int sum = 0;
    for (int i = 0; i < int(subGames_.size()) && i < subGameLimit_; ++i)
        sum += subGames_[size_t(i)]->remainingCount();
    return sum;
}

int tGameGs::questionLimit() const
{
    int sum = 0;
    for (const tGameSm *game : subGames_)
        sum += game->questionLimit();
    return sum;
}

int tGameGs::lastAnswer() const
{
    if (const tGameSm *game = currentSubGame())
        if (game->lastAnswer() != 4)
            return game->lastAnswer();
    // The nearest earlier sub-game that was answered (skipped ones were not).
    const int before = std::min({current, subGameLimit_, int(subGames_.size())});
    for (int i = before - 1; i >= 0; --i)
        if (subGames_[size_t(i)]->lastAnswer() != 4)
            return subGames_[size_t(i)]->lastAnswer();
    return 4;
}

int tGameGs::rightCount() const
{
    int sum = 0;
    for (const tGameSm *game : subGames_)
        sum += game->rightCount();
    return sum;
}
