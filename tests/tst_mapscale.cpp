// SPDX-License-Identifier: GPL-3.0-or-later
// The map zoom: its steps and bounds, setScale's range, and the world matrix
// it gives the map view's canvas view.
#include "tests/testsupport.h"

#include "mapview/MapScale.h"
#include "mapview/MapWidget.h"

#include <cmath>

class TestMapScale : public QObject
{
    Q_OBJECT
private slots:
    void steps_data()
    {
        QTest::addColumn<QString>("steps"); // '+' zoom in, '-' zoom out
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("canIn");
        QTest::addColumn<bool>("canOut");
        QTest::newRow("start") << "" << 1.0 << true << true;
        QTest::newRow("one in") << "+" << 1.2 << true << true;
        QTest::newRow("six in") << "++++++" << 2.985984 << true << true;
        QTest::newRow("seven in") << "+++++++" << 3.5831808 << false << true;
        QTest::newRow("eight in: the last does nothing") << "++++++++" << 3.5831808 << false << true;
        QTest::newRow("one out") << "-" << 1.0 / 1.2 << true << false;
        QTest::newRow("two out: the second does nothing") << "--" << 1.0 / 1.2 << true << false;
        QTest::newRow("out then in is 1.0 again") << "--+" << 1.0 << true << true;
        QTest::newRow("in and out") << "+++---" << 1.0 << true << true;
        QTest::newRow("seven in, then all the way out") << "+++++++--------" << 1.0 / 1.2 << true << false;
    }
    void steps()
    {
        QFETCH(QString, steps);
        QFETCH(double, scale);
        tMapScale zoom(nullptr);
        for (QChar step : steps) {
            if (step == '+')
                zoom.zoomIn();
            else
                zoom.zoomOut();
        }
        QVERIFY2(std::abs(zoom.scale() - scale) < 1e-12, qPrintable(QString::number(zoom.scale(), 'g', 17)));
        QTEST(zoom.canZoomIn(), "canIn");
        QTEST(zoom.canZoomOut(), "canOut");
    }

    void exactAfterOutAndIn()
    {
        tMapScale zoom(nullptr);
        zoom.zoomOut();
        zoom.zoomIn();
        QCOMPARE(zoom.scale(), 1.0);
    }

    void setScale_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("result");
        QTest::newRow("upper bound") << 3.0 << 3.0;
        QTest::newRow("lower bound") << 1.0 << 1.0;
        QTest::newRow("inside") << 2.5 << 2.5;
        QTest::newRow("below") << 0.99 << 2.0;
        QTest::newRow("above") << 3.01 << 2.0;
        QTest::newRow("reachable by zooming, refused") << 3.5831808 << 2.0;
        QTest::newRow("one step out, refused") << 1.0 / 1.2 << 2.0;
        QTest::newRow("not a number") << std::nan("") << 2.0;
    }
    void setScale()
    {
        QFETCH(double, value);
        MapWidget view(nullptr);
        tMapScale zoom(nullptr, &view);
        zoom.setScale(2.0);
        zoom.setScale(value);
        QTEST(zoom.scale(), "result");
        // The view carries the factor that was taken.
        QCOMPARE(view.canvasView()->transform(), QTransform::fromScale(zoom.scale(), zoom.scale()));
    }

    void appliedToTheView()
    {
        MapWidget view(nullptr);
        tMapScale zoom(nullptr, &view);
        QVERIFY(view.canvasView()->transform().isIdentity()); // nothing applied at creation
        zoom.zoomIn();
        zoom.zoomIn();
        QCOMPARE(view.canvasView()->transform(), QTransform::fromScale(1.44, 1.44));
        zoom.zoomOut();
        QCOMPARE(view.canvasView()->transform().m11(), 1.2);
        QCOMPARE(view.canvasView()->transform().m22(), 1.2);
        QCOMPARE(zoom.canvasView(), view.canvasView());
    }

    void withoutViewOrApplication()
    {
        tMapScale zoom(nullptr);
        QVERIFY(!zoom.mapWidget());
        QVERIFY(!zoom.mainWidget());
        QVERIFY(!zoom.canvasView());
        zoom.zoomIn();
        zoom.setScale(2.0);
        QCOMPARE(zoom.scale(), 2.0);
        zoom.applyTo(nullptr);
    }

    // The map view forwards its zoom to the map scale and has none without it.
    void mapViewZoom()
    {
        MapWidget view(nullptr);
        QVERIFY(!view.canZoomIn());
        QVERIFY(!view.canZoomOut());
        view.zoomIn();
        QVERIFY(view.canvasView()->transform().isIdentity());

        tMapScale zoom(nullptr, &view);
        view.setMapScale(&zoom);
        QVERIFY(view.canZoomIn());
        for (int i = 0; i < 7; ++i)
            view.zoomIn();
        QVERIFY(!view.canZoomIn());
        QVERIFY(view.canZoomOut());
        QVERIFY(std::abs(view.canvasView()->transform().m11() - 3.5831808) < 1e-12);
        view.setMapScale(nullptr);
        QVERIFY(!view.canZoomOut());
    }
};

QUORVIA_TEST_MAIN(TestMapScale)
#include "tst_mapscale.moc"
