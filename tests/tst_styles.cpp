// SPDX-License-Identifier: GPL-3.0-or-later
// The own styles: installing by key, textured palettes, round shapes, the
// fallback for missing pictures and the return to the start-up palette.
#include "testsupport.h"

#include "app/MainWidget.h"
#include "game/ScoreWidget.h"
#include "app/application.h"
#include "look/Style.h"
#include "look/StyleManager.h"
#include "look/StyleMetal.h"
#include "look/StyleRound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QRegularExpression>
#include <QSlider>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QHeaderView>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QStyle *makeOwnStyle(tApplication *app, const QString &key)
{
    if (key == QLatin1String("Metal"))
        return new tStyleMetal(app);
    if (key == QLatin1String("Celtic Wood"))
        return new tStyle(app, "Celtic Wood", QStringLiteral("Wood_Button.png"), QStringLiteral("Wood_Bgd.png"));
    return new tStyleRound(app, "Celtic Wood - Round", QStringLiteral("Wood_Button.png"),
                           QStringLiteral("Wood_Bgd.png"));
}

// A small dialog with the usual controls, for looking at a style.
class Gallery : public QDialog
{
public:
    Gallery()
    {
        setObjectName(QStringLiteral("Gallery"));
        auto *v = new QVBoxLayout(this);
        v->setContentsMargins(10, 10, 10, 10);
        v->setSpacing(10);
        auto *menu = new QMenuBar(this);
        menu->addMenu(QStringLiteral("Game"));
        menu->addMenu(QStringLiteral("Help"));
        v->setMenuBar(menu);
        v->addWidget(new QLabel(QStringLiteral("Which country is marked on the map?"), this));
        auto *row = new QHBoxLayout;
        ok = new QPushButton(QStringLiteral("Ok"), this);
        ok->setDefault(true);
        row->addWidget(ok);
        plain = new QPushButton(QStringLiteral("Cancel"), this);
        row->addWidget(plain);
        pressed = new QPushButton(QStringLiteral("Pressed"), this);
        pressed->setCheckable(true);
        pressed->setChecked(true);
        row->addWidget(pressed);
        v->addLayout(row);
        combo = new QComboBox(this);
        combo->addItems({QStringLiteral("Europe"), QStringLiteral("Africa")});
        v->addWidget(combo);
        auto *edit = new QComboBox(this);
        edit->setEditable(true);
        edit->addItem(QStringLiteral("Custom level"));
        v->addWidget(edit);
        auto *group = new QGroupBox(QStringLiteral("Options"), this);
        auto *g = new QVBoxLayout(group);
        check = new QCheckBox(QStringLiteral("Flash the right answer"), group);
        check->setChecked(true);
        g->addWidget(check);
        g->addWidget(new QRadioButton(QStringLiteral("Small squares"), group));
        auto *disabled = new QCheckBox(QStringLiteral("Disabled option"), group);
        disabled->setEnabled(false);
        g->addWidget(disabled);
        v->addWidget(group);
        v->addWidget(new QLineEdit(QStringLiteral("Player name"), this));
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setValue(40);
        v->addWidget(slider);
        auto *bar = new QScrollBar(Qt::Horizontal, this);
        bar->setRange(0, 100);
        bar->setValue(30);
        v->addWidget(bar);
        resize(320, 380);
    }
    QPushButton *ok, *plain, *pressed;
    QComboBox *combo;
    QCheckBox *check;
};

QImage grabbed(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int distinctColours(const QImage &img, const QRect &area)
{
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            seen.insert(img.pixel(x, y));
    return seen.size();
}


// WCAG relative luminance of a colour and the contrast ratio of two.
double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of a control, found as the pixels that change when the text is
// taken away. Its legibility is the contrast that the glyphs' cores reach
// against what lies beneath them (anti-aliased edges are weaker);
// its ink is the colour of the strongest pixel.
struct TextLook {
    double legibility = 0;
    QRgb ink = 0;
    int pixels = 0;
};

TextLook textLook(const QImage &with, const QImage &without)
{
    TextLook look;
    QList<double> values;
    double best = 0;
    if (with.size() != without.size())
        return look;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b)
                continue;
            const double c = contrast(a, b);
            values << c;
            if (c > best) {
                best = c;
                look.ink = a;
            }
        }
    look.pixels = values.size();
    if (values.size() < 8)
        return look;
    std::sort(values.begin(), values.end(), std::greater<double>());
    // The glyphs' cores: a fixed number of the strongest pixels, so that
    // frames that move with the text (a group box's top line) do not count.
    look.legibility = values.at(std::min<qsizetype>(40, values.size() / 4));
    return look;
}

// One kind of control that the dialogs use, in a small window with a line
// edit that takes the focus when the control should not have it.
struct ControlHost {
    QWidget window;
    QLineEdit *sink = nullptr;
    QWidget *control = nullptr;  // enabled or disabled
    QWidget *grabbed = nullptr;  // what is grabbed
    std::function<void(bool)> showText;
    bool focus = false;
};

std::unique_ptr<ControlHost> makeControl(const QString &kind)
{
    auto host = std::make_unique<ControlHost>();
    auto *layout = new QVBoxLayout(&host->window);
    host->sink = new QLineEdit(&host->window);
    layout->addWidget(host->sink);
    const QString text = QStringLiteral("Which Country");
    if (kind == QLatin1String("push button") || kind == QLatin1String("default push button")) {
        auto *b = new QPushButton(text, &host->window);
        b->setDefault(kind.startsWith(QLatin1String("default")));
        host->showText = [b, text](bool on) { b->setText(on ? text : QString()); };
        host->control = b;
    } else if (kind == QLatin1String("check box")) {
        auto *b = new QCheckBox(text, &host->window);
        b->setChecked(true);
        host->showText = [b, text](bool on) { b->setText(on ? text : QString()); };
        host->control = b;
    } else if (kind.contains(QLatin1String("combo box"))) {
        auto *c = new QComboBox(&host->window);
        c->addItems({text, QStringLiteral("Africa")});
        c->setMinimumWidth(160);
        host->showText = [c, text](bool on) { c->setItemText(0, on ? text : QString()); };
        host->focus = kind.startsWith(QLatin1String("focused"));
        host->control = c;
    } else if (kind == QLatin1String("tool button")) {
        auto *b = new QToolButton(&host->window);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setText(text);
        host->showText = [b, text](bool on) { b->setText(on ? text : QStringLiteral(" ")); };
        host->control = b;
    } else if (kind == QLatin1String("header") || kind.contains(QLatin1String("tree row"))) {
        auto *t = new QTreeWidget(&host->window);
        t->setColumnCount(1);
        t->setHeaderLabels({text});
        auto *item = new QTreeWidgetItem(t, {text});
        new QTreeWidgetItem(t, {QStringLiteral("Africa")});
        t->setFixedSize(200, 90);
        if (kind == QLatin1String("header")) {
            host->showText = [t, text](bool on) { t->setHeaderLabels({on ? text : QString()}); };
            host->grabbed = t->header();
        } else {
            if (kind.startsWith(QLatin1String("selected")))
                t->setCurrentItem(item);
            else
                t->setCurrentItem(nullptr);
            host->showText = [item, text](bool on) { item->setText(0, on ? text : QString()); };
            host->grabbed = t->viewport();
        }
        host->control = t;
    } else if (kind == QLatin1String("group box")) {
        auto *g = new QGroupBox(text, &host->window);
        g->setMinimumSize(160, 40);
        host->showText = [g, text](bool on) { g->setTitle(on ? text : QString()); };
        host->control = g;
    }
    if (host->control)
        layout->addWidget(host->control);
    if (!host->grabbed)
        host->grabbed = host->control;
    return host;
}
} // namespace

class StylesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tApplication> app;
    QPalette startPalette;
    QFont startFont;

    tStyleManager *manager() const { return app->styleManager(); }

    // Installs an own style through the style manager when it offers the
    // style; otherwise as the manager would: start-up palette, then the style.
    void install(const QString &key)
    {
        if (manager()->customStyleNames().contains(tStyleManager::displayName(key))) {
            manager()->setStyle(key);
        } else {
            manager()->restoreDefaults();
            QApplication::setStyle(makeOwnStyle(app.get(), key));
        }
        // Windows learn of a new application palette through posted events.
        QCoreApplication::processEvents();
        QCOMPARE(manager()->currentStyleKey(), key);
    }

    void installPlain()
    {
        manager()->setStyle(QStringLiteral("Windows"));
        QCoreApplication::processEvents();
        QCOMPARE(manager()->currentStyleKey(), QStringLiteral("Windows"));
    }

private slots:
    void initTestCase()
    {
        const QString userDb = testsupport::freshHome() + QStringLiteral("/Zevuze.sq");
        app = testsupport::startApplication(testsupport::dataDbPath(), userDb);
        QVERIFY(app);
        QVERIFY(app->styleManager());
        startPalette = QApplication::palette();
        startFont = QApplication::font();
    }

    void cleanupTestCase()
    {
        installPlain();
        app.reset();
    }

    void sizeRules_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("border");
        QTest::newRow("7") << 7 << 2;
        QTest::newRow("9") << 9 << 2;
        QTest::newRow("10") << 10 << 3;
        QTest::newRow("20") << 20 << 3;
        QTest::newRow("21") << 21 << 5;
    }
    void sizeRules()
    {
        QFETCH(int, d);
        QFETCH(int, border);
        QCOMPARE(tStyleRound::borderWidthFor(d), border);
    }

    void comboArrowSpace_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("extra");
        QTest::newRow("7") << 7 << 6 << 9;
        QTest::newRow("8") << 8 << 6 << 9;
        QTest::newRow("13") << 13 << 11 << 16;
        QTest::newRow("14") << 14 << 7 << 10;
        QTest::newRow("20") << 20 << 10 << 15;
    }
    void comboArrowSpace()
    {
        QFETCH(int, height);
        QFETCH(int, arrow);
        QFETCH(int, extra);
        int a = -1;
        QCOMPARE(tStyleRound::comboArrowSpace(height, &a), extra);
        QCOMPARE(a, arrow);
    }

    void metalGradient()
    {
        const QColor top("#B9B9A5A54040"), bottom("#89896C6C1A1A");
        int h1, s1, v1, h2, s2, v2;
        top.getHsv(&h1, &s1, &v1);
        bottom.getHsv(&h2, &s2, &v2);
        QCOMPARE(tStyleMetal::gradientColour(top, bottom, 0, 1),
                 QColor::fromHsv((h1 + h2) / 2, (s1 + s2) / 2, (v1 + v2) / 2));
        QCOMPARE(tStyleMetal::gradientColour(top, bottom, 0, 12), QColor::fromHsv(h1, s1, v1));
        QCOMPARE(tStyleMetal::gradientColour(top, bottom, 11, 12), QColor::fromHsv(h2, s2, v2));
    }

    void installsByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("wood") << QStringLiteral("Celtic Wood");
        QTest::newRow("round") << QStringLiteral("Celtic Wood - Round");
        QTest::newRow("metal") << QStringLiteral("Metal");
    }
    void installsByKey()
    {
        QFETCH(QString, key);
        install(key);
        QVERIFY(qobject_cast<tStyle *>(QApplication::style()));
        QCOMPARE(manager()->currentDisplayName(), key);
        const QPalette pal = QApplication::palette();
        QCOMPARE(pal.brush(QPalette::Active, QPalette::Window).style(), Qt::TexturePattern);
        QVERIFY(!pal.brush(QPalette::Active, QPalette::Window).texture().isNull());
        QCOMPARE(pal.brush(QPalette::Active, QPalette::Mid).style(), Qt::TexturePattern);
        QCOMPARE(pal.color(QPalette::Active, QPalette::BrightText), QColor(Qt::white));
        installPlain();
    }

    // Buttons and backgrounds show the textures: many colours where the
    // plain style paints one, and a picture unlike the plain one.
    void texturesAreDrawn_data() { installsByKey_data(); }
    void texturesAreDrawn()
    {
        QFETCH(QString, key);
        installPlain();
        Gallery plainDialog;
        plainDialog.show();
        const QImage plain = grabbed(&plainDialog);

        install(key);
        Gallery dialog;
        dialog.show();
        const QImage styled = grabbed(&dialog);
        QCOMPARE(styled.size(), plain.size());
        QVERIFY(styled != plain);
        // The window background between the controls is the texture.
        const QRect margin(0, dialog.height() - 8, dialog.width(), 6);
        QCOMPARE(distinctColours(plain, margin), 1);
        QVERIFY(distinctColours(styled, margin) > 10);

        if (key != QLatin1String("Metal")) {
            // The face of a button is textured too.
            const QRect g = dialog.plain->geometry();
            const QRect face(g.x() + g.width() / 4, g.y() + g.height() / 2 - 1, g.width() / 2, 3);
            QVERIFY(distinctColours(styled, face) > 3);
        }
        installPlain();
    }

    void roundButtons()
    {
        install(QStringLiteral("Celtic Wood - Round"));
        QWidget box;
        auto *button = new QPushButton(QStringLiteral("Round"), &box);
        button->setGeometry(20, 20, 90, 30);
        box.resize(130, 70);
        box.show();
        QVERIFY(!button->mask().isEmpty());
        QVERIFY(!button->mask().contains(QPoint(0, 0)));
        QVERIFY(button->mask().contains(QPoint(45, 15)));

        const QImage shown = grabbed(&box);
        button->hide();
        const QImage hidden = grabbed(&box);
        // The corner shows the background, the middle the button.
        QCOMPARE(shown.pixel(21, 21), hidden.pixel(21, 21));
        QCOMPARE(shown.pixel(108, 48), hidden.pixel(108, 48));
        QVERIFY(shown.copy(40, 30, 40, 10) != hidden.copy(40, 30, 40, 10));
        button->show();

        // Another style removes the masks.
        installPlain();
        QVERIFY(button->mask().isEmpty());
    }

    void metalButtons()
    {
        install(QStringLiteral("Metal"));
        QWidget box;
        auto *button = new QPushButton(QStringLiteral("Gold"), &box);
        button->setGeometry(0, 0, 80, 20);
        auto *own = new QPushButton(QStringLiteral("Own"), &box);
        own->setGeometry(0, 30, 80, 20);
        QPalette ownPal = own->palette();
        ownPal.setColor(QPalette::Button, Qt::blue);
        own->setPalette(ownPal);
        box.resize(80, 50);
        box.show();
        const QImage img = grabbed(&box);
        // Highlight rows under the bevel, then the gradient, the bevel round it.
        QCOMPARE(QColor(img.pixel(10, 2)), QColor("#E8E8DDDD6565"));
        QCOMPARE(QColor(img.pixel(10, 3)), QColor("#E8E8DDDD6565"));
        QCOMPARE(QColor(img.pixel(0, 10)), QColor("#878769691515"));
        QCOMPARE(QColor(img.pixel(79, 10)), QColor("#56564A4A0E0E"));
        // A button with a palette of its own keeps the Windows look.
        QVERIFY(QColor(img.pixel(10, 32)) != QColor("#E8E8DDDD6565"));

        QCOMPARE(QApplication::font("QMenuBar").bold(), true);
        QCOMPARE(QApplication::font("QMenuBar").italic(), true);
        installPlain();
        QCOMPARE(QApplication::font("QMenuBar"), startFont);
    }

    // Pictures the data lacks give plain colours; nothing crashes.
    void missingPictures()
    {
        manager()->restoreDefaults();
        QApplication::setStyle(new tStyle(app.get(), "Celtic Wood", QStringLiteral("No_Button.png"),
                                          QStringLiteral("No_Bgd.png")));
        const QPalette pal = QApplication::palette();
        const QColor wood(212, 140, 95);
        QCOMPARE(pal.brush(QPalette::Active, QPalette::Window).style(), Qt::SolidPattern);
        QCOMPARE(pal.brush(QPalette::Active, QPalette::Button).style(), Qt::SolidPattern);
        QCOMPARE(pal.color(QPalette::Active, QPalette::Button), wood);
        QCOMPARE(pal.color(QPalette::Active, QPalette::Base), QColor(236, 182, 120));
        QCOMPARE(pal.color(QPalette::Disabled, QPalette::Window), wood.lighter(105));
        {
            Gallery dialog;
            dialog.show();
            const QImage img = grabbed(&dialog);
            QCOMPARE(QColor(img.pixel(2, dialog.height() - 3)), pal.color(QPalette::Active, QPalette::Window));
        }

        // The round style with no background picture: no sunken textures.
        manager()->restoreDefaults();
        auto *round = new tStyleRound(nullptr, "Celtic Wood - Round", QStringLiteral("Wood_Button.png"),
                                      QStringLiteral("Wood_Bgd.png"));
        QVERIFY(round->sunkenDarkTexture().isNull());
        QApplication::setStyle(round);
        {
            Gallery dialog;
            dialog.show();
            QTest::mousePress(dialog.plain, Qt::LeftButton);
            QVERIFY(!grabbed(&dialog).isNull());
            QTest::mouseRelease(dialog.plain, Qt::LeftButton);
        }
        installPlain();
    }

    // The game details panel is textured under the wood styles only.
    void scorePanelLook_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("textured");
        QTest::newRow("wood") << QStringLiteral("Celtic Wood") << true;
        QTest::newRow("round") << QStringLiteral("Celtic Wood - Round") << true;
        QTest::newRow("metal") << QStringLiteral("Metal") << false;
    }
    void scorePanelLook()
    {
        QFETCH(QString, key);
        QFETCH(bool, textured);
        ScoreWidget panel(app.get(), nullptr);
        panel.show();
        QCOMPARE(panel.backgroundRole(), QPalette::Window);
        install(key);
        QCOMPARE(panel.backgroundRole(), textured ? QPalette::Button : QPalette::Window);
        installPlain();
        QCOMPARE(panel.backgroundRole(), QPalette::Window);
    }


    // The text of every control that the dialogs use can be read in every
    // style: enabled at WCAG's 4.5:1, disabled still visible and plainly
    // weaker than enabled, so that the two can be told apart.
    void textIsReadable_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("kind");
        const QStringList kinds = {"push button", "default push button", "check box", "combo box",
                                   "focused combo box", "tool button", "header", "tree row",
                                   "selected tree row", "group box"};
        for (const QString &style : {QStringLiteral("Windows"), QStringLiteral("Fusion"),
                                     QStringLiteral("Celtic Wood"), QStringLiteral("Celtic Wood - Round"),
                                     QStringLiteral("Metal")})
            for (const QString &kind : kinds)
                QTest::newRow(qPrintable(style + ": " + kind)) << style << kind;
    }
    void textIsReadable()
    {
        QFETCH(QString, style);
        QFETCH(QString, kind);
        if (style == QLatin1String("Windows") || style == QLatin1String("Fusion")) {
            manager()->setStyle(style);
            QCoreApplication::processEvents();
        } else {
            install(style);
        }
        auto host = makeControl(kind);
        QVERIFY(host->control);
        host->window.show();
        host->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host->window));

        TextLook looks[2];
        for (const bool enabled : {true, false}) {
            host->control->setEnabled(enabled);
            if (host->focus && enabled)
                host->control->setFocus();
            else
                host->sink->setFocus();
            QCoreApplication::processEvents();
            QCOMPARE(host->control->hasFocus(), host->focus && enabled);
            host->showText(true);
            const QImage with = grabbed(host->grabbed);
            host->showText(false);
            const QImage without = grabbed(host->grabbed);
            host->showText(true);
            looks[enabled ? 0 : 1] = textLook(with, without);
            if (!qEnvironmentVariableIsEmpty("QUORVIA_CONTRAST_SHOTS")) {
                const QString base = qEnvironmentVariable("QUORVIA_CONTRAST_SHOTS") + QLatin1Char('/')
                    + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z]+"), "_")
                    + (enabled ? "_on" : "_off");
                with.save(base + ".png");
            }
        }
        const TextLook &on = looks[0], &off = looks[1];
        const QString figures = QStringLiteral("enabled %1:1 (%2 px), disabled %3:1 (%4 px)")
                                    .arg(on.legibility, 0, 'f', 2).arg(on.pixels)
                                    .arg(off.legibility, 0, 'f', 2).arg(off.pixels);
        QVERIFY2(on.legibility >= 4.5, qPrintable(figures));
        QVERIFY2(off.legibility >= 1.5, qPrintable(figures));
        QVERIFY2(on.legibility >= 1.5 * off.legibility || contrast(on.ink, off.ink) >= 2.0, qPrintable(figures));
    }


    // A closed combo box shows that it has the focus, in every style.
    void focusedComboIsMarked_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Windows", "Fusion", "Celtic Wood", "Celtic Wood - Round", "Metal"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void focusedComboIsMarked()
    {
        QFETCH(QString, style);
        if (style == QLatin1String("Windows") || style == QLatin1String("Fusion")) {
            manager()->setStyle(style);
            QCoreApplication::processEvents();
        } else {
            install(style);
        }
        auto host = makeControl(QStringLiteral("focused combo box"));
        host->window.show();
        host->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host->window));
        host->sink->setFocus();
        QCoreApplication::processEvents();
        const QImage plain = grabbed(host->control);
        // As a user moves the focus: with Tab from the field before it.
        QTest::keyClick(host->sink, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY(host->control->hasFocus());
        const QImage focused = grabbed(host->control);
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                changed += plain.pixel(x, y) != focused.pixel(x, y);
        QVERIFY2(changed >= 40, qPrintable(QString::number(changed)));
    }

    // Metal gives the menus of the windows that exist its menu font and
    // takes it back when another style follows, also after a Cancel in the
    // settings (which sets the style chosen before).
    void metalMenuFontComesAndGoes_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("Windows") << "Windows";
        QTest::newRow("Celtic Wood") << "Celtic Wood";
        QTest::newRow("Metal again, then Windows") << "Metal";
    }
    void metalMenuFontComesAndGoes()
    {
        QFETCH(QString, next);
        installPlain();
        // The main window builds the help window when Help is first used.
        app->mainWidget()->findChild<QAction *>(QStringLiteral("ActHelp"))->trigger();
        QMainWindow *help = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpWin"))
                help = qobject_cast<QMainWindow *>(w);
        QVERIFY(help);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QMenuBar *bar = help->menuBar();
        QMenu *menu = help->findChild<QMenu *>(QStringLiteral("PmFile"));
        QVERIFY(menu);
        const QFont plainBar = bar->font(), plainMenu = menu->font();
        QVERIFY(!plainBar.italic());

        install(QStringLiteral("Metal"));
        for (const QFont &f : {bar->font(), menu->font()}) {
            QVERIFY(f.bold());
            QVERIFY(f.italic());
        }
        // A menu made while Metal is in use gets it too.
        QMenu later(QStringLiteral("Later"), help);
        later.ensurePolished();
        QVERIFY(later.font().italic());

        if (next == QLatin1String("Metal")) {
            install(QStringLiteral("Metal"));
            QVERIFY(bar->font().italic());
            next = QStringLiteral("Windows");
        }
        if (next == QLatin1String("Windows"))
            installPlain();
        else
            install(next);
        QCOMPARE(bar->font(), plainBar);
        QCOMPARE(menu->font(), plainMenu);
        QVERIFY(!later.font().italic());
        help->hide();
        installPlain();
    }

    // Round shapes: push buttons and combo boxes are masked, tool buttons are
    // not (their hover frame is square); the outline runs unbroken round the
    // whole mask, corners included.
    void roundOutlineAndMasks()
    {
        install(QStringLiteral("Celtic Wood - Round"));
        QWidget box;
        auto *button = new QPushButton(QStringLiteral("Round"), &box);
        button->setGeometry(10, 10, 90, 30);
        auto *tool = new QToolButton(&box);
        tool->setGeometry(110, 10, 32, 32);
        box.resize(160, 60);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(tool->mask().isEmpty());
        const QRegion mask = button->mask();
        QVERIFY(!mask.isEmpty());
        const QImage img = grabbed(button);
        const QRgb outline = button->palette().color(QPalette::WindowText).rgb();
        int edge = 0, broken = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (!mask.contains(QPoint(x, y)))
                    continue;
                const bool onEdge = !mask.contains(QPoint(x - 1, y)) || !mask.contains(QPoint(x + 1, y))
                    || !mask.contains(QPoint(x, y - 1)) || !mask.contains(QPoint(x, y + 1));
                if (!onEdge)
                    continue;
                ++edge;
                if ((img.pixel(x, y) & 0xffffff) != (outline & 0xffffff))
                    ++broken;
            }
        QVERIFY(edge > 2 * (90 + 30) - 40);
        QVERIFY2(broken == 0, qPrintable(QStringLiteral("%1 of %2 edge pixels are no outline").arg(broken).arg(edge)));
        installPlain();
    }

    // Windows that exist when the style changes take the new palette.
    void existingWindowsFollow()
    {
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("Existing"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        install(QStringLiteral("Celtic Wood"));
        QCOMPARE(window.palette().window().style(), Qt::TexturePattern);
        QCOMPARE(button->palette().button().style(), Qt::TexturePattern);
        installPlain();
        QCOMPARE(window.palette().window().style(), Qt::SolidPattern);
    }

    void switchingRestoresStartPalette()
    {
        const QStringList keys = {QStringLiteral("Metal"), QStringLiteral("Celtic Wood"),
                                  QStringLiteral("Celtic Wood - Round"), QStringLiteral("Metal")};
        for (const QString &key : keys) {
            install(key);
            QVERIFY(QApplication::palette() != startPalette);
            installPlain();
            QCOMPARE(QApplication::palette(), startPalette);
            QCOMPARE(QApplication::font(), startFont);
            QCOMPARE(QApplication::font("QMenu"), startFont);
        }
    }

    // With QUORVIA_STYLE_SHOTS set to a folder, writes a picture of the
    // controls in each style there, for looking at the styles.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("QUORVIA_STYLE_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORVIA_STYLE_SHOTS not set");
        QDir().mkpath(folder);
        // A window takes palette changes once it has been shown.
        QWidget *main = app->mainWidget();
        if (main)
            main->show();
        for (const QString &key : {QStringLiteral("Celtic Wood"), QStringLiteral("Celtic Wood - Round"),
                                   QStringLiteral("Metal"), QStringLiteral("Windows")}) {
            if (key == QLatin1String("Windows"))
                installPlain();
            else
                install(key);
            Gallery dialog;
            dialog.show();
            QString name = key;
            name.replace(QLatin1Char(' '), QLatin1Char('_'));
            QVERIFY(dialog.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
            if (main) {
                QVERIFY(main->grab().save(folder + QStringLiteral("/Main_") + name + QStringLiteral(".png")));
            }
        }
        installPlain();
    }
};

QUORVIA_TEST_MAIN(StylesTest)
#include "tst_styles.moc"
