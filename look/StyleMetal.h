// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "look/Style.h"

class QPainter;

// The gold-and-marble style: a marble background, stone edges, gold buttons
// with a bevel and a colour gradient, and a bold italic serif font for menus.
class tStyleMetal : public tStyle
{
    Q_OBJECT
public:
    explicit tStyleMetal(tApplication *app, const char *key = "Metal");

    void polish(QApplication *application) override;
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
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    static void paintMetalBevel(QPainter *p, int x, int y, int w, int h);
    static void paintMetalShading(QPainter *p, int x, int y, int w, int h, bool pressed,
                                  bool horizontal, bool flat);
    static void paintMetalButton(QPainter *p, int x, int y, int w, int h, bool pressed,
                                 bool horizontal, bool flat);
    // The colour of gradient line j of ng, from `from` to `to` in HSV.
    static QColor gradientColour(const QColor &from, const QColor &to, int j, int ng);
};
