// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

class QApplication;
class QWidget;
class tApplication;

// The textured wood style: the Windows style with a palette whose roles carry
// pictures (a background grain and a button texture, recoloured lighter and
// darker for the 3-D edges). The pictures come from the data folder "Styles"
// and are read at every application polish. Base of the round and the metal
// styles, which reuse the picture loading and the widget steps.
class tStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // `key` becomes the object name: the key the style manager reports.
    tStyle(tApplication *app, const char *key, const QString &buttonPictureName,
           const QString &backgroundPictureName);
    ~tStyle() override;

    void polish(QApplication *application) override;
    void polish(QWidget *widget) override;
    void polish(QPalette &palette) override;
    void unpolish(QApplication *application) override;
    void unpolish(QWidget *widget) override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

    // A picture of the data folder "Styles"; null without file access.
    QPixmap stylePixmap(const QString &name) const;
    QImage styleImage(const QString &name) const;
    // Tells the game details panel to take or leave its textured look.
    static void notifyScoreWidget(QWidget *widget, bool textured);

    // A copy of `image` whose colour table is made lighter (factor > 100 in
    // `lighter`) or darker (`darker`); true-colour images come back as they are.
    static QImage lightened(const QImage &image, int factor);
    static QImage darkened(const QImage &image, int factor);
    // A brush of `color` with `picture` as pattern; a plain colour when the
    // picture is missing, so that backgrounds are still filled.
    static QBrush textureBrush(const QColor &color, const QPixmap &picture);
    // The palette with its highlight darkened (or, under dark highlighted
    // text, lightened) until the highlighted text has a contrast of 6:1,
    // which anti-aliased text needs to read like solid text at 4.5:1.
    static QPalette withReadableHighlight(QPalette palette);

protected:
    const QString &backgroundPicture() const { return backgroundPictureName; }
    // Undoes what polish(QWidget*) did for the widget.
    void unpolishWidgetStep(QWidget *widget);
    void polishWidgetStep(QWidget *widget, bool textured);

private:
    tApplication *app; // not owned
    QString buttonPictureName;
    QString backgroundPictureName;
};
