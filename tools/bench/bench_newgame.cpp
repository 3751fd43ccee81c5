// SPDX-License-Identifier: GPL-3.0-or-later
// New Game figures over the built data database: opening the New Game dialog
// (building it, filling its choosers and showing it) and walking every level,
// region and feature through the chained combo boxes.
#include "tools/bench/bench.h"

#include "newgame/LevelWidget.h"
#include "newgame/PickMapDialog.h"
#include "newgame/PlayerWidget.h"
#include "app/application.h"
#include "model/LevelManager.h"
#include "model/MapManager.h"
#include "model/Player.h"

#include <QApplication>
#include <QCoreApplication>
#include <memory>

namespace {

void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->textActivated(combo->itemText(index));
}

void newGameBench()
{
    const QString dataDb = QCoreApplication::applicationDirPath() + "/Daredo.sq";
    const QString userDb = bench::scratchFolder() + "/user-newgame.sq";
    std::unique_ptr<tApplication> started;
    {
        bench::ModalRejecter rejecter;
        started = std::make_unique<tApplication>(qobject_cast<QApplication *>(qApp), dataDb, userDb);
    }
    tApplication &app = *started;
    tLevelManager *levels = app.levelManager();
    tPlayerManager *players = app.playerManager();

    std::unique_ptr<PickMapDialog> dialog;
    const double openMs = bench::timeMs([&] {
        dialog = std::make_unique<PickMapDialog>(&app, nullptr, "MapDlg");
        dialog->levelChooser()->setLevelManager(levels);
        dialog->playerChooser()->setPlayers(players);
        dialog->show();
        QCoreApplication::processEvents();
        dialog->hide();
    }, 5);
    bench::figure("open the New Game dialog (build, fill, show)", openMs, "ms");

    const double refillMs = bench::timeMs([&] {
        dialog->levelChooser()->setLevelManager(levels);
        dialog->playerChooser()->setPlayers(players);
    }, 20);
    bench::figure("fill the New Game dialog again (each later opening)", refillMs, "ms");

    LevelWidget *chooser = dialog->levelChooser();
    int levelCount = 0;
    int mapCount = 0;
    int featureCount = 0;
    const double walkMs = bench::timeMs([&] {
        levelCount = mapCount = featureCount = 0;
        QComboBox *levelBox = chooser->levelCombo();
        for (int l = 0; l < levelBox->count(); ++l, ++levelCount) {
            choose(levelBox, l);
            QComboBox *regionBox = chooser->regionCombo();
            for (int m = 0; m < regionBox->count(); ++m, ++mapCount) {
                choose(regionBox, m);
                QComboBox *featureBox = chooser->featureCombo();
                for (int f = 0; f < featureBox->count(); ++f, ++featureCount)
                    choose(featureBox, f);
            }
        }
    }, 3);
    bench::figure(QString("walk every level, region and feature (%1 levels, %2 regions, %3 features)")
                      .arg(levelCount)
                      .arg(mapCount)
                      .arg(featureCount),
                  walkMs, "ms");
    dialog.reset();
    started.reset();
}

bench::Register reg("newgame", newGameBench);

} // namespace
