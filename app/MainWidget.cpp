#include "app/MainWidget.h"

#include "app/Game.h"
#include "app/GameControl.h"
#include "app/MapWidget.h"
#include "app/PickMapDialog.h"
#include "app/ScoreWidget.h"
#include "app/application.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/StatsDialog.h"
#include "help/AboutDialog.h"
#include "help/HelpWindow.h"
#include "look/StyleManager.h"
#include "model/Player.h"
#include "services/IconManager.h"
#include "services/LanguageManager.h"
#include "services/MessageBox.h"
#include "services/SoundManager.h"
#include "storage/Debug.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QThread>
#include <QTimerEvent>

ToolBar::ToolBar(QMainWindow *parent, const QString &name)
    : QToolBar(parent)
{
    setObjectName(name);
}

MainWidget::MainWidget(tApplication *app, QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , app_(app)
{
    setObjectName(name);
    // The start-up figure counts from here; its timer is armed when the first
    // New Game dialog runs.
    startupTime.start();
    createChildren();
    createActions();
    if (tGameControl *control = gameControl()) {
        control->setMainWindow(this);
        connect(control, &tGameControl::sigNewGameRequested, this, &MainWidget::slotShowMapDlg);
    }
    if (app_ && app_->languageManager())
        connect(app_->languageManager(), &tLanguageManager::sigLanguageChanged, this,
                &MainWidget::languageChange);
    languageChange();
}

MainWidget::~MainWidget()
{
    delete helpWindow;
    helpWindow = nullptr;
}

void MainWidget::createChildren()
{
    setWindowTitle(appName());
    // Big tool bar pictures.
    setIconSize(QSize(32, 32));

    mapWidget_ = new MapWidget(app_, this, QStringLiteral("MapWidg"));
    setCentralWidget(mapWidget_);
    mapWidget_->setFocus();

    TbMain = new ToolBar(this, QStringLiteral("TbMain"));
    TbSec = new ToolBar(this, QStringLiteral("TbSec"));
    TbHelp = new ToolBar(this, QStringLiteral("TbHelp"));

    pickMapDialog_ = new PickMapDialog(app_, this, "MapDlg", false);

    for (ToolBar *toolBar : {TbMain, TbSec, TbHelp}) {
        toolBar->setOrientation(Qt::Vertical);
        addToolBar(Qt::LeftToolBarArea, toolBar);
    }

    settingsDialog = new SettingsDialog(app_, this, "SettingsDlg", false);
    // The help window is built when it is first opened (slotHelp).
}

QAction *MainWidget::makeAction(const char *name, int icon, QToolBar *toolBar)
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    if (app_ && app_->iconManager())
        action->setIcon(app_->iconManager()->iconSet(icon));
    toolBar->addAction(action);
    // Also on the window itself, so that the shortcut works while the tool
    // bar is hidden.
    addAction(action);
    return action;
}

void MainWidget::createActions()
{
    ActShowMapDlg = makeAction("ActShowMapDlg", 16, TbMain);
    ActShowMapDlg->setShortcut(QKeySequence(Qt::Key_M));
    ActStudyMap = makeAction("ActStudyMap", 17, TbMain);
    ActStudyMap->setShortcut(QKeySequence(Qt::Key_S));
    ActShowStats = makeAction("ActShowStats", 18, TbMain);
    ActShowStats->setShortcut(QKeySequence(Qt::Key_P));

    ActSettings = makeAction("ActSettings", 27, TbSec);
    ActSettings->setShortcut(QKeySequence(Qt::Key_O));
    ActFullScreen = new QAction(this);
    ActFullScreen->setObjectName(QStringLiteral("ActFullScreen"));
    ActFullScreen->setCheckable(true);
    if (app_ && app_->iconManager())
        ActFullScreen->setIcon(app_->iconManager()->iconSet(26));
    TbSec->addAction(ActFullScreen);
    addAction(ActFullScreen);
    ActZoomIn = makeAction("ActZoomIn", 33, TbSec);
    // "+" is Shift+"=" on many keyboards; the keypad's "+" matches Key_Plus.
    ActZoomIn->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::SHIFT | Qt::Key_Plus),
                             QKeySequence(Qt::SHIFT | Qt::Key_Equal)});
    ActZoomOut = makeAction("ActZoomOut", 34, TbSec);
    ActZoomOut->setShortcut(QKeySequence(Qt::Key_Minus));

    ActHelp = makeAction("ActHelp", 30, TbHelp);
    ActHelp->setShortcut(QKeySequence(QKeySequence::HelpContents));
    ActAbout = makeAction("ActAbout", 29, TbHelp);
    ActExit = makeAction("ActExit", 32, TbHelp);

    updateZoomActions();
    connectActions();
}

void MainWidget::connectActions()
{
    connect(ActShowMapDlg, &QAction::triggered, this, &MainWidget::slotShowMapDlg);
    connect(ActStudyMap, &QAction::triggered, this, &MainWidget::slotStudyMap);
    connect(ActShowStats, &QAction::triggered, this, &MainWidget::slotShowStats);
    connect(ActSettings, &QAction::triggered, this, &MainWidget::slotSettings);
    connect(ActFullScreen, &QAction::toggled, this, &MainWidget::slotFullScreen);
    connect(ActZoomIn, &QAction::triggered, this, &MainWidget::slotZoomIn);
    connect(ActZoomOut, &QAction::triggered, this, &MainWidget::slotZoomOut);
    connect(ActHelp, &QAction::triggered, this, &MainWidget::slotHelp);
    connect(ActAbout, &QAction::triggered, this, &MainWidget::slotAbout);
    connect(ActExit, &QAction::triggered, this, &MainWidget::slotExit);
}

void MainWidget::setActionTexts(QAction *action, const QString &text, const QString &key)
{
    action->setText(text);
    action->setStatusTip(text);
    action->setToolTip(key.isEmpty() ? text : text + QStringLiteral(" (<b>%1</b>)").arg(key));
}

void MainWidget::languageChange()
{
    TbMain->setWindowTitle(tr("Main", "Caption - Main Toolbar"));
    TbSec->setWindowTitle(tr("Options", "Caption - Options Toolbar"));
    TbHelp->setWindowTitle(tr("Help", "Caption - Help Toolbar"));

    setActionTexts(ActShowMapDlg, tr("New Game", "Action"), QStringLiteral("M"));
    setActionTexts(ActStudyMap, tr("Study Map", "Action"), QStringLiteral("S"));
    setActionTexts(ActShowStats, tr("Statistics", "Action"), QStringLiteral("P"));
    setActionTexts(ActSettings, tr("Settings", "Action"), QStringLiteral("O"));
    setActionTexts(ActFullScreen, tr("Full Screen", "Action"), QString());
    setActionTexts(ActHelp, tr("Help", "Action"), QStringLiteral("F1"));
    setActionTexts(ActAbout, tr("About", "Action"), QString());
    setActionTexts(ActExit, tr("Exit Quorvia", "Action"), QString());
    setActionTexts(ActZoomIn, tr("Zoom In", "Action"), QStringLiteral("+"));
    setActionTexts(ActZoomOut, tr("Zoom Out", "Action"), QStringLiteral("-"));

    if (scoreWidget_)
        scoreWidget_->updateTexts();
    if (pickMapDialog_)
        pickMapDialog_->updateTexts();
    if (settingsDialog)
        settingsDialog->updateTexts();
    if (auto *help = static_cast<HelpWindow *>(helpWindow))
        help->languageChange();
    if (tGameControl *control = gameControl())
        control->refresh();
    if (mapWidget_)
        mapWidget_->updateItems();
}

void MainWidget::updateZoomActions()
{
    if (!mapWidget_)
        return;
    ActZoomIn->setEnabled(mapWidget_->canZoomIn());
    ActZoomOut->setEnabled(mapWidget_->canZoomOut());
}

void MainWidget::playSound(int number)
{
    if (app_ && app_->soundManager())
        app_->soundManager()->play(number);
}

void MainWidget::setStatusText(const QString &text)
{
    Q_UNUSED(text);
}

tGameControl *MainWidget::gameControl() const
{
    return app_ ? app_->gameControl() : nullptr;
}

tPlayerManager *MainWidget::playerManager() const
{
    return app_ ? app_->playerManager() : nullptr;
}

QString MainWidget::startupTimeLine(qint64 ms)
{
    return QStringLiteral("MainWidget::timerEvent ...Initialisation took  %1.%2 secs")
        .arg(ms / 1000)
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

void MainWidget::slotDummy()
{
}

void MainWidget::armStartupTimer()
{
    if (startupTimerArmed)
        return;
    startupTimerArmed = true;
    startupTimerId = startTimer(0);
}

void MainWidget::slotShowMapDlg()
{
    armStartupTimer();
    if (!app_ || !pickMapDialog_)
        return;
    // Already open (a second request from inside its own loop).
    if (pickMapDialog_->isVisible())
        return;
    tGame *game = pickMapDialog_->run();
    tPlayerInfo *player = pickMapDialog_->selectedPlayer();
    if (!game || !player)
        return;
    playSound(6);
    if (tPlayerManager *players = playerManager())
        players->setCurrent(player);
    if (mapWidget_)
        mapWidget_->setMapFtr(game->feature());
    if (tGameControl *control = gameControl())
        control->startGame(game);
}

void MainWidget::slotStudyMap()
{
    playSound(4);
    if (mapWidget_)
        mapWidget_->setShowNames(true);
    if (tGameControl *control = gameControl())
        control->study();
}

void MainWidget::slotShowStats()
{
    playSound(5);
    if (!app_)
        return;
    auto *dialog = new StatsDialog(app_, this, "StatsWidg");
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    delete dialog;
}

void MainWidget::slotSettings()
{
    if (settingsDialog)
        settingsDialog->execSettings();
}

void MainWidget::slotHelp()
{
    if (!helpWindow)
        helpWindow = new HelpWindow(app_, nullptr, "HelpWin");
    helpWindow->show();
    helpWindow->raise();
}

void MainWidget::slotAbout()
{
    if (!app_)
        return;
    auto *dialog = new AboutDialog(app_, nullptr, "AboutDialog");
    dialog->exec();
    delete dialog;
}

void MainWidget::slotExit()
{
    const int answer = messageBox(this, tr("Exit Quorvia", "Action"), tr("Really exit Quorvia?", "Message Box"),
                                  QCoreApplication::translate("QPushButton", "Ok"),
                                  QCoreApplication::translate("QPushButton", "Cancel"));
    if (answer == 1)
        QApplication::exit(0);
}

void MainWidget::slotZoomIn()
{
    if (!mapWidget_)
        return;
    mapWidget_->zoomIn();
    updateZoomActions();
}

void MainWidget::slotZoomOut()
{
    if (!mapWidget_)
        return;
    mapWidget_->zoomOut();
    updateZoomActions();
}

void MainWidget::slotFullScreen(bool on)
{
    if (on) {
        showFullScreen();
        return;
    }
    if (windowState() & Qt::WindowFullScreen)
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    showMaximized();
}

void MainWidget::slotWorkSheets(tLevelMapFeature *feature)
{
    if (mapWidget_)
        mapWidget_->printWorkSheets(feature);
}

void MainWidget::slotSetStyle(const QString &name)
{
    if (app_ && app_->styleManager())
        app_->styleManager()->setStyle(name);
}

void MainWidget::polish()
{
    ensurePolished();
    if (scoreWidget_)
        return;
    scoreWidget_ = new ScoreWidget(app_, this, QStringLiteral("ScoreWidg"));
    if (tGameControl *control = gameControl()) {
        connect(control, &tGameControl::sigStatusChanged, scoreWidget_, &ScoreWidget::setGameState);
        if (control->currentGame())
            scoreWidget_->setGameState(control->status(), control->currentGame());
    }
    scoreWidget_->updateTexts();
    scoreWidget_->move(560, 25);
}

void MainWidget::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The panel is made once the settings have chosen the player, and shown
    // only on the window's first show (not again after full screen).
    if (shownOnce || event->spontaneous())
        return;
    shownOnce = true;
    polish();
    scoreWidget_->show();
}

void MainWidget::timerEvent(QTimerEvent *event)
{
    if (startupTimerId == 0 || event->timerId() != startupTimerId) {
        QMainWindow::timerEvent(event);
        return;
    }
    killTimer(startupTimerId);
    startupTimerId = 0;
    debugLine(startupTimeLine(startupTime.elapsed()));
}

void MainWidget::closeEvent(QCloseEvent *event)
{
    // Closing by the frame ends the program without asking. The loop is ended
    // directly: quit() would first try to close every other window, and the
    // game details panel refuses to close, so a visible help window (it has
    // no parent) would then keep the program running. Outside any event loop
    // there is nothing to end.
    event->accept();
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void MainWidget::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Full screen left by the window manager unchecks the action too.
    if (event->type() == QEvent::WindowStateChange && ActFullScreen) {
        const QSignalBlocker blocker(ActFullScreen);
        ActFullScreen->setChecked(windowState() & Qt::WindowFullScreen);
    }
}
