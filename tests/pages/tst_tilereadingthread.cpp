/*
 * Checks IQTileReadingThread in two ways. First, its static thumbnail function is compared, image
 * against image, with referenceThumbnail, which decodes the whole file, applies its recorded
 * orientation, fits it to 120 x 120 and paints it as an icon. Second, the task is run in a
 * QThreadPool to check what readFinished carries, which thread receives it, and whether the task
 * disappears afterwards. Every test writes its input into one temporary directory through write or
 * save. Each test must check that the returned path is not empty before using it.
 */
#include "iqtilereadingthread.h"
#include "testimages.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// The reference thumbnail: the whole file decoded with the orientation it
// records applied, scaled to fit 120 x 120, and painted as an icon on a
// pixmap canvas.
QImage referenceThumbnail(const QString &path)
{
    QImageReader reader(path);
    // Applies the orientation tag, so turned JPEGs come out upright; without it the reference for
    // rows f.jpg and g.jpg would lie on its side.
    reader.setAutoTransform(true);
    // The image is fitted before painting, so QIcon::paint only shrinks it into the box. For
    // example, 4000x3000 first becomes 120x90.
    const QImage scaled = reader.read()
                              .scaled(QSize(120, 120), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QPixmap canvas(120, 120);
    // A transparent background lets opaqueBounds and sameAlpha find exactly where the picture was
    // painted.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QIcon icon(QPixmap::fromImage(scaled));
    // The box leaves 5 pixels on each side and 10 rows below untouched. Continuing the example,
    // 120x90 shrinks to 110x82 and is centred vertically at y = (110 - 82) / 2 = 14.
    icon.paint(&painter, QRect(5, 0, 110, 110), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter.end();
    // Both thumbnails are compared in ARGB32, so pixel values and alpha can be compared directly.
    return canvas.toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray png(const QImage &image)
{
    // Encodes in memory so a data row can carry the file's bytes. If encoding fails the array
    // stays empty, which matchesFullSizeDecoding rejects.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestTileReadingThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void placement_data();
    void placement();
    void matchesFullSizeDecoding_data();
    void matchesFullSizeDecoding();
    void uprightAsRecorded_data();
    void uprightAsRecorded();
    void notAnImage();
    void deliversOnceAndGoes();
    void abortedBeforeStartEmitsNothing();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QString save(const QString &name, const QImage &image);

    // One directory serves every test and row, so a file name used again (placement.png) is
    // overwritten. It is removed when the test object is destroyed.
    QTemporaryDir dir;
};

void TestTileReadingThread::initTestCase()
{
    // Without the directory, no file could be written, so the whole run stops here.
    QVERIFY(dir.isValid());
}

QString TestTileReadingThread::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    // An empty path means the write failed; callers verify it with QVERIFY.
    if (!TestImages::writeFile(path, bytes))
        return QString();
    return path;
}

QString TestTileReadingThread::save(const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    if (!TestImages::save(image, path))
        return QString();
    return path;
}

// Where the picture lands on the canvas: fitted to 120 x 120 first, then
// shrunk into the 110 x 110 box at (5, 0) and centred there.
void TestTileReadingThread::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("picture");

    QTest::newRow("landscape 4000x3000") << QSize(4000, 3000) << QRect(5, 14, 110, 82);
    // Traced: 3000x4000 fits as 90x120, then 82x110 in the box, centred at x = 5 + (110 - 82) / 2
    // = 19.
    QTest::newRow("portrait 3000x4000") << QSize(3000, 4000) << QRect(19, 0, 82, 110);
    // 50x40 is first enlarged to 120x96 by the fitting step, then shrunk to 110x88, giving y = 11.
    QTest::newRow("small 50x40, enlarged") << QSize(50, 40) << QRect(5, 11, 110, 88);
    QTest::newRow("square") << QSize(300, 300) << QRect(5, 0, 110, 110);
}

void TestTileReadingThread::placement()
{
    QFETCH(QSize, size);
    QFETCH(QRect, picture);

    const QString path = save(QStringLiteral("placement.png"), TestImages::solid(size, Qt::red));
    QVERIFY(!path.isEmpty());
    const QImage thumbnail = IQTileReadingThread::thumbnail(path);
    QCOMPARE(thumbnail.size(), QSize(120, 120));
    QCOMPARE(TestImages::opaqueBounds(thumbnail), picture);
    // A solid picture must keep its colour at the centre of the area where it was painted.
    QCOMPARE(QColor(thumbnail.pixel(picture.center())), QColor(Qt::red));
    // Same transparency pixel by pixel: the picture has neither moved nor changed size compared
    // with the reference.
    QVERIFY(TestImages::sameAlpha(thumbnail, referenceThumbnail(path)));
}

// Decoding at a reduced size (JPEG) must not change what the user sees: the
// same geometry and, colour for colour, at most a level on average. Other
// formats give the very same thumbnail as the reference.
void TestTileReadingThread::matchesFullSizeDecoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("tolerance");

    const QImage big = TestImages::photo(QSize(2400, 1600), 7);
    QTest::newRow("JPEG 2400x1600") << "a.jpg" << TestImages::jpeg(big) << 1.0;
    QTest::newRow("progressive JPEG") << "b.jpg" << TestImages::jpeg(big, true) << 1.0;
    QTest::newRow("JPEG with odd sides")
        << "c.jpg" << TestImages::jpeg(TestImages::photo(QSize(1003, 1201), 3)) << 1.0;
    QTest::newRow("JPEG 500x300, reduced by 2")
        << "d.jpg" << TestImages::jpeg(TestImages::photo(QSize(500, 300), 4)) << 1.0;
    // A tolerance of 0 demands colours identical to the reference.
    QTest::newRow("JPEG 200x150, full size")
        << "e.jpg" << TestImages::jpeg(TestImages::photo(QSize(200, 150), 5)) << 0.0;
    QTest::newRow("JPEG turned 90 degrees")
        << "f.jpg" << TestImages::jpeg(TestImages::photo(QSize(1600, 1000), 6), false, 6) << 1.0;
    QTest::newRow("progressive JPEG turned 270 degrees")
        << "g.jpg" << TestImages::jpeg(TestImages::photo(QSize(1600, 1000), 8), true, 8) << 1.0;
    QTest::newRow("very wide JPEG")
        << "h.jpg" << TestImages::jpeg(TestImages::photo(QSize(4000, 60), 9)) << 1.0;

    // Other formats are decoded whole: the very same thumbnail.
    QTest::newRow("PNG") << "i.png" << png(TestImages::photo(QSize(900, 700), 2)) << 0.0;
    QImage seeThrough = TestImages::photo(QSize(700, 500), 8).convertToFormat(QImage::Format_ARGB32);
    // Replaces only the alpha byte with a left-to-right ramp, x * 255 / 700: 0 at the left column,
    // 254 at the last. The colours are kept.
    for (int y = 0; y < seeThrough.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(seeThrough.scanLine(y));
        for (int x = 0; x < seeThrough.width(); ++x)
            line[x] = (line[x] & 0x00ffffff) | (uint(x * 255 / seeThrough.width()) << 24);
    }
    QTest::newRow("PNG with transparency") << "j.png" << png(seeThrough) << 0.0;
}

void TestTileReadingThread::matchesFullSizeDecoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(double, tolerance);

    QVERIFY(!bytes.isEmpty());
    const QString path = write(name, bytes);
    QVERIFY(!path.isEmpty());

    const QImage reference = referenceThumbnail(path);
    const QImage thumbnail = IQTileReadingThread::thumbnail(path);
    QCOMPARE(thumbnail.size(), QSize(120, 120));
    QVERIFY2(TestImages::sameAlpha(thumbnail, reference), "the picture moved or changed size");
    const double difference = TestImages::meanColourDifference(thumbnail, reference);
    // On failure the measured difference is printed.
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
}

// A photograph taken with the camera turned is shown upright, as the
// background and the tiles are.
void TestTileReadingThread::uprightAsRecorded_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QPoint>("bluePixel");

    // Stored 400 x 300 with a blue top-left quarter.
    QTest::newRow("as stored") << 1 << QRect(5, 14, 110, 82) << QPoint(15, 20);
    // Turned 180, the blue quarter ends bottom right, so (105, 90) falls inside the picture
    // rectangle (5, 14, 110, 82).
    QTest::newRow("turned 180") << 3 << QRect(5, 14, 110, 82) << QPoint(105, 90);
    // Tag 6 turns the picture clockwise: the stored top-left quarter goes to the top right of the
    // portrait.
    QTest::newRow("turned 90 clockwise") << 6 << QRect(19, 0, 82, 110) << QPoint(90, 10);
    // Tag 8 turns it anticlockwise: the quarter lands at the bottom left.
    QTest::newRow("turned 90 anticlockwise") << 8 << QRect(19, 0, 82, 110) << QPoint(30, 100);
}

void TestTileReadingThread::uprightAsRecorded()
{
    QFETCH(int, orientation);
    QFETCH(QRect, picture);
    QFETCH(QPoint, bluePixel);

    QImage stored = TestImages::solid(QSize(1600, 1200), Qt::red);
    // The temporary painter finishes at the end of this statement, so the blue is in the image
    // before it is encoded.
    QPainter(&stored).fillRect(0, 0, 800, 600, Qt::blue);
    const QString path =
        write(QStringLiteral("turned%1.jpg").arg(orientation), TestImages::jpeg(stored, false, orientation));
    QVERIFY(!path.isEmpty());

    const QImage thumbnail = IQTileReadingThread::thumbnail(path);
    QCOMPARE(TestImages::opaqueBounds(thumbnail), picture);
    const QColor blue = thumbnail.pixelColor(bluePixel);
    // Loose thresholds leave room for JPEG artefacts while still telling blue from red.
    QVERIFY2(blue.blue() > 200 && blue.red() < 50, qPrintable(blue.name()));
}

void TestTileReadingThread::notAnImage()
{
    const QString path = write(QStringLiteral("notes.jpg"), QByteArray("no picture in here"));
    QThreadPool pool;
    auto *task = new IQTileReadingThread(path, 3);
    // The pool must not delete the task, so the spy and the test can still reach it while it runs.
    task->setAutoDelete(false);
    QSignalSpy spy(task, &IQTileReadingThread::readFinished);
    pool.start(task);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000); // it may arrive before a wait could start
    QCOMPARE(spy.count(), 1);
    // The second signal argument is the index given at construction, unchanged.
    QCOMPARE(spy.at(0).at(1).toInt(), 3);
    const QImage icon = spy.at(0).at(0).value<QIcon>().pixmap(120, 120).toImage();
    QCOMPARE(icon.size(), QSize(120, 120));
    // Nothing opaque: a file that cannot be read yields an icon that is fully transparent.
    QVERIFY(TestImages::opaqueBounds(icon).isEmpty());
}

// The thumbnail arrives once, in the GUI thread, with its index; the task
// then destroys itself.
void TestTileReadingThread::deliversOnceAndGoes()
{
    const QString path = save(QStringLiteral("green.png"), TestImages::solid(QSize(64, 64), Qt::green));
    QThreadPool pool;
    auto *task = new IQTileReadingThread(path, 7);
    task->setAutoDelete(false);
    QPointer<IQTileReadingThread> watch(task);
    Qt::HANDLE deliveredIn = nullptr;
    connect(task, &IQTileReadingThread::readFinished, this,
            [&deliveredIn] { deliveredIn = QThread::currentThreadId(); });
    QSignalSpy spy(task, &IQTileReadingThread::readFinished);
    pool.start(task);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000); // it may arrive before a wait could start
    QCOMPARE(spy.at(0).at(1).toInt(), 7);
    // QTRY spins the event loop, giving the call queued to this thread time to run.
    QTRY_COMPARE(deliveredIn, QThread::currentThreadId());
    const QImage icon = spy.at(0).at(0).value<QIcon>().pixmap(120, 120).toImage();
    QCOMPARE(QColor(icon.pixel(60, 55)), QColor(Qt::green));
    // The guarded pointer becomes null once the task has deleted itself.
    QTRY_VERIFY(watch.isNull());
    // The task emitted exactly once before it went.
    QCOMPARE(spy.count(), 1);
}

void TestTileReadingThread::abortedBeforeStartEmitsNothing()
{
    const QString path = save(QStringLiteral("blue.png"), TestImages::solid(QSize(64, 64), Qt::blue));
    QThreadPool pool;
    auto *task = new IQTileReadingThread(path, 0);
    task->setAutoDelete(false);
    QPointer<IQTileReadingThread> watch(task);
    QSignalSpy spy(task, &IQTileReadingThread::readFinished);
    // Aborted before the pool ever calls run.
    task->abort();
    pool.start(task);
    // waitForDone guarantees that run has returned before the checks.
    QVERIFY(pool.waitForDone(10000));
    // The task goes once its run has been handed over, without a signal.
    QTRY_VERIFY(watch.isNull());
    QCOMPARE(spy.count(), 0);
}

// QIcon and QPixmap need a GUI application object, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(TestTileReadingThread)
#include "tst_tilereadingthread.moc"
