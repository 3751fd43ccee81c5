// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry points through which the fuzzers and the corpus replay feed one
// input to each reader of outside input. Each takes the raw bytes as they
// would come from a database row.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

using Entry = void (*)(const uint8_t *data, size_t size);

struct Target {
    const char *name;  // also the folder of its corpus and regressions
    Entry run;
};

// Makes what the readers need once per process (a QApplication on the
// offscreen platform, quiet debug output).
void setUp(int *argc, char ***argv);

void sqliteDecoder(const uint8_t *data, size_t size);
void xmlDocument(const uint8_t *data, size_t size);
void mapDocument(const uint8_t *data, size_t size);
void customLevels(const uint8_t *data, size_t size);
void settings(const uint8_t *data, size_t size);

const QList<Target> &targets();
const Target *findTarget(const QString &name);

// Inputs too large to keep in the source tree, made on demand: (target name,
// file name, bytes).
struct Seed {
    QString target;
    QString fileName;
    QByteArray bytes;
};
QList<Seed> generatedSeeds();

} // namespace fuzz
