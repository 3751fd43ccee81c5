// SPDX-License-Identifier: GPL-3.0-or-later
// Storage figures: opening both databases, listing a folder, reading all of
// its files, and the encoding of 10 MB, for the built data database and for a
// generated large one.
#include "tools/bench/bench.h"

#include "storage/DataBase.h"
#include "storage/Encoding.h"
#include "storage/FileUtil.h"
#include "storage/FileXsDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

namespace {

QString makeLargeDatabase()
{
    const QString root = bench::scratchFolder() + "/large/ReadOnly";
    QRandomGenerator random(42);
    // 200 map-sized pictures (about 400 KB of incompressible bytes each).
    for (int i = 0; i < 200; ++i) {
        QByteArray bytes(400 * 1024, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.generate() & 0xFF);
        writeBinaryFile(QString("%1/Maps/map%2.png").arg(root).arg(i, 3, 10, QChar('0')), bytes);
    }
    // 2,000 small texts.
    for (int i = 0; i < 2000; ++i)
        writeTextFile(QString("%1/Maps/doc%2.xml").arg(root).arg(i, 4, 10, QChar('0')),
                      QString("<Map Id=\"M%1\"><Text en=\"Map %1\" de=\"Karte %1\"/></Map>").arg(i).repeated(8));
    const QString db = bench::scratchFolder() + "/large.sq";
    tDataBase store(db);
    store.importTree(root);
    return db;
}

void measure(const QString &label, const QString &dataDb)
{
    const QString userDb = bench::scratchFolder() + "/user-" + label + ".sq";
    bench::figure(label + " open both databases",
                  bench::timeMs([&] { tFileXsDb xs(nullptr, dataDb, userDb); }, 5), "ms");

    tDataBase store(dataDb, true);
    QStringList names;
    for (const QString &folder : {QString("ReadOnly/Maps"), QString("ReadOnly/Icons")}) {
        names.clear();
        const double listMs = bench::timeMs([&] { names = store.fileNames(folder); }, 3);
        bench::figure(QString("%1 list %2 (%3 files)").arg(label, folder).arg(names.size()), listMs, "ms");
        qint64 total = 0;
        const double readMs = bench::timeMs([&] {
            total = 0;
            for (const QString &name : names) {
                const QString path = folder + "/" + name;
                total += tDataBase::isBinaryFile(name) ? store.readBinary(path).size() : store.readText(path).size();
            }
        });
        bench::figure(QString("%1 read every file of %2 (%3 KB)").arg(label, folder).arg(total / 1024), readMs, "ms");
    }
}

void storageBench()
{
    measure("built data database", QCoreApplication::applicationDirPath() + "/Daredo.sq");
    QString large;
    const double fillMs = bench::timeMs([&] { large = makeLargeDatabase(); });
    bench::figure("generated database fill (200 pictures, 2000 texts)", fillMs, "ms");
    measure("generated database", large);

    QByteArray input(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &c : input)
        c = char(random.generate() & 0xFF);
    QString encoded;
    bench::figure("encode 10 MB", bench::timeMs([&] { encoded = bytesToEncodedText(input); }, 3), "ms");
    QByteArray decoded;
    bench::figure("decode 10 MB", bench::timeMs([&] { decoded = encodedTextToBytes(encoded); }, 3), "ms");
    if (decoded != input)
        bench::figure("ERROR: round trip differs", 0, "");
}

bench::Register reg("storage", storageBench);

} // namespace
