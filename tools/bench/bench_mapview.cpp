// SPDX-License-Identifier: GPL-3.0-or-later
// Map view figures: showing a feature until the view is painted, a press on
// a square until the view is painted again (right and wrong answers), and
// one zoom step; on the largest map of the built data database, when it has
// maps, and on a generated large map.
#include "tools/bench/bench.h"

#include "game/Game.h"
#include "game/GameControl.h"
#include "mapview/MapScale.h"
#include "mapview/MapWidget.h"
#include "mapview/MapWidgetItem.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "services/LanguageManager.h"
#include "storage/DataBase.h"
#include "storage/FileUtil.h"
#include "storage/FileXsDb.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <memory>

namespace {

constexpr int generatedWidth = 2400;
constexpr int generatedHeight = 1800;
constexpr int generatedItems = 600;

// One map with one feature: a 2400 x 1800 picture and 600 items with every
// part (square, label, marker, pointer and text-pointer lines).
QString makeLargeMapDatabase()
{
    const QString root = bench::scratchFolder() + "/mapview/ReadOnly";
    QImage picture(generatedWidth, generatedHeight, QImage::Format_RGB32);
    picture.fill(QColor(140, 180, 220));
    {
        QPainter painter(&picture);
        QRandomGenerator random(11);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 400; ++i) {
            painter.setBrush(QColor(200 + int(random.bounded(40)), 190 + int(random.bounded(40)), 140));
            painter.drawEllipse(QPoint(int(random.bounded(generatedWidth)), int(random.bounded(generatedHeight))),
                                40 + int(random.bounded(120)), 30 + int(random.bounded(90)));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    writeBinaryFile(root + "/Maps/Big_Places.png", png);

    QRandomGenerator random(5);
    QString items[2];
    for (int i = 0; i < generatedItems; ++i) {
        const int x = 20 + int(random.bounded(generatedWidth - 40));
        const int y = 20 + int(random.bounded(generatedHeight - 40));
        items[i % 2] += QString("<Item Id=\"I%1\" Text=\"Place number %1\" Btn=\"%2;%3\" TextPosn=\"%4;%5\" Mkr=\"%2;%3\""
                                " Ptr=\"%2;%3;%6;%7;%8;%9\" TextPtr=\"%4;%5;%2;%3\"><TrAbr_Text en=\"P%1\" de=\"O%1\"/></Item>")
                            .arg(i).arg(x).arg(y).arg(x + 10).arg(y - 15)
                            .arg(x + 12).arg(y + 14).arg(x + 30).arg(y + 20);
    }
    writeTextFile(root + "/Maps/Big.xml",
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PelqML version=\"1.0\"><Head>"
                  "<Map DisplayName=\"Big\" Id=\"BIG\" AiFileId=\"BIG-1\"/></Head><Features>"
                  "<Feature Name=\"Places\" Id=\"PLC\"><Backgrounds>"
                  "<Background Id=\"POL\" Name=\"Places\" ExportPix=\"Big_Places.png\"/></Backgrounds>"
                  "<Levels><Level Id=\"0\">" + items[0] + "</Level><Level Id=\"1\">" + items[1] +
                  "</Level></Levels></Feature></Features></PelqML>");
    const QString db = bench::scratchFolder() + "/mapview.sq";
    tDataBase store(db);
    store.importTree(root);
    return db;
}

// The file access, languages, levels and maps of one data database.
struct Model {
    explicit Model(const QString &dataDb)
    {
        xs = std::make_unique<tFileXsDb>(nullptr, dataDb, bench::scratchFolder() + "/mapview-user.sq");
        languages = std::make_unique<tLanguageManager>(nullptr, xs.get());
        languages->setLanguageByName("English");
        levels = std::make_unique<tLevelManager>(nullptr, nullptr, xs.get());
        maps = std::make_unique<tMapManager>(nullptr, xs.get(), levels.get(), languages.get());
        maps->readMaps();
        levels->makeStdLevelsCumulative();
    }
    ~Model()
    {
        levels.reset();
        maps.reset();
        languages.reset();
        xs.reset();
    }
    // The level feature with the most items to show, at the fullest standard level.
    tLevelMapFeature *largestFeature() const
    {
        tLevel *level = levels->fullestStdLevel();
        tLevelMapFeature *best = nullptr;
        size_t most = 0;
        if (!level)
            return nullptr;
        for (tLevelMap *map : level->mapList()) {
            for (tLevelMapFeature *feature : map->featureList()) {
                const size_t n = feature->allCapItems().size();
                if (n > most) {
                    most = n;
                    best = feature;
                }
            }
        }
        return best;
    }

    std::unique_ptr<tFileXsDb> xs;
    std::unique_ptr<tLanguageManager> languages;
    std::unique_ptr<tLevelManager> levels;
    std::unique_ptr<tMapManager> maps;
};

void paintNow(MapWidget &view)
{
    view.canvasView()->viewport()->repaint();
}

void pressAt(MapWidget &view, const MapWidgetItem *item)
{
    QWidget *viewport = view.canvasView()->viewport();
    const QPointF at = view.canvasView()->mapFromScene(QPointF(item->buttX(), item->buttY()));
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

// Scrolls the view so that the item's square is on the screen.
void bringIntoView(MapWidget &view, const MapWidgetItem *item)
{
    view.canvasView()->centerOn(item->buttX(), item->buttY());
}

MapWidgetItem *wrongItemFor(const MapWidget &view, tMapItem *question)
{
    for (MapWidgetItem *item : view.items())
        if (item->inLevel() && item->mapItem() != question && item->rect())
            return item;
    return nullptr;
}

void measure(const QString &label, tLevelMapFeature *feature, tFileXs *xs)
{
    const int itemCount = int(feature->allCapItems().size());
    const QString what = QString("%1 (%2 items)").arg(label).arg(itemCount);
    MapWidget view(nullptr);
    view.setFileXs(xs);
    view.resize(1200, 900);
    view.show();
    QApplication::processEvents();

    const double showMs = bench::timeMs([&] {
        view.setMapFtr(feature);
        paintNow(view);
    }, 5);
    bench::figure(what + " setMapFtr to painted view", showMs, "ms");
    bench::figure(QString("%1 canvas %2 x %3").arg(label).arg(view.canvas()->width()).arg(view.canvas()->height()),
                  view.canvas()->items().size(), "canvas items");

    // Every measured press belongs to a fresh game, so none of them ends it.
    tGameControl control(nullptr, nullptr, nullptr);
    view.setGameControl(&control);
    const int limit = int(feature->itemList().size());
    if (limit < 3) {
        bench::figure(what + " too few items to answer", 0, "");
        return;
    }
    double rightMs = -1;
    double wrongMs = -1;
    for (int round = 0; round < 5; ++round) {
        view.setMapFtr(feature);
        control.startGame(new tGameSm(&control, nullptr, feature, limit));
        MapWidgetItem *right = view.findItem(control.currentQuestion());
        if (!right || !right->rect())
            continue;
        bringIntoView(view, right);
        paintNow(view);
        double ms = bench::timeMs([&] {
            pressAt(view, right);
            paintNow(view);
        });
        rightMs = rightMs < 0 ? ms : std::min(rightMs, ms);

        MapWidgetItem *wrong = wrongItemFor(view, control.currentQuestion());
        if (!wrong)
            continue;
        bringIntoView(view, wrong);
        paintNow(view);
        ms = bench::timeMs([&] {
            pressAt(view, wrong);
            paintNow(view);
        });
        wrongMs = wrongMs < 0 ? ms : std::min(wrongMs, ms);
    }
    bench::figure(what + " press on the right square to painted view", rightMs, "ms");
    bench::figure(what + " press on a wrong square to painted view (flashing starts)", wrongMs, "ms");
    if (MapWidgetItem *flashing = view.flashItem()) {
        bench::figure(what + " one flash tick to painted view", bench::timeMs([&] {
            flashing->flashTick();
            paintNow(view);
        }, 5), "ms");
    }

    tMapScale scale(nullptr, &view);
    view.setMapScale(&scale);
    // One step each way from a painted view, best of five.
    auto zoomStep = [&](double from, bool in) {
        double best = -1;
        for (int round = 0; round < 5; ++round) {
            scale.setScale(from);
            paintNow(view);
            QElapsedTimer timer;
            timer.start();
            if (in)
                view.zoomIn();
            else
                view.zoomOut();
            paintNow(view);
            const double ms = timer.nsecsElapsed() / 1e6;
            best = best < 0 ? ms : std::min(best, ms);
        }
        return best;
    };
    bench::figure(what + " zoom in one step to painted view", zoomStep(1.0, true), "ms");
    bench::figure(what + " zoom out one step to painted view", zoomStep(2.0, false), "ms");
    view.setGameControl(nullptr);
    view.setMapScale(nullptr);
    view.setMapFtr(nullptr);
}

void mapViewBench()
{
    const QString dataDb = QCoreApplication::applicationDirPath() + "/Daredo.sq";
    if (QFileInfo::exists(dataDb)) {
        Model built(dataDb);
        if (tLevelMapFeature *feature = built.largestFeature())
            measure("built data, largest map " + feature->mapName() + " / " + feature->featureName(), feature,
                    built.xs.get());
        else
            bench::figure("built data database has no maps", 0, "");
    }
    QString db;
    bench::figure("generated map database fill", bench::timeMs([&] { db = makeLargeMapDatabase(); }), "ms");
    Model generated(db);
    if (tLevelMapFeature *feature = generated.largestFeature())
        measure("generated map", feature, generated.xs.get());
}

bench::Register reg("mapview", mapViewBench);

} // namespace
