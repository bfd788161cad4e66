// The picture formats of phones and cameras (WebP, AVIF, HEIF, JPEG XL, TIFF,
// camera raw) read as backgrounds, tiles and thumbnails through the program's
// own paths, turned upright as they record; cut-short files are told
// damaged.
//
// Each sample picture is made from a small PNG by the format's packaged
// encoder (cwebp, avifenc, heif-enc, cjxl), by Qt's own TIFF writer, or, for
// camera raw, written here as a DNG file. A row whose encoder or Qt reader
// is missing is skipped, naming what to install.

#include "imageguard.h"
#include "iqimagereadthread.h"
#include "iqtilereadingthread.h"
#include "montageproject.h"
#include "montagesettings.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// How a sample picture is made.
enum Maker {
    Encoder,   // a packaged command-line encoder, given the PNG
    QtWriter,  // Qt's own writer of the format
    DngWriter  // written here as a camera raw (DNG) file
};

const QColor quadrantColours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// The source picture: four plain quadrants, red and green above, blue and
// yellow below, so that both the colours and the orientation show.
QImage source()
{
    QImage image(96, 64, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, quadrantColours[(y * 2 / image.height()) * 2 + x * 2 / image.width()]);
    return image;
}

// The source as a reader that honours the recorded orientation shows it.
QImage expected(bool turned)
{
    return turned ? source().transformed(QTransform().rotate(90)) : source();
}

// Whether `actual` is within `tolerance` of `wanted` in every channel.
bool near(const QColor &actual, const QColor &wanted, int tolerance)
{
    return qAbs(actual.red() - wanted.red()) <= tolerance && qAbs(actual.green() - wanted.green()) <= tolerance
           && qAbs(actual.blue() - wanted.blue()) <= tolerance;
}

// Compares the centres of the four quadrants of `rect` in `image` with those
// of `wanted`; empty when they match, else what differs.
QString quadrantsDiffer(const QImage &image, const QRect &rect, const QImage &wanted, int tolerance)
{
    QString problems;
    for (int q = 0; q < 4; ++q) {
        const int fx = 1 + 2 * (q % 2); // quarter and three quarters across
        const int fy = 1 + 2 * (q / 2);
        const QColor actual = image.pixelColor(rect.x() + rect.width() * fx / 4, rect.y() + rect.height() * fy / 4);
        const QColor want = wanted.pixelColor(wanted.width() * fx / 4, wanted.height() * fy / 4);
        if (!near(actual, want, tolerance))
            problems += QStringLiteral(" quadrant %1 is %2, wanted %3;").arg(q).arg(actual.name(), want.name());
    }
    return problems;
}

// A TIFF entry of the DNG writer: tag, type and values (SRATIONAL values as
// numerator, denominator pairs).
struct TiffEntry
{
    quint16 tag;
    quint16 type;
    QVector<qint32> values;
    QByteArray text;
};

int typeSize(quint16 type)
{
    switch (type) {
    case 3: return 2;
    case 4: return 4;
    case 10: return 8;
    default: return 1;
    }
}

// A linear DNG file of `image` (16 bits a channel, not mosaiced) that
// claims `width` x `height` when given and records `orientation` (the TIFF
// values: 1 upright, 6 turned a quarter clockwise). Its colour matrix is
// that of sRGB, so that the raw developer gives the colours back.
QByteArray dngFile(const QImage &image, int orientation, int width = 0, int height = 0)
{
    QByteArray pixels;
    {
        QDataStream out(&pixels, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                out << quint16(c.red() * 257) << quint16(c.green() * 257) << quint16(c.blue() * 257);
            }
    }
    const qint32 w = width ? width : image.width();
    const qint32 h = height ? height : image.height();
    const double xyzToSrgb[9] = {3.2406, -1.5372, -0.4986, -0.9689, 1.8758, 0.0415, 0.0557, -0.2040, 1.0570};
    QVector<qint32> matrix;
    for (double v : xyzToSrgb)
        matrix << qRound(v * 10000) << 10000;

    const QVector<TiffEntry> entries{
        {254, 4, {0}, {}},                   // NewSubfileType: the main picture
        {256, 4, {w}, {}},                   // ImageWidth
        {257, 4, {h}, {}},                   // ImageLength
        {258, 3, {16, 16, 16}, {}},          // BitsPerSample
        {259, 3, {1}, {}},                   // Compression: none
        {262, 3, {34892}, {}},               // PhotometricInterpretation: LinearRaw
        {271, 2, {}, "Tesselon"},            // Make
        {272, 2, {}, "Test"},                // Model
        {273, 4, {0}, {}},                   // StripOffsets (set below)
        {274, 3, {orientation}, {}},         // Orientation
        {277, 3, {3}, {}},                   // SamplesPerPixel
        {278, 4, {h}, {}},                   // RowsPerStrip
        {279, 4, {qint32(pixels.size())}, {}}, // StripByteCounts
        {284, 3, {1}, {}},                   // PlanarConfiguration: chunky
        {50706, 1, {1, 4, 0, 0}, {}},        // DNGVersion
        {50708, 2, {}, "Tesselon Test"},     // UniqueCameraModel
        {50717, 4, {65535}, {}},             // WhiteLevel
        {50721, 10, matrix, {}},             // ColorMatrix1
        {50728, 5, {1, 1, 1, 1, 1, 1}, {}},  // AsShotNeutral
        {50778, 3, {21}, {}},                // CalibrationIlluminant1: D65
    };

    // Header, then the directory, then the values that do not fit in an
    // entry, then the pixels.
    const int directoryAt = 8;
    const int extraAt = directoryAt + 2 + entries.size() * 12 + 4;
    QByteArray directory, extra;
    QDataStream dir(&directory, QIODevice::WriteOnly);
    dir.setByteOrder(QDataStream::LittleEndian);
    QDataStream ext(&extra, QIODevice::WriteOnly);
    ext.setByteOrder(QDataStream::LittleEndian);
    // The pixels' offset is known once the extra values are laid out.
    int extraSize = 0;
    for (const TiffEntry &e : entries) {
        const int count = e.type == 2 ? e.text.size() + 1 : (e.type == 5 || e.type == 10) ? e.values.size() / 2 : e.values.size();
        const int bytes = count * typeSize(e.type);
        if (bytes > 4)
            extraSize += bytes + bytes % 2;
    }
    const qint32 pixelsAt = extraAt + extraSize;

    dir << quint16(entries.size());
    for (const TiffEntry &e : entries) {
        const int count = e.type == 2 ? e.text.size() + 1 : (e.type == 5 || e.type == 10) ? e.values.size() / 2 : e.values.size();
        QByteArray value;
        QDataStream v(&value, QIODevice::WriteOnly);
        v.setByteOrder(QDataStream::LittleEndian);
        if (e.type == 2) {
            value = e.text + '\0';
        } else {
            for (qint32 number : e.values) {
                if (e.tag == 273)
                    number = pixelsAt;
                switch (e.type) {
                case 1: v << quint8(number); break;
                case 3: v << quint16(number); break;
                default: v << number; break;
                }
            }
        }
        dir << e.tag << e.type << quint32(count);
        if (value.size() <= 4) {
            directory.append(value.leftJustified(4, '\0'));
            dir.device()->seek(directory.size());
        } else {
            dir << quint32(extraAt + extra.size());
            extra.append(value);
            if (extra.size() % 2)
                extra.append('\0');
            ext.device()->seek(extra.size());
        }
    }
    dir << quint32(0);
    return QByteArray("II*\0", 4) + QByteArray::fromHex("08000000") + directory + extra + pixels;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A copy of `path` cut to its first half, at `cutPath`.
bool writeHalf(const QString &path, const QString &cutPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return writeFile(cutPath, bytes.left(bytes.size() / 2));
}

// The part of a thumbnail canvas that is not transparent.
QRect paintedRect(const QImage &canvas)
{
    QRect painted;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 0)
                painted |= QRect(x, y, 1, 1);
    return painted;
}

// What the background page receives for `path`.
QImage readAsBackgroundPage(const QString &path)
{
    QImage received;
    int deliveries = 0;
    IQImageReadThread task(path);
    QObject::connect(&task, &IQImageReadThread::readFinished, [&](const QImage &image) {
        received = image;
        ++deliveries;
    });
    task.run(); // on this thread: the signal is delivered directly
    return deliveries == 1 ? received : QImage(1, 1, QImage::Format_Mono);
}

} // namespace

class TestPictureFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsNearSource_data();
    void readsNearSource();
    void thumbnailShowsPicture_data() { readsNearSource_data(); }
    void thumbnailShowsPicture();
    void makesMosaic_data() { readsNearSource_data(); }
    void makesMosaic();
    void cutShortFileIsDamaged_data() { readsNearSource_data(); }
    void cutShortFileIsDamaged();
    void hugeClaimIsRefusedUndecoded_data();
    void hugeClaimIsRefusedUndecoded();

private:
    // Makes the sample of the current row and returns its path, or skips.
    QString sample(const QString &name);

    QTemporaryDir dir;
    QString sourcePath;
};

void TestPictureFormats::initTestCase()
{
    QVERIFY(dir.isValid());
    sourcePath = dir.filePath(QStringLiteral("source.png"));
    QVERIFY(source().save(sourcePath));
}

void TestPictureFormats::readsNearSource_data()
{
    QTest::addColumn<QByteArray>("format");     // Qt's reader, by format name
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("maker");
    QTest::addColumn<QStringList>("command");   // encoder and arguments; IN and OUT replaced
    QTest::addColumn<QString>("package");       // the Debian package of the encoder
    QTest::addColumn<bool>("turned");           // records a quarter turn clockwise
    QTest::addColumn<int>("tolerance");         // per channel, for lossy coding

    const QString in = QStringLiteral("IN"), out = QStringLiteral("OUT");
    QTest::newRow("WebP") << QByteArray("webp") << QStringLiteral("webp") << int(Encoder)
                          << QStringList{QStringLiteral("cwebp"), QStringLiteral("-quiet"), QStringLiteral("-q"), QStringLiteral("90"), in, QStringLiteral("-o"), out}
                          << QStringLiteral("webp") << false << 24;
    QTest::newRow("AVIF") << QByteArray("avif") << QStringLiteral("avif") << int(Encoder)
                          << QStringList{QStringLiteral("avifenc"), in, out}
                          << QStringLiteral("libavif-bin") << false << 24;
    QTest::newRow("AVIF turned") << QByteArray("avif") << QStringLiteral("avif") << int(Encoder)
                                 << QStringList{QStringLiteral("avifenc"), QStringLiteral("--irot"), QStringLiteral("3"), in, out}
                                 << QStringLiteral("libavif-bin") << true << 24;
    QTest::newRow("HEIF") << QByteArray("heif") << QStringLiteral("heic") << int(Encoder)
                          << QStringList{QStringLiteral("heif-enc"), QStringLiteral("-q"), QStringLiteral("90"), in, QStringLiteral("-o"), out}
                          << QStringLiteral("libheif-examples") << false << 24;
    QTest::newRow("JPEG XL") << QByteArray("jxl") << QStringLiteral("jxl") << int(Encoder)
                             << QStringList{QStringLiteral("cjxl"), QStringLiteral("--quiet"), in, out}
                             << QStringLiteral("libjxl-tools") << false << 32;
    QTest::newRow("TIFF") << QByteArray("tiff") << QStringLiteral("tif") << int(QtWriter) << QStringList()
                          << QString() << false << 0;
    QTest::newRow("TIFF turned") << QByteArray("tiff") << QStringLiteral("tif") << int(QtWriter) << QStringList()
                                 << QString() << true << 0;
    // Its reader tells the size only by decoding.
    QTest::newRow("PCX") << QByteArray("pcx") << QStringLiteral("pcx") << int(QtWriter) << QStringList()
                         << QString() << false << 0;
    QTest::newRow("camera raw (DNG)") << QByteArray("dng") << QStringLiteral("dng") << int(DngWriter)
                                      << QStringList() << QString() << false << 8;
    QTest::newRow("camera raw (DNG) turned") << QByteArray("dng") << QStringLiteral("dng") << int(DngWriter)
                                             << QStringList() << QString() << true << 8;
}

QString TestPictureFormats::sample(const QString &name)
{
    QFETCH(QByteArray, format);
    QFETCH(QString, suffix);
    QFETCH(int, maker);
    QFETCH(QStringList, command);
    QFETCH(QString, package);
    QFETCH(bool, turned);

    if (!QImageReader::supportedImageFormats().contains(format)) {
        QTest::qSkip(qPrintable(QStringLiteral("Qt has no reader of \"%1\" here (packages qt5-image-formats-plugins, "
                                               "kimageformat-plugins)").arg(QString::fromLatin1(format))),
                     __FILE__, __LINE__);
        return QString();
    }
    const QString path = dir.filePath(name + QLatin1Char('.') + suffix);
    if (QFile::exists(path))
        return path;
    switch (maker) {
    case Encoder: {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (program.isEmpty()) {
            QTest::qSkip(qPrintable(QStringLiteral("%1 is not installed (package %2)").arg(command.first(), package)),
                         __FILE__, __LINE__);
            return QString();
        }
        QStringList arguments = command.mid(1);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), sourcePath);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), path);
        QProcess encoder;
        encoder.setProcessChannelMode(QProcess::MergedChannels);
        encoder.start(program, arguments);
        if (!encoder.waitForFinished(60000) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
            QTest::qFail(qPrintable(command.first() + QStringLiteral(" failed: ") + QString::fromLocal8Bit(encoder.readAll())),
                         __FILE__, __LINE__);
            return QString();
        }
        break;
    }
    case QtWriter: {
        QImageWriter writer(path, format);
        writer.setTransformation(turned ? QImageIOHandler::TransformationRotate90 : QImageIOHandler::TransformationNone);
        // As 32-bit pixels, which every writer takes.
        if (!writer.write(source().convertToFormat(QImage::Format_RGB32))) {
            QTest::qFail(qPrintable(writer.errorString()), __FILE__, __LINE__);
            return QString();
        }
        break;
    }
    case DngWriter:
        if (!writeFile(path, dngFile(source(), turned ? 6 : 1))) {
            QTest::qFail("cannot write the DNG file", __FILE__, __LINE__);
            return QString();
        }
        break;
    }
    return path;
}

// Read as the background page reads it, the picture is the source turned
// as the file records, its colours within the coding's loss.
void TestPictureFormats::readsNearSource()
{
    QFETCH(bool, turned);
    QFETCH(int, tolerance);
    const QString path = sample(QString::fromLatin1(QTest::currentDataTag()));
    if (path.isEmpty())
        return;

    ImageGuard::Verdict verdict = ImageGuard::Missing;
    QVERIFY(!ImageGuard::read(path, &verdict).isNull());
    QCOMPARE(verdict, ImageGuard::Decodable);

    const QImage image = readAsBackgroundPage(path);
    const QImage wanted = expected(turned);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.size(), wanted.size());
    const QString differences = quadrantsDiffer(image, image.rect(), wanted, tolerance);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// The tiles page's thumbnail shows the picture upright, fitted to its box.
void TestPictureFormats::thumbnailShowsPicture()
{
    QFETCH(bool, turned);
    QFETCH(int, tolerance);
    const QString path = sample(QString::fromLatin1(QTest::currentDataTag()));
    if (path.isEmpty())
        return;

    const QImage canvas = IQTileReadingThread::thumbnail(path);
    const QRect painted = paintedRect(canvas);
    const QImage wanted = expected(turned);
    // Fitted into the 110 x 110 box: the longer side fills it.
    QCOMPARE(qMax(painted.width(), painted.height()), 110);
    QCOMPARE(painted.width() > painted.height(), wanted.width() > wanted.height());
    const QString differences = quadrantsDiffer(canvas, painted, wanted, tolerance + 8);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// As background and as tile, the file makes a mosaic whose tiles show the
// picture upright.
void TestPictureFormats::makesMosaic()
{
    QFETCH(bool, turned);
    QFETCH(int, tolerance);
    const QString path = sample(QString::fromLatin1(QTest::currentDataTag()));
    if (path.isEmpty())
        return;

    MontageProject *project = MontageProject::instance();
    QString error;
    QVERIFY2(project->setBackgroundFile(path, &error), qPrintable(error));
    project->setTilePaths({path});

    MontageSettings settings;
    settings.mode = Tile;
    settings.matchColor = false; // the tiles as they are
    settings.tileWidth = settings.tileHeight = 48;
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    QCOMPARE(project->lastFailure(), MontageProject::NoFailure);
    const MontageGeometry geometry = project->geometry(settings);
    QCOMPARE(qint64(mosaic.width()), geometry.width);
    QCOMPARE(qint64(mosaic.height()), geometry.height);

    // The first cell holds the tile, covering it and centred: the middle
    // of each of its quadrants shows the picture's quadrant.
    const QRect cell(0, 0, settings.tileWidth, settings.tileHeight);
    const QString differences = quadrantsDiffer(mosaic, cell, expected(turned), tolerance + 8);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// A file cut short is told damaged on every path, and nothing crashes.
void TestPictureFormats::cutShortFileIsDamaged()
{
    const QString whole = sample(QString::fromLatin1(QTest::currentDataTag()));
    if (whole.isEmpty())
        return;
    const QString path = dir.filePath(QStringLiteral("cut-") + QFileInfo(whole).fileName());
    QVERIFY(writeHalf(whole, path));

    ImageGuard::Verdict verdict = ImageGuard::Decodable;
    QVERIFY(ImageGuard::read(path, &verdict).isNull());
    QCOMPARE(verdict, ImageGuard::Damaged);
    QCOMPARE(ImageGuard::reason(verdict), QStringLiteral("the file is damaged or not a picture"));

    // The background page gets no picture and shows its message.
    QVERIFY(readAsBackgroundPage(path).isNull());
    // The thumbnail stays empty.
    QVERIFY(paintedRect(IQTileReadingThread::thumbnail(path)).isEmpty());

    // The engine refuses it at once, or its composition finds no background.
    MontageProject *project = MontageProject::instance();
    project->setTilePaths({whole});
    QString error;
    if (project->setBackgroundFile(path, &error)) {
        QImage mosaic;
        QVERIFY(!project->compose(MontageSettings(), mosaic));
        QCOMPARE(project->lastFailure(), MontageProject::NoBackground);
    } else {
        QCOMPARE(error, QStringLiteral("the file is damaged or not a picture"));
    }

    // As a tile it is a white tile beside the readable one.
    project->setBackgroundFile(whole);
    project->setTilePaths({path, whole});
    QImage mosaic;
    QVERIFY(project->compose(MontageSettings(), mosaic));
}

void TestPictureFormats::hugeClaimIsRefusedUndecoded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // A few kilobytes whose headers claim 100000 x 100000 pixels.
    QTest::newRow("camera raw (DNG)") << QStringLiteral("huge.dng") << dngFile(source(), 1, 100000, 100000);
    QByteArray tiff;
    {
        QBuffer buffer(&tiff);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "tiff");
        QVERIFY(writer.write(source()));
    }
    // Qt's TIFF writer puts its directory after the pixels: patch the width
    // and height entries in place.
    QDataStream in(tiff);
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(4);
    quint32 directoryAt = 0;
    in >> directoryAt;
    in.device()->seek(directoryAt);
    quint16 count = 0;
    in >> count;
    for (int i = 0; i < count; ++i) {
        const int at = int(directoryAt) + 2 + 12 * i;
        quint16 tag = 0, type = 0;
        in.device()->seek(at);
        in >> tag >> type;
        if (tag == 256 || tag == 257) {
            QByteArray value(4, '\0');
            if (type == 3)
                qToLittleEndian<quint16>(quint16(65000), value.data());
            else
                qToLittleEndian<quint32>(100000u, value.data());
            tiff.replace(at + 8, 4, value);
        }
    }
    QTest::newRow("TIFF") << QStringLiteral("huge.tif") << tiff;
}

// A file whose header claims more pixels than are ever decoded is refused
// on its header, by every path.
void TestPictureFormats::hugeClaimIsRefusedUndecoded()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    if (!QImageReader::supportedImageFormats().contains("tiff"))
        QSKIP("Qt has no TIFF reader here (package qt5-image-formats-plugins)");
    const QString path = dir.filePath(name);
    QVERIFY(writeFile(path, bytes));

    QSize stored;
    QCOMPARE(ImageGuard::check(path, &stored), ImageGuard::TooLarge);
    QVERIFY(qint64(stored.width()) * stored.height() > ImageGuard::MaxPixels);
    QVERIFY(readAsBackgroundPage(path).isNull());
    QVERIFY(paintedRect(IQTileReadingThread::thumbnail(path)).isEmpty());
    QString error;
    QVERIFY(!MontageProject::instance()->setBackgroundFile(path, &error));
    QVERIFY2(error.startsWith(QLatin1String("the picture is too large to decode")), qPrintable(error));
}

QTEST_MAIN(TestPictureFormats)
#include "tst_pictureformats.moc"
