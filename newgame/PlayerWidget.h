// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QTreeWidgetItem>
#include <QWidget>
#include <map>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class tApplication;
class tHButtLayout;
class tPlayerInfo;
class tPlayerManager;

// The New Game dialog's player chooser: the players in a combo box and the
// button that opens the player editor.
class PlayerWidget : public QWidget
{
    Q_OBJECT
public:
    PlayerWidget(tApplication *app, QWidget *parent = nullptr, const char *name = nullptr);

    // Lists the manager's players and chooses its current one (else the first).
    void setPlayers(tPlayerManager *manager);
    // The chosen player; null when none.
    tPlayerInfo *currentPlayer() const;
    void updateTexts();

public slots:
    void slotDummy() {}
    // Runs the player editor; on Ok the list is refilled and the player
    // chosen in the editor is returned and chosen here; null on Cancel.
    tPlayerInfo *slotEditPlayers();

private:
    void fill(tPlayerManager *manager);
    void selectPlayer(tPlayerInfo *player);

    QComboBox *cbox = nullptr;
    QPushButton *editButt = nullptr;
    QHBoxLayout *layout = nullptr;
    QGroupBox *groupBox = nullptr;
    tApplication *app;                  // not owned
    std::map<int, tPlayerInfo *> players; // combo index -> player, not owned
};

// One row of the player editor: the player's name, which for the default
// player follows the language. Rows sort by name, locale-aware.
class PlayerListViewItem : public QTreeWidgetItem
{
public:
    PlayerListViewItem(QTreeWidget *view, tPlayerInfo *player);

    QVariant data(int column, int role) const override;
    bool operator<(const QTreeWidgetItem &other) const override;

    tPlayerInfo *player; // not owned
};

// Adds and removes players. The changes go through the player manager's
// undoable list: they are committed when the editor opens next time and
// rolled back when it is cancelled.
class EditPlayersDialog : public QDialog
{
    Q_OBJECT
public:
    EditPlayersDialog(tApplication *app, QWidget *parent = nullptr, const char *name = nullptr, bool modal = false);

    // Runs the editor; the dialog's result code (0 without player manager).
    int execEdit();
    // The player of the list's current row; null without one.
    tPlayerInfo *selectedPlayer() const;

    enum { MaxPlayers = 500 };

public slots:
    void slotDummy() {}
    void slotOk();
    void slotCancel();
    void slotRemove();
    void slotAdd();

private:
    tPlayerManager *playerManager() const;

    QPushButton *buttOk = nullptr;
    QPushButton *buttCancel = nullptr;
    QPushButton *buttAdd = nullptr;
    QPushButton *buttRem = nullptr;
    QHBoxLayout *listLayout = nullptr;
    tHButtLayout *buttLayout = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QVBoxLayout *sideLayout = nullptr;
    QTreeWidget *listView = nullptr;
    tApplication *app; // not owned
};
