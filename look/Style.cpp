// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Style.h"

#include "game/ScoreWidget.h"
#include "app/application.h"
#include "storage/FileXs.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <QStyleFactory>
#include <QToolBar>
#include <QWidget>

namespace {

// Set on a tool bar whose background role this style changed, with the role
// it had before, so that unpolish can give it back.
const char *const toolBarRoleProperty = "tStyleToolBarRole";

QImage recoloured(const QImage &image, bool lighten, int factor)
{
    QImage copy = image;
    QList<QRgb> table = copy.colorTable();
    if (table.isEmpty())
        return copy;
    for (QRgb &entry : table) {
        const QColor c = QColor::fromRgba(entry);
        const QColor changed = lighten ? c.lighter(factor) : c.darker(factor);
        entry = qRgba(changed.red(), changed.green(), changed.blue(), qAlpha(entry));
    }
    copy.setColorTable(table);
    return copy;
}

} // namespace

tStyle::tStyle(tApplication *app, const char *key, const QString &buttonPictureName,
               const QString &backgroundPictureName)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
    , app(app)
    , buttonPictureName(buttonPictureName)
    , backgroundPictureName(backgroundPictureName)
{
    setObjectName(QString::fromLatin1(key));
}

tStyle::~tStyle() = default;

QPixmap tStyle::stylePixmap(const QString &name) const
{
    if (!app || !app->fileXs() || name.isEmpty())
        return QPixmap();
    return app->fileXs()->loadStylePixmap(name);
}

QImage tStyle::styleImage(const QString &name) const
{
    if (!app || !app->fileXs() || name.isEmpty())
        return QImage();
    return app->fileXs()->loadStyleImage(name);
}

void tStyle::notifyScoreWidget(QWidget *widget, bool textured)
{
    if (auto *score = qobject_cast<ScoreWidget *>(widget))
        score->setTextured(textured);
}

QImage tStyle::lightened(const QImage &image, int factor)
{
    return recoloured(image, true, factor);
}

QImage tStyle::darkened(const QImage &image, int factor)
{
    return recoloured(image, false, factor);
}

QBrush tStyle::textureBrush(const QColor &color, const QPixmap &picture)
{
    if (picture.isNull())
        return QBrush(color);
    return QBrush(color, picture);
}

void tStyle::polish(QApplication *application)
{
    QProxyStyle::polish(application);

    const QImage button = styleImage(buttonPictureName);
    QPixmap buttonPic, midPic, lightPic, darkPic;
    if (!button.isNull()) {
        buttonPic = QPixmap::fromImage(button);
        midPic = QPixmap::fromImage(darkened(button, 120));
        lightPic = QPixmap::fromImage(lightened(button, 150));
        darkPic = QPixmap::fromImage(darkened(button, 180));
    }
    const QPixmap background = QPixmap::fromImage(styleImage(backgroundPictureName));

    const QColor wood(212, 140, 95);
    const QPalette base(wood);
    const QColor baseColour(236, 182, 120);
    QPalette pal(base);

    // Active and inactive groups share the normal colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QPalette::ColorGroup from = QPalette::Active;
        pal.setBrush(group, QPalette::WindowText, base.color(from, QPalette::WindowText));
        pal.setBrush(group, QPalette::Button, textureBrush(base.color(from, QPalette::Button), buttonPic));
        pal.setBrush(group, QPalette::Light, textureBrush(base.color(from, QPalette::Light), lightPic));
        pal.setBrush(group, QPalette::Dark, textureBrush(base.color(from, QPalette::Dark), darkPic));
        pal.setBrush(group, QPalette::Mid, textureBrush(base.color(from, QPalette::Mid), midPic));
        pal.setBrush(group, QPalette::Text, base.color(from, QPalette::Text));
        pal.setBrush(group, QPalette::ButtonText, base.color(from, QPalette::ButtonText));
        pal.setBrush(group, QPalette::BrightText, QColor(Qt::white));
        pal.setBrush(group, QPalette::Base, baseColour);
        pal.setBrush(group, QPalette::Window, textureBrush(base.color(from, QPalette::Window), background));
    }
    const QPalette::ColorGroup dis = QPalette::Disabled;
    pal.setBrush(dis, QPalette::WindowText, base.color(dis, QPalette::WindowText));
    pal.setBrush(dis, QPalette::Button, textureBrush(base.color(dis, QPalette::Button), buttonPic));
    pal.setBrush(dis, QPalette::Light, textureBrush(base.color(dis, QPalette::Light), lightPic));
    pal.setBrush(dis, QPalette::Dark, base.color(dis, QPalette::Dark));
    pal.setBrush(dis, QPalette::Mid, textureBrush(base.color(dis, QPalette::Mid), midPic));
    pal.setBrush(dis, QPalette::Text, base.color(dis, QPalette::Text));
    pal.setBrush(dis, QPalette::BrightText, QColor(Qt::white));
    pal.setBrush(dis, QPalette::Base, baseColour);
    pal.setBrush(dis, QPalette::Window, wood.lighter(105));

    QApplication::setPalette(withReadableHighlight(pal));
}

namespace {

double relativeLuminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QPalette tStyle::withReadableHighlight(QPalette pal)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QColor highlight = pal.color(group, QPalette::Highlight);
        const QColor text = pal.color(group, QPalette::HighlightedText);
        const bool lightText = relativeLuminance(text) > 0.5;
        for (int i = 0; i < 40 && contrastRatio(highlight, text) < 6.0; ++i)
            highlight = lightText ? highlight.darker(108) : highlight.lighter(108);
        // Both are set, so that the colours stay when the palette is
        // resolved against the application's.
        pal.setColor(group, QPalette::Highlight, highlight);
        pal.setColor(group, QPalette::HighlightedText, text);
    }
    return pal;
}

void tStyle::polish(QPalette &palette)
{
    // The palette is the one this style sets in its application polish; the
    // Windows style must not replace it with its own standard palette.
    Q_UNUSED(palette);
}

void tStyle::unpolish(QApplication *application)
{
    Q_UNUSED(application);
}

void tStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    polishWidgetStep(widget, true);
}

void tStyle::unpolish(QWidget *widget)
{
    unpolishWidgetStep(widget);
    QProxyStyle::unpolish(widget);
}

void tStyle::polishWidgetStep(QWidget *widget, bool textured)
{
    if (!widget)
        return;
    notifyScoreWidget(widget, textured);
    if (qobject_cast<QToolBar *>(widget) && !widget->property(toolBarRoleProperty).isValid()) {
        widget->setProperty(toolBarRoleProperty, int(widget->backgroundRole()));
        widget->setBackgroundRole(QPalette::Button);
    }
    // Child widgets without a background of their own show their parent's,
    // so textures run on across the window without seams.
}

void tStyle::unpolishWidgetStep(QWidget *widget)
{
    if (!widget)
        return;
    notifyScoreWidget(widget, false);
    const QVariant role = widget->property(toolBarRoleProperty);
    if (qobject_cast<QToolBar *>(widget) && role.isValid()) {
        widget->setBackgroundRole(QPalette::ColorRole(role.toInt()));
        widget->setProperty(toolBarRoleProperty, QVariant());
    }
}

void tStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
