// A background taken from a file and read during the composition gives the
// mosaic of the same picture read first; the reasons a composition fails.

#include "montageproject.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Red rises with x and green with y, while blue stays at 128. With transparentCorner, the top-left
// third by half gets alpha x % 200; e.g. at width 360, x < 120 gives alpha 0 to 119, which makes x
// = 0 fully transparent. Every other pixel is opaque.
QImage gradient(int width, int height, bool transparentCorner)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 255 / width, y * 255 / height, 128,
                                       transparentCorner && x < width / 3 && y < height / 2 ? x % 200 : 255));
    return image;
}

} // namespace

class TestBackgroundFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameMosaicAsReadFirst_data();
    void sameMosaicAsReadFirst();
    void unreadableHeaderChangesNothing();
    void damagedPictureGivesNoBackground();
    void failureReasons();

private:
    QTemporaryDir dir;
    QStringList tiles;
};

// Four opaque tiles sized 30x20 up to 45x47, with a different size for each.
void TestBackgroundFile::initTestCase()
{
    QVERIFY(dir.isValid());
    for (int i = 0; i < 4; ++i) {
        const QString path = dir.filePath(QStringLiteral("tile-%1.png").arg(i));
        QVERIFY(gradient(30 + 5 * i, 20 + 9 * i, false).save(path));
        tiles << path;
    }
}

void TestBackgroundFile::sameMosaicAsReadFirst_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("transformation");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("frame");
    QTest::newRow("JPEG") << QByteArray("jpeg") << int(QImageIOHandler::TransformationNone) << false << false;
    QTest::newRow("JPEG turned upright") << QByteArray("jpeg") << int(QImageIOHandler::TransformationRotate90) << false << false;
    QTest::newRow("PNG with transparent parts") << QByteArray("png") << int(QImageIOHandler::TransformationNone) << true << false;
    QTest::newRow("opaque PNG with an alpha channel") << QByteArray("png") << int(QImageIOHandler::TransformationNone) << false << false;
    QTest::newRow("PNG with transparent parts, frame") << QByteArray("png") << int(QImageIOHandler::TransformationNone) << true << true;
}

// The mosaic is made first from a picture decoded the way the background page decodes it, then
// again after setBackgroundFile. In the second run compose itself must read the file. Seeding the
// random generator with 0 before each compose makes the tile choices repeat, so the mosaics must
// match exactly.
void TestBackgroundFile::sameMosaicAsReadFirst()
{
    QFETCH(QByteArray, format);
    QFETCH(int, transformation);
    QFETCH(bool, transparent);
    QFETCH(bool, frame);
    const QString path = dir.filePath(QStringLiteral("background.") + QString::fromLatin1(format));
    QImageWriter writer(path, format);
    // The transformation is stored in the file itself. The reader below applies it through
    // autoTransform, so the rotated JPEG row checks that setBackgroundFile turns the picture the
    // same way.
    writer.setTransformation(QImageIOHandler::Transformations(transformation));
    QVERIFY(writer.write(gradient(360, 250, transparent)));

    MontageSettings settings;
    settings.mode = Interlace;
    if (frame) {
        // The frame is taken from an application resource and converted to ARGB32.
        settings.useFrame = 1;
        settings.frameImage = QImage(QStringLiteral(":/Frame/res/frame_9.png")).convertToFormat(QImage::Format_ARGB32);
    }
    // The project is a shared singleton, so its background and tiles carry over from one test
    // function to the next; each test sets what it needs.
    MontageProject *project = MontageProject::instance();
    project->setTilePaths(tiles);

    // As the background page reads it.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    project->setBackground(reader.read().convertToFormat(QImage::Format_ARGB32));
    const QImage background = project->background();
    project->random().seed(0u);
    QImage expected;
    QVERIFY(project->compose(settings, expected));

    QVERIFY(project->setBackgroundFile(path));
    // Right after setBackgroundFile the picture is not yet decoded; background() stays null until
    // compose reads the file.
    QVERIFY(project->background().isNull());
    // The geometry already gives the mosaic's final size before any pixels are decoded.
    QCOMPARE(project->geometry(settings).width, qint64(expected.width()));
    QCOMPARE(project->geometry(settings).height, qint64(expected.height()));
    project->random().seed(0u);
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    QCOMPARE(project->lastFailure(), MontageProject::NoFailure);
    QCOMPARE(project->background(), background);
    QCOMPARE(mosaic, expected);
    // The picture read is the background from now on.
    project->random().seed(0u);
    QImage again;
    QVERIFY(project->compose(settings, again));
    QCOMPARE(again, expected);
}

// Neither a missing file nor a text file posing as a PNG is accepted, the missing file gets an
// error message, and the background set before is kept.
void TestBackgroundFile::unreadableHeaderChangesNothing()
{
    MontageProject *project = MontageProject::instance();
    const QImage kept = gradient(40, 30, false);
    project->setBackground(kept);
    QString error;
    QVERIFY(!project->setBackgroundFile(dir.filePath(QStringLiteral("missing.jpg")), &error));
    QVERIFY(!error.isEmpty());
    QFile text(dir.filePath(QStringLiteral("text.png")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    QVERIFY(!project->setBackgroundFile(text.fileName()));
    QCOMPARE(project->background(), kept);
}

// A file whose header reads but whose pixels do not decode: no mosaic, no
// background, and the output left as it was.
void TestBackgroundFile::damagedPictureGivesNoBackground()
{
    const QString whole = dir.filePath(QStringLiteral("whole.png"));
    QVERIFY(gradient(300, 200, false).save(whole));
    QFile source(whole);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QFile damaged(dir.filePath(QStringLiteral("damaged.png")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The first third of a valid PNG keeps a readable header, so setBackgroundFile accepts it, and
    // decoding fails only inside compose.
    damaged.write(bytes.left(bytes.size() / 3));
    damaged.close();

    MontageProject *project = MontageProject::instance();
    project->setTilePaths(tiles);
    QVERIFY(project->setBackgroundFile(damaged.fileName()));
    // The output is preset to 3x2 red, so a failed compose that resized it would show.
    QImage output(3, 2, QImage::Format_ARGB32);
    output.fill(Qt::red);
    QVERIFY(!project->compose(MontageSettings(), output));
    QCOMPARE(project->lastFailure(), MontageProject::NoBackground);
    QVERIFY(project->background().isNull());
    QCOMPARE(output.size(), QSize(3, 2));
}

// Each failure is brought about in turn on the shared project, with every step building on the
// state the one before left.
void TestBackgroundFile::failureReasons()
{
    MontageProject *project = MontageProject::instance();
    project->setTilePaths(tiles);
    QImage output;

    project->setBackground(QImage());
    QVERIFY(!project->compose(MontageSettings(), output));
    QCOMPARE(project->lastFailure(), MontageProject::NoBackground);

    project->setBackground(gradient(400, 300, false));
    project->setTilePaths({});
    QVERIFY(!project->compose(MontageSettings(), output));
    QCOMPARE(project->lastFailure(), MontageProject::NoTile);

    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.tileWidth = 0;
    QVERIFY(!project->compose(settings, output));
    QCOMPARE(project->lastFailure(), MontageProject::BadTileSize);

    project->setBackground(gradient(10, 400, false)); // 100 x 4000 cells
    QVERIFY(!project->compose(MontageSettings(), output));
    QCOMPARE(project->lastFailure(), MontageProject::TooLargeForImageFile);

    project->setBackground(gradient(400, 300, false));
    // The cancel flag is already set before compose starts, so compose reports Cancelled.
    std::atomic_bool cancel(true);
    QVERIFY(!project->compose(MontageSettings(), output, MontageProgress(), &cancel));
    QCOMPARE(project->lastFailure(), MontageProject::Cancelled);

    // The same settings with no cancel flag succeed, and lastFailure goes back to NoFailure.
    QVERIFY(project->compose(MontageSettings(), output));
    QCOMPARE(project->lastFailure(), MontageProject::NoFailure);
}

QTEST_GUILESS_MAIN(TestBackgroundFile)
#include "tst_backgroundfile.moc"
