// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas items of the map view: square colours by answer state, square
// sizes, outlines and fills of the two styles, name labels, pointer lines
// with their arrow heads, markers, number labels, canvas heights, and the
// flashing. The pixel tests render the canvas into an image and sample it.
#include "tests/testsupport.h"

#include "mapview/MapWidget.h"
#include "mapview/MapWidgetItem.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "model/MapPoint.h"
#include "services/LanguageManager.h"

#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <memory>

namespace {

// One category on a 400 x 400 canvas (no picture: white). Level 0 asks
// A, B and C; D belongs to level 1, so the level-0 feature shows it as an
// item outside the level.
//   A  a square alone
//   B  square, label with abbreviations, marker, a two-point pointer line
//      to the right and a text-pointer line
//   C  a three-point pointer line that ends downwards
//   D  everything, outside the level
//   E  a label and no square
const char *const document = R"(<PelqML version="1.0">
<Head><Map DisplayName="Squares" Id="SQ" AiFileId="SQ-1"/></Head>
<Features><Feature Name="Things" Id="CAP">
 <Backgrounds><Background Id="BG" Name="Things" ExportPix="none.png"/></Backgrounds>
 <Levels>
  <Level Id="0">
   <Item Id="A" Text="Alpha" Btn="50;50"/>
   <Item Id="B" Text="Bravo" Btn="150;50" TextPosn="160;70" Mkr="150;120" Ptr="150;50;200;50" TextPtr="160;70;150;50">
    <Tr_Text de="Brav"/>
    <TrAbr_Text en="B." de="Br."/>
   </Item>
   <Item Id="C" Text="Charlie" Btn="50;250" Ptr="50;250;100;250;100;300"/>
  </Level>
  <Level Id="1">
   <Item Id="D" Text="Delta" Btn="250;250" TextPosn="260;270" Mkr="250;320" Ptr="250;250;300;250" TextPtr="260;270;250;250"/>
   <Item Id="E" Text="Echo" TextPosn="300;350"/>
  </Level>
 </Levels>
</Feature></Features>
</PelqML>)";

// Languages, maps and levels; the level manager goes first at the end.
struct Model {
    Model()
    {
        // Both constructor arguments are null, so the language manager runs without any owner or
        // parent objects; English is picked before the document is read.
        languages = std::make_unique<tLanguageManager>(nullptr, nullptr);
        languages->setLanguageByName("English");
        levels = std::make_unique<tLevelManager>(nullptr, nullptr, nullptr);
        // The map manager keeps raw pointers to the level and language managers, so both must
        // outlive it; the destructor's explicit resets override the reverse-declaration order,
        // which would otherwise destroy the map manager first.
        maps = std::make_unique<tMapManager>(nullptr, nullptr, levels.get(), languages.get());
        // The embedded document is parsed under the file name "squares.xml";
        // makeStdLevelsCumulative runs only after reading, once every level is known.
        maps->readDocument("squares.xml", QString::fromUtf8(document));
        levels->makeStdLevelsCumulative();
    }
    ~Model()
    {
        levels.reset();
        maps.reset();
        languages.reset();
    }
    // Returns the first feature of the first map of the named level, or nullptr when the level is
    // unknown or has no map or feature; init verifies the result before handing it to the view.
    tLevelMapFeature *feature(const QString &level) const
    {
        tLevel *l = levels->findLevel(level);
        if (!l || l->mapList().empty() || l->mapList().front()->featureList().empty())
            return nullptr;
        return l->mapList().front()->featureList().front();
    }
    tMapItem *item(const QString &id) const
    {
        // No null checks: map "SQ" and its first feature must exist, as they do after the
        // constructor read the document; at(0) asserts on an empty list.
        return maps->findMapWithId("SQ")->featureCaps().at(0)->findMapItemWithId(id);
    }

    std::unique_ptr<tLanguageManager> languages;
    std::unique_ptr<tLevelManager> levels;
    std::unique_ptr<tMapManager> maps;
};

QImage render(const MapWidget &view)
{
    // The image is exactly the scene rect's size, so the render below maps scene to image 1:1 and
    // test pixel coordinates equal canvas coordinates.
    QImage image(view.canvas()->width(), view.canvas()->height(), QImage::Format_RGB32);
    // Magenta is a colour no item uses, so any pixel the scene leaves unpainted can never pass a
    // comparison with white, black or gray.
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    view.canvas()->render(&painter, QRectF(image.rect()), view.canvas()->sceneRect());
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    // pixel() gives a QRgb; wrapping it in QColor lets QCOMPARE print readable colours on failure.
    return QColor(image.pixel(x, y));
}

// White is the empty background, black the in-level outlines and lines, gray the lines of items
// outside the level, as lineColours checks.
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor gray(128, 128, 128);

} // namespace

// Each test gets a fresh model and view from init and loses both in cleanup, so a state set in one
// test never leaks into the next.
class TestMapItems : public QObject
{
    Q_OBJECT

    std::unique_ptr<Model> model;
    // The view's items are built from the model's map items, which is why cleanup destroys the
    // view before the model.
    std::unique_ptr<MapWidget> view;

    // Maps an item id to the model's tMapItem, then asks the view for the canvas item it built for
    // it.
    MapWidgetItem *shown(const QString &id) const { return view->findItem(model->item(id)); }

private slots:
    void init()
    {
        model = std::make_unique<Model>();
        view = std::make_unique<MapWidget>(nullptr);
        // QVERIFY returns from init on failure, so setMapFtr is never handed a null feature.
        QVERIFY(model->feature("0"));
        view->setMapFtr(model->feature("0"));
    }
    void cleanup()
    {
        view.reset();
        model.reset();
    }

    void built()
    {
        // Five items although level 0 lists three: D and E from level 1 are included as items
        // outside the level.
        QCOMPARE(view->items().size(), 5);
        QCOMPARE(view->canvas()->width(), 400); // no picture without application object
        QVERIFY(shown("A")->inLevel());
        QVERIFY(!shown("D")->inLevel());
        QCOMPARE(shown("A")->state(), int(MapWidgetItem::StateInitial));
        // (5, 5) lies on no item, so it samples the plain background.
        QCOMPARE(render(*view).pixel(5, 5), white.rgb());
    }

    void stateColours_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("0 right") << 0 << QColor(0, 255, 0);
        QTest::newRow("1 wrong") << 1 << QColor(255, 0, 0);
        QTest::newRow("2 faded") << 2 << QColor(120, 0, 0);
        QTest::newRow("3 initial") << 3 << QColor(0, 255, 255);
        QTest::newRow("4 not in level") << 4 << QColor(255, 255, 0);
        // States 9 and -1 fall back to the cyan of the initial state, so any value outside 0 to 4
        // is coloured like an unanswered item.
        QTest::newRow("other") << 9 << QColor(0, 255, 255);
        QTest::newRow("negative") << -1 << QColor(0, 255, 255);
    }
    void stateColours()
    {
        QFETCH(int, state);
        QFETCH(QColor, colour);
        MapWidgetItem *a = shown("A");
        // Row 3 is the initial state, so it is left as built instead of being passed to
        // markAnswered.
        if (state != 3)
            a->markAnswered(state);
        QCOMPARE(a->stateColour(), colour);
        const QImage image = render(*view);
        // With the default 14-pixel square centred on (50, 50), it spans 43 to 56; (54, 45) is
        // therefore inside, 43 and 44 are the outline and 45 is the first fill pixel.
        QCOMPARE(at(image, 50, 50), colour);
        QCOMPARE(at(image, 54, 45), colour);
        // The 2-pixel outline of the in-level style.
        QCOMPARE(at(image, 43, 50), black);
        QCOMPARE(at(image, 44, 50), black);
        QCOMPARE(at(image, 45, 50), colour);
        // The name shows after any markAnswered call, including the out-of-range states 9 and -1.
        QVERIFY(a->showName() == (state != 3));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("nameAfter");
        // Names 1 to 5 give 8 + 2 × n pixels: 10, 12, 14, 16, 18.
        QTest::newRow("1") << "1" << 10 << "1";
        QTest::newRow("2") << "2" << 12 << "2";
        QTest::newRow("3") << "3" << 14 << "3";
        QTest::newRow("4") << "4" << 16 << "4";
        QTest::newRow("5") << "5" << 18 << "5";
        // Any name not exactly in the table, whether unknown, empty or padded with a space, gives
        // the default size 14 and the name "3".
        QTest::newRow("outside the table") << "7" << 14 << "3";
        QTest::newRow("empty") << "" << 14 << "3";
        QTest::newRow("not exact") << " 4" << 14 << "3";
    }
    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        // Setting "1" first means an invalid name must actively reset the size to 14; merely
        // keeping the previous value would leave 10 and fail.
        view->setButtSizeName("1");
        view->setButtSizeName(name);
        QCOMPARE(view->buttSize(), pixels);
        QTEST(view->buttSizeName(), "nameAfter");
        const QImage image = render(*view);
        // The painted square is exactly `pixels` wide and high, centred on (50, 50).
        const int left = 50 - pixels / 2;
        const int right = left + pixels - 1;
        QCOMPARE(at(image, left - 1, 50), white);
        QCOMPARE(at(image, left, 50), black);
        QCOMPARE(at(image, right, 50), black);
        QCOMPARE(at(image, right + 1, 50), white);
        QCOMPARE(at(image, 50, left - 1), white);
        QCOMPARE(at(image, 50, left), black);
        QCOMPARE(at(image, 50, right), black);
        QCOMPARE(at(image, 50, right + 1), white);
        // Both coordinates start at `left` because A's button point is (50, 50) on both axes.
        QCOMPARE(shown("A")->rect()->rect(), QRectF(left, left, pixels, pixels));
    }

    void sizeTable()
    {
        QCOMPARE(MapWidget::buttSizeNameList(), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(MapWidget::defaultButtSizeName(), QString("3"));
        QCOMPARE(MapWidget::defaultButtSize(), 14);
        // A width outside the table is still applied to the squares, but the size name falls back
        // to the default "3".
        view->setButtSize(11); // not in the table
        QCOMPARE(view->buttSizeName(), QString("3"));
        QCOMPARE(shown("A")->buttWidth(), 11);
    }

    void label()
    {
        // B has the text position (160, 70) and the English abbreviation "B.", which the label
        // shows in place of "Bravo".
        MapWidgetItem *b = shown("B");
        QGraphicsSimpleTextItem *text = b->text();
        QVERIFY(text);
        QCOMPARE(text->pos(), QPointF(160, 70));
        QCOMPARE(text->text(), QString("B.")); // the abbreviation
        // The label and its text-pointer line stay hidden until the item is answered;
        // markAnswered(0) shows both.
        QVERIFY(!text->isVisible());
        QVERIFY(!b->textPtrLines().first()->isVisible());
        b->markAnswered(0);
        QVERIFY(text->isVisible());
        QVERIFY(b->textPtrLines().first()->isVisible());
        QVERIFY(text->font().bold());
        QCOMPARE(text->brush().color(), black);
        QCOMPARE(text->font().family(), QApplication::font().family());
        // Without an abbreviation the label shows the name.
        // Outside the level and hidden, the label is made all the same.
        QVERIFY(shown("E")->text());
        // E lies outside the level and has no square, yet its label is still created, just hidden.
        QVERIFY(!shown("E")->text()->isVisible());
    }

    void labelFollowsTheLanguage()
    {
        MapWidgetItem *b = shown("B");
        model->languages->setLanguageByName("Deutsch");
        // The model's abbreviation follows the language at once, but the canvas label keeps the
        // old text until updateItems rebuilds it.
        QCOMPARE(model->item("B")->abbrText(), QString("Br."));
        view->updateItems();
        QCOMPARE(b->text()->text(), QString("Br."));
        model->languages->setLanguageByName("English");
        view->updateItems();
        QCOMPARE(b->text()->text(), QString("B."));
    }

    void labelWithoutAbbreviation()
    {
        // Hiding off and names on make E's label visible; E has no abbreviation in any language,
        // so its plain name is shown.
        view->setHideNonLev(false);
        view->setShowNames(true);
        QGraphicsSimpleTextItem *text = shown("E")->text();
        QVERIFY(text);
        QCOMPARE(text->text(), QString("Echo"));
        QVERIFY(text->isVisible());
        QVERIFY(!shown("E")->rect()); // no button point: no square, no number
        QVERIFY(!shown("E")->numLabel()->box());
        // A has no TextPosn, so no label object exists at all rather than a hidden one.
        QVERIFY(!shown("A")->text()); // no text position: no label
    }

    void pointerLine()
    {
        MapWidgetItem *b = shown("B");
        // Ptr "150;50;200;50" holds two points, hence one segment; the arrow's tip is the last
        // point and its from the point before it.
        QCOMPARE(b->ptrLines().size(), 1);
        QCOMPARE(b->ptrLines().first()->line(), QLineF(150, 50, 200, 50));
        MapWidgetArrow *arrow = b->arrow();
        QVERIFY(arrow);
        QCOMPARE(arrow->angle(), -90.0);
        QCOMPARE(arrow->tip()->x(), 200);
        QCOMPARE(arrow->from()->x(), 150);
        // Turned to the right: the tip at the end, the body to its left.
        const QPolygonF head = arrow->polygon();
        QCOMPARE(head.size(), 4);
        // Worked head for a rightward tip at (200, 50): two corners 12 back and 3 aside at (188,
        // 53) and (188, 47), and a notch 9 back at (191, 50).
        QCOMPARE(head.at(0), QPointF(200, 50));
        QCOMPARE(head.at(1), QPointF(188, 53));
        QCOMPARE(head.at(2), QPointF(191, 50));
        QCOMPARE(head.at(3), QPointF(188, 47));
        const QImage image = render(*view);
        QCOMPARE(at(image, 175, 50), black); // the line
        QCOMPARE(at(image, 195, 50), black); // the head
        // At x = 195 the head is only 3 × 5 / 12 = 1.25 pixels wide on each side of y = 50, so y =
        // 46 falls outside it and stays white.
        QCOMPARE(at(image, 195, 46), white);
        // The line starts at the button point but lies below the square.
        QCOMPARE(at(image, 154, 50), QColor(0, 255, 255));

        MapWidgetItem *c = shown("C");
        // Three points in C's Ptr give two segments; the last, from (100, 250) to (100, 300),
        // points straight down.
        QCOMPARE(c->ptrLines().size(), 2);
        QCOMPARE(c->ptrLines().at(1)->line(), QLineF(100, 250, 100, 300));
        // The last segment points down: the angle is nearly 0 (the factor
        // is 180 / 3.14159).
        QVERIFY(std::abs(c->arrow()->angle()) < 1e-4);
        QVERIFY(c->arrow()->angle() != 0.0);
        const QPointF corner = c->arrow()->polygon().at(1);
        // For the downward tip at (100, 300), the corner 12 back and 3 aside is (97, 288); a
        // tolerance is used because the angle is not exactly zero.
        QVERIFY(std::abs(corner.x() - 97) < 1e-3 && std::abs(corner.y() - 288) < 1e-3);
        QVERIFY(!shown("A")->arrow());
        // A has no Ptr, so it gets neither segments nor an arrow.
        QVERIFY(shown("A")->ptrLines().isEmpty());
    }

    void arrowAngle_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<double>("angle");
        // The angle convention: 0 points down, −90 right, 90 left, −180 up. Coincident points give
        // −90, the same as rightward.
        QTest::newRow("right") << QPoint(5, 5) << QPoint(15, 5) << -90.0;
        // Not exactly 0, 90 and -180: the factor is 180 / 3.14159.
        QTest::newRow("down") << QPoint(0, 0) << QPoint(0, 10) << 7.6019812070171611e-05;
        QTest::newRow("left") << QPoint(0, 0) << QPoint(-10, 0) << 90.00015203962414;
        QTest::newRow("up") << QPoint(0, 0) << QPoint(0, -10) << -180.00007601981207;
        QTest::newRow("down-right") << QPoint(0, 0) << QPoint(10, 10) << -44.999961990093965;
        QTest::newRow("same point") << QPoint(3, 3) << QPoint(3, 3) << -90.0;
    }
    void arrowAngle()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, tip);
        QFETCH(double, angle);
        const double got = MapWidgetArrow::angleOf(tMapPoint(from.x(), from.y()), tMapPoint(tip.x(), tip.y()));
        // The tolerance of 1e-9 keeps the near-0, near-90 and near-180 values exact to their
        // digits; on failure the 17-digit value is printed.
        QVERIFY2(std::abs(got - angle) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    void arrowWithoutPoints()
    {
        // A default-constructed tMapPoint as the from point, with a null second argument, yields
        // angle 0, an empty head and no tip or from.
        MapWidgetArrow arrow(view.get(), nullptr, tMapPoint(), tMapPoint(3, 4));
        QCOMPARE(arrow.angle(), 0.0);
        QVERIFY(arrow.polygon().isEmpty());
        QVERIFY(!arrow.tip());
        QVERIFY(!arrow.from());
    }

    void marker()
    {
        QGraphicsRectItem *marker = shown("B")->marker();
        QVERIFY(marker);
        // The marker is a 10 × 10 square centred on B's Mkr point (150, 120), so it starts at
        // (145, 115).
        QCOMPARE(marker->rect(), QRectF(145, 115, 10, 10));
        QVERIFY(marker->isVisible());
        const QImage image = render(*view);
        QCOMPARE(at(image, 145, 120), black);
        QCOMPARE(at(image, 150, 115), black);
        // Outline pixels on its left and top edges are black, while the centre stays white because
        // the marker is unfilled.
        QCOMPARE(at(image, 150, 120), white); // no fill
        QVERIFY(!shown("A")->marker());
    }

    void heights()
    {
        MapWidgetItem *b = shown("B");
        // Lines and the arrow sit at −1, below the squares, labels, marker and number box at 0,
        // with the number text on top at 1; this ordering is why the line's start at (154, 50)
        // shows the cyan square.
        QCOMPARE(b->ptrLines().first()->zValue(), -1.0);
        QCOMPARE(b->textPtrLines().first()->zValue(), -1.0);
        QCOMPARE(b->arrow()->zValue(), -1.0);
        QCOMPARE(b->rect()->zValue(), 0.0);
        QCOMPARE(b->text()->zValue(), 0.0);
        QCOMPARE(b->marker()->zValue(), 0.0);
        QCOMPARE(b->numLabel()->box()->zValue(), 0.0);
        QCOMPARE(b->numLabel()->text()->zValue(), 1.0);
    }

    // An item outside the level: hidden while hiding is on, else yellow with
    // a 1-pixel gray outline, a dotted fill and gray lines.
    void outsideTheLevel()
    {
        MapWidgetItem *d = shown("D");
        QVERIFY(!d->rect()->isVisible());
        QVERIFY(!d->marker()->isVisible());
        QVERIFY(!d->arrow()->isVisible());
        QVERIFY(!d->ptrLines().first()->isVisible());
        // While hiding is on, D's square area shows only the white background.
        QCOMPARE(at(render(*view), 250, 250), white);

        view->setHideNonLev(false);
        QVERIFY(!view->hideNonLev());
        QVERIFY(d->rect()->isVisible());
        QVERIFY(d->marker()->isVisible());
        QVERIFY(d->arrow()->isVisible());
        QCOMPARE(d->state(), int(MapWidgetItem::StateNotInLevel));
        QVERIFY(!d->levelStyle());
        QImage image = render(*view);
        // D's 14-pixel square at (250, 250) spans 243 to 256: 243 is its 1-pixel gray outline, and
        // 244 is already inside the fill.
        QCOMPARE(at(image, 243, 250), gray);
        QCOMPARE(at(image, 244, 250) == gray, false);
        // Half the inner pixels are yellow; through the others shows what
        // lies below: the background and the pointer line.
        int yellow = 0, below = 0;
        // The interior 244 to 255 is 12 × 12 = 144 pixels; the dotted fill leaves 72 yellow and
        // lets 72 show the white background or the gray pointer line through. Neighbouring pixels
        // differ, as checked below.
        for (int y = 244; y < 256; ++y) {
            for (int x = 244; x < 256; ++x) {
                const QColor c = at(image, x, y);
                if (c == QColor(255, 255, 0))
                    ++yellow;
                else if (c == white || c == gray)
                    ++below;
            }
        }
        QCOMPARE(yellow, 72);
        QCOMPARE(below, 72);
        QCOMPARE(at(image, 244, 244) == at(image, 245, 244), false);
        QCOMPARE(at(image, 275, 250), gray); // pointer line
        QCOMPARE(at(image, 295, 250), gray); // arrow head
        QCOMPARE(d->ptrLines().first()->pen().color(), gray);

        // With names shown, D's label appears in the outside style: not bold and gray, with a gray
        // text-pointer line.
        view->setShowNames(true);
        QVERIFY(d->text()->isVisible());
        QVERIFY(!d->text()->font().bold());
        QCOMPARE(d->text()->brush().color(), gray);
        QCOMPARE(d->textPtrLines().first()->pen().color(), gray);
        // Answering does not change its colour.
        d->markAnswered(0);
        QCOMPARE(d->state(), int(MapWidgetItem::StateNotInLevel));

        // Turning hiding back on hides all of D, label and text-pointer line included, even though
        // names are still shown.
        view->setHideNonLev(true);
        QVERIFY(!d->rect()->isVisible());
        QVERIFY(!d->text()->isVisible());
        QVERIFY(!d->textPtrLines().first()->isVisible());
        QVERIFY(!d->marker()->isVisible());
        QCOMPARE(at(render(*view), 250, 250), white);
    }

    void fade_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Only a wrong answer (1) fades, to state 2; right, already faded and initial items keep
        // their state.
        QTest::newRow("red fades") << 1 << 2;
        QTest::newRow("green stays") << 0 << 0;
        QTest::newRow("faded stays") << 2 << 2;
        QTest::newRow("initial stays") << 3 << 3;
    }
    void fade()
    {
        QFETCH(int, before);
        MapWidgetItem *a = shown("A");
        if (before != 3)
            a->markAnswered(before);
        a->fade();
        QTEST(a->state(), "after");
        // Fading does not change whether the name shows.
        QCOMPARE(a->showName(), before != 3);
    }

    void flashing()
    {
        MapWidgetItem *a = shown("A");
        a->markAnswered(1);
        // Turning flashing on does not enlarge the square by itself; each flashTick toggles the
        // enlarged size.
        a->setFlashing(true);
        QVERIFY(a->isFlashing());
        QVERIFY(!a->isEnlarged());
        a->flashTick();
        QVERIFY(a->isEnlarged());
        // Enlarged means 4 pixels larger: 14 becomes 18, centred on 50, so 41 to 58, and the
        // inside stays the wrong answer's red.
        QCOMPARE(a->rect()->rect(), QRectF(41, 41, 18, 18));
        QImage image = render(*view);
        QCOMPARE(at(image, 41, 50), black);
        QCOMPARE(at(image, 40, 50), white);
        QCOMPARE(at(image, 50, 50), QColor(255, 0, 0));
        a->flashTick();
        QVERIFY(!a->isEnlarged());
        // Back at 14 pixels the square starts at 43, so column 42 is white again.
        QCOMPARE(at(render(*view), 42, 50), white);

        // A change of size puts the square back but the flashing goes on.
        a->flashTick();
        // Resizing while enlarged draws the plain 18-pixel square; the next tick enlarges from the
        // new size to 22, starting at 39.
        view->setButtSize(18);
        QVERIFY(!a->isEnlarged());
        QVERIFY(a->isFlashing());
        QCOMPARE(a->rect()->rect(), QRectF(41, 41, 18, 18));
        a->flashTick();
        QCOMPARE(a->rect()->rect(), QRectF(39, 39, 22, 22));

        // Stopping while not enlarged leaves the plain 18-pixel square.
        a->setFlashing(false);
        QVERIFY(!a->isFlashing());
        QVERIFY(!a->isEnlarged());
        QCOMPARE(a->rect()->rect(), QRectF(41, 41, 18, 18));
    }

    void flashTimerRuns()
    {
        MapWidgetItem *a = shown("A");
        a->markAnswered(1);
        a->setFlashing(true);
        // Here the view's own timer drives the ticks; each wait allows up to 10 s for one toggle.
        QTRY_VERIFY_WITH_TIMEOUT(a->isEnlarged(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!a->isEnlarged(), 10000);
        // The map goes while the timer runs.
        view->setMapFtr(nullptr);
        QVERIFY(view->items().isEmpty());
        // The event loop runs for 50 ms, so a tick due then is delivered after the items are gone.
        QTest::qWait(50);
    }

    void printMode()
    {
        // In print mode every in-level square is hidden and its number label shown; pointer lines
        // stay visible wherever an item has any.
        view->setPrintMode(true);
        for (const char *id : {"A", "B", "C"}) {
            MapWidgetItem *item = shown(id);
            QVERIFY(!item->rect()->isVisible());
            QVERIFY(item->numLabel()->isVisible());
            QVERIFY(item->numLabel()->text()->isVisible());
            QVERIFY(item->ptrLines().isEmpty() || item->ptrLines().first()->isVisible());
        }
        MapWidgetItem *b = shown("B");
        QVERIFY(b->marker()->isVisible());
        QVERIFY(b->arrow()->isVisible());
        // Names are not shown by print mode alone.
        QVERIFY(!b->text()->isVisible()); // names only when shown
        MapWidgetNumLabel *label = b->numLabel();
        // Numbers follow item order: A is 1, B 2, C 3 and D 4.
        QCOMPARE(label->text()->text(), QString("2"));
        // Measured in the bold font the number is drawn in.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int w = metrics.horizontalAdvance("2");
        const int h = metrics.height();
        // Worked: the text is centred on B's point (150, 50) with integer halves, and the box
        // grows it by 2 on the left and top, to w + 7 wide and h + 4 high.
        QCOMPARE(label->text()->pos(), QPointF(150 - w / 2, 50 - h / 2));
        QCOMPARE(label->box()->rect(), QRectF(150 - w / 2 - 2, 50 - h / 2 - 2, w + 7, h + 4));
        QCOMPARE(label->box()->pen().widthF(), 2.0);
        QCOMPARE(label->box()->brush().color(), white);
        QVERIFY(label->text()->font().bold());
        QVERIFY(!label->text()->font().italic());
        QCOMPARE(shown("C")->numLabel()->text()->text(), QString("3"));

        view->setHideNonLev(false);
        // With hiding off, D's number uses the outside style: 1-pixel gray box, silver fill,
        // italic gray text that is not bold.
        MapWidgetNumLabel *outside = shown("D")->numLabel();
        QVERIFY(outside->isVisible());
        QCOMPARE(outside->text()->text(), QString("4"));
        QCOMPARE(outside->box()->pen().widthF(), 1.0);
        QCOMPARE(outside->box()->pen().color(), gray);
        QCOMPARE(outside->box()->brush().color(), QColor(192, 192, 192));
        QVERIFY(!outside->text()->font().bold());
        QVERIFY(outside->text()->font().italic());
        QCOMPARE(outside->text()->brush().color(), gray);

        // Leaving print mode restores the squares and hides the number labels again.
        view->setPrintMode(false);
        QVERIFY(b->rect()->isVisible());
        QVERIFY(!label->isVisible());
    }

    void studyShowsAllNames()
    {
        // Showing names reveals the labels and text-pointer lines of in-level items without
        // answering them.
        view->setShowNames(true);
        QVERIFY(shown("B")->text()->isVisible());
        QVERIFY(shown("B")->textPtrLines().first()->isVisible());
        QVERIFY(!shown("D")->text()->isVisible()); // hidden with hiding on
        view->setShowNames(false);
        QVERIFY(!shown("B")->text()->isVisible());
    }

    void itemsWithoutViewOrMapItem()
    {
        // Without a view no canvas items are created; sizes fall back to the default 14, the
        // button point still comes from the map item, and lineColour(false) gives black, unlike
        // the view's gray.
        MapWidgetItem alone(nullptr, model->item("B"), true);
        QVERIFY(!alone.rect());
        QVERIFY(!alone.text());
        QVERIFY(!alone.numLabel());
        QCOMPARE(alone.buttWidth(), 14);
        QCOMPARE(alone.buttHeight(), 14);
        QCOMPARE(alone.buttX(), 150);
        QCOMPARE(alone.lineColour(false), black);
        QVERIFY(alone.isShown());
        // These calls run the display and flashing paths with no canvas items present.
        alone.updateDisplay();
        alone.setFlashing(true);
        alone.flashTick();
        alone.setFlashing(false);

        // Without a map item the button point is (−1, −1), and markAnswered still records state 0.
        MapWidgetItem empty(view.get(), nullptr, true);
        QCOMPARE(empty.buttX(), -1);
        QCOMPARE(empty.buttY(), -1);
        QVERIFY(!empty.rect());
        empty.updateText();
        empty.markAnswered(0);
        QCOMPARE(empty.state(), 0);
    }

    void lineColours()
    {
        QCOMPARE(view->lineColour(true), black);
        QCOMPARE(view->lineColour(false), gray);
    }

    void longLineIsDrawnAsFarAsItIsRead()
    {
        // A pointer line of 100,000 points: one canvas line per segment
        // froze the view, and clearing the canvas held up the shut-down.
        // The line is read as far as its cap, drawn so, and cleared again.
        QStringList numbers;
        // Point i cycles over a 300 × 300 grid from 10, as (10 + i % 300, 10 + (i / 300) % 300);
        // for example, i = 301 gives (11, 11).
        for (int i = 0; i < 100000; ++i)
            numbers << QString::number(10 + i % 300) << QString::number(10 + (i / 300) % 300);
        // A second model also holds the squares map, so the loop below picks the feature of the
        // map whose id is "L".
        Model wide;
        wide.maps->readDocument("long.xml", QString(R"(<PelqML><Head><Map DisplayName="L" Id="L" AiFileId="l"/></Head>
            <Features><Feature Name="F" Id="F"><Backgrounds><Background Id="B" Name="B"/></Backgrounds>
            <Levels><Level Id="0"><Item Id="X" Text="X" Btn="5;5" Ptr="%1"/></Level></Levels></Feature></Features></PelqML>)")
                                                    .arg(numbers.join(';')));
        wide.levels->makeStdLevelsCumulative();
        tLevelMapFeature *feature = nullptr;
        for (tLevelMap *map : wide.levels->findLevel("0")->mapList())
            if (map->idString() == "L")
                feature = map->featureList().front();
        QVERIFY(feature);
        MapWidget longView(nullptr);
        longView.setMapFtr(feature);
        const MapWidgetItem *item = longView.findItem(feature->itemList().front());
        QVERIFY(item);
        const int kept = tMapItem::maxLinePoints();
        // Reading keeps maxLinePoints points, so there are that many minus one segments, and the
        // last ends at point kept − 1 of the grid formula.
        QCOMPARE(int(item->ptrLines().size()), kept - 1);
        QCOMPARE(item->ptrLines().last()->line().p2(),
                 QPointF(10 + (kept - 1) % 300, 10 + ((kept - 1) / 300) % 300));
        // Removing the map must empty both the view's item list and the canvas itself.
        longView.setMapFtr(nullptr);
        QVERIFY(longView.items().isEmpty());
        QVERIFY(longView.canvas()->items().isEmpty());
    }
};

QUORVIA_TEST_MAIN(TestMapItems)
#include "tst_mapitems.moc"
