// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LevelManager.h"

#include "app/application.h"
#include "model/Level.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "storage/Debug.h"

// Hands any level the object manager disposes of to retire(), which keeps it in retiredLevels_
// until the destructor deletes it. This keeps levels that games may still point at alive.
tLevelManager::tLevelManager(tApplication *app)
    : app_(app), levels_(new tObjectManager<tLevel>)
{
    levels_->setDisposer([this](tLevel *level) { retire(level); });
}

// Once overrides_ is set, mapManager() and fileXs() return exactly the given objects, null
// included, and never ask the application.
tLevelManager::tLevelManager(tApplication *app, tMapManager *mapManager, tFileXs *fileXs)
    : tLevelManager(app)
{
    overrides_ = true;
    mapManagerOverride_ = mapManager;
    fileXsOverride_ = fileXs;
}

tLevelManager::~tLevelManager()
{
    // clear() and the deletion of levels_ come before the retired lists are emptied, since the
    // disposer set in the constructor may add to retiredLevels_ while they run.
    clear();
    delete levels_;
    levels_ = nullptr;
    // Level maps first: they were taken out of their levels, which may be
    // among the retired ones.
    for (tLevelMap *levelMap : retiredLevelMaps_)
        delete levelMap;
    retiredLevelMaps_.clear();
    for (tLevel *level : retiredLevels_)
        delete level;
    retiredLevels_.clear();
}

tMapManager *tLevelManager::mapManager() const
{
    if (overrides_)
        return mapManagerOverride_;
    return app_ ? app_->mapManager() : nullptr;
}

tFileXs *tLevelManager::fileXs() const
{
    if (overrides_)
        return fileXsOverride_;
    return app_ ? app_->fileXs() : nullptr;
}

// The set of levels may change, so the name index and kind counts are rebuilt on their next use.
void tLevelManager::clear()
{
    levels_->clear();
    indexStale_ = true;
}

void tLevelManager::commit()
{
    levels_->commit();
    indexStale_ = true;
}

void tLevelManager::rollback()
{
    levels_->rollback();
    indexStale_ = true;
}

// Where several levels share a stored name, the first in list order is the one found. Kinds
// outside 0..2 are not counted. Although the method is const, it refills levelNames_ and
// kindCounts_.
void tLevelManager::rebuildIndex() const
{
    levelNames_.clear();
    kindCounts_[0] = kindCounts_[1] = kindCounts_[2] = 0;
    for (tLevel *level : levels_->objects()) {
        if (!levelNames_.contains(level->storedName()))
            levelNames_.insert(level->storedName(), level);
        const int kind = level->levelType();
        if (kind >= 0 && kind < 3)
            ++kindCounts_[kind];
    }
    indexStale_ = false;
}

std::list<tLevel *> tLevelManager::levels() const
{
    return levels_->objects();
}

// Rebuilds the index first when it is stale, and returns null for an unknown name.
tLevel *tLevelManager::findLevel(const QString &storedName) const
{
    if (indexStale_)
        rebuildIndex();
    return levelNames_.value(storedName, nullptr);
}

// When the index is fresh it is updated in place; when stale, it is left for the next rebuild. The
// count is indexed by levelType(), which for every kind tLevel::createLevel makes is 0, 1 or 2.
tLevel *tLevelManager::createLevel(const QString &storedName, int kind)
{
    tLevel *level = tLevel::createLevel(this, storedName, kind);
    if (!level)
        return nullptr;
    levels_->add(level);
    if (!indexStale_) {
        if (!levelNames_.contains(storedName))
            levelNames_.insert(storedName, level);
        ++kindCounts_[level->levelType()];
    }
    return level;
}

// An existing level is returned only when its custom-ness matches kind. Asking for "2" as a custom
// level when "2" is standard gives null, while asking for it as kind All returns the standard
// level.
tLevel *tLevelManager::getOrCreateLevel(const QString &storedName, int kind)
{
    if (storedName.isEmpty())
        return nullptr;
    if (tLevel *level = findLevel(storedName)) {
        // A custom level never takes in a standard level's items, nor the
        // other way round.
        if (level->isCustom() != (kind == tLevel::KindCustom))
            return nullptr;
        return level;
    }
    // kindCounts_ is current here because findLevel above rebuilt the index if it was stale.
    if (kind == tLevel::KindStd && kindCounts_[tLevel::KindStd] >= MaxStdLevels) {
        debugLine(QStringLiteral("Warning .. more than %1 standard levels: Level (%2) is not made")
                      .arg(int(MaxStdLevels))
                      .arg(storedName));
        return nullptr;
    }
    return createLevel(storedName, kind);
}

// Standard and All levels cannot be deleted. The result says whether the object manager held the
// level and removed it.
bool tLevelManager::deleteLevel(tLevel *level)
{
    if (!level || !level->isCustom())
        return false;
    indexStale_ = true;
    return levels_->remove(level) != nullptr;
}

std::list<tLevel *> tLevelManager::levelsOfType(int kind) const
{
    std::list<tLevel *> result;
    for (tLevel *level : levels_->objects())
        if (level->levelType() == kind)
            result.push_back(level);
    return result;
}

QStringList tLevelManager::levelNamesOfType(int kind) const
{
    QStringList names;
    for (tLevel *level : levelsOfType(kind))
        names << level->name();
    return names;
}

QStringList tLevelManager::customLevelNames() const
{
    return levelNamesOfType(tLevel::KindCustom);
}

int tLevelManager::customLevelCount() const
{
    if (indexStale_)
        rebuildIndex();
    return kindCounts_[tLevel::KindCustom];
}

// The sort id of a standard level is its number, so a level with an unparsable name sorts first,
// at -1.
std::map<int, tLevel *> tLevelManager::stdLevelsBySortId() const
{
    std::map<int, tLevel *> result;
    for (tLevel *level : levelsOfType(tLevel::KindStd))
        result.emplace(level->sortId(), level); // keeps the first of a sort id
    return result;
}

// The level with the highest number, or null when there are no standard levels.
tLevel *tLevelManager::fullestStdLevel() const
{
    const std::map<int, tLevel *> levels = stdLevelsBySortId();
    return levels.empty() ? nullptr : levels.rbegin()->second;
}

void tLevelManager::makeStdLevelsCumulative()
{
    // From the highest level down, so that each level takes in what the
    // lower ones held before this step (their own items), not what they
    // took in themselves.
    const std::map<int, tLevel *> levels = stdLevelsBySortId();
    // With levels 0, 1 and 2, level 2 first takes in levels 0 and 1, then level 1 takes in 0, and
    // level 0 takes in nothing.
    for (auto high = levels.rbegin(); high != levels.rend(); ++high)
        for (auto low = levels.begin(); low != levels.end() && low->first < high->first; ++low)
            high->second->addMapsOf(*low->second);
}

tMap *tLevelManager::findMapWithId(const QString &id) const
{
    tMapManager *maps = mapManager();
    return maps ? maps->findMapWithId(id) : nullptr;
}

// Owners are changed before the lists move, so live and retired levels both point at this manager.
// Both indexes are marked stale because both level sets changed.
void tLevelManager::takeLevels(tLevelManager &other)
{
    if (&other == this)
        return;
    for (tLevel *level : other.levels_->objects())
        level->setOwner(this);
    for (tLevel *level : other.retiredLevels_)
        level->setOwner(this);
    levels_->takeAll(*other.levels_);
    retiredLevels_.splice(retiredLevels_.end(), other.retiredLevels_);
    retiredLevelMaps_.splice(retiredLevelMaps_.end(), other.retiredLevelMaps_);
    indexStale_ = true;
    other.indexStale_ = true;
}

void tLevelManager::retire(tLevel *level)
{
    if (level)
        retiredLevels_.push_back(level);
}

// Takes every node out of levelMaps, leaving it empty; the level maps are deleted only in the
// destructor.
void tLevelManager::retireLevelMaps(std::list<tLevelMap *> &levelMaps)
{
    retiredLevelMaps_.splice(retiredLevelMaps_.end(), levelMaps);
}
