// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/StyleRound.h"

#include <QBitmap>
#include <QComboBox>
#include <QImage>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Where a combo box's arrow and its shadow lines go, in its content rectangle.
struct ComboArrow {
    // All fields are filled by comboArrowGeometry: ew is the width kept for the arrow at the right
    // (from comboArrowSpace), a the arrow's side, ax and ay its top-left corner, sh the height of
    // the small box under the arrow and sy that box's top.
    int ew, a, sh, sy, ax, ay;
};

// Worked example for a 100 x 20 rectangle at the origin: a = 10 and ew = 15; sh = max(13/4, 3) =
// 3; dh = 2; ay = (20-10-3-2)/2 = 2; sy = 2+10+2 = 14; ax = 85 + (15-10)/2 = 87. Arrow and box are
// centred together vertically, and the arrow horizontally in the ew strip.
ComboArrow comboArrowGeometry(const QRect &r)
{
    ComboArrow g;
    g.ew = tStyleRound::comboArrowSpace(r.height(), &g.a);
    g.sh = std::max((g.a + 3) / 4, 3);
    const int dh = g.sh / 2 + 1;
    g.ay = r.top() + (r.height() - g.a - g.sh - dh) / 2;
    // When arrow and box are taller than the rectangle the arrow is pinned to 0 and the box placed
    // at the rectangle's height: for height 6, a = 6 and ay would be (6-6-3-2)/2 = -2.
    if (g.ay < 0) {
        g.ay = 0;
        g.sy = r.height();
    } else {
        g.sy = g.ay + g.a + dh;
    }
    g.ax = r.left() + r.width() - g.ew + (g.ew - g.a) / 2;
    return g;
}

// Push buttons and combo boxes take the round shape; tool buttons keep
// their square frames, which hover and press draw round the icon.
bool maskedKind(const QWidget *w)
{
    // Top-level widgets are left out, so a button or combo box shown as its own window gets no
    // mask.
    return w && !w->isWindow() && (qobject_cast<const QPushButton *>(w) || qobject_cast<const QComboBox *>(w));
}

// Fills `rect` with `brush`, the painter clipped to `clip`.
void fillClipped(QPainter *p, const QRegion &clip, const QRect &rect, const QBrush &brush)
{
    // The clip is left set; callers wrap their fills in save and restore, or switch clipping off,
    // before drawing anything that must not be clipped.
    p->setClipRegion(clip);
    p->fillRect(rect, brush);
}

} // namespace

tStyleRound::tStyleRound(tApplication *app, const char *key, const QString &buttonPictureName,
                         const QString &backgroundPictureName)
    : tStyle(app, key, buttonPictureName, backgroundPictureName)
{
    // The sunken textures come from the background picture, so they are built here once rather
    // than on every paint.
    buildSunkenTextures();
}

tStyleRound::~tStyleRound()
{
    delete sunkenDark;
    delete sunkenLight;
}

void tStyleRound::buildSunkenTextures()
{
    // Read once, when the style object is made.
    const QImage background = styleImage(backgroundPicture());
    // Earlier pixmaps are deleted before new ones are made. In drawButtonCommand sunkenDark
    // textures a sunken button's upper-left rim and sunkenLight its lower-right rim; both are
    // owned by the style and freed in the destructor.
    delete sunkenDark;
    delete sunkenLight;
    sunkenDark = new QPixmap(QPixmap::fromImage(darkened(background, 180)));
    sunkenLight = new QPixmap(QPixmap::fromImage(lightened(background, 130)));
}

// Border width from the corner size d (half the shorter side in drawButtonCommand): above 20 gives
// 5, 10 to 20 gives 3, below 10 gives 2. A 30 x 80 button has d = 15 and a 3-pixel border.
int tStyleRound::borderWidthFor(int d)
{
    if (d > 20)
        return 5;
    if (d >= 10)
        return 3;
    return 2;
}

// Arrow side a: 6 below height 8, h-2 for heights 8 to 13, h/2 from 14 up; the space kept is one
// and a half arrows. Height 12 gives a = 10 and 15 pixels; height 30 gives 15 and 22. arrowSize
// may be null when only the space is wanted.
int tStyleRound::comboArrowSpace(int h, int *arrowSize)
{
    int a;
    if (h < 8)
        a = 6;
    else if (h < 14)
        a = h - 2;
    else
        a = h / 2;
    if (arrowSize)
        *arrowSize = a;
    return a * 3 / 2;
}

// The radius is halved, so r acts as a corner diameter. An octagon with corners cut by r is joined
// with four e x e ellipses, e being the given r rounded down to even; the right and bottom
// ellipses start at right-(e-1) and bottom-(e-1) because right() and bottom() are the last pixels
// inside. For 40 x 20 at the origin and r = 10: cuts of 5, ellipses at x 0 and 30, y 0 and 10.
// With r below 2 no ellipses are added.
QRegion tStyleRound::roundedRegion(const QRect &rect, int r)
{
    r = r / 2;
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    QPolygon poly;
    poly << QPoint(left + r, top) << QPoint(right - r, top) << QPoint(right, top + r)
         << QPoint(right, bottom - r) << QPoint(right - r, bottom) << QPoint(left + r, bottom)
         << QPoint(left, bottom - r) << QPoint(left, top + r);
    QRegion region(poly);
    const int e = 2 * r;
    if (e > 0) {
        region += QRegion(left, top, e, e, QRegion::Ellipse);
        region += QRegion(right - (e - 1), top, e, e, QRegion::Ellipse);
        region += QRegion(left, bottom - (e - 1), e, e, QRegion::Ellipse);
        region += QRegion(right - (e - 1), bottom - (e - 1), e, e, QRegion::Ellipse);
    }
    return region;
}

void tStyleRound::outlineRounded(QPainter *painter, int x, int y, int w, int h, int d)
{
    // Nothing is drawn when a side is 0 or 1 pixel, which would make w-1 or h-1 a zero divisor.
    if (w <= 1 || h <= 1)
        return;
    // A one-pixel pen covers one pixel more than the rectangle it outlines:
    // the outline of w x h pixels runs round a rectangle of (w-1) x (h-1).
    painter->drawRoundedRect(QRect(x, y, w - 1, h - 1), 100.0 * d / (w - 1), 100.0 * d / (h - 1),
                             Qt::RelativeSize);
}

QRegion tStyleRound::maskFor(const QSize &size)
{
    const int w = size.width(), h = size.height();
    // A widget of one pixel or less in either direction gets an empty region.
    if (w <= 1 || h <= 1)
        return QRegion();
    // The mask is the outline and what it encloses, rasterised the way the
    // outline is drawn, so that no pixel of the outline is cut off.
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter p(&shape);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    // The corner size is half the shorter side, the same d drawButtonCommand uses, so mask and
    // painted outline coincide.
    outlineRounded(&p, 0, 0, w, h, std::min(w, h) / 2);
    p.end();
    // The painter draws without antialiasing, so each pixel is either opaque or clear, and the
    // alpha mask keeps the opaque ones as the region.
    return QRegion(QBitmap::fromImage(shape.createAlphaMask()));
}

void tStyleRound::polish(QWidget *widget)
{
    tStyle::polish(widget);
    // Qt 6 has no automatic masks: the style keeps the mask in step with the
    // widget's size itself.
    if (maskedKind(widget)) {
        // The filter lets eventFilter rebuild the mask on each resize; the mask for the current
        // size is set now.
        widget->installEventFilter(this);
        widget->setMask(maskFor(widget->size()));
    }
}

void tStyleRound::unpolish(QWidget *widget)
{
    tStyle::unpolish(widget);
    if (maskedKind(widget)) {
        // Filter and mask are both removed, so a widget moved to another style keeps neither.
        widget->removeEventFilter(this);
        widget->clearMask();
    }
}

bool tStyleRound::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of masked kinds are handled; the event always goes on to the base filter, so
    // nothing is consumed here.
    if (event->type() == QEvent::Resize) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (maskedKind(w))
            w->setMask(maskFor(w->size()));
    }
    return tStyle::eventFilter(watched, event);
}

void tStyleRound::drawButtonCommand(QPainter *p, const QRect &rect, const QPalette &pal,
                                    bool raised, bool sunken) const
{
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // An empty rectangle draws nothing.
    if (w <= 0 || h <= 0)
        return;
    // d is half the shorter side; the face region is the rectangle inset by the border b, with
    // corner size d-b so its curve follows the outline.
    const int d = std::min(w, h) / 2;
    const int b = borderWidthFor(d);
    const QRegion inner = roundedRegion(QRect(x + b, y + b, w - 2 * b, h - 2 * b), d - b);

    p->save();
    // A sunken face uses Mid; drawControl puts the brush for down, checked or plain buttons into
    // Mid before calling here.
    fillClipped(p, inner, rect, sunken ? pal.brush(QPalette::Mid) : pal.brush(QPalette::Button));

    // The edge polygon runs along the top and left sides and cuts the rectangle from top-right to
    // bottom-left with two 45-degree legs of e joined by a middle segment; minus the face it is
    // the upper-left rim.
    const int e = std::min(w, h) / 2;
    QPolygon edge;
    edge << QPoint(x, y) << QPoint(x + w - 1, y) << QPoint(x + w - 1 - e, y + e)
         << QPoint(x + e, y + h - 1 - e) << QPoint(x, y + h - 1);
    // Raised: the Light brush on the upper-left rim. Sunken: the darkened background texture with
    // the Dark colour.
    fillClipped(p, QRegion(edge) - inner, rect,
                sunken ? tStyle::textureBrush(pal.color(QPalette::Dark), *sunkenDark)
                       : pal.brush(QPalette::Light));
    if (raised || sunken) {
        // Swapping the first corner for the bottom-right one turns the polygon into the
        // lower-right half along the same cut. Buttons neither raised nor sunken get no
        // lower-right rim.
        edge[0] = QPoint(x + w - 1, y + h - 1);
        fillClipped(p, QRegion(edge) - inner, rect,
                    sunken ? tStyle::textureBrush(pal.color(QPalette::Light), *sunkenLight)
                           : pal.brush(QPalette::Dark));
    }
    // Clipping goes off first, since the last fill left the rim as clip and it would cut the
    // outline.
    p->setClipping(false);
    p->setPen(pal.color(QPalette::WindowText));
    p->setBrush(Qt::NoBrush);
    // The outline uses the same d as the mask, so its corners have radius d/2.
    outlineRounded(p, x, y, w, h, d);
    p->restore();
}

void tStyleRound::drawHalfRoundButton(QPainter *p, const QRect &r, Direction direction,
                                      bool pressed, const QPalette &pal) const
{
    // Border of 3 pixels on scroll bars wider than 20 and 2 otherwise.
    const int b = pixelMetric(PM_ScrollBarExtent) > 20 ? 3 : 2;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const int w2 = w / 2, h2 = h / 2;
    // Each shape is an ellipse joined with the half rectangle on the side away from the arrow, so
    // the button is square there and round on the side it points to: for Right the left half is
    // squared.
    QRegion outer(r, QRegion::Ellipse);
    QRegion inner(QRect(x + b, y + b, w - 2 * b, h - 2 * b), QRegion::Ellipse);
    switch (direction) {
    case Right:
        outer += QRect(x, y, w2, h);
        inner += QRect(x + b, y + b, w2 - 2 * b, h - 2 * b);
        break;
    case Left:
        outer += QRect(x + w2, y, w2, h);
        inner += QRect(x + w2 + b, y + b, w2 - 2 * b, h - 2 * b);
        break;
    case Up:
        outer += QRect(x, y + h2, w, h2);
        inner += QRect(x + b, y + h2 + b, w - 2 * b - 1, h2 - 2 * b - 1);
        break;
    case Down:
        outer += QRect(x, y, w, h2);
        inner += QRect(x + b, y + b, w - 2 * b - 1, h2 - 2 * b - 1);
        break;
    }
    // The ring is the rim between the outer shape and the face.
    const QRegion ring = outer - inner;
    p->save();
    fillClipped(p, inner, r, pal.brush(QPalette::Button));
    QPolygon upper;
    // The rectangle's diagonal from bottom-left to top-right splits the ring: the upper-left
    // triangle gets Light and the lower-right Dark, swapped when pressed so the button looks
    // sunken.
    upper << r.topLeft() << r.bottomLeft() << r.topRight();
    fillClipped(p, QRegion(upper) & ring, r, pressed ? pal.color(QPalette::Dark) : pal.color(QPalette::Light));
    QPolygon lower;
    lower << r.bottomRight() << r.bottomLeft() << r.topRight();
    fillClipped(p, QRegion(lower) & ring, r, pressed ? pal.color(QPalette::Light) : pal.color(QPalette::Dark));
    p->restore();
}

void tStyleRound::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand) {
        drawButtonCommand(painter, option->rect, option->palette,
                          option->state & State_Raised, option->state & State_Sunken);
        return;
    }
    tStyle::drawPrimitive(element, option, painter, widget);
}

void tStyleRound::drawControl(ControlElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    if (element == CE_ScrollBarAddLine || element == CE_ScrollBarSubLine) {
        const bool horizontal = option->state & State_Horizontal;
        Direction dir;
        if (element == CE_ScrollBarAddLine)
            dir = horizontal ? Right : Down;
        else
            dir = horizontal ? Left : Up;
        const bool pressed = option->state & State_Sunken;
        drawHalfRoundButton(painter, option->rect, dir, pressed, option->palette);
        QStyleOption arrow = *option;
        // The arrow is a square half the shorter side, at least 4 pixels, centred on the button: a
        // 16 x 16 button gets an 8 x 8 arrow.
        const int s = std::max(std::min(option->rect.width(), option->rect.height()) / 2, 4);
        arrow.rect = QRect(0, 0, s, s);
        arrow.rect.moveCenter(option->rect.center());
        const PrimitiveElement pe = dir == Right ? PE_IndicatorArrowRight
                                  : dir == Left  ? PE_IndicatorArrowLeft
                                  : dir == Up    ? PE_IndicatorArrowUp
                                                 : PE_IndicatorArrowDown;
        proxy()->drawPrimitive(pe, &arrow, painter, widget);
        return;
    }
    if (element == CE_ComboBoxLabel) {
        // The text stands on the button face, focused or not: it is written
        // in the button's text colour, never in the highlighted one.
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            if (!combo->editable) {
                // Both Text and HighlightedText are set to the button text colour, so the base
                // label drawing uses it whichever of the two it picks; editable boxes fall through
                // unchanged.
                QStyleOptionComboBox opt = *combo;
                const QColor text = combo->palette.color(QPalette::ButtonText);
                opt.palette.setColor(QPalette::HighlightedText, text);
                opt.palette.setColor(QPalette::Text, text);
                painter->setPen(text);
                tStyle::drawControl(element, &opt, painter, widget);
                return;
            }
        }
    }
    if (element == CE_PushButtonBevel) {
        const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (!btn) {
            tStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool flat = btn->features & QStyleOptionButton::Flat;
        const bool down = btn->state & State_Sunken;
        const bool on = btn->state & State_On;
        QStyleOptionButton opt = *btn;
        // The state is rebuilt: Sunken for down or checked, Raised only for a non-flat button in
        // neither state, so an idle flat button gets no lower-right rim.
        opt.state &= ~(State_Raised | State_Sunken);
        if (on || down)
            opt.state |= State_Sunken;
        if (!flat && !down && !on)
            opt.state |= State_Raised;
        // drawButtonCommand fills a sunken face with Mid: a held-down button gets the plain Mid
        // brush, a checked one Mid's colour in Dense4Pattern, and any other the Button brush.
        if (down)
            opt.palette.setBrush(QPalette::Mid, btn->palette.brush(QPalette::Mid));
        else if (on)
            opt.palette.setBrush(QPalette::Mid, QBrush(btn->palette.color(QPalette::Mid), Qt::Dense4Pattern));
        else
            opt.palette.setBrush(QPalette::Mid, btn->palette.brush(QPalette::Button));
        const bool isDefault = btn->features & QStyleOptionButton::DefaultButton;
        QRect r = btn->rect;
        // A default button's bevel shrinks by one pixel on each side to make room for the thick
        // black ring drawn round it next.
        if (isDefault)
            r.adjust(1, 1, -1, -1);
        opt.rect = r;
        drawPrimitive(PE_PanelButtonCommand, &opt, painter, widget);
        if (isDefault) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            // A 4-pixel round-capped, antialiased black pen outlines the button one pixel in from
            // its full rectangle, with the same corner size as the bevel.
            painter->setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            const QRect f = btn->rect;
            outlineRounded(painter, f.x() + 1, f.y() + 1, f.width() - 2, f.height() - 2,
                           std::min(f.width(), f.height()) / 2);
            painter->restore();
        }
        if (btn->features & QStyleOptionButton::HasMenu) {
            // Menu arrow: side a third of the height, at least 5, set a third of the height in
            // from the right; its state keeps only the enabled flag.
            const int s = std::max(btn->rect.height() / 3, 5);
            QStyleOption arrow = *btn;
            arrow.rect = QRect(btn->rect.right() - s - btn->rect.height() / 3,
                               btn->rect.center().y() - s / 2, s, s);
            arrow.state = btn->state & State_Enabled;
            proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        }
        return;
    }
    tStyle::drawControl(element, option, painter, widget);
}

// Content is the option rectangle minus the frame width; the field is that inset by one more
// pixel, less the arrow space at the right. For a 120 x 24 box with a 2-pixel frame: content 116 x
// 20 at (2,2), arrow space 15, field at (3,3) sized 99 x 18. Painting, subControlRect and
// subElementRect all use this, so field, focus frame and label agree.
QRect tStyleRound::comboEditRect(const QStyleOptionComplex *option, const QWidget *widget) const
{
    const int fw = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
    const QRect content = option->rect.adjusted(fw, fw, -fw, -fw);
    const int ew = comboArrowSpace(content.height());
    return QRect(content.left() + 1, content.top() + 1, content.width() - 2 - ew, content.height() - 2);
}

void tStyleRound::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    // Only combo boxes with a combo option are drawn here; anything else goes to the base style.
    const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control != CC_ComboBox || !combo) {
        tStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const int fw = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
    const QRect content = option->rect.adjusted(fw, fw, -fw, -fw);
    const ComboArrow g = comboArrowGeometry(content);
    const QPalette &pal = option->palette;

    // The whole box is drawn as a raised round button, not as a sunken field.
    drawButtonCommand(painter, option->rect, pal, true, false);

    QStyleOption arrow = *option;
    arrow.rect = QRect(g.ax, g.ay, g.a, g.a);
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);

    // A small box under the arrow, a wide and sh tall at sy: Light along its top and left, Dark
    // along its bottom and right.
    painter->save();
    painter->setPen(pal.color(QPalette::Light));
    painter->drawLine(g.ax, g.sy, g.ax + g.a - 1, g.sy);
    painter->drawLine(g.ax, g.sy, g.ax, g.sy + g.sh - 1);
    painter->setPen(pal.color(QPalette::Dark));
    painter->drawLine(g.ax + 1, g.sy + g.sh - 1, g.ax + g.a - 1, g.sy + g.sh - 1);
    painter->drawLine(g.ax + g.a - 1, g.sy + 1, g.ax + g.a - 1, g.sy + g.sh - 1);
    painter->restore();

    if (combo->editable) {
        const QRect edit = comboEditRect(option, widget).adjusted(-1, -1, 1, 1);
        // An editable box gets a sunken one-pixel panel, one pixel larger than the field on each
        // side, filled with Button.
        qDrawShadePanel(painter, edit, pal, true, 1, &pal.brush(QPalette::Button));
    } else if (option->state & State_HasFocus) {
        // The focus mark: a focus frame round the text on the button face.
        QStyleOptionFocusRect focus;
        // Only the QStyleOption part is copied, giving the focus option the combo's state and
        // palette; its rectangle is then replaced by the field.
        focus.QStyleOption::operator=(*option);
        focus.rect = comboEditRect(option, widget);
        focus.backgroundColor = pal.color(QPalette::Button);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
    // The label is written on the button face, in the button's text colour.
    painter->setPen(pal.color(QPalette::ButtonText));
}

QRect tStyleRound::subElementRect(SubElement element, const QStyleOption *option,
                                  const QWidget *widget) const
{
    if (element == SE_ComboBoxFocusRect) {
        // The focus rectangle is the edit field, the same one the focus frame is painted round in
        // drawComplexControl.
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComplex *>(option))
            return comboEditRect(combo, widget);
    }
    return tStyle::subElementRect(element, option, widget);
}

QRect tStyleRound::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                  SubControl subControl, const QWidget *widget) const
{
    if (control == CC_ComboBox && subControl == SC_ComboBoxEditField)
        return comboEditRect(option, widget);
    if (control == CC_ScrollBar && (subControl == SC_ScrollBarAddLine || subControl == SC_ScrollBarSubLine)) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            const bool horizontal = bar->orientation == Qt::Horizontal;
            const QRect r = bar->rect;
            const int t = horizontal ? r.height() : r.width();
            // The step buttons are squares t-4 pixels across, t being the bar's thickness, 2
            // pixels in: the sub button at the start, the add button moved by length minus t. For
            // a 200 x 16 horizontal bar: sub at (2,2), add at (186,2), each 12 x 12.
            QRect square(2, 2, t - 4, t - 4);
            if (subControl == SC_ScrollBarAddLine)
                square.translate(horizontal ? QPoint(r.width() - t, 0) : QPoint(0, r.height() - t));
            return square;
        }
    }
    return tStyle::subControlRect(control, option, subControl, widget);
}
