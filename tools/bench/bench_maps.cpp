// SPDX-License-Identifier: GPL-3.0-or-later
// Map figures: reading every map document and building the standard levels
// (read, then made cumulative), for the built data database and for a
// generated set of 20 maps of 300 items each.
#include "tools/bench/bench.h"

#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "services/LanguageManager.h"
#include "storage/DataBase.h"
#include "storage/FileUtil.h"
#include "storage/FileXsDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtGlobal>
#include <malloc.h>
#include <memory>

namespace {

const char *const codes[] = {"en", "ga", "de", "fr", "es", "pt"};

QString translated(const QString &tag, const QString &name)
{
    QString text = "<" + tag;
    for (const char *code : codes)
        text += QString(" %1=\"%2 %1\"").arg(QLatin1String(code), name);
    return text + "/>";
}

// One document of one map: three categories of 50 items, each shown on two
// pictures, the items spread over the levels 0 to 4.
QString generatedDocument(int map, int part)
{
    QString text = QString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<PelqML version=\"1.0\"><Head>"
                           "<Map DisplayName=\"Map %1\" Id=\"M%1\" AiFileId=\"M%1-%2\">%3</Map></Head><Features>\n")
                       .arg(map).arg(part).arg(translated("Tr_DisplayName", QString("Map %1").arg(map)));
    for (int cap = 0; cap < 3; ++cap) {
        const QString capId = QString("C%1_%2").arg(part).arg(cap);
        text += QString("<Feature Name=\"Category %1\" Id=\"%1\"><Backgrounds>").arg(capId);
        for (int pic = 0; pic < 2; ++pic)
            text += QString("<Background Id=\"B%1\" Name=\"Picture %1 of %2\" ExportPix=\"m%3_%2_%1.png\">%4</Background>")
                        .arg(pic).arg(capId).arg(map).arg(translated("Tr_Name", QString("Picture %1").arg(pic)));
        text += "</Backgrounds><Levels>";
        for (int level = 0; level < 5; ++level) {
            text += QString("<Level Id=\"%1\">").arg(level);
            for (int i = level * 10; i < level * 10 + 10; ++i)
                text += QString("<Item Id=\"I%1\" Text=\"Place %1 of %2\" Btn=\"%3;%4\" TextPosn=\"%5;%4\" "
                                "Ptr=\"%3;%4;%5;%6;%6;%6\">%7</Item>\n")
                            .arg(i).arg(capId).arg(10 + i * 7).arg(20 + i * 5).arg(30 + i * 7).arg(40 + i * 3)
                            .arg(translated("Tr_Text", QString("Place %1").arg(i)));
            text += "</Level>";
        }
        text += "</Levels></Feature>\n";
    }
    return text + "</Features></PelqML>\n";
}

QString makeGeneratedDatabase()
{
    const QString root = bench::scratchFolder() + "/maps/ReadOnly";
    for (int map = 0; map < 20; ++map)
        for (int part = 0; part < 2; ++part)
            writeTextFile(QString("%1/Maps/%2_%3.xml").arg(root).arg(map, 2, 10, QChar('0')).arg(part),
                          generatedDocument(map, part));
    const QString db = bench::scratchFolder() + "/maps.sq";
    tDataBase store(db);
    store.importTree(root);
    return db;
}

// Bytes handed out by the allocator now.
double heapMiB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct Counts {
    double modelMiB = 0;     // heap held by the maps and levels once read
    double readMs = 0;       // reading the documents, with the levels filled
    double cumulativeMs = 0; // making the standard levels cumulative
    int maps = 0;
    int items = 0;
    int levels = 0;
    int levelItems = 0;
};

// Reads every map and makes the standard levels cumulative, as the start-up does.
Counts readAll(tFileXsDb &xs, tLanguageManager &languages)
{
    Counts counts;
    const double heapBefore = heapMiB();
    auto levels = std::make_unique<tLevelManager>(nullptr, nullptr, &xs);
    auto maps = std::make_unique<tMapManager>(nullptr, &xs, levels.get(), &languages);
    QElapsedTimer timer;
    timer.start();
    maps->readMaps();
    counts.readMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    levels->makeStdLevelsCumulative();
    counts.cumulativeMs = timer.nsecsElapsed() / 1e6;
    counts.modelMiB = heapMiB() - heapBefore;
    counts.maps = maps->maps().size();
    for (const tMap *map : maps->maps())
        for (const tMapFeatureCap *category : map->featureCaps())
            counts.items += category->items().size();
    for (const tLevel *level : levels->levels()) {
        ++counts.levels;
        for (const tLevelMap *levelMap : level->mapList())
            for (const tLevelMapFeature *feature : levelMap->featureList())
                counts.levelItems += int(feature->itemList().size());
    }
    levels.reset(); // the levels point into the maps
    return counts;
}

void measure(const QString &label, const QString &dataDb)
{
    if (!QFile::exists(dataDb)) {
        bench::figure(label + " (missing: " + dataDb + ")", 0, "");
        return;
    }
    tFileXsDb xs(nullptr, dataDb, bench::scratchFolder() + "/user-maps-" + label + ".sq");
    tLanguageManager languages(nullptr, &xs);
    Counts counts;
    const double ms = bench::timeMs([&] { counts = readAll(xs, languages); }, 3);
    bench::figure(QString("%1 read maps and build levels (%2 maps, %3 items, %4 levels holding %5 items)")
                      .arg(label).arg(counts.maps).arg(counts.items).arg(counts.levels).arg(counts.levelItems),
                  ms, "ms");
    bench::figure(label + "   of which reading the documents (last run)", counts.readMs, "ms");
    bench::figure(label + "   of which making the levels cumulative (last run)", counts.cumulativeMs, "ms");
    bench::figure(label + "   heap held by the maps and levels (last run)", counts.modelMiB, "MiB");
    bench::figure(label + " peak memory after reading", bench::peakMemoryMiB(), "MiB");
}

void mapsBench()
{
    // The reader's and the store's own debug lines would drown the figures.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    measure("built data database", QCoreApplication::applicationDirPath() + "/Daredo.sq");
    QString generated;
    const double fillMs = bench::timeMs([&] { generated = makeGeneratedDatabase(); });
    bench::figure("generated map database fill (20 maps of 300 items, 40 documents)", fillMs, "ms");
    measure("generated map database", generated);
    qInstallMessageHandler(previous);
}

bench::Register reg("maps", mapsBench);

} // namespace
