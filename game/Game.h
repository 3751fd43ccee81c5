// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class tGameControl;
class tLevel;
class tLevelMapFeature;
class tMapItem;
class tPlayerInfo;

// The history of a game, as the statistics read it: one answer per question
// asked, each with the attempts made at it (the game records one per answer).

class tGameAttempt
{
public:
    tGameAttempt(int right, int info) : right(right), info(info) {}

    int right; // 1 right, 0 wrong
    int info;  // passed through from the answer (the map view gives 0)
};

class tGameAttempts
{
public:
    // Starts with one attempt.
    tGameAttempts(int right, int info);
    ~tGameAttempts();
    tGameAttempts(const tGameAttempts &) = delete;
    tGameAttempts &operator=(const tGameAttempts &) = delete;

    // Null outside 0..count()-1.
    tGameAttempt *at(int index) const;
    int count() const { return int(attempts.size()); }

private:
    std::vector<tGameAttempt *> attempts; // owned
};

class tGameAnswer
{
public:
    tGameAnswer(tMapItem *question, int right, int info);
    ~tGameAnswer();
    tGameAnswer(const tGameAnswer &) = delete;
    tGameAnswer &operator=(const tGameAnswer &) = delete;

    // The item that was asked (never null for a recorded answer).
    tMapItem *question() const { return question_; }
    const tGameAttempts &attempts() const { return *attempts_; }
    // "Yes", "No" (translated) or "?" for the attempt's right value; "?" for
    // an index without an attempt.
    QString attemptText(int index) const;
    // The attempt's right value; -1 for an index without an attempt.
    int attemptRight(int index) const;

    // The text of a right value: 1 "Yes", 0 "No", anything else "?".
    static QString rightText(int right);

private:
    tMapItem *question_;      // not owned
    tGameAttempts *attempts_; // owned
};

// The level a game was made for, with its name at that time. The pointer is
// kept for live names only for a standard level, which never changes.
struct tGameLevelInfo
{
    QString levelName;
    bool keepLevel = false;
    tLevel *level = nullptr; // not owned; only when keepLevel
};

// The map and feature names of a Single Map game at its creation; the level
// feature is kept for live names only when its level is a standard level.
struct tGameFeatureInfo
{
    QString mapName;
    QString featureName;
    tLevelMapFeature *feature = nullptr; // not owned; only when keep
    bool keep = false;
};

// One run of questions for one player. The game controller owns the games;
// a game registers itself with its player's list of games when made.
class tGame
{
public:
    // Appends the game to the player's games (the player may be null).
    tGame(tGameControl *controller, tPlayerInfo *player, tLevel *level);
    virtual ~tGame();
    tGame(const tGame &) = delete;
    tGame &operator=(const tGame &) = delete;

    // Judges and records an answer while the game is not over; true when it
    // was right. Nothing is recorded once the game is over.
    virtual bool answer(tMapItem *clicked, int info) = 0;
    virtual QString title() const = 0;
    virtual QString scoreText() const = 0;
    // The level's current name for a standard level, else its name at creation.
    virtual QString levelName() const;
    virtual bool isOver() const = 0;
    // The item asked now; null when the game is over.
    virtual tMapItem *currentQuestion() const = 0;
    virtual tLevelMapFeature *feature() const = 0;
    virtual QString typeName() const = 0;
    virtual int answeredCount() const = 0;
    virtual int remainingCount() const = 0;
    virtual int questionLimit() const = 0;
    // 4 before the first answer, then 1 after a right and 0 after a wrong one.
    virtual int lastAnswer() const = 0;
    virtual int rightCount() const = 0;
    virtual void setStudied();
    virtual bool isStudied() const;

    tLevel *level() const { return level_; }
    const std::vector<tGameAnswer *> &history() const { return history_; }
    tGameControl *controller() const { return controller_; }
    const tGameLevelInfo &levelInfo() const { return levelInfo_; }

    // Where the seed of every shuffle comes from. By default the clock mixed
    // with the system's random source, drawn anew at each shuffle; tests
    // install a fixed source. Returns the previous hook (null: the default).
    using tSeedHook = std::uint32_t (*)();
    static tSeedHook setSeedHook(tSeedHook hook);

protected:
    void appendAnswer(tMapItem *question, int right, int info);
    // Forward Fisher-Yates over positions 1..n-1, with a freshly seeded generator.
    template<class T>
    static void shuffle(std::vector<T *> &list);

private:
    static void shuffleIndices(std::vector<int> &order);

    std::vector<tGameAnswer *> history_; // owned
    tGameControl *controller_;           // not owned
    tGameLevelInfo levelInfo_;
    bool studied_ = false;
    tLevel *level_; // not owned
};

template<class T>
void tGame::shuffle(std::vector<T *> &list)
{
    std::vector<int> order(list.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    shuffleIndices(order);
    std::vector<T *> shuffled;
    shuffled.reserve(list.size());
    for (int i : order)
        shuffled.push_back(list[size_t(i)]);
    list.swap(shuffled);
}

// "Single Map": the items that one level feature asks, in a random order, up
// to the question limit. It is over when the limit is reached, when no
// question is left, or when the map was studied.
class tGameSm : public tGame
{
public:
    tGameSm(tGameControl *controller, tPlayerInfo *player, tLevelMapFeature *feature, int questionLimit);

    bool answer(tMapItem *clicked, int info) override;
    QString title() const override;
    QString scoreText() const override;
    bool isOver() const override;
    tMapItem *currentQuestion() const override;
    tLevelMapFeature *feature() const override { return feature_; }
    QString typeName() const override;
    int answeredCount() const override { return current; }
    int remainingCount() const override;
    int questionLimit() const override { return questionLimit_; }
    int lastAnswer() const override { return lastAnswer_; }
    int rightCount() const override { return rightCount_; }

    // Every question of the game in asking order (more than the limit may ask).
    const std::vector<tMapItem *> &questions() const { return questions_; }
    const tGameFeatureInfo &featureInfo() const { return featureInfo_; }

private:
    void buildQuestions();

    std::vector<tMapItem *> questions_; // not owned
    tLevelMapFeature *feature_;         // not owned
    int questionLimit_;
    int current = 0;
    int lastAnswer_ = 4;
    int rightCount_ = 0;
    tGameFeatureInfo featureInfo_;
};

// "Grand Slam": Single Map games over every feature of every map of a level,
// shuffled; the first ones up to the level's number of sub-games are played.
class tGameGs : public tGame
{
public:
    tGameGs(tGameControl *controller, tPlayerInfo *player, tLevel *level);
    ~tGameGs() override;

    bool answer(tMapItem *clicked, int info) override;
    QString title() const override { return QString(); }
    QString scoreText() const override { return QString(); }
    bool isOver() const override;
    tMapItem *currentQuestion() const override;
    tLevelMapFeature *feature() const override;
    QString typeName() const override;
    int answeredCount() const override;
    int remainingCount() const override;
    int questionLimit() const override;
    int lastAnswer() const override;
    int rightCount() const override;

    const std::vector<tGameSm *> &subGames() const { return subGames_; }
    int subGameLimit() const { return subGameLimit_; }
    // The sub-game played now; null when there is none.
    tGameSm *currentSubGame() const { return subGameAt(current); }

private:
    void buildSubGames(tPlayerInfo *player);
    tGameSm *subGameAt(int index) const;
    // Moves past sub-games that are over before a question was asked.
    void skipFinishedSubGames();

    std::vector<tGameSm *> subGames_; // owned
    int subGameLimit_ = 0;
    int current = -1;
};
