// The custom levels document: written once at shut-down, read once at
// start-up after the standard levels are complete.
#include "model/LevelManager.h"

#include "model/DocumentHead.h"
#include "model/Level.h"
#include "model/Map.h"
#include "storage/Debug.h"
#include "storage/FileXs.h"
#include "storage/XmlReader.h"

#include <QDomDocument>
#include <QDomNode>

QDomElement tLevelManager::createDocumentHead(QDomDocument &doc) const
{
    return appendDocumentHead(doc, QStringLiteral("Quorvia Custom Levels "), QStringLiteral("CustomLevels"));
}

QString tLevelManager::customLevelsXml() const
{
    QDomDocument doc;
    QDomElement body = createDocumentHead(doc);
    for (tLevel *level : levelsOfType(tLevel::KindCustom))
        level->writeXml(doc, body);
    return latin1SafeXml(doc, 1);
}

void tLevelManager::writeCustomLevels()
{
    tFileXs *fx = fileXs();
    // A stored document that could not be read is kept as it is, rather
    // than replaced by what this run knows.
    if (!fx || readingFailed_)
        return;
    fx->saveCustomLevelsText(customLevelsXml());
}

void tLevelManager::readCustomLevels()
{
    debugLine(QStringLiteral("....Begin LevelManager.. readCustomLevels()"));
    tFileXs *fx = fileXs();
    if (!fx)
        return;
    const QString text = fx->loadCustomLevelsText();
    if (!text.isEmpty() && !parseCustomLevels(text))
        readingFailed_ = true;
    debugLine(QStringLiteral("....End LevelManager.. readCustomLevels()"));
}

bool tLevelManager::parseCustomLevels(const QString &text)
{
    XmlReader reader;
    if (!reader.initContentsReader(text))
        return false;
    const int count = reader.enterElement(QStringLiteral("CustomLevels"));
    if (count <= 0)
        return true;
    reader.findElement(QStringLiteral("Level"));
    for (int i = 0; i < count; ++i) {
        const QString name = reader.attribute(QStringLiteral("Name"));
        if (name.isEmpty()) {
            debugLine(QStringLiteral("Warning .. missing Name for Custom Level no. %1 ").arg(i));
        } else if (tLevel *level = getOrCreateLevel(name, tLevel::KindCustom)) {
            readLevel(reader.current, level);
        } else {
            debugLine(QStringLiteral("Warning .. Custom Level no. %1 (%2) has the name of a system level and is skipped ")
                          .arg(i)
                          .arg(name));
        }
        reader.goNextSibling();
    }
    return true;
}

void tLevelManager::readLevel(const QDomNode &levelNode, tLevel *level)
{
    QDomNode node = levelNode;
    XmlReader reader;
    if (!level || !reader.initNodeReader(&node))
        return;
    reader.goFirstChild(); // "Maps"
    const int count = reader.childCount();
    reader.goFirstChild();
    for (int i = 0; i < count; ++i) {
        readLevelMap(reader.current, level);
        reader.goNextSibling();
    }
}

void tLevelManager::readLevelMap(const QDomNode &mapNode, tLevel *level)
{
    QDomNode node = mapNode;
    XmlReader reader;
    if (!reader.initNodeReader(&node))
        return;
    const QString id = reader.attribute(QStringLiteral("Id"));
    const QString name = reader.attribute(QStringLiteral("Name"));
    if (id.isEmpty()) {
        debugLine(QStringLiteral("Warning .. missing Id for Custom Level Map (%1) ").arg(name));
        return;
    }
    tMap *map = findMapWithId(id);
    if (!map)
        return;
    reader.goFirstChild(); // "Features"
    const int count = reader.childCount();
    reader.goFirstChild();
    for (int i = 0; i < count; ++i) {
        readLevelFeature(reader.current, level, map);
        reader.goNextSibling();
    }
}

void tLevelManager::readLevelFeature(const QDomNode &featureNode, tLevel *level, tMap *map)
{
    QDomNode node = featureNode;
    XmlReader reader;
    if (!map || !reader.initNodeReader(&node))
        return;
    const QString capId = reader.attribute(QStringLiteral("CapId"));
    const QString id = reader.attribute(QStringLiteral("Id"));
    const QString name = reader.attribute(QStringLiteral("Name"));
    if (capId.isEmpty()) {
        debugLine(QStringLiteral("Warning .. missing CapId for Custom Level Map (%1) ").arg(name));
        return;
    }
    if (id.isEmpty()) {
        debugLine(QStringLiteral("Warning .. missing FtrId for Custom Level Map (%1) ").arg(name));
        return;
    }
    tMapFeature *feature = map->findFeatureWithIds(capId, id);
    if (!feature)
        return;
    reader.goFirstChild(); // "MapItems"
    level->addMapItems(feature, readMapItems(reader.current, feature));
}

std::list<tMapItem *> tLevelManager::readMapItems(const QDomNode &itemsNode, tMapFeature *feature)
{
    std::list<tMapItem *> items;
    QDomNode node = itemsNode;
    XmlReader reader;
    if (!feature || !reader.initNodeReader(&node))
        return items;
    const int count = reader.childCount();
    reader.goFirstChild();
    for (int i = 0; i < count; ++i) {
        const QString id = reader.attribute(QStringLiteral("Id"));
        const QString name = reader.attribute(QStringLiteral("Name"));
        if (id.isEmpty()) {
            debugLine(QStringLiteral("Warning .. missing Id for MapItem (%1) ").arg(name));
        } else if (tMapItem *item = feature->findMapItemWithId(id)) {
            bool known = false;
            for (tMapItem *held : items)
                if (held == item) {
                    known = true;
                    break;
                }
            if (known)
                debugLine(QStringLiteral("Warning .. trying to read duplicate MapItems (%1) into custom Level ").arg(name));
            else
                items.push_back(item);
        }
        reader.goNextSibling();
    }
    return items;
}
