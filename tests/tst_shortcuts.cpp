// SPDX-License-Identifier: GPL-3.0-or-later
// Key sequences of every window in every language: no two actions, shortcut
// objects or mnemonics (buttons, labels with a buddy, group boxes, tabs,
// menu bar titles) of one window share a key sequence, since a key that
// matches twice is ambiguous and does nothing. Sequences that one real key
// press produces together count as one: "+" is typed as Shift+"=" on many
// layouts and then also matches Shift++ and Shift+=.
#include "tests/testsupport.h"

#include "app/MainWidget.h"
#include "newgame/PickMapDialog.h"
#include "newgame/PlayerWidget.h"
#include "mapview/PrintDialog.h"
#include "app/application.h"
#include "dialogs/LevelEditorDialog.h"
#include "dialogs/StatsDialog.h"
#include "help/AboutDialog.h"
#include "help/HelpWindow.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QWhatsThis>
#include <functional>
#include <memory>

namespace {

// The combination one press gives, whatever way it was written.
QString pressOf(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return QString();
    if (sequence.count() == 1) {
        QKeyCombination combo = sequence[0];
        const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
        if ((combo.key() == Qt::Key_Plus || combo.key() == Qt::Key_Equal) && (mods & Qt::ShiftModifier))
            combo = QKeyCombination(mods & ~Qt::ShiftModifier, Qt::Key_Plus);
        return QKeySequence(combo).toString(QKeySequence::PortableText);
    }
    return sequence.toString(QKeySequence::PortableText);
}

QString describe(const QObject *owner)
{
    QString text;
    if (auto *action = qobject_cast<const QAction *>(owner))
        text = action->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(owner))
        text = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(owner))
        text = label->text();
    else if (auto *box = qobject_cast<const QGroupBox *>(owner))
        text = box->title();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(owner->metaObject()->className()), text, owner->objectName());
}

// Every key sequence that a window listens to, with what listens.
QList<QPair<QString, QString>> keysOf(QWidget *window)
{
    QList<QPair<QString, QString>> keys;
    auto add = [&keys](const QKeySequence &sequence, const QString &owner) {
        const QString press = pressOf(sequence);
        if (!press.isEmpty())
            keys.append({press, owner});
    };
    auto mnemonic = [&add](const QString &text, const QObject *owner) {
        add(QKeySequence::mnemonic(text), describe(owner));
    };

    QList<QAction *> actions = window->actions();
    for (QAction *action : window->findChildren<QAction *>())
        if (!actions.contains(action))
            actions.append(action);
    for (QWidget *widget : window->findChildren<QWidget *>())
        for (QAction *action : widget->actions())
            if (!actions.contains(action))
                actions.append(action);
    for (QAction *action : actions) {
        // Actions of drop-down menus are reached through their menu only.
        const QList<QObject *> owners = action->associatedObjects();
        bool onlyInMenus = !owners.isEmpty() && !window->actions().contains(action);
        for (QObject *o : owners)
            if (!qobject_cast<QMenu *>(o))
                onlyInMenus = false;
        if (action->shortcutContext() == Qt::WidgetShortcut)
            continue;
        for (const QKeySequence &sequence : action->shortcuts())
            if (!onlyInMenus || action->shortcutContext() == Qt::ApplicationShortcut)
                add(sequence, describe(action));
    }
    for (QShortcut *shortcut : window->findChildren<QShortcut *>())
        if (shortcut->isEnabled())
            for (const QKeySequence &sequence : shortcut->keys())
                add(sequence, describe(shortcut));
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        mnemonic(button->text(), button);
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            mnemonic(label->text(), label);
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        mnemonic(box->title(), box);
    for (QTabBar *tabs : window->findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            add(QKeySequence::mnemonic(tabs->tabText(i)), describe(tabs) + " tab " + tabs->tabText(i));
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *action : bar->actions())
            add(QKeySequence::mnemonic(action->text()), "menu " + action->text());
    return keys;
}

// The clashes of a window: "key: owner, owner".
QStringList clashesOf(QWidget *window)
{
    QMap<QString, QStringList> byKey;
    for (const auto &entry : keysOf(window))
        byKey[entry.first] << entry.second;
    QStringList clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            clashes << it.key() + ": " + it.value().join(", ");
    return clashes;
}

const char *const settingsText =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<PelqML Version=\"1\"><Settings><Lang Name=\"English\"/></Settings></PelqML>\n";

} // namespace

class ShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clashesAreFound();
    void noWindowHasAmbiguousKeys_data();
    void noWindowHasAmbiguousKeys();
    void shiftF1ShowsWhatsThis_data();
    void shiftF1ShowsWhatsThis();

private:
    QWidget *windowFor(const QString &window, std::unique_ptr<QWidget> &made);
    std::unique_ptr<tApplication> app;
};

void ShortcutsTest::initTestCase()
{
    const QString userDb = testsupport::freshHome() + QStringLiteral("/Zevuze.sq");
    {
        tFileXsDb xs(nullptr, testsupport::dataDbPath(), userDb);
        xs.saveSettingsText(QString::fromLatin1(settingsText));
    }
    app = testsupport::startApplication(testsupport::dataDbPath(), userDb);
    QVERIFY(app->mainWidget());
    QVERIFY(app->languageManager());
}

void ShortcutsTest::cleanupTestCase()
{
    if (app && app->languageManager())
        app->languageManager()->setLanguageByName(QStringLiteral("English"));
    app.reset();
}

void ShortcutsTest::clashesAreFound()
{
    // The check itself: the ways of writing one press, and two mnemonics.
    QWidget window;
    auto *plus = new QAction(&window);
    plus->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::SHIFT | Qt::Key_Equal)});
    window.addAction(plus);
    auto *minus = new QAction(&window);
    minus->setShortcut(QKeySequence(Qt::Key_Minus));
    window.addAction(minus);
    new QPushButton(QStringLiteral("&Help"), &window);
    auto *label = new QLabel(QStringLiteral("&Home"), &window);
    label->setBuddy(new QPushButton(QStringLiteral("Go"), &window));
    new QPushButton(QStringLiteral("&Find"), &window);
    const QStringList clashes = clashesOf(&window);
    QCOMPARE(clashes.size(), 2);
    QVERIFY(clashes.at(0).startsWith(QStringLiteral("+: ")));
    QVERIFY(clashes.at(1).startsWith(QStringLiteral("Alt+H: ")));
}

// The windows made for one look, as their owners make them; `made` owns
// those made here.
QWidget *ShortcutsTest::windowFor(const QString &window, std::unique_ptr<QWidget> &made)
{
    MainWidget *main = app->mainWidget();
    QWidget *shown = nullptr;
    if (window == "main window") {
        shown = main;
    } else if (window == "help viewer") {
        // The main window builds the help window when Help is first used.
        main->findChild<QAction *>(QStringLiteral("ActHelp"))->trigger();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<HelpWindow *>(w))
                shown = w;
    } else if (window == "New Game") {
        shown = main->pickMapDialog();
    } else if (window == "players") {
        made = std::make_unique<EditPlayersDialog>(app.get(), main, "PlayerDlg", true);
    } else if (window == "settings") {
        shown = main->findChild<QDialog *>(QStringLiteral("SettingsDlg"));
    } else if (window == "statistics") {
        made = std::make_unique<StatsDialog>(app.get(), main, "StatsWidg");
    } else if (window == "About") {
        made = std::make_unique<AboutDialog>(app.get(), nullptr, QStringLiteral("AboutDialog"));
    } else if (window == "Level Editor") {
        made = std::make_unique<LevelEditorDialog>(app.get(), main, "LevelEditorDialog", true);
    } else if (window == "worksheets") {
        made = std::make_unique<PrintDialog>(QStringLiteral("Map-Feature (Level)"), app.get(), main,
                                             QStringLiteral("PrintDlg"));
    }
    if (made)
        shown = made.get();
    return shown;
}

void ShortcutsTest::noWindowHasAmbiguousKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    const QStringList windows{"main window", "help viewer", "New Game", "players", "settings", "statistics",
                              "About",       "Level Editor", "worksheets"};
    for (const QString &language : app->languageManager()->languageNames())
        for (const QString &window : windows)
            QTest::addRow("%s, %s", qPrintable(language), qPrintable(window)) << language << window;
}

void ShortcutsTest::noWindowHasAmbiguousKeys()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    tLanguageManager *languages = app->languageManager();
    if (languages->currentName() != language)
        languages->setLanguageByName(language);
    QCOMPARE(languages->currentName(), language);

    std::unique_ptr<QWidget> made;
    QWidget *shown = windowFor(window, made);
    QVERIFY2(shown, qPrintable(window));

    const QStringList clashes = clashesOf(shown);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

// The What's This popup that Qt shows, if any.
static QWidget *whatsThisPopup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "QWhatsThat") == 0)
            return w;
    return nullptr;
}

void ShortcutsTest::shiftF1ShowsWhatsThis_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"New Game", "players", "settings", "statistics", "Level Editor", "worksheets"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// In every dialog with help texts, Shift+F1 on each control that takes the
// keyboard focus shows a What's This text (the control's own or, for one
// without, its dialog's): most window managers draw no context-help button.
void ShortcutsTest::shiftF1ShowsWhatsThis()
{
    QFETCH(QString, window);
    app->languageManager()->setLanguageByName(QStringLiteral("English"));
    std::unique_ptr<QWidget> made;
    QWidget *shown = windowFor(window, made);
    QVERIFY(shown);
    QVERIFY(shown->windowFlags() & Qt::WindowContextHelpButtonHint);
    shown->show();
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));

    auto helpOf = [shown](QWidget *w) {
        for (; w; w = w->parentWidget()) {
            if (!w->whatsThis().isEmpty())
                return w->whatsThis();
            if (w == shown)
                break;
        }
        return QString();
    };
    int own = 0;
    QStringList silent;
    for (QWidget *w : shown->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        QVERIFY2(!helpOf(w).isEmpty(), qPrintable(w->objectName()));
        own += w->whatsThis().isEmpty() ? 0 : 1;
        w->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key_F1, Qt::ShiftModifier);
        if (!whatsThisPopup())
            silent << QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
        QWhatsThis::hideText();
        QTRY_VERIFY(!whatsThisPopup());
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral(", "))));
    QVERIFY2(own >= 2, qPrintable(QString::number(own)));
    shown->hide();
}

QUORVIA_TEST_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"
