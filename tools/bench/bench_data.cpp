// SPDX-License-Identifier: GPL-3.0-or-later
// Data set figures: the size of the built data database, the time to read
// every map of it, and the time to decode its largest map picture.
#include "tools/bench/bench.h"

#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "storage/DataBase.h"
#include "storage/FileXsDb.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

void dataBench()
{
    const QString dataDb = QCoreApplication::applicationDirPath() + "/Daredo.sq";
    if (!QFileInfo::exists(dataDb)) {
        bench::figure("ERROR: no data database " + dataDb, 0, "");
        return;
    }
    bench::figure("data database size", QFileInfo(dataDb).size() / (1024.0 * 1024.0), "MiB");

    const QString userDb = bench::scratchFolder() + "/user-data.sq";
    tFileXsDb xs(nullptr, dataDb, userDb);
    int mapCount = 0, itemCount = 0;
    const double readMs = bench::timeMs([&] {
        tLevelManager levels(nullptr, nullptr, &xs);
        tMapManager maps(nullptr, &xs, &levels, nullptr);
        maps.readMaps();
        mapCount = int(maps.maps().size());
        itemCount = 0;
        for (tMap *map : maps.maps())
            for (tMapFeatureCap *cap : map->featureCaps())
                itemCount += int(cap->items().size());
    }, 3);
    bench::figure(QString("read all maps (%1 maps, %2 items)").arg(mapCount).arg(itemCount), readMs, "ms");

    // The largest picture by stored size, decoded from its stored bytes.
    tDataBase store(dataDb, true);
    QString largest;
    QByteArray bytes;
    for (const QString &name : store.fileNames("ReadOnly/Maps")) {
        if (!name.endsWith(".png") && !name.endsWith(".jpg"))
            continue;
        const QByteArray b = store.readBinary("ReadOnly/Maps/" + name);
        if (b.size() > bytes.size()) {
            bytes = b;
            largest = name;
        }
    }
    if (largest.isEmpty()) {
        bench::figure("ERROR: no map picture in the data database", 0, "");
        return;
    }
    QImage image;
    const double decodeMs = bench::timeMs([&] { image = QImage::fromData(bytes); }, 5);
    bench::figure(QString("decode largest picture %1 (%2 KB, %3x%4)")
                      .arg(largest).arg(bytes.size() / 1024).arg(image.width()).arg(image.height()),
                  decodeMs, "ms");
}

bench::Register reg("data", dataBench);

} // namespace
