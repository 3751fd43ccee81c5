// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the map documents into the map model. Each document is taken in
// one pass of an XML reader (tMapDocument), then applied. Reading
// is tolerant: a bad element is dropped with a "Warning" line and reading
// goes on. While the items are read, the standard levels named by the
// Level elements are created and filled through the level manager.
#include "model/Map.h"

#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/MapDocument.h"
#include "model/MapManager.h"
#include "model/PlainXml.h"
#include "model/ReadLog.h"
#include "storage/Debug.h"
#include "storage/XmlReader.h"

#include <QXmlStreamReader>

namespace {
void readLangText(tLangText &text, const tLangTextRecord &record)
{
    // The codes were looked up with the language manager of the text's
    // owner: without one, the record is empty.
    text.insertTexts(record);
}

// A display name as tMap::displayName and tMapFeature::displayName make it,
// for lines written later.
QString shownName(const tLangText &translated, const QString &stored)
{
    const QString text = translated.text();
    return text.isEmpty() ? stored : text;
}
} // namespace

// ---------------------------------------------------------------------- tMap

QString tMap::readContents(const QString &contents, const QString &documentName)
{
    document_ = std::make_unique<tMapDocument>();
    static const tLocaleCodes noCodes;
    parseFailed_ = !document_->parse(contents, owner_ ? owner_->localeCodes() : noCodes, documentName);
    if (parseFailed_) {
        document_.reset();
        return QString();
    }
    readHead(*document_);
    return id_;
}

bool tMap::completeReading()
{
    if (!document_)
        return false;
    const bool read = readFeatures(*document_);
    document_.reset();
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
    if (other->document_)
        readFeatures(*other->document_);
}

bool tMap::sameId(const tMap *other) const
{
    return other && !id_.isEmpty() && !other->id_.isEmpty() && id_ == other->id_;
}

bool tMap::readHead(const tMapDocument &document)
{
    if (!document.hasMap)
        return false;
    displayName_ = document.displayName;
    id_ = document.id;
    aiFileId_ = document.aiFileId;
    readLangText(*trDisplayName_, document.trDisplayName);
    if (id_.isEmpty())
        debugLine(QStringLiteral("Warning .. missing Id on Map %1").arg(displayName_));
    return true;
}

bool tMap::readFeatures(const tMapDocument &document)
{
    if (!document.hasFeatures)
        return false;
    readingDocument_ = document.name;
    for (const tMapFeatureRecord &feature : document.features) {
        if (featureCaps_.size() >= maxFeatureCaps()) {
            debugLine(QStringLiteral("Warning .. map document %1 gives map %2 more than %3 categories: the rest is not read")
                          .arg(document.name, id_)
                          .arg(maxFeatureCaps()));
            break;
        }
        readFeatureCap(feature);
    }
    readingDocument_.clear();
    return true;
}

bool tMap::readFeatureCap(const tMapFeatureRecord &node)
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

tMapFeatureCap::tMapFeatureCap(tMap *map, const tMapFeatureRecord &node)
    : name_(node.name)
    , id_(node.id)
    , map_(map)
{
    if (id_.isEmpty())
        debugLine(QStringLiteral("Warning .. missing Id on tMapFeatureCap %1").arg(name_));
}

int tMapFeatureCap::readBackgrounds(const tMapFeatureRecord &node)
{
    if (node.backgroundNodes < 0)
        return -1;
    for (const tMapBackgroundRecord &background : node.backgrounds)
        appendFeature(background);
    return node.backgroundNodes;
}

int tMapFeatureCap::readLevels(const tMapFeatureRecord &node)
{
    if (node.levelNodes < 0)
        return -1;
    for (const tMapLevelRecord &level : node.levels)
        readLevel(level);
    return node.levelNodes;
}

bool tMapFeatureCap::readLevel(const tMapLevelRecord &node)
{
    if (node.id.isEmpty()) {
        debugLine(QStringLiteral("Warning .. missing Id on Level"));
        return false;
    }
    std::list<tMapItem *> levelItems;
    items_.reserve(items_.size() + node.items.size());
    for (const tMapItemRecord &item : node.items)
        appendMapItem(item, levelItems);
    return addLevelItems(node.id, levelItems);
}

bool tMapFeatureCap::appendFeature(const tMapBackgroundRecord &node)
{
    auto *feature = new tMapFeature(this, node);
    const auto idOf = [](const tMapFeature *held) { return held->id(); };
    if (feature->id().isEmpty() || featureIds_.find(feature->id(), features_, idOf)) {
        // Both names in the language current when the line is written.
        const QString format = feature->id().isEmpty()
            ? QStringLiteral("Warning .. missing Id on tMapFeature (%1 - %2)")
            : QStringLiteral("Warning .. trying to appendFeature (%1 - %2) more than once");
        const tMap *map = map_;
        debugLineLater([format, map, name = feature->trName(), stored = feature->name()] {
            return format.arg(map ? map->displayName() : QString(), shownName(name, stored));
        });
        delete feature;
        return false;
    }
    features_.append(feature);
    featureIds_.added(feature, features_, idOf);
    return true;
}

bool tMapFeatureCap::appendMapItem(const tMapItemRecord &node, std::list<tMapItem *> &levelItems)
{
    auto *item = new tMapItem(this, node, int(items_.size()));
    if (item->idString().isEmpty()) {
        // An item without Id keeps no text: its name is empty.
        debugLine(QStringLiteral("Warning .. missing Id on Map Item tMapFeatureCap::appendMapItem (%1)").arg(QString()));
        delete item;
        return false;
    }
    if (itemIds_.contains(item->idString())) {
        debugLineLater([name = item->trText(), stored = item->storedText()] {
            return QStringLiteral("Warning .. trying to tMapFeatureCap::appendMapItem (%1) more than once")
                .arg(shownName(name, stored));
        });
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

tMapFeature::tMapFeature(tMapFeatureCap *category, const tMapBackgroundRecord &node)
    : name_(node.name)
    , id_(node.id)
    , category_(category)
    , trName_(std::make_unique<tLangText>(category ? category->languageManager() : nullptr))
{
    if (id_.isEmpty())
        return;
    pixName_ = node.exportPix;
    readLangText(*trName_, node.trName);
}

// ------------------------------------------------------------------ tMapItem

tMapItem::tMapItem(tMapFeatureCap *category, const tMapItemRecord &node, int index)
    : ptrLine_(this)
    , textPtrLine_(this)
    , index_(index)
    , trText_(category ? category->languageManager() : nullptr)
    , trAbrText_(category ? category->languageManager() : nullptr)
    , category_(category)
{
    if (node.id.isEmpty()) {
        // An item without an Id keeps nothing.
        debugLine(QStringLiteral("Warning..missing Id on MapItem (%1)").arg(node.text));
        return;
    }
    id_ = node.id;
    readLangText(trText_, node.trText);
    readLangText(trAbrText_, node.trAbrText);
    text_ = node.text;
    // The button before the lines: an empty line falls back to it.
    setTextPosn(node.textPosn);
    setBtn(node.btn);
    setPtr(node.ptr);
    setTextPtr(node.textPtr);
    setMkr(node.mkr);
}
void tMapItem::setTextPosn(const QString &text)
{
    textPosn_ = pointFromText(text);
    refuseOutside(textPosn_, "TextPosn", text);
}

void tMapItem::setBtn(const QString &text)
{
    btn_ = pointFromText(text);
    refuseOutside(btn_, "Btn", text);
}

void tMapItem::setPtr(const QString &text)
{
    ptrLine_.setFromString(text);
    refuseOutside(ptrLine_, "Ptr", text);
    capLine(ptrLine_, "Ptr");
}

void tMapItem::setTextPtr(const QString &text)
{
    textPtrLine_.setFromString(text);
    refuseOutside(textPtrLine_, "TextPtr", text);
    capLine(textPtrLine_, "TextPtr");
}

void tMapItem::capLine(tMapPointList &line, const char *attribute)
{
    if (line.truncate(maxLinePoints()) == 0)
        return;
    const tMap *map = category_ ? category_->map() : nullptr;
    debugLine(QStringLiteral("Warning .. %1 of MapItem (%2) in map document %3 has more than %4 points: the rest is not read")
                  .arg(QLatin1String(attribute), text_, map ? map->readingDocument() : QString())
                  .arg(maxLinePoints()));
}

void tMapItem::setMkr(const QString &text)
{
    mkr_ = pointFromText(text);
    refuseOutside(mkr_, "Mkr", text);
}

void tMapItem::refuseOutside(std::optional<tMapPoint> &point, const char *attribute, const QString &text)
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
// ------------------------------------------------------------ tMapDocument

namespace {
// A node the DOM of the same text would hold as a child: an element, a
// comment, a processing instruction, an entity reference, or text that is
// not blank.
template <class Reader>
bool isDomNode(const Reader &xml)
{
    switch (xml.tokenType()) {
    case QXmlStreamReader::StartElement:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
    case QXmlStreamReader::EntityReference:
        return true;
    case QXmlStreamReader::Characters:
        return !xml.text().trimmed().isEmpty();
    default:
        return false;
    }
}

template <class Attributes>
QString attrValue(const Attributes &attributes, QStringView name)
{
    for (const auto &attribute : attributes)
        if (attribute.qualifiedName() == name)
            return attribute.value().isEmpty() ? QStringLiteral("") : attribute.value().toString();
    return QStringLiteral("");
}

template <class Attributes>
void readTexts(tLangTextRecord &record, const Attributes &attributes, const tLocaleCodes &codes)
{
    record.reserve(record.size() + attributes.size());
    for (const auto &attribute : attributes) {
        const int number = codes.number(attribute.qualifiedName());
        if (number >= 0)
            record.append({number, attribute.value().toString()});
    }
}
} // namespace

bool tMapDocument::parse(const QString &contents, const tLocaleCodes &codes, const QString &documentName)
{
    // The same rules of well-formedness as the XML reader's DOM documents:
    // the stream reader's, plus a single document type declaration before
    // the root element and the reader's limits, checked before either
    // reader sees the text.
    const tXmlLimit limit = xmlLimitExceeded(contents);
    // Most documents are plain XML, which the quick reader takes; where it
    // gives up, the stream reader reads the text again from the start.
    if (limit == tXmlLimit::Kept) {
        name = documentName;
        tPlainXml plain(contents);
        if (readTokens(plain, codes))
            return true;
    }
    return streamRead(contents, codes, documentName, limit);
}

bool tMapDocument::parseWithStreamReader(const QString &contents, const tLocaleCodes &codes,
                                         const QString &documentName)
{
    return streamRead(contents, codes, documentName, xmlLimitExceeded(contents));
}

bool tMapDocument::streamRead(const QString &contents, const tLocaleCodes &codes, const QString &documentName,
                              tXmlLimit limit)
{
    *this = tMapDocument();
    if (limit != tXmlLimit::Kept) {
        if (limit == tXmlLimit::Attributes)
            logTooManyAttributes(documentName);
        logCriticalError(QStringLiteral("initContentsReader() ... error parsing contents"));
        return false;
    }
    name = documentName;
    QXmlStreamReader xml(contents);
    xml.setNamespaceProcessing(false);
    if (readTokens(xml, codes))
        return true;
    logCriticalError(QStringLiteral("initContentsReader() ... error parsing contents"));
    *this = tMapDocument();
    return false;
}

template <class Reader>
bool tMapDocument::readTokens(Reader &xml, const tLocaleCodes &codes)
{
    bool ok = true;
    bool inProlog = true;
    bool dtdSeen = false;
    int depth = 0;

    // Depths of the elements being read (0: none open), and whether each
    // first-of-its-name element has been met.
    int headDepth = 0, mapDepth = 0;
    bool headSeen = false, mapSeen = false, trDisplayNameSeen = false;
    int featuresDepth = 0;
    bool featuresSeen = false;
    int capDepth = 0, backgroundsDepth = 0, backgroundDepth = 0, levelsDepth = 0, levelDepth = 0, itemDepth = 0;
    bool backgroundsSeen = false, levelsSeen = false, trNameSeen = false, trTextSeen = false, trAbrTextSeen = false;
    tMapFeatureRecord *cap = nullptr;
    tMapLevelRecord *level = nullptr;
    tMapItemRecord *item = nullptr;

    while (ok && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.hasError()) {
            ok = false;
            break;
        }
        // Child nodes of the elements whose child count matters.
        if (isDomNode(xml)) {
            const int parentDepth = depth; // for a start tag, before it opens
            if (featuresDepth && parentDepth == featuresDepth)
                hasFeatures = true;
            if (backgroundsDepth && parentDepth == backgroundsDepth)
                ++cap->backgroundNodes;
            if (levelsDepth && parentDepth == levelsDepth)
                ++cap->levelNodes;
        }
        switch (token) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
            break;
        case QXmlStreamReader::DTD:
            if (!inProlog || dtdSeen)
                ok = false;
            dtdSeen = true;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::EntityReference:
            inProlog = false;
            break;
        case QXmlStreamReader::Characters:
            inProlog = false;
            // Text beside the root element.
            if (depth == 0 && !xml.text().trimmed().isEmpty())
                ok = false;
            break;
        case QXmlStreamReader::StartElement: {
            inProlog = false;
            if (++depth > XmlReader::maxNestingDepth()) {
                ok = false;
                break;
            }
            const QStringView name = xml.qualifiedName();
            // The head: the first Head, its first Map child, that one's
            // first Tr_DisplayName below it.
            if (!headSeen && name == u"Head") {
                headSeen = true;
                headDepth = depth;
            } else if (headDepth && !mapSeen && depth == headDepth + 1 && name == u"Map") {
                mapSeen = true;
                mapDepth = depth;
                hasMap = true;
                const auto &attributes = xml.attributes();
                displayName = attrValue(attributes, u"DisplayName");
                id = attrValue(attributes, u"Id");
                aiFileId = attrValue(attributes, u"AiFileId");
            } else if (mapDepth && depth > mapDepth && !trDisplayNameSeen && name == u"Tr_DisplayName") {
                trDisplayNameSeen = true;
                readTexts(trDisplayName, xml.attributes(), codes);
            }
            // The categories: the first Features and its Feature children.
            if (!featuresSeen && name == u"Features") {
                featuresSeen = true;
                featuresDepth = depth;
            } else if (featuresDepth && depth == featuresDepth + 1 && name == u"Feature") {
                capDepth = depth;
                features.append(tMapFeatureRecord());
                cap = &features.last();
                const auto &attributes = xml.attributes();
                cap->name = attrValue(attributes, u"Name");
                cap->id = attrValue(attributes, u"Id");
                backgroundsSeen = levelsSeen = false;
            } else if (capDepth && depth == capDepth + 1 && !backgroundsSeen && name == u"Backgrounds") {
                backgroundsSeen = true;
                backgroundsDepth = depth;
                cap->backgroundNodes = 0;
            } else if (capDepth && depth == capDepth + 1 && !levelsSeen && name == u"Levels") {
                levelsSeen = true;
                levelsDepth = depth;
                cap->levelNodes = 0;
            } else if (backgroundsDepth && depth == backgroundsDepth + 1 && name == u"Background") {
                backgroundDepth = depth;
                cap->backgrounds.append(tMapBackgroundRecord());
                tMapBackgroundRecord &background = cap->backgrounds.last();
                const auto &attributes = xml.attributes();
                background.id = attrValue(attributes, u"Id");
                background.name = attrValue(attributes, u"Name");
                background.exportPix = attrValue(attributes, u"ExportPix");
                trNameSeen = false;
            } else if (backgroundDepth && depth > backgroundDepth && !trNameSeen && name == u"Tr_Name") {
                trNameSeen = true;
                readTexts(cap->backgrounds.last().trName, xml.attributes(), codes);
            } else if (levelsDepth && depth == levelsDepth + 1 && name == u"Level") {
                levelDepth = depth;
                cap->levels.append(tMapLevelRecord());
                level = &cap->levels.last();
                level->id = attrValue(xml.attributes(), u"Id");
            } else if (levelDepth && depth == levelDepth + 1 && !level->id.isEmpty() && name == u"Item") {
                // The items of a Level without Id are never read.
                itemDepth = depth;
                level->items.append(tMapItemRecord());
                item = &level->items.last();
                const auto &attributes = xml.attributes();
                for (const auto &attribute : attributes) {
                    const QStringView key = attribute.qualifiedName();
                    QString *field = key == u"Text"       ? &item->text
                                   : key == u"Id"         ? &item->id
                                   : key == u"TextPosn"   ? &item->textPosn
                                   : key == u"Btn"        ? &item->btn
                                   : key == u"Ptr"        ? &item->ptr
                                   : key == u"TextPtr"    ? &item->textPtr
                                   : key == u"Mkr"        ? &item->mkr
                                                          : nullptr;
                    if (field)
                        *field = attribute.value().toString();
                }
                trTextSeen = trAbrTextSeen = false;
            } else if (itemDepth && depth > itemDepth && !trTextSeen && name == u"Tr_Text") {
                trTextSeen = true;
                readTexts(item->trText, xml.attributes(), codes);
            } else if (itemDepth && depth > itemDepth && !trAbrTextSeen && name == u"TrAbr_Text") {
                trAbrTextSeen = true;
                readTexts(item->trAbrText, xml.attributes(), codes);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == mapDepth)
                mapDepth = 0;
            if (depth == headDepth)
                headDepth = 0;
            if (depth == itemDepth)
                itemDepth = 0;
            if (depth == levelDepth)
                levelDepth = 0;
            if (depth == levelsDepth)
                levelsDepth = 0;
            if (depth == backgroundDepth)
                backgroundDepth = 0;
            if (depth == backgroundsDepth)
                backgroundsDepth = 0;
            if (depth == capDepth)
                capDepth = 0;
            if (depth == featuresDepth)
                featuresDepth = 0;
            --depth;
            break;
        default:
            // Nothing else may follow the document type declaration.
            ok = false;
            break;
        }
    }
    return ok && !xml.hasError() && depth == 0;
}
