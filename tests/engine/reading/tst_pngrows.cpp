// PNG tiles read row by row give byte for byte the cells that decoding the
// file whole with QImageReader gives, for every kind of PNG file; kinds the
// row reader does not take are left to QImageReader. Damaged PNG files are
// unreadable tiles on every route.

#include "picturebombs.h"
#include "pngrows.h"
#include "tileentry.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>

#include <zlib.h>

namespace {

// What a fixture file holds. Samples come from `sample`, in 0 to
// 2^bitDepth - 1 (palette indices for colour type 3).
struct PngLayout
{
    // 301 x 203 divides evenly into none of the cell sizes used, so cells straddle pixel edges.
    int width = 301;
    int height = 203;
    // The defaults describe 8-bit RGB (colour type 2), unpalettized and not interlaced.
    int bitDepth = 8;
    int colorType = 2;
    bool interlaced = false;
    // Must return values that fit in bitDepth bits; packedRow does not mask them.
    std::function<int(int x, int y, int channel)> sample;
    // Written as a PLTE chunk only when non-empty.
    QByteArray palette;      // PLTE contents
    QByteArray transparency; // tRNS contents
    QList<QPair<QByteArray, QByteArray>> chunksBefore; // ancillary chunks before IDAT
};

// PNG colour types 2 (RGB), 4 (grey and alpha) and 6 (RGBA) have 3, 2 and 4 channels; grey (0) and
// palette (3) have one.
int channelsOf(int colorType)
{
    switch (colorType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

// Lays out a PNG chunk as a big-endian length, the type, the data and a CRC-32 computed over the
// type and data.
QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    out += type + data;
    const QByteArray crcData = type + data;
    // zlib's crc32 seeded with 0 is the CRC-32 that PNG uses.
    quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(crcData.constData()), uInt(crcData.size())));
    QByteArray crcBytes(4, '\0');
    qToBigEndian<quint32>(crc, crcBytes.data());
    return out + crcBytes;
}

// One row of samples packed as the file stores them.
QByteArray packedRow(const PngLayout &layout, const QVector<int> &columns, int y)
{
    const int channels = channelsOf(layout.colorType);
    QByteArray row;
    int bits = 0, pending = 0;
    for (int x : columns) {
        for (int c = 0; c < channels; ++c) {
            const int value = layout.sample(x, y, c);
            // 16-bit samples are stored big-endian, high byte first.
            if (layout.bitDepth == 16) {
                row += char(value >> 8);
                row += char(value & 0xff);
            } else if (layout.bitDepth == 8) {
                row += char(value);
            } else {
                // A sample wider than bitDepth would spill into its neighbour's bits.
                pending = pending << layout.bitDepth | value;
                bits += layout.bitDepth;
                if (bits == 8) {
                    row += char(pending);
                    bits = pending = 0;
                }
            }
        }
    }
    if (bits > 0)
        row += char(pending << (8 - bits));
    return row;
}

// Filters a row with filter `type` (0 to 4) against the row above it.
QByteArray filtered(const QByteArray &row, const QByteArray &above, int type, int pixelBytes)
{
    QByteArray out(1, char(type));
    for (int i = 0; i < row.size(); ++i) {
        const int a = i >= pixelBytes ? uchar(row[i - pixelBytes]) : 0;
        const int b = above.isEmpty() ? 0 : uchar(above[i]);
        const int c = i >= pixelBytes && !above.isEmpty() ? uchar(above[i - pixelBytes]) : 0;
        int predicted = 0;
        switch (type) {
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        // The average rounds down, as PNG requires.
        case 3: predicted = (a + b) / 2; break;
        case 4: {
            const int pa = qAbs(b - c), pb = qAbs(a - c), pc = qAbs(a + b - 2 * c);
            // Paeth picks whichever of a, b, c is nearest to a + b - c, preferring a, then b on
            // ties. With a = 10, b = 20, c = 12: pa = 8, pb = 2, pc = 6, so it picks b.
            predicted = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
            break;
        }
        default: break;
        }
        out += char(uchar(row[i]) - predicted);
    }
    return out;
}

// A PNG file of `layout`, every row filtered with the next of the five
// filters, the data deflated with a 32 KiB window and split over IDAT chunks.
QByteArray pngFile(const PngLayout &layout)
{
    const int channels = channelsOf(layout.colorType);
    // Depths below 8 bits give 0 bytes per pixel by this formula (grey 1-bit: 1 * 1 / 8), so
    // filters compare whole bytes, as PNG requires; RGB 16-bit gives 6.
    const int pixelBytes = qMax(1, channels * layout.bitDepth / 8);
    QByteArray raw;
    // The filter counter is shared across passes, so consecutive rows cycle through types 0 to 4
    // through the whole file.
    int filter = 0;
    // Writes one subimage made of columns x0, x0 + dx and so on, and rows y0, y0 + dy and so on. A
    // pass with no columns writes no rows at all, and `above` starts empty so each pass's first
    // row is filtered against zeros.
    const auto addImage = [&](int x0, int dx, int y0, int dy) {
        QVector<int> columns;
        for (int x = x0; x < layout.width; x += dx)
            columns << x;
        if (columns.isEmpty())
            return;
        QByteArray above;
        for (int y = y0; y < layout.height; y += dy) {
            const QByteArray row = packedRow(layout, columns, y);
            raw += filtered(row, above, filter++ % 5, pixelBytes);
            above = row;
        }
    };
    if (layout.interlaced) {
        // The seven Adam7 passes as {first column, column step, first row, row step}.
        const int passes[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                  {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
        for (const auto &pass : passes)
            addImage(pass[0], pass[1], pass[2], pass[3]);
    } else {
        addImage(0, 1, 0, 1);
    }
    // Level 6 with zlib's default 32 KiB window; the buffer is sized by compressBound and trimmed
    // to the real length.
    QByteArray compressed(int(compressBound(uLong(raw.size()))), '\0');
    uLongf length = uLongf(compressed.size());
    compress2(reinterpret_cast<Bytef *>(compressed.data()), &length,
              reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 6);
    compressed.truncate(int(length));

    // IHDR holds width, height, depth, colour type, compression, filter and interlace method;
    // bytes 10 and 11 stay 0, the only methods PNG defines.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(layout.width), header.data());
    qToBigEndian<quint32>(quint32(layout.height), header.data() + 4);
    header[8] = char(layout.bitDepth);
    header[9] = char(layout.colorType);
    header[12] = char(layout.interlaced ? 1 : 0);
    // The eight-byte PNG signature.
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    file += chunk("IHDR", header);
    // Ancillary chunks go right after IHDR, ahead of PLTE, tRNS and the image data.
    for (const auto &extra : layout.chunksBefore)
        file += chunk(extra.first, extra.second);
    if (!layout.palette.isEmpty())
        file += chunk("PLTE", layout.palette);
    if (!layout.transparency.isEmpty())
        file += chunk("tRNS", layout.transparency);
    // Cutting the deflate stream into 4000-byte IDAT chunks makes the reader join data across
    // chunks.
    for (int at = 0; at < compressed.size(); at += 4000)
        file += chunk("IDAT", compressed.mid(at, 4000));
    return file + chunk("IEND", QByteArray());
}

// Smooth colour fields with noise, reproducible.
int photo(int x, int y, int channel, int levels)
{
    // The product wraps in 32 bits and the shift keeps its top 5 bits, so noise lies in 0 to 31.
    const quint32 noise = quint32(x * 7919 + y * 104729 + channel * 31) * 2654435761u >> 27;
    const int value = channel == 0 ? x : channel == 1 ? y : (x + y) / 2;
    // Reducing modulo `levels` keeps every sample in range, for example 0 or 1 when levels is 2
    // for 1-bit grey.
    return int((quint32(value) + noise) % quint32(levels));
}

// Three bytes per entry; the char casts wrap, so entries stay distinct only through their
// combination.
QByteArray palette(int entries)
{
    QByteArray out;
    for (int i = 0; i < entries; ++i)
        out += QByteArray(1, char(i * 37)) + char(255 - i * 11) + char(i * 5 + 40);
    return out;
}

// The PNG bytes as Qt's own writer produces them.
QByteArray saved(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Opaque unless `translucent`: then every third 16-pixel square along the diagonals gets alpha x %
// 256.
QImage photoImage(int width, int height, QImage::Format format, bool translucent)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = translucent && (x / 16 + y / 16) % 3 == 0 ? x % 256 : 255;
            image.setPixel(x, y, qRgba(photo(x, y, 0, 256), photo(x, y, 1, 256), photo(x, y, 2, 256), alpha));
        }
    }
    return image;
}

} // namespace

class TestPngRows : public QObject
{
    Q_OBJECT

private slots:
    void sameCells_data();
    void sameCells();
    void damagedFilesAreUnreadable_data();
    void damagedFilesAreUnreadable();

private:
    // One temporary folder for the whole test object; each data row writes its fixture into it
    // under a name made from its tag.
    QTemporaryDir folder;
};

void TestPngRows::sameCells_data()
{
    QTest::addColumn<QByteArray>("file");
    // -1 leaves PngRows' verdict unchecked; the cells must match either way.
    QTest::addColumn<int>("readByRows"); // whether PngRows takes the file: 1, 0, -1 not known

    const auto rgb = [](int x, int y, int c) { return photo(x, y, c, 256); };
    const auto opaqueRgba = [](int x, int y, int c) { return c == 3 ? 255 : photo(x, y, c, 256); };
    PngLayout layout;

    layout.colorType = 2;
    layout.sample = rgb;
    QTest::newRow("RGB 8") << pngFile(layout) << 1;
    layout.colorType = 6;
    layout.sample = opaqueRgba;
    QTest::newRow("RGBA 8, opaque") << pngFile(layout) << 1;
    layout.sample = [](int x, int y, int c) { return c == 3 ? (x * 3 + y) % 256 : photo(x, y, c, 256); };
    QTest::newRow("RGBA 8, translucent") << pngFile(layout) << 1;
    // Only a corner is transparent, so most rows are fully opaque.
    layout.sample = [](int x, int y, int c) { return c == 3 ? (x > 250 && y < 20 ? 0 : 255) : photo(x, y, c, 256); };
    QTest::newRow("RGBA 8, a transparent corner") << pngFile(layout) << 1;
    // A smaller picture; the size goes back to 301 x 203 below.
    layout.width = 90;
    layout.height = 70;
    QTest::newRow("RGBA 8, small") << pngFile(layout) << 1;
    layout.colorType = 2;
    layout.sample = rgb;
    QTest::newRow("RGB 8, small") << pngFile(layout) << 1;
    layout.width = 301;
    layout.height = 203;

    layout.colorType = 0;
    // Each sample lies in 0 to 2^depth - 1, the full range for grey at that depth.
    for (int depth : {1, 2, 4, 8}) {
        layout.bitDepth = depth;
        layout.sample = [depth](int x, int y, int) { return photo(x, y, 2, 1 << depth); };
        QTest::addRow("grey %d", depth) << pngFile(layout) << 1;
    }
    layout.bitDepth = 8;
    // A grey tRNS holds one 16-bit level marked transparent; PngRows must refuse the file.
    layout.transparency = QByteArray("\0\x10", 2);
    QTest::newRow("grey 8, transparent level") << pngFile(layout) << 0;
    layout.transparency.clear();

    layout.colorType = 4;
    layout.sample = [](int x, int y, int c) { return c == 1 ? 255 : photo(x, y, 0, 256); };
    QTest::newRow("grey and alpha 8, opaque") << pngFile(layout) << 1;
    layout.sample = [](int x, int y, int c) { return c == 1 ? 128 + x % 128 : photo(x, y, 0, 256); };
    QTest::newRow("grey and alpha 8, translucent") << pngFile(layout) << 1;

    layout.colorType = 3;
    for (int depth : {1, 2, 4, 8}) {
        layout.bitDepth = depth;
        // A full palette of 2^depth entries, so every index is valid.
        layout.palette = palette(1 << depth);
        layout.sample = [depth](int x, int y, int) { return photo(x, y, 1, 1 << depth); };
        QTest::addRow("palette %d", depth) << pngFile(layout) << 1;
    }
    // tRNS gives alpha to the first three entries, with entry 2 at half alpha.
    layout.transparency = QByteArray("\xff\xff\x80", 3);
    QTest::newRow("palette 8, translucent entry") << pngFile(layout) << 1;
    // Samples 3 to 255 never use the entries that tRNS covers.
    layout.sample = [](int x, int y, int) { return 3 + photo(x, y, 1, 253); };
    QTest::newRow("palette 8, translucent entry unused") << pngFile(layout) << 1;
    layout.transparency.clear();
    layout.bitDepth = 2;
    // Three entries, while 2-bit samples reach index 3, which is past the palette.
    layout.palette = palette(3);
    layout.sample = [](int x, int y, int) { return photo(x, y, 1, 4); };
    QTest::newRow("palette 2, index beyond the palette") << pngFile(layout) << 1;
    layout.palette.clear();

    layout.bitDepth = 16;
    layout.colorType = 2;
    layout.sample = [](int x, int y, int c) { return photo(x, y, c, 256) * 257 + x % 200; };
    // 16-bit files are expected to be refused by PngRows and left to QImageReader.
    QTest::newRow("RGB 16") << pngFile(layout) << 0;
    layout.colorType = 0;
    QTest::newRow("grey 16") << pngFile(layout) << 0;

    layout.bitDepth = 8;
    layout.colorType = 2;
    layout.sample = rgb;
    layout.interlaced = true;
    QTest::newRow("RGB 8, interlaced") << pngFile(layout) << 0;
    layout.interlaced = false;

    layout.chunksBefore = {{"gAMA", QByteArray("\0\x01\x86\xa0", 4)}}; // 1.0: far from the usual 1/2.2
    QTest::newRow("RGB 8, gAMA") << pngFile(layout) << 1;
    layout.chunksBefore = {{"sRGB", QByteArray(1, '\0')}, {"gAMA", QByteArray("\0\0\xb1\x8f", 4)}};
    QTest::newRow("RGB 8, sRGB") << pngFile(layout) << 1;
    {
        QColorSpace wide(QColorSpace::AdobeRgb);
        // iCCP holds a NUL-terminated profile name, compression method 0 and the zlib-deflated ICC
        // profile.
        const QByteArray profile = wide.iccProfile();
        QByteArray packed(int(compressBound(uLong(profile.size()))), '\0');
        uLongf length = uLongf(packed.size());
        compress2(reinterpret_cast<Bytef *>(packed.data()), &length,
                  reinterpret_cast<const Bytef *>(profile.constData()), uLong(profile.size()), 9);
        packed.truncate(int(length));
        layout.chunksBefore = {{"iCCP", QByteArray("Adobe RGB\0\0", 11) + packed}};
        QTest::newRow("RGB 8, iCCP") << pngFile(layout) << 1;
    }
    // EXIF, big-endian, one entry: orientation 6 (turned a quarter clockwise).
    layout.chunksBefore = {{"eXIf", QByteArray("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26)}};
    // An orientation tag makes PngRows refuse the file.
    QTest::newRow("RGB 8, eXIf orientation") << pngFile(layout) << 0;
    layout.chunksBefore = {{"sBIT", QByteArray("\x05\x06\x05", 3)}, {"bKGD", QByteArray("\0\xff\0\0\0\0", 6)}};
    QTest::newRow("RGB 8, sBIT and bKGD") << pngFile(layout) << 1;
    layout.chunksBefore = {{"tEXt", QByteArray("Comment\0tile", 12)}};
    QTest::newRow("RGB 8, text chunk") << pngFile(layout) << 1;
    layout.chunksBefore.clear();

    const QByteArray whole = pngFile(layout);
    QTest::newRow("cut in the pixel data") << whole.left(whole.size() / 2) << 0;
    // The last 12 bytes are the whole IEND chunk: length, type and CRC, with no data.
    QTest::newRow("cut before IEND") << whole.left(whole.size() - 12) << 0;
    QByteArray damaged = whole;
    // Flipping bits in a middle byte corrupts the pixel data or its chunk's CRC.
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
    QTest::newRow("damaged pixel data") << damaged << 0;
    // Bytes after IEND are ignored, and the row reader still takes the file.
    QTest::newRow("data after IEND") << whole + QByteArray("trailing bytes") << 1;

    // As the toolkit writes them (it may declare a smaller deflate window).
    QTest::newRow("written by Qt, RGB32") << saved(photoImage(301, 203, QImage::Format_RGB32, false)) << -1;
    QTest::newRow("written by Qt, ARGB32") << saved(photoImage(203, 301, QImage::Format_ARGB32, true)) << -1;
    QTest::newRow("written by Qt, small") << saved(photoImage(40, 30, QImage::Format_RGB32, false)) << -1;
}

void TestPngRows::sameCells()
{
    QFETCH(QByteArray, file);
    QFETCH(int, readByRows);
    QVERIFY(folder.isValid());
    // Spaces in the data tag become underscores in the file name.
    const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                                         + QStringLiteral(".png"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), qint64(file.size()));
    }

    PngRows png;
    // decode runs only if open succeeded.
    const bool read = png.open(path) && png.decode();
    if (readByRows >= 0)
        QCOMPARE(read, readByRows == 1);

    // A square cell, an odd non-square one and a larger one, each compared with a whole-file
    // decode.
    for (const QSize &cell : {QSize(20, 20), QSize(7, 13), QSize(60, 60)}) {
        TileEntry whole(path);
        // Turns the row reader off, so this entry is decoded whole with QImageReader.
        whole.readPngRows = false;
        whole.load(cell, TileEntry::ReducedSize);
        TileEntry rows(path);
        rows.load(cell, TileEntry::ReducedSize);
        QCOMPARE(rows.readable, whole.readable);
        // With RGB888 the first width * 3 bytes of each line hold the pixels, which is all memcmp
        // compares; any padding after them is ignored.
        QCOMPARE(rows.image.format(), QImage::Format_RGB888);
        QCOMPARE(rows.image.size(), cell);
        for (int y = 0; y < cell.height(); ++y) {
            QVERIFY2(std::memcmp(rows.image.constScanLine(y), whole.image.constScanLine(y), size_t(cell.width()) * 3) == 0,
                     qPrintable(QStringLiteral("cell %1x%2 differs in line %3").arg(cell.width()).arg(cell.height()).arg(y)));
        }
        // The three channels of the average colour must match as well.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(rows.averageColor[k], whole.averageColor[k]);
    }
}

// Four files, each intact and under four kinds of damage, make twenty rows.
void TestPngRows::damagedFilesAreUnreadable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("damaged");

    PngLayout layout;
    layout.sample = [](int x, int y, int c) { return photo(x, y, c, 256); };
    const QByteArray ours = pngFile(layout); // pixel data over several chunks
    const QByteArray qts = saved(photoImage(301, 203, QImage::Format_RGB32, false));
    layout.colorType = 6;
    layout.sample = [](int x, int y, int c) { return c == 3 ? (x * 3 + y) % 256 : photo(x, y, c, 256); };
    const QByteArray translucent = pngFile(layout); // decoded whole
    layout.colorType = 2;
    layout.interlaced = true;
    const QByteArray interlaced = pngFile(layout); // left to the toolkit
    const struct
    {
        const char *name;
        QByteArray png;
    } files[] = {{"rows", ours}, {"written by Qt", qts}, {"translucent", translucent}, {"interlaced", interlaced}};
    const struct
    {
        const char *name;
        PngDamage damage;
    } damages[] = {{"chunk checksum", PngDamage::ChunkChecksum},
                   {"Adler-32", PngDamage::AdlerChecksum},
                   {"cut short", PngDamage::CutShort},
                   {"huge data chunk", PngDamage::HugeDataChunk}};
    for (const auto &file : files) {
        QTest::addRow("%s, intact", file.name) << file.png << false;
        for (const auto &damage : damages) {
            const QByteArray damaged = damagedPng(file.png, damage.damage);
            // An empty result would mean damagedPng could not apply this damage, which would make
            // the row meaningless.
            QVERIFY(!damaged.isEmpty());
            QTest::addRow("%s, %s", file.name, damage.name) << damaged << true;
        }
    }
}

// A damaged file is a white tile, unreadable, whatever the route, and no
// route hands it to the toolkit's reader.
void TestPngRows::damagedFilesAreUnreadable()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, damaged);
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("damaged-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())).replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY(writeFile(path, file));
    // Both decode sizes and two cell sizes, so every reading route meets the damage.
    for (const TileEntry::DecodeSize decodeSize : {TileEntry::ReducedSize, TileEntry::FullSize}) {
        for (const QSize &cell : {QSize(20, 20), QSize(200, 150)}) {
            TileEntry entry(path);
            entry.load(cell, decodeSize);
            QCOMPARE(entry.readable, !damaged);
            QCOMPARE(entry.image.size(), cell);
            if (damaged) {
                // The middle pixel and the red average must both show plain white.
                QCOMPARE(entry.image.pixel(cell.width() / 2, cell.height() / 2), qRgb(255, 255, 255));
                QCOMPARE(entry.averageColor[0], uchar(255));
            }
        }
    }
}

// Only QCoreApplication is needed, since no widgets are used.
QTEST_GUILESS_MAIN(TestPngRows)
#include "tst_pngrows.moc"
