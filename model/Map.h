// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/MapPoint.h"
#include "model/ShortIndex.h"
#include "services/LangText.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <list>
#include <memory>
#include <optional>

class tLanguageManager;
struct tMapBackgroundRecord;
struct tMapDocument;
struct tMapFeatureRecord;
struct tMapItemRecord;
struct tMapLevelRecord;
class tLevelManager;
class tMapFeature;
class tMapFeatureCap;
class tMapItem;
class tMapManager;

// The geography of the game, read once from the map documents and never
// changed afterwards. A map has categories; a category has features (one map
// picture each) and items (the named places asked for). Every name that
// reaches the user is read in the current language when it is asked for.
// Ids compare exactly (case-sensitive).

// One map (a region), possibly spread over several documents with its Id.
class tMap
{
public:
    explicit tMap(tMapManager *owner);
    ~tMap();
    tMap(const tMap &) = delete;
    tMap &operator=(const tMap &) = delete;

    // The translated name of the current language, else DisplayName.
    QString displayName() const;
    QString id() const { return id_; }
    QString aiFileId() const { return aiFileId_; }
    QStringList mergedAiFileIds() const { return mergedAiFileIds_; }
    const QList<tMapFeatureCap *> &featureCaps() const { return featureCaps_; }
    // A new list of every feature of every category, in order.
    QList<tMapFeature *> allFeatures() const;
    tMapFeatureCap *findFeatureCapWithId(const QString &id) const;
    tMapFeature *findFeatureWithIds(const QString &capId, const QString &featureId) const;

    tMapManager *owner() const { return owner_; }
    // Hands the map to another manager (a map read on another thread).
    void setOwner(tMapManager *owner) { owner_ = owner; }
    tLanguageManager *languageManager() const;
    tLevelManager *levelManager() const;
    const tLangText &trDisplayName() const { return *trDisplayName_; }

    // Reading one document (the map manager calls them in this order).
    // Parses the text in one pass and reads its head; returns the map id
    // (empty when the document has no usable head or does not parse).
    // The document's name is for the warnings.
    QString readContents(const QString &contents, const QString &documentName = QString());
    // Whether the last readContents found a text that is no well-formed XML;
    // such a document is not applied at all.
    // Also set for a text nested too deeply for the XML reader.
    bool parseFailed() const { return parseFailed_; }
    // For a new map: reads the categories of its own document, then drops
    // the parsed document. False without one, or without Features (or
    // Features without child nodes).
    bool completeReading();
    // For a further document of a known map: reads the other map's
    // categories into this one, unless that document was merged before.
    void merge(tMap *other);
    bool sameId(const tMap *other) const;

    bool readHead(const tMapDocument &document);
    // Reads the categories of a document, at most maxFeatureCaps() for the
    // map in all (its documents together); the rest is not read, with a
    // warning naming the document.
    bool readFeatures(const tMapDocument &document);
    // The program's maps have at most six categories each.
    static int maxFeatureCaps() { return 200; }
    // The name of the document whose categories are being read, for the
    // warnings.
    QString readingDocument() const { return readingDocument_; }
    bool readFeatureCap(const tMapFeatureRecord &node);
    bool appendFeatureCap(tMapFeatureCap *category);

private:
    tMapManager *owner_;                       // not owned
    std::unique_ptr<tMapDocument> document_;   // only while the map is being read
    QList<tMapFeatureCap *> featureCaps_;      // owned
    QHash<QString, tMapFeatureCap *> featureCapIds_; // the same categories by Id
    QString displayName_;
    QString id_;
    QString aiFileId_;
    QStringList mergedAiFileIds_;
    std::unique_ptr<tLangText> trDisplayName_;
    bool parseFailed_ = false;
    QString readingDocument_;
};

// One category of named places of a map (a Feature element).
class tMapFeatureCap
{
public:
    // Reads Name and Id only; the features and items follow once the map
    // has accepted the category (readBackgrounds, readLevels).
    tMapFeatureCap(tMap *map, const tMapFeatureRecord &node);
    ~tMapFeatureCap();
    tMapFeatureCap(const tMapFeatureCap &) = delete;
    tMapFeatureCap &operator=(const tMapFeatureCap &) = delete;

    QString name() const { return name_; }
    QString id() const { return id_; }
    tMap *map() const { return map_; }
    const QList<tMapItem *> &items() const { return items_; }
    const QList<tMapFeature *> &features() const { return features_; }
    tMapFeature *featureWithId(const QString &id) const;
    tMapItem *findMapItemWithId(const QString &id) const;
    // The map's display name; a null string without a map.
    QString mapName() const;
    tLanguageManager *languageManager() const;
    tLevelManager *levelManager() const;

    // Each returns the number of child nodes of the category's Backgrounds
    // / Levels element, or -1 when it has none.
    int readBackgrounds(const tMapFeatureRecord &node);
    int readLevels(const tMapFeatureRecord &node);
    bool readLevel(const tMapLevelRecord &node);
    bool appendFeature(const tMapBackgroundRecord &node);
    bool appendMapItem(const tMapItemRecord &node, std::list<tMapItem *> &levelItems);
    // Puts the items into the standard level of that id, under every
    // feature of this category.
    bool addLevelItems(const QString &levelId, const std::list<tMapItem *> &levelItems);

private:
    QList<tMapItem *> items_;       // owned
    QHash<QString, tMapItem *> itemIds_; // the same items by Id
    QList<tMapFeature *> features_; // owned
    tShortIndex<QString, tMapFeature *> featureIds_; // the same features by Id
    QString name_;
    QString id_;
    tMap *map_; // not owned
};

// One picture of a map showing one category (a Background element).
class tMapFeature
{
public:
    tMapFeature(tMapFeatureCap *category, const tMapBackgroundRecord &node);
    ~tMapFeature();
    tMapFeature(const tMapFeature &) = delete;
    tMapFeature &operator=(const tMapFeature &) = delete;

    // The translated name of the current language, else Name.
    QString displayName() const;
    QString name() const { return name_; }
    QString id() const { return id_; }
    QString pixName() const { return pixName_; }
    tMapFeatureCap *category() const { return category_; }
    // The category's items (every feature of a category offers the same);
    // null without a category.
    const QList<tMapItem *> *capItems() const;
    QString capId() const;
    QString mapName() const;
    tMap *map() const;
    tMapItem *findMapItemWithId(const QString &id) const;
    const tLangText &trName() const { return *trName_; }

private:
    QString name_;
    QString pixName_;
    QString id_;
    tMapFeatureCap *category_; // not owned
    std::unique_ptr<tLangText> trName_;
};

// One named place of a category (an Item element).
class tMapItem
{
public:
    tMapItem(tMapFeatureCap *category, const tMapItemRecord &node, int index);
    ~tMapItem();
    tMapItem(const tMapItem &) = delete;
    tMapItem &operator=(const tMapItem &) = delete;

    // The full name: the current language's translation, else Text.
    QString text() const;
    // The name written on the map: the abbreviation of the current
    // language, else text().
    QString abbrText() const;
    // text() with white space simplified: the question and list name.
    QString trimmedText() const;
    QString idString() const { return id_; }
    // The 0-based position in the category's item list.
    int index() const { return index_; }
    // The stored Text attribute, untranslated.
    QString storedText() const { return text_; }

    const tMapPoint *textPosn() const { return textPosn_ ? &*textPosn_ : nullptr; }
    const tMapPoint *btn() const { return btn_ ? &*btn_ : nullptr; }
    const tMapPoint *mkr() const { return mkr_ ? &*mkr_ : nullptr; }
    const tMapPointList *ptrLine() const { return &ptrLine_; }
    const tMapPointList *textPtrLine() const { return &textPtrLine_; }
    // A set label position and a non-empty stored Text.
    bool hasTextPosn() const;
    bool hasBtn() const { return btn_ && btn_->isSet(); }
    bool hasMkr() const { return mkr_ && mkr_->isSet(); }
    bool hasPtrLine() const { return ptrLine_.hasLine(); }
    bool hasTextPtrLine() const { return textPtrLine_.hasLine(); }

    tMapFeatureCap *category() const { return category_; }
    tLanguageManager *languageManager() const;
    const tLangText &trText() const { return trText_; }
    const tLangText &trAbrText() const { return trAbrText_; }

    void setTextPosn(const QString &text);
    void setBtn(const QString &text);
    void setPtr(const QString &text);
    void setTextPtr(const QString &text);
    void setMkr(const QString &text);
    // The program's lines have at most two points; a line of more than
    // maxLinePoints() keeps its first maxLinePoints() points, with a warning
    // naming the document.
    static int maxLinePoints() { return 256; }
    // Drops a point outside saneArea(), with a warning naming the attribute.
    void refuseOutside(std::optional<tMapPoint> &point, const char *attribute, const QString &text);
    void refuseOutside(tMapPointList &line, const char *attribute, const QString &text);
    void capLine(tMapPointList &line, const char *attribute);
    // The single-point form; a new point, or none.
    static std::unique_ptr<tMapPoint> pointFromString(const QString &text);
    // Where the points of an item may lie: the largest map picture with a
    // margin around it. Points beyond are refused when read, so that nothing
    // that draws or hits an item works with coordinates near the int range.
    static QRect saneArea() { return QRect(QPoint(-1024, -1024), QPoint(32767, 32767)); }

private:
    // The points, lines and texts are parts of the item (no allocation of
    // their own); a point the document does not give is none.
    std::optional<tMapPoint> textPosn_;
    std::optional<tMapPoint> btn_;
    std::optional<tMapPoint> mkr_;
    tMapPointList ptrLine_;
    tMapPointList textPtrLine_;
    int index_;
    QString text_;
    QString id_;
    tLangText trText_;
    tLangText trAbrText_;
    tMapFeatureCap *category_; // not owned
};
