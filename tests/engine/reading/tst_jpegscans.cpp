/*
 * Tests progressiveScansForEighth and isProgressiveJpeg from jpegscans.h. It builds progressive
 * JPEGs in memory with libjpeg, covering several chroma samplings, Huffman and arithmetic coding,
 * and optional restart markers and extra segments. It then thins each file for a 1/8 decode and
 * checks that the thinned stream decodes to the same pixels as the whole file. Two decoders are
 * compared: libjpeg without block smoothing, and Qt's reader, which smooths. Truncated inputs must
 * give empty results, a FIFO must be rejected without waiting, and an arithmetic-coded file must
 * not count as a progressive JPEG.
 */
#include "jpegscans.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio> // before jpeglib.h, which needs FILE
#include <cstdlib>

#include <jpeglib.h>
#include <sys/stat.h>

class TestJpegScans : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheWholeFile_data();
    void sameAsTheWholeFile();
    void headersOfAFifoDoNotBlock();
};

namespace {

// A progressive JPEG of a photo-like picture written by libjpeg with luma
// sampled `sampling` times the colour, optionally arithmetic-coded, with
// restart markers and with a comment and an EXIF segment.
QByteArray progressiveJpeg(QSize sampling, bool arithmetic, int restartInterval, bool extras)
{
    // Neither 803 nor 611 is a multiple of 8 or 16, so the right and bottom edges end in partial
    // blocks and partial MCUs.
    const int width = 803;
    const int height = 611;
    QByteArray rgb(width * height * 3, Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uchar *p = reinterpret_cast<uchar *>(rgb.data()) + 3 * (y * width + x);
            // Casting to uchar wraps each sum modulo 256; for example x = 40, y = 0 gives red 280,
            // stored as 24.
            p[0] = uchar(x * 7 + y * 3);
            p[1] = uchar(x * x / 50 + y);
            p[2] = uchar(x ^ y);
        }
    }
    // libjpeg's standard error manager exits the process on a fatal error, so a failure here ends
    // the test instead of returning.
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *data = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the output buffer itself; it is released with std::free once its
    // bytes are copied into the QByteArray.
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults resets sampling, quality and coding choices, so it must come before every
    // setting below it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    // Chroma components keep factor 1, so sampling (2, 2) gives 4:2:0 and (2, 1) gives 4:2:2.
    info.comp_info[0].h_samp_factor = sampling.width();
    info.comp_info[0].v_samp_factor = sampling.height();
    for (int c = 1; c < 3; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    info.arith_code = arithmetic ? TRUE : FALSE;
    // The restart interval counts MCUs; 0 writes no restart markers.
    info.restart_interval = unsigned(restartInterval);
    // This replaces the sequential scan with libjpeg's standard progressive script; it must follow
    // set_defaults and the colour settings it depends on.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // libjpeg accepts extra markers only after jpeg_start_compress and before the first scanline
    // is written.
    if (extras) {
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET *>("a comment"), 9);
        // An APP1 segment that starts with the Exif identifier; its 10 bytes are what the thinned
        // stream must drop.
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>("Exif\0\0MM\0*"), 10);
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = reinterpret_cast<uchar *>(rgb.data()) + 3 * width * int(info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied before std::free releases libjpeg's buffer.
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    std::free(data);
    return file;
}

// `jpeg` decoded at 1/8 by libjpeg without block smoothing, as RGB.
QByteArray eighthWithoutSmoothing(const QByteArray &jpeg)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const uchar *>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    // Scaling fields take effect only after the header has been read and before
    // jpeg_start_decompress.
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    // At 1/8 libjpeg turns each 8x8 block into one pixel taken from its DC coefficient, so only DC
    // data decides the result.
    info.scale_denom = 8;
    // With block smoothing on, the output would depend on which AC scans are present; turning it
    // off lets the thinned stream match exactly.
    info.do_block_smoothing = FALSE;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // libjpeg rounds the scaled size up, so 803 x 611 gives 101 x 77 pixels, which is 23331 bytes.
    QByteArray pixels(int(info.output_width * info.output_height * 3), '\0');
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<uchar *>(pixels.data()) + info.output_scanline * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

// `jpeg` decoded at 1/8 by Qt's JPEG reader, which smooths blocks.
QImage eighthByTheToolkit(QByteArray jpeg)
{
    // The array is taken by value because QBuffer needs a non-const QByteArray to wrap.
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer, "jpeg");
    // 800 x 608 keeps only whole 8-pixel blocks, and halving three times gives 100 x 76.
    const QRect part(0, 0, 800, 608);
    reader.setClipRect(part);
    reader.setScaledSize(part.size() / 8);
    return reader.read();
}

} // namespace

void TestJpegScans::sameAsTheWholeFile_data()
{
    QTest::addColumn<QSize>("sampling");
    QTest::addColumn<bool>("arithmetic");
    QTest::addColumn<int>("restartInterval");
    QTest::addColumn<bool>("extras");
    // Whether the stream for a smoothing decoder is made.
    QTest::addColumn<bool>("forSmoothing");
    // In these rows a smoothed stream is expected only for the Huffman-coded 4:4:4 and 4:2:2
    // files.
    QTest::newRow("4:4:4") << QSize(1, 1) << false << 0 << false << true;
    QTest::newRow("4:2:2, restarts, comment, EXIF") << QSize(2, 1) << false << 5 << true << true;
    QTest::newRow("4:2:0") << QSize(2, 2) << false << 0 << false << false;
    QTest::newRow("4:2:0, restarts, comment, EXIF") << QSize(2, 2) << false << 3 << true << false;
    QTest::newRow("arithmetic 4:4:4") << QSize(1, 1) << true << 0 << false << false;
    QTest::newRow("arithmetic 4:2:0, restarts") << QSize(2, 2) << true << 7 << true << false;
}

// The thinned stream gives exactly what the whole file gives at 1/8, from
// far fewer bytes, and leaves the descriptive segments out.
void TestJpegScans::sameAsTheWholeFile()
{
    QFETCH(QSize, sampling);
    QFETCH(bool, arithmetic);
    QFETCH(int, restartInterval);
    QFETCH(bool, extras);
    QFETCH(bool, forSmoothing);
    const QByteArray whole = progressiveJpeg(sampling, arithmetic, restartInterval, extras);

    const QByteArray forZero = progressiveScansForEighth(whole, MissingCoefficients::Zero);
    QVERIFY(!forZero.isEmpty());
    // The thinned stream must be under half the size of the whole file.
    QVERIFY(forZero.size() * 2 < whole.size());
    QVERIFY(!forZero.contains("a comment") && !forZero.contains("Exif"));
    QCOMPARE(eighthWithoutSmoothing(forZero), eighthWithoutSmoothing(whole));

    const QByteArray forSmoothed = progressiveScansForEighth(whole, MissingCoefficients::Smoothed);
    // An empty result means the file was refused for that mode, and each row states whether it
    // should be refused.
    QCOMPARE(!forSmoothed.isEmpty(), forSmoothing);
    if (forSmoothing) {
        const QImage expected = eighthByTheToolkit(whole);
        QVERIFY(!expected.isNull());
        QCOMPARE(eighthByTheToolkit(forSmoothed), expected);
    }
    // The cuts fall at the start, inside the first segments, mid-file and just before the end
    // marker; each truncated stream must be refused.
    for (int cut : {0, 3, 100, int(whole.size()) / 2, int(whole.size()) - 2})
        QVERIFY(progressiveScansForEighth(whole.left(cut), MissingCoefficients::Zero).isEmpty());
}

// A FIFO named like a picture is no JPEG, and looking at it returns at once
// (opening it for reading would wait for a writer).
void TestJpegScans::headersOfAFifoDoNotBlock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("tile.jpg"));
    // A FIFO named like a JPEG; a plain blocking open for reading would wait for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!isProgressiveJpeg(fifo));
    // Five seconds is a generous bound; an open that blocked would exceed it.
    QVERIFY(timer.elapsed() < 5000);

    const QString file = dir.filePath(QStringLiteral("arithmetic.jpg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // An arithmetic-coded progressive 4:4:4 file, otherwise like the data rows.
    out.write(progressiveJpeg(QSize(1, 1), true, 0, false));
    out.close();
    QVERIFY(!isProgressiveJpeg(file)); // Huffman-coded files only
}

QTEST_MAIN(TestJpegScans)
#include "tst_jpegscans.moc"
