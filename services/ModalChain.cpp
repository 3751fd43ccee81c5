// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ModalChain.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Whether `ancestor` is `window` or one of its parents or transient parents.
bool leadsTo(const QWindow *window, const QWindow *ancestor)
{
    for (const QWindow *w = window; w; w = w->parent() ? w->parent() : w->transientParent())
        if (w == ancestor)
            return true;
    return false;
}

} // namespace

tModalChain *tModalChain::install(QObject *owner)
{
    auto *chain = new tModalChain(owner);
    qApp->installEventFilter(chain);
    return chain;
}

tModalChain::tModalChain(QObject *owner) : QObject(owner)
{
}

bool tModalChain::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the window is mapped and before it joins
    // the modal windows: the modal widget is still the one it opens from.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    QWindow *window = widget->isWindow() ? widget->windowHandle() : nullptr;
    if (!window)
        return false;
    QWidget *opener = QApplication::activeModalWidget();
    QWindow *openerWindow = opener && opener != widget && opener->isVisible() ? opener->windowHandle() : nullptr;
    QWindow *parent = window->transientParent();
    const auto own = ownParent.find(window);
    if (own != ownParent.end()) {
        // Chained before: its own parent again, unless it opens over a
        // dialog once more. It stays chained while hidden, so that a window
        // closed and then destroyed never hands the focus to the main window.
        if (own.value())
            parent = own.value();
        window->setTransientParent(parent);
        ownParent.erase(own);
    }
    // Only a modal dialog over a window that the open dialog blocks as well:
    // one over a dialog of its own, or one without a parent, stays as it is.
    if (!widget->isModal() || !openerWindow || !parent || parent == openerWindow || !leadsTo(openerWindow, parent)
        || leadsTo(openerWindow, window))
        return false;
    ownParent.insert(window, parent);
    if (!watched_.contains(window)) {
        watched_.insert(window);
        connect(window, &QObject::destroyed, this, [this, window] {
            ownParent.remove(window);
            watched_.remove(window);
        });
    }
    window->setTransientParent(openerWindow);
    return false;
}
