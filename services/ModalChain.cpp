// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ModalChain.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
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
    // Every event of the application passes here: the few types it acts on
    // are told apart first.
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked
        && type != QEvent::WindowActivate)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow())
        return false;
    switch (type) {
    case QEvent::Show:
        chain(widget);
        break;
    case QEvent::WindowBlocked:
        if (!blocked_.contains(widget)) {
            blocked_.insert(widget);
            connect(widget, &QObject::destroyed, this, [this, widget] { blocked_.remove(widget); });
        }
        break;
    case QEvent::WindowUnblocked:
        if (blocked_.remove(widget))
            disconnect(widget, nullptr, this, nullptr);
        break;
    case QEvent::WindowActivate:
        if (blocked_.contains(widget))
            refocusModal();
        break;
    default:
        break;
    }
    return false;
}

void tModalChain::refocusModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A few hand-backs in a row at most: a desktop that keeps moving the
    // activation away is not fought in a loop.
    if (refocused_ != modal || !refocusClock_.isValid() || refocusClock_.elapsed() > 2000) {
        refocused_ = modal;
        refocusCount_ = 0;
        refocusClock_.start();
    }
    if (++refocusCount_ > 3)
        return;
    // After the activation has been delivered, so that it is not undone by
    // the rest of its handling.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [target] {
        if (target && target->isVisible() && target == QApplication::activeModalWidget() && !target->isActiveWindow())
            target->activateWindow();
    });
}

void tModalChain::chain(QWidget *widget)
{
    // The show event comes before the window is mapped and before it joins
    // the modal windows: the modal widget is still the one it opens from.
    QWindow *window = widget->windowHandle();
    if (!window)
        return;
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
        return;
    ownParent.insert(window, parent);
    if (!watched_.contains(window)) {
        watched_.insert(window);
        connect(window, &QObject::destroyed, this, [this, window] {
            ownParent.remove(window);
            watched_.remove(window);
        });
    }
    window->setTransientParent(openerWindow);
}
