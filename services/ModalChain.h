// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;
class QWindow;

// Keeps a modal dialog that opens while another one is open (Worksheets and
// the print dialog from the New Game dialog, the New Game dialog from the
// game-over dialog) over the dialog it was opened from: its window becomes
// a transient of that dialog rather than of the main window the two share,
// until it is next shown from no dialog. With two window-modal dialogs of
// one main window, the toolkit hands the focus to the blocked main window
// whenever the first one loses it, and window managers give it back to the
// main window when the second one closes; either way the open dialog takes
// no keys.
// It also hands the keyboard back to the open modal dialog when the window
// manager activates a window that the dialog blocks (xfwm4 activates the
// main window when a dialog over the New Game dialog closes): the toolkit
// takes such an activation as it comes, and the keys then go to a window
// that ignores them.
class tModalChain : public QObject
{
public:
    // Watches every window of the application; lives as long as owner.
    static tModalChain *install(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit tModalChain(QObject *owner);
    // The transient parent each chained window had of its own.
    QHash<QWindow *, QPointer<QWindow>> ownParent;
    // The windows whose end is watched, so that no entry outlives its window.
    QSet<QWindow *> watched_;
    // The top-level widgets that a modal dialog blocks now.
    QSet<QObject *> blocked_;
    // The modal dialog last given the activation back, how often in a row,
    // and since when.
    QPointer<QWidget> refocused_;
    int refocusCount_ = 0;
    QElapsedTimer refocusClock_;
    void chain(QWidget *widget);
    void refocusModal();
};
