// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game details panel stands: the placement over given screen,
// view, picture and squares; every asked square of every level of the game's
// maps left clickable at two screen sizes; the panel of the running program
// keeping clear of the asked square through a game, and staying where the
// user dragged it.
#include "tests/testsupport.h"

#include "app/MainWidget.h"
#include "app/application.h"
#include "game/Game.h"
#include "game/GameControl.h"
#include "game/PanelPlace.h"
#include "game/ScoreWidget.h"
#include "mapview/MapWidget.h"
#include "mapview/MapWidgetItem.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "model/Player.h"

#include <QHash>
#include <QScrollBar>
#include <QSet>
#include <memory>

Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// A square of the default size centred on a point.
QRect sq(int x, int y)
{
    return QRect(x - 7, y - 7, 14, 14);
}

const QRect screen1600(0, 0, 1600, 1000);
// A maximised main window's map view: tool bars at the left, title above.
const QRect view1600(60, 30, 1540, 970);
const QSize panel(220, 260);

QRect placed(const QRect &screen, const QRect &view, const QRect &picture, const QList<QRect> &squares,
             const QRect &asked = QRect())
{
    return QRect(panelPlace(screen, view, picture, squares, panel, asked), panel);
}

// Where a square of the shown map lies on the screen.
QRect onScreen(MapWidget *map, MapWidgetItem *item)
{
    MapWidgetCanvasView *view = map->canvasView();
    return view->mapFromScene(item->normalRect()).boundingRect().translated(view->viewport()->mapToGlobal(QPoint(0, 0)));
}

// The running program over the game's data, its main window as a maximised
// window of a 1600x1000 screen has it, the panel shown.
void startAt1600(std::unique_ptr<tApplication> *app)
{
    *app = testsupport::startApplication(testsupport::dataDbPath(), testsupport::freshHome() + "/Zevuze.sq");
    QVERIFY(*app && (*app)->mainWidget());
    MainWidget *main = (*app)->mainWidget();
    main->showNormal();
    main->setGeometry(0, 30, 1600, 970);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    ScoreWidget *panel = main->scoreWidget();
    QTRY_VERIFY(panel && panel->isVisible());
}

} // namespace

class PanelPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void askedSquareNeverCovered_data();
    void askedSquareNeverCovered();
    void everyAskedSquareClickable_data();
    void everyAskedSquareClickable();
    void panelKeepsClearThroughAGame();
    void draggedPanelStays();
};

void PanelPlaceTest::placement_data()
{
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QList<QRect>>("squares");
    QTest::addColumn<QRect>("expected");

    const int right = view1600.right() - 4 - panel.width() + 1;
    const int bottom = view1600.bottom() - 4 - panel.height() + 1;
    // A narrow picture leaves room at its right: the panel stands there,
    // even with squares up to the picture's edge.
    QTest::newRow("room right of the picture")
        << QRect(60, 30, 1200, 900) << QList<QRect>{sq(1250, 40), sq(1250, 300)}
        << QRect(QPoint(1260 + 4, 34), panel);
    // A picture as wide as the view but short: below it, at the right.
    QTest::newRow("room below the picture")
        << QRect(60, 30, 1540, 600) << QList<QRect>{sq(1590, 620)}
        << QRect(QPoint(right, 630 + 4), panel);
    // No free room: the first corner that covers no square, in the order
    // top right, bottom right, bottom left, top left.
    QTest::newRow("top right free")
        << QRect(60, 30, 1540, 970) << QList<QRect>{sq(100, 100), sq(1500, 900)}
        << QRect(QPoint(right, 34), panel);
    QTest::newRow("bottom right free")
        << QRect(60, 30, 1540, 970) << QList<QRect>{sq(1500, 100)}
        << QRect(QPoint(right, bottom), panel);
    QTest::newRow("bottom left free")
        << QRect(60, 30, 1540, 970) << QList<QRect>{sq(1500, 100), sq(1500, 900)}
        << QRect(QPoint(64, bottom), panel);
    QTest::newRow("top left free")
        << QRect(60, 30, 1540, 970) << QList<QRect>{sq(1500, 100), sq(1500, 900), sq(100, 900)}
        << QRect(QPoint(64, 34), panel);
    // Every corner covers some: the one with the fewest.
    QTest::newRow("fewest covered")
        << QRect(60, 30, 1540, 970)
        << QList<QRect>{sq(1500, 100), sq(1520, 120), sq(1500, 900), sq(100, 900), sq(120, 920), sq(100, 100),
                        sq(120, 120)}
        << QRect(QPoint(right, bottom), panel);
    // A square just beside the panel's place, closer than the gap kept,
    // counts as covered (a flashing square grows).
    QTest::newRow("square touching the corner")
        << QRect(60, 30, 1540, 970) << QList<QRect>{QRect(right - 6, 40, 4, 4)}
        << QRect(QPoint(right, bottom), panel);
    // Squares scrolled out of the view do not count.
    QTest::newRow("squares outside the view")
        << QRect(60 - 400, 30, 2400, 970) << QList<QRect>{sq(1800, 100), sq(1700, 200)}
        << QRect(QPoint(right, 34), panel);
    // No map yet: the top right corner.
    QTest::newRow("no map") << QRect() << QList<QRect>{} << QRect(QPoint(right, 34), panel);
}

void PanelPlaceTest::placement()
{
    QFETCH(QRect, picture);
    QFETCH(QList<QRect>, squares);
    QFETCH(QRect, expected);
    const QRect place = placed(screen1600, view1600, picture, squares);
    QCOMPARE(place, expected);
    QVERIFY(view1600.contains(place));
}

void PanelPlaceTest::askedSquareNeverCovered_data()
{
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QList<QRect>>("squares");
    QTest::addColumn<QRect>("asked");

    // Squares in all four corners; the asked one in the corner that the
    // panel would take for the fewest squares.
    const QList<QRect> corners{sq(1500, 100), sq(1500, 900), sq(100, 900), sq(100, 100), sq(120, 120),
                               sq(1520, 920), sq(120, 920)};
    QTest::newRow("asked in the best corner") << view1600 << corners << sq(1500, 100);
    // Squares everywhere on a 100 px grid: every corner covers the asked
    // one's neighbours; the panel goes beside it.
    QList<QRect> grid;
    for (int x = 100; x < 1600; x += 100)
        for (int y = 80; y < 1000; y += 100)
            grid << sq(x, y);
    QTest::newRow("dense grid, asked in a corner") << view1600 << grid << sq(1500, 80);
    QTest::newRow("dense grid, asked in the middle") << view1600 << grid << sq(800, 480);
    // A view hardly wider than two panels: every corner covers the centre.
    const QRect small(0, 0, 480, 300);
    QTest::newRow("small view, asked in the middle") << small << QList<QRect>{sq(240, 150)} << sq(240, 150);
    QTest::newRow("small view, asked at the top") << small << QList<QRect>{sq(240, 20)} << sq(240, 20);
}

void PanelPlaceTest::askedSquareNeverCovered()
{
    QFETCH(QRect, view);
    QFETCH(QList<QRect>, squares);
    QFETCH(QRect, asked);
    const QRect screen = view.united(screen1600);
    const QRect place = placed(screen, view, view, squares, asked);
    QVERIFY2(!panelCovers(place, asked), qPrintable(QStringLiteral("panel at %1,%2").arg(place.x()).arg(place.y())));
    QVERIFY(screen.contains(place));
}

void PanelPlaceTest::everyAskedSquareClickable_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::newRow("1600x1000") << QSize(1600, 1000);
    QTest::newRow("1366x768") << QSize(1366, 768);
}

void PanelPlaceTest::everyAskedSquareClickable()
{
    // Every level of every map of the game's data, every item of a level
    // asked in turn: the panel starts where the placement puts it for the
    // level and moves only when the asked square is under it, as in a game.
    QFETCH(QSize, screenSize);
    std::unique_ptr<tApplication> app =
        testsupport::startApplication(testsupport::dataDbPath(), testsupport::freshHome() + "/Zevuze.sq");
    QVERIFY(app && app->mainWidget() && app->mapManager() && app->levelManager());
    QVERIFY(app->mapManager()->maps().size() >= 16);
    MainWidget *main = app->mainWidget();
    // A maximised window: its frame's title bar above the window.
    const QRect screen(QPoint(0, 0), screenSize);
    main->showNormal();
    main->setGeometry(0, 30, screenSize.width(), screenSize.height() - 30);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_COMPARE(main->size(), QSize(screenSize.width(), screenSize.height() - 30));
    // The panel with a window manager's frame around it.
    QVERIFY(main->scoreWidget());
    const QSize frame = main->scoreWidget()->sizeHint() + QSize(10, 32);
    MapWidget *map = main->mapWidget();

    int features = 0, asked = 0, under = 0, clearOfAll = 0, moves = 0;
    QStringList faults;
    // The levels' features of one map feature share its picture: it is
    // shown once, and each level's squares are taken from its items.
    QHash<tMapFeature *, QList<tLevelMapFeature *>> byPicture;
    QList<tMapFeature *> pictures;
    QSet<tMap *> maps;
    for (tLevel *level : app->levelManager()->levels())
        for (tLevelMap *levelMap : level->mapList()) {
            maps.insert(levelMap->map());
            for (tLevelMapFeature *feature : levelMap->featureList()) {
                if (feature->itemList().empty())
                    continue;
                if (!byPicture.contains(feature->feature()))
                    pictures << feature->feature();
                byPicture[feature->feature()] << feature;
            }
        }
    MapWidgetCanvasView *view = map->canvasView();
    for (tMapFeature *picture : pictures) {
        const QList<tLevelMapFeature *> &levelFeatures = byPicture.value(picture);
        map->setMapFtr(levelFeatures.first());
        for (tLevelMapFeature *feature : levelFeatures) {
            ++features;
            auto squares = [&] {
                QList<QRect> list;
                for (tMapItem *item : feature->itemList())
                    if (MapWidgetItem *shown = map->findItem(item))
                        list << onScreen(map, shown);
                return list;
            };
            view->horizontalScrollBar()->setValue(0);
            view->verticalScrollBar()->setValue(0);
            QCoreApplication::processEvents();
            tPanelScene scene = main->panelScene();
            QRect panel(panelPlace(screen, scene.view, scene.picture, squares(), frame), frame);
            if (squaresCovered(panel, scene.view, squares()) == 0)
                ++clearOfAll;
            for (tMapItem *item : feature->itemList()) {
                MapWidgetItem *shown = map->findItem(item);
                QVERIFY(shown && shown->rect());
                // The player scrolls the asked place into the view.
                view->ensureVisible(shown->normalRect());
                scene = main->panelScene();
                const QRect square = onScreen(map, shown);
                QVERIFY(scene.view.contains(square.center()));
                ++asked;
                if (panelCovers(panel, square)) {
                    panel.moveTopLeft(panelPlace(screen, scene.view, scene.picture, squares(), frame, square));
                    ++moves;
                }
                if (panelCovers(panel, square) || !screen.contains(panel)) {
                    ++under;
                    faults << QStringLiteral("%1 %2 %3: %4").arg(feature->mapName(), feature->levelName(),
                                                                 feature->featureName(), item->text());
                }
            }
        }
    }
    qInfo().noquote() << QStringLiteral("%1: %2 level features, %3 asked, panel clear of all squares for %4, "
                                        "moved %5 times")
                             .arg(QStringLiteral("%1x%2").arg(screenSize.width()).arg(screenSize.height()))
                             .arg(features).arg(asked).arg(clearOfAll).arg(moves);
    QCOMPARE(maps.size(), app->mapManager()->maps().size());
    QVERIFY2(under == 0, qPrintable(faults.mid(0, 20).join("; ")));
}

void PanelPlaceTest::panelKeepsClearThroughAGame()
{
    // A France game at 1600x1000 in the running program, every question
    // answered right: after each question the panel covers no asked square.
    std::unique_ptr<tApplication> app;
    startAt1600(&app);
    if (QTest::currentTestFailed())
        return;
    MainWidget *main = app->mainWidget();
    ScoreWidget *panel = main->scoreWidget();

    QList<tLevelMapFeature *> features;
    for (tLevelMap *levelMap : app->levelManager()->levels().front()->mapList())
        if (levelMap->map()->displayName() == QStringLiteral("France"))
            for (tLevelMapFeature *feature : levelMap->featureList())
                features << feature;
    QVERIFY(!features.isEmpty());
    tGameControl *control = app->gameControl();
    for (tLevelMapFeature *feature : features) {
        const int questions = int(feature->itemList().size());
        main->mapWidget()->setMapFtr(feature);
        control->startGame(new tGameSm(control, app->playerManager()->currentPlayer(), feature, questions));
        int answered = 0;
        while (tMapItem *expected = control->currentQuestion()) {
            MapWidgetItem *item = main->mapWidget()->findItem(expected);
            QVERIFY(item);
            QTest::qWait(20);
            const QRect square = onScreen(main->mapWidget(), item);
            QVERIFY2(!panelCovers(panel->frameGeometry(), square), qPrintable(expected->text()));
            // The game-over dialog after the last answer is closed.
            if (answered == questions - 1)
                testsupport::clickInNextModal(QStringLiteral("ButtCancel"));
            main->mapWidget()->slotButtActivated(item);
            QTRY_VERIFY(control->currentQuestion() != expected);
            QVERIFY(++answered <= questions);
        }
        QCOMPARE(answered, questions);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
}

void PanelPlaceTest::draggedPanelStays()
{
    std::unique_ptr<tApplication> app;
    startAt1600(&app);
    if (QTest::currentTestFailed())
        return;
    MainWidget *main = app->mainWidget();
    ScoreWidget *panel = main->scoreWidget();
    tLevelMapFeature *feature = nullptr;
    for (tLevelMap *levelMap : app->levelManager()->levels().front()->mapList())
        if (!levelMap->featureList().empty() && !feature)
            feature = levelMap->featureList().front();
    QVERIFY(feature);
    tGameControl *control = app->gameControl();
    main->mapWidget()->setMapFtr(feature);
    control->startGame(new tGameSm(control, app->playerManager()->currentPlayer(), feature, 3));
    QTest::qWait(50);
    const QPoint programs = panel->frameGeometry().topLeft();
    QVERIFY(!panel->userPlaced());

    // The user drags it over the asked square, once the window manager's
    // own moves are over.
    QTest::qWait(1600);
    MapWidgetItem *item = main->mapWidget()->findItem(control->currentQuestion());
    QVERIFY(item);
    const QPoint dragged = onScreen(main->mapWidget(), item).topLeft() - QPoint(20, 20);
    QVERIFY(dragged != programs);
    panel->move(dragged);
    QVERIFY(panel->userPlaced());

    // The next questions, a zoom and a new game leave it there.
    main->mapWidget()->slotButtActivated(item);
    QTest::qWait(50);
    QCOMPARE(panel->frameGeometry().topLeft(), dragged);
    main->slotZoomIn();
    QTest::qWait(50);
    QCOMPARE(panel->frameGeometry().topLeft(), dragged);
    control->startGame(new tGameSm(control, app->playerManager()->currentPlayer(), feature, 3));
    QTest::qWait(50);
    QCOMPARE(panel->frameGeometry().topLeft(), dragged);
}

QUORVIA_TEST_MAIN(PanelPlaceTest)
#include "tst_panelplace.moc"
