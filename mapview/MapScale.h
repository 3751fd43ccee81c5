// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MainWidget;
class MapWidget;
class MapWidgetCanvasView;
class tApplication;

// The zoom factor of the map. It is applied to the map view's canvas view as
// a world matrix; zooming scales only the view, never the canvas items.
//
// The bounds are tested on the factor before a step, both included, so one
// step below 1.0 (to 0.8333...) and one above 3.0 (to 3.5831808) can be
// reached by zooming, while setScale only takes 1.0 to 3.0.
class tMapScale
{
public:
    explicit tMapScale(tApplication *app);
    // Over a given map view instead of the application object's (tests,
    // tools).
    tMapScale(tApplication *app, MapWidget *mapWidget);
    tMapScale(const tMapScale &) = delete;
    tMapScale &operator=(const tMapScale &) = delete;

    static constexpr double minScale = 1.0;
    static constexpr double maxScale = 3.0;
    static constexpr double zoomFactor = 1.2;

    double scale() const { return scale_; }
    // Takes s only within [minScale, maxScale]; any other value is ignored
    // (and the zoom actions are not touched).
    void setScale(double s);
    void zoomIn();
    void zoomOut();
    bool canZoomIn() const { return scale_ <= maxScale; }
    bool canZoomOut() const { return scale_ >= minScale; }

    // Sets the factor as the view's world matrix; nothing for a null view.
    void applyTo(MapWidgetCanvasView *view) const;

    // Each is null when the one before it is missing.
    MapWidget *mapWidget() const;
    MainWidget *mainWidget() const;
    MapWidgetCanvasView *canvasView() const;

private:
    void apply();
    void updateZoomActions();

    tApplication *app;                    // not owned
    MapWidget *mapWidgetOverride = nullptr; // not owned
    double scale_ = 1.0;
};
