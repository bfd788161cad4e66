// The tile shapes: the cell height each gives, their names, and the shape
// most of a set of pictures has.

#include "tileshape.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture as the test lists it: its stored size, and how it is written.
struct Picture
{
    // How write() produces each fixture: a plain PNG, a JPEG, a JPEG tagged to rotate 90 degrees,
    // text under a .png name, no file at all, or a named pipe.
    enum Kind { Png, Jpeg, SidewaysJpeg, Garbage, Missing, Fifo };
    // Width and height are the stored pixel size, before any recorded rotation.
    int width;
    int height;
    Kind kind;
};

} // namespace

// Registering the type lets a QVector<Picture> be a QTest data column.
Q_DECLARE_METATYPE(QVector<Picture>)

class TestTileShape : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heightFollowsTheShape_data();
    void heightFollowsTheShape();
    void namesGoBothWays_data();
    void namesGoBothWays();
    void unknownNamesAreRefused_data();
    void unknownNamesAreRefused();
    void shapeOfPictures_data();
    void shapeOfPictures();

private:
    // Writes `pictures` into a new folder and returns their paths.
    QStringList write(const QVector<Picture> &pictures);

    QTemporaryDir dir;
    // Gives each data row its own subfolder, so the numbered file names of one row never meet
    // those of another.
    int folders = 0;
};

void TestTileShape::initTestCase()
{
    QVERIFY(dir.isValid());
}

// Height is width × denominator / numerator, rounded half up, with at least 1. Examples: 10 at
// 16:9 is 5.625, giving 6; 3 at 2:3 is 4.5, giving 5; 1 at 16:9 is 0.5625, giving 1.
void TestTileShape::heightFollowsTheShape_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("ratio");
    // Rounded to the nearest pixel, a half upwards; never below one pixel.
    QTest::newRow("square") << 20 << int(SquareShape) << 20 << QSize(1, 1);
    QTest::newRow("4:3") << 20 << int(Shape4x3) << 15 << QSize(4, 3);
    QTest::newRow("3:2, 13.33") << 20 << int(Shape3x2) << 13 << QSize(3, 2);
    QTest::newRow("16:9, 11.25") << 20 << int(Shape16x9) << 11 << QSize(16, 9);
    QTest::newRow("3:4, 26.67") << 20 << int(Shape3x4) << 27 << QSize(3, 4);
    QTest::newRow("2:3") << 20 << int(Shape2x3) << 30 << QSize(2, 3);
    QTest::newRow("9:16, 35.56") << 20 << int(Shape9x16) << 36 << QSize(9, 16);
    QTest::newRow("16:9 exact") << 16 << int(Shape16x9) << 9 << QSize(16, 9);
    QTest::newRow("16:9, 5.625") << 10 << int(Shape16x9) << 6 << QSize(16, 9);
    QTest::newRow("16:9, 78.75") << 140 << int(Shape16x9) << 79 << QSize(16, 9);
    QTest::newRow("9:16, 248.9") << 140 << int(Shape9x16) << 249 << QSize(9, 16);
    QTest::newRow("2:3, a half up") << 3 << int(Shape2x3) << 5 << QSize(2, 3);
    QTest::newRow("3:2, a half up") << 3 << int(Shape3x2) << 2 << QSize(3, 2);
    QTest::newRow("16:9, at least 1") << 1 << int(Shape16x9) << 1 << QSize(16, 9);
    QTest::newRow("like the tiles, unresolved") << 20 << int(ShapeLikeTiles) << 20 << QSize(1, 1);
}

void TestTileShape::heightFollowsTheShape()
{
    QFETCH(int, width);
    QFETCH(int, shape);
    QFETCH(int, height);
    QFETCH(QSize, ratio);
    QCOMPARE(TileShapes::heightFor(width, shape), height);
    QCOMPARE(TileShapes::ratio(shape), ratio);
}

void TestTileShape::namesGoBothWays_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("name");
    QTest::newRow("square") << int(SquareShape) << QStringLiteral("square");
    QTest::newRow("4:3") << int(Shape4x3) << QStringLiteral("4:3");
    QTest::newRow("3:2") << int(Shape3x2) << QStringLiteral("3:2");
    QTest::newRow("16:9") << int(Shape16x9) << QStringLiteral("16:9");
    QTest::newRow("3:4") << int(Shape3x4) << QStringLiteral("3:4");
    QTest::newRow("2:3") << int(Shape2x3) << QStringLiteral("2:3");
    QTest::newRow("9:16") << int(Shape9x16) << QStringLiteral("9:16");
    QTest::newRow("auto") << int(ShapeLikeTiles) << QStringLiteral("auto");
}

// Checks the name both ways, and checks that fromName ignores case by trying the upper-case form.
void TestTileShape::namesGoBothWays()
{
    QFETCH(int, shape);
    QFETCH(QString, name);
    QCOMPARE(TileShapes::name(shape), name);
    int found = -1;
    QVERIFY(TileShapes::fromName(name, found));
    QCOMPARE(found, shape);
    found = -1;
    QVERIFY(TileShapes::fromName(name.toUpper(), found));
    QCOMPARE(found, shape);
}

void TestTileShape::unknownNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("5:4") << QStringLiteral("5:4");
    QTest::newRow("4x3") << QStringLiteral("4x3");
    QTest::newRow("reversed 16:9") << QStringLiteral("9:16:");
    QTest::newRow("spaces") << QStringLiteral(" square");
    QTest::newRow("number") << QStringLiteral("1");
}

// The out value is preset to Shape3x2 so that the test can tell a refused name leaves it
// untouched.
void TestTileShape::unknownNamesAreRefused()
{
    QFETCH(QString, name);
    int shape = Shape3x2;
    QVERIFY(!TileShapes::fromName(name, shape));
    QCOMPARE(shape, int(Shape3x2));
}

QStringList TestTileShape::write(const QVector<Picture> &pictures)
{
    const QString folder = dir.filePath(QString::number(++folders));
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture &picture = pictures[i];
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        // The fill colour varies by index; it is only content, and the shapes depend on the sizes
        // alone.
        image.fill(qRgb(40 * i % 256, 120, 200));
        QString path = QStringLiteral("%1/%2").arg(folder).arg(i);
        switch (picture.kind) {
        case Picture::Png:
            path += QStringLiteral(".png");
            image.save(path);
            break;
        case Picture::Jpeg:
        case Picture::SidewaysJpeg: {
            path += QStringLiteral(".jpg");
            QImageWriter writer(path, "jpeg");
            if (picture.kind == Picture::SidewaysJpeg)
                writer.setTransformation(QImageIOHandler::TransformationRotate90);
            writer.write(image);
            break;
        }
        case Picture::Garbage: {
            path += QStringLiteral(".png");
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("no picture in here");
            break;
        }
        // The path is returned, but no file is created.
        case Picture::Missing:
            path += QStringLiteral(".jpg");
            break;
        case Picture::Fifo:
            path += QStringLiteral(".jpg");
            // Opening a named pipe for reading blocks until some writer opens it, so a reader that
            // opens this path without care would hang.
            mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        }
        paths << path;
    }
    return paths;
}

// The expected shape is the one most readable pictures are nearest to; with no pictures the result
// is square.
void TestTileShape::shapeOfPictures_data()
{
    QTest::addColumn<QVector<Picture>>("pictures");
    QTest::addColumn<int>("shape");
    using P = Picture;
    QTest::newRow("none") << QVector<P>{} << int(SquareShape);
    QTest::newRow("square") << QVector<P>{{80, 80, P::Png}} << int(SquareShape);
    QTest::newRow("4:3") << QVector<P>{{160, 120, P::Jpeg}} << int(Shape4x3);
    QTest::newRow("3:2") << QVector<P>{{150, 100, P::Png}} << int(Shape3x2);
    QTest::newRow("16:9") << QVector<P>{{160, 90, P::Jpeg}} << int(Shape16x9);
    QTest::newRow("9:16") << QVector<P>{{90, 160, P::Png}} << int(Shape9x16);
    QTest::newRow("2:3") << QVector<P>{{100, 150, P::Jpeg}} << int(Shape2x3);
    // Nearest on a logarithmic scale: 5:4 is nearer 4:3 than square, a
    // panorama is 16:9, and a picture 8:7 is still square.
    QTest::newRow("5:4 is 4:3") << QVector<P>{{100, 80, P::Png}} << int(Shape4x3);
    // On a log scale, 8:7 (ln 0.134) sits closer to square (0) than to 4:3 (ln 0.288); 5:4 (ln
    // 0.223) sits closer to 4:3.
    QTest::newRow("8:7 is square") << QVector<P>{{80, 70, P::Png}} << int(SquareShape);
    QTest::newRow("panorama is 16:9") << QVector<P>{{300, 60, P::Png}} << int(Shape16x9);
    // A phone photo stored 4:3 with a tag that turns it upright counts as 3:4.
    QTest::newRow("sideways photo") << QVector<P>{{160, 120, P::SidewaysJpeg}} << int(Shape3x4);
    // Two tagged photos count as 3:4 and one untagged photo counts as 4:3, so 3:4 wins two to one.
    QTest::newRow("mostly sideways photos")
        << QVector<P>{{160, 120, P::SidewaysJpeg}, {160, 120, P::Jpeg}, {160, 120, P::SidewaysJpeg}}
        << int(Shape3x4);
    // 16:9, 4:3, 4:3 and 9:16 give 4:3 two votes against one each.
    QTest::newRow("majority")
        << QVector<P>{{160, 90, P::Png}, {160, 120, P::Jpeg}, {120, 90, P::Png}, {90, 160, P::Png}}
        << int(Shape4x3);
    // A tie goes to the shape listed first (square, then the landscape
    // shapes, then the portrait ones), whatever the order of the pictures.
    QTest::newRow("tie 4:3 and 3:4") << QVector<P>{{90, 120, P::Png}, {120, 90, P::Png}} << int(Shape4x3);
    // The same tie with the pictures reversed must still give 4:3.
    QTest::newRow("tie 3:4 and 4:3") << QVector<P>{{120, 90, P::Png}, {90, 120, P::Png}} << int(Shape4x3);
    QTest::newRow("tie 16:9 and square") << QVector<P>{{160, 90, P::Png}, {50, 50, P::Png}} << int(SquareShape);
    // Files that cannot be read have no vote; none readable gives square.
    QTest::newRow("unreadable ones left out")
        << QVector<P>{{160, 90, P::Garbage}, {160, 90, P::Missing}, {100, 150, P::Png}, {160, 90, P::Garbage}}
        << int(Shape2x3);
    QTest::newRow("none readable") << QVector<P>{{160, 90, P::Garbage}, {160, 90, P::Missing}} << int(SquareShape);
    // A FIFO is never opened (that would wait for a writer for ever).
    QTest::newRow("FIFO") << QVector<P>{{160, 90, P::Fifo}, {160, 90, P::Png}} << int(Shape16x9);
}

void TestTileShape::shapeOfPictures()
{
    QFETCH(QVector<Picture>, pictures);
    QFETCH(int, shape);
    const QStringList paths = write(pictures);
    // On a thread of its own, so that a hang fails the test instead of
    // stopping it: a writer then opens the FIFOs to release the reader.
    std::future<int> found = std::async(std::launch::async, [paths] {
        return TileShapes::shapeOfPictures(paths);
    });
    // If the call has not returned within 20 seconds, each FIFO is opened for writing so that a
    // reader blocked on it is let go.
    if (found.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        for (int i = 0; i < pictures.size(); ++i) {
            if (pictures[i].kind == Picture::Fifo) {
                // O_NONBLOCK makes this open fail at once when no reader is waiting, so the test
                // itself cannot block here.
                const int fd = ::open(QFile::encodeName(paths[i]).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
        // Waits for the released call to end before the test is failed.
        found.wait();
        QFAIL("shapeOfPictures() did not return");
    }
    QCOMPARE(found.get(), shape);
}

QTEST_GUILESS_MAIN(TestTileShape)
#include "tst_tileshape.moc"
