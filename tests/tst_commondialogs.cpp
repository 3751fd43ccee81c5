// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog (line-edit and combo mode, name checks, entered characters),
// the message box and the button-row layout, driven through their widgets.
#include "tests/testsupport.h"

#include "app/application.h"
#include "services/GetNameDialog.h"
#include "services/HButtLayout.h"
#include "services/IconManager.h"
#include "services/MessageBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// What a message box showed, and which button answered it.
struct Shown {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next modal message box with `answer`, recording what it showed.
void answerNextMessage(QList<Shown> *shown, QMessageBox::StandardButton answer)
{
    testsupport::onNextModal([shown, answer](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            shown->append(Shown{"not a message box", w->metaObject()->className(), QMessageBox::NoIcon});
            w->close();
            return;
        }
        shown->append(Shown{box->windowTitle(), box->text(), box->icon()});
        if (QAbstractButton *b = box->button(answer))
            b->click();
        else
            box->reject();
    });
}

QLineEdit *editOf(GetNameDialog *dlg)
{
    if (auto *combo = qobject_cast<QComboBox *>(dlg->activeInput()))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(dlg->activeInput());
}

// Runs getName with `steps` applied to the open dialog; the dialog is
// cancelled afterwards if the steps left it open, so a failed step never hangs.
QString runGetName(GetNameDialog *dlg, const QStringList &existing, const QString &proposal,
                   std::function<void(GetNameDialog *)> steps)
{
    testsupport::onNextModal([dlg, steps](QWidget *w) {
        if (w == dlg)
            steps(dlg);
        if (dlg->isVisible())
            dlg->reject();
    });
    return dlg->getName(existing, proposal);
}

void typeName(GetNameDialog *dlg, const QString &text)
{
    QLineEdit *edit = editOf(dlg);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QList<QPushButton *> buttonsOf(QWidget *w)
{
    return w->findChildren<QPushButton *>();
}

} // namespace

class TestCommonDialogs : public QObject
{
    Q_OBJECT

private slots:
    void nameDialogBuild_data()
    {
        QTest::addColumn<bool>("useCombo");
        QTest::newRow("line edit") << false;
        QTest::newRow("combo") << true;
    }
    void nameDialogBuild()
    {
        QFETCH(bool, useCombo);
        QWidget window;
        GetNameDialog dlg("Player", useCombo, nullptr, &window, "Pnd", true);
        QCOMPARE(dlg.objectName(), QString("Pnd"));
        QCOMPARE(dlg.windowTitle(), QString("New Player"));
        QCOMPARE(dlg.windowModality(), Qt::WindowModal);
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto *label = dlg.findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QString("Enter Player Name:"));

        auto *ok = dlg.findChild<QPushButton *>("ButtOk");
        auto *cancel = dlg.findChild<QPushButton *>("ButtCancel");
        QVERIFY(ok && cancel);
        QCOMPARE(ok->text(), QString("Ok"));
        QCOMPARE(cancel->text(), QString("Cancel"));
        QVERIFY(ok->isDefault());
        // Buttons in one row, OK first.
        QCOMPARE(ok->y(), cancel->y());

        auto *edit = dlg.findChild<QLineEdit *>("Ed");
        auto *combo = dlg.findChild<QComboBox *>("CBox");
        QVERIFY(edit && combo && combo->isEditable());
        QCOMPARE(dlg.activeInput(), useCombo ? static_cast<QWidget *>(combo) : edit);
        QCOMPARE(dlg.inactiveInput(), useCombo ? static_cast<QWidget *>(edit) : combo);

        // Shown, the inactive input stays hidden and the label stands above the active one.
        runGetName(&dlg, {}, QString(), [&](GetNameDialog *d) {
            QVERIFY(d->activeInput()->isVisible());
            QVERIFY(!d->inactiveInput()->isVisible());
            QVERIFY(label->y() < d->activeInput()->y());
            QVERIFY(d->activeInput()->y() < ok->y());
            QTRY_VERIFY(d->activeInput()->hasFocus() || editOf(d)->hasFocus());
        });
    }

    void buttonIcons()
    {
        // The buttons carry icons 0 and 1 of the application object's icon manager.
        const QString userDb = testsupport::freshHome() + "/Zevuze.sq";
        // Whatever start-up opens modally (a first-run question, New Game) is closed.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        closer.start(20);
        tApplication application(qApp, testsupport::dataDbPath(), userDb);
        closer.stop();
        tIconManager *icons = application.iconManager();
        if (!icons)
            QSKIP("the application object builds no icon manager yet");
        if (icons->pixmap(0).isNull() || icons->pixmap(1).isNull())
            QSKIP("bin/Daredo.sq holds no icons yet (the icon art is not in the data database)");
        GetNameDialog dlg("Level", true, &application, nullptr, "GetLevelNameDlg", true);
        const struct { const char *button; int icon; } expected[] = {{"ButtOk", 0}, {"ButtCancel", 1}};
        for (const auto &e : expected) {
            auto *b = dlg.findChild<QPushButton *>(e.button);
            QVERIFY(b);
            const QPixmap &pm = icons->pixmap(e.icon);
            QVERIFY2(!b->icon().isNull(), e.button);
            QCOMPARE(b->icon().pixmap(pm.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                     pm.toImage().convertToFormat(QImage::Format_ARGB32));
        }
        // Without an application object the buttons simply have no icons.
        GetNameDialog bare("Level", true, nullptr);
        QVERIFY(bare.findChild<QPushButton *>("ButtOk")->icon().isNull());
    }

    void takenNameInLineEditMode()
    {
        GetNameDialog dlg("Player", false, nullptr, nullptr, "Pnd", true);
        QList<Shown> shown;
        bool stayedOpen = false;
        QString textAfter;
        const QString name = runGetName(&dlg, {"Anna", "Ben"}, QString(), [&](GetNameDialog *d) {
            typeName(d, " Anna ");
            answerNextMessage(&shown, QMessageBox::Ok);
            QTest::keyClick(editOf(d), Qt::Key_Return);
            stayedOpen = d->isVisible();
            textAfter = editOf(d)->text();
            typeName(d, "anna");
            QTest::keyClick(editOf(d), Qt::Key_Return);
        });
        QVERIFY(stayedOpen);
        QCOMPARE(textAfter, QString(" Anna "));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QString("Invalid Name"));
        QCOMPARE(shown[0].text, QString("Player with this name already exists..please enter a new/unique name"));
        QCOMPARE(shown[0].icon, QMessageBox::Critical);
        QCOMPARE(name, QString("anna"));
    }

    void emptyName_data()
    {
        QTest::addColumn<bool>("useCombo");
        QTest::addColumn<QString>("typed");
        QTest::newRow("line edit, blanks") << false << "   ";
        QTest::newRow("line edit, nothing") << false << "";
        QTest::newRow("combo, blanks") << true << "  ";
    }
    void emptyName()
    {
        QFETCH(bool, useCombo);
        QFETCH(QString, typed);
        GetNameDialog dlg("Level", useCombo, nullptr);
        QList<Shown> shown;
        bool stayedOpen = false;
        const QString name = runGetName(&dlg, {"Mine"}, QString(), [&](GetNameDialog *d) {
            typeName(d, typed);
            answerNextMessage(&shown, QMessageBox::Ok);
            QTest::mouseClick(d->findChild<QPushButton *>("ButtOk"), Qt::LeftButton);
            stayedOpen = d->isVisible();
            QTest::keyClick(editOf(d), Qt::Key_Escape);
        });
        QVERIFY(stayedOpen);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QString("Invalid Name"));
        QCOMPARE(shown[0].text, QString("Please enter a non-empty name"));
        QCOMPARE(shown[0].icon, QMessageBox::Critical);
        // Escape cancels: a null name, not an empty one.
        QVERIFY(name.isNull());
    }

    void cancelGivesNull()
    {
        GetNameDialog dlg("Player", false, nullptr);
        const QString name = runGetName(&dlg, {}, "Proposed", [](GetNameDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>("ButtCancel"), Qt::LeftButton);
        });
        QVERIFY(name.isNull());
    }

    void replaceInComboMode_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("no") << QMessageBox::No;
        QTest::newRow("yes") << QMessageBox::Yes;
    }
    void replaceInComboMode()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        GetNameDialog dlg("Level", true, nullptr, nullptr, "GetLevelNameDlg", true);
        QList<Shown> shown;
        bool stayedOpen = false;
        const QString name = runGetName(&dlg, {"Islands", "Rivers"}, QString(), [&](GetNameDialog *d) {
            auto *combo = qobject_cast<QComboBox *>(d->activeInput());
            combo->setCurrentIndex(1);
            answerNextMessage(&shown, answer);
            QTest::mouseClick(d->findChild<QPushButton *>("ButtOk"), Qt::LeftButton);
            stayedOpen = d->isVisible();
        });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QString("Name already exists"));
        QCOMPARE(shown[0].text, QString("Level with this name already exists..are you sure you want to replace it?"));
        QCOMPARE(shown[0].icon, QMessageBox::Warning);
        if (answer == QMessageBox::Yes) {
            QVERIFY(!stayedOpen);
            QCOMPARE(name, QString("Rivers"));
        } else {
            QVERIFY(stayedOpen);
            QVERIFY(name.isNull());
        }
    }

    void comboProposal_data()
    {
        QTest::addColumn<QString>("proposal");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<int>("index");
        QTest::newRow("none") << QString() << "" << -1;
        QTest::newRow("an entry") << "Rivers" << "Rivers" << 1;
        QTest::newRow("new") << "Lakes" << "Lakes" << -1;
        QTest::newRow("other case") << "rivers" << "rivers" << -1;
    }
    void comboProposal()
    {
        // The proposal, never the first entry by chance, stands in the field;
        // the list holds the existing names in their order.
        QFETCH(QString, proposal);
        QFETCH(QString, shownText);
        QFETCH(int, index);
        GetNameDialog dlg("Level", true, nullptr);
        QString text;
        int current = -2;
        QStringList items;
        const QString name = runGetName(&dlg, {"Islands", "Rivers"}, proposal, [&](GetNameDialog *d) {
            auto *combo = qobject_cast<QComboBox *>(d->activeInput());
            text = d->currentName();
            current = combo->currentIndex();
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // A new name typed and accepted is not added to the list.
            typeName(d, "Capitals");
            QTest::mouseClick(d->findChild<QPushButton *>("ButtOk"), Qt::LeftButton);
        });
        QCOMPARE(text, shownText);
        QCOMPARE(current, index);
        QCOMPARE(items, QStringList({"Islands", "Rivers"}));
        QCOMPARE(name, QString("Capitals"));
    }

    void forbiddenCharactersRemoved_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "Anna" << "Anna";
        QTest::newRow("control") << QString("An\x01n\x1F" "a") << "Anna";
        QTest::newRow("nul") << QString("Ben") + QChar(0) + "x" << "Benx";
        QTest::newRow("noncharacters") << QString("A") + QChar(0xFFFE) + QChar(0xFFFF) + "B" << "AB";
        QTest::newRow("lone surrogates") << QString("A") + QChar(0xD800) + "B" + QChar(0xDC00) << "AB";
        QTest::newRow("pair kept") << QString::fromUtf8("Ann \xF0\x9F\x8C\x8D") << QString::fromUtf8("Ann \xF0\x9F\x8C\x8D");
        QTest::newRow("wide kept") << QString::fromUtf8("Ōisín Ó Sé 東京 Łódź") << QString::fromUtf8("Ōisín Ó Sé 東京 Łódź");
        QTest::newRow("markup kept") << "<b>&amp;\"'</b>" << "<b>&amp;\"'</b>";
        QTest::newRow("tab kept") << "A\tB" << "A\tB";
    }
    void forbiddenCharactersRemoved()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(removeXmlForbiddenChars(in), out);
    }

    void forbiddenCharactersRemovedWhenEntered_data()
    {
        QTest::addColumn<bool>("useCombo");
        QTest::newRow("line edit") << false;
        QTest::newRow("combo") << true;
    }
    void forbiddenCharactersRemovedWhenEntered()
    {
        QFETCH(bool, useCombo);
        GetNameDialog dlg("Player", useCombo, nullptr);
        QString afterPaste;
        int cursor = -1;
        const QString name = runGetName(&dlg, {"Anna"}, QString(), [&](GetNameDialog *d) {
            QLineEdit *edit = editOf(d);
            QTest::keyClicks(edit, "Sean");
            QGuiApplication::clipboard()->setText(QString("\x02") + QChar(0xFFFE) + QString::fromUtf8(" Ó\x07"));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            afterPaste = edit->text();
            cursor = edit->cursorPosition();
            QTest::keyClicks(edit, "!");
            QTest::mouseClick(d->findChild<QPushButton *>("ButtOk"), Qt::LeftButton);
        });
        QCOMPARE(afterPaste, QString::fromUtf8("Sean Ó"));
        QCOMPARE(cursor, 6);
        QCOMPARE(name, QString::fromUtf8("Sean Ó!"));
    }

    void messageBoxButtons_data()
    {
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<QString>("press"); // a button's object name, or a key
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("result");
        QTest::newRow("one button, ok") << QString() << QString() << "ButtOk" << QStringList{"Ok"} << 1;
        QTest::newRow("one button, escape") << QString() << QString() << "Escape" << QStringList{"Ok"} << 0;
        QTest::newRow("two, yes") << "Yes" << "No" << "ButtOk" << QStringList{"Yes", "No"} << 1;
        QTest::newRow("two, no") << "Yes" << "No" << "ButtCancel" << QStringList{"Yes", "No"} << 0;
        QTest::newRow("two, return") << QString() << "Stay" << "Return" << QStringList{"Ok", "Stay"} << 1;
        QTest::newRow("two, escape") << QString() << "Stay" << "Escape" << QStringList{"Ok", "Stay"} << 0;
    }
    void messageBoxButtons()
    {
        QFETCH(QString, okText);
        QFETCH(QString, cancelText);
        QFETCH(QString, press);
        QFETCH(QStringList, labels);
        QFETCH(int, result);
        QWidget window;
        window.show();
        QString caption;
        QString text;
        QStringList shownLabels;
        bool iconless = true;
        bool windowModal = false;
        testsupport::onNextModal([&](QWidget *w) {
            caption = w->windowTitle();
            windowModal = w->windowModality() == Qt::WindowModal;
            if (auto *label = w->findChild<QLabel *>())
                text = label->text();
            // Left to right, as they stand in the row.
            QList<QPushButton *> buttons = buttonsOf(w);
            std::sort(buttons.begin(), buttons.end(),
                      [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
            for (QPushButton *b : buttons) {
                shownLabels << b->text();
                iconless = iconless && b->icon().isNull();
            }
            if (press == "Escape")
                QTest::keyClick(w, Qt::Key_Escape);
            else if (press == "Return")
                QTest::keyClick(w, Qt::Key_Return);
            else if (auto *b = w->findChild<QPushButton *>(press))
                QTest::mouseClick(b, Qt::LeftButton);
            if (w->isVisible())
                w->close();
        });
        const int got = messageBox(&window, "Quit", "<b>Really</b> quit?", okText, cancelText);
        QCOMPARE(got, result);
        QCOMPARE(caption, QString("Quit"));
        QCOMPARE(text, QString("<b>Really</b> quit?"));
        QCOMPARE(shownLabels, labels);
        QVERIFY(iconless);
        QVERIFY(windowModal);
    }

    void messageBoxRichText()
    {
        QString plain;
        testsupport::onNextModal([&](QWidget *w) {
            auto *label = w->findChild<QLabel *>();
            if (label) {
                QCOMPARE(label->textFormat(), Qt::AutoText);
                // Rich text: the tags are not shown, so the label is narrower
                // than the same characters as plain text.
                QLabel asPlain(label->text());
                asPlain.setTextFormat(Qt::PlainText);
                plain = label->sizeHint().width() < asPlain.sizeHint().width() ? "rich" : "plain";
            }
            w->close();
        });
        QCOMPARE(messageBox(nullptr, "Caption", "<p><b>Bold</b> and <i>italic</i></p>"), 0);
        QCOMPARE(plain, QString("rich"));
    }

    void buttonRowLayouts()
    {
        QWidget w;
        auto *onWidget = new tHButtLayout(&w, 7, 3, "Row");
        QCOMPARE(w.layout(), onWidget);
        QCOMPARE(onWidget->contentsMargins(), QMargins(7, 7, 7, 7));
        QCOMPARE(onWidget->spacing(), 3);
        QCOMPARE(onWidget->objectName(), QString("Row"));

        auto *inBox = new tHButtLayout(onWidget, 4);
        QCOMPARE(onWidget->count(), 1);
        QCOMPARE(onWidget->itemAt(0)->layout(), inBox);
        QCOMPARE(inBox->spacing(), 4);

        QWidget g;
        auto *grid = new QGridLayout(&g);
        auto *inGrid = new tHButtLayout(grid);
        QCOMPARE(grid->count(), 1);
        QCOMPARE(grid->itemAt(0)->layout(), inGrid);

        tHButtLayout free;
        QVERIFY(free.objectName().isEmpty());
        QVERIFY(!free.parent());
    }
};

QUORVIA_TEST_MAIN(TestCommonDialogs)
#include "tst_commondialogs.moc"
