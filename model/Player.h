// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <list>

#include "model/ObjectManager.h"

class tApplication;
class tGame;
class tPlayerInfo;
class tPlayerManager;

// "Anonymous", translated now.
QString defaultPlayerName();

// One name of a player.
class tPlayerName
{
public:
    tPlayerName(tPlayerInfo *owner, const QString &name) : name(name), owner(owner) {}

    QString name;
    tPlayerInfo *owner; // not owned
};

// A player with the games played under its name since start-up. The games
// belong to the game controller; they add themselves here when made.
class tPlayerInfo
{
public:
    tPlayerInfo(tPlayerManager *owner, const QString &name);
    ~tPlayerInfo();
    tPlayerInfo(const tPlayerInfo &) = delete;
    tPlayerInfo &operator=(const tPlayerInfo &) = delete;

    // The entry's name; the default player's is the translated default name.
    // A null string when there is no such entry.
    QString name(int entry = 0) const;
    // Entry 0 as stored (for the default player the start-up translation).
    QString storedName() const;
    void appendGame(tGame *game);
    const std::list<tGame *> &games() const { return games_; }
    bool isDefault() const { return isDefault_; }
    void setDefault(bool on) { isDefault_ = on; }
    tPlayerManager *owner() const { return owner_; }

private:
    tPlayerManager *owner_;            // not owned
    std::list<tPlayerName *> names_;   // owned
    std::list<tGame *> games_;         // not owned
    bool isDefault_ = false;
};

// Every player and the current one. The default player always exists; the
// player editor edits the list through commit and rollback.
class tPlayerManager
{
public:
    explicit tPlayerManager(tApplication *app);
    ~tPlayerManager();
    tPlayerManager(const tPlayerManager &) = delete;
    tPlayerManager &operator=(const tPlayerManager &) = delete;

    void addDefaultPlayer();
    // A new player of that name; null when findPlayer finds the name.
    tPlayerInfo *addPlayer(const QString &name);
    // The first live player with this stored name, or the default player
    // when the name is its stored or its current display name.
    tPlayerInfo *findPlayer(const QString &name) const;
    // Marks the player removed until the next commit; the default player is
    // never removed.
    void removePlayer(tPlayerInfo *player);
    // The live players in the order they were added (the default one first).
    std::list<tPlayerInfo *> players() const;
    // Entries of the list, removed ones included.
    int count() const;
    // The names of the live players except the default one.
    QStringList playerNames() const;
    bool isDefault(const tPlayerInfo *player) const;
    tPlayerInfo *currentPlayer() const { return current_; }
    // Null string when there is no current player.
    QString currentPlayerName() const;
    void setCurrent(tPlayerInfo *player);
    // By findPlayer; an unknown name changes nothing.
    void setCurrentPlayer(const QString &name);
    void commit();
    void rollback();
    void clear();

private:
    void disposed(tPlayerInfo *player);

    tObjectManager<tPlayerInfo> *players_; // owned
    tPlayerInfo *current_ = nullptr;       // not owned
    tPlayerInfo *default_ = nullptr;       // not owned
    // The live players by stored name (the first of a name); rebuilt after
    // the list changed.
    mutable QHash<QString, tPlayerInfo *> names_;
    mutable bool indexStale_ = true;
};
