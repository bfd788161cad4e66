/*
 * Compares JpegPreviewDecoder with Qt's own JPEG reader. decode takes a file's bytes and a
 * denominator. It must give the same size and pixels as QImageReader does when asked for the full
 * size divided by that denominator, for baseline and progressive files, in colour and grey.
 * scansForEighth must return nothing for a baseline file and, for a progressive one, a much
 * smaller file that still reads as a JPEG of the same size. Bad input and a denominator of 3 must
 * give a null image or empty bytes.
 */
#include "jpegpreviewdecoder.h"
#include "testimages.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

class TestJpegPreviewDecoder : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheToolkitsReducedDecoding_data();
    void sameAsTheToolkitsReducedDecoding();
    void skipsUnusedScans();
    void notAJpeg();
};

namespace {

// The reader is forced to "jpeg" and asked for reader.size() / denominator, e.g. 1600x1200 / 8 =
// 200x150.
QImage toolkitDecoding(const QByteArray &bytes, int denominator)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setScaledSize(reader.size() / denominator);
    return reader.read();
}

} // namespace

// The sides are multiples of 8, so the toolkit's JPEG reader decodes at
// exactly the reduced size too: both must give the very same pixels, also
// where the AC scans of a progressive file were skipped.
void TestJpegPreviewDecoder::sameAsTheToolkitsReducedDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("denominator");

    const QImage photo = TestImages::photo(QSize(1600, 1200), 11);
    const QImage grey = photo.convertToFormat(QImage::Format_Grayscale8);
    // Each denominator gets a baseline and a progressive row of the same picture.
    for (int d : {1, 2, 4, 8}) {
        QTest::addRow("baseline 1/%d", d) << TestImages::jpeg(photo) << d;
        QTest::addRow("progressive 1/%d", d) << TestImages::jpeg(photo, true) << d;
    }
    QTest::newRow("grey progressive 1/8") << TestImages::jpeg(grey, true) << 8;
    QTest::newRow("grey baseline 1/4") << TestImages::jpeg(grey) << 4;
}

void TestJpegPreviewDecoder::sameAsTheToolkitsReducedDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, denominator);

    const QImage ours = JpegPreviewDecoder::decode(bytes, denominator);
    const QImage theirs = toolkitDecoding(bytes, denominator);
    // With denominator 4, 1600x1200 must come out as 400x300; both images are converted to RGB32
    // so that only pixels are compared.
    QCOMPARE(ours.size(), QSize(1600, 1200) / denominator);
    QCOMPARE(ours.convertToFormat(QImage::Format_RGB32),
             theirs.convertToFormat(QImage::Format_RGB32));
}

void TestJpegPreviewDecoder::skipsUnusedScans()
{
    const QImage photo = TestImages::photo(QSize(800, 600), 12);
    QVERIFY(JpegPreviewDecoder::scansForEighth(TestImages::jpeg(photo)).isEmpty());

    const QByteArray progressive = TestImages::jpeg(photo, true, 6);
    const QByteArray dcOnly = JpegPreviewDecoder::scansForEighth(progressive);
    QVERIFY(!dcOnly.isEmpty());
    // The result must be less than a third of the progressive file's size.
    QVERIFY2(dcOnly.size() * 3 < progressive.size(), "the luma AC scans were kept");
    // Still a whole JPEG file of the same picture.
    QBuffer buffer;
    buffer.setData(dcOnly);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(800, 600));
}

void TestJpegPreviewDecoder::notAJpeg()
{
    QVERIFY(JpegPreviewDecoder::decode(QByteArray("not a picture"), 8).isNull());
    QVERIFY(JpegPreviewDecoder::decode(QByteArray(), 1).isNull());
    // A bare start marker alone gives no result.
    QVERIFY(JpegPreviewDecoder::scansForEighth(QByteArray("\xff\xd8\xff", 3)).isEmpty());
    const QByteArray whole = TestImages::jpeg(TestImages::photo(QSize(64, 64)), true);
    // A whole, valid JPEG still gives a null image with denominator 3, which is not one of 1, 2, 4
    // and 8.
    QVERIFY(JpegPreviewDecoder::decode(whole, 3).isNull());
}

QTEST_MAIN(TestJpegPreviewDecoder)
#include "tst_jpegpreviewdecoder.moc"
