// SPDX-License-Identifier: GPL-3.0-or-later
// Services figures: loading every icon, extracting and loading every sound,
// and switching the interface language five times, over the built data.
#include "tools/bench/bench.h"

#include "services/IconManager.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"
#include "storage/FileXsDb.h"

#include <QCoreApplication>

namespace {

void servicesBench()
{
    const QString dataDb = QCoreApplication::applicationDirPath() + "/Daredo.sq";
    tFileXsDb xs(nullptr, dataDb, bench::scratchFolder() + "/services-user.sq");

    // Each timed call builds the icon manager and destroys it again when the lambda returns, so
    // both costs fall in the figure.
    bench::figure("load all 40 icons",
                  bench::timeMs([&] { tIconManager icons(nullptr, &xs); }, 5), "ms");
    // Asks for the pixmap of every index below tIconManager::Count, so the difference from the
    // figure above is the cost of decoding each icon on first use.
    bench::figure("load all 40 icons and decode each on first use", bench::timeMs([&] {
        tIconManager icons(nullptr, &xs);
        for (int n = 0; n < tIconManager::Count; ++n)
            icons.pixmap(n);
    }, 5), "ms");
    bench::figure("extract and load all 7 sounds",
                  bench::timeMs([&] { tSoundManager sounds(nullptr, &xs); }, 3), "ms");
    // Makes the sound object of every index below tSoundManager::Count after the manager has
    // extracted and loaded its sounds.
    bench::figure("extract and load all 7 sounds and make each sound object", bench::timeMs([&] {
        tSoundManager sounds(nullptr, &xs);
        for (int n = 0; n < tSoundManager::Count; ++n)
            sounds.sound(n);
    }, 3), "ms");

    // One manager serves all three timed calls, so from the second call on, the first switch
    // starts from Gaeilge rather than English.
    tLanguageManager languages(nullptr, &xs);
    const QStringList names{QStringLiteral("Deutsch"), QStringLiteral("Fran\u00e7ais"),
                            QStringLiteral("Espa\u00f1ol"), QStringLiteral("Portugu\u00eas"),
                            QStringLiteral("Gaeilge")};
    bench::figure("switch the language five times", bench::timeMs([&] {
        for (const QString &name : names)
            languages.setLanguageByName(name);
    }, 3), "ms");
    languages.setLanguageByName(QStringLiteral("English"));
}

bench::Register reg("services", servicesBench);

} // namespace
