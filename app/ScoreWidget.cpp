#include "app/ScoreWidget.h"

#include "app/GameControl.h"
#include "app/application.h"
#include "model/Player.h"
#include "services/HelpTexts.h"
#include "services/IconManager.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ScoreWidget::ScoreWidget(tApplication *app, QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , app(app)
{
    setObjectName(name);
    setModal(false);
    createWidgets();
    arrangeWidgets();
    if (app && app->iconManager())
        setWindowIcon(app->iconManager()->pixmap(23));
    updateTexts();
}

void ScoreWidget::createWidgets()
{
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame"));
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    topFrame = new QFrame(frame);
    topFrame->setObjectName(QStringLiteral("TopFrame"));
    topFrame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    botFrame = new QFrame(frame);
    botFrame->setObjectName(QStringLiteral("BotFrame"));
    botFrame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);

    sepFrameTop = new QFrame(topFrame);
    sepFrameTop->setObjectName(QStringLiteral("SepFrameTop"));
    sepFrameTop->setFrameStyle(QFrame::HLine | QFrame::Raised);
    sepFrameBot = new QFrame(topFrame);
    sepFrameBot->setObjectName(QStringLiteral("SepFrameBot"));
    sepFrameBot->setFrameStyle(QFrame::HLine | QFrame::Raised);

    playerCapLab = new QLabel(topFrame);
    levelCapLab = new QLabel(topFrame);
    mapCapLab = new QLabel(topFrame);
    featureCapLab = new QLabel(topFrame);
    scoreCapLab = new QLabel(topFrame);
    answerCapLab = new QLabel(topFrame);
    playerLab = new QLabel(topFrame);
    levelLab = new QLabel(topFrame);
    mapLab = new QLabel(topFrame);
    featureLab = new QLabel(topFrame);
    scoreLab = new QLabel(topFrame);
    answerLab = new QLabel(topFrame);

    questionCapLab = new QLabel(botFrame);
    questionLab = new QLabel(botFrame);
    QFont bold = questionLab->font();
    bold.setBold(true);
    questionLab->setFont(bold);
}

void ScoreWidget::arrangeWidgets()
{
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(2, 2, 2, 2);
    // The panel always takes the size its contents need, so the minimal view
    // shrinks it to the question and the full view grows it back.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
    mainLayout->addWidget(frame);

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(topFrame);
    frameLayout->addWidget(botFrame);

    auto *grid = new QGridLayout(topFrame);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(2);
    grid->addWidget(playerCapLab, 0, 0);
    grid->addWidget(playerLab, 0, 2);
    grid->addWidget(sepFrameTop, 1, 0, 1, 3);
    grid->addWidget(levelCapLab, 2, 0);
    grid->addWidget(levelLab, 2, 2);
    grid->addWidget(mapCapLab, 3, 0);
    grid->addWidget(mapLab, 3, 2);
    grid->addWidget(featureCapLab, 4, 0);
    grid->addWidget(featureLab, 4, 2);
    grid->addWidget(sepFrameBot, 5, 0, 1, 3);
    grid->addWidget(scoreCapLab, 6, 0);
    grid->addWidget(scoreLab, 6, 2);
    grid->addWidget(answerCapLab, 7, 0);
    grid->addWidget(answerLab, 7, 2);
    grid->setColumnMinimumWidth(1, 10);
    grid->setColumnMinimumWidth(2, 100);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(5, 1);
    grid->setRowMinimumHeight(1, 5);
    grid->setRowMinimumHeight(5, 5);

    auto *botLayout = new QHBoxLayout(botFrame);
    botLayout->setContentsMargins(4, 4, 4, 4);
    botLayout->setSpacing(3);
    botLayout->addWidget(questionCapLab);
    botLayout->addWidget(questionLab);
}

void ScoreWidget::updateTexts()
{
    playerCapLab->setText(tr("Player"));
    questionCapLab->setText(tr("Find "));
    answerCapLab->setText(tr("Previous Answer"));
    scoreCapLab->setText(tr("Score"));
    levelCapLab->setText(tr("Level"));
    mapCapLab->setText(tr("Map"));
    featureCapLab->setText(tr("Feature"));
    if (app && app->playerManager())
        playerLab->setText(app->playerManager()->currentPlayerName());
    updateCaption();
    setHelpTexts(this, 51);
}

void ScoreWidget::setGameState(tGameStatus *status, tGame *game)
{
    Q_UNUSED(game);
    if (!status)
        return;
    playerLab->setText(status->player);
    state = status->state;
    updateCaption();
    questionLab->setText(status->question);
    answerLab->setPixmap(status->answerIcon ? *status->answerIcon : QPixmap());
    scoreLab->setText(status->score);
    levelLab->setText(status->level);
    mapLab->setText(status->map);
    featureLab->setText(status->feature);
}

void ScoreWidget::updateCaption()
{
    // Minimal or not, the panel keeps its caption, so that the window
    // manager shows no bare program name.
    QString statusText;
    switch (state) {
    case 0:
        statusText = tr("in Progress", "game status");
        break;
    case 1:
        statusText = tr("Over", "game status");
        break;
    case 2:
        statusText = tr("Over", "game status") + QLatin1Char(' ') + tr("(studied map)", "game status");
        break;
    default:
        break;
    }
    setWindowTitle(tr("Game", "Caption") + QLatin1Char(' ') + statusText);
}

void ScoreWidget::setMinimal(bool on)
{
    show();
    topFrame->setVisible(!on);
    minimal = on;
    updateCaption();
}

void ScoreWidget::closeEvent(QCloseEvent *event)
{
    // The close button only switches the view; the panel stays.
    event->ignore();
    setMinimal(!minimal);
}

void ScoreWidget::reject()
{
}

void ScoreWidget::setTextured(bool textured)
{
    const QPalette::ColorRole role = textured ? QPalette::Button : QPalette::Window;
    // The panel and its frames paint the background; the labels take the role
    // but stay transparent, so a textured brush is drawn once, without seams.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(frame),
                       static_cast<QWidget *>(topFrame), static_cast<QWidget *>(botFrame)}) {
        w->setBackgroundRole(role);
        w->setAutoFillBackground(true);
    }
    for (QLabel *label : {playerCapLab, levelCapLab, mapCapLab, featureCapLab, scoreCapLab, answerCapLab,
                          questionCapLab, playerLab, levelLab, mapLab, featureLab, scoreLab, answerLab,
                          questionLab})
        label->setBackgroundRole(role);
}
