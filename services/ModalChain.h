// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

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
};
