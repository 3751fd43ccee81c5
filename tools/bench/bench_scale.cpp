// SPDX-License-Identifier: GPL-3.0-or-later
// How the costs grow with the data: ten generated maps at 1x, 4x and 16x
// (300, 1,200 and 4,800 items per map; 3,000 to 48,000 items in all). For
// each figure one line
//   scale <figure> <n>:<ms> <n>:<ms> <n>:<ms> exponent <x.xx>
// with the median of several runs per size and the exponent fitted on
// log-log (least squares): 1.00 is linear, 2.00 quadratic. A press and a
// flash tick count until the view has painted what they changed; showing a
// map counts until the whole view is painted. A press is also measured on a
// map of 2,400 items.
//
// Then documents no real data set holds, each read as start-up reads it and
// counted until it is read and, for the map view, shown and cleared again:
//   scale hostile-<figure> <n>:<ms>
// 20,000 categories in one map document; 100,000 attributes of one element
// in the settings, the custom levels and a map document; a custom levels
// text of 20,000 levels; a pointer line of 1,000,000 points.
#include "tools/bench/bench.h"

#include "app/SettingsFile.h"

#include "game/Game.h"
#include "game/GameControl.h"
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
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int mapCount = 10;
constexpr int itemsAt1x = 300;
constexpr int pictureWidth = 1400;
constexpr int pictureHeight = 1100;
const char *const codes[] = {"en", "ga", "de", "fr", "es", "pt"};

QString translated(const QString &tag, const QString &name)
{
    QString text = "<" + tag;
    for (const char *code : codes)
        text += QString(" %1=\"%2 %1\"").arg(QLatin1String(code), name);
    return text + "/>";
}

// One map of `items` items in one category with one picture, every item with
// a square, a label, a marker, a pointer line and a text-pointer line, the
// items spread over the levels 0 to 4.
QString mapDocument(int map, int items)
{
    QRandomGenerator random(quint32(map * 7919 + items));
    QString text = QString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<PelqML version=\"1.0\"><Head>"
                           "<Map DisplayName=\"Map %1\" Id=\"M%1\" AiFileId=\"M%1-1\">%2</Map></Head><Features>\n"
                           "<Feature Name=\"Places\" Id=\"PLC\"><Backgrounds>"
                           "<Background Id=\"POL\" Name=\"Places\" ExportPix=\"Scale_Places.png\">%3</Background>"
                           "</Backgrounds><Levels>\n")
                       .arg(map)
                       .arg(translated("Tr_DisplayName", QString("Map %1").arg(map)),
                            translated("Tr_Name", "Places"));
    const int perLevel = (items + 4) / 5;
    int made = 0;
    for (int level = 0; level < 5 && made < items; ++level) {
        text += QString("<Level Id=\"%1\">").arg(level);
        for (int i = 0; i < perLevel && made < items; ++i, ++made) {
            const int x = 20 + int(random.bounded(pictureWidth - 60));
            const int y = 20 + int(random.bounded(pictureHeight - 60));
            text += QString("<Item Id=\"I%1\" Text=\"Place %1\" Btn=\"%2;%3\" TextPosn=\"%4;%5\" Mkr=\"%2;%3\" "
                            "Ptr=\"%2;%3;%6;%7;%8;%9\" TextPtr=\"%4;%5;%2;%3\">")
                        .arg(made).arg(x).arg(y).arg(x + 10).arg(y - 15)
                        .arg(x + 12).arg(y + 14).arg(x + 30).arg(y + 20);
            text += translated("Tr_Text", QString("Place %1").arg(made));
            text += translated("TrAbr_Text", QString("P%1").arg(made));
            text += "</Item>\n";
        }
        text += "</Level>\n";
    }
    return text + "</Levels></Feature></Features></PelqML>\n";
}

QByteArray picturePng()
{
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    picture.fill(QColor(140, 180, 220));
    QPainter painter(&picture);
    QRandomGenerator random(3);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 200; ++i) {
        painter.setBrush(QColor(200 + int(random.bounded(40)), 190 + int(random.bounded(40)), 140));
        painter.drawEllipse(QPoint(int(random.bounded(pictureWidth)), int(random.bounded(pictureHeight))),
                            40 + int(random.bounded(100)), 30 + int(random.bounded(80)));
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// A data database of `maps` maps of `items` items each.
QString makeDatabase(const QString &name, int maps, int items)
{
    const QString root = bench::scratchFolder() + "/scale-" + name + "/ReadOnly";
    static const QByteArray png = picturePng();
    writeBinaryFile(root + "/Maps/Scale_Places.png", png);
    for (int map = 0; map < maps; ++map)
        writeTextFile(QString("%1/Maps/%2_Map.xml").arg(root).arg(map, 3, 10, QChar('0')), mapDocument(map, items));
    const QString db = bench::scratchFolder() + "/scale-" + name + ".sq";
    tDataBase store(db);
    store.importTree(root);
    return db;
}

// File access, languages, levels and maps over one data database; the maps
// are read when asked.
struct Model {
    explicit Model(const QString &dataDb)
    {
        xs = std::make_unique<tFileXsDb>(nullptr, dataDb, dataDb + "-user.sq");
        languages = std::make_unique<tLanguageManager>(nullptr, xs.get());
        languages->setLanguageByName("English");
        levels = std::make_unique<tLevelManager>(nullptr, nullptr, xs.get());
        maps = std::make_unique<tMapManager>(nullptr, xs.get(), levels.get(), languages.get());
    }
    ~Model()
    {
        levels.reset(); // the levels point into the maps
        maps.reset();
        languages.reset();
        xs.reset();
    }
    void readAll()
    {
        maps->readMaps();
        levels->makeStdLevelsCumulative();
    }
    // The first map's feature at the fullest standard level.
    tLevelMapFeature *firstFeature() const
    {
        tLevel *level = levels->fullestStdLevel();
        if (!level || level->mapList().empty() || level->mapList().front()->featureList().empty())
            return nullptr;
        return level->mapList().front()->featureList().front();
    }

    std::unique_ptr<tFileXsDb> xs;
    std::unique_ptr<tLanguageManager> languages;
    std::unique_ptr<tLevelManager> levels;
    std::unique_ptr<tMapManager> maps;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double medianMs(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Runs the events until the counted widget has painted once more (or
// nothing is left to do).
void untilPainted(PaintCounter &counter)
{
    const int before = counter.count;
    for (int i = 0; i < 50 && counter.count == before; ++i)
        QCoreApplication::processEvents();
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

struct ViewFigures {
    int items = 0;
    double showMs = 0;
    double pressMs = 0;
    double tickMs = 0;
};

// Showing the feature, a press on the right square and a flash tick, each
// until painted.
ViewFigures viewFigures(Model &model, int runs)
{
    ViewFigures figures;
    tLevelMapFeature *feature = model.firstFeature();
    if (!feature)
        return figures;
    figures.items = int(feature->allCapItems().size());
    MapWidget view(nullptr);
    view.setFileXs(model.xs.get());
    view.resize(1200, 900);
    view.show();
    PaintCounter painted(view.canvasView()->viewport());
    QApplication::processEvents();

    figures.showMs = medianMs(runs, nullptr, [&] {
        view.setMapFtr(feature);
        view.canvasView()->viewport()->repaint();
    });

    tGameControl control(nullptr, nullptr, nullptr);
    view.setGameControl(&control);
    const int limit = int(feature->itemList().size());
    std::vector<double> press, tick;
    for (int round = 0; round < runs; ++round) {
        view.setMapFtr(feature);
        control.startGame(new tGameSm(&control, nullptr, feature, limit));
        MapWidgetItem *right = view.findItem(control.currentQuestion());
        if (!right || !right->rect())
            continue;
        view.canvasView()->centerOn(right->buttX(), right->buttY());
        view.canvasView()->viewport()->repaint();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        pressAt(view, right);
        untilPainted(painted);
        press.push_back(timer.nsecsElapsed() / 1e6);

        // A wrong answer makes the next question's square flash.
        MapWidgetItem *wrong = nullptr;
        for (MapWidgetItem *item : view.items())
            if (item->inLevel() && item->mapItem() != control.currentQuestion() && item->rect() && item != right) {
                wrong = item;
                break;
            }
        if (!wrong)
            continue;
        pressAt(view, wrong);
        QApplication::processEvents();
        if (MapWidgetItem *flashing = view.flashItem()) {
            view.canvasView()->centerOn(flashing->buttX(), flashing->buttY());
            view.canvasView()->viewport()->repaint();
            QApplication::processEvents();
            timer.restart();
            flashing->flashTick();
            untilPainted(painted);
            tick.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    figures.pressMs = median(press);
    figures.tickMs = median(tick);
    view.setGameControl(nullptr);
    view.setMapFtr(nullptr);
    return figures;
}

struct Point {
    int n;
    double ms;
};

double exponentOf(const std::vector<Point> &points)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int k = 0;
    for (const Point &p : points) {
        if (p.n <= 0 || p.ms <= 0)
            continue;
        const double x = std::log(double(p.n));
        const double y = std::log(p.ms);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++k;
    }
    const double d = k * sxx - sx * sx;
    return k < 2 || d == 0 ? 0 : (k * sxy - sx * sy) / d;
}

void printLine(const QString &figure, const std::vector<Point> &points)
{
    QTextStream out(stdout);
    out << "scale " << figure;
    for (const Point &p : points)
        out << ' ' << p.n << ':' << QString::number(p.ms, 'f', 2);
    out << " exponent " << QString::number(exponentOf(points), 'f', 2) << Qt::endl;
}

void scaleBench()
{
    // The reader's own debug lines would drown the figures.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::vector<Point> readOne, readAll, show, press, tick;
    for (const int factor : {1, 4, 16}) {
        const int items = itemsAt1x * factor;
        const QString db = makeDatabase(QString("%1x").arg(factor), mapCount, items);
        const int runs = factor == 16 ? 3 : 5;

        // One document into an empty model.
        std::unique_ptr<Model> model;
        QString name, text;
        {
            Model probe(db);
            name = probe.xs->mapFileNames().value(0);
            text = probe.xs->loadMapText(name);
        }
        readOne.push_back({items, medianMs(runs, [&] { model.reset(); model = std::make_unique<Model>(db); },
                                           [&] { model->maps->readDocument(name, text); })});
        int total = 0;
        readAll.push_back({0, medianMs(runs, [&] { model.reset(); model = std::make_unique<Model>(db); },
                                       [&] { model->readAll(); })});
        for (const tMap *map : model->maps->maps())
            for (const tMapFeatureCap *category : map->featureCaps())
                total += int(category->items().size());
        readAll.back().n = total;

        const ViewFigures figures = viewFigures(*model, runs);
        show.push_back({figures.items, figures.showMs});
        press.push_back({figures.items, figures.pressMs});
        tick.push_back({figures.items, figures.tickMs});
    }
    qInstallMessageHandler(previous);
    printLine("read-one-document", readOne);
    printLine("read-all-documents", readAll);
    printLine("show-map", show);
    printLine("press", press);
    printLine("flash-tick", tick);

    // A press on a map of 2,400 items.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Model model(makeDatabase("2400", 1, 2400));
    model.readAll();
    const ViewFigures figures = viewFigures(model, 5);
    qInstallMessageHandler(previous);
    QTextStream(stdout) << "scale press-at-2400-items " << figures.items << ':'
                        << QString::number(figures.pressMs, 'f', 2) << Qt::endl;
}

// ------------------------------------------------------------ hostile sizes

QString hostileHead()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<PelqML version=\"1.0\"><Head>"
                          "<Map DisplayName=\"Hostile\" Id=\"H\" AiFileId=\"H-1\"/></Head><Features>\n");
}

// One map document of `count` categories, each with a picture and an item.
QString manyCategories(int count)
{
    QString text = hostileHead();
    for (int i = 0; i < count; ++i)
        text += QString("<Feature Name=\"C%1\" Id=\"C%1\"><Backgrounds><Background Id=\"B\" Name=\"B\" "
                        "ExportPix=\"Scale_Places.png\"/></Backgrounds><Levels><Level Id=\"0\"><Item Id=\"I\" "
                        "Text=\"Place\" Btn=\"50;50\"/></Level></Levels></Feature>\n")
                    .arg(i);
    return text + "</Features></PelqML>\n";
}

// ` a0="0" a1="1" ...`: `count` attributes, each a few characters.
QString manyAttributes(int count)
{
    QString text;
    text.reserve(count * 12);
    for (int i = 0; i < count; ++i)
        text += QString(" a%1=\"%1\"").arg(i);
    return text;
}

// One map document whose single item has a pointer line of `count` points.
QString longLine(int count)
{
    QString line;
    line.reserve(count * 10);
    for (int i = 0; i < count; ++i)
        line += QString("%1;%2;").arg(40 + i % 1000).arg(40 + (i / 1000) % 1000);
    return hostileHead()
        + "<Feature Name=\"Places\" Id=\"PLC\"><Backgrounds><Background Id=\"POL\" Name=\"Places\" "
          "ExportPix=\"Scale_Places.png\"/></Backgrounds><Levels><Level Id=\"0\"><Item Id=\"I\" Text=\"Place\" "
          "Btn=\"50;50\" Ptr=\"" + line + "\"/></Level></Levels></Feature></Features></PelqML>\n";
}

QString customLevelsDocument(const QString &body)
{
    return "<?xml version = \"1.0\" encoding = \"ISO-8859-1\" ?>\n<PelqML version=\"1.0\"><Head>"
           "<Title>Quorvia Custom Levels </Title></Head><CustomLevels>" + body + "</CustomLevels></PelqML>\n";
}

// A custom level entry holding the first map's first item.
QString customLevel(const QString &name)
{
    return QString("<Level Name=\"%1\"><Maps><Map Name=\"Map 0\" Id=\"M0\"><Features><Feature Name=\"Places\" "
                   "Id=\"POL\" CapId=\"PLC\"><MapItems><MapItem Name=\"Place 0\" Id=\"I0\"/></MapItems>"
                   "</Feature></Features></Map></Maps></Level>")
        .arg(name);
}

double onceMs(const std::function<void()> &work)
{
    return medianMs(1, nullptr, work);
}

void hostileBench()
{
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QString db = makeDatabase("hostile", 1, 10);
    std::vector<std::pair<QString, Point>> lines;

    // Categories: the document read, the standard levels made cumulative,
    // the model deleted again.
    {
        const QString text = manyCategories(20000);
        lines.push_back({"categories", {20000, onceMs([&] {
                             Model model(db);
                             model.maps->readDocument("Hostile.xml", text);
                             model.levels->makeStdLevelsCumulative();
                         })}});
    }
    // Attributes of one element, in each of the three documents.
    const QString attributes = manyAttributes(100000);
    {
        const QString text = "<?xml version = \"1.0\" encoding = \"ISO-8859-1\" ?>\n<PelqML version=\"1.0\">"
                             "<Head><Title>Quorvia Settings </Title></Head><Settings><Players Current=\"Ben\""
                             + attributes + "/></Settings></PelqML>\n";
        lines.push_back({"attributes-settings", {100000, onceMs([&] {
                             tSettingsFile settings(nullptr, tSettingsOwners());
                             settings.fromXml(text);
                         })}});
    }
    {
        Model model(db);
        model.readAll();
        const QString text = customLevelsDocument("<Level Name=\"Mine\"" + attributes + "/>");
        lines.push_back({"attributes-custom-levels", {100000, onceMs([&] { model.levels->parseCustomLevels(text); })}});
    }
    {
        const QString text = hostileHead()
            + "<Feature Name=\"Places\" Id=\"PLC\"" + attributes + "/></Features></PelqML>\n";
        lines.push_back({"attributes-map-document", {100000, onceMs([&] {
                             Model model(db);
                             model.maps->readDocument("Hostile.xml", text);
                         })}});
    }
    // Levels: a custom levels text of 20,000 entries.
    {
        Model model(db);
        model.readAll();
        QString body;
        for (int i = 0; i < 20000; ++i)
            body += customLevel(QString("Level %1").arg(i));
        const QString text = customLevelsDocument(body);
        lines.push_back({"custom-levels", {20000, onceMs([&] { model.levels->parseCustomLevels(text); })}});
    }
    // Points: the document read, its feature shown in the map view and
    // cleared again, the view and the model deleted.
    {
        const QString text = longLine(1000000);
        lines.push_back({"points", {1000000, onceMs([&] {
                             Model model(db);
                             model.maps->readDocument("Hostile.xml", text);
                             model.levels->makeStdLevelsCumulative();
                             MapWidget view(nullptr);
                             view.setFileXs(model.xs.get());
                             view.resize(800, 600);
                             view.show();
                             view.setMapFtr(model.firstFeature());
                             view.canvasView()->viewport()->repaint();
                             view.setMapFtr(nullptr);
                         })}});
    }
    qInstallMessageHandler(previous);
    for (const auto &line : lines)
        QTextStream(stdout) << "scale hostile-" << line.first << ' ' << line.second.n << ':'
                            << QString::number(line.second.ms, 'f', 2) << Qt::endl;
}

void allScaleBench()
{
    scaleBench();
    hostileBench();
}

bench::Register reg("scale", allScaleBench);

} // namespace
