// SPDX-License-Identifier: GPL-3.0-or-later
// The game on an X desktop with a window manager, driven by real X events
// (xdotool): the game details panel stays above the main window from
// start-up and through every click of a whole game; "+" typed as Shift+"="
// and the keypad's keys zoom exactly one step; before any game the map view
// shows no bright empty square; the New Game dialog at start-up keeps the
// focus once the panel is up, so that its keys work. Run by run-on-desk.sh under Xvfb.
#include "tests/testsupport.h"

#include "game/GameControl.h"
#include "app/MainWidget.h"
#include "mapview/MapScale.h"
#include "mapview/MapWidget.h"
#include "mapview/MapWidgetItem.h"
#include "newgame/PickMapDialog.h"
#include "game/ScoreWidget.h"
#include "app/application.h"
#include "storage/FileXsDb.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Client windows from bottom to top, as the window manager stacks them.
QList<quint64> stacking()
{
    const QString out = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<quint64> ids;
    static const QRegularExpression hex("0x[0-9a-fA-F]+");
    for (auto it = hex.globalMatch(out); it.hasNext();)
        ids << it.next().captured().mid(2).toULongLong(nullptr, 16);
    return ids;
}

// Whether the window manager stacks `upper` above `lower`; waits a little
// for the window manager to act on the last event.
bool stackedAbove(QWidget *upper, QWidget *lower, QString *order)
{
    QList<quint64> ids;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(25);
        ids = stacking();
        const qsizetype up = ids.indexOf(quint64(upper->winId()));
        const qsizetype low = ids.indexOf(quint64(lower->winId()));
        if (up >= 0 && low >= 0 && up > low)
            return true;
    }
    QStringList names;
    for (quint64 id : ids)
        names << QString::number(id, 16);
    *order = QStringLiteral("stacking %1; panel %2, main %3")
                 .arg(names.join(' '), QString::number(upper->winId(), 16), QString::number(lower->winId(), 16));
    return false;
}

void clickAt(const QPoint &global)
{
    run("xdotool", {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
    run("xdotool", {"click", "1"});
}

void key(const QString &name)
{
    run("xdotool", {"key", name});
}

// Accepts the next New Game dialog, or closes the game-over dialog.
void acceptNextNewGame()
{
    testsupport::onNextModal([](QWidget *w) {
        if (auto *ok = w->findChild<QAbstractButton *>(QStringLiteral("ButtOk")))
            ok->click();
    });
}

} // namespace

class DeskGameTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startUpDialogHasTheKeys();
    void noBrightSquareBeforeAnyGame();
    void panelAboveMainWindowAtStart();
    void zoomKeysStepOnce_data();
    void zoomKeysStepOnce();
    void panelStaysAboveThroughAGame();

private:
    std::unique_ptr<tApplication> app;
    MainWidget *main = nullptr;
    // What the start-up New Game dialog met: whether it was the active
    // window once the panel was shown, and whether a real Escape closed it.
    bool startDialogActive = false;
    bool startDialogClosedByKey = false;
    QString activeAtStart;
};

void DeskGameTest::initTestCase()
{
    // Settings already stored: no first-run language chooser.
    const QString userDb = testsupport::freshHome() + "/Zevuze.sq";
    {
        tFileXsDb xs(nullptr, testsupport::fixtureDbPath(), userDb);
        xs.saveSettingsText(QString::fromLatin1(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
            "<PelqML Version=\"1\"><Settings><Lang Name=\"English\"/></Settings></PelqML>\n"));
    }
    // The start-up dialog opens inside the application object's
    // constructor; the panel is shown once the main window is mapped.
    testsupport::onNextModal([this](QWidget *dialog) {
        auto panelShown = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<ScoreWidget *>(w) && w->isVisible() && w->windowHandle()
                    && w->windowHandle()->isExposed())
                    return true;
            return false;
        };
        QElapsedTimer clock;
        clock.start();
        while (!panelShown() && clock.elapsed() < 5000)
            QTest::qWait(20);
        QTest::qWait(500);
        startDialogActive = QTest::qWaitForWindowActive(dialog, 2000);
        if (QWidget *active = QApplication::activeWindow())
            activeAtStart = active->windowTitle();
        key("Escape");
        clock.restart();
        while (dialog->isVisible() && clock.elapsed() < 3000)
            QTest::qWait(20);
        startDialogClosedByKey = !dialog->isVisible();
        if (auto *box = qobject_cast<QDialog *>(dialog); box && box->isVisible())
            box->reject();
    }, 20000);
    app = std::make_unique<tApplication>(qobject_cast<QApplication *>(qApp), testsupport::fixtureDbPath(), userDb);
    main = app->mainWidget();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY(main->scoreWidget() && main->scoreWidget()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(main->scoreWidget()));
}

void DeskGameTest::cleanupTestCase()
{
    app.reset();
}

void DeskGameTest::startUpDialogHasTheKeys()
{
    QVERIFY2(startDialogActive, qPrintable("active window: " + activeAtStart));
    QVERIFY(startDialogClosedByKey);
}

void DeskGameTest::noBrightSquareBeforeAnyGame()
{
    // The start-up New Game dialog was cancelled: no map yet.
    QVERIFY(!main->mapWidget()->mapFtr());
    QWidget *viewport = main->mapWidget()->canvasView()->viewport();
    QTest::qWait(100);
    const QPoint origin = viewport->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), 300, 300).toImage();
    QVERIFY(!shot.isNull());
    const QColor window = viewport->palette().color(QPalette::Window);
    int white = 0;
    for (int y = 10; y < shot.height(); y += 20)
        for (int x = 10; x < shot.width(); x += 20)
            if (shot.pixelColor(x, y) == QColor(255, 255, 255) && window != QColor(255, 255, 255))
                ++white;
    QCOMPARE(white, 0);
}

void DeskGameTest::panelAboveMainWindowAtStart()
{
    QString order;
    QVERIFY2(stackedAbove(main->scoreWidget(), main, &order), qPrintable(order));
    ScoreWidget *panel = main->scoreWidget();
    // At its place: (560, 25) on the frame's left edge, between the top of
    // the frame and the top of the panel inside it (window managers differ
    // in which corner they put there).
    QTest::qWait(300);
    const QRect frame = panel->frameGeometry();
    const QRect inside = panel->geometry();
    QVERIFY2(qAbs(frame.left() - 560) <= 1 && frame.top() <= 25 && 25 <= inside.top(),
             qPrintable(QStringLiteral("frame %1,%2 panel %3,%4")
                            .arg(frame.left()).arg(frame.top()).arg(inside.left()).arg(inside.top())));
}

void DeskGameTest::zoomKeysStepOnce_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("steps");
    // xdotool types "plus" as Shift and the "=" key on the US layout.
    QTest::newRow("plus") << "plus" << 1;
    QTest::newRow("shift+equal") << "shift+equal" << 1;
    QTest::newRow("keypad plus") << "KP_Add" << 1;
    QTest::newRow("minus") << "minus" << -1;
    QTest::newRow("keypad minus") << "KP_Subtract" << -1;
}

void DeskGameTest::zoomKeysStepOnce()
{
    QFETCH(QString, keyName);
    QFETCH(int, steps);
    tMapScale *scale = app->mapScale();
    QVERIFY(scale);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // From the middle of the range, so that both ways are open.
    while (scale->scale() > 1.0001 && scale->canZoomOut())
        scale->zoomOut();
    while (scale->scale() < 0.9999 && scale->canZoomIn())
        scale->zoomIn();
    const double before = scale->scale();
    const double expected = steps > 0 ? before * 1.2 : before / 1.2;

    testsupport::MessageCapture capture;
    key(keyName);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(scale->scale() - before) > 1e-9, 3000);
    QTest::qWait(200);
    QVERIFY2(qAbs(scale->scale() - expected) < 1e-6,
             qPrintable(QStringLiteral("scale %1 -> %2").arg(before).arg(scale->scale())));
    for (const QString &line : capture.lines())
        QVERIFY2(!line.contains("Ambiguous shortcut"), qPrintable(line));
}

void DeskGameTest::panelStaysAboveThroughAGame()
{
    ScoreWidget *panel = main->scoreWidget();
    acceptNextNewGame();
    main->slotShowMapDlg();
    tGameControl *control = app->gameControl();
    QVERIFY(control && control->currentQuestion());
    main->activateWindow();
    QTRY_VERIFY(main->isActiveWindow());

    QString order;
    QVERIFY2(stackedAbove(panel, main, &order), qPrintable("after New Game: " + order));

    // The user raises the main window: the panel comes back above.
    run("xdotool", {"windowraise", QString::number(main->winId())});
    run("xdotool", {"windowactivate", "--sync", QString::number(main->winId())});
    QVERIFY2(stackedAbove(panel, main, &order), qPrintable("after raising the main window: " + order));

    // A whole game, one click per question on the right square; the
    // question shown in the panel is the one asked.
    int answered = 0;
    while (tMapItem *expected = control->currentQuestion()) {
        QVERIFY(panel->isVisible());
        MapWidgetItem *item = main->mapWidget()->findItem(expected);
        QVERIFY(item && item->rect());
        MapWidgetCanvasView *view = main->mapWidget()->canvasView();
        view->ensureVisible(item->rect()->sceneBoundingRect());
        QTest::qWait(50);
        const QPoint local = view->mapFromScene(item->rect()->sceneBoundingRect().center());
        // The game-over dialog after the last answer is closed.
        testsupport::clickInNextModal(QStringLiteral("ButtCancel"));
        clickAt(view->viewport()->mapToGlobal(local));
        QTRY_VERIFY_WITH_TIMEOUT(control->currentQuestion() != expected, 5000);
        ++answered;
        QVERIFY2(stackedAbove(panel, main, &order),
                 qPrintable(QStringLiteral("after answer %1: %2").arg(answered).arg(order)));
        QVERIFY(answered < 200);
    }
    QVERIFY(answered > 0);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(panel->gameState(), 1);
}

QUORVIA_TEST_MAIN(DeskGameTest)
#include "desk_game.moc"
