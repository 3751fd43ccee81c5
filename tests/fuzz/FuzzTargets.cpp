// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "mapview/MapScale.h"
#include "mapview/MapWidget.h"
#include "app/SettingsFile.h"
#include "look/StyleManager.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapManager.h"
#include "model/Player.h"
#include "storage/Encoding.h"
#include "storage/FileXs.h"
#include "storage/XmlReader.h"

#include <QApplication>
#include <QDomDocument>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

// Stored texts are Latin-1, one byte per character.
QString latin1(const uint8_t *data, size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// A map the custom levels refer to: two categories, two pictures, a few
// items on three standard levels.
const char *const knownMap =
    "<PelqML><Head><Map DisplayName=\"Testland\" Id=\"TL\" AiFileId=\"TL\"/></Head><Features>"
    "<Feature Name=\"Towns\" Id=\"TOWN\"><Backgrounds><Background Id=\"POL\" Name=\"Towns\" ExportPix=\"t.png\"/>"
    "<Background Id=\"POL2\" Name=\"Towns 2\" ExportPix=\"t2.png\"/></Backgrounds><Levels>"
    "<Level Id=\"0\"><Item Id=\"T1\" Text=\"Northport\" Btn=\"10;10\"/><Item Id=\"T2\" Text=\"Lake City\" Btn=\"20;20\"/></Level>"
    "<Level Id=\"1\"><Item Id=\"T3\" Text=\"Hillbury\" Btn=\"30;30\" Ptr=\"1;2;3;4\"/></Level></Levels></Feature>"
    "<Feature Name=\"Rivers\" Id=\"RIV\"><Backgrounds><Background Id=\"PHY\" Name=\"Rivers\" ExportPix=\"r.png\"/>"
    "</Backgrounds><Levels><Level Id=\"2\"><Item Id=\"R1\" Text=\"Blue River\" Mkr=\"5;5\"/></Level></Levels></Feature>"
    "</Features></PelqML>";

// Serves one custom levels text, stores nothing.
class OneTextFileXs : public tFileXs
{
public:
    explicit OneTextFileXs(const QString &text) : tFileXs(nullptr), text(text) {}
    QStringList mapFileNames() override { return {}; }
    QSoundEffect *loadSound(const QString &) override { return nullptr; }
    QString loadMapText(const QString &) override { return {}; }
    QByteArray loadLangData(const QString &) override { return {}; }
    QPixmap loadMapPixmap(const QString &) override { return {}; }
    QPixmap loadIconPixmap(const QString &) override { return {}; }
    QPixmap loadStylePixmap(const QString &) override { return {}; }
    QImage loadDocImage(const QString &) override { return {}; }
    QString loadDocText(const QString &) override { return {}; }
    QString loadMiscText(const QString &) override { return {}; }
    QImage loadStyleImage(const QString &) override { return {}; }
    void saveCustomLevelsText(const QString &) override {}
    QString loadCustomLevelsText() override { return text; }
    void saveSettingsText(const QString &) override {}
    QString loadSettingsText() override { return {}; }

private:
    QString text;
};

// Walks a level the way the map view and the Level Editor do.
void walk(tLevelManager &levels)
{
    for (tLevel *level : levels.levels())
        for (tLevelMap *levelMap : level->mapList())
            for (tLevelMapFeature *levelFeature : levelMap->featureList()) {
                (void)levelFeature->itemsNotInLevel();
                for (tMapItem *item : levelFeature->itemList())
                    (void)levelFeature->findMapItem(item->idString());
            }
}

// The settings' owners that outlive one input (the map view is a widget).
struct SettingsOwners {
    std::unique_ptr<tStyleManager> styles{new tStyleManager(nullptr)};
    std::unique_ptr<MapWidget> map{new MapWidget(nullptr)};
    std::unique_ptr<tMapScale> scale{new tMapScale(nullptr, map.get())};
};

} // namespace

void setUp(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QUORVIA_FUZZ_VERBOSE"))
        qInstallMessageHandler(quiet);
    static QApplication *app = nullptr;
    if (!app)
        app = new QApplication(*argc, *argv);
}

void sqliteDecoder(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    bool ok = false;
    const QByteArray decoded = sqliteDecodeBinary(in, &ok);
    // What decodes encodes to a text that decodes back to the same bytes.
    if (ok) {
        bool again = false;
        if (sqliteDecodeBinary(sqliteEncodeBinary(decoded), &again) != decoded || !again)
            std::abort();
    }
    // Every input encodes to a text that decodes back to it.
    bool back = false;
    if (sqliteDecodeBinary(sqliteEncodeBinary(in), &back) != in || !back)
        std::abort();
    (void)decodeText(latin1(data, size));
    (void)decodeBytes(in);
}

void xmlDocument(const uint8_t *data, size_t size)
{
    XmlReader reader;
    reader.initContentsReader(latin1(data, size));
    // The moves the readers make, on whatever the parser kept.
    int n = reader.enterElement(QStringLiteral("Features"));
    if (n > 0) {
        reader.goFirstChild();
        for (int i = 0; i < n && i < 64; ++i) {
            const tXmlNodeInfo info = reader.currentNodeInfo();
            (void)info.isComment();
            (void)reader.attribute(QStringLiteral("Id"));
            reader.goNextSibling();
        }
    }
    reader.findElement(QStringLiteral("Level"));
    QDomNode node = reader.current;
    XmlReader inner;
    if (inner.initNodeReader(&node)) {
        inner.moveFirstChild();
        (void)inner.childCount();
        inner.moveFirstChild();
        while (inner.moveNextSibling())
            (void)inner.attribute(QStringLiteral("Name"));
    }
}

void mapDocument(const uint8_t *data, size_t size)
{
    tLevelManager levels(nullptr, nullptr, nullptr);
    tMapManager maps(nullptr, nullptr, &levels, nullptr);
    // A small text twice: the second document of a map id is merged into
    // the first (a large one only once, which is what costs the time).
    const QString text = latin1(data, size);
    // The quick reader of plain XML, with the stream reader where it gives
    // up, reads every text as the stream reader alone does.
    tLocaleCodes codes;
    codes.add(QStringLiteral("en"), 1);
    codes.add(QStringLiteral("de"), 2);
    tMapDocument read, streamed;
    const bool parsed = read.parse(text, codes);
    if (parsed != streamed.parseWithStreamReader(text, codes) || !(read == streamed))
        std::abort();
    maps.readDocument(QStringLiteral("fuzz.xml"), text);
    if (size < 4096)
        maps.readDocument(QStringLiteral("fuzz2.xml"), text);
    levels.makeStdLevelsCumulative();
    walk(levels);
    for (const tMap *map : maps.maps()) {
        (void)map->allFeatures();
        for (const tMapFeatureCap *category : map->featureCaps())
            for (const tMapItem *item : category->items()) {
                (void)item->trimmedText();
                (void)item->hasPtrLine();
            }
    }
}

void customLevels(const uint8_t *data, size_t size)
{
    tLevelManager levels(nullptr, nullptr, nullptr);
    tMapManager maps(nullptr, nullptr, &levels, nullptr);
    OneTextFileXs store(latin1(data, size));
    tLevelManager custom(nullptr, &maps, &store);
    maps.readDocument(QStringLiteral("known.xml"), QString::fromLatin1(knownMap));
    custom.readCustomLevels();
    if (custom.customLevelCount() > tLevelManager::MaxCustomLevels)
        std::abort();
    walk(custom);
    // What was read writes out as a document that parses back.
    QDomDocument doc;
    if (!doc.setContent(custom.customLevelsXml()))
        std::abort();
}

void settings(const uint8_t *data, size_t size)
{
    static SettingsOwners *owners = new SettingsOwners;
    tPlayerManager players(nullptr);
    tSettingsOwners given;
    given.playerManager = &players;
    given.styleManager = owners->styles.get();
    given.mapWidget = owners->map.get();
    given.mapScale = owners->scale.get();
    tSettingsFile file(nullptr, given);
    const QString text = latin1(data, size);
    file.readLanguageFrom(text);
    file.fromXml(text);
    if (players.count() > tSettingsFile::MaxPlayers)
        std::abort();
    QDomDocument doc;
    if (!doc.setContent(file.toXml()))
        std::abort();
}

const QList<Target> &targets()
{
    static const QList<Target> all{
        {"sqliteDecoder", &sqliteDecoder}, {"xmlDocument", &xmlDocument}, {"mapDocument", &mapDocument},
        {"customLevels", &customLevels}, {"settings", &settings},
    };
    return all;
}

const Target *findTarget(const QString &name)
{
    for (const Target &target : targets())
        if (name == QLatin1String(target.name))
            return &target;
    return nullptr;
}

QList<Seed> generatedSeeds()
{
    QList<Seed> seeds;
    // 20,000 items in one feature, every tenth a repeated id.
    QByteArray items;
    items.reserve(1000000);
    for (int i = 0; i < 20000; ++i)
        items += QByteArray("<Item Id=\"I") + QByteArray::number(i % 10 == 9 ? i - 1 : i) + "\" Text=\"Item "
                 + QByteArray::number(i) + "\" Btn=\"" + QByteArray::number(i % 1400) + ";" + QByteArray::number(i % 1100)
                 + "\"/>";
    const QByteArray many = "<PelqML><Head><Map DisplayName=\"M\" Id=\"M\" AiFileId=\"m\"/></Head><Features>"
                            "<Feature Name=\"F\" Id=\"F\"><Backgrounds><Background Id=\"B\" Name=\"B\"/></Backgrounds>"
                            "<Levels><Level Id=\"0\">" + items + "</Level></Levels></Feature></Features></PelqML>";
    seeds.append({QStringLiteral("mapDocument"), QStringLiteral("gen-20000-items.xml"), many});
    seeds.append({QStringLiteral("xmlDocument"), QStringLiteral("gen-20000-items.xml"), many});

    // 5,000 level ids with one item each.
    QByteArray levels;
    for (int i = 0; i < 5000; ++i)
        levels += "<Level Id=\"" + QByteArray::number(i) + "\"><Item Id=\"L" + QByteArray::number(i) + "\" Text=\"x\" Btn=\"1;1\"/></Level>";
    seeds.append({QStringLiteral("mapDocument"), QStringLiteral("gen-5000-levels.xml"),
                  "<PelqML><Head><Map DisplayName=\"M\" Id=\"M\" AiFileId=\"m\"/></Head><Features>"
                  "<Feature Name=\"F\" Id=\"F\"><Backgrounds><Background Id=\"B\" Name=\"B\"/></Backgrounds><Levels>"
                      + levels + "</Levels></Feature></Features></PelqML>"});

    // 2,000 custom levels, and 10,000 map entries in one level.
    QByteArray custom;
    for (int i = 0; i < 2000; ++i)
        custom += "<Level Name=\"C" + QByteArray::number(i) + "\"><Maps><Map Name=\"T\" Id=\"TL\"><Features>"
                  "<Feature Name=\"f\" Id=\"POL\" CapId=\"TOWN\"><MapItems><MapItem Name=\"n\" Id=\"T1\"/></MapItems>"
                  "</Feature></Features></Map></Maps></Level>";
    seeds.append({QStringLiteral("customLevels"), QStringLiteral("gen-2000-levels.xml"),
                  "<PelqML><Head/><CustomLevels>" + custom + "</CustomLevels></PelqML>"});
    QByteArray mapEntries;
    for (int i = 0; i < 10000; ++i)
        mapEntries += "<Map Name=\"m\" Id=\"M" + QByteArray::number(i) + "\"><Features/></Map>";
    seeds.append({QStringLiteral("customLevels"), QStringLiteral("gen-10000-maps.xml"),
                  "<PelqML><Head/><CustomLevels><Level Name=\"Big\"><Maps>" + mapEntries
                      + "</Maps></Level></CustomLevels></PelqML>"});

    // Encoded texts for the decoder: bytes of every value, a text, runs.
    QByteArray every;
    for (int i = 0; i < 256; ++i)
        every += char(i);
    seeds.append({QStringLiteral("sqliteDecoder"), QStringLiteral("gen-every-byte.txt"), sqliteEncodeBinary(every)});
    seeds.append({QStringLiteral("sqliteDecoder"), QStringLiteral("gen-text.txt"),
                  sqliteEncodeBinary("<PelqML version=\"1.0\"><Head/></PelqML>")});
    seeds.append({QStringLiteral("sqliteDecoder"), QStringLiteral("gen-zeros.txt"), sqliteEncodeBinary(QByteArray(300, '\0'))});
    seeds.append({QStringLiteral("sqliteDecoder"), QStringLiteral("gen-quotes.txt"), sqliteEncodeBinary(QByteArray(300, '\''))});

    // One attribute of 200,000 characters.
    seeds.append({QStringLiteral("mapDocument"), QStringLiteral("gen-huge-attribute.xml"),
                  "<PelqML><Head><Map DisplayName=\"" + QByteArray(200000, 'a') + "\" Id=\"M\"/></Head></PelqML>"});
    seeds.append({QStringLiteral("settings"), QStringLiteral("gen-huge-attribute.xml"),
                  "<PelqML><Settings><Players Current=\"x\"><Player Name=\"" + QByteArray(200000, 'b')
                      + "\"/></Players></Settings></PelqML>"});

    // 2,000 players.
    QByteArray players;
    for (int i = 0; i < 2000; ++i)
        players += "<Player Name=\"P" + QByteArray::number(i) + "\"/>";
    seeds.append({QStringLiteral("settings"), QStringLiteral("gen-2000-players.xml"),
                  "<PelqML><Head/><Settings><Players Current=\"P9\">" + players + "</Players></Settings></PelqML>"});
    return seeds;
}

} // namespace fuzz
