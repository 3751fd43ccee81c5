// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "game/Game.h"

class QPixmap;
class MapWidget;
class tApplication;
class tIconManager;
class tLevelMapFeature;
class tMapItem;
class tPlayerInfo;
class tPlayerManager;

// What the game details panel shows of the current game.
class tGameStatus
{
public:
    QString player;
    QString gameType;
    QString question;
    QString level;
    QString map;
    QString feature;
    QString score;
    int state = 0;                       // 0 playing, 1 over, 2 over after studying the map
    const QPixmap *answerIcon = nullptr; // the icon manager's (not owned); null before an answer
};

// Owns every game of the run and knows the current one: turns the map view's
// clicks into answers, moves the game on, shows the game-over dialog and
// keeps the status record of the game details panel.
class tGameControl : public QObject
{
    Q_OBJECT
public:
    explicit tGameControl(tApplication *app);
    // Over a given player manager and icon manager instead of the
    // application object's (tests); either may be null.
    tGameControl(tApplication *app, tPlayerManager *playerManager, tIconManager *iconManager);
    ~tGameControl() override;
    tGameControl(const tGameControl &) = delete;
    tGameControl &operator=(const tGameControl &) = delete;

    // Takes a newly made game into the list (owned from now on); it does not
    // become current. Null and games already listed are ignored.
    void addGame(tGame *game);
    // Makes the game current (listing it when needed), shows its feature and
    // the status of the new game.
    void startGame(tGame *game);
    // A click on an item's square (null: no item is asked any more).
    void answer(tMapItem *item, int info);
    tMapItem *currentQuestion() const;
    bool isOver() const;
    void nextQuestion();
    void showMap();
    // Studying the map ends the current game.
    void study();
    bool isStudied() const;
    // The status texts again, in the current language.
    void refresh();
    void updateStatus();
    void gameOverDialog(bool alreadyOver);

    tGame *currentGame() const { return current; }
    tGameStatus *status() const { return status_; }
    const std::vector<tGame *> &games() const { return games_; }
    tApplication *app() const { return app_; }

    // The window that parents the game-over dialog; the main window sets
    // itself here. Null: the dialog has no parent.
    void setMainWindow(QWidget *window) { mainWindow_ = window; }
    QWidget *mainWindow() const { return mainWindow_; }
    MapWidget *mapWidget() const;
    tPlayerManager *playerManager() const;
    tPlayerInfo *currentPlayer() const;
    tIconManager *iconManager() const;

    // The game-over dialog's rich text.
    static QString gameOverText(bool alreadyOver, int rightCount, int answeredCount);

signals:
    // "New Game" in the game-over dialog, after the dialog was accepted and
    // while its modal loop still runs: the main window runs its New Game step.
    void sigNewGameRequested();
    // The status record changed; the game details panel shows it.
    void sigStatusChanged(tGameStatus *status, tGame *game);

private:
    tGame *current = nullptr;       // one of games_
    tApplication *app_;             // not owned
    tGameStatus *status_;           // owned
    std::vector<tGame *> games_;    // owned, in creation order
    bool overrides = false;         // player and icon managers given
    tPlayerManager *playerManagerOverride = nullptr; // not owned
    tIconManager *iconManagerOverride = nullptr;     // not owned
    QPointer<QWidget> mainWindow_;
};
