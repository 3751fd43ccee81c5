// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the map documents into the map model. Reading is tolerant: a bad
// element is dropped with a "Warning" line and reading goes on. While the
// items are read, the standard levels named by the Level elements are
// created and filled through the level manager.
#include "model/Map.h"

#include "model/Level.h"
#include "model/LevelManager.h"
#include "storage/Debug.h"
#include "storage/XmlReader.h"


namespace {
// A missing attribute reads as an empty string.
QString attr(const QDomElement &element, const QString &name)
{
    return element.attribute(name, QStringLiteral(""));
}

bool isElement(const QDomNode &node, const QString &tag)
{
    return node.isElement() && node.nodeName() == tag;
}

} // namespace

// ---------------------------------------------------------------------- tMap

QString tMap::readContents(const QString &contents)
{
    reader = std::make_unique<XmlReader>();
    parseFailed_ = !reader->initContentsReader(contents);
    if (parseFailed_) {
        reader.reset();
        return QString();
    }
    readHead(reader.get());
    return id_;
}

bool tMap::completeReading()
{
    if (!reader)
        return false;
    const bool read = readFeatures(reader.get());
    reader.reset();
    return read;
}

void tMap::merge(tMap *other)
{
    if (!other || other == this || !sameId(other))
        return;
    // A document merged before is ignored.
    if (mergedAiFileIds_.contains(other->aiFileId_))
        return;
    mergedAiFileIds_.append(other->aiFileId_);
    readFeatures(other->reader.get());
}

bool tMap::sameId(const tMap *other) const
{
    return other && !id_.isEmpty() && !other->id_.isEmpty() && id_ == other->id_;
}

bool tMap::readHead(XmlReader *xml)
{
    if (!xml || xml->enterElement(QStringLiteral("Head")) <= 0)
        return false;
    // Walked on the document's own nodes: a snapshot would copy each subtree.
    for (bool at = xml->moveFirstChild(); at; at = xml->moveNextSibling()) {
        if (!isElement(xml->current, QStringLiteral("Map")))
            continue;
        const QDomElement element = xml->current.toElement();
        displayName_ = attr(element, QStringLiteral("DisplayName"));
        id_ = attr(element, QStringLiteral("Id"));
        aiFileId_ = attr(element, QStringLiteral("AiFileId"));
        trDisplayName_->read(&element, QStringLiteral("Tr_DisplayName"));
        if (id_.isEmpty())
            debugLine(QStringLiteral("Warning .. missing Id on Map %1").arg(displayName_));
        return true;
    }
    return false;
}

bool tMap::readFeatures(XmlReader *xml)
{
    if (!xml || xml->enterElement(QStringLiteral("Features")) <= 0)
        return false;
    for (bool at = xml->moveFirstChild(); at; at = xml->moveNextSibling())
        if (isElement(xml->current, QStringLiteral("Feature")))
            readFeatureCap(xml->current.toElement());
    return true;
}

bool tMap::readFeatureCap(const QDomElement &node)
{
    auto *category = new tMapFeatureCap(this, node);
    // The checks come first: a refused category leaves nothing behind, and
    // none of its items reaches a level.
    if (!appendFeatureCap(category)) {
        delete category;
        return false;
    }
    // Features before items: each level's items join every feature.
    category->readBackgrounds(node);
    category->readLevels(node);
    return true;
}

bool tMap::appendFeatureCap(tMapFeatureCap *category)
{
    if (!category)
        return false;
    if (category->id().isEmpty()) {
        debugLine(QStringLiteral("Warning tMap::appendFeatureCap() (%1) with mising Id").arg(category->name()));
        return false;
    }
    if (featureCapIds_.contains(category->id())) {
        debugLine(QStringLiteral("Warning trying to append (%1) more than once in tMap::appendFeatureCap()  with mising Id")
                      .arg(category->name()));
        return false;
    }
    featureCapIds_.insert(category->id(), category);
    featureCaps_.append(category);
    return true;
}

// ------------------------------------------------------------ tMapFeatureCap

tMapFeatureCap::tMapFeatureCap(tMap *map, const QDomElement &node)
    : name_(attr(node, QStringLiteral("Name")))
    , id_(attr(node, QStringLiteral("Id")))
    , map_(map)
{
    if (id_.isEmpty())
        debugLine(QStringLiteral("Warning .. missing Id on tMapFeatureCap %1").arg(name_));
}

int tMapFeatureCap::readBackgrounds(const QDomElement &node)
{
    const QDomElement backgrounds = node.firstChildElement(QStringLiteral("Backgrounds"));
    if (backgrounds.isNull())
        return -1;
    int read = 0;
    for (QDomNode child = backgrounds.firstChild(); !child.isNull(); child = child.nextSibling(), ++read)
        if (isElement(child, QStringLiteral("Background")))
            appendFeature(child.toElement());
    return read;
}

int tMapFeatureCap::readLevels(const QDomElement &node)
{
    const QDomElement levels = node.firstChildElement(QStringLiteral("Levels"));
    if (levels.isNull())
        return -1;
    int read = 0;
    for (QDomNode child = levels.firstChild(); !child.isNull(); child = child.nextSibling(), ++read)
        if (isElement(child, QStringLiteral("Level")))
            readLevel(child.toElement());
    return read;
}

bool tMapFeatureCap::readLevel(const QDomElement &node)
{
    const QString levelId = attr(node, QStringLiteral("Id"));
    if (levelId.isEmpty()) {
        debugLine(QStringLiteral("Warning .. missing Id on Level"));
        return false;
    }
    std::list<tMapItem *> levelItems;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (isElement(child, QStringLiteral("Item")))
            appendMapItem(child.toElement(), levelItems);
    return addLevelItems(levelId, levelItems);
}

bool tMapFeatureCap::appendFeature(const QDomElement &node)
{
    auto *feature = new tMapFeature(this, node);
    if (feature->id().isEmpty()) {
        debugLine(QStringLiteral("Warning .. missing Id on tMapFeature (%1 - %2)").arg(mapName(), feature->displayName()));
        delete feature;
        return false;
    }
    if (featureIds_.contains(feature->id())) {
        debugLine(QStringLiteral("Warning .. trying to appendFeature (%1 - %2) more than once")
                      .arg(mapName(), feature->displayName()));
        delete feature;
        return false;
    }
    featureIds_.insert(feature->id(), feature);
    features_.append(feature);
    return true;
}

bool tMapFeatureCap::appendMapItem(const QDomElement &node, std::list<tMapItem *> &levelItems)
{
    auto *item = new tMapItem(this, node, int(items_.size()));
    if (item->idString().isEmpty()) {
        debugLine(QStringLiteral("Warning .. missing Id on Map Item tMapFeatureCap::appendMapItem (%1)").arg(item->text()));
        delete item;
        return false;
    }
    if (itemIds_.contains(item->idString())) {
        debugLine(QStringLiteral("Warning .. trying to tMapFeatureCap::appendMapItem (%1) more than once").arg(item->text()));
        delete item;
        return false;
    }
    itemIds_.insert(item->idString(), item);
    items_.append(item);
    levelItems.push_back(item);
    return true;
}

bool tMapFeatureCap::addLevelItems(const QString &levelId, const std::list<tMapItem *> &levelItems)
{
    tLevelManager *levels = levelManager();
    if (!levels)
        return false;
    tLevel *level = levels->getOrCreateLevel(levelId, tLevel::KindStd);
    if (!level)
        return false;
    for (tMapFeature *feature : features_)
        level->addMapItems(feature, levelItems);
    return true;
}

// --------------------------------------------------------------- tMapFeature

tMapFeature::tMapFeature(tMapFeatureCap *category, const QDomElement &node)
    : name_(attr(node, QStringLiteral("Name")))
    , id_(attr(node, QStringLiteral("Id")))
    , category_(category)
    , trName_(std::make_unique<tLangText>(category ? category->languageManager() : nullptr))
{
    if (id_.isEmpty())
        return;
    pixName_ = attr(node, QStringLiteral("ExportPix"));
    trName_->read(&node, QStringLiteral("Tr_Name"));
}

// ------------------------------------------------------------------ tMapItem

tMapItem::tMapItem(tMapFeatureCap *category, const QDomElement &node, int index)
    : index_(index)
    , trText_(std::make_unique<tLangText>(category ? category->languageManager() : nullptr))
    , trAbrText_(std::make_unique<tLangText>(category ? category->languageManager() : nullptr))
    , category_(category)
{
    ptrLine_ = std::make_unique<tMapPointList>(this);
    textPtrLine_ = std::make_unique<tMapPointList>(this);
    const QString text = attr(node, QStringLiteral("Text"));
    const QString id = attr(node, QStringLiteral("Id"));
    if (id.isEmpty()) {
        // An item without an Id keeps nothing.
        debugLine(QStringLiteral("Warning..missing Id on MapItem (%1)").arg(text));
        return;
    }
    id_ = id;
    trText_->read(&node, QStringLiteral("Tr_Text"));
    trAbrText_->read(&node, QStringLiteral("TrAbr_Text"));
    text_ = text;
    // The button before the lines: an empty line falls back to it.
    setTextPosn(attr(node, QStringLiteral("TextPosn")));
    setBtn(attr(node, QStringLiteral("Btn")));
    setPtr(attr(node, QStringLiteral("Ptr")));
    setTextPtr(attr(node, QStringLiteral("TextPtr")));
    setMkr(attr(node, QStringLiteral("Mkr")));
}

void tMapItem::setTextPosn(const QString &text)
{
    textPosn_ = pointFromString(text);
    refuseOutside(textPosn_, "TextPosn", text);
}

void tMapItem::setBtn(const QString &text)
{
    btn_ = pointFromString(text);
    refuseOutside(btn_, "Btn", text);
}

void tMapItem::setPtr(const QString &text)
{
    ptrLine_->setFromString(text);
    refuseOutside(*ptrLine_, "Ptr", text);
}

void tMapItem::setTextPtr(const QString &text)
{
    textPtrLine_->setFromString(text);
    refuseOutside(*textPtrLine_, "TextPtr", text);
}

void tMapItem::setMkr(const QString &text)
{
    mkr_ = pointFromString(text);
    refuseOutside(mkr_, "Mkr", text);
}

void tMapItem::refuseOutside(std::unique_ptr<tMapPoint> &point, const char *attribute, const QString &text)
{
    if (!point || saneArea().contains(point->x(), point->y()))
        return;
    debugLine(QStringLiteral("Warning .. %1 (%2) of MapItem (%3) lies far outside the map and is ignored")
                  .arg(QLatin1String(attribute), text.left(80), text_));
    point.reset();
}

void tMapItem::refuseOutside(tMapPointList &line, const char *attribute, const QString &text)
{
    if (line.removePointsOutside(saneArea()) > 0)
        debugLine(QStringLiteral("Warning .. %1 (%2) of MapItem (%3) lies far outside the map and is ignored")
                      .arg(QLatin1String(attribute), text.left(80), text_));
}

std::unique_ptr<tMapPoint> tMapItem::pointFromString(const QString &text)
{
    const std::optional<tMapPoint> point = pointFromText(text);
    return point ? std::make_unique<tMapPoint>(*point) : nullptr;
}
