/*
 * Tests a threaded image reader by writing small pictures to a temporary folder and running
 * IQImageReadThread on each one the way the program does. Helper functions encode images in
 * memory, splice an Exif orientation tag into a JPEG, write bytes to disk and compare pixels
 * within a tolerance. readWithTask starts the task, waits until it has deleted itself, and checks
 * that readFinished arrived exactly once and in the test's own thread. The cases expect the
 * delivered image to honour the orientation tag, to come back as ARGB32, to be decoded by content
 * rather than by suffix, and to be null for missing or broken files.
 */
#include "iqimagereadthread.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Encodes the image into a QBuffer-backed byte array; if the writer fails, an empty array is
// returned instead of partial output.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Highest JPEG quality keeps the colours decoded later within the tolerance of the pixel
    // checks.
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(100);
    if (!writer.write(image))
        return QByteArray();
    return data;
}

// A JPEG of `image` carrying an Exif orientation tag. The JPEG writer
// stores no Exif, so a minimal APP1 segment is spliced in after the SOI
// marker: a big-endian TIFF header and one IFD with the orientation entry.
QByteArray jpegWithOrientation(const QImage &image, quint16 orientation)
{
    const QByteArray jpeg = encoded(image, "jpeg");
    // Without the two-byte start marker there is nowhere to splice the segment, so an empty array
    // is returned.
    if (!jpeg.startsWith("\xff\xd8"))
        return QByteArray();
    QByteArray exif;
    QDataStream stream(&exif, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    // The segment length counts itself but not the marker: 2 for the length field, 6 for the Exif
    // id, 8 for the TIFF header, 2 for the entry count, 12 for the one IFD entry and 4 for the
    // next-IFD offset, 34 in all.
    const quint16 length = 2 + 6 + 8 + 2 + 12 + 4;
    stream << quint16(0xffe1) << length;
    stream.writeRawData("Exif\0\0", 6);
    stream.writeRawData("MM", 2);
    stream << quint16(42) << quint32(8);                 // TIFF header, IFD0 at 8
    stream << quint16(1);                                // one entry
    // A SHORT fits in the entry's 4-byte value field, so the orientation is followed by two zero
    // padding bytes.
    stream << quint16(0x0112) << quint16(3) << quint32(1) // Orientation, SHORT, 1 value
           << orientation << quint16(0);
    stream << quint32(0);                                // no further IFD
    // The new segment sits right after the first two bytes, ahead of everything the encoder wrote.
    return jpeg.left(2) + exif + jpeg.mid(2);
}

bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Each colour channel may differ by up to tolerance, which absorbs JPEG loss; alpha must match
// exactly.
bool near(QRgb actual, QRgb expected, int tolerance)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance
            && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
            && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance
            && qAlpha(actual) == qAlpha(expected);
}

QByteArray describe(QRgb pixel)
{
    // Hexadecimal form of the pixel, used as the failure message.
    return QByteArray::number(pixel, 16);
}

// Runs a read task the way the program does (own thread, deleted when its
// thread has finished) and hands back what it delivered.
void readWithTask(const QString &fileName, QImage *result)
{
    auto *task = new IQImageReadThread(fileName);
    // The QPointer turns null once deleteLater has run, which is how the wait below knows that the
    // thread finished and the task is gone.
    QPointer<IQImageReadThread> alive(task);
    int deliveries = 0;
    QThread *deliveredIn = nullptr;
    // The receiver lives in the test thread, so the signal from the task's thread is queued and
    // the lambda runs here, as the last check confirms.
    QObject receiver;
    QObject::connect(task, &IQImageReadThread::readFinished, &receiver,
                     [&](const QImage &image) {
                         *result = image;
                         ++deliveries;
                         deliveredIn = QThread::currentThread();
                     });
    QObject::connect(task, &QThread::finished, task, &QObject::deleteLater);
    task->start(QThread::InheritPriority);
    // QTRY_VERIFY_WITH_TIMEOUT spins the event loop while polling, which delivers both the queued
    // result and the deferred delete.
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 20000);
    // Exactly one delivery is expected, whether the read succeeded or not.
    QCOMPARE(deliveries, 1);
    QCOMPARE(deliveredIn, QThread::currentThread());
}

} // namespace

class TestIQImageReadThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orientationTagIsApplied();
    void becomesArgb32_data();
    void becomesArgb32();
    void formatComesFromContent_data();
    void formatComesFromContent();
    void unreadableGivesNull_data();
    void unreadableGivesNull();

private:
    QTemporaryDir dir;
};

void TestIQImageReadThread::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
}

void TestIQImageReadThread::orientationTagIsApplied()
{
    // 32 x 16, stored sideways: red on the left, blue on the right. The tag
    // says the picture is seen upright after a quarter turn clockwise, which
    // brings the left half to the top.
    QImage stored(32, 16, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // Columns 0 to 15 become red; columns 16 to 31 stay blue.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    }
    const QString fileName = dir.filePath(QStringLiteral("sideways.jpg"));
    QVERIFY(writeFile(fileName, jpegWithOrientation(stored, 6)));
    {
        QImageReader plain(fileName);
        // Qt sees the tag but still reports the stored 32 x 16 size; the upright 16 x 32 image
        // appears only once the transformation is applied.
        QCOMPARE(plain.transformation(), QImageIOHandler::TransformationRotate90);
        QCOMPARE(plain.size(), QSize(32, 16));
    }

    QImage image;
    readWithTask(fileName, &image);
    // A failed check inside readWithTask returns only from the helper, so the test must stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(image.size(), QSize(16, 32));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // After the quarter turn, red fills rows 0 to 15 and blue fills rows 16 to 31, so (8, 6) must
    // be red and (8, 25) blue.
    QVERIFY2(near(image.pixel(8, 6), qRgb(255, 0, 0), 24), describe(image.pixel(8, 6)).constData());
    QVERIFY2(near(image.pixel(8, 25), qRgb(0, 0, 255), 24), describe(image.pixel(8, 25)).constData());
}

void TestIQImageReadThread::becomesArgb32_data()
{
    QTest::addColumn<QImage>("stored");
    QTest::addColumn<int>("storedFormat");
    QTest::addColumn<QRgb>("first");
    QTest::addColumn<QRgb>("last");

    QImage grey(4, 3, QImage::Format_Grayscale8);
    for (int y = 0; y < 3; ++y) {
        uchar *line = grey.scanLine(y);
        for (int x = 0; x < 4; ++x)
            line[x] = uchar(20 * (y * 4 + x));
    }
    QTest::newRow("8-bit grey") << grey << int(QImage::Format_Grayscale8)
                                << qRgb(0, 0, 0) << qRgb(220, 220, 220);

    QImage palette(4, 3, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(10, 200, 30), qRgb(250, 40, 90)});
    // Every pixel uses colour 0 except the last, (3, 2), which uses colour 1.
    palette.fill(0);
    palette.setPixel(3, 2, 1);
    QTest::newRow("palette") << palette << int(QImage::Format_Indexed8)
                             << qRgb(10, 200, 30) << qRgb(250, 40, 90);
}

void TestIQImageReadThread::becomesArgb32()
{
    QFETCH(QImage, stored);
    QFETCH(int, storedFormat);
    QFETCH(QRgb, first);
    QFETCH(QRgb, last);
    // The data tag names the file, so the rows don't overwrite each other's input.
    const QString fileName = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QLatin1String(".png"));
    QVERIFY(writeFile(fileName, encoded(stored, "png")));
    // The file really decodes to the narrow format.
    QCOMPARE(int(QImageReader(fileName).read().format()), storedFormat);

    QImage image;
    readWithTask(fileName, &image);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(4, 3));
    QCOMPARE(image.pixel(0, 0), first);
    QCOMPARE(image.pixel(3, 2), last);
}

void TestIQImageReadThread::formatComesFromContent_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("fileName");
    // Each file's suffix names a different format from its content, so a reader that trusted the
    // suffix would fail.
    QTest::newRow("PNG named .jpg") << QByteArray("png") << QStringLiteral("png-inside.jpg");
    QTest::newRow("BMP named .png") << QByteArray("bmp") << QStringLiteral("bmp-inside.png");
}

void TestIQImageReadThread::formatComesFromContent()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, fileName);
    QImage stored(5, 2, QImage::Format_RGB32);
    stored.fill(qRgb(12, 34, 56));
    // The last pixel differs from the fill, so a flipped or shifted decode is caught by the exact
    // comparisons of these lossless formats.
    stored.setPixel(4, 1, qRgb(200, 100, 0));
    const QString path = dir.filePath(fileName);
    QVERIFY(writeFile(path, encoded(stored, format.constData())));

    QImage image;
    readWithTask(path, &image);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(5, 2));
    QCOMPARE(image.pixel(0, 0), qRgb(12, 34, 56));
    QCOMPARE(image.pixel(4, 1), qRgb(200, 100, 0));
}

void TestIQImageReadThread::unreadableGivesNull_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");

    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(qRgb(90, 160, 40));
    const QByteArray png = encoded(picture, "png");
    const QByteArray jpeg = encoded(picture, "jpeg");
    // Null contents mark the missing-file row: nothing is written for it.
    QTest::newRow("missing file") << QStringLiteral("missing.png") << QByteArray();
    // Half of a valid file: the header can be read but the pixel data is cut off.
    QTest::newRow("truncated PNG") << QStringLiteral("truncated.png") << png.left(png.size() / 2);
    QTest::newRow("truncated JPEG") << QStringLiteral("truncated.jpg") << jpeg.left(jpeg.size() / 2);
    QTest::newRow("empty file") << QStringLiteral("empty.jpg") << QByteArray("");
    QTest::newRow("text") << QStringLiteral("text.png") << QByteArray("not a picture\n");
}

void TestIQImageReadThread::unreadableGivesNull()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    const QString path = dir.filePath(fileName);
    if (!contents.isNull())
        QVERIFY(writeFile(path, contents));
    else
        QVERIFY(!QFileInfo::exists(path));

    // The image starts out non-null, so the final check proves that the task delivered a null
    // image rather than leaving it untouched.
    QImage image(1, 1, QImage::Format_ARGB32);
    readWithTask(path, &image);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(image.isNull());
}

QTEST_GUILESS_MAIN(TestIQImageReadThread)
#include "tst_iqimagereadthread.moc"
