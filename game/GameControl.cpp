// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameControl.h"

#include "game/Game.h"
#include "mapview/MapWidget.h"
#include "app/application.h"
#include "model/Map.h"
#include "model/Level.h"
#include "model/Player.h"
#include "services/HButtLayout.h"
#include "services/IconManager.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
enum { IconOk = 0, IconCancel = 1, IconMap = 16 };
}

tGameControl::tGameControl(tApplication *app)
    : app_(app), status_(new tGameStatus)
{
}

tGameControl::tGameControl(tApplication *app, tPlayerManager *playerManager, tIconManager *iconManager)
    : tGameControl(app)
{
    overrides = true;
    playerManagerOverride = playerManager;
    iconManagerOverride = iconManager;
}

tGameControl::~tGameControl()
{
    delete status_;
    status_ = nullptr;
    current = nullptr;
    for (tGame *game : games_)
        delete game;
    games_.clear();
}

MapWidget *tGameControl::mapWidget() const
{
    return app_ ? app_->mapWidget() : nullptr;
}

tPlayerManager *tGameControl::playerManager() const
{
    if (overrides)
        return playerManagerOverride;
    return app_ ? app_->playerManager() : nullptr;
}

tPlayerInfo *tGameControl::currentPlayer() const
{
    tPlayerManager *players = playerManager();
    return players ? players->currentPlayer() : nullptr;
}

tIconManager *tGameControl::iconManager() const
{
    if (overrides)
        return iconManagerOverride;
    return app_ ? app_->iconManager() : nullptr;
}

void tGameControl::addGame(tGame *game)
{
    if (!game || std::find(games_.begin(), games_.end(), game) != games_.end())
        return;
    games_.push_back(game);
}

void tGameControl::startGame(tGame *game)
{
    if (!game)
        return;
    // Owned like every other game, also when it did not come through addGame.
    addGame(game);
    current = game;
    // Nothing of the game before may show as this game's.
    status_->question.clear();
    status_->map.clear();
    status_->feature.clear();
    status_->answerIcon = nullptr;
    nextQuestion();
    updateStatus();
}

void tGameControl::answer(tMapItem *item, int info)
{
    tGame *game = current;
    if (!game)
        return;
    if (game->isOver()) {
        gameOverDialog(true);
        return;
    }
    game->answer(item, info);
    if (!game->isOver()) {
        nextQuestion();
        updateStatus();
    } else {
        updateStatus();
        // Last step: the dialog's New Game may start another game and rebuild
        // the map view, so nothing of this click may be touched afterwards.
        gameOverDialog(false);
    }
}

tMapItem *tGameControl::currentQuestion() const
{
    return current ? current->currentQuestion() : nullptr;
}

bool tGameControl::isOver() const
{
    return current ? current->isOver() : true;
}

void tGameControl::nextQuestion()
{
    if (current && !current->isOver())
        showMap();
}

void tGameControl::showMap()
{
    MapWidget *view = mapWidget();
    if (view && current)
        view->showMapFtr(current->feature());
}

void tGameControl::study()
{
    if (!current)
        return;
    current->setStudied();
    updateStatus();
}

bool tGameControl::isStudied() const
{
    return current ? current->isStudied() : false;
}

void tGameControl::refresh()
{
    updateStatus();
}

void tGameControl::updateStatus()
{
    if (tPlayerInfo *player = currentPlayer())
        status_->player = player->name(0);
    if (tGame *game = current) {
        status_->level = game->levelName();
        if (tLevelMapFeature *feature = game->feature()) {
            status_->map = feature->mapName();
            status_->feature = feature->featureName();
        }
        status_->state = !game->isOver() ? 0 : (game->isStudied() ? 2 : 1);
        status_->gameType = game->typeName();
        // After the end the last question asked stays.
        if (tMapItem *question = game->currentQuestion())
            status_->question = question->trimmedText();
        tIconManager *icons = iconManager();
        switch (game->lastAnswer()) {
        case 1:
            status_->answerIcon = icons ? &icons->pixmap(IconOk) : nullptr;
            break;
        case 0:
            status_->answerIcon = icons ? &icons->pixmap(IconCancel) : nullptr;
            break;
        default:
            status_->answerIcon = nullptr;
            break;
        }
        status_->score = game->scoreText();
    }
    emit sigStatusChanged(status_, current);
}

QString tGameControl::gameOverText(bool alreadyOver, int rightCount, int answeredCount)
{
    QString text;
    if (alreadyOver)
        text = QCoreApplication::translate("Game Over", "After studying the map you must start a new game")
            + QStringLiteral(". <p>");
    text += QCoreApplication::translate("Game Over", "You scored", "eg 3/4 answers right")
        + QStringLiteral(" <b> %1/%2</b> ").arg(rightCount).arg(answeredCount);
    return text;
}

void tGameControl::gameOverDialog(bool alreadyOver)
{
    if (!current)
        return;
    const QString text = gameOverText(alreadyOver, current->rightCount(), current->answeredCount());
    tIconManager *icons = iconManager();
    QWidget *parent = mainWindow();

    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setWindowTitle(QCoreApplication::translate("Game Over", "Game Over", "Caption"));
    // Over the main window it blocks only that window, so the help window
    // stays usable beside it.
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(15);

    auto *label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("DlgLab"));
    label->setFrameStyle(QFrame::Box | QFrame::Raised);
    label->setMargin(3);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    layout->addWidget(label);

    auto *cancelButton = new QPushButton(QCoreApplication::translate("QPushButton", "Cancel"), dialog);
    cancelButton->setObjectName(QStringLiteral("ButtCancel"));
    auto *newGameButton = new QPushButton(QCoreApplication::translate("QPushButton", "New Game"), dialog);
    newGameButton->setObjectName(QStringLiteral("ButtNewGame"));
    if (icons) {
        cancelButton->setIcon(icons->iconSet(IconCancel));
        newGameButton->setIcon(icons->iconSet(IconMap));
    }
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::accept);
    // Accept first, then the New Game step, which runs while this dialog's
    // modal loop is still on the stack.
    QObject::connect(newGameButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(newGameButton, &QPushButton::clicked, this, &tGameControl::sigNewGameRequested);

    auto *buttons = new tHButtLayout(-1);
    buttons->addWidget(newGameButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    dialog->exec();
    // The dialog dies with its parent should that go while it runs.
    delete dialog.data();
}
