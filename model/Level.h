// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShortIndex.h"

#include <QBitArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <list>
#include <utility>

class QDomDocument;
class QDomElement;
class QPixmap;
class tLevelManager;
class tLevelMap;
class tLevelMapFeature;
class tMap;
class tMapFeature;
class tMapFeatureCap;
class tMapItem;

// A level decides which map items take part in a game: it lists maps, for
// each map some of its features, for each feature the items asked. Levels
// point into the map model and never copy it.
//
// Kinds: 0 standard (stored name "0".."4" from the map documents), 1 "All",
// 2 custom (made by the user). `name()` is the name shown; lookups use the
// stored name.
class tLevel
{
public:
    enum { KindStd = 0, KindAll = 1, KindCustom = 2 };

    tLevel(tLevelManager *owner, const QString &storedName);
    tLevel(const tLevel &) = delete;

    // Takes the other level's owner and stored name and adds its contents to
    // this level's own (which are kept).
    virtual tLevel &operator=(const tLevel &other);
    // A new level of the same kind, owner, name and contents (not listed).
    virtual tLevel *clone() const = 0;
    virtual ~tLevel();
    virtual int stdId() const;
    // The display name.
    virtual QString name() const;
    virtual int sortId() const = 0;
    // Questions per sub-game and number of sub-games of a Grand Slam game.
    virtual std::pair<int, int> grandSlamSize() const;
    virtual int levelType() const = 0;
    // The icon manager's picture of the level's kind; null without owner,
    // application or icon manager.
    virtual const QPixmap *pixmap() const;
    virtual bool isStd() const { return levelType() == KindStd; }
    virtual bool isAll() const { return levelType() == KindAll; }
    virtual bool isCustom() const { return levelType() == KindCustom; }
    virtual bool isSystem() const { return isStd() || isAll(); }

    tLevelManager *owner() const { return owner_; }
    // Hands the level to another manager (levels built on another thread).
    void setOwner(tLevelManager *owner) { owner_ = owner; }
    // The name lookups and the custom levels document use.
    QString storedName() const { return name_; }
    bool isNamed(const QString &storedName) const { return name_ == storedName; }

    std::list<tLevelMap *> mapList() const { return maps_; }
    // Finds or makes the level feature of the feature and adds the items to
    // it; the level map and level feature are made even for an empty list.
    void addMapItems(tMapFeature *feature, const std::list<tMapItem *> &items);
    // The level feature of the feature within this level, made when missing;
    // null when the feature or its map is missing.
    tLevelMapFeature *levelMapFeature(tMapFeature *feature);
    // The level map of the map (matched by map Id), appended when missing;
    // null for a null map.
    tLevelMap *levelMap(tMap *map);
    // Adds every level feature of the other level with a copy of its items.
    void addMapsOf(const tLevel &other);
    // Empties the map list. The level maps are handed to the owner, which
    // keeps them alive until it is destroyed, since games and the map view
    // may still point at their features.
    void clearMaps();
    // Appends this level's "Level" element, with its maps, features and items.
    void writeXml(QDomDocument &doc, QDomElement &parent) const;

    // kind 0 tLevelStd, 1 tLevelAll, 2 tLevelCustom; null for any other kind.
    static tLevel *createLevel(tLevelManager *owner, const QString &storedName, int kind);
    // Translated display name of standard level n; above 4 the name of 4,
    // negative a null string.
    static QString stdLevelName(int n);
    static QStringList stdLevelNames();
    static QStringList reservedNames();
    static bool isReservedName(const QString &name);

protected:
    // Copies the contents of this level into a freshly made copy.
    tLevel *fillClone(tLevel *copy) const;

    std::list<tLevelMap *> maps_; // owned
    tShortIndex<QString, tLevelMap *> mapIds_; // the same level maps by map Id
    QString name_;                // stored name
    tLevelManager *owner_;        // not owned
};

class tLevelStd : public tLevel
{
public:
    tLevelStd(tLevelManager *owner, const QString &storedName);
    tLevel *clone() const override;
    int stdId() const override { return stdId_; }
    QString name() const override;
    int sortId() const override { return stdId_; }
    int levelType() const override { return KindStd; }
    const QPixmap *pixmap() const override;

private:
    int stdId_;
};

class tLevelAll : public tLevel
{
public:
    tLevelAll(tLevelManager *owner, const QString &storedName);
    tLevel *clone() const override;
    int sortId() const override { return 100; }
    int levelType() const override { return KindAll; }
    const QPixmap *pixmap() const override;

    static QString allName();
};

class tLevelCustom : public tLevel
{
public:
    tLevelCustom(tLevelManager *owner, const QString &storedName);
    tLevel *clone() const override;
    int sortId() const override { return 1000; }
    int levelType() const override { return KindCustom; }
    const QPixmap *pixmap() const override;
};

// One map within one level.
class tLevelMap
{
public:
    tLevelMap(tLevel *level, tMap *map);
    ~tLevelMap();
    tLevelMap(const tLevelMap &) = delete;
    tLevelMap &operator=(const tLevelMap &) = delete;

    tMap *map() const { return map_; }
    tLevel *level() const { return level_; }
    std::list<tLevelMapFeature *> featureList() const { return features_; }
    // The map's display name; null without a map.
    QString name() const;
    // The map's Id; null without a map.
    QString idString() const;
    // The level feature of this very feature, appended when missing.
    tLevelMapFeature *levelMapFeature(tMapFeature *feature);

private:
    tMap *map_;                               // not owned
    std::list<tLevelMapFeature *> features_;  // owned
    tShortIndex<const tMapFeature *, tLevelMapFeature *> featureIndex_; // the same, by feature
    tLevel *level_;                           // not owned
};

// One feature (picture) of a map within one level, with the items asked.
class tLevelMapFeature
{
public:
    tLevelMapFeature(tLevelMap *levelMap, tMapFeature *feature);
    tLevelMapFeature(const tLevelMapFeature &) = delete;
    tLevelMapFeature &operator=(const tLevelMapFeature &) = delete;

    tMapFeature *feature() const { return feature_; }
    tLevelMap *levelMap() const { return levelMap_; }
    tLevel *level() const;
    std::list<tMapItem *> itemList() const { return std::list<tMapItem *>(items_.cbegin(), items_.cend()); }
    QString featureName() const;
    QString idString() const;
    QString capIdString() const;
    QString pixName() const;
    QString mapName() const;
    QString levelName() const;
    // The first held item with this Id; null when none.
    tMapItem *findMapItem(const QString &id) const;
    // Appends the items not held yet (by Id), with a warning for null items
    // and repeats; returns the number of items held afterwards.
    int addMapItems(const std::list<tMapItem *> &items);
    // Every item of the feature's category, asked at this level or not.
    std::list<tMapItem *> allCapItems() const;
    // The category's items that this level feature does not hold.
    std::list<tMapItem *> itemsNotInLevel() const;

private:
    // Whether the item is held (by identity).
    bool holds(const tMapItem *item) const;
    // The category of the feature, whose held items heldIndexes_ marks.
    const tMapFeatureCap *ownCategory() const;
    bool marked(const tMapItem *item) const;

    tMapFeature *feature_;        // not owned
    tLevelMap *levelMap_;         // not owned
    QList<tMapItem *> items_;     // not owned
    // The held items of the feature's own category, a bit each by their
    // index in it: Ids are unique within a category, so the category finds
    // the item of an Id and the bit says whether it is held. A table by Id
    // in every level feature cost more than the map items themselves.
    QBitArray heldIndexes_;
    // Held items of another category (none in the program's own levels),
    // which only a search of the list finds.
    int foreignItems_ = 0;
};
