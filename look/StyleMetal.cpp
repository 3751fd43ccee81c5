// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/StyleMetal.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QToolBar>
#include <qdrawutil.h>

namespace {

// Colours in Qt's twelve-digit hex form, four digits per channel. gold fills flat buttons and is
// one end of every button gradient, gradientBottom the other end; the highlight and shading lines
// frame the gradient in paintMetalShading, and the four corner colours make the two-ring bevel of
// paintMetalBevel.
const QColor gold("#B9B9A5A54040");
const QColor gradientBottom("#89896C6C1A1A");
const QColor highlightLine("#E8E8DDDD6565");
const QColor shadingLine2("#CECEBDBD5151");
const QColor shadingLine3("#BFBFACAC4545");
const QColor outerTopLeft("#878769691515");
const QColor innerTopLeft("#C6C6B4B44949");
const QColor innerBottomRight("#70705B5B1414");
const QColor outerBottomRight("#56564A4A0E0E");

// The bold italic serif of menu bars and menus.
QFont menuFont()
{
    // Takes only the point size from the application font, so menus follow the general text size
    // while face, weight and slant are fixed here.
    QFont font(QStringLiteral("times"), QApplication::font().pointSize());
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// True for menu bars and popup menus alike; polish and unpolish use it to pick the widgets whose
// font this style manages.
bool isMenu(const QWidget *widget)
{
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget);
}

// Marks a menu whose font this style set, so that unpolishing gives it back
// exactly to menus that had no font of their own.
const char *const metalFontProperty = "quorviaMetalFont";

// A 1 x 1 pixmap of one colour; polish passes it to textureBrush where a plain colour is wanted in
// place of a picture.
QPixmap onePixel(const QColor &c)
{
    QPixmap p(1, 1);
    p.fill(c);
    return p;
}

} // namespace

// Passes empty names for the button and background pictures; the marble and stone pictures are
// loaded by name in polish instead.
tStyleMetal::tStyleMetal(tApplication *app, const char *key)
    : tStyle(app, key, QString(), QString())
{
}

void tStyleMetal::polish(QApplication *application)
{
    Q_UNUSED(application);
    // Fonts set per class name, so each QMenuBar and QMenu made after this call starts with the
    // menu font.
    QApplication::setFont(menuFont(), "QMenuBar");
    QApplication::setFont(menuFont(), "QMenu");

    // Four textures for the palette: plain gold for buttons, marble for the window background,
    // stone for the Light and Mid roles, and a darkened red for Dark.
    const QPixmap button = onePixel(gold);
    const QPixmap background = stylePixmap(QStringLiteral("Metal_Marble.png"));
    const QPixmap stone = stylePixmap(QStringLiteral("Metal_Stone.png"));
    const QPixmap dark = onePixel(QColor(Qt::red).darker(200));

    // Every group is rebuilt from the current application palette, so roles not set below, such as
    // Highlight, keep the values they had.
    const QPalette base = QApplication::palette();
    const QColor backgroundColour(227, 227, 227);
    QPalette pal(base);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Inactive copies Active's colours, so the look does not change when the window loses
        // focus; only Disabled keeps its own base colours.
        const QPalette::ColorGroup from = group == QPalette::Disabled ? QPalette::Disabled : QPalette::Active;
        pal.setBrush(group, QPalette::WindowText, base.color(from, QPalette::WindowText));
        pal.setBrush(group, QPalette::Button, textureBrush(base.color(from, QPalette::Button), button));
        pal.setBrush(group, QPalette::Light, textureBrush(base.color(from, QPalette::Light), stone));
        // Disabled Dark stays a plain colour, without the red texture that Active and Inactive
        // get.
        pal.setBrush(group, QPalette::Dark, group == QPalette::Disabled
                         ? QBrush(base.color(from, QPalette::Dark))
                         : textureBrush(base.color(from, QPalette::Dark), dark));
        pal.setBrush(group, QPalette::Mid, textureBrush(base.color(from, QPalette::Mid), stone));
        pal.setBrush(group, QPalette::Text, base.color(from, QPalette::Text));
        pal.setBrush(group, QPalette::BrightText, QColor(Qt::white));
        pal.setBrush(group, QPalette::Base, base.color(from, QPalette::Base));
        pal.setBrush(group, QPalette::Window, textureBrush(backgroundColour, background));
        if (group != QPalette::Disabled) {
            // Black on gold reads at 4.5:1 and more down to the gradient's
            // darkest line; white would not (about 2.5:1).
            pal.setColor(group, QPalette::ButtonText, Qt::black);
            pal.setColor(group, QPalette::Shadow, Qt::black);
        } else {
            // Disabled texts: plainly weaker than enabled ones, still legible
            // on gold and on marble.
            pal.setColor(group, QPalette::ButtonText, QColor(96, 80, 32));
            // These override the WindowText and Text set earlier in the same pass of the loop;
            // without them the disabled group would keep the base palette's disabled colours.
            pal.setColor(group, QPalette::WindowText, QColor(112, 112, 112));
            pal.setColor(group, QPalette::Text, QColor(112, 112, 112));
        }
    }
    // The finished palette goes through withReadableHighlight before it is applied, so that call
    // sees every group already filled.
    QApplication::setPalette(withReadableHighlight(pal));
}

void tStyleMetal::polish(QWidget *widget)
{
    // Base polishing runs first, so the changes below are made on top of whatever tStyle sets.
    tStyle::polish(widget);
    // The game details panel keeps its plain look under this style.
    notifyScoreWidget(widget, false);
    // Toolbars paint with the Window role, whose brush is the marble texture set in
    // polish(QApplication *).
    if (qobject_cast<QToolBar *>(widget))
        widget->setBackgroundRole(QPalette::Window);
    // Menus that already exist do not follow the class fonts: each gets the
    // menu font itself, unless the program gave it a font of its own.
    if (isMenu(widget) && (!widget->testAttribute(Qt::WA_SetFont) || widget->property(metalFontProperty).toBool())) {
        // setFont also marks the widget as having a font of its own, so the property is what lets
        // a later polish still treat this menu as the style's rather than the program's.
        widget->setFont(menuFont());
        widget->setProperty(metalFontProperty, true);
    }
}

void tStyleMetal::unpolish(QWidget *widget)
{
    tStyle::unpolish(widget);
    // Only menus marked by polish are reset, so a font the program set on a menu stays in place;
    // the mark is removed so a later polish judges the menu afresh.
    if (isMenu(widget) && widget->property(metalFontProperty).toBool()) {
        widget->setProperty(metalFontProperty, QVariant());
        widget->setFont(QFont());
    }
}

void tStyleMetal::paintMetalBevel(QPainter *p, int x, int y, int w, int h)
{
    // x2 and y2 are the last pixel column and row inside the rectangle. The outer ring sits on the
    // edge and the inner ring one pixel in, each split into top-left and bottom-right lines, so
    // the face looks raised; the shading then starts two pixels in.
    const int x2 = x + w - 1, y2 = y + h - 1;
    // save and restore keep the caller's pen unchanged.
    p->save();
    p->setPen(outerTopLeft);
    p->drawLine(x, y2, x, y);
    p->drawLine(x, y, x2 - 1, y);
    p->setPen(innerTopLeft);
    p->drawLine(x + 1, y2 - 1, x + 1, y + 1);
    p->drawLine(x + 1, y + 1, x2 - 2, y + 1);
    p->setPen(outerBottomRight);
    // The outer top row stops at x2-1 and the outer bottom row starts at x+1, so the top-right and
    // bottom-left corner pixels each belong to one side only.
    p->drawLine(x + 1, y2, x2, y2);
    p->drawLine(x2, y2, x2, y);
    p->setPen(innerBottomRight);
    p->drawLine(x + 1, y2 - 1, x2 - 1, y2 - 1);
    p->drawLine(x2 - 1, y2 - 1, x2 - 1, y + 1);
    p->restore();
}

QColor tStyleMetal::gradientColour(const QColor &from, const QColor &to, int j, int ng)
{
    int h1, s1, v1, h2, s2, v2;
    from.getHsv(&h1, &s1, &v1);
    to.getHsv(&h2, &s2, &v2);
    if (ng == 1)
        return QColor::fromHsv((h1 + h2) / 2, (s1 + s2) / 2, (v1 + v2) / 2);
    return QColor::fromHsv(h1 + (h2 - h1) * j / (ng - 1), s1 + (s2 - s1) * j / (ng - 1),
                           v1 + (v2 - v1) * j / (ng - 1));
}

void tStyleMetal::paintMetalShading(QPainter *p, int x, int y, int w, int h, bool pressed,
                                    bool horizontal, bool flat)
{
    // An unpressed flat button gets a plain gold fill inside the two-pixel bevel, with no gradient
    // and no shading lines.
    if (flat && !pressed) {
        p->fillRect(x + 2, y + 2, w - 4, h - 4, gold);
        return;
    }
    p->save();
    // k counts the lines drawn so far: each call to line draws one line across the face, two
    // pixels in from the edges, at offset k from the top (horizontal) or the left, then steps k,
    // so lines stack in call order.
    int k = 0;
    auto line = [&](const QColor &c) {
        p->setPen(c);
        if (horizontal)
            p->drawLine(x + 2, y + 2 + k, x + w - 3, y + 2 + k);
        else
            p->drawLine(x + 2 + k, y + 2, x + 2 + k, y + h - 3);
        ++k;
    };
    // Light lines lead when raised and trail when pressed, and the gradient runs gold to
    // gradientBottom when raised and the reverse when pressed, so pressing flips the whole
    // shading.
    if (!pressed) {
        line(highlightLine);
        line(highlightLine);
        line(shadingLine2);
        line(shadingLine3);
    }
    // Four shading lines plus ng gradient lines fill the face inside the bevel exactly: for h =
    // 20, ng = 12 and the 16 lines cover y+2 to y+17, which is y+h-3. When the face is 8 pixels or
    // less, ng is zero or negative and only the four shading lines are drawn.
    const int ng = (horizontal ? h : w) - 8;
    const QColor &c1 = pressed ? gradientBottom : gold;
    const QColor &c2 = pressed ? gold : gradientBottom;
    for (int j = 0; j < ng; ++j)
        line(gradientColour(c1, c2, j, ng));
    if (pressed) {
        line(shadingLine3);
        line(shadingLine2);
        line(highlightLine);
        line(highlightLine);
    }
    p->restore();
}

void tStyleMetal::paintMetalButton(QPainter *p, int x, int y, int w, int h, bool pressed,
                                   bool horizontal, bool flat)
{
    // Bevel first, then shading, which starts two pixels in and so leaves both bevel rings
    // visible.
    paintMetalBevel(p, x, y, w, h);
    paintMetalShading(p, x, y, w, h, pressed, horizontal, flat);
}

void tStyleMetal::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    // The menu bar panel is only the bevel, with no fill; pixelMetric reports the matching
    // two-pixel width.
    if (element == PE_PanelMenuBar) {
        const QRect r = option->rect;
        paintMetalBevel(painter, r.x(), r.y(), r.width(), r.height());
        return;
    }
    tStyle::drawPrimitive(element, option, painter, widget);
}

void tStyleMetal::drawControl(ControlElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    const QRect r = option->rect;
    switch (element) {
    case CE_HeaderSection: {
        // A pressed header is drawn raised.
        if (option->state & State_Sunken) {
            QStyleOption opt = *option;
            opt.state ^= State_Sunken | State_Raised;
            tStyle::drawControl(element, &opt, painter, widget);
            return;
        }
        break;
    }
    case CE_PushButtonBevel: {
        const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(option);
        // A button with a palette of its own keeps the base drawing, so the colours chosen for it
        // show instead of gold.
        const bool ownPalette = widget && widget->testAttribute(Qt::WA_SetPalette);
        if (!btn || ownPalette)
            break;
        // Checked buttons (State_On) draw pressed, like buttons held down.
        const bool pressed = btn->state & (State_Sunken | State_On);
        // A button without State_Raised counts as flat, which paintMetalShading fills with plain
        // gold unless it is pressed.
        const bool flat = !(btn->state & State_Raised);
        paintMetalButton(painter, r.x(), r.y(), r.width(), r.height(), pressed, true, flat);
        if (btn->features & QStyleOptionButton::HasMenu) {
            // The menu arrow is a square a third of the height, at least 5 pixels, set a third of
            // the height in from the right edge: for height 30, a 10 x 10 square starting at
            // right-20, centred vertically.
            const int s = std::max(r.height() / 3, 5);
            QStyleOption arrow = *btn;
            arrow.rect = QRect(r.right() - s - r.height() / 3, r.center().y() - s / 2, s, s);
            proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        }
        return;
    }
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine: {
        // On a horizontal bar the shading lines are drawn vertical, so the gradient runs along the
        // bar; on a vertical bar they lie horizontal. The arrow is then drawn over the whole
        // option rectangle.
        const bool horizontal = option->state & State_Horizontal;
        paintMetalButton(painter, r.x(), r.y(), r.width(), r.height(), option->state & State_Sunken,
                         !horizontal, false);
        PrimitiveElement pe;
        if (element == CE_ScrollBarAddLine)
            pe = horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown;
        else
            pe = horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp;
        proxy()->drawPrimitive(pe, option, painter, widget);
        return;
    }
    case CE_ScrollBarSlider:
        // The slider gets the same metal face; unlike the step buttons, its shading lines follow
        // the bar's orientation.
        paintMetalButton(painter, r.x(), r.y(), r.width(), r.height(), false,
                         option->state & State_Horizontal, false);
        return;
    default:
        break;
    }
    tStyle::drawControl(element, option, painter, widget);
}

void tStyleMetal::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    if (control == CC_Slider) {
        if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // The handle rectangle is taken first; the base style draws only the groove, from a
            // copy whose subcontrols are cut down to it, and the handle is then painted over it as
            // a metal button.
            const QRect handle = proxy()->subControlRect(CC_Slider, option, SC_SliderHandle, widget);
            if (option->subControls & SC_SliderGroove) {
                QStyleOptionSlider groove = *slider;
                groove.subControls = SC_SliderGroove;
                tStyle::drawComplexControl(control, &groove, painter, widget);
            }
            // Skipped when the handle is not requested or its rectangle is invalid. An option that
            // is not a slider option falls through to the base style.
            if ((option->subControls & SC_SliderHandle) && handle.isValid())
                paintMetalButton(painter, handle.x(), handle.y(), handle.width(), handle.height(),
                                 false, slider->orientation == Qt::Horizontal, false);
            return;
        }
    }
    if (control == CC_ComboBox) {
        const QRect r = option->rect;
        const bool enabled = option->state & State_Enabled;
        // The sunken frame is filled with Base while enabled and with the marble Window brush when
        // disabled.
        const QBrush fill = option->palette.brush(enabled ? QPalette::Base : QPalette::Window);
        qDrawWinPanel(painter, r, option->palette, true, &fill);
        // A 16-pixel metal button fills the right end, 2 pixels in from the frame; the arrow box
        // is 12 pixels wide, 2 in from that button's left edge and 4 in from top and bottom.
        paintMetalButton(painter, r.x() + r.width() - 18, r.y() + 2, 16, r.height() - 4,
                         option->state & State_Sunken, true, false);
        QStyleOption arrow = *option;
        arrow.rect = QRect(r.x() + r.width() - 16, r.y() + 4, 12, r.height() - 8);
        // The arrow copy keeps only the enabled flag; every other state flag of the box is
        // dropped.
        arrow.state = enabled ? State_Enabled : State_None;
        proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        // A closed box with the focus shows its text field in the highlight
        // colour; the label then writes in the highlighted text colour.
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        // The pen set in either branch is left on the painter, with no save or restore, so it is
        // still in place after this call returns.
        if (combo && !combo->editable && (option->state & State_HasFocus)) {
            const QRect field = proxy()->subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget);
            painter->fillRect(field, option->palette.brush(QPalette::Highlight));
            painter->setPen(option->palette.color(QPalette::HighlightedText));
        } else {
            painter->setPen(option->palette.color(QPalette::Text));
        }
        return;
    }
    tStyle::drawComplexControl(control, option, painter, widget);
}

int tStyleMetal::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Two pixels, the width of the bevel drawn for PE_PanelMenuBar.
    if (metric == PM_MenuBarPanelWidth)
        return 2;
    return tStyle::pixelMetric(metric, option, widget);
}
