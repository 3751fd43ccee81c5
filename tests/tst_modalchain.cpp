// SPDX-License-Identifier: GPL-3.0-or-later
// The modal chain's hand-back: when the desktop activates a window that an
// open window-modal dialog blocks (as xfwm4 does with the main window when
// a dialog over the New Game dialog closes), the dialog gets the activation
// back, so that it takes the keys; a window that it does not block keeps
// the activation; a desktop that keeps taking it away is not fought forever.
#include "tests/testsupport.h"

#include "services/ModalChain.h"

#include <QDialog>
#include <QSignalSpy>
#include <QWindow>
#include <QWidget>

namespace {

// Activates `window` as the desktop does, and gives the active window once
// that activation and whatever it set off have run.
QWidget *activateAndSettle(QWidget *window)
{
    QSignalSpy changes(qApp, &QGuiApplication::focusWindowChanged);
    window->activateWindow();
    const bool came = QTest::qWaitFor([&] {
        for (const QList<QVariant> &change : changes)
            if (change.at(0).value<QWindow *>() == window->windowHandle())
                return true;
        return false;
    }, 3000);
    if (!came)
        return nullptr;
    QTest::qWait(100);
    return QApplication::activeWindow();
}

} // namespace

class ModalChainTest : public QObject
{
    Q_OBJECT

private slots:
    void blockedWindowHandsTheActivationBack()
    {
        QWidget main;
        main.setObjectName(QStringLiteral("Main"));
        tModalChain::install(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // A window of its own, as the help window is: no dialog blocks it.
        QWidget help;
        help.setObjectName(QStringLiteral("Help"));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));

        QDialog dialog(&main);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // The desktop activates the blocked main window: the dialog gets
        // the activation back.
        QCOMPARE(activateAndSettle(&main), &dialog);
        // The help window stays usable beside the dialog.
        QCOMPARE(activateAndSettle(&help), &help);
        // Taken away again and again in a row: after a few hand-backs the
        // desktop's choice stands.
        QCOMPARE(activateAndSettle(&main), &dialog);
        QCOMPARE(activateAndSettle(&main), &dialog);
        QCOMPARE(activateAndSettle(&main), &main);

        // Closed, the dialog blocks nothing: the main window keeps the
        // activation.
        dialog.hide();
        QCOMPARE(activateAndSettle(&help), &help);
        QCOMPARE(activateAndSettle(&main), &main);
    }
};

QUORVIA_TEST_MAIN(ModalChainTest)
#include "tst_modalchain.moc"
