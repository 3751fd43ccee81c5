// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds every stored fuzzing input to its reader, through the entry points
// of the fuzzers: the seed corpus, the inputs that once crashed a reader,
// the map documents of the game and of the test data, and the generated
// large inputs. A reader that crashes, hangs or trips a sanitizer fails it.
//
//   quorvia-fuzz-replay                  replay everything (CTest runs this)
//   quorvia-fuzz-replay TARGET FILE...   replay the files through one reader
//   quorvia-fuzz-replay -write-seeds DIR write the generated inputs to DIR/TARGET/
#include "FuzzTargets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("QUORVIA_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(QUORVIA_SOURCE_DIR) : fromEnv;
}

int replayFile(const fuzz::Target &target, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    target.run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    return 0;
}

// The files of a folder, in name order (none when it does not exist).
QStringList filesIn(const QString &folder, const QStringList &filters = {})
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(filters, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

} // namespace

int main(int argc, char **argv)
{
    fuzz::setUp(&argc, &argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    if (args.size() == 2 && args.at(0) == QLatin1String("-write-seeds")) {
        for (const fuzz::Seed &seed : fuzz::generatedSeeds()) {
            const QString folder = QDir(args.at(1)).filePath(seed.target);
            QDir().mkpath(folder);
            QFile out(QDir(folder).filePath(seed.fileName));
            if (!out.open(QIODevice::WriteOnly) || out.write(seed.bytes) != seed.bytes.size())
                return 1;
        }
        return 0;
    }
    if (!args.isEmpty()) {
        const fuzz::Target *target = fuzz::findTarget(args.at(0));
        if (!target) {
            std::fprintf(stderr, "unknown target %s\n", qPrintable(args.at(0)));
            return 2;
        }
        int failed = 0;
        for (const QString &path : args.mid(1))
            failed += replayFile(*target, path);
        return failed ? 1 : 0;
    }

    const QString root = QDir(sourceDir()).filePath(QStringLiteral("tests/fuzz"));
    int inputs = 0;
    int failed = 0;
    for (const fuzz::Target &target : fuzz::targets()) {
        const QString name = QString::fromLatin1(target.name);
        QStringList paths = filesIn(root + "/corpus/" + name) + filesIn(root + "/regressions/" + name);
        if (name == QLatin1String("xmlDocument") || name == QLatin1String("mapDocument"))
            paths += filesIn(sourceDir() + "/data/ReadOnly/Maps", {QStringLiteral("*.xml")})
                     + filesIn(sourceDir() + "/tests/data/ReadOnly/Maps", {QStringLiteral("*.xml"), QStringLiteral("*.XML")});
        for (const QString &path : paths) {
            failed += replayFile(target, path);
            ++inputs;
        }
    }
    for (const fuzz::Seed &seed : fuzz::generatedSeeds()) {
        const fuzz::Target *target = fuzz::findTarget(seed.target);
        target->run(reinterpret_cast<const uint8_t *>(seed.bytes.constData()), size_t(seed.bytes.size()));
        ++inputs;
    }
    std::printf("replayed %d inputs, %d unreadable\n", inputs, failed);
    return failed || inputs < 20 ? 1 : 0;
}
