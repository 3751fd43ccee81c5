// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapview/MapScale.h"

#include "app/MainWidget.h"
#include "mapview/MapWidget.h"
#include "app/application.h"

#include <QTransform>

tMapScale::tMapScale(tApplication *app)
    : app(app)
{
}

tMapScale::tMapScale(tApplication *app, MapWidget *mapWidget)
    : app(app), mapWidgetOverride(mapWidget)
{
}

void tMapScale::setScale(double s)
{
    // Written so that a NaN (from a damaged settings text) is refused too.
    if (!(s >= minScale && s <= maxScale))
        return;
    scale_ = s;
    apply();
    updateZoomActions();
}

void tMapScale::zoomIn()
{
    if (!canZoomIn())
        return;
    scale_ *= zoomFactor;
    apply();
    updateZoomActions();
}

void tMapScale::zoomOut()
{
    if (!canZoomOut())
        return;
    scale_ /= zoomFactor;
    apply();
    updateZoomActions();
}

void tMapScale::applyTo(MapWidgetCanvasView *view) const
{
    if (view)
        view->setTransform(QTransform::fromScale(scale_, scale_));
}

void tMapScale::apply()
{
    applyTo(canvasView());
}

void tMapScale::updateZoomActions()
{
    if (MainWidget *main = mainWidget())
        main->updateZoomActions();
}

MapWidget *tMapScale::mapWidget() const
{
    if (mapWidgetOverride)
        return mapWidgetOverride;
    return app ? app->mapWidget() : nullptr;
}

MainWidget *tMapScale::mainWidget() const
{
    return app ? app->mainWidget() : nullptr;
}

MapWidgetCanvasView *tMapScale::canvasView() const
{
    MapWidget *view = mapWidget();
    return view ? view->canvasView() : nullptr;
}
