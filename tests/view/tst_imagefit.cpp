// The fit, zoom, anchor, piece and zoom-state arithmetic of the image view
// and its frame, without any window.

#include "imagefit.h"

#include <QtTest>

using namespace ImageFit;

// Registering these two types with the meta-type system lets QTest::addColumn take them as columns
// and lets QFETCH read them back. Without it, the data-driven tests below would not compile.
Q_DECLARE_METATYPE(ImageFit::ZoomState)
Q_DECLARE_METATYPE(QViewerViewPort)

namespace {

// Where a window point (y downwards) shows in fit space.
QPointF fitSpacePoint(const QViewerViewPort &viewPort, QPoint pos, int windowHeight)
{
    // Undoes the drawing transform window = zoom * (fit + translation) and flips y against the
    // window height. For zoom 2, translationX 1 and pos.x 70 it gives 70 / 2 - 1 = 34.
    return QPointF(pos.x() / viewPort.zoom - viewPort.translationX,
                   (windowHeight - pos.y()) / viewPort.zoom - viewPort.translationY);
}

QViewerViewPort viewPortOf(float x, float y, float zoom)
{
    // The three values fill the members in declaration order. The tests read them as translationX,
    // translationY and zoom, as the pan test's expected 1 + 10 = 11 shows.
    return QViewerViewPort{x, y, zoom};
}

} // namespace

// QtTest runs each private slot in turn. A slot whose name ends in _data fills a table, and QtTest
// then runs the slot of the same name once per row, with QFETCH reading that row's columns.
class TestImageFit : public QObject
{
    Q_OBJECT

private slots:
    void fitImage_data();
    void fitImage();
    void maxZoom_data();
    void maxZoom();
    void wheelZoom_data();
    void wheelZoom();
    void panFollowsTheMouse();
    void dragZoom_data();
    void dragZoom();
    void zoomAroundCenter_data();
    void zoomAroundCenter();
    void pieceRects_data();
    void pieceRects();
    void piecesCoverEveryPixelWithinTheLimit_data();
    void piecesCoverEveryPixelWithinTheLimit();
    void reportedZoomState_data();
    void reportedZoomState();
    void sliderZoom_data();
    void sliderZoom();
    void zoomSteps_data();
    void zoomSteps();
    void zoomActionStates_data();
    void zoomActionStates();
    void imagePointUndoesTheDrawing_data();
    void imagePointUndoesTheDrawing();
};

void TestImageFit::fitImage_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("edges"); // left, bottom, right, top as x1, y1, x2, y2
    QTest::addColumn<float>("scale");

    // The window is relatively wider: full height, centred horizontally.
    QTest::newRow("wider window") << QSize(300, 100) << QSize(40, 20)
                                  << QRect(QPoint(50, 0), QPoint(250, 100)) << 5.0f;
    // 301 - 100 leaves 201, whose half truncates to 100, so the extra pixel goes to the right
    // margin (101 against 100).
    QTest::newRow("wider window, odd margin")
        << QSize(301, 100) << QSize(100, 100) << QRect(QPoint(100, 0), QPoint(200, 100)) << 1.0f;
    // The window is relatively taller: full width, centred vertically.
    QTest::newRow("taller window") << QSize(100, 300) << QSize(20, 40)
                                   << QRect(QPoint(0, 50), QPoint(100, 250)) << 5.0f;
    // The window's ratio of 1 is below the image's 4, so the scale is 200 / 400 = 0.5, the height
    // 50, the bottom (200 - 50) / 2 = 75 and the top 125.
    QTest::newRow("taller window, shrinking")
        << QSize(200, 200) << QSize(400, 100) << QRect(QPoint(0, 75), QPoint(200, 125)) << 0.5f;
    // Equal ratios take the second branch.
    QTest::newRow("equal ratios") << QSize(200, 100) << QSize(400, 200)
                                  << QRect(QPoint(0, 0), QPoint(200, 100)) << 0.5f;
    // Odd sizes with identical ratios keep scale 1 and leave no margin at all.
    QTest::newRow("equal ratios, same size") << QSize(1001, 601) << QSize(1001, 601)
                                             << QRect(QPoint(0, 0), QPoint(1001, 601)) << 1.0f;
    // Truncation of the centring: (99 - 50) / 2 = 24.5 and (50 + 99) / 2 = 74.5.
    QTest::newRow("truncated margin") << QSize(100, 99) << QSize(66, 33)
                                      << QRect(QPoint(0, 24), QPoint(100, 74)) << 100.0f / 66.0f;
    // A one-pixel image is magnified a hundredfold to fill the square window.
    QTest::newRow("single pixel") << QSize(100, 100) << QSize(1, 1)
                                  << QRect(QPoint(0, 0), QPoint(100, 100)) << 100.0f;
}

void TestImageFit::fitImage()
{
    QFETCH(QSize, window);
    QFETCH(QSize, image);
    QFETCH(QRect, edges);
    QFETCH(float, scale);

    // The arguments are the window's width and height, then the image's width and height.
    const Fit fit = ImageFit::fitImage(window.width(), window.height(), image.width(),
                                       image.height());
    QCOMPARE(fit.left, edges.left());
    // The table packs bottom into the rect's y1, which QRect::top() returns, and top into y2.
    // Rects built from two corners give back exactly those corners.
    QCOMPARE(fit.bottom, edges.top());
    QCOMPARE(fit.right, edges.right());
    QCOMPARE(fit.top, edges.bottom());
    // QCOMPARE on floats is fuzzy, so 100 / 66 computed inside fitImage need not match bit for
    // bit.
    QCOMPARE(fit.scale, scale);
}

void TestImageFit::maxZoom_data()
{
    QTest::addColumn<float>("fitScale");
    QTest::addColumn<float>("maxZoom");

    // Up to a fit scale of 2 the rows expect 2 / fitScale, for example 2 / 0.25 = 8 and 2 / 1.6 =
    // 1.25.
    QTest::newRow("shrunk to a quarter") << 0.25f << 8.0f;
    QTest::newRow("one to one") << 1.0f << 2.0f;
    QTest::newRow("magnified a little") << 1.6f << 1.25f;
    QTest::newRow("magnified exactly twice") << 2.0f << 1.0f;
    // Beyond twice the fit already shows more than two window pixels per
    // image pixel; the limit stays at 2.
    QTest::newRow("magnified four times") << 4.0f << 2.0f;
    // A one-pixel image in a 500-pixel square window has this fit scale.
    QTest::newRow("single pixel in a large window") << 500.0f << 2.0f;
}

void TestImageFit::maxZoom()
{
    QFETCH(float, fitScale);
    QFETCH(float, maxZoom);
    QCOMPARE(maxZoomForScale(fitScale), maxZoom);
}

void TestImageFit::wheelZoom_data()
{
    QTest::addColumn<QViewerViewPort>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("maxZoom");
    QTest::addColumn<float>("zoom");

    // The rows expect a factor of 1 + 0.12 * delta / 120: 1 * 1.12 = 1.12, 2 * 0.88 = 1.76 and,
    // for two notches, 2 * 1.24 = 2.48.
    QTest::newRow("one notch in") << viewPortOf(0, 0, 1) << 120 << 8.0f << 1.12f;
    QTest::newRow("one notch out") << viewPortOf(-30, 12, 2) << -120 << 8.0f << 1.76f;
    QTest::newRow("two notches in at once") << viewPortOf(5, 5, 2) << 240 << 8.0f << 2.48f;
    // 1.05 * 0.88 = 0.924 is raised to the fit's zoom of 1.
    QTest::newRow("out below the fit") << viewPortOf(-10, -10, 1.05f) << -120 << 8.0f << 1.0f;
    QTest::newRow("out at the fit") << viewPortOf(0, 0, 1) << -120 << 8.0f << 1.0f;
    // 7.5 * 1.12 = 8.4 is cut to maxZoom 8.
    QTest::newRow("in beyond the limit") << viewPortOf(-40, -20, 7.5f) << 120 << 8.0f << 8.0f;
    QTest::newRow("in at the limit") << viewPortOf(-40, -20, 8) << 120 << 8.0f << 8.0f;
    // A zero vertical delta leaves the zoom unchanged, and the check below then requires the
    // translation to stay put as well.
    QTest::newRow("horizontal wheel only") << viewPortOf(3, 4, 1.5f) << 0 << 8.0f << 1.5f;
}

void TestImageFit::wheelZoom()
{
    QFETCH(QViewerViewPort, start);
    QFETCH(int, delta);
    QFETCH(float, maxZoom);
    QFETCH(float, zoom);

    // One pointer position and one window height serve all rows; only the viewport, delta and
    // limit vary with the data.
    const int windowHeight = 200;
    const QPoint pos(123, 45);
    // The window height is needed to flip the pointer's y, which runs downwards, into fit space,
    // which runs upwards.
    const QViewerViewPort result =
        ImageFit::wheelZoom(start, delta, maxZoom, pos, windowHeight);
    QCOMPARE(result.zoom, zoom);

    // The translation follows from the (clamped) zoom about the pointer, so
    // the fit-space point under the pointer stays where it was.
    const QPointF before = fitSpacePoint(start, pos, windowHeight);
    const QPointF after = fitSpacePoint(result, pos, windowHeight);
    // A tolerance of 1e-3 fit pixels absorbs float rounding in the recomputed translation.
    QVERIFY2(qAbs(after.x() - before.x()) < 1e-3 && qAbs(after.y() - before.y()) < 1e-3,
             "the point under the pointer moved");
}

void TestImageFit::panFollowsTheMouse()
{
    // Dragging right and down by (20, 10) window pixels at zoom 2 moves the
    // image by (10, -5) fit pixels (y upwards in fit space).
    const QViewerViewPort result = pan(viewPortOf(1, 1, 2), QPoint(70, 60), QPoint(50, 50));
    // pan takes the current pointer before the previous one. The move divided by the zoom is added
    // to x and subtracted from y.
    QCOMPARE(result.translationX, 11.0f);
    QCOMPARE(result.translationY, -4.0f);
    QCOMPARE(result.zoom, 2.0f);
}

void TestImageFit::dragZoom_data()
{
    QTest::addColumn<QViewerViewPort>("start");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<float>("zoom");

    // The rows expect a factor of 1 + (last.y - pos.y) / 300: 300 up gives 1 + 1 = 2, 30 up gives
    // 2 * 1.1 = 2.2 and 150 down gives 2 * 0.5 = 1.
    QTest::newRow("300 up doubles") << viewPortOf(0, 0, 1) << QPoint(50, 350) << QPoint(50, 50)
                                    << 2.0f;
    QTest::newRow("30 up") << viewPortOf(-5, 3, 2) << QPoint(80, 100) << QPoint(80, 70) << 2.2f;
    QTest::newRow("150 down halves") << viewPortOf(0, 0, 2) << QPoint(10, 10) << QPoint(10, 160)
                                     << 1.0f;
    // Not clamped: below the fit.
    QTest::newRow("down below the fit") << viewPortOf(0, 0, 1) << QPoint(10, 10)
                                        << QPoint(10, 160) << 0.5f;
    // A step that would reach zero (or turn the image over) is not taken.
    QTest::newRow("300 down in one step") << viewPortOf(4, 5, 2) << QPoint(10, 10)
                                          << QPoint(10, 310) << 2.0f;
    // Factors of 1 - 300 / 300 = 0 and 1 - 400 / 300 < 0 both leave the zoom at 2.
    QTest::newRow("400 down in one step") << viewPortOf(4, 5, 2) << QPoint(10, 10)
                                          << QPoint(10, 410) << 2.0f;
}

void TestImageFit::dragZoom()
{
    QFETCH(QViewerViewPort, start);
    QFETCH(QPoint, last);
    QFETCH(QPoint, pos);
    QFETCH(float, zoom);

    const int windowHeight = 400;
    // dragZoom takes pos before last, the reverse of the table's column order. The zoom is
    // anchored at pos, the pointer's current place.
    const QViewerViewPort result = ImageFit::dragZoom(start, pos, last, windowHeight);
    QCOMPARE(result.zoom, zoom);
    const QPointF before = fitSpacePoint(start, pos, windowHeight);
    const QPointF after = fitSpacePoint(result, pos, windowHeight);
    QVERIFY(qAbs(after.x() - before.x()) < 1e-3);
    QVERIFY(qAbs(after.y() - before.y()) < 1e-3);
}

void TestImageFit::zoomAroundCenter_data()
{
    QTest::addColumn<QViewerViewPort>("start");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("maxZoom");
    QTest::addColumn<float>("expectedZoom");

    // maxZoom 4 caps only the third row, where 6 becomes 4; the other rows reach their requested
    // zoom unchanged.
    QTest::newRow("from the fit") << viewPortOf(0, 0, 1) << 2.0f << 4.0f << 2.0f;
    QTest::newRow("back to the fit") << viewPortOf(-50, -25, 2) << 1.0f << 4.0f << 1.0f;
    QTest::newRow("beyond the limit") << viewPortOf(0, 0, 1) << 6.0f << 4.0f << 4.0f;
    QTest::newRow("panned") << viewPortOf(17, -9, 1.5f) << 3.0f << 4.0f << 3.0f;
}

void TestImageFit::zoomAroundCenter()
{
    QFETCH(QViewerViewPort, start);
    QFETCH(float, zoom);
    QFETCH(float, maxZoom);
    QFETCH(float, expectedZoom);

    // Fit of a 40 x 21 image in a 301 x 100 window: centre (150, 50).
    const Fit fit = ImageFit::fitImage(301, 100, 40, 21);
    // zoomAroundCenter anchors the zoom at the fit's centre instead of at a pointer.
    const QViewerViewPort result = ImageFit::zoomAroundCenter(start, zoom, maxZoom, fit);
    QCOMPARE(result.zoom, expectedZoom);

    // Integer division on the fit's int edges puts the centre on whole pixels, which the two
    // comparisons below pin to (150, 50).
    const float cx = float(fit.left + (fit.right - fit.left) / 2);
    const float cy = float(fit.top + (fit.bottom - fit.top) / 2);
    QCOMPARE(cx, 150.0f);
    QCOMPARE(cy, 50.0f);
    // The fit-space point drawn at window point c before stays at c.
    const float beforeX = cx / start.zoom - start.translationX;
    const float afterX = cx / result.zoom - result.translationX;
    const float beforeY = cy / start.zoom - start.translationY;
    const float afterY = cy / result.zoom - result.translationY;
    QVERIFY(qAbs(afterX - beforeX) < 1e-3f);
    QVERIFY(qAbs(afterY - beforeY) < 1e-3f);
}

void TestImageFit::pieceRects_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QVector<QRect>>("rects");

    // Without a binding limit the image splits into four columns and two rows, listed row by row:
    // 8 / 4 = 2 wide and 4 / 2 = 2 high.
    QTest::newRow("even 4 x 2") << QSize(8, 4) << 0
                                << QVector<QRect>{QRect(0, 0, 2, 2), QRect(2, 0, 2, 2),
                                                  QRect(4, 0, 2, 2), QRect(6, 0, 2, 2),
                                                  QRect(0, 2, 2, 2), QRect(2, 2, 2, 2),
                                                  QRect(4, 2, 2, 2), QRect(6, 2, 2, 2)};
    // 1001 / 4 = 250 leaves 1001 - 750 = 251 for the last column, and 601 / 2 = 300 leaves 301 for
    // the last row.
    QTest::newRow("1001 x 601: remainders in the last column and row")
        << QSize(1001, 601) << 16384
        << QVector<QRect>{QRect(0, 0, 250, 300), QRect(250, 0, 250, 300),
                          QRect(500, 0, 250, 300), QRect(750, 0, 251, 300),
                          QRect(0, 300, 250, 301), QRect(250, 300, 250, 301),
                          QRect(500, 300, 250, 301), QRect(750, 300, 251, 301)};
    // An image narrower than four pixels or shorter than two gets fewer pieces, none of them
    // empty.
    QTest::newRow("1 x 1") << QSize(1, 1) << 16384 << QVector<QRect>{QRect(0, 0, 1, 1)};
    QTest::newRow("3 x 1") << QSize(3, 1) << 16384
                           << QVector<QRect>{QRect(0, 0, 1, 1), QRect(1, 0, 1, 1),
                                             QRect(2, 0, 1, 1)};
    // 7 / 4 = 1 makes the first three columns one pixel wide and leaves 4 for the last; 3 / 2 = 1
    // leaves 2 for the last row.
    QTest::newRow("7 x 3") << QSize(7, 3) << 0
                           << QVector<QRect>{QRect(0, 0, 1, 1), QRect(1, 0, 1, 1),
                                             QRect(2, 0, 1, 1), QRect(3, 0, 4, 1),
                                             QRect(0, 1, 1, 2), QRect(1, 1, 1, 2),
                                             QRect(2, 1, 1, 2), QRect(3, 1, 4, 2)};
    // A quarter of 300 is 75 > 64: five columns of 60; 150 / 2 = 75 > 64:
    // three rows of 50.
    QTest::newRow("finer under a limit of 64")
        << QSize(300, 150) << 64
        << QVector<QRect>{QRect(0, 0, 60, 50),    QRect(60, 0, 60, 50),   QRect(120, 0, 60, 50),
                          QRect(180, 0, 60, 50),  QRect(240, 0, 60, 50),  QRect(0, 50, 60, 50),
                          QRect(60, 50, 60, 50),  QRect(120, 50, 60, 50), QRect(180, 50, 60, 50),
                          QRect(240, 50, 60, 50), QRect(0, 100, 60, 50),  QRect(60, 100, 60, 50),
                          QRect(120, 100, 60, 50), QRect(180, 100, 60, 50),
                          QRect(240, 100, 60, 50)};
    // 10 / 4 = 2 leaves 4 for the last column, above 3: one more column.
    QTest::newRow("remainder above the limit")
        << QSize(10, 1) << 3
        << QVector<QRect>{QRect(0, 0, 2, 1), QRect(2, 0, 2, 1), QRect(4, 0, 2, 1),
                          QRect(6, 0, 2, 1), QRect(8, 0, 2, 1)};
    // A zero-sized image gives no pieces at all.
    QTest::newRow("empty") << QSize(0, 0) << 0 << QVector<QRect>();
}

void TestImageFit::pieceRects()
{
    QFETCH(QSize, image);
    QFETCH(int, limit);
    QFETCH(QVector<QRect>, rects);
    // Comparing the vectors checks their order too: left to right, then top to bottom.
    QCOMPARE(ImageFit::pieceRects(image.width(), image.height(), limit), rects);
}

void TestImageFit::piecesCoverEveryPixelWithinTheLimit_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("count");

    // Pieces of 7000 x 10500 are within the limit, so the plain grid of eight stays.
    QTest::newRow("largest mosaic, limit 16384") << QSize(28000, 21000) << 16384 << 8;
    // 10500 > 8192 splits the height into three rows of 7000, giving 4 x 3 = 12.
    QTest::newRow("largest mosaic, limit 8192") << QSize(28000, 21000) << 8192 << 12;
    // 7000 > 4096 gives seven columns of 4000, and the height takes six rows of 3500, since five
    // rows of 4200 would exceed the limit: 7 x 6 = 42.
    QTest::newRow("largest mosaic, limit 4096") << QSize(28000, 21000) << 4096 << 42;
    // 65537 / 4 = 16384 leaves 16385 for the last column, which is over the limit, so there are
    // five columns; with two rows of one pixel that makes 10.
    QTest::newRow("wider than four maximal textures") << QSize(65537, 2) << 16384 << 10;
    // Four one-pixel columns; 32769 / 2 = 16384 leaves 16385, so there are three rows: 12 pieces.
    QTest::newRow("taller than two maximal textures") << QSize(4, 32769) << 16384 << 12;
    // 1021 / 29 = 35 would leave 41 > 37 for the last column, while 1021 / 30 = 34 leaves 35. 509
    // / 17 = 29 would leave 45, while 509 / 18 = 28 leaves 33.
    QTest::newRow("awkward remainders") << QSize(1021, 509) << 37 << 30 * 18;
    // A limit of 1 forces one piece per pixel.
    QTest::newRow("one pixel per piece") << QSize(5, 5) << 1 << 25;
}

void TestImageFit::piecesCoverEveryPixelWithinTheLimit()
{
    QFETCH(QSize, image);
    QFETCH(int, limit);
    QFETCH(int, count);

    const QVector<QRect> rects = ImageFit::pieceRects(image.width(), image.height(), limit);
    // The count is the grid's columns times its rows.
    QCOMPARE(rects.size(), count);
    qint64 area = 0;
    // A default QRect is null, and uniting with a null rect returns the other rect, so the first
    // piece starts the union.
    QRect united;
    for (const QRect &rect : rects) {
        QVERIFY2(rect.width() >= 1 && rect.height() >= 1, "empty piece");
        QVERIFY2(rect.width() <= limit && rect.height() <= limit, "piece above the limit");
        area += qint64(rect.width()) * rect.height();
        united = united.united(rect);
    }
    // Pieces of a grid that fill the image's bounds with the image's area
    // cover every pixel once.
    QCOMPARE(united, QRect(QPoint(0, 0), image));
    QCOMPARE(area, qint64(image.width()) * image.height());
}

void TestImageFit::reportedZoomState_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("maxZoom");
    QTest::addColumn<ZoomState>("state");

    // At zoom 1 or below the reported state is the fit.
    QTest::newRow("fit") << 1.0 << 8.0 << ZoomFit;
    QTest::newRow("below the fit") << 0.7 << 8.0 << ZoomFit;
    QTest::newRow("between") << 2.5 << 8.0 << ZoomBetween;
    // The rows place the actual size at maxZoom / 2, that is 1 / fitScale, where one image pixel
    // covers one window pixel.
    QTest::newRow("actual size") << 4.0 << 8.0 << ZoomActualSize;
    QTest::newRow("within 1e-6 of the actual size") << 4.0000005 << 8.0 << ZoomActualSize;
    QTest::newRow("just off the actual size") << 4.00001 << 8.0 << ZoomBetween;
    QTest::newRow("maximum") << 8.0 << 8.0 << ZoomMaximum;
    // At or above maxZoom the state is the maximum.
    QTest::newRow("above the maximum") << 9.0 << 8.0 << ZoomMaximum;
    // maxZoom exactly 2: the fit is also the actual size.
    QTest::newRow("fit at maxZoom 2") << 1.0 << 2.0 << ZoomActualSize;
    // maxZoom 1.1 puts the actual size at 0.55, below the fit, so zoom 1.1 is reported as the
    // maximum.
    QTest::newRow("maximum at maxZoom 1.1") << 1.1 << 1.1 << ZoomMaximum;
}

void TestImageFit::reportedZoomState()
{
    QFETCH(double, zoom);
    QFETCH(double, maxZoom);
    QFETCH(ZoomState, state);
    QCOMPARE(ImageFit::reportedZoomState(zoom, maxZoom), state);
}

void TestImageFit::sliderZoom_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("maxZoom");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<ZoomState>("state");

    // The slider value is taken as the zoom itself. The left end at maxZoom 2 is reported as the
    // actual size, as in the state table.
    QTest::newRow("left end") << 1.0 << 8.0 << 1.0 << ZoomFit;
    QTest::newRow("left end at maxZoom 2") << 1.0 << 2.0 << 1.0 << ZoomActualSize;
    QTest::newRow("between") << 3.0 << 8.0 << 3.0 << ZoomBetween;
    QTest::newRow("actual size") << 4.0 << 8.0 << 4.0 << ZoomActualSize;
    QTest::newRow("right end") << 8.0 << 8.0 << 8.0 << ZoomMaximum;
    // A value past maxZoom is cut down to it.
    QTest::newRow("beyond the right end") << 9.5 << 8.0 << 8.0 << ZoomMaximum;
    // maxZoom below 2: the actual size asks for less than 1 and gets the fit.
    QTest::newRow("actual size below the fit") << 0.75 << 1.5 << 1.0 << ZoomFit;
}

void TestImageFit::sliderZoom()
{
    QFETCH(double, value);
    QFETCH(double, maxZoom);
    QFETCH(double, zoom);
    QFETCH(ZoomState, state);
    const ZoomChoice choice = ImageFit::sliderZoom(value, maxZoom);
    QCOMPARE(choice.zoom, zoom);
    QCOMPARE(choice.state, state);
}

void TestImageFit::zoomSteps_data()
{
    QTest::addColumn<bool>("in");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("maxZoom");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<ZoomState>("state");

    // Zooming in multiplies by 1.2 and zooming out divides by 1.25, so 5 / 1.25 = 4.
    QTest::newRow("in") << true << 1.0 << 8.0 << 1.2 << ZoomBetween;
    // 1 * 1.2 = 1.2 is cut to maxZoom 1.1 and reported as the maximum.
    QTest::newRow("in to the limit at maxZoom 1.1") << true << 1.0 << 1.1 << 1.1 << ZoomMaximum;
    QTest::newRow("in at the limit") << true << 8.0 << 8.0 << 8.0 << ZoomMaximum;
    QTest::newRow("out") << false << 5.0 << 8.0 << 4.0 << ZoomBetween;
    // 1.1 / 1.25 = 0.88 is raised to the fit.
    QTest::newRow("out from 1.1 to the fit") << false << 1.1 << 1.1 << 1.0 << ZoomFit;
    // Landing exactly on the actual size is not noticed by the steps.
    QTest::newRow("in onto the actual size") << true << 1.2 << 2.88 << 1.2 * 1.2 << ZoomBetween;
    // 4 equals 8 / 2, the actual size, yet the step reports it as between, just as in the plain
    // out row.
    QTest::newRow("out onto the actual size") << false << 5.0 << 8.0 << 4.0 << ZoomBetween;
}

void TestImageFit::zoomSteps()
{
    QFETCH(bool, in);
    QFETCH(double, current);
    QFETCH(double, maxZoom);
    QFETCH(double, zoom);
    QFETCH(ZoomState, state);
    const ZoomChoice choice = in ? zoomInStep(current, maxZoom) : zoomOutStep(current, maxZoom);
    QCOMPARE(choice.zoom, zoom);
    QCOMPARE(choice.state, state);
}

void TestImageFit::zoomActionStates_data()
{
    QTest::addColumn<bool>("hasImage");
    QTest::addColumn<ZoomState>("state");
    QTest::addColumn<bool>("actualSize");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("zoomOut");

    // Without an image every action is off, whatever the state.
    QTest::newRow("no image") << false << ZoomBetween << false << false << false << false;
    // Each action is off when its own target is the current state: fit off at the fit, actual size
    // off at the actual size, zoom in off at the maximum. Zoom out is off only at the fit.
    QTest::newRow("fit") << true << ZoomFit << true << false << true << false;
    QTest::newRow("actual size") << true << ZoomActualSize << false << true << true << true;
    QTest::newRow("between") << true << ZoomBetween << true << true << true << true;
    QTest::newRow("maximum") << true << ZoomMaximum << true << true << false << true;
}

void TestImageFit::zoomActionStates()
{
    QFETCH(bool, hasImage);
    QFETCH(ZoomState, state);
    QFETCH(bool, actualSize);
    QFETCH(bool, fit);
    QFETCH(bool, zoomIn);
    QFETCH(bool, zoomOut);
    const ZoomActionStates states = ImageFit::zoomActionStates(hasImage, state);
    QCOMPARE(states.actualSize, actualSize);
    QCOMPARE(states.fit, fit);
    QCOMPARE(states.zoomIn, zoomIn);
    QCOMPARE(states.zoomOut, zoomOut);
}

void TestImageFit::imagePointUndoesTheDrawing_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QViewerViewPort>("viewPort");
    QTest::addColumn<QPointF>("point");
    // The fractional points test the mapping between pixel corners.
    QTest::newRow("fit, wide window") << QSize(800, 400) << QSize(300, 200) << viewPortOf(0, 0, 1)
                                      << QPointF(10.5, 190.25);
    // 600 x 400 in a 300 x 900 window shrinks by 0.5, with margins above and below; the point lies
    // near the image's top right corner.
    QTest::newRow("fit, tall window") << QSize(300, 900) << QSize(600, 400) << viewPortOf(0, 0, 1)
                                      << QPointF(599.5, 0.5);
    // A zoom of 3.25 with both translations set exercises the viewport part of the inverse.
    QTest::newRow("zoomed and moved") << QSize(640, 480) << QSize(2000, 1500)
                                      << viewPortOf(-120.0f, 35.5f, 3.25f) << QPointF(1234.0, 567.0);
}

// A point of the image drawn at a window position is found again there.
void TestImageFit::imagePointUndoesTheDrawing()
{
    QFETCH(QSize, window);
    QFETCH(QSize, image);
    QFETCH(QViewerViewPort, viewPort);
    QFETCH(QPointF, point);
    const Fit fit = ImageFit::fitImage(window.width(), window.height(), image.width(), image.height());
    // The drawing: image pixels to fit space (y upwards), then translation
    // and zoom, then y downwards.
    const double fitX = fit.left + double(fit.scale) * point.x();
    // Image y runs downwards from the image's top and fit y runs upwards, so the scaled offset is
    // subtracted from fit.top.
    const double fitY = fit.top - double(fit.scale) * point.y();
    const QPointF pos(viewPort.zoom * (fitX + viewPort.translationX),
                      window.height() - viewPort.zoom * (fitY + viewPort.translationY));
    // imagePoint takes the viewport, the fit, a window point and the window height, and must
    // return the image point drawn there.
    const QPointF found = imagePoint(viewPort, fit, pos, window.height());
    QVERIFY2(qAbs(found.x() - point.x()) < 1e-3 && qAbs(found.y() - point.y()) < 1e-3,
             qPrintable(QStringLiteral("%1, %2").arg(found.x()).arg(found.y())));
    // Outside the image on the left of a letterboxed fit.
    if (fit.left > 0)
        QVERIFY(imagePoint(QViewerViewPort(), fit, QPointF(fit.left / 2.0, window.height() / 2.0),
                           window.height()).x() < 0);
}

// Runs the tests with no application object, since this arithmetic needs none.
QTEST_APPLESS_MAIN(TestImageFit)

#include "tst_imagefit.moc"
