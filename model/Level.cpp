// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Level.h"

#include "app/application.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/ReadLog.h"
#include "services/IconManager.h"
#include "storage/Debug.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QPixmap>

namespace {
// The display names of the standard levels, by number.
const char *const stdNames[][2] = {
    QT_TRANSLATE_NOOP3("NewGameDialog", "Easy", "LevelName"),
    QT_TRANSLATE_NOOP3("NewGameDialog", "Middle", "LevelName"),
    QT_TRANSLATE_NOOP3("NewGameDialog", "Hard", "LevelName"),
    QT_TRANSLATE_NOOP3("NewGameDialog", "Expert", "LevelName"),
    QT_TRANSLATE_NOOP3("NewGameDialog", "Advanced", "LevelName..currently not used in gui"),
};
// Five entries, so the highest standard number that has a name of its own is 4; stdLevelName
// clamps anything above that to 4.
const int stdNameCount = int(sizeof(stdNames) / sizeof(stdNames[0]));

// Picture numbers handed to the icon manager by the pixmap() overrides of the custom, standard and
// All kinds.
enum { IconUser = 6, IconSystem = 7, IconSystemAll = 8 };

// Returns the address of the pixmap the icon manager keeps, so the pointer lives as long as that
// manager does. It is null as soon as any link in the owner, application and icon manager chain is
// missing.
const QPixmap *levelIcon(const tLevelManager *owner, int number)
{
    if (!owner || !owner->app() || !owner->app()->iconManager())
        return nullptr;
    return &owner->app()->iconManager()->pixmap(number);
}
} // namespace

// ---------------------------------------------------------------- tLevel

tLevel::tLevel(tLevelManager *owner, const QString &storedName)
    : name_(storedName), owner_(owner)
{
}

// On self-assignment nothing happens, not even the owner notice. Otherwise levelRenamed is called
// on the old owner before the switch and on the new owner after it, so each of them hears of the
// change. The maps already held stay, and the other level's items are added to them.
tLevel &tLevel::operator=(const tLevel &other)
{
    if (&other == this)
        return *this;
    if (owner_)
        owner_->levelRenamed();
    owner_ = other.owner_;
    name_ = other.name_;
    if (owner_)
        owner_->levelRenamed();
    addMapsOf(other);
    return *this;
}

// Deletes the level maps directly; unlike clearMaps, it does not hand them to the owner.
tLevel::~tLevel()
{
    for (tLevelMap *levelMap : maps_)
        delete levelMap;
    maps_.clear();
    mapIds_.clear();
}

// -1 marks a level that is not standard; only tLevelStd returns its parsed number.
int tLevel::stdId() const
{
    return -1;
}

QString tLevel::name() const
{
    return name_;
}

// Two questions per sub-game and two sub-games; no kind in this file overrides it.
std::pair<int, int> tLevel::grandSlamSize() const
{
    return {2, 2};
}

const QPixmap *tLevel::pixmap() const
{
    return nullptr;
}

// The copy gets its own level maps and level features, but they point at the same map items as
// this level. The copy is not added to any manager.
tLevel *tLevel::fillClone(tLevel *copy) const
{
    copy->addMapsOf(*this);
    return copy;
}

// A null feature does nothing. Otherwise levelMapFeature makes the level map and the level feature
// before any item is added, which is why an empty list still leaves them behind.
void tLevel::addMapItems(tMapFeature *feature, const std::list<tMapItem *> &items)
{
    if (!feature)
        return;
    if (tLevelMapFeature *levelFeature = levelMapFeature(feature))
        levelFeature->addMapItems(items);
}

// Follows feature, then its map, then this level's level map of that map, then the level feature.
// That level map is made on demand, and so is the level feature.
tLevelMapFeature *tLevel::levelMapFeature(tMapFeature *feature)
{
    if (!feature)
        return nullptr;
    tMap *map = feature->map();
    if (!map)
        return nullptr;
    tLevelMap *lm = levelMap(map);
    return lm ? lm->levelMapFeature(feature) : nullptr;
}

// Two maps with the same Id share one level map. A miss appends at the end of maps_, so writeXml
// emits maps in the order they were first reached. The index is told of each new entry through
// added() so that later finds see it.
tLevelMap *tLevel::levelMap(tMap *map)
{
    if (!map)
        return nullptr;
    const QString id = map->id();
    const auto idOf = [](const tLevelMap *levelMap) { return levelMap->idString(); };
    if (tLevelMap *known = mapIds_.find(id, maps_, idOf))
        return known;
    tLevelMap *levelMap = new tLevelMap(this, map);
    maps_.push_back(levelMap);
    mapIds_.added(levelMap, maps_, idOf);
    return levelMap;
}

// A repeat is refused by tLevelMapFeature::addMapItems, so adding a level to itself, or adding the
// same level twice, adds no item again.
void tLevel::addMapsOf(const tLevel &other)
{
    // Copies of the lists first: adding to this level may not disturb the walk,
    // even when the other level is this one.
    for (tLevelMap *otherMap : other.mapList())
        for (tLevelMapFeature *otherFeature : otherMap->featureList())
            if (otherFeature)
                addMapItems(otherFeature->feature(), otherFeature->itemList());
}

// The splice in retireLevelMaps already empties maps_, while the ownerless path needs the clear.
// mapIds_ must be emptied in both cases, or a later levelMap() could return a retired level map.
void tLevel::clearMaps()
{
    if (owner_) {
        owner_->retireLevelMaps(maps_);
    } else {
        for (tLevelMap *levelMap : maps_)
            delete levelMap;
    }
    maps_.clear();
    mapIds_.clear();
}

// The level's Name attribute is the stored name, not the display name, so a standard level is
// written as its number. Map and feature names use the model's display names at the time of
// writing, and each MapItem is named by its text().
void tLevel::writeXml(QDomDocument &doc, QDomElement &parent) const
{
    QDomElement level = doc.createElement(QStringLiteral("Level"));
    level.setAttribute(QStringLiteral("Name"), name_);
    parent.appendChild(level);
    QDomElement maps = doc.createElement(QStringLiteral("Maps"));
    level.appendChild(maps);
    for (tLevelMap *levelMap : maps_) {
        QDomElement map = doc.createElement(QStringLiteral("Map"));
        map.setAttribute(QStringLiteral("Name"), levelMap->name());
        map.setAttribute(QStringLiteral("Id"), levelMap->idString());
        maps.appendChild(map);
        QDomElement features = doc.createElement(QStringLiteral("Features"));
        map.appendChild(features);
        for (tLevelMapFeature *levelFeature : levelMap->featureList()) {
            QDomElement feature = doc.createElement(QStringLiteral("Feature"));
            feature.setAttribute(QStringLiteral("Name"), levelFeature->featureName());
            feature.setAttribute(QStringLiteral("Id"), levelFeature->idString());
            feature.setAttribute(QStringLiteral("CapId"), levelFeature->capIdString());
            features.appendChild(feature);
            QDomElement items = doc.createElement(QStringLiteral("MapItems"));
            feature.appendChild(items);
            for (tMapItem *mapItem : levelFeature->itemList()) {
                QDomElement item = doc.createElement(QStringLiteral("MapItem"));
                item.setAttribute(QStringLiteral("Name"), mapItem->text());
                item.setAttribute(QStringLiteral("Id"), mapItem->idString());
                items.appendChild(item);
            }
        }
    }
}

// The kind values match levelType(): KindStd 0, KindAll 1, KindCustom 2.
tLevel *tLevel::createLevel(tLevelManager *owner, const QString &storedName, int kind)
{
    switch (kind) {
    case KindStd:
        return new tLevelStd(owner, storedName);
    case KindAll:
        return new tLevelAll(owner, storedName);
    case KindCustom:
        return new tLevelCustom(owner, storedName);
    default:
        return nullptr;
    }
}

// Translates within the "NewGameDialog" context, using the table's second column as
// disambiguation. For example, n = 7 gives the name of entry 4, and n = -1 gives a null string.
QString tLevel::stdLevelName(int n)
{
    if (n < 0)
        return QString();
    if (n >= stdNameCount)
        n = stdNameCount - 1;
    return QCoreApplication::translate("NewGameDialog", stdNames[n][0], stdNames[n][1]);
}

QStringList tLevel::stdLevelNames()
{
    QStringList names;
    for (int n = 0; n < stdNameCount; ++n)
        names << stdLevelName(n);
    return names;
}

// The names compared are translations in the current language, plus the untranslated "All".
QStringList tLevel::reservedNames()
{
    return stdLevelNames() << tLevelAll::allName();
}

bool tLevel::isReservedName(const QString &name)
{
    return reservedNames().contains(name);
}

// ---------------------------------------------------------------- kinds

tLevelStd::tLevelStd(tLevelManager *owner, const QString &storedName)
    : tLevel(owner, storedName)
{
    // The stored name is read in base 10: "2" gives stdId_ 2, while "x" gives -1 with a warning. A
    // negative stored number such as "-3" is kept as it is and also warns. With any negative
    // stdId_, name() returns a null string.
    bool ok = false;
    const int n = storedName.toInt(&ok, 10);
    stdId_ = ok ? n : -1;
    if (stdId_ < 0)
        debugLine(QStringLiteral("Warning invalid std Id created in tLevelStd::tLevelStd"));
}

tLevel *tLevelStd::clone() const
{
    return fillClone(new tLevelStd(owner_, name_));
}

// Shown by its number, so renaming the stored text does not change what the user sees unless the
// number changes.
QString tLevelStd::name() const
{
    return stdLevelName(stdId_);
}

const QPixmap *tLevelStd::pixmap() const
{
    return levelIcon(owner_, IconSystem);
}

tLevelAll::tLevelAll(tLevelManager *owner, const QString &storedName)
    : tLevel(owner, storedName)
{
}

tLevel *tLevelAll::clone() const
{
    return fillClone(new tLevelAll(owner_, name_));
}

const QPixmap *tLevelAll::pixmap() const
{
    return levelIcon(owner_, IconSystemAll);
}

QString tLevelAll::allName()
{
    return QStringLiteral("All");
}

tLevelCustom::tLevelCustom(tLevelManager *owner, const QString &storedName)
    : tLevel(owner, storedName)
{
}

tLevel *tLevelCustom::clone() const
{
    return fillClone(new tLevelCustom(owner_, name_));
}

const QPixmap *tLevelCustom::pixmap() const
{
    return levelIcon(owner_, IconUser);
}

// ---------------------------------------------------------------- tLevelMap

tLevelMap::tLevelMap(tLevel *level, tMap *map)
    : map_(map), level_(level)
{
}

// Only the level features are deleted; the map and the map items are not owned.
tLevelMap::~tLevelMap()
{
    for (tLevelMapFeature *feature : features_)
        delete feature;
    features_.clear();
    featureIndex_.clear();
}

QString tLevelMap::name() const
{
    return map_ ? map_->displayName() : QString();
}

QString tLevelMap::idString() const
{
    return map_ ? map_->id() : QString();
}

// Matched by feature identity rather than by Id, so two distinct features with the same Id get
// separate level features.
tLevelMapFeature *tLevelMap::levelMapFeature(tMapFeature *feature)
{
    const auto featureOf = [](const tLevelMapFeature *held) -> const tMapFeature * { return held->feature(); };
    if (tLevelMapFeature *known = featureIndex_.find(feature, features_, featureOf))
        return known;
    tLevelMapFeature *levelFeature = new tLevelMapFeature(this, feature);
    features_.push_back(levelFeature);
    featureIndex_.added(levelFeature, features_, featureOf);
    return levelFeature;
}

// ---------------------------------------------------------------- tLevelMapFeature

tLevelMapFeature::tLevelMapFeature(tLevelMap *levelMap, tMapFeature *feature)
    : feature_(feature), levelMap_(levelMap)
{
}

tLevel *tLevelMapFeature::level() const
{
    return levelMap_ ? levelMap_->level() : nullptr;
}

QString tLevelMapFeature::featureName() const
{
    return feature_ ? feature_->displayName() : QString();
}

QString tLevelMapFeature::idString() const
{
    return feature_ ? feature_->id() : QString();
}

QString tLevelMapFeature::capIdString() const
{
    return feature_ ? feature_->capId() : QString();
}

QString tLevelMapFeature::pixName() const
{
    return feature_ ? feature_->pixName() : QString();
}

QString tLevelMapFeature::mapName() const
{
    return levelMap_ ? levelMap_->name() : QString();
}

QString tLevelMapFeature::levelName() const
{
    tLevel *owner = level();
    return owner ? owner->name() : QString();
}

const tMapFeatureCap *tLevelMapFeature::ownCategory() const
{
    return feature_ ? feature_->category() : nullptr;
}

// Items with a negative index, or an index past the bit array, count as unmarked instead of
// reading out of range.
bool tLevelMapFeature::marked(const tMapItem *item) const
{
    return item->index() >= 0 && item->index() < heldIndexes_.size() && heldIndexes_.testBit(item->index());
}

// With a category and a non-empty Id, the category finds the only candidate from its own list. If
// no foreign items are held, a miss there is final. An empty Id, no category, or any foreign item
// falls back to a linear search of items_ by Id.
tMapItem *tLevelMapFeature::findMapItem(const QString &id) const
{
    // Held Ids are unique (addMapItems refuses repeats).
    const tMapFeatureCap *category = ownCategory();
    if (category && !id.isEmpty()) {
        tMapItem *item = category->findMapItemWithId(id);
        if (item && marked(item))
            return item;
        if (foreignItems_ == 0)
            return nullptr;
    }
    for (tMapItem *item : items_)
        if (item->idString() == id)
            return item;
    return nullptr;
}

// The bit test answers for the category's own items. Any other item is looked up by Id and counts
// only if the found pointer is this very item, so a different item that shares the Id is not held.
bool tLevelMapFeature::holds(const tMapItem *item) const
{
    if (!item)
        return false;
    const tMapFeatureCap *category = ownCategory();
    if (category && item->category() == category && marked(item))
        return true;
    return findMapItem(item->idString()) == item;
}

// The bit array only grows, to the category's current size, so bits already set stay valid if the
// category has grown. Items are checked by Id against both earlier calls and earlier items in the
// same list.
int tLevelMapFeature::addMapItems(const std::list<tMapItem *> &items)
{
    const tMapFeatureCap *category = ownCategory();
    if (category && heldIndexes_.size() < category->items().size())
        heldIndexes_.resize(category->items().size());
    items_.reserve(qsizetype(items_.size() + items.size()));
    for (tMapItem *item : items) {
        if (!item) {
            debugLine(QStringLiteral("Warning: trying to add NULL MapItem (%1) to tLevelMapFeature::addMapItems() "));
            continue;
        }
        const QString id = item->idString();
        if (findMapItem(id)) {
            // The name in the language current when the line is written.
            debugLineLater([item] {
                return QStringLiteral("Warning: trying to add MapItem (%1) to tLevelMapFeature::addMapItems() more than once")
                    .arg(item->text());
            });
            continue;
        }
        items_.push_back(item);
        // An item of the category that is not listed in it (at an index
        // that another item holds) counts as foreign.
        if (category && item->category() == category && !id.isEmpty() && item->index() >= 0
            && item->index() < category->items().size() && category->items().at(item->index()) == item) {
            // Only an item sitting at its own index in its category's list gets a bit. Anything
            // else, including an item with an empty Id, is counted in foreignItems_ and reached
            // only by linear search.
            heldIndexes_.setBit(item->index());
        } else {
            ++foreignItems_;
        }
    }
    // Releases the capacity reserved above that repeats and null items left unused.
    items_.squeeze();
    return int(items_.size());
}

std::list<tMapItem *> tLevelMapFeature::allCapItems() const
{
    std::list<tMapItem *> result;
    if (!feature_)
        return result;
    if (const auto *items = feature_->capItems())
        for (tMapItem *item : *items)
            result.push_back(item);
    return result;
}

// Returns an empty list when the feature or its category list is missing. Otherwise it keeps the
// category's order.
std::list<tMapItem *> tLevelMapFeature::itemsNotInLevel() const
{
    std::list<tMapItem *> result;
    if (!feature_)
        return result;
    if (const auto *items = feature_->capItems())
        for (tMapItem *item : *items)
            if (!holds(item)) // compared by identity
                result.push_back(item);
    return result;
}
