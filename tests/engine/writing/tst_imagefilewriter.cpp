// The image writer's own encoders: the pixels they store are those Qt's
// encoders store, every file records its resolution, the PNG bands join into
// one valid zlib stream, and progress is reported.

#include "huffmandeflater.h"
#include "imagefilewriter.h"
#include "pngstreamwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <atomic>
#include <cstring>

namespace {

// A picture with detail in every channel, a fully transparent corner with a
// hidden colour and half-transparent pixels, at an odd size.
QImage mosaicLike(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = int((seed >> 16) & 31);
            int alpha = 255;
            if (x < width / 4 && y < height / 4)
                alpha = 0;
            else if (x > width * 3 / 4)
                alpha = (x * 255) / width;
            line[x] = qRgba((x * 3 + noise) & 255, (y * 5 + noise * 2) & 255, ((x ^ y) + noise) & 255,
                            alpha);
        }
    }
    return image;
}

QImage inFormat(const QImage &source, const QString &kind)
{
    if (kind == QLatin1String("ARGB32"))
        return source;
    if (kind == QLatin1String("ARGB32 premultiplied"))
        return source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (kind == QLatin1String("RGB32"))
        return source.convertToFormat(QImage::Format_RGB32);
    if (kind == QLatin1String("RGB888"))
        return source.convertToFormat(QImage::Format_RGB888);
    if (kind == QLatin1String("Grayscale8"))
        return source.convertToFormat(QImage::Format_Grayscale8);
    if (kind == QLatin1String("Indexed8"))
        return source.convertToFormat(QImage::Format_Indexed8);
    return QImage();
}

int dotsPerMetre(int dotsPerInch)
{
    return qRound(dotsPerInch / 0.0254);
}

// What Qt's own writer stores for `image`, as the program wrote files before
// it had encoders of its own: formats without transparency got the image
// flattened onto white.
QByteArray qtEncoded(QImage image, const QByteArray &format, int dotsPerInch)
{
    if (format != "png")
        ImageFileWriter::flattenOntoWhite(image);
    image.setDotsPerMeterX(dotsPerMetre(dotsPerInch));
    image.setDotsPerMeterY(dotsPerMetre(dotsPerInch));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

QImage decoded(const QByteArray &bytes)
{
    return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 bigEndian(const char *bytes)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

} // namespace

class TestImageFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storesTheSamePixelsAsQt_data();
    void storesTheSamePixelsAsQt();
    void recordsTheResolution_data();
    void recordsTheResolution();
    void pngBandsFormOneStream_data();
    void pngBandsFormOneStream();
    void reportsProgress_data();
    void reportsProgress();
    void pngLeavesOutAlphaOnlyWhenOpaque_data();
    void pngLeavesOutAlphaOnlyWhenOpaque();
    void huffmanPiecesInflate_data();
    void huffmanPiecesInflate();
    void cancelKeepsTheOldFile_data();
    void cancelKeepsTheOldFile();

private:
    QScopedPointer<QTemporaryDir> dir;
};

void TestImageFileWriter::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestImageFileWriter::storesTheSamePixelsAsQt_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("kind");
    for (const char *format : {"png", "bmp", "jpg"}) {
        for (const char *kind : {"ARGB32", "ARGB32 premultiplied", "RGB32", "RGB888",
                                 "Grayscale8", "Indexed8"})
            QTest::addRow("%s %s", format, kind) << QByteArray(format) << QString::fromLatin1(kind);
    }
}

// PNG and BMP are lossless: the file decodes to exactly the pixels Qt's
// encoder stores. The JPEG file is the very file Qt's encoder writes at the
// same resolution (same libjpeg, same settings), so its pixels are the same.
void TestImageFileWriter::storesTheSamePixelsAsQt()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, kind);
    const QImage image = inFormat(mosaicLike(203, 117), kind);
    QVERIFY(!image.isNull());
    const QString path = dir->filePath(QStringLiteral("mosaic.") + QString::fromLatin1(format));
    QString error;
    QVERIFY2(ImageFileWriter::write(image, path, &error, 300, WriteProgress()), qPrintable(error));

    const QByteArray ours = fileContents(path);
    const QByteArray qt = qtEncoded(image, format == "jpg" ? QByteArray("jpeg") : format, 300);
    QVERIFY(!qt.isEmpty());
    const QImage back = decoded(ours);
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back, decoded(qt));
    if (format == "jpg")
        QCOMPARE(ours, qt);
    else if (format == "png")
        QCOMPARE(back, image.convertToFormat(QImage::Format_ARGB32));
}

void TestImageFileWriter::recordsTheResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dotsPerInch"); // 0: the writer's default
    for (const char *name : {"m.png", "m.jpg", "m.bmp"}) {
        QTest::addRow("%s default", name) << QString::fromLatin1(name) << 0;
        QTest::addRow("%s 1", name) << QString::fromLatin1(name) << 1;
        QTest::addRow("%s 72", name) << QString::fromLatin1(name) << 72;
        QTest::addRow("%s 10000", name) << QString::fromLatin1(name) << 10000;
    }
}

void TestImageFileWriter::recordsTheResolution()
{
    QFETCH(QString, name);
    QFETCH(int, dotsPerInch);
    const QString path = dir->filePath(name);
    QString error;
    const QImage image = mosaicLike(40, 30);
    if (dotsPerInch == 0) {
        QVERIFY2(ImageFileWriter::write(image, path, &error), qPrintable(error));
        dotsPerInch = ImageFileWriter::DefaultDotsPerInch;
    } else {
        QVERIFY2(ImageFileWriter::write(image, path, &error, dotsPerInch, WriteProgress()),
                 qPrintable(error));
    }
    const QImage back(path);
    QVERIFY(!back.isNull());
    // Readers turn dots per inch into whole dots per metre, some by
    // truncating: back in inches, the value is the one written.
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), dotsPerInch);
    QCOMPARE(qRound(back.dotsPerMeterY() * 0.0254), dotsPerInch);
}

void TestImageFileWriter::pngBandsFormOneStream_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("bandBytes");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("one thread, one band") << 1 << 0 << true;
    QTest::newRow("one thread, a band a row") << 1 << 1 << true;
    QTest::newRow("two threads, bands of 3 rows") << 2 << 3 * (4 * 157 + 1) << true;
    QTest::newRow("three threads, many groups of bands") << 3 << 1 << false;
    QTest::newRow("more threads than bands") << 8 << 50 * (4 * 157 + 1) << true;
}

// The bands are deflated apart and joined: libpng (through Qt) reads the
// file to the same pixels, and zlib itself inflates the joined IDAT data to
// its end, with the combined checksum right.
void TestImageFileWriter::pngBandsFormOneStream()
{
    QFETCH(int, threads);
    QFETCH(int, bandBytes);
    QFETCH(bool, alpha);
    QImage image = mosaicLike(157, 211);
    if (!alpha)
        image = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QString cause;
    QVERIFY2(PngStreamWriter::write(image, &buffer, 300, WriteProgress(), &cause, threads, bandBytes),
             qPrintable(cause));
    buffer.close();

    QCOMPARE(decoded(bytes), image.convertToFormat(QImage::Format_ARGB32));

    // Walk the chunks, checking each CRC, and gather the IDAT data.
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    QByteArray stream;
    QStringList types;
    for (int at = 8; at < bytes.size();) {
        QVERIFY(at + 12 <= bytes.size());
        const int length = int(bigEndian(bytes.constData() + at));
        QVERIFY(at + 12 + length <= bytes.size());
        const QByteArray typeAndData = bytes.mid(at + 4, 4 + length);
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(typeAndData.constData()),
                                uInt(typeAndData.size()));
        QCOMPARE(bigEndian(bytes.constData() + at + 8 + length), quint32(crc));
        const QString type = QString::fromLatin1(typeAndData.left(4));
        if (types.isEmpty() || types.last() != type)
            types << type;
        if (type == QLatin1String("IDAT"))
            stream += typeAndData.mid(4);
        at += 12 + length;
    }
    QCOMPARE(types, (QStringList{QStringLiteral("IHDR"), QStringLiteral("pHYs"),
                                 QStringLiteral("IDAT"), QStringLiteral("IEND")}));

    const int rowBytes = 1 + image.width() * (alpha ? 4 : 3);
    QByteArray raw(rowBytes * image.height() + 1, '\0');
    z_stream z;
    std::memset(&z, 0, sizeof z);
    QCOMPARE(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef *>(stream.data());
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef *>(raw.data());
    z.avail_out = uInt(raw.size());
    const int result = inflate(&z, Z_FINISH);
    const uLong produced = z.total_out;
    const uInt left = z.avail_in;
    inflateEnd(&z);
    QCOMPARE(result, Z_STREAM_END);
    QCOMPARE(int(produced), rowBytes * image.height());
    QCOMPARE(left, 0u);
}

void TestImageFileWriter::cancelKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("png") << QStringLiteral("m.png") << false;
    QTest::newRow("jpg") << QStringLiteral("m.jpg") << false;
    QTest::newRow("bmp") << QStringLiteral("m.bmp") << false;
    // Qt's own encoders report no progress: cancelled before they start.
    QTest::newRow("ppm") << QStringLiteral("m.ppm") << true;
}

// A cancel heard while writing stops at the next band of rows, before the
// end, and the file that was there stays as it was, with nothing beside it.
void TestImageFileWriter::cancelKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(bool, atStart);
    const QString path = dir->filePath(name);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QVERIFY(old.write("the picture that was there") > 0);
    old.close();
    const QByteArray before = fileContents(path);

    const QImage image = mosaicLike(1500, 3000);
    std::atomic_bool cancel(atStart);
    qint64 lastDone = 0;
    QString error;
    QVERIFY(!ImageFileWriter::write(image, path, &error, 300,
                                    [&](qint64 rows, qint64) {
                                        lastDone = rows;
                                        cancel = true;
                                    },
                                    &cancel));
    QCOMPARE(error, ImageFileWriter::cancelledMessage(QDir::toNativeSeparators(path)));
    if (!atStart) {
        QVERIFY(lastDone > 0);
        QVERIFY2(lastDone < image.height(), qPrintable(QString::number(lastDone)));
    }
    QCOMPARE(fileContents(path), before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({name}));

    // Without a cancel the same call writes the file.
    std::atomic_bool never(false);
    QVERIFY2(ImageFileWriter::write(image, path, &error, 300, WriteProgress(), &never),
             qPrintable(error));
    QCOMPARE(QImage(path).size(), image.size());
}

void TestImageFileWriter::reportsProgress_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("m.png");
    QTest::newRow("jpg") << QStringLiteral("m.jpg");
    QTest::newRow("bmp") << QStringLiteral("m.bmp");
}

void TestImageFileWriter::reportsProgress()
{
    QFETCH(QString, name);
    // Tall enough for several PNG bands and BMP buffers.
    const QImage image = mosaicLike(600, 2000);
    QList<qint64> done;
    qint64 total = -1;
    QString error;
    QVERIFY2(ImageFileWriter::write(image, dir->filePath(name), &error, 300,
                                    [&](qint64 rows, qint64 of) {
                                        done << rows;
                                        total = of;
                                    }),
             qPrintable(error));
    QCOMPARE(total, qint64(image.height()));
    QVERIFY(done.size() >= 2);
    QCOMPARE(done.last(), total);
    for (int i = 1; i < done.size(); ++i)
        QVERIFY(done[i] > done[i - 1]);
}

void TestImageFileWriter::pngLeavesOutAlphaOnlyWhenOpaque_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("transparentRow");
    QTest::addColumn<int>("colourType");
    // -1: every pixel opaque.
    QTest::newRow("opaque ARGB32") << QStringLiteral("ARGB32") << -1 << 2;
    QTest::newRow("opaque ARGB32 premultiplied") << QStringLiteral("ARGB32 premultiplied") << -1 << 2;
    QTest::newRow("RGB32") << QStringLiteral("RGB32") << -1 << 2;
    QTest::newRow("one pixel of the first row not opaque") << QStringLiteral("ARGB32") << 0 << 6;
    QTest::newRow("one pixel of the last row not opaque") << QStringLiteral("ARGB32") << 299 << 6;
    QTest::newRow("premultiplied, one pixel in the middle not opaque")
        << QStringLiteral("ARGB32 premultiplied") << 150 << 6;
}

// An image whose every pixel is opaque is stored as RGB (colour type 2), as
// Qt stores RGB32 images; a single pixel that is not opaque, wherever it is,
// keeps the alpha channel (colour type 6). Either way the pixels come back.
void TestImageFileWriter::pngLeavesOutAlphaOnlyWhenOpaque()
{
    QFETCH(QString, kind);
    QFETCH(int, transparentRow);
    QFETCH(int, colourType);
    QImage image = mosaicLike(2000, 300);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xff000000u;
    }
    if (transparentRow >= 0)
        image.setPixel(1999, transparentRow, qRgba(10, 20, 30, 254));
    image = inFormat(image, kind);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QString cause;
    QVERIFY2(PngStreamWriter::write(image, &buffer, 96, WriteProgress(), &cause, 2), qPrintable(cause));
    buffer.close();
    QVERIFY(bytes.size() > 26);
    QCOMPARE(int(uchar(bytes[25])), colourType);
    QCOMPARE(decoded(bytes), image.convertToFormat(QImage::Format_ARGB32));
}

void TestImageFileWriter::huffmanPiecesInflate_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QByteArray noise(200000, '\0');
    quint32 seed = 7;
    for (char &c : noise) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    // Symbol k occurs as often as the k-th Fibonacci number: a Huffman code
    // of it would be 21 bits deep, deflate allows 15.
    QByteArray fibonacci;
    int a = 1, b = 1;
    for (int k = 0; k < 21; ++k) {
        fibonacci += QByteArray(a, char(k * 11));
        const int next = a + b;
        a = b;
        b = next;
    }
    QByteArray filteredLike;
    for (int i = 0; i < 150000; ++i)
        filteredLike += char((i % 97 == 0) ? i % 251 : (i % 5) - 2);
    QTest::newRow("one empty piece") << QList<QByteArray>{QByteArray()};
    QTest::newRow("one byte") << QList<QByteArray>{QByteArray(1, 'x')};
    QTest::newRow("one byte value only") << QList<QByteArray>{QByteArray(100000, '\0')};
    QTest::newRow("noise, stored blocks") << QList<QByteArray>{noise};
    QTest::newRow("deep code, limited") << QList<QByteArray>{fibonacci};
    QTest::newRow("several blocks") << QList<QByteArray>{filteredLike};
    QTest::newRow("pieces joined, an empty one among them")
        << QList<QByteArray>{filteredLike.left(70000), QByteArray(), noise.left(1000), fibonacci,
                             QByteArray(3, '\xff')};
}

// The deflater's pieces, each a whole number of blocks ending on a byte
// boundary and the last marked final, inflate with zlib to the bytes given.
void TestImageFileWriter::huffmanPiecesInflate()
{
    QFETCH(QList<QByteArray>, pieces);
    QByteArray expected;
    QByteArray stream("\x78\x01", 2);
    for (int i = 0; i < pieces.size(); ++i) {
        const QByteArray &piece = pieces[i];
        expected += piece;
        QByteArray out(int(HuffmanDeflater::bound(size_t(piece.size()))), '\0');
        const size_t written =
            HuffmanDeflater::encode(reinterpret_cast<const uchar *>(piece.constData()),
                                    size_t(piece.size()), i == pieces.size() - 1,
                                    reinterpret_cast<uchar *>(out.data()));
        QVERIFY(written <= size_t(out.size()));
        stream += out.left(int(written));
    }
    const uLong adler = adler32(adler32(0L, Z_NULL, 0),
                                reinterpret_cast<const Bytef *>(expected.constData()), uInt(expected.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        stream += char(uchar(adler >> shift));

    QByteArray raw(expected.size() + 16, '\0');
    z_stream z;
    std::memset(&z, 0, sizeof z);
    QCOMPARE(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef *>(stream.data());
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef *>(raw.data());
    z.avail_out = uInt(raw.size());
    const int result = inflate(&z, Z_FINISH);
    const uLong produced = z.total_out;
    const uInt left = z.avail_in;
    inflateEnd(&z);
    QCOMPARE(result, Z_STREAM_END);
    QCOMPARE(left, 0u);
    QCOMPARE(raw.left(int(produced)), expected);
}

QTEST_GUILESS_MAIN(TestImageFileWriter)

#include "tst_imagefilewriter.moc"
