// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Map.h"

#include "model/MapDocument.h"
#include "model/MapManager.h"
#include "storage/Debug.h"
#include "storage/FileUtil.h"
#include "storage/XmlReader.h"

// ---------------------------------------------------------------------- tMap

tMap::tMap(tMapManager *owner)
    : owner_(owner)
    , trDisplayName_(std::make_unique<tLangText>(owner ? owner->languageManager() : nullptr))
{
}

tMap::~tMap()
{
    qDeleteAll(featureCaps_);
    featureCaps_.clear();
    document_.reset();
    trDisplayName_.reset();
}

tLanguageManager *tMap::languageManager() const
{
    return owner_ ? owner_->languageManager() : nullptr;
}

tLevelManager *tMap::levelManager() const
{
    return owner_ ? owner_->levelManager() : nullptr;
}

QString tMap::displayName() const
{
    const QString translated = trDisplayName_->text();
    return translated.isEmpty() ? displayName_ : translated;
}

QList<tMapFeature *> tMap::allFeatures() const
{
    QList<tMapFeature *> all;
    for (const tMapFeatureCap *category : featureCaps_)
        all.append(category->features());
    return all;
}

tMapFeatureCap *tMap::findFeatureCapWithId(const QString &id) const
{
    if (id.isEmpty()) {
        debugLine(QStringLiteral("Warning searching with empty Id  in tMap::findFeatureCapWithId()"));
        return nullptr;
    }
    // Category ids are unique within a map (appendFeatureCap refuses repeats).
    return featureCapIds_.value(id, nullptr);
}

tMapFeature *tMap::findFeatureWithIds(const QString &capId, const QString &featureId) const
{
    if (capId.isEmpty()) {
        debugLine(QStringLiteral("Warning searching with empty CapId   in tMap::findFeatureWithIds()"));
        return nullptr;
    }
    if (featureId.isEmpty()) {
        debugLine(QStringLiteral("Warning searching with empty FtrId   in tMap::findFeatureWithIds()"));
        return nullptr;
    }
    const tMapFeatureCap *category = findFeatureCapWithId(capId);
    return category ? category->featureWithId(featureId) : nullptr;
}

// ------------------------------------------------------------ tMapFeatureCap

tMapFeatureCap::~tMapFeatureCap()
{
    itemIds_.clear();
    qDeleteAll(items_);
    items_.clear();
    qDeleteAll(features_);
    features_.clear();
}

tLanguageManager *tMapFeatureCap::languageManager() const
{
    return map_ ? map_->languageManager() : nullptr;
}

tLevelManager *tMapFeatureCap::levelManager() const
{
    return map_ ? map_->levelManager() : nullptr;
}

QString tMapFeatureCap::mapName() const
{
    return map_ ? map_->displayName() : QString();
}

tMapFeature *tMapFeatureCap::featureWithId(const QString &id) const
{
    if (id.isEmpty()) {
        debugLine(QStringLiteral("Warning searching with empty Id in tMapFeatureCap::featureWithId()"));
        return nullptr;
    }
    // Feature ids are unique within a category (appendFeature refuses repeats).
    return featureIds_.find(id, features_, [](const tMapFeature *feature) { return feature->id(); });
}

tMapItem *tMapFeatureCap::findMapItemWithId(const QString &id) const
{
    if (id.isEmpty()) {
        debugLine(QStringLiteral("Warning searching with empty Id in tMapFeatureCap::findMapItemWithId()"));
        return nullptr;
    }
    // Ids are unique within a category, so the first match is the only one.
    return itemIds_.value(id, nullptr);
}

// --------------------------------------------------------------- tMapFeature

tMapFeature::~tMapFeature() = default;

QString tMapFeature::displayName() const
{
    const QString translated = trName_->text();
    return translated.isEmpty() ? name_ : translated;
}

const QList<tMapItem *> *tMapFeature::capItems() const
{
    return category_ ? &category_->items() : nullptr;
}

QString tMapFeature::capId() const
{
    return category_ ? category_->id() : QString();
}

QString tMapFeature::mapName() const
{
    return category_ ? category_->mapName() : QString();
}

tMap *tMapFeature::map() const
{
    return category_ ? category_->map() : nullptr;
}

tMapItem *tMapFeature::findMapItemWithId(const QString &id) const
{
    if (id.isEmpty()) {
        debugLine(QStringLiteral("Warning .. searching with empty Id in findMapItemWithId(%1) ").arg(id));
        return nullptr;
    }
    return category_ ? category_->findMapItemWithId(id) : nullptr;
}

// ------------------------------------------------------------------ tMapItem

tMapItem::~tMapItem()
{
}

tLanguageManager *tMapItem::languageManager() const
{
    return category_ ? category_->languageManager() : nullptr;
}

QString tMapItem::text() const
{
    const QString translated = trText_.text();
    return translated.isEmpty() ? text_ : translated;
}

QString tMapItem::abbrText() const
{
    const QString abbreviated = trAbrText_.text();
    return abbreviated.isEmpty() ? text() : abbreviated;
}

QString tMapItem::trimmedText() const
{
    return simplifiedString(text());
}

bool tMapItem::hasTextPosn() const
{
    return textPosn_ && textPosn_->isSet() && !text_.isEmpty();
}
