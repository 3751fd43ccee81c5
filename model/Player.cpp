// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Player.h"

#include <QCoreApplication>

namespace {
// QT_TRANSLATE_NOOP3 only marks the text and its disambiguation for extraction, as a pair of
// source and comment; the translation is looked up on each call below.
const char *const defaultNameText[2] = QT_TRANSLATE_NOOP3("EditPlayersDialog", "Anonymous", "Default name for Player");
}

QString defaultPlayerName()
{
    // Translating on each call makes the name follow the current language.
    return QCoreApplication::translate("EditPlayersDialog", defaultNameText[0], defaultNameText[1]);
}

tPlayerInfo::tPlayerInfo(tPlayerManager *owner, const QString &name)
    : owner_(owner)
{
    names_.push_back(new tPlayerName(this, name));
}

tPlayerInfo::~tPlayerInfo()
{
    for (tPlayerName *entry : names_)
        delete entry;
    names_.clear();
}

QString tPlayerInfo::name(int entry) const
{
    // The range check comes first, so even the default player gives a null string for a missing
    // entry.
    if (entry < 0 || entry >= int(names_.size()))
        return QString();
    if (isDefault_)
        return defaultPlayerName();
    auto it = names_.begin();
    std::advance(it, entry);
    return (*it)->name;
}

QString tPlayerInfo::storedName() const
{
    return names_.empty() ? QString() : names_.front()->name;
}

void tPlayerInfo::appendGame(tGame *game)
{
    games_.push_back(game);
}

tPlayerManager::tPlayerManager(tApplication *app)
    : players_(new tObjectManager<tPlayerInfo>)
{
    Q_UNUSED(app);
    // Disposal goes through disposed, which clears current_ and default_ whenever commit, rollback
    // or clear deletes those players, so neither pointer is left behind.
    players_->setDisposer([this](tPlayerInfo *player) { disposed(player); });
    addDefaultPlayer();
}

tPlayerManager::~tPlayerManager()
{
    // Clearing first runs the disposer while this manager is still whole and leaves the list
    // empty, so the list's own destructor has nothing left to dispose.
    clear();
    delete players_;
    players_ = nullptr;
}

void tPlayerManager::disposed(tPlayerInfo *player)
{
    if (player == current_)
        current_ = nullptr;
    if (player == default_)
        default_ = nullptr;
    indexStale_ = true;
    delete player;
}

void tPlayerManager::addDefaultPlayer()
{
    tPlayerInfo *player = new tPlayerInfo(this, defaultPlayerName());
    player->setDefault(true);
    players_->add(player);
    default_ = player;
    indexStale_ = true;
    // The default player belongs to the list from the start: an editor's
    // rollback before any commit must not take it away.
    if (auto *cap = players_->findCap(player))
        cap->clearState();
}

tPlayerInfo *tPlayerManager::addPlayer(const QString &name)
{
    // Refuses any name findPlayer knows, including the default player's translated name.
    if (findPlayer(name))
        return nullptr;
    tPlayerInfo *player = new tPlayerInfo(this, name);
    players_->add(player);
    // A fresh index is updated in place rather than marked stale; the contains check keeps the
    // first player of a name, as the rebuild does.
    if (!indexStale_ && !names_.contains(name))
        names_.insert(name, player);
    return player;
}

tPlayerInfo *tPlayerManager::findPlayer(const QString &name) const
{
    // The default player comes first and is shown in the current language,
    // which may no longer be the one its name was stored in.
    if (default_ && default_->name(0) == name) {
        const auto *cap = players_->findCap(default_);
        if (cap && !cap->isRemoved())
            return default_;
    }
    if (indexStale_) {
        names_.clear();
        // The rebuild reads only players not marked removed, so a removed player is not found
        // until a rollback lists it again.
        for (tPlayerInfo *player : players_->objects())
            if (!names_.contains(player->storedName()))
                names_.insert(player->storedName(), player);
        indexStale_ = false;
    }
    return names_.value(name, nullptr);
}

void tPlayerManager::removePlayer(tPlayerInfo *player)
{
    if (!player || player->isDefault())
        return;
    // The player stays alive until commit disposes it, and a rollback can bring it back.
    players_->remove(player);
    indexStale_ = true;
}

std::list<tPlayerInfo *> tPlayerManager::players() const
{
    return players_->objects();
}

int tPlayerManager::count() const
{
    // Counts removed entries too, so before a commit it can exceed the size of players().
    return players_->size();
}

QStringList tPlayerManager::playerNames() const
{
    QStringList names;
    // Leaving out the default player keeps its translated name out of the list.
    for (tPlayerInfo *player : players_->objects())
        if (!player->isDefault())
            names << player->name(0);
    return names;
}

bool tPlayerManager::isDefault(const tPlayerInfo *player) const
{
    return player && player->isDefault();
}

QString tPlayerManager::currentPlayerName() const
{
    return current_ ? current_->name(0) : QString();
}

void tPlayerManager::setCurrent(tPlayerInfo *player)
{
    current_ = player;
}

void tPlayerManager::setCurrentPlayer(const QString &name)
{
    if (tPlayerInfo *player = findPlayer(name))
        current_ = player;
}

void tPlayerManager::commit()
{
    players_->commit();
    // Commit and rollback may dispose or relist players, so the index is rebuilt on the next
    // lookup.
    indexStale_ = true;
}

void tPlayerManager::rollback()
{
    players_->rollback();
    indexStale_ = true;
}

void tPlayerManager::clear()
{
    // Disposes every player, the default one included; afterwards no default player exists until
    // addDefaultPlayer runs again.
    players_->clear();
    current_ = nullptr;
    default_ = nullptr;
    indexStale_ = true;
}
