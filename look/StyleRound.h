// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "look/Style.h"

#include <QRegion>

class QPainter;
class QPalette;
struct tComboArrowGeometry;

// The wood style with rounded controls: push buttons and combo boxes are
// drawn as rounded bevelled shapes and masked to that shape, the line buttons
// of scroll bars are half-round, and a pressed button shows sunken edges
// textured from the background picture.
class tStyleRound : public tStyle
{
    Q_OBJECT
public:
    tStyleRound(tApplication *app, const char *key, const QString &buttonPictureName,
                const QString &backgroundPictureName);
    ~tStyleRound() override;

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using tStyle::polish;
    using tStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;

    // Size rules of the round shapes.
    static int borderWidthFor(int d);
    // Extra width of a combo box's arrow part for a content height; the
    // arrow size in `arrowSize` when given.
    static int comboArrowSpace(int h, int *arrowSize = nullptr);
    static QRegion roundedRegion(const QRect &rect, int r);
    static void outlineRounded(QPainter *painter, int x, int y, int w, int h, int d);
    // The shape a masked push button, tool button or combo box of this size keeps.
    static QRegion maskFor(const QSize &size);

    const QPixmap &sunkenDarkTexture() const { return *sunkenDark; }
    const QPixmap &sunkenLightTexture() const { return *sunkenLight; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Direction { Right, Left, Up, Down };
    void buildSunkenTextures();
    void drawButtonCommand(QPainter *painter, const QRect &rect, const QPalette &pal,
                           bool raised, bool sunken) const;
    void drawHalfRoundButton(QPainter *painter, const QRect &rect, Direction direction,
                             bool pressed, const QPalette &pal) const;
    QRect comboEditRect(const QStyleOptionComplex *option, const QWidget *widget) const;

    QPixmap *sunkenDark = nullptr;  // owned
    QPixmap *sunkenLight = nullptr; // owned
};
