// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the windows of the program: the catalogues stored as
// qt_pt.qm and qt_ga.qm in the data database are European Portuguese and
// Irish, and cover the buttons, menus and dialogs a user meets.
#include "testsupport.h"

#include "app/MainWidget.h"
#include "app/application.h"
#include "dialogs/LevelEditorDialog.h"
#include "dialogs/StatsDialog.h"
#include "help/AboutDialog.h"
#include "help/HelpWindow.h"
#include "mapview/PrintDialog.h"
#include "newgame/PickMapDialog.h"
#include "newgame/PlayerWidget.h"
#include "services/GetNameDialog.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <memory>

namespace {

QStringList buttonTexts(const QList<QAbstractButton *> &buttons)
{
    QStringList texts;
    for (QAbstractButton *b : buttons)
        texts << b->text();
    texts.sort();
    return texts;
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && !a->menu())
            texts << a->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    return texts;
}

// Answers from a Qt catalogue and notes every text of Qt's own contexts that
// it leaves untranslated ("context | source", then " | comment" for a text
// with a disambiguating comment).
class MissRecorder : public QTranslator
{
public:
    QTranslator catalogue;
    QSet<QString> ownContexts; // the program's contexts: not Qt's texts
    mutable QSet<QString> misses;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QString text = catalogue.translate(context, source, disambiguation, n);
        const QString ctx = QString::fromUtf8(context);
        if (text.isEmpty() && source && *source && !ownContexts.contains(ctx))
            misses.insert(ctx + QStringLiteral(" | ") + QString::fromUtf8(source)
                          + (disambiguation && *disambiguation
                                 ? QStringLiteral(" | ") + QString::fromUtf8(disambiguation)
                                 : QString()));
        return text;
    }
};

// The contexts of the program's own translation sources.
QSet<QString> programContexts()
{
    QSet<QString> contexts;
    static const QRegularExpression name(QStringLiteral("<name>([^<]*)</name>"));
    const QDir dir(testsupport::sourceDir() + QStringLiteral("/data/lang"));
    for (const QString &file : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto it = name.globalMatch(text); it.hasNext();)
            contexts.insert(it.next().captured(1));
    }
    return contexts;
}

// The key names of the shortcuts shown in the windows and menus walked.
QSet<QString> keyNames;

void noteKeys(const QList<QAction *> &actions)
{
    static const QRegularExpression functionKey(QStringLiteral("^F\\d+$"));
    for (QAction *action : actions)
        for (const QKeySequence &key : action->shortcuts())
            for (const QString &part : key.toString(QKeySequence::PortableText).split(QLatin1Char('+')))
                keyNames.insert(functionKey.match(part).hasMatch() ? QStringLiteral("F%1") : part);
}

// Closes the next pop-up menu that opens, so that a menu run by a widget's
// own context-menu handler returns.
void closeNextPopup()
{
    auto *timer = new QTimer;
    auto *waited = new int(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, waited] {
        QWidget *popup = QApplication::activePopupWidget();
        if (popup) {
            noteKeys(popup->actions());
            popup->close();
        }
        if (popup || ++*waited > 300) {
            timer->stop();
            timer->deleteLater();
            delete waited;
        }
    });
    timer->start();
}

void openContextMenu(QWidget *w)
{
    closeNextPopup();
    const QPoint pos(w->width() / 2, w->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, w->mapToGlobal(pos));
    QApplication::sendEvent(w, &event);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Shows a window as the user sees it and opens every menu Qt builds for its
// widgets: line edits, text views, spin boxes, scroll bars, selectable
// labels, a dialog's What's This menu, a main window's tool bar menu.
void walk(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->grab();
    auto helpOf = [window](QWidget *w) {
        for (; w && w != window; w = w->parentWidget())
            if (!w->whatsThis().isEmpty())
                return true;
        return !window->whatsThis().isEmpty();
    };
    bool whatsThisMenu = !qobject_cast<QDialog *>(window);
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        std::unique_ptr<QMenu> menu;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            menu.reset(edit->createStandardContextMenu());
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            menu.reset(text->createStandardContextMenu());
        if (menu)
            noteKeys(menu->actions());
        if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QScrollBar *>(w))
            openContextMenu(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse)) {
                openContextMenu(label);
            } else if (!whatsThisMenu && helpOf(label)) {
                openContextMenu(label); // the dialog's own What's This menu
                whatsThisMenu = true;
            }
        }
    }
    if (auto *main = qobject_cast<QMainWindow *>(window))
        delete main->createPopupMenu();
    noteKeys(window->findChildren<QAction *>());
}

} // namespace

class QtCataloguesTest : public QObject
{
    Q_OBJECT
    QTemporaryDir userDir;
    std::unique_ptr<tFileXsDb> files;
    std::unique_ptr<tApplication> app;

private slots:
    void initTestCase()
    {
        QVERIFY(userDir.isValid());
        files = std::make_unique<tFileXsDb>(nullptr, testsupport::dataDbPath(),
                                            userDir.path() + QStringLiteral("/User.sq"));
    }

    void buttonsMenusAndDialogs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("buttonBox");  // Save Cancel Close Yes No, sorted
        QTest::addColumn<QStringList>("messageBox"); // Ok Cancel Discard Apply, sorted
        QTest::addColumn<QStringList>("editMenu");   // the line edit's context menu
        QTest::addColumn<QStringList>("notAllowed"); // Brazilian or English words
        QTest::newRow("pt") << "qt_pt.qm"
            << QStringList({"Cancelar", "Fechar", "Guardar", "&Não", "&Sim"})
            << QStringList({"Aplicar", "Cancelar", "Descartar", "OK"})
            << QStringList({"&Anular", "&Refazer", "Cor&tar", "&Copiar", "Co&lar", "Eliminar", "Selecionar tudo"})
            << QStringList({"Salvar", "Excluir", "Arquivo", "Desfazer", "Save", "Cancel"});
        QTest::newRow("ga") << "qt_ga.qm"
            << QStringList({"Cealaigh", "Dún", "&Níl", "Sábháil", "&Tá"})
            << QStringList({"Caith uait", "Cealaigh", "Cuir i bhfeidhm", "OK"})
            << QStringList({"&Cealaigh", "&Athdhéan", "&Gearr", "Cói&peáil", "G&reamaigh", "Scrios",
                            "Roghnaigh gach rud"})
            << QStringList({"Save", "Cancel", "Close", "&Yes", "&No", "Delete", "Select All"});
    }
    void buttonsMenusAndDialogs()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, buttonBox);
        QFETCH(QStringList, messageBox);
        QFETCH(QStringList, editMenu);
        QFETCH(QStringList, notAllowed);

        const QByteArray data = files->loadLangData(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        QTranslator translator;
        QVERIFY(translator.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size())));
        QVERIFY(QCoreApplication::installTranslator(&translator));

        QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Close
                             | QDialogButtonBox::Yes | QDialogButtonBox::No);
        QStringList sorted = buttonBox;
        sorted.sort();
        QCOMPARE(buttonTexts(box.buttons()), sorted);

        QMessageBox message(QMessageBox::Question, QStringLiteral("Quorvia"), QStringLiteral("?"),
                            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Discard | QMessageBox::Apply);
        sorted = messageBox;
        sorted.sort();
        QCOMPARE(buttonTexts(message.buttons()), sorted);

        QLineEdit edit(QStringLiteral("Éire"));
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QCOMPARE(menuTexts(menu.get()), editMenu);

        // Nothing of Brazilian Portuguese or English is left in these texts.
        const QStringList all = buttonTexts(box.buttons()) + buttonTexts(message.buttons()) + menuTexts(menu.get());
        for (const QString &word : notAllowed)
            QVERIFY2(!all.contains(word), qPrintable(word));

        QCoreApplication::removeTranslator(&translator);
        QDialogButtonBox english(QDialogButtonBox::Save);
        QCOMPARE(english.buttons().at(0)->text(), QStringLiteral("Save"));
    }

    // Every window of the program, with the menus Qt builds in it, the print
    // dialog with its options, properties (page setup, paper sizes) and file
    // dialog, and a message box: each Qt text they show is in the catalogue.
    // A failure lists the texts that are not.
    void everyQtTextOfTheWindows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("pt") << "pt";
        QTest::newRow("ga") << "ga";
    }
    void everyQtTextOfTheWindows()
    {
        QFETCH(QString, code);
        if (!app) {
            const QString userDb = testsupport::freshHome() + QStringLiteral("/Zevuze.sq");
            testsupport::seedSettings(userDb);
            app = testsupport::startApplication(testsupport::dataDbPath(), userDb);
        }
        QVERIFY(app && app->mainWidget());
        tLanguageManager *languages = app->languageManager();
        languages->setLanguage(languages->findLanguageByCode(code));
        QCOMPARE(languages->currentCode(), code);

        MissRecorder recorder;
        recorder.ownContexts = programContexts();
        QVERIFY(recorder.ownContexts.contains(QStringLiteral("HelpWindow")));
        const QByteArray data = files->loadLangData(QStringLiteral("qt_%1.qm").arg(code));
        QVERIFY(recorder.catalogue.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size())));
        QVERIFY(QCoreApplication::installTranslator(&recorder));

        MainWidget *main = app->mainWidget();
        walk(main);
        main->findChild<QAction *>(QStringLiteral("ActHelp"))->trigger();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<HelpWindow *>(w)) {
                walk(w);
                w->hide();
            }
        for (QWidget *dialog : {static_cast<QWidget *>(main->pickMapDialog()),
                                static_cast<QWidget *>(main->findChild<QDialog *>(QStringLiteral("SettingsDlg")))}) {
            walk(dialog);
            dialog->hide();
        }
        {
            EditPlayersDialog players(app.get(), main, "PlayerDlg", true);
            walk(&players);
            StatsDialog stats(app.get(), main, "StatsWidg");
            walk(&stats);
            AboutDialog about(app.get(), nullptr, QStringLiteral("AboutDialog"));
            walk(&about);
            LevelEditorDialog editor(app.get(), main, "LevelEditorDialog", true);
            walk(&editor);
            PrintDialog sheets(QStringLiteral("Map-Feature (Level)"), app.get(), main, QStringLiteral("PrintDlg"));
            walk(&sheets);
            GetNameDialog name(QStringLiteral("Level"), false, app.get(), main);
            walk(&name);
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvia"), QStringLiteral("?"), QMessageBox::Ok, main);
            walk(&box);
        }

        // The system print dialog, as worksheets and the help window run it.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog print(&printer, main);
        walk(&print);
        auto *buttons = print.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        for (QAbstractButton *b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole) {
                b->click(); // the options, shown and hidden again
                b->click();
            }
        auto *properties = print.findChild<QPushButton *>(QStringLiteral("properties"));
        QVERIFY(properties);
        QVERIFY(properties->isEnabled());
        bool walked = false;
        testsupport::onNextModal([&walked](QWidget *modal) {
            walk(modal);
            walked = true;
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
        });
        properties->click();
        QVERIFY(walked);
        walked = false;
        testsupport::onNextModal([&walked](QWidget *modal) {
            walked = qobject_cast<QFileDialog *>(modal) != nullptr;
            walk(modal);
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
        });
        auto *browse = print.findChild<QToolButton *>(QStringLiteral("fileBrowser"));
        QVERIFY(browse);
        browse->setEnabled(true);
        browse->click();
        QVERIFY(walked);
        print.hide();

        QCoreApplication::removeTranslator(&recorder);
        languages->setLanguage(languages->findLanguageByCode(QStringLiteral("en")));
        // Qt translates its whole table of key names to read a key sequence:
        // of those, the names that the shortcuts shown use count.
        QStringList misses;
        for (const QString &miss : recorder.misses) {
            const QStringList parts = miss.split(QStringLiteral(" | "));
            if (parts.at(0) != QLatin1String("QShortcut") || keyNames.contains(parts.value(1)))
                misses << miss;
        }
        misses.sort();
        QVERIFY2(misses.isEmpty(), qPrintable(QStringLiteral("%1 untranslated:\n").arg(misses.size())
                                              + misses.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase() { app.reset(); }

    // The print dialog, its page setup, the file dialog it opens, the scroll
    // bars' menu and What's This speak the language too.
    void printAndFileDialogTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("pt") << "qt_pt.qm";
        QTest::newRow("ga") << "qt_ga.qm";
    }
    void printAndFileDialogTexts()
    {
        QFETCH(QString, file);
        const QByteArray data = files->loadLangData(file);
        QTranslator translator;
        QVERIFY(translator.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size())));
        for (const auto &[context, source] : {std::pair{"QPrintDialog", "Print"},
                                              std::pair{"QPrintSettingsOutput", "Copies:"},
                                              std::pair{"QPageSetupWidget", "Landscape"},
                                              std::pair{"QFileDialog", "File &name:"},
                                              std::pair{"QScrollBar", "Scroll here"},
                                              std::pair{"QWhatsThisAction", "What's This?"}}) {
            const QString text = translator.translate(context, source);
            QVERIFY2(!text.isEmpty() && text != QLatin1String(source), source);
        }
    }
};

QUORVIA_TEST_MAIN(QtCataloguesTest)
#include "tst_qtcatalogues.moc"
