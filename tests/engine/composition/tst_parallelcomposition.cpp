// The parallel composition: the same mosaic as the cell-by-cell algorithm
// and whatever the number of threads, and tiles decoded at reduced size
// within two levels of the full-size route.

#include "jpegscans.h"
#include "montagecells.h"
#include "montageproject.h"
#include "tileentry.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// A picture with what photographs have: smooth light, shapes with edges,
// and some grain.
QImage photoLike(int width, int height, quint32 seed)
{
    // The same seed always gives the same picture, so both sides of a comparison decode identical
    // sources.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // bounded(25) gives 0 to 24, so the grain is -12 to 12 on every channel of the pixel.
            const int grain = int(random.bounded(25u)) - 12;
            // Red ramps from 40 to 220 across, green from 60 to 210 down, and blue from 200 down
            // to 80 along the diagonal. qBound keeps the grain from leaving 0 to 255.
            line[x] = qRgb(qBound(0, 40 + 180 * x / width + grain, 255),
                           qBound(0, 60 + 150 * y / height + grain, 255),
                           qBound(0, 200 - 120 * (x + y) / (width + height) + grain, 255));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv(int(random.bounded(360u)), 200, 230));
        // Discs are 10 to min(width, height) / 3 + 9 pixels across. A 400 x 300 picture, for
        // example, gives 10 to 109.
        const int size = int(random.bounded(quint32(qMin(width, height) / 3))) + 10;
        painter.drawEllipse(int(random.bounded(quint32(width))), int(random.bounded(quint32(height))), size, size);
    }
    painter.end();
    return image;
}

// `picture` as a progressive colour JPEG of quality 92 whose luminance is
// sampled `sampling` times as densely as its colour, across and down (Qt's
// writer always samples colour 2 x 2).
QByteArray progressiveJpeg(const QImage &picture, QSize sampling)
{
    // RGB888 lines hold packed R, G, B bytes, which is the layout libjpeg expects for JCS_RGB with
    // three input components.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *data = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets data and size. The bytes are copied into a
    // QByteArray before the buffer is freed below.
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation tables to baseline values.
    jpeg_set_quality(&info, 92, TRUE);
    // Component 0 is luminance after the default RGB to YCbCr conversion. With both colour
    // components at 1 x 1, its factors give the luminance-to-colour ratio: (2, 1) gives 4:2:2 and
    // (2, 2) gives 4:2:0.
    info.comp_info[0].h_samp_factor = sampling.width();
    info.comp_info[0].v_samp_factor = sampling.height();
    for (int c = 1; c < 3; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    // Replaces the default single scan with libjpeg's standard progressive script, whose first
    // scans carry the DC coefficients.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // JSAMPROW is a pointer to non-const samples, hence the cast from the image's constant
        // scan line.
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied first because data is freed on the next line.
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    std::free(data);
    return file;
}

// Mean absolute difference of each channel between two cell images.
QVector<double> channelDifferences(const QImage &a, const QImage &b)
{
    // Both images are read as three bytes per pixel. Only 3 * width bytes of each line are summed,
    // so scan-line padding is skipped.
    QVector<double> sums(3, 0.0);
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y);
        const uchar *q = b.constScanLine(y);
        for (int x = 0; x < 3 * a.width(); ++x)
            sums[x % 3] += qAbs(int(p[x]) - int(q[x]));
    }
    for (double &sum : sums)
        sum /= double(a.width()) * a.height();
    return sums;
}

} // namespace

class TestParallelComposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reducedWithinTwoLevels_data();
    void reducedWithinTwoLevels();
    void progressiveMeansOnly_data();
    void progressiveMeansOnly();
    void onlyProgressiveJpegIsThinned();
    void sameAsCellByCell_data();
    void sameAsCellByCell();
    void sameWhateverTheThreads();

private:
    // Holds the pictures written by each test and is removed with the test object.
    QTemporaryDir dir;
};

void TestParallelComposition::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestParallelComposition::reducedWithinTwoLevels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("transformation");
    QTest::addColumn<QSize>("cell");
    const int none = int(QImageIOHandler::TransformationNone);
    // A 1600 x 1200 JPEG is far more than twice a 20 pixel cell, so it takes the reduced route.
    QTest::newRow("JPEG, 20 pixel cell") << QSize(1600, 1200) << QByteArray("jpeg") << none << QSize(20, 20);
    QTest::newRow("JPEG, 35 pixel cell") << QSize(1600, 1200) << QByteArray("jpeg") << none << QSize(35, 35);
    QTest::newRow("JPEG, 140 pixel cell") << QSize(1600, 1200) << QByteArray("jpeg") << none << QSize(140, 140);
    // 1603 x 1201 has sides that are not multiples of 8.
    QTest::newRow("JPEG, sides not divisible") << QSize(1603, 1201) << QByteArray("jpeg") << none << QSize(20, 20);
    QTest::newRow("JPEG, portrait") << QSize(900, 1600) << QByteArray("jpeg") << none << QSize(20, 20);
    QTest::newRow("JPEG, wide cell") << QSize(1600, 1200) << QByteArray("jpeg") << none << QSize(40, 10);
    // 90 x 80 is just over twice a 20 x 20 cell, the smallest kind of picture that is still
    // reduced.
    QTest::newRow("JPEG, just above twice the cell") << QSize(90, 80) << QByteArray("jpeg") << none << QSize(20, 20);
    const QList<QPair<const char *, QImageIOHandler::Transformation>> turns = {
        {"rotated 90", QImageIOHandler::TransformationRotate90},
        {"rotated 180", QImageIOHandler::TransformationRotate180},
        {"rotated 270", QImageIOHandler::TransformationRotate270},
        {"mirrored", QImageIOHandler::TransformationMirror},
        {"flipped", QImageIOHandler::TransformationFlip},
        {"mirrored and rotated 90", QImageIOHandler::TransformationMirrorAndRotate90},
        {"flipped and rotated 90", QImageIOHandler::TransformationFlipAndRotate90},
    };
    // Each transformation is stored in the JPEG, so both routes must apply it before cutting the
    // cell.
    for (const auto &turn : turns)
        QTest::newRow(QByteArray("JPEG, ").append(turn.first).constData())
            << QSize(1603, 1001) << QByteArray("jpeg") << int(turn.second) << QSize(20, 20);
    QTest::newRow("PNG, 20 pixel cell") << QSize(1500, 1000) << QByteArray("png") << none << QSize(20, 20);
    QTest::newRow("PNG, 140 pixel cell") << QSize(1500, 1000) << QByteArray("png") << none << QSize(140, 140);
    // The format strings with a second word are tags that the test turns into a pixel format and a
    // real writer format.
    QTest::newRow("PNG, transparent parts") << QSize(800, 600) << QByteArray("png transparent") << none << QSize(20, 20);
    QTest::newRow("JPEG, grey") << QSize(1600, 1200) << QByteArray("jpeg grey") << none << QSize(20, 20);
    QTest::newRow("progressive JPEG, 20 pixel cell") << QSize(1603, 1201) << QByteArray("jpeg progressive") << none << QSize(20, 20);
    QTest::newRow("progressive JPEG, rotated 90") << QSize(1603, 1201) << QByteArray("jpeg progressive")
        << int(QImageIOHandler::TransformationRotate90) << QSize(20, 20);
    QTest::newRow("progressive JPEG, 140 pixel cell") << QSize(1603, 1201) << QByteArray("jpeg progressive") << none << QSize(140, 140);
    QTest::newRow("PNG, palette") << QSize(1500, 1000) << QByteArray("png palette") << none << QSize(20, 20);
}

void TestParallelComposition::reducedWithinTwoLevels()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(int, transformation);
    QFETCH(QSize, cell);
    // The same seed, 7, is used for every row.
    QImage picture = photoLike(size.width(), size.height(), 7u);
    if (format == "png transparent") {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        // The left half gets alpha x % 256 and keeps only its red, so transparency varies across
        // it.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width() / 2; ++x)
                picture.setPixel(x, y, qRgba(qRed(picture.pixel(x, y)), 0, 0, x % 256));
        format = "png";
    }
    // Grey, so that its DC scans alone serve at 1/8.
    const bool progressive = format == "jpeg progressive";
    if (progressive) {
        // The progressive row is written grey.
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
        format = "jpeg";
    } else if (format == "jpeg grey") {
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
        format = "jpeg";
    } else if (format == "png palette") {
        picture = picture.convertToFormat(QImage::Format_Indexed8);
        format = "png";
    }
    const QString path = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format));
    QImageWriter writer(path, format);
    writer.setTransformation(QImageIOHandler::Transformations(transformation));
    // Only the progressive row is written with progressive scans. Each other JPEG row uses the
    // writer's default.
    writer.setProgressiveScanWrite(progressive);
    QVERIFY(writer.write(picture));

    // The same file is loaded twice, once by the full-size route and once with ReducedSize, both
    // fitted to the cell.
    TileEntry full(path);
    full.load(cell);
    TileEntry reduced(path);
    reduced.load(cell, TileEntry::ReducedSize);
    // The reduced route must produce exactly the cell size in RGB888, whatever the picture's size
    // or orientation.
    QCOMPARE(reduced.image.size(), cell);
    QCOMPARE(reduced.image.format(), QImage::Format_RGB888);
    const QVector<double> differences = channelDifferences(full.image, reduced.image);
    for (int k = 0; k < 3; ++k) {
        // The two routes may differ by at most 2 per channel on average over the cell.
        QVERIFY2(differences[k] <= 2.0, qPrintable(QStringLiteral("channel %1 differs by %2 on average")
                                                        .arg(k).arg(differences[k])));
        // The average colours that drive colour matching must also agree within 2 per channel.
        QVERIFY(qAbs(int(full.averageColor[k]) - int(reduced.averageColor[k])) <= 2);
    }
}

void TestParallelComposition::progressiveMeansOnly_data()
{
    // Luminance samples per colour sample, across and down; empty: grey,
    // written by Qt.
    QTest::addColumn<QSize>("size");
    // Grey and colour at 4:4:4, 4:2:2 and 4:4:0 are expected to be thinned; 4:2:0 is expected to
    // give no thinned data.
    QTest::addColumn<QSize>("sampling");
    QTest::addColumn<bool>("thinned");
    // 803 x 611 has sides that are not multiples of 8.
    QTest::newRow("grey") << QSize(803, 611) << QSize() << true;
    QTest::newRow("grey, sides divisible by 8") << QSize(640, 480) << QSize() << true;
    QTest::newRow("colour 4:4:4") << QSize(1003, 517) << QSize(1, 1) << true;
    QTest::newRow("colour 4:2:2") << QSize(1003, 517) << QSize(2, 1) << true;
    QTest::newRow("colour 4:4:0") << QSize(517, 1003) << QSize(1, 2) << true;
    QTest::newRow("colour 4:2:0") << QSize(1003, 517) << QSize(2, 2) << false;
}

// A progressive JPEG decoded at 1/8 from its DC scans alone gives exactly
// the picture the whole file gives at 1/8.
void TestParallelComposition::progressiveMeansOnly()
{
    QFETCH(QSize, size);
    QFETCH(QSize, sampling);
    QFETCH(bool, thinned);
    // The picture uses its own seed, 5.
    const QImage picture = photoLike(size.width(), size.height(), 5u);
    const QString path = dir.filePath(QStringLiteral("progressive.jpg"));
    // An empty sampling size selects a grey file written through Qt's writer; otherwise libjpeg
    // writes the colour file with the given sampling.
    if (sampling.isEmpty()) {
        QImageWriter writer(path, "jpeg");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(picture.convertToFormat(QImage::Format_Grayscale8)));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray jpeg = progressiveJpeg(picture, sampling);
        QCOMPARE(file.write(jpeg), qint64(jpeg.size()));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray whole = file.readAll();

    // progressiveDcScans returns the thinned file, or an empty array when it will not thin the
    // input.
    QByteArray means = progressiveDcScans(whole);
    QCOMPARE(!means.isEmpty(), thinned);
    if (!thinned)
        return;
    // The thinned file must be under half the size of the whole one.
    QVERIFY(means.size() < whole.size() / 2);
    // The region is cut down to whole 8 x 8 blocks. 803 x 611 becomes 800 x 608 and decodes to 100
    // x 76, one pixel per block.
    const QRect part(0, 0, size.width() / 8 * 8, size.height() / 8 * 8);
    const auto decode = [&part](QByteArray &data) {
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "jpeg");
        reader.setClipRect(part);
        reader.setScaledSize(part.size() / 8);
        return reader.read();
    };
    const QImage expected = decode(whole);
    QVERIFY(!expected.isNull());
    // Decoding the thinned data must give the same image, pixel for pixel, as decoding the whole
    // file.
    QCOMPARE(decode(means), expected);
}

// Baseline JPEG, other formats and damaged data are not thinned out.
void TestParallelComposition::onlyProgressiveJpegIsThinned()
{
    const QImage picture = photoLike(300, 200, 2u);
    QByteArray progressive;
    QBuffer progressiveBuffer(&progressive);
    QVERIFY(progressiveBuffer.open(QIODevice::WriteOnly));
    QImageWriter writer(&progressiveBuffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    QVERIFY(writer.write(picture.convertToFormat(QImage::Format_Grayscale8)));
    // The complete progressive file does thin.
    QVERIFY(!progressiveDcScans(progressive).isEmpty());
    const QString progressivePath = dir.filePath(QStringLiteral("thinned.jpg"));
    QFile progressiveFile(progressivePath);
    QVERIFY(progressiveFile.open(QIODevice::WriteOnly));
    progressiveFile.write(progressive);
    progressiveFile.close();
    // isProgressiveJpeg reads the file at the given path, so the bytes are written to disk first.
    QVERIFY(isProgressiveJpeg(progressivePath));
    // Every cut-off copy (empty, 3 bytes, 100 bytes, a third, all but the last 2 bytes) must give
    // an empty result.
    for (int cut : {0, 3, 100, int(progressive.size()) / 3, int(progressive.size()) - 2})
        QVERIFY(progressiveDcScans(progressive.left(cut)).isEmpty());

    QByteArray baseline;
    QBuffer baselineBuffer(&baseline);
    QVERIFY(baselineBuffer.open(QIODevice::WriteOnly));
    // Saving through QImage with no progressive option gives a baseline JPEG.
    QVERIFY(picture.convertToFormat(QImage::Format_Grayscale8).save(&baselineBuffer, "jpeg"));
    QVERIFY(progressiveDcScans(baseline).isEmpty());
    const QString baselinePath = dir.filePath(QStringLiteral("baseline.jpg"));
    QVERIFY(picture.save(baselinePath, "jpeg"));
    QVERIFY(!isProgressiveJpeg(baselinePath));
    // A path with no file behind it reads as not progressive.
    QVERIFY(!isProgressiveJpeg(dir.filePath(QStringLiteral("missing.jpg"))));
    QByteArray png;
    QBuffer pngBuffer(&png);
    QVERIFY(pngBuffer.open(QIODevice::WriteOnly));
    QVERIFY(picture.save(&pngBuffer, "png"));
    // PNG data is never thinned.
    QVERIFY(progressiveDcScans(png).isEmpty());
}

void TestParallelComposition::sameAsCellByCell_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<bool>("matchColor");
    QTest::addColumn<QString>("alpha");
    QTest::newRow("tile") << int(Tile) << 20 << true << QStringLiteral("opaque");
    QTest::newRow("tile, no matching") << int(Tile) << 20 << false << QStringLiteral("opaque");
    QTest::newRow("interlace, odd width") << int(Interlace) << 15 << true << QStringLiteral("opaque");
    QTest::newRow("transparent background") << int(Interlace) << 20 << true << QStringLiteral("background");
    QTest::newRow("frame") << int(Tile) << 16 << true << QStringLiteral("frame");
    // Mode 5 is neither Tile nor Interlace. The reference then places no cells, so only the white
    // fill and the frame's alpha remain.
    QTest::newRow("unknown mode") << 5 << 20 << true << QStringLiteral("frame");
}

// With tiles no larger than twice the cell (so that no reduced decoding
// takes place), the mosaic equals the one the cell-by-cell algorithm makes
// from tileForCell, renderCell, blitCell and one alpha pass.
void TestParallelComposition::sameAsCellByCell()
{
    QFETCH(int, mode);
    QFETCH(int, tileWidth);
    QFETCH(bool, matchColor);
    QFETCH(QString, alpha);
    // Every row uses a 12 pixel tile height.
    const int tileHeight = 12;
    QStringList tiles;
    for (int i = 0; i < 5; ++i) {
        const QString path = dir.filePath(QStringLiteral("small-%1.png").arg(i));
        // Tile i is (tileWidth + 3i) x (12 + 2i). The largest, at tileWidth 15, is 27 x 20, within
        // twice the 30 x 24 limit of the cell.
        QVERIFY(photoLike(tileWidth + 3 * i, tileHeight + 2 * i, quint32(i)).save(path));
        tiles << path;
    }
    // A path with no file is included, so both sides must handle an unreadable tile the same way.
    tiles << dir.filePath(QStringLiteral("missing.png"));
    QImage background = photoLike(300, 200, 99u).convertToFormat(QImage::Format_ARGB32);
    if (alpha == QLatin1String("background")) {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                background.setPixel(x, y, (background.pixel(x, y) & 0x00ffffffu) | uint((x + y) % 256) << 24);
    }
    MontageSettings settings;
    settings.mode = mode;
    settings.tileWidth = tileWidth;
    settings.tileHeight = tileHeight;
    settings.columnCount = 64;
    settings.matchColor = matchColor;
    if (alpha == QLatin1String("frame")) {
        settings.useFrame = 1;
        // The frame comes from a Qt resource and must load for the row to mean anything.
        settings.frameImage = QImage(QStringLiteral(":/Frame/res/frame_9.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!settings.frameImage.isNull());
    }
    MontageProject *project = MontageProject::instance();
    project->setBackground(background);
    project->setTilePaths(tiles);

    // Both the composition and the reference start from seed 0, so they draw the same random picks
    // in the same order.
    project->random().seed(0u);
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));

    // The reference, cell by cell.
    project->random().seed(0u);
    const int columns = 64;
    int w = 300, h = 200;
    // The background is reduced so that each cell reads one pixel of it: row r and column c take
    // the colour at (c, r).
    scaleToFit(w, h, columns, 65535);
    const QImage reduced = project->background().scaled(w, h, Qt::KeepAspectRatioByExpanding,
                                                        Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    // Rows follow the reduced aspect ratio. A 64 x 42 reduction, for example, gives 42 * 64 / 64 =
    // 42 rows.
    const int rows = reduced.height() * columns / reduced.width();
    const int width = columns * tileWidth;
    const int height = rows * tileHeight;
    QCOMPARE(mosaic.size(), QSize(width, height));
    QImage expected(width, height, QImage::Format_ARGB32);
    // Opaque white stays wherever no cell is drawn, as in the unknown mode.
    expected.fill(0xffffffffu);
    QImage cell(tileWidth, tileHeight, QImage::Format_RGB888);
    TileCache cache;
    // Two rows of tile picks are passed to tileForCell, one as the current row and one as the row
    // above, and swapped after each row.
    std::vector<int> rowA(65535), rowB(65535);
    int *current = rowA.data();
    int *previous = rowB.data();
    // The half-cell width is rounded down: 15 gives 7.
    const int half = tileWidth / 2;
    for (int r = 0; r < rows; ++r) {
        const bool shifted = mode == Interlace && r % 2 == 1;
        for (int c = 0; c < columns; ++c) {
            // The pick and render come before the mode check below, so even the unknown mode draws
            // a pick for every cell.
            const TileEntry &entry = project->tileForCell(current, r ? previous : nullptr, c, tiles.size(),
                                                          cache, cell.size());
            // The cell's target colour is the three RGB888 bytes at column c of row r.
            const uchar *color = reduced.constScanLine(r) + 3 * c;
            renderCell(cell, entry, color, matchColor);
            const int y = r * tileHeight;
            if (mode != Tile && mode != Interlace)
                continue;
            if (!shifted) {
                blitCell(expected, QRect(c * tileWidth, y, tileWidth, tileHeight), cell);
                continue;
            }
            // In a shifted row, cell 0 is cut to its left half at x 0, and cell c starts at (c -
            // 1) * width + half. With width 20, cell 1 starts at x 10 and cell 2 at x 30.
            if (c == 0)
                blitCell(expected, QRect(0, y, half, tileHeight), cell);
            else
                blitCell(expected, QRect((c - 1) * tileWidth + half, y, tileWidth, tileHeight), cell);
            // After the last cell of a shifted row, a further pick fills the closing half cell.
            // With width 20 and 64 columns, it goes at x 1270, ending at the mosaic's edge, 1280.
            if (c == columns - 1) {
                const TileEntry &last = project->tileForCell(current, r ? previous : nullptr, c, tiles.size(),
                                                             cache, cell.size());
                renderCell(cell, last, color, matchColor);
                blitCell(expected, QRect((columns - 1) * tileWidth + half, y, half, tileHeight), cell);
            }
        }
        // This row's picks become the row above for the next row.
        std::swap(current, previous);
    }
    // The alpha source is the frame stretched to the mosaic or the background scaled to cover it,
    // matching the single alpha pass the mosaic is compared with.
    QImage alphaSource = settings.useFrame
        ? settings.frameImage.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        : project->background().scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            expected.setPixel(x, y, (expected.pixel(x, y) & 0x00ffffffu) | (alphaSource.pixel(x, y) & 0xff000000u));

    // The parallel mosaic must match the reference exactly.
    QCOMPARE(mosaic, expected);
}

void TestParallelComposition::sameWhateverTheThreads()
{
    QStringList tiles;
    for (int i = 0; i < 6; ++i) {
        const QString path = dir.filePath(QStringLiteral("thread-%1.jpg").arg(i));
        // These JPEGs exceed twice the default cell, so reduced decoding is used as well.
        QVERIFY(photoLike(400 + 50 * i, 300, quint32(10 + i)).save(path, "jpeg"));
        tiles << path;
    }
    MontageProject *project = MontageProject::instance();
    project->setBackground(photoLike(640, 480, 3u));
    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.mode = Interlace;
    settings.columnCount = 120;

    QList<QImage> mosaics;
    // Each thread count starts from seed 0, so any difference in the results comes from the
    // threading alone.
    for (int threads : {1, 2, 5}) {
        project->setThreadCount(threads);
        project->random().seed(0u);
        QImage mosaic;
        QVERIFY(project->compose(settings, mosaic));
        mosaics << mosaic;
    }
    // The count is set to 0 before the checks, so a failing comparison does not leave the shared
    // project at 5 threads.
    project->setThreadCount(0);
    QCOMPARE(mosaics[1], mosaics[0]);
    QCOMPARE(mosaics[2], mosaics[0]);
}

QTEST_GUILESS_MAIN(TestParallelComposition)
#include "tst_parallelcomposition.moc"
