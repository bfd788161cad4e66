// Picture files are looked at before they are decoded: files that would
// hang the program (FIFOs, devices) or exhaust the machine (a few bytes
// claiming billions of pixels) are refused, as background and as tile,
// whether the format's decoder tells its size or the header is read here.

#include "decodereservation.h"
#include "imageguard.h"
#include "montageproject.h"
#include "paralleljobs.h"
#include "picturebombs.h"
#include "tileentry.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

class TestImageGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void headerSizes_data();
    void headerSizes();
    void peakBytes_data();
    void peakBytes();
    void loadCostGrowsWithClaim_data();
    void loadCostGrowsWithClaim();
    void bombTileIsWhite_data();
    void bombTileIsWhite();
    void backgroundFileRefused_data();
    void backgroundFileRefused();
    void compositionWithRefusedTiles();
    void jobsRunOnTheThreadsThatStart_data();
    void jobsRunOnTheThreadsThatStart();
    void reservationsShareTheCapacity();

private:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
    bool haveFifo = false;
};

void TestImageGuard::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    QVERIFY(picture.save(path(QStringLiteral("good.png"))));
    QVERIFY(picture.save(path(QStringLiteral("good.jpg"))));
    QVERIFY(writeFile(path(QStringLiteral("bomb.png")), pngBomb(65535, 65535)));
    QVERIFY(writeFile(path(QStringLiteral("bomb.jpg")), jpegBomb(60000, 60000)));
    QVERIFY(QFileInfo(path(QStringLiteral("bomb.jpg"))).size() < 2048);
    // A PNG cut inside its header.
    QVERIFY(writeFile(path(QStringLiteral("cut.png")), pngBomb(100, 100).left(20)));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    // Headers beyond MaxPixels, in formats whose decoders tell no size
    // (bomb.*), and headers within it that a few dozen bytes cannot hold
    // (claim.*).
    for (const char *format : {"tga", "pcx", "hdr", "sgi", "ras", "mng", "icns"}) {
        const quint32 side = QByteArray("tga pcx sgi").contains(format) ? 65535 : 100000;
        QVERIFY(writeFile(path(QStringLiteral("bomb.%1").arg(QLatin1String(format))),
                          headerBomb(format, side, side)));
    }
    for (const char *format : {"tga", "pcx", "sgi", "ras", "psd"}) {
        const QByteArray bytes = headerBomb(format, 8000, 8000);
        QVERIFY(bytes.size() < 600);
        QVERIFY(writeFile(path(QStringLiteral("claim.%1").arg(QLatin1String(format))), bytes));
    }
    QVERIFY(writeFile(path(QStringLiteral("endless.png")), pngBomb(4294967295u, 4294967295u)));
    QVERIFY(writeFile(path(QStringLiteral("bomb.ora")), openRasterFile(pngBomb(100000, 100000))));
    // An icon file whose one picture is JPEG 2000, whose size is read
    // neither by the decoder nor here.
    const QByteArray jpeg2000("\0\0\0\x0c" "jP  \r\n\x87\n\0\0\0\x14" "ftypjp2 \0\0\0\0jp2 ", 32);
    QVERIFY(writeFile(path(QStringLiteral("unmeasured.icns")),
                      QByteArray("icns\0\0\0\x30ic10\0\0\0\x28", 16) + jpeg2000));
    haveFifo = makeFifo(path(QStringLiteral("fifo.jpg")));
}

void TestImageGuard::verdicts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("verdict");
    QTest::newRow("png") << "good.png" << int(ImageGuard::Decodable);
    QTest::newRow("jpeg") << "good.jpg" << int(ImageGuard::Decodable);
    QTest::newRow("missing") << "none.png" << int(ImageGuard::Missing);
    QTest::newRow("folder") << "folder.png" << int(ImageGuard::NotAFile);
    QTest::newRow("fifo") << "fifo.jpg" << int(ImageGuard::NotAFile);
    QTest::newRow("cut header") << "cut.png" << int(ImageGuard::Damaged);
    QTest::newRow("png bomb") << "bomb.png" << int(ImageGuard::TooLarge);
    QTest::newRow("jpeg bomb") << "bomb.jpg" << int(ImageGuard::TooLarge);
    for (const char *format : {"tga", "pcx", "hdr", "sgi", "ras", "mng", "icns", "ora"})
        QTest::newRow(QByteArray(format).append(" bomb").constData())
            << QStringLiteral("bomb.%1").arg(QLatin1String(format)) << int(ImageGuard::TooLarge);
    for (const char *format : {"tga", "pcx", "sgi", "ras", "psd"})
        QTest::newRow(QByteArray(format).append(" claim beyond its file").constData())
            << QStringLiteral("claim.%1").arg(QLatin1String(format)) << int(ImageGuard::Damaged);
    QTest::newRow("size not known before decoding") << "unmeasured.icns" << int(ImageGuard::SizeUnknown);
}

void TestImageGuard::verdicts()
{
    QFETCH(QString, name);
    QFETCH(int, verdict);
    if (name.startsWith(QLatin1String("fifo")) && !haveFifo)
        QSKIP("this system makes no named pipes");
    const QByteArray suffix = QFileInfo(name).suffix().toLatin1();
    if (!QImageReader::supportedImageFormats().contains(suffix == "sgi" ? "rgb" : suffix))
        QSKIP("no reader of this format here");
    QSize size;
    QCOMPARE(int(ImageGuard::check(path(name), &size)), verdict);
    if (verdict == ImageGuard::TooLarge)
        QVERIFY(qint64(size.width()) * size.height() > ImageGuard::MaxPixels);
    // read() refuses exactly what check() refuses, without decoding.
    ImageGuard::Verdict readVerdict = ImageGuard::Decodable;
    const QImage image = ImageGuard::read(path(name), &readVerdict);
    QCOMPARE(int(readVerdict), verdict);
    QCOMPARE(image.isNull(), verdict != ImageGuard::Decodable);
    QCOMPARE(ImageGuard::reason(ImageGuard::Verdict(verdict)).isEmpty(), verdict == ImageGuard::Decodable);
}

void TestImageGuard::headerSizes_data()
{
    QTest::addColumn<QByteArray>("format");
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        QTest::newRow(format.constData()) << format;
    QTest::newRow("hdr (made here)") << QByteArray("hdr");
    QTest::newRow("ras (made here)") << QByteArray("ras");
    QTest::newRow("ora (made here)") << QByteArray("ora");
}

// Every format this machine writes, and two it only reads: a small real
// picture is Decodable, with the size it decodes to, whether its decoder
// tells the size or its header is read here.
void TestImageGuard::headerSizes()
{
    QFETCH(QByteArray, format);
    const QString name = path(QStringLiteral("sample.%1").arg(QLatin1String(format)));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    if (format == "hdr" || format == "ras") {
        QVERIFY(writeFile(name, plainPicture(format, 300, 200)));
    } else if (format == "ora") {
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "png"));
        QVERIFY(writeFile(name, openRasterFile(png)));
    } else {
        QImageWriter writer(name, format);
        if (!writer.write(picture))
            QSKIP("this format is not written here");
    }
    const QImage decoded = QImageReader(name).read();
    if (decoded.isNull())
        QSKIP("this format is not read back here");
    QSize size;
    QCOMPARE(int(ImageGuard::check(name, &size)), int(ImageGuard::Decodable));
    if (format == "icns")
        QVERIFY(QRect(QPoint(), size).contains(QRect(QPoint(), decoded.size())));
    else
        QCOMPARE(size, decoded.size());
}

void TestImageGuard::peakBytes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("bytesPerPixel");
    // Decoded as RGB32 or premultiplied: converted and scaled in place.
    QTest::newRow("RGB32") << int(QImage::Format_RGB32) << 4.0;
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << 4.0;
    // Anything else: the decoded picture and a 32-bit copy at once.
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32) << 8.0;
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << 5.0;
    QTest::newRow("RGB888") << int(QImage::Format_RGB888) << 7.0;
    QTest::newRow("16 bits a channel") << int(QImage::Format_RGBA64) << 12.0;
    QTest::newRow("one bit") << int(QImage::Format_Mono) << 4.125;
    QTest::newRow("not told") << int(QImage::Format_Invalid) << 8.0;
}

void TestImageGuard::peakBytes()
{
    QFETCH(int, format);
    QFETCH(double, bytesPerPixel);
    const QSize size(4000, 2000);
    QCOMPARE(ImageGuard::peakBytes(size, QImage::Format(format)), qint64(bytesPerPixel * 8000000));
    QCOMPARE(ImageGuard::peakBytes(size, QImage::Format(format), 1234), qint64(bytesPerPixel * 8000000) + 1234);
    // Beyond MaxPixels nothing fits; within, the budget decides.
    QVERIFY(!ImageGuard::fitsBudget(QSize(40000, 30000), QImage::Format(format)));
    QCOMPARE(ImageGuard::fitsBudget(size, QImage::Format(format)),
             ImageGuard::peakBytes(size, QImage::Format(format)) <= ImageGuard::decodeBudgetBytes());
}

void TestImageGuard::loadCostGrowsWithClaim_data()
{
    QTest::addColumn<QString>("smaller");
    QTest::addColumn<QString>("larger");
    QTest::newRow("40 x 30 to 65535 x 65535") << "good.png" << "bomb.png";
    QTest::newRow("65535 x 65535 to 4294967295 x 4294967295") << "bomb.png" << "endless.png";
}

// The work a tile is expected to take grows with the size its header
// claims, without overflowing for the largest sizes a PNG header holds.
void TestImageGuard::loadCostGrowsWithClaim()
{
    QFETCH(QString, smaller);
    QFETCH(QString, larger);
    const qint64 small = TileEntry(path(smaller)).estimatedLoadCost();
    const qint64 large = TileEntry(path(larger)).estimatedLoadCost();
    QVERIFY(small > 0);
    QVERIFY2(large > small, qPrintable(QStringLiteral("%1 <= %2").arg(large).arg(small)));
}

void TestImageGuard::bombTileIsWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("decodeSize");
    for (const char *name : {"bomb.png", "bomb.jpg", "fifo.jpg", "folder.png", "bomb.tga", "claim.psd"}) {
        QTest::newRow(QByteArray(name).append(" reduced").constData()) << name << int(TileEntry::ReducedSize);
        QTest::newRow(QByteArray(name).append(" full").constData()) << name << int(TileEntry::FullSize);
    }
}

// Refused tiles are white and counted unreadable; nothing is decoded (a
// decoded bomb would take gigabytes, a FIFO would never return).
void TestImageGuard::bombTileIsWhite()
{
    QFETCH(QString, name);
    QFETCH(int, decodeSize);
    if (name.startsWith(QLatin1String("fifo")) && !haveFifo)
        QSKIP("this system makes no named pipes");
    TileEntry entry(path(name));
    QCOMPARE(entry.estimatedLoadCost() >= 0, true);
    entry.load(QSize(20, 20), TileEntry::DecodeSize(decodeSize));
    QVERIFY(!entry.readable);
    QCOMPARE(entry.image.size(), QSize(20, 20));
    QCOMPARE(entry.image.pixel(10, 10), qRgb(255, 255, 255));

    TileEntry good(path(QStringLiteral("good.png")));
    good.load(QSize(20, 20), TileEntry::DecodeSize(decodeSize));
    QVERIFY(good.readable);
    QCOMPARE(QColor(good.image.pixel(10, 10)).red(), 200);
}

void TestImageGuard::backgroundFileRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("png bomb") << "bomb.png" << "too large";
    QTest::newRow("jpeg bomb") << "bomb.jpg" << "too large";
    QTest::newRow("tga bomb") << "bomb.tga" << "too large to decode (65535 x 65535 pixels";
    QTest::newRow("hdr bomb") << "bomb.hdr" << "too large to decode (100000 x 100000 pixels";
    QTest::newRow("psd claim beyond its file") << "claim.psd" << "damaged or not a picture";
    QTest::newRow("fifo") << "fifo.jpg" << "not a regular file";
    QTest::newRow("cut header") << "cut.png" << "damaged or not a picture";
    QTest::newRow("missing") << "none.png" << "does not exist";
}

void TestImageGuard::backgroundFileRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    if (name.startsWith(QLatin1String("fifo")) && !haveFifo)
        QSKIP("this system makes no named pipes");
    MontageProject *project = MontageProject::instance();
    QImage kept(8, 6, QImage::Format_ARGB32);
    kept.fill(Qt::blue);
    project->setBackground(kept);
    QString error;
    QVERIFY(!project->setBackgroundFile(path(name), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Nothing changed.
    QCOMPARE(project->background(), kept);
}

// Refused tiles among readable ones: the mosaic is made, the refused tiles'
// cells are white.
void TestImageGuard::compositionWithRefusedTiles()
{
    MontageProject *project = MontageProject::instance();
    QImage background(120, 90, QImage::Format_ARGB32);
    background.fill(qRgb(90, 90, 90));
    project->setBackground(background);
    QStringList tiles{path(QStringLiteral("bomb.png")), path(QStringLiteral("good.png")),
                      path(QStringLiteral("bomb.jpg"))};
    if (haveFifo)
        tiles << path(QStringLiteral("fifo.jpg"));
    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.matchColor = false;
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    QCOMPARE(mosaic.size(), QSize(2000, 1500));
    QSet<QRgb> colours;
    for (int y = 10; y < mosaic.height(); y += 20)
        for (int x = 10; x < mosaic.width(); x += 20)
            colours.insert(mosaic.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{qRgb(255, 255, 255), qRgb(200, 40, 40)}));
}

void TestImageGuard::jobsRunOnTheThreadsThatStart_data()
{
    QTest::addColumn<int>("startLimit");
    QTest::newRow("no thread starts") << 0;
    QTest::newRow("one thread starts") << 1;
    QTest::newRow("all start") << -1;
}

// When the system refuses threads, every job still runs exactly once, on
// the threads that did start (at least the calling one), and the call ends.
void TestImageGuard::jobsRunOnTheThreadsThatStart()
{
    QFETCH(int, startLimit);
    const int count = 200;
    std::vector<std::atomic_int> runs(count);
    QMutex mutex;
    QSet<int> workers;
    QSet<QThread *> threads;
    setParallelJobThreadStartLimit(startLimit);
    runParallelJobs(count, 4, [&](int job, int worker) {
        ++runs[size_t(job)];
        QMutexLocker lock(&mutex);
        workers.insert(worker);
        threads.insert(QThread::currentThread());
        QThread::usleep(200); // gives every started worker a share
    });
    setParallelJobThreadStartLimit(-1);
    for (int i = 0; i < count; ++i)
        QCOMPARE(runs[size_t(i)].load(), 1);
    const int started = startLimit < 0 ? 3 : startLimit;
    QVERIFY(workers.size() <= started + 1);
    QVERIFY(threads.size() <= started + 1);
    QVERIFY(workers.contains(0));
    for (int worker : qAsConst(workers))
        QVERIFY(worker >= 0 && worker <= started);

    // A whole composition finishes on the calling thread alone, with the
    // same mosaic as on all threads.
    MontageProject *project = MontageProject::instance();
    QImage background(160, 90, QImage::Format_ARGB32);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x)
            background.setPixel(x, y, qRgb(x, y * 2, 100));
    project->setBackground(background);
    project->setTilePaths({path(QStringLiteral("good.png")), path(QStringLiteral("good.jpg"))});
    const QRandomGenerator start = project->random();
    QImage reference;
    QVERIFY(project->compose(MontageSettings(), reference));
    project->random() = start;
    setParallelJobThreadStartLimit(startLimit);
    QImage mosaic;
    const bool made = project->compose(MontageSettings(), mosaic);
    setParallelJobThreadStartLimit(-1);
    QVERIFY(made);
    QCOMPARE(mosaic, reference);
}

// Reservations together never hold more than the capacity; one larger than
// the capacity runs alone.
void TestImageGuard::reservationsShareTheCapacity()
{
    const qint64 capacity = DecodeReservation::capacity();
    DecodeReservation::setCapacity(1000);
    DecodeReservation::resetPeak();
    std::atomic_int done(0);
    runParallelJobs(40, 6, [&](int job, int) {
        const DecodeReservation memory(job % 5 == 0 ? 5000 : 300);
        QVERIFY(memory.isHeld());
        QThread::usleep(500);
        ++done;
    });
    QCOMPARE(done.load(), 40);
    QVERIFY(DecodeReservation::peakHeld() <= 1000);
    QVERIFY(DecodeReservation::peakHeld() >= 300);
    // An abort ends a wait without holding anything.
    {
        const DecodeReservation all(1000);
        std::atomic_bool abort(true);
        const DecodeReservation more(10, &abort);
        QVERIFY(!more.isHeld());
    }
    DecodeReservation::setCapacity(capacity);
}

QTEST_GUILESS_MAIN(TestImageGuard)
#include "tst_imageguard.moc"
