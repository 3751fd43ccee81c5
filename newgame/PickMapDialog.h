// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QPushButton;
class QVBoxLayout;
class LevelWidget;
class PlayerWidget;
class tApplication;
class tGame;
class tHButtLayout;
class tPlayerInfo;

// The New Game dialog: the level chooser above, the player chooser below,
// Ok and Cancel. The main window makes it once and runs it for every game.
class PickMapDialog : public QDialog
{
    Q_OBJECT
public:
    PickMapDialog(tApplication *app, QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                  Qt::WindowFlags flags = Qt::WindowFlags());

    // Fills the choosers and runs the dialog. On Ok the chosen player becomes
    // current and the new Single Map game is returned; null when cancelled or
    // when there is nothing to choose from.
    tGame *run();
    tPlayerInfo *selectedPlayer() const;
    void updateTexts();

    LevelWidget *levelChooser() const { return levelWidget; }
    PlayerWidget *playerChooser() const { return playerWidget; }

public slots:
    void slotDummy() {}

private:
    LevelWidget *levelWidget = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    tHButtLayout *buttLayout = nullptr;
    QPushButton *buttOk = nullptr;
    QPushButton *buttCancel = nullptr;
    PlayerWidget *playerWidget = nullptr;
    tApplication *app; // not owned
};
