// Picture files are looked at before they are decoded: files that would
// hang the program (FIFOs, devices) or exhaust the machine (a few bytes
// claiming billions of pixels) are refused, as background and as tile.

#include "decodereservation.h"
#include "imageguard.h"
#include "montageproject.h"
#include "paralleljobs.h"
#include "picturebombs.h"
#include "tileentry.h"

#include <QDir>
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
}

void TestImageGuard::verdicts()
{
    QFETCH(QString, name);
    QFETCH(int, verdict);
    if (name.startsWith(QLatin1String("fifo")) && !haveFifo)
        QSKIP("this system makes no named pipes");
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

void TestImageGuard::bombTileIsWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("decodeSize");
    for (const char *name : {"bomb.png", "bomb.jpg", "fifo.jpg", "folder.png"}) {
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
