// The OpenGL image view on a real GL context: what it draws, how the mouse
// and wheel move it, and when it reports its view port.

#include "imagereduction.h"
#include "qopenglimagewindow.h"

#include <QHBoxLayout>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {

const QColor Grey(34, 34, 34); // 0.133 of 255, the view's background

// A view that keeps a copy of every frame it draws, read back before the
// buffers are swapped.
class CapturingImageWindow : public QOpenGLImageWindow
{
public:
    int frameCount = 0;
    QImage lastFrame;

protected:
    void paintOverGL() override
    {
        const int w = int(width() * devicePixelRatio());
        const int h = int(height() * devicePixelRatio());
        QImage frame(w, h, QImage::Format_RGBA8888);
        QOpenGLFunctions *f = context()->functions();
        f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        f->glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
        lastFrame = frame.mirrored().convertToFormat(QImage::Format_RGB32);
        ++frameCount;
    }
};

// Draws a new frame and returns it (a null image if none came).
QImage renderFrame(CapturingImageWindow &window)
{
    const int before = window.frameCount;
    window.update();
    if (!QTest::qWaitFor([&] { return window.frameCount > before; }, 5000))
        return QImage();
    return window.lastFrame;
}

bool sameColor(QRgb a, const QColor &b, int tolerance = 2)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

QString describe(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Largest channel difference between two images of the same size.
int largestDifference(const QImage &a, const QImage &b, QPoint *where)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = qMax(qAbs(qRed(p) - qRed(q)),
                               qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            if (d > largest) {
                largest = d;
                *where = QPoint(x, y);
            }
        }
    }
    return largest;
}

// An image whose every pixel differs from its neighbours, with a red last
// column and a blue last row.
QImage patternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37) & 255, (y * 59) & 255, ((x + y) * 11) & 255));
    for (int y = 0; y < height; ++y)
        image.setPixel(width - 1, y, qRgb(255, 0, 0));
    for (int x = 0; x < width; ++x)
        image.setPixel(x, height - 1, qRgb(0, 0, 255));
    return image;
}

// An image of four quadrants: red, green over blue, yellow.
QImage quadrantImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            image.setPixel(x, y,
                           !bottom ? (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0))
                                   : (right ? qRgb(255, 255, 0) : qRgb(0, 0, 255)));
        }
    }
    return image;
}

// Counts the frames a window asks for (not those the X server asks for
// when other windows on the display uncover it).
struct UpdateRequestCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

// Counts viewPortChanged and keeps the last report.
struct ViewPortRecorder
{
    int count = 0;
    QViewerViewPort last;

    void attach(QOpenGLImageWindow *window)
    {
        QObject::connect(window, &QOpenGLImageWindow::viewPortChanged, window,
                         [this](QViewerViewPort viewPort) {
                             ++count;
                             last = viewPort;
                         });
    }
};

void sendMouse(QWindow *window, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pos), QPointF(window->mapToGlobal(pos)),
                      button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void sendWheel(QWindow *window, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(window->mapToGlobal(pos)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

// Texture names of the current context among the first few hundred.
QSet<GLuint> liveTextureNames()
{
    QSet<GLuint> names;
    QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
    for (GLuint name = 1; name < 512; ++name) {
        if (f->glIsTexture(name))
            names.insert(name);
    }
    return names;
}

#ifdef Q_OS_LINUX
// The address space the process uses now, in bytes.
qint64 addressSpaceInUse()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').first().toLongLong() * 4096;
}
#endif

// Black and white pixels finer than a zoomed-out view can show: a checker
// board of 1-pixel squares, or vertical stripes `period` pixels wide.
QImage finePattern(int width, int height, int period)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool white = period == 0 ? ((x + y) & 1) != 0 : (x / period) % 2 != 0;
            image.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    return image;
}


// A smooth image far from the view's grey everywhere: red from 128 up to the
// right, green down the rows, blue in slow waves. Neighbouring pixels differ
// by little, so drawings that filter it alike agree closely.
QImage smoothImage(int width, int height)
{
    // Made once for each size: several tests draw the same large images.
    static std::map<std::pair<int, int>, QImage> made;
    QImage &image = made[{width, height}];
    if (!image.isNull())
        return image;
    image = QImage(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int blue = 128 + int(60.0 * std::sin(double(x + y) / 150.0));
            line[x] = qRgb(128 + x * 127 / width, y * 255 / height, blue);
        }
    }
    return image;
}

// Zooms to the actual size (one image pixel per window pixel) with image
// pixel `corner` at the window's top left.
void showActualSizeAt(QOpenGLImageWindow &window, QPoint corner)
{
    const ImageFit::Fit fit = ImageFit::fitImage(window.width(), window.height(),
                                                 window.image().width(), window.image().height());
    const float zoom = window.maxZoom() / 2.0f;
    window.setGlZoom(zoom);
    window.setGlTranslationX(-(float(fit.left) + fit.scale * float(corner.x())));
    window.setGlTranslationY(float(window.height()) / zoom - float(fit.top)
                             + fit.scale * float(corner.y()));
}

// Draws frames until the view has every piece it needs, and returns the
// last (a null image if none came or the pieces never arrived).
QImage settledFrame(CapturingImageWindow &window)
{
    for (int i = 0; i < 500; ++i) {
        const QImage frame = renderFrame(window);
        if (frame.isNull() || window.pendingPieces() == 0)
            return frame;
    }
    return QImage();
}

// The largest difference between frame and the part of image it should show
// at the actual size from `corner`, with where it is.
int differenceFromImage(const QImage &frame, const QImage &image, QPoint corner, QPoint *where)
{
    return largestDifference(frame, image.copy(QRect(corner, frame.size())), where);
}

#ifdef Q_OS_LINUX
// The memory the process has in RAM now, in bytes.
qint64 residentBytes()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').value(1).toLongLong() * 4096;
}
#endif

bool softwareRenderer(QOpenGLImageWindow &window)
{
    window.makeCurrent();
    const QByteArray renderer(reinterpret_cast<const char *>(
        window.context()->functions()->glGetString(GL_RENDERER)));
    return renderer.contains("llvmpipe") || renderer.contains("softpipe");
}

} // namespace

class TestQOpenGLImageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void drawsFittedAndUpright_data();
    void drawsFittedAndUpright();
    void drawsTinyImages_data();
    void drawsTinyImages();
    void drawsEveryPixel_data();
    void drawsEveryPixel();
    void drawsImageWiderThanTheDriversMaximum();
    void imageGivenBeforeShowIsDrawn();
    void nullImageClears();
    void textureNamesAreReused();
    void failedUploadShowsNoEarlierImage();
    void twoViewsDrawSideBySide();
    void viewPortReports_data();
    void viewPortReports();
    void wheelZoomsAboutThePointer();
    void wheelStaysWithinTheLimits();
    void dragsPanAndZoom();
    void doubleClickResets_data();
    void doubleClickResets();
    void zoomAroundCenterKeepsTheCentre();
    void resizeKeepsZoomAndTranslation();
    void propertyWritesClampAndStaySilent();
    void zoomedOutIsSmooth_data();
    void zoomedOutIsSmooth();
    void actualSizeStaysSharp();
    void debugLinesOnlyWhenAsked_data();
    void debugLinesOnlyWhenAsked();

    void largeImageAtActualSizeShowsItsPixels_data();
    void largeImageAtActualSizeShowsItsPixels();
    void largeImageDrawsLikeFullSizeTextures_data();
    void largeImageDrawsLikeFullSizeTextures();
    void reducedLevelFillsInWhilePiecesCome();
    void resizeAndPanKeepThePiecesInPlace();
    void piecesStayWithinTheBudget();
    void hugeImageHoldsNoFullSizeTextures();

    void previewIsShownAsItsFullSize_data();
    void previewIsShownAsItsFullSize();
    void replacingKeepsTheView_data();
    void replacingKeepsTheView();
    void replacingShowsTheOldImageWholeUntilTheNewIsUp();
    void preparedLevelDrawsLikeTheViewsOwn_data();
    void preparedLevelDrawsLikeTheViewsOwn();

private:
    std::unique_ptr<CapturingImageWindow> showWindow(QSize size);
};

void TestQOpenGLImageWindow::initTestCase()
{
    // The legacy entry points the view draws with must be there.
    CapturingImageWindow window;
    window.resize(64, 64);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.context());
    const QSurfaceFormat format = window.context()->format();
    qInfo() << "GL" << format.majorVersion() << format.minorVersion() << "profile"
            << format.profile() << reinterpret_cast<const char *>(
                   window.context()->functions()->glGetString(GL_RENDERER));
    QVERIFY(format.profile() != QSurfaceFormat::CoreProfile);
}

std::unique_ptr<CapturingImageWindow> TestQOpenGLImageWindow::showWindow(QSize size)
{
    auto window = std::make_unique<CapturingImageWindow>();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || window->size() != size)
        return nullptr;
    return window;
}

void TestQOpenGLImageWindow::drawsFittedAndUpright_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("imageSize");

    QTest::newRow("wider window") << QSize(300, 100) << QSize(40, 20);
    QTest::newRow("taller window") << QSize(100, 300) << QSize(40, 20);
    QTest::newRow("equal ratios") << QSize(200, 100) << QSize(40, 20);
    QTest::newRow("larger image") << QSize(160, 160) << QSize(640, 320);
}

void TestQOpenGLImageWindow::drawsFittedAndUpright()
{
    QFETCH(QSize, windowSize);
    QFETCH(QSize, imageSize);

    auto window = showWindow(windowSize);
    QVERIFY(window);
    QSignalSpy errors(window.get(), &QOpenGLImageWindow::glError);
    window->setImage(quadrantImage(imageSize.width(), imageSize.height()));
    const QImage frame = renderFrame(*window);
    QVERIFY(!frame.isNull());
    QCOMPARE(errors.count(), 0);

    // Where the image must lie, in frame coordinates (y downwards).
    const ImageFit::Fit fit = ImageFit::fitImage(windowSize.width(), windowSize.height(),
                                                 imageSize.width(), imageSize.height());
    const QRect drawn(QPoint(fit.left, windowSize.height() - fit.top),
                      QPoint(fit.right - 1, windowSize.height() - fit.bottom - 1));

    const QPoint c = drawn.center();
    const int qx = drawn.width() / 4;
    const int qy = drawn.height() / 4;
    const struct {
        QPoint at;
        QColor color;
    } checks[] = {
        {c + QPoint(-qx, -qy), Qt::red},   {c + QPoint(qx, -qy), Qt::green},
        {c + QPoint(-qx, qy), Qt::blue},   {c + QPoint(qx, qy), Qt::yellow},
        {drawn.topLeft(), Qt::red},        {drawn.topRight(), Qt::green},
        {drawn.bottomLeft(), Qt::blue},    {drawn.bottomRight(), Qt::yellow},
    };
    for (const auto &check : checks) {
        const QRgb seen = frame.pixel(check.at);
        QVERIFY2(sameColor(seen, check.color),
                 qPrintable(QStringLiteral("at %1,%2: %3").arg(check.at.x()).arg(check.at.y())
                                .arg(describe(seen))));
    }

    // Grey outside the fitted rectangle.
    for (const QPoint outside : {drawn.topLeft() - QPoint(1, 1), drawn.bottomRight() + QPoint(1, 1)}) {
        if (!frame.rect().contains(outside))
            continue;
        QVERIFY2(sameColor(frame.pixel(outside), Grey),
                 qPrintable(describe(frame.pixel(outside))));
    }
    if (drawn.left() > 0)
        QVERIFY(sameColor(frame.pixel(drawn.left() - 1, c.y()), Grey));
    if (drawn.top() > 0)
        QVERIFY(sameColor(frame.pixel(c.x(), drawn.top() - 1), Grey));
}

void TestQOpenGLImageWindow::drawsTinyImages_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("windowSize");

    QImage single(1, 1, QImage::Format_RGB32);
    single.setPixel(0, 0, qRgb(255, 0, 0));
    QTest::newRow("1 x 1") << single << QSize(100, 100);

    QImage three(3, 1, QImage::Format_RGB32);
    three.setPixel(0, 0, qRgb(255, 0, 0));
    three.setPixel(1, 0, qRgb(0, 255, 0));
    three.setPixel(2, 0, qRgb(0, 0, 255));
    QTest::newRow("3 x 1") << three << QSize(300, 100);

    QImage column(1, 3, QImage::Format_RGB32);
    column.setPixel(0, 0, qRgb(255, 0, 0));
    column.setPixel(0, 1, qRgb(0, 255, 0));
    column.setPixel(0, 2, qRgb(0, 0, 255));
    QTest::newRow("1 x 3") << column << QSize(100, 300);
}

void TestQOpenGLImageWindow::drawsTinyImages()
{
    QFETCH(QImage, image);
    QFETCH(QSize, windowSize);

    auto window = showWindow(windowSize);
    QVERIFY(window);
    window->setImage(image);
    const QImage frame = renderFrame(*window);
    QVERIFY(!frame.isNull());

    // The image fills the window exactly, 100 x 100 window pixels per image
    // pixel: the centre of each block has its pixel's colour, and the
    // window's corners those of the image's corners.
    const auto check = [&](QPoint at, QPoint pixel) {
        return sameColor(frame.pixel(at), image.pixel(pixel));
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint at(x * 100 + 50, y * 100 + 50);
            QVERIFY2(check(at, QPoint(x, y)),
                     qPrintable(QStringLiteral("pixel %1,%2: %3")
                                    .arg(x).arg(y).arg(describe(frame.pixel(at)))));
        }
    }
    const int right = frame.width() - 1;
    const int bottom = frame.height() - 1;
    const int lastX = image.width() - 1;
    const int lastY = image.height() - 1;
    QVERIFY(check(QPoint(0, 0), QPoint(0, 0)));
    QVERIFY(check(QPoint(right, 0), QPoint(lastX, 0)));
    QVERIFY(check(QPoint(0, bottom), QPoint(0, lastY)));
    QVERIFY(check(QPoint(right, bottom), QPoint(lastX, lastY)));
}

void TestQOpenGLImageWindow::drawsEveryPixel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("tileSizeLimit");

    QTest::newRow("1001 x 601") << QSize(1001, 601) << 0;
    // Pieces of a quarter of the width or half the height would exceed the
    // limit: the image goes into more, smaller pieces.
    QTest::newRow("300 x 150, pieces of at most 64") << QSize(300, 150) << 64;
    QTest::newRow("301 x 163, pieces of at most 37") << QSize(301, 163) << 37;
}

void TestQOpenGLImageWindow::drawsEveryPixel()
{
    QFETCH(QSize, size);
    QFETCH(int, tileSizeLimit);

    // A window of the image's size shows one image pixel per window pixel.
    auto window = showWindow(size);
    QVERIFY(window);
    window->setTileSizeLimit(tileSizeLimit);
    QSignalSpy errors(window.get(), &QOpenGLImageWindow::glError);
    const QImage image = patternImage(size.width(), size.height());
    window->setImage(image);
    const QImage frame = renderFrame(*window);
    QVERIFY(!frame.isNull());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(frame.size(), size);

    QPoint where;
    const int difference = largestDifference(frame, image, &where);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                             .arg(where.x()).arg(where.y())
                                             .arg(describe(frame.pixel(where)),
                                                  describe(image.pixel(where)))));
}

void TestQOpenGLImageWindow::drawsImageWiderThanTheDriversMaximum()
{
    auto window = showWindow(QSize(640, 100));
    QVERIFY(window);
    window->makeCurrent();
    GLint maxTextureSize = 0;
    window->context()->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    QVERIFY(maxTextureSize > 0);

    // More than four pieces of the largest texture wide: four columns
    // would leave the last one a pixel too wide for the driver.
    const int width = 4 * maxTextureSize + 1;
    QImage image(width, 2, QImage::Format_RGB32);
    const QRgb colors[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                           qRgb(255, 255, 0), qRgb(255, 0, 255)};
    // Bands of colour changing every maxTextureSize / 2 columns, different
    // in the two rows, and a last column of its own.
    const int bandWidth = maxTextureSize / 2;
    for (int x = 0; x < width; ++x) {
        const int band = x / bandWidth;
        image.setPixel(x, 0, colors[band % 5]);
        image.setPixel(x, 1, colors[(band + 2) % 5]);
    }
    image.setPixel(width - 1, 0, qRgb(255, 255, 255));
    image.setPixel(width - 1, 1, qRgb(0, 255, 255));

    QSignalSpy errors(window.get(), &QOpenGLImageWindow::glError);
    window->setImage(image);
    QCOMPARE(errors.count(), 0);

    // The image is a thin line at the fit: look at it at the largest zoom,
    // where one image pixel covers 2 x 2 window pixels, moved so that image
    // column ix starts at window x 320 and row 0 at window y 60 (y upwards).
    const ImageFit::Fit fit = ImageFit::fitImage(640, 100, width, 2);
    const float zoom = window->maxZoom();
    QVERIFY(qAbs(zoom * fit.scale - 2.0f) < 1e-4f);
    window->setGlZoom(zoom);
    window->setGlTranslationY(60.0f / zoom - float(fit.top));

    // Window pixel 321 samples three quarters into column ix, blending in a
    // quarter of column ix + 1 unless that is past a piece's edge; so look
    // where both have one colour, and at the very last column. Frame rows 40
    // and 43 sample rows 0 and 1 a quarter from the image's top and bottom.
    for (int ix : {0, width / 5, 2 * width / 5 + 5, 3 * width / 5 + 5, 4 * width / 5,
                   9 * width / 10, width - 1}) {
        while (ix != width - 1 && (ix + 1) % bandWidth == 0)
            --ix;
        window->setGlTranslationX(320.0f / zoom - float(fit.left) - fit.scale * float(ix));
        const QImage frame = renderFrame(*window);
        QVERIFY(!frame.isNull());
        for (int row = 0; row < 2; ++row) {
            const QPoint at(321, row == 0 ? 40 : 43);
            QVERIFY2(sameColor(frame.pixel(at), image.pixel(ix, row), 8),
                     qPrintable(QStringLiteral("column %1 row %2: %3 instead of %4")
                                    .arg(ix).arg(row)
                                    .arg(describe(frame.pixel(at)),
                                         describe(image.pixel(ix, row)))));
        }
        // Grey above and below the two rows.
        QVERIFY(sameColor(frame.pixel(321, 37), Grey, 8));
        QVERIFY(sameColor(frame.pixel(321, 46), Grey, 8));
    }
}

void TestQOpenGLImageWindow::imageGivenBeforeShowIsDrawn()
{
    CapturingImageWindow window;
    ViewPortRecorder reports;
    reports.attach(&window);
    window.setImage(quadrantImage(20, 20));
    QCOMPARE(reports.count, 0); // no context yet, nothing to fit
    QCOMPARE(window.image().format(), QImage::Format_ARGB32);

    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage frame = renderFrame(window);
    QVERIFY(!frame.isNull());
    QVERIFY(sameColor(frame.pixel(25, 25), Qt::red));
    QVERIFY(sameColor(frame.pixel(75, 75), Qt::yellow));
    QVERIFY(reports.count > 0);
    QCOMPARE(window.maxZoom(), 2.0f); // fit scale 5: the small-image rule
}

void TestQOpenGLImageWindow::nullImageClears()
{
    auto window = showWindow(QSize(100, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(20, 20));
    QVERIFY(sameColor(renderFrame(*window).pixel(50, 50), Qt::yellow));

    ViewPortRecorder reports;
    reports.attach(window.get());
    window->setImage(QImage());
    QVERIFY(window->image().isNull());
    QCOMPARE(reports.count, 0);

    const QImage frame = renderFrame(*window);
    QVERIFY(!frame.isNull());
    for (const QPoint at : {QPoint(0, 0), QPoint(25, 25), QPoint(50, 50), QPoint(99, 99)})
        QVERIFY2(sameColor(frame.pixel(at), Grey), qPrintable(describe(frame.pixel(at))));
}

void TestQOpenGLImageWindow::textureNamesAreReused()
{
    auto window = showWindow(QSize(100, 100));
    QVERIFY(window);
    window->makeCurrent();
    const QSet<GLuint> before = liveTextureNames();

    window->setImage(patternImage(40, 20));
    window->makeCurrent();
    const QSet<GLuint> first = liveTextureNames() - before;
    QCOMPARE(first.size(), 8);

    // Another image of eight pieces keeps the same names.
    window->setImage(patternImage(41, 23));
    window->makeCurrent();
    QCOMPARE(liveTextureNames() - before, first);

    // An image that needs more pieces keeps them and adds names.
    window->setTileSizeLimit(8);
    window->setImage(patternImage(40, 20)); // 5 x 3 pieces
    window->makeCurrent();
    const QSet<GLuint> more = liveTextureNames() - before;
    QCOMPARE(more.size(), 15);
    QVERIFY(more.contains(first));

    // Fewer pieces again: no names are dropped or made.
    window->setTileSizeLimit(0);
    window->setImage(patternImage(40, 20));
    window->makeCurrent();
    QCOMPARE(liveTextureNames() - before, more);
    QVERIFY(sameColor(renderFrame(*window).pixel(99, 50), Qt::red));

    // A null image releases them all.
    window->setImage(QImage());
    window->makeCurrent();
    QCOMPARE(liveTextureNames() - before, QSet<GLuint>());
}

// When the driver runs out of memory part way through an image, the pieces
// it could not take are left out rather than drawn from the textures of the
// image shown before.
void TestQOpenGLImageWindow::failedUploadShowsNoEarlierImage()
{
#ifndef Q_OS_LINUX
    QSKIP("The driver's memory is limited through the process's address space.");
#else
    auto window = showWindow(QSize(400, 100));
    QVERIFY(window);
    // Only a renderer that keeps textures in the process's own memory runs
    // out of it when the address space is capped.
    window->makeCurrent();
    const QByteArray renderer(reinterpret_cast<const char *>(
        window->context()->functions()->glGetString(GL_RENDERER)));
    if (!renderer.contains("llvmpipe") && !renderer.contains("softpipe"))
        QSKIP("Needs Mesa's software renderer, whose textures live in process memory.");
    QImage red(400, 100, QImage::Format_ARGB32);
    red.fill(Qt::red);
    window->setImage(red);
    QVERIFY(sameColor(renderFrame(*window).pixel(350, 75), Qt::red));

    // Eight pieces of 1024 x 512 (2 MiB each) with room for about three.
    QImage blue(4096, 1024, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QSignalSpy errors(window.get(), &QOpenGLImageWindow::glError);
    rlimit unlimited;
    QCOMPARE(getrlimit(RLIMIT_AS, &unlimited), 0);
    const qint64 inUse = addressSpaceInUse();
    QVERIFY(inUse > 0);
    rlimit tight = unlimited;
    tight.rlim_cur = rlim_t(inUse + 6 * 1024 * 1024);
    QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
    window->setImage(blue);
    QCOMPARE(setrlimit(RLIMIT_AS, &unlimited), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<GLenum>(), GLenum(GL_OUT_OF_MEMORY));

    // Each piece covers 100 x 50 window pixels: blue where it was uploaded,
    // grey where it was not, and red nowhere.
    QImage frame = renderFrame(*window);
    QVERIFY(!frame.isNull());
    int uploaded = 0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRgb seen = frame.pixel(column * 100 + 50, row * 50 + 25);
            QVERIFY2(sameColor(seen, Qt::blue) || sameColor(seen, Grey),
                     qPrintable(QStringLiteral("piece %1,%2: %3").arg(column).arg(row)
                                    .arg(describe(seen))));
            uploaded += sameColor(seen, Qt::blue) ? 1 : 0;
        }
    }
    QVERIFY(uploaded < 8);

    // With memory to spare the same image is drawn whole.
    window->setImage(blue);
    QCOMPARE(errors.count(), 1);
    frame = renderFrame(*window);
    QVERIFY(sameColor(frame.pixel(350, 75), Qt::blue));
#endif
}

void TestQOpenGLImageWindow::twoViewsDrawSideBySide()
{
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *left = new CapturingImageWindow;
    auto *right = new CapturingImageWindow;
    layout->addWidget(QWidget::createWindowContainer(left));
    layout->addWidget(QWidget::createWindowContainer(right));
    host.resize(400, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(QTest::qWaitForWindowExposed(left));
    QVERIFY(QTest::qWaitForWindowExposed(right));
    QVERIFY(left->context() && right->context());
    QVERIFY(left->context() != right->context());

    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QImage green(10, 10, QImage::Format_RGB32);
    green.fill(Qt::green);

    left->setImage(red);
    right->setImage(blue);
    QImage leftFrame = renderFrame(*left);
    QImage rightFrame = renderFrame(*right);
    QVERIFY(!leftFrame.isNull() && !rightFrame.isNull());
    QVERIFY(sameColor(leftFrame.pixel(leftFrame.rect().center()), Qt::red));
    QVERIFY(sameColor(rightFrame.pixel(rightFrame.rect().center()), Qt::blue));

    // A new image for the left view while the right view's context is
    // current must land in the left view's own textures.
    right->makeCurrent();
    left->setImage(green);
    leftFrame = renderFrame(*left);
    rightFrame = renderFrame(*right);
    QVERIFY2(sameColor(leftFrame.pixel(leftFrame.rect().center()), Qt::green),
             qPrintable(describe(leftFrame.pixel(leftFrame.rect().center()))));
    QVERIFY2(sameColor(rightFrame.pixel(rightFrame.rect().center()), Qt::blue),
             qPrintable(describe(rightFrame.pixel(rightFrame.rect().center()))));

    // Resizing lays out both views anew, each in its own context: with
    // a 3:1 window for a square image the image covers the middle third.
    host.resize(600, 100);
    QTRY_COMPARE(left->size(), QSize(300, 100));
    QTRY_COMPARE(right->size(), QSize(300, 100));
    right->makeCurrent();
    leftFrame = renderFrame(*left);
    left->makeCurrent();
    rightFrame = renderFrame(*right);
    for (const QImage &frame : {leftFrame, rightFrame}) {
        QCOMPARE(frame.size(), QSize(300, 100));
        QVERIFY(sameColor(frame.pixel(98, 50), Grey));
        QVERIFY(sameColor(frame.pixel(201, 50), Grey));
    }
    QVERIFY(sameColor(leftFrame.pixel(101, 1), Qt::green));
    QVERIFY(sameColor(leftFrame.pixel(198, 98), Qt::green));
    QVERIFY(sameColor(rightFrame.pixel(101, 1), Qt::blue));
    QVERIFY(sameColor(rightFrame.pixel(198, 98), Qt::blue));

    // Clearing one view leaves the other's textures alone.
    left->makeCurrent();
    right->setImage(QImage());
    leftFrame = renderFrame(*left);
    rightFrame = renderFrame(*right);
    QVERIFY(sameColor(leftFrame.pixel(leftFrame.rect().center()), Qt::green));
    QVERIFY(sameColor(rightFrame.pixel(rightFrame.rect().center()), Grey));
}

void TestQOpenGLImageWindow::viewPortReports_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("reports");

    QTest::newRow("non-null image") << QStringLiteral("setImage") << 1;
    QTest::newRow("null image") << QStringLiteral("setNullImage") << 0;
    QTest::newRow("resize") << QStringLiteral("resize") << 1;
    QTest::newRow("wheel") << QStringLiteral("wheel") << 1;
    QTest::newRow("double-click") << QStringLiteral("doubleClick") << 1;
    QTest::newRow("resetViewPort") << QStringLiteral("reset") << 1;
    QTest::newRow("left drag") << QStringLiteral("pan") << 0;
    QTest::newRow("middle drag") << QStringLiteral("dragZoom") << 0;
    QTest::newRow("zoomAroundCenter") << QStringLiteral("zoomAroundCenter") << 0;
    QTest::newRow("property writes") << QStringLiteral("properties") << 0;
}

void TestQOpenGLImageWindow::viewPortReports()
{
    QFETCH(QString, action);
    QFETCH(int, reports);

    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200));
    QVERIFY(!renderFrame(*window).isNull());
    ViewPortRecorder recorder;
    recorder.attach(window.get());

    const QPoint p(100, 50);
    const std::map<QString, std::function<void()>> actions = {
        {QStringLiteral("setImage"), [&] { window->setImage(quadrantImage(40, 40)); }},
        {QStringLiteral("setNullImage"), [&] { window->setImage(QImage()); }},
        {QStringLiteral("resize"), [&] { window->resize(220, 120); }},
        {QStringLiteral("wheel"), [&] { sendWheel(window.get(), p, 120); }},
        {QStringLiteral("doubleClick"),
         [&] {
             sendMouse(window.get(), QEvent::MouseButtonDblClick, p, Qt::LeftButton,
                       Qt::LeftButton);
         }},
        {QStringLiteral("reset"), [&] { window->resetViewPort(); }},
        {QStringLiteral("pan"),
         [&] {
             sendMouse(window.get(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
             sendMouse(window.get(), QEvent::MouseMove, p + QPoint(10, 10), Qt::NoButton,
                       Qt::LeftButton);
             sendMouse(window.get(), QEvent::MouseButtonRelease, p + QPoint(10, 10),
                       Qt::LeftButton, Qt::NoButton);
         }},
        {QStringLiteral("dragZoom"),
         [&] {
             sendMouse(window.get(), QEvent::MouseButtonPress, p, Qt::MiddleButton,
                       Qt::MiddleButton);
             sendMouse(window.get(), QEvent::MouseMove, p - QPoint(0, 30), Qt::NoButton,
                       Qt::MiddleButton);
             sendMouse(window.get(), QEvent::MouseButtonRelease, p - QPoint(0, 30),
                       Qt::MiddleButton, Qt::NoButton);
         }},
        {QStringLiteral("zoomAroundCenter"), [&] { window->zoomAroundCenter(2.0f); }},
        {QStringLiteral("properties"),
         [&] {
             window->setGlZoom(2.0f);
             window->setGlTranslationX(5.0f);
             window->setGlTranslationY(-5.0f);
             window->setGlOpacity(0.5f);
         }},
    };
    actions.at(action)();
    // A resize reaches the window through the X server.
    if (action == QLatin1String("resize"))
        QTRY_COMPARE(recorder.count, reports);
    QCOMPARE(recorder.count, reports);
}

void TestQOpenGLImageWindow::wheelZoomsAboutThePointer()
{
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200)); // fit scale 0.5, maxZoom 4
    QCOMPARE(window->maxZoom(), 4.0f);
    ViewPortRecorder recorder;
    recorder.attach(window.get());

    const QPoint p(150, 30);
    sendWheel(window.get(), p, 120);
    QCOMPARE(window->glZoom(), 1.12f);
    QCOMPARE(recorder.last.zoom, 1.12f);
    QCOMPARE(recorder.last.translationX, window->glTranslationX());
    QCOMPARE(recorder.last.translationY, window->glTranslationY());
    // The fit-space point under the pointer, (150, 70) at zoom 1, is still there.
    QVERIFY(qAbs(150.0f / 1.12f - window->glTranslationX() - 150.0f) < 1e-3f);
    QVERIFY(qAbs(70.0f / 1.12f - window->glTranslationY() - 70.0f) < 1e-3f);

    sendWheel(window.get(), p, 120);
    QCOMPARE(window->glZoom(), 1.2544f);
    sendWheel(window.get(), p, -120);
    QCOMPARE(window->glZoom(), 1.103872f);
}

void TestQOpenGLImageWindow::wheelStaysWithinTheLimits()
{
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200)); // maxZoom 4
    for (int i = 0; i < 20; ++i)
        sendWheel(window.get(), QPoint(10, 10), 120);
    QCOMPARE(window->glZoom(), 4.0f);
    for (int i = 0; i < 20; ++i)
        sendWheel(window.get(), QPoint(190, 90), -120);
    QCOMPARE(window->glZoom(), 1.0f);
}

void TestQOpenGLImageWindow::dragsPanAndZoom()
{
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200));

    // Left drag: the image follows the mouse (y turned over).
    sendMouse(window.get(), QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(window.get(), QEvent::MouseMove, QPoint(80, 40), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->glTranslationX(), 30.0f);
    QCOMPARE(window->glTranslationY(), 10.0f);
    sendMouse(window.get(), QEvent::MouseButtonRelease, QPoint(80, 40), Qt::LeftButton,
              Qt::NoButton);
    // No button: moving does nothing.
    sendMouse(window.get(), QEvent::MouseMove, QPoint(0, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window->glTranslationX(), 30.0f);

    // The pan shows in the picture: the red quadrant's corner moved 30 right
    // and 10 up.
    QImage frame = renderFrame(*window);
    QVERIFY(sameColor(frame.pixel(29, 50), Grey));
    QVERIFY(sameColor(frame.pixel(31, 20), Qt::red));

    // Middle drag upwards by 60 zooms in by 20%, not clamped, unreported.
    window->resetViewPort();
    sendMouse(window.get(), QEvent::MouseButtonPress, QPoint(100, 80), Qt::MiddleButton,
              Qt::MiddleButton);
    sendMouse(window.get(), QEvent::MouseMove, QPoint(100, 20), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(window->glZoom(), 1.2f);
    sendMouse(window.get(), QEvent::MouseMove, QPoint(100, 170), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(window->glZoom(), 0.6f);
    sendMouse(window.get(), QEvent::MouseButtonRelease, QPoint(100, 170), Qt::MiddleButton,
              Qt::NoButton);

    // Both buttons: the pan takes the motion, the zoom sees none.
    window->resetViewPort();
    sendMouse(window.get(), QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(window.get(), QEvent::MouseButtonPress, QPoint(100, 50), Qt::MiddleButton,
              Qt::LeftButton | Qt::MiddleButton);
    sendMouse(window.get(), QEvent::MouseMove, QPoint(100, 20), Qt::NoButton,
              Qt::LeftButton | Qt::MiddleButton);
    QCOMPARE(window->glZoom(), 1.0f);
    QCOMPARE(window->glTranslationY(), 30.0f);
}

void TestQOpenGLImageWindow::doubleClickResets_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void TestQOpenGLImageWindow::doubleClickResets()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200));
    sendWheel(window.get(), QPoint(20, 20), 360);
    QVERIFY(window->glZoom() > 1.0f);

    ViewPortRecorder recorder;
    recorder.attach(window.get());
    sendMouse(window.get(), QEvent::MouseButtonDblClick, QPoint(20, 20), button, button);
    QCOMPARE(window->glZoom(), 1.0f);
    QCOMPARE(window->glTranslationX(), 0.0f);
    QCOMPARE(window->glTranslationY(), 0.0f);
    QCOMPARE(recorder.count, 1);
    QCOMPARE(recorder.last.zoom, 1.0f);
}

void TestQOpenGLImageWindow::zoomAroundCenterKeepsTheCentre()
{
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200)); // maxZoom 4

    window->zoomAroundCenter(2.0f);
    QCOMPARE(window->glZoom(), 2.0f);
    // Centre (100, 50): translation 100/2 - 100 and 50/2 - 50.
    QCOMPARE(window->glTranslationX(), -50.0f);
    QCOMPARE(window->glTranslationY(), -25.0f);
    const QImage frame = renderFrame(*window);
    // Zoomed about the centre, the four quadrants still meet there.
    QVERIFY(sameColor(frame.pixel(95, 45), Qt::red));
    QVERIFY(sameColor(frame.pixel(104, 54), Qt::yellow));
    QVERIFY(sameColor(frame.pixel(5, 5), Qt::red));

    window->zoomAroundCenter(9.0f);
    QCOMPARE(window->glZoom(), 4.0f);
}

void TestQOpenGLImageWindow::resizeKeepsZoomAndTranslation()
{
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200));
    window->zoomAroundCenter(3.5f);
    const float x = window->glTranslationX();
    const float y = window->glTranslationY();

    // Half the window: the fit scale halves, maxZoom doubles; zoom and
    // translation stay.
    ViewPortRecorder recorder;
    recorder.attach(window.get());
    window->resize(100, 50);
    QTRY_COMPARE(window->maxZoom(), 8.0f);
    QCOMPARE(window->glZoom(), 3.5f);
    QCOMPARE(window->glTranslationX(), x);
    QCOMPARE(window->glTranslationY(), y);
    QVERIFY(recorder.count >= 1);
    QCOMPARE(recorder.last.zoom, 3.5f);

    // Twice the size: maxZoom drops below the zoom, which is not reduced.
    window->resize(400, 200);
    QTRY_COMPARE(window->maxZoom(), 2.0f);
    QCOMPARE(window->glZoom(), 3.5f);
}

void TestQOpenGLImageWindow::propertyWritesClampAndStaySilent()
{
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    window->setImage(quadrantImage(400, 200)); // maxZoom 4
    QVERIFY(window->setProperty("glZoom", 10.0f));
    QCOMPARE(window->glZoom(), 4.0f);
    QVERIFY(window->setProperty("glZoom", 0.25f));
    QCOMPARE(window->glZoom(), 1.0f);
    QVERIFY(window->setProperty("glTranslationX", 12.5f));
    QCOMPARE(window->property("glTranslationX").toFloat(), 12.5f);
    QVERIFY(window->setProperty("glOpacity", 0.5f));
    QCOMPARE(window->glOpacity(), 0.5f);
}

void TestQOpenGLImageWindow::zoomedOutIsSmooth_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("tileSizeLimit");

    // Shown about seven times smaller than it is, at no whole ratio, so
    // samples of the full-size texture would fall on black, white and
    // anything between.
    QTest::newRow("checker board") << QSize(2048, 1024) << 0 << 0;
    QTest::newRow("1-pixel stripes") << QSize(2048, 1024) << 1 << 0;
    QTest::newRow("2-pixel stripes") << QSize(2048, 1024) << 2 << 0;
    // Many pieces of odd sizes: each needs its own levels.
    QTest::newRow("checker board in many odd pieces") << QSize(1501, 999) << 0 << 217;
}

void TestQOpenGLImageWindow::zoomedOutIsSmooth()
{
    QFETCH(QSize, imageSize);
    QFETCH(int, period);
    QFETCH(int, tileSizeLimit);

    auto window = showWindow(QSize(300, 150));
    QVERIFY(window);
    window->setTileSizeLimit(tileSizeLimit);
    QSignalSpy errors(window.get(), &QOpenGLImageWindow::glError);
    window->setImage(finePattern(imageSize.width(), imageSize.height(), period));
    QCOMPARE(errors.count(), 0);

    // At the fit and one step further in, as a photograph scaled down:
    // every pixel of the drawn rectangle close to the mean grey.
    for (const float zoom : {1.0f, 1.3f}) {
        window->zoomAroundCenter(zoom);
        const QImage frame = renderFrame(*window);
        QVERIFY(!frame.isNull());
        const ImageFit::Fit fit = ImageFit::fitImage(300, 150, imageSize.width(),
                                                     imageSize.height());
        // The centre part of the fitted rectangle, which stays on screen at
        // both zooms, in frame coordinates.
        const QRect drawn(QPoint(fit.left, 150 - fit.top), QPoint(fit.right - 1, 150 - fit.bottom - 1));
        const QRect inside = drawn.adjusted(drawn.width() / 4, drawn.height() / 4,
                                            -drawn.width() / 4, -drawn.height() / 4);
        int darkest = 255;
        int lightest = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const int g = qGreen(frame.pixel(x, y));
                darkest = qMin(darkest, g);
                lightest = qMax(lightest, g);
            }
        }
        QVERIFY2(darkest >= 100 && lightest <= 155,
                 qPrintable(QStringLiteral("zoom %1: grey from %2 to %3")
                                .arg(double(zoom)).arg(darkest).arg(lightest)));
    }
}

void TestQOpenGLImageWindow::actualSizeStaysSharp()
{
    // A checker board twice the window's size: at the actual size (half the
    // largest zoom) the centre shows one image pixel per window pixel, each
    // pure black or white.
    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    const QImage image = finePattern(400, 200, 0);
    window->setImage(image);
    QCOMPARE(window->maxZoom(), 4.0f);
    window->zoomAroundCenter(2.0f);
    const QImage frame = renderFrame(*window);
    QVERIFY(!frame.isNull());
    // Window pixel x shows image column x + 100, row y image row y + 50.
    QPoint where;
    const int difference = largestDifference(frame, image.copy(100, 50, 200, 100), &where);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("at %1,%2: %3")
                                             .arg(where.x()).arg(where.y())
                                             .arg(describe(frame.pixel(where)))));
}

void TestQOpenGLImageWindow::debugLinesOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("expected");

    QTest::newRow("not asked") << QString() << false;
    QTest::newRow("asked") << QStringLiteral("tesselon.view.imagewindow.debug=true") << true;
    QTest::newRow("other category asked") << QStringLiteral("tesselon.engine.debug=true") << false;
}

void TestQOpenGLImageWindow::debugLinesOnlyWhenAsked()
{
    QFETCH(QString, rules);
    QFETCH(bool, expected);

    // This test program runs one of its own drawing tests in a new process,
    // whose messages it prints; the view's debug lines say how an image is
    // cut into pieces.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("QT_LOGGING_CONF"));
    if (!rules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("drawsFittedAndUpright:wider window")});
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput()
                                                  + process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("PASS   : TestQOpenGLImageWindow::drawsFittedAndUpright")),
             qPrintable(output));
    QCOMPARE(output.contains(QLatin1String("pieces of")), expected);
    QCOMPARE(output.contains(QLatin1String("QDEBUG")), expected);
}

void TestQOpenGLImageWindow::largeImageAtActualSizeShowsItsPixels_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<int>("tileSizeLimit");

    // An image of 3001 x 2003 whose textures would take more than the budget
    // of 4 MiB: held at a reduced level, with pieces of 512 at full size.
    QTest::newRow("top left") << QSize(320, 200) << QPoint(0, 0) << 0;
    QTest::newRow("across four pieces") << QSize(320, 200) << QPoint(400, 450) << 0;
    QTest::newRow("middle") << QSize(320, 200) << QPoint(1341, 907) << 0;
    // The last column is red and the last row blue.
    QTest::newRow("bottom right") << QSize(320, 200) << QPoint(3001 - 320, 2003 - 200) << 0;
    QTest::newRow("right edge, tall window") << QSize(150, 400) << QPoint(3001 - 150, 1000) << 0;
    // Pieces smaller than the window, of an odd size.
    QTest::newRow("many small pieces") << QSize(320, 200) << QPoint(2500, 1700) << 97;
}

void TestQOpenGLImageWindow::largeImageAtActualSizeShowsItsPixels()
{
    QFETCH(QSize, windowSize);
    QFETCH(QPoint, corner);
    QFETCH(int, tileSizeLimit);

    auto window = showWindow(windowSize);
    QVERIFY(window);
    window->setTextureBudget(4 << 20);
    window->setTileSizeLimit(tileSizeLimit);
    QSignalSpy errors(window.get(), &QOpenGLImageWindow::glError);
    const QImage image = patternImage(3001, 2003);
    window->setImage(image);
    QVERIFY(window->reducedLevel() > 0);

    showActualSizeAt(*window, corner);
    const QImage frame = settledFrame(*window);
    QVERIFY(!frame.isNull());
    QCOMPARE(errors.count(), 0);
    QPoint where;
    const int difference = differenceFromImage(frame, image, corner, &where);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                             .arg(where.x()).arg(where.y())
                                             .arg(describe(frame.pixel(where)),
                                                  describe(image.pixel(corner + where)))));
}

void TestQOpenGLImageWindow::largeImageDrawsLikeFullSizeTextures_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<float>("zoom"); // 0: the actual size, -1: the largest
    QTest::addColumn<float>("maxDifference");

    // From the fit, held at the reduced level, through each level of the
    // pieces to the largest zoom; pieces of 512 pixels are cut elsewhere
    // than the full-size textures, which changes the blend along their
    // edges by a step of the smooth image at most. The fit shows about a
    // tenth of the image's size, from the reduced level 3; level 2 serves
    // from an eighth to a quarter, and so on.
    //
    // The full-size textures of an image of 3072 x 2048 halve evenly down
    // to level 3; those of odd sizes do not, and the driver's mipmaps of
    // them drift by pixels from the image (a level of 375 pixels stands for
    // 751), so they are compared where no mipmap is sampled.
    const QSize even(3072, 2048);
    const QSize odd(3001, 2003);
    QTest::newRow("fit") << even << 1.0f << 3.0f;
    QTest::newRow("reduced level zoomed in") << even << 1.2f << 3.0f;
    QTest::newRow("level 2") << even << 1.7f << 3.0f;
    QTest::newRow("level 1") << even << 3.5f << 3.0f;
    QTest::newRow("full size zoomed out") << even << 6.3f << 3.0f;
    QTest::newRow("just below the actual size") << even << 9.5f << 3.0f;
    QTest::newRow("actual size") << even << 0.0f << 2.0f;
    QTest::newRow("largest zoom") << even << -1.0f << 3.0f;
    QTest::newRow("odd size, actual size") << odd << 0.0f << 2.0f;
    QTest::newRow("odd size, largest zoom") << odd << -1.0f << 3.0f;
}

void TestQOpenGLImageWindow::largeImageDrawsLikeFullSizeTextures()
{
    QFETCH(QSize, imageSize);
    QFETCH(float, zoom);
    QFETCH(float, maxDifference);

    // The same image in the same place in two views, one held whole at full
    // size, one at a reduced level with pieces.
    const QImage image = smoothImage(imageSize.width(), imageSize.height());
    auto whole = showWindow(QSize(300, 200));
    QVERIFY(whole);
    whole->setTextureBudget(0);
    whole->setImage(image);
    QCOMPARE(whole->reducedLevel(), 0);
    auto reduced = showWindow(QSize(300, 200));
    QVERIFY(reduced);
    reduced->setTextureBudget(4 << 20);
    reduced->setImage(image);
    QVERIFY(reduced->reducedLevel() >= 3);

    const float maxZoom = whole->maxZoom();
    const float shown = zoom == 0.0f ? maxZoom / 2.0f : zoom < 0.0f ? maxZoom : zoom;
    for (CapturingImageWindow *window : {whole.get(), reduced.get()}) {
        window->setGlZoom(shown);
        window->setGlTranslationX(-37.5f);
        window->setGlTranslationY(21.25f);
    }
    const QImage expected = settledFrame(*whole);
    const QImage frame = settledFrame(*reduced);
    QVERIFY(!expected.isNull() && !frame.isNull());
    QPoint where;
    const int difference = largestDifference(frame, expected, &where);
    QVERIFY2(difference <= maxDifference,
             qPrintable(QStringLiteral("zoom %1, at %2,%3: %4 instead of %5")
                            .arg(double(shown)).arg(where.x()).arg(where.y())
                            .arg(describe(frame.pixel(where)), describe(expected.pixel(where)))));
}

// While pieces come, the frames show the reduced level where they are
// missing: never the background, never an earlier image.
void TestQOpenGLImageWindow::reducedLevelFillsInWhilePiecesCome()
{
    auto window = showWindow(QSize(320, 200));
    QVERIFY(window);
    window->setTextureBudget(4 << 20);
    window->setTileSizeLimit(64);
    window->setPieceTimePerFrame(0);
    // An earlier image the pieces must not show.
    QImage black(3001, 2003, QImage::Format_ARGB32);
    black.fill(Qt::black);
    window->setImage(black);
    showActualSizeAt(*window, QPoint(1000, 1000));
    QVERIFY(!settledFrame(*window).isNull());

    const QImage image = smoothImage(3001, 2003);
    window->setImage(image);
    const QPoint corner(1130, 777);
    showActualSizeAt(*window, corner);
    int frames = 0;
    int pendingAtFirst = -1;
    for (;;) {
        const QImage frame = renderFrame(*window);
        QVERIFY(!frame.isNull());
        if (pendingAtFirst < 0)
            pendingAtFirst = window->pendingPieces();
        ++frames;
        // The reduced level is smooth too: close to the image everywhere.
        QPoint where;
        const int difference = differenceFromImage(frame, image, corner, &where);
        QVERIFY2(difference <= 12, qPrintable(QStringLiteral("frame %1 at %2,%3: %4 instead of %5")
                                                  .arg(frames).arg(where.x()).arg(where.y())
                                                  .arg(describe(frame.pixel(where)),
                                                       describe(image.pixel(corner + where)))));
        if (window->pendingPieces() == 0) {
            QVERIFY(difference <= 2);
            break;
        }
        QVERIFY(frames < 100);
    }
    // One piece a frame: 6 x 5 or so pieces of 64 cover the window.
    QVERIFY2(pendingAtFirst >= 20, qPrintable(QString::number(pendingAtFirst)));
    QCOMPARE(frames, pendingAtFirst + 1);
}

void TestQOpenGLImageWindow::resizeAndPanKeepThePiecesInPlace()
{
    auto window = showWindow(QSize(200, 150));
    QVERIFY(window);
    window->setTextureBudget(4 << 20);
    const QImage image = patternImage(3001, 2003);
    window->setImage(image);
    QPoint corner(2600, 1700);
    showActualSizeAt(*window, corner);
    QVERIFY(!settledFrame(*window).isNull());

    // Larger, the view needs more pieces, of the rows above and the
    // columns to the left too.
    window->resize(400, 300);
    QTRY_COMPARE(window->size(), QSize(400, 300));
    // The first frame at the new size takes the new fit and its zoom limit.
    QVERIFY(!renderFrame(*window).isNull());
    corner -= QPoint(150, 120);
    showActualSizeAt(*window, corner);
    QImage frame = settledFrame(*window);
    QVERIFY(!frame.isNull());
    QPoint where;
    QVERIFY2(differenceFromImage(frame, image, corner, &where) <= 2,
             qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                            .arg(where.x()).arg(where.y())
                            .arg(describe(frame.pixel(where)), describe(image.pixel(corner + where)))));

    // A drag right and down by (37, 23) moves the image with the mouse.
    const QPoint start(200, 150);
    sendMouse(window.get(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(window.get(), QEvent::MouseMove, start + QPoint(37, 23), Qt::NoButton,
              Qt::LeftButton);
    sendMouse(window.get(), QEvent::MouseButtonRelease, start + QPoint(37, 23), Qt::LeftButton,
              Qt::NoButton);
    frame = settledFrame(*window);
    QVERIFY(!frame.isNull());
    corner -= QPoint(37, 23);
    QVERIFY2(differenceFromImage(frame, image, corner, &where) <= 2,
             qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                            .arg(where.x()).arg(where.y())
                            .arg(describe(frame.pixel(where)), describe(image.pixel(corner + where)))));

    // Panned past the bottom right corner: the image up to its last column
    // (red) and row (blue), the background beyond.
    showActualSizeAt(*window, QPoint(3001 - 300, 2003 - 200));
    frame = settledFrame(*window);
    QVERIFY(!frame.isNull());
    QVERIFY(sameColor(frame.pixel(299, 50), Qt::red));
    QVERIFY(sameColor(frame.pixel(50, 199), Qt::blue));
    QVERIFY(sameColor(frame.pixel(300, 50), Grey));
    QVERIFY(sameColor(frame.pixel(350, 250), Grey));
    QVERIFY(sameColor(frame.pixel(50, 200), Grey));
}

void TestQOpenGLImageWindow::piecesStayWithinTheBudget()
{
    auto window = showWindow(QSize(256, 256));
    QVERIFY(window);
    const qint64 budget = 4 << 20;
    window->setTextureBudget(budget);
    window->setImage(smoothImage(4000, 3000));
    QVERIFY(window->reducedLevel() > 0);
    const QImage reference = smoothImage(4000, 3000);
    const qint64 atFit = window->textureBytes();
    QVERIFY(atFit > 0 && atFit <= budget / 3);

    // A walk over the whole image at the actual size: the pieces of one view
    // (at most 2 x 2 of 512 for a window of 256) are the most kept beyond
    // the budget.
    const qint64 inView = 4 * (qint64(512 * 512 * 4) * 4 / 3 + 4);
    for (int y = 0; y < 3000 - 256; y += 700) {
        for (int x = 0; x < 4000 - 256; x += 900) {
            showActualSizeAt(*window, QPoint(x, y));
            const QImage frame = settledFrame(*window);
            QVERIFY(!frame.isNull());
            QVERIFY2(window->textureBytes() <= qMax(budget, atFit + inView),
                     qPrintable(QString::number(window->textureBytes())));
            QPoint where;
            QVERIFY(differenceFromImage(frame, reference, QPoint(x, y), &where) <= 2);
        }
    }
    QVERIFY(window->textureBytes() > budget / 2);
    // Back at the fit the reduced level does; a new image drops the pieces.
    window->resetViewPort();
    QVERIFY(!settledFrame(*window).isNull());
    window->setImage(smoothImage(4000, 3000));
    QCOMPARE(window->textureBytes(), atFit);
}

// The largest mosaics are gigabytes: the view keeps the image it is given
// (no copy) and textures of a small part of its size.
void TestQOpenGLImageWindow::hugeImageHoldsNoFullSizeTextures()
{
#ifndef Q_OS_LINUX
    QSKIP("Reads the process's resident memory from /proc.");
#else
    auto window = showWindow(QSize(800, 600));
    QVERIFY(window);
    if (!softwareRenderer(*window))
        QSKIP("Needs Mesa's software renderer, whose textures live in process memory.");
    QCOMPARE(window->textureBudget(), QOpenGLImageWindow::DefaultTextureBudget);

    // 8192 x 6144: 192 MiB, 256 MiB as textures with their mipmaps.
    QImage image(8192, 6144, QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    // A budget of a quarter of the image: the reduced level at most 16 MiB.
    const qint64 budget = 48 << 20;
    window->setTextureBudget(budget);
    const qint64 before = residentBytes();
    window->setImage(image);
    QCOMPARE(window->image().constBits(), image.constBits());
    QCOMPARE(window->reducedLevel(), 2);
    QVERIFY2(window->textureBytes() <= budget / 3,
             qPrintable(QString::number(window->textureBytes())));

    // The fit, the actual size in three places and the largest zoom.
    QVERIFY(!settledFrame(*window).isNull());
    for (const QPoint corner : {QPoint(0, 0), QPoint(4000, 3000), QPoint(8192 - 800, 6144 - 600)}) {
        showActualSizeAt(*window, corner);
        const QImage frame = settledFrame(*window);
        QVERIFY(!frame.isNull());
        QPoint where;
        QVERIFY(differenceFromImage(frame, image, corner, &where) <= 2);
    }
    window->setGlZoom(window->maxZoom());
    QVERIFY(!settledFrame(*window).isNull());
    QVERIFY2(window->textureBytes() <= budget,
             qPrintable(QString::number(window->textureBytes())));
    // The view added its textures and little else, far from the 256 MiB of
    // full-size textures with their mipmaps.
    const qint64 added = residentBytes() - before;
    QVERIFY2(added < budget + (16 << 20),
             qPrintable(QStringLiteral("%1 MiB added").arg(added >> 20)));
#endif
}

// A small preview stands for the whole image: the view fits, zooms and maps
// points as for the full size, draws each preview pixel over the block of
// full-size pixels it stands for, and uploads nothing more when zoomed in.
void TestQOpenGLImageWindow::previewIsShownAsItsFullSize_data()
{
    QTest::addColumn<QSize>("fullSize");
    QTest::addColumn<QSize>("previewSize");

    QTest::newRow("a tenth") << QSize(3000, 1500) << QSize(300, 150);
    QTest::newRow("stretched unevenly") << QSize(3000, 1500) << QSize(200, 200);
    QTest::newRow("odd sizes") << QSize(2999, 1001) << QSize(333, 97);
}

void TestQOpenGLImageWindow::previewIsShownAsItsFullSize()
{
    QFETCH(QSize, fullSize);
    QFETCH(QSize, previewSize);

    // One view with the full image, one with the preview, in the same
    // places.
    auto full = showWindow(QSize(300, 200));
    QVERIFY(full);
    full->setImage(quadrantImage(fullSize.width(), fullSize.height()));
    auto preview = showWindow(QSize(300, 200));
    QVERIFY(preview);
    const QImage small = quadrantImage(previewSize.width(), previewSize.height());
    ViewPortRecorder reports;
    reports.attach(preview.get());
    preview->setPreview(small, fullSize);
    QCOMPARE(reports.count, 1);
    QCOMPARE(preview->image().size(), previewSize);
    QCOMPARE(preview->shownSize(), fullSize);
    QVERIFY(preview->isPreview());
    QVERIFY(!full->isPreview());
    QCOMPARE(full->shownSize(), fullSize);
    QCOMPARE(preview->maxZoom(), full->maxZoom());
    QCOMPARE(preview->reducedLevel(), 0);
    const qint64 previewBytes = preview->textureBytes();
    QVERIFY(previewBytes > 0 && previewBytes < 2 * ImageReduction::mipmappedBytes(
                                                      previewSize.width(), previewSize.height()));

    // The fit, a zoom with a pan, and the largest zoom over the middle of
    // the top left quadrant.
    const ImageFit::Fit fit = ImageFit::fitImage(300, 200, fullSize.width(), fullSize.height());
    const float maxZoom = full->maxZoom();
    const QViewerViewPort quadrant{
        150.0f / maxZoom - (float(fit.left) + fit.scale * float(fullSize.width()) / 4.0f),
        100.0f / maxZoom - (float(fit.top) - fit.scale * float(fullSize.height()) / 4.0f),
        maxZoom};
    const QVector<QViewerViewPort> viewPorts = {{0.0f, 0.0f, 1.0f}, {-31.5f, 12.25f, 2.5f},
                                                quadrant};
    // Preview pixels blend over a block of full-size pixels on either side
    // of a quadrant's edge.
    const double marginX = 2.0 * fullSize.width() / previewSize.width();
    const double marginY = 2.0 * fullSize.height() / previewSize.height();
    for (const QViewerViewPort &viewPort : viewPorts) {
        for (CapturingImageWindow *window : {full.get(), preview.get()}) {
            window->setGlZoom(viewPort.zoom);
            window->setGlTranslationX(viewPort.translationX);
            window->setGlTranslationY(viewPort.translationY);
        }
        const QImage expected = settledFrame(*full);
        const QImage frame = settledFrame(*preview);
        QVERIFY(!expected.isNull() && !frame.isNull());
        QCOMPARE(preview->pendingPieces(), 0);
        QCOMPARE(preview->textureBytes(), previewBytes);
        int compared = 0;
        for (int y = 0; y < 200; y += 7) {
            for (int x = 0; x < 300; x += 7) {
                const QPointF at = preview->imagePointAt(QPointF(x + 0.5, y + 0.5));
                const QPointF reference = full->imagePointAt(QPointF(x + 0.5, y + 0.5));
                QVERIFY(qAbs(at.x() - reference.x()) < 1e-3 && qAbs(at.y() - reference.y()) < 1e-3);
                // Away from the image's edges and the quadrants' borders.
                const bool nearEdge = at.x() < marginX || at.y() < marginY
                    || at.x() > fullSize.width() - marginX || at.y() > fullSize.height() - marginY
                    || qAbs(at.x() - fullSize.width() / 2) < marginX
                    || qAbs(at.y() - fullSize.height() / 2) < marginY;
                if (nearEdge)
                    continue;
                ++compared;
                QVERIFY2(sameColor(frame.pixel(x, y), QColor(expected.pixel(x, y))),
                         qPrintable(QStringLiteral("zoom %1 at %2,%3: %4 instead of %5")
                                        .arg(double(viewPort.zoom)).arg(x).arg(y)
                                        .arg(describe(frame.pixel(x, y)),
                                             describe(expected.pixel(x, y)))));
            }
        }
        QVERIFY(compared > 100);
    }
}

// replaceImage and replacePreview keep what the view shows: the same zoom
// and position for the same size, the same zoom relative to the fit and
// the same relative centre for another; one report and one frame for each.
void TestQOpenGLImageWindow::replacingKeepsTheView_data()
{
    QTest::addColumn<QSize>("fromSize");
    QTest::addColumn<bool>("fromPreview");
    QTest::addColumn<QSize>("toSize");
    QTest::addColumn<bool>("toPreview");
    QTest::addColumn<float>("zoom"); // -1: the largest
    QTest::addColumn<QPointF>("translation");

    const QPointF panned(-40.0, 13.5);
    QTest::newRow("same size") << QSize(400, 200) << false << QSize(400, 200) << false << 3.0f
                               << panned;
    QTest::newRow("preview, then the image") << QSize(400, 200) << true << QSize(400, 200)
                                             << false << 3.0f << panned;
    QTest::newRow("image, then a preview") << QSize(400, 200) << false << QSize(400, 200) << true
                                           << 2.0f << panned;
    QTest::newRow("more columns") << QSize(400, 200) << false << QSize(480, 200) << false << 3.0f
                                  << panned;
    QTest::newRow("fewer columns, taller") << QSize(480, 200) << false << QSize(400, 260)
                                           << false << 2.5f << QPointF(-70.0, -20.0);
    QTest::newRow("largest zoom, smaller image") << QSize(800, 400) << false << QSize(400, 200)
                                                 << false << -1.0f << panned;
    QTest::newRow("fit") << QSize(400, 200) << false << QSize(480, 300) << false << 1.0f
                         << QPointF();
}

void TestQOpenGLImageWindow::replacingKeepsTheView()
{
    QFETCH(QSize, fromSize);
    QFETCH(bool, fromPreview);
    QFETCH(QSize, toSize);
    QFETCH(bool, toPreview);
    QFETCH(float, zoom);
    QFETCH(QPointF, translation);

    auto window = showWindow(QSize(200, 100));
    QVERIFY(window);
    // The previews show a tenth of the pixels.
    if (fromPreview)
        window->setPreview(quadrantImage(fromSize.width() / 10, fromSize.height() / 10), fromSize);
    else
        window->setImage(quadrantImage(fromSize.width(), fromSize.height()));
    window->setGlZoom(zoom < 0.0f ? window->maxZoom() : zoom);
    window->setGlTranslationX(float(translation.x()));
    window->setGlTranslationY(float(translation.y()));
    QVERIFY(!renderFrame(*window).isNull());
    // Frames of the window's first show may still come on a busy machine.
    UpdateRequestCounter requests;
    window->installEventFilter(&requests);
    for (int i = 0; i < 20 && (i == 0 || requests.count > 0); ++i) {
        requests.count = 0;
        QTest::qWait(200);
    }
    QCOMPARE(requests.count, 0);
    const QViewerViewPort before{window->glTranslationX(), window->glTranslationY(),
                                 window->glZoom()};
    const QPointF centre(100.0, 50.0);
    const QPointF atCentre = window->imagePointAt(centre);

    ViewPortRecorder reports;
    reports.attach(window.get());
    QSignalSpy shown(window.get(), &QOpenGLImageWindow::imageShown);
    const QImage next = toPreview ? quadrantImage(toSize.width() / 10, toSize.height() / 10)
                                  : quadrantImage(toSize.width(), toSize.height());
    if (toPreview)
        window->replacePreview(next, toSize);
    else
        window->replaceImage(next);
    QVERIFY(shown.wait(5000));
    QCOMPARE(reports.count, 1);
    QCOMPARE(window->shownSize(), toSize);
    QCOMPARE(window->isPreview(), toPreview);
    QCOMPARE(window->image().size(), next.size());
    // Nothing more is drawn for it.
    QTest::qWait(300);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(requests.count, 1);

    if (toSize == fromSize) {
        QCOMPARE(window->glZoom(), before.zoom);
        QCOMPARE(window->glTranslationX(), before.translationX);
        QCOMPARE(window->glTranslationY(), before.translationY);
        QCOMPARE(reports.last.zoom, before.zoom);
        return;
    }
    if (zoom == 1.0f && translation.isNull()) {
        QCOMPARE(window->glZoom(), 1.0f);
        QCOMPARE(window->glTranslationX(), 0.0f);
        QCOMPARE(window->glTranslationY(), 0.0f);
        return;
    }
    QCOMPARE(window->glZoom(), qMin(before.zoom, window->maxZoom()));
    const QPointF now = window->imagePointAt(centre);
    const QPointF expected(atCentre.x() / fromSize.width() * toSize.width(),
                           atCentre.y() / fromSize.height() * toSize.height());
    QVERIFY2(qAbs(now.x() - expected.x()) < 0.05 && qAbs(now.y() - expected.y()) < 0.05,
             qPrintable(QStringLiteral("%1,%2 instead of %3,%4")
                            .arg(now.x()).arg(now.y()).arg(expected.x()).arg(expected.y())));
}

// While a replacing image is uploaded slice by slice, the frames show the
// image before it whole; it takes its place in one frame, and an image
// overtaken by a newer one is never shown.
void TestQOpenGLImageWindow::replacingShowsTheOldImageWholeUntilTheNewIsUp()
{
    auto window = showWindow(QSize(320, 200));
    QVERIFY(window);
    window->setTileSizeLimit(64); // 13 x 8 pieces of 800 x 500
    window->setUploadTimePerSlice(0);
    auto filled = [](const QColor &colour) {
        QImage image(800, 500, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    const QImage red = filled(Qt::red);
    window->setImage(red);
    QVERIFY(sameColor(renderFrame(*window).pixel(160, 100), Qt::red));

    // The colours each frame shows at nine places.
    QVector<QSet<QRgb>> seen;
    QObject::connect(window.get(), &QOpenGLWindow::frameSwapped, window.get(), [&] {
        QSet<QRgb> colours;
        for (int y : {5, 100, 194})
            for (int x : {5, 160, 314})
                colours.insert(window->lastFrame.pixel(x, y) & 0xffffff);
        seen.append(colours);
    });
    QSignalSpy shown(window.get(), &QOpenGLImageWindow::imageShown);
    window->replaceImage(filled(Qt::blue));
    QVERIFY(window->isUploading());
    QCOMPARE(window->image().constBits(), red.constBits());
    QVERIFY(window->textureBytes() > 0);
    // Frames drawn meanwhile show the red image.
    for (int i = 0; i < 3; ++i) {
        const QImage frame = renderFrame(*window);
        QVERIFY(!frame.isNull());
        if (window->isUploading())
            QCOMPARE(seen.last(), QSet<QRgb>{qRgb(255, 0, 0) & 0xffffff});
    }
    QVERIFY(shown.wait(5000));
    QVERIFY(!window->isUploading());
    QCOMPARE(seen.last(), QSet<QRgb>{qRgb(0, 0, 255) & 0xffffff});
    const int redFrames = seen.size();

    // Green is overtaken by yellow before it is up.
    window->replaceImage(filled(Qt::green));
    QVERIFY(window->isUploading());
    window->replaceImage(filled(Qt::yellow));
    QVERIFY(shown.wait(5000));
    QTest::qWait(200);
    QCOMPARE(shown.count(), 2);
    // Every frame since (the X server may ask for some) shows blue or
    // yellow whole, never green.
    QVERIFY(seen.size() > redFrames);
    for (int i = redFrames; i < seen.size(); ++i)
        QVERIFY(seen.at(i) == QSet<QRgb>{qRgb(0, 0, 255) & 0xffffff}
                || seen.at(i) == QSet<QRgb>{qRgb(255, 255, 0) & 0xffffff});
    QCOMPARE(seen.last(), QSet<QRgb>{qRgb(255, 255, 0) & 0xffffff});
    QCOMPARE(window->image().pixel(0, 0), qRgb(255, 255, 0));
}

// A reduced level made ahead (on another thread) shows the same pixels as
// the one the view makes; one made for another image is not taken.
void TestQOpenGLImageWindow::preparedLevelDrawsLikeTheViewsOwn_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("setImage with the prepared level") << QStringLiteral("set");
    QTest::newRow("replaceImage with the prepared level") << QStringLiteral("replace");
    QTest::newRow("replaceImage making the level piece by piece") << QStringLiteral("pieces");
    QTest::newRow("a level prepared for another image") << QStringLiteral("other");
}

void TestQOpenGLImageWindow::preparedLevelDrawsLikeTheViewsOwn()
{
    QFETCH(QString, how);

    const qint64 budget = 4 << 20;
    const QImage image = smoothImage(3001, 2003);
    auto own = showWindow(QSize(300, 200));
    QVERIFY(own);
    own->setTextureBudget(budget);
    own->setImage(image);
    QVERIFY(own->reducedLevel() >= 3);
    const QImage expected = settledFrame(*own);
    QVERIFY(!expected.isNull());

    // Made where the live page makes its mosaics: off the GUI thread.
    PreparedImageLevel prepared;
    QImage other = image.copy();
    other.fill(Qt::black);
    const QImage source = how == QLatin1String("other") ? other : image;
    std::unique_ptr<QThread> thread(QThread::create(
        [&] { prepared = QOpenGLImageWindow::prepareLevel(source, budget); }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QCOMPARE(prepared.level, own->reducedLevel());
    QCOMPARE(prepared.reduced.size(), ImageReduction::levelSize(image.size(), prepared.level));

    auto window = showWindow(QSize(300, 200));
    QVERIFY(window);
    window->setTextureBudget(budget);
    QSignalSpy shown(window.get(), &QOpenGLImageWindow::imageShown);
    if (how == QLatin1String("set") || how == QLatin1String("other")) {
        window->setImage(image, prepared);
    } else {
        window->setImage(other);
        QVERIFY(shown.wait(5000));
        window->setUploadTimePerSlice(0);
        window->replaceImage(image, how == QLatin1String("replace") ? prepared
                                                                     : PreparedImageLevel());
    }
    QVERIFY(shown.wait(5000));
    QCOMPARE(window->reducedLevel(), own->reducedLevel());
    QCOMPARE(window->textureBytes(), own->textureBytes());
    const QImage frame = settledFrame(*window);
    QVERIFY(!frame.isNull());
    QPoint where;
    QCOMPARE(largestDifference(frame, expected, &where), 0);

    if (how == QLatin1String("set")) {
        // The view takes the prepared pixels as they are: a level of the
        // same image (the same cache key) painted red shows red.
        prepared.reduced.fill(Qt::red);
        window->setImage(image, prepared);
        QVERIFY(sameColor(renderFrame(*window).pixel(150, 100), Qt::red));
        // A budget that asks for another level makes its own.
        window->setTextureBudget(budget * 4);
        window->setImage(image, prepared);
        QVERIFY(window->reducedLevel() < prepared.level);
        QVERIFY(!sameColor(renderFrame(*window).pixel(150, 100), Qt::red));
    }
}

QTEST_MAIN(TestQOpenGLImageWindow)

#include "tst_qopenglimagewindow.moc"
