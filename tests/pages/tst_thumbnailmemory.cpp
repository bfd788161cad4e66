// Thumbnail tasks decode within one shared memory budget, so huge pictures
// are decoded a few at a time; files that would hang or exhaust the
// program get an empty thumbnail.

#include "decodereservation.h"
#include "iqtilereadingthread.h"
#include "picturebombs.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

class TestThumbnailMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tasksShareTheBudget();
    void refusedFilesGiveEmptyThumbnails();

private:
    QTemporaryDir dir;
    QStringList pictures;
};

void TestThumbnailMemory::initTestCase()
{
    QVERIFY(dir.isValid());
    for (int i = 0; i < 8; ++i) {
        QImage picture(1200, 800, QImage::Format_RGB32);
        picture.fill(qRgb(30 * i, 200 - 20 * i, 90));
        const QString path = QDir(dir.path()).filePath(QStringLiteral("scan%1.png").arg(i));
        QVERIFY(picture.save(path));
        pictures << path;
    }
}

// Eight pictures of about 3.8 MB decoded, in a pool of five threads, under
// a budget of two and a half pictures: never more than the budget is held
// at once, and every thumbnail is the one made without a budget.
void TestThumbnailMemory::tasksShareTheBudget()
{
    QList<QImage> expected;
    for (const QString &path : qAsConst(pictures))
        expected << IQTileReadingThread::thumbnail(path);

    const qint64 capacity = DecodeReservation::capacity();
    const qint64 picture = 1200 * 800 * 4;
    DecodeReservation::setCapacity(picture * 5 / 2);
    DecodeReservation::resetPeak();
    QThreadPool pool;
    pool.setMaxThreadCount(5);
    QList<QImage> made;
    for (int i = 0; i < pictures.size(); ++i)
        made << QImage();
    int finished = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        auto *task = new IQTileReadingThread(pictures.at(i), i);
        task->setAutoDelete(false); // deletes itself once it has handed over
        connect(task, &IQTileReadingThread::readFinished, this, [&made, &finished](const QIcon &icon, int index) {
            made[index] = icon.pixmap(120, 120).toImage();
            ++finished;
        });
        pool.start(task);
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished, pictures.size(), 60000);
    pool.waitForDone();
    const qint64 peak = DecodeReservation::peakHeld();
    DecodeReservation::setCapacity(capacity);
    QVERIFY2(peak <= picture * 5 / 2, qPrintable(QString::number(peak)));
    QVERIFY(peak >= picture);
    for (int i = 0; i < pictures.size(); ++i)
        QCOMPARE(made.at(i).convertToFormat(QImage::Format_ARGB32),
                 QIcon(QPixmap::fromImage(expected.at(i))).pixmap(120, 120).toImage()
                     .convertToFormat(QImage::Format_ARGB32));
}

void TestThumbnailMemory::refusedFilesGiveEmptyThumbnails()
{
    const QString bomb = QDir(dir.path()).filePath(QStringLiteral("bomb.png"));
    QVERIFY(writeFile(bomb, pngBomb(65535, 65535)));
    const QString jpegBombPath = QDir(dir.path()).filePath(QStringLiteral("bomb.jpg"));
    QVERIFY(writeFile(jpegBombPath, jpegBomb(60000, 60000)));
    QStringList paths{bomb, jpegBombPath};
    const QString fifo = QDir(dir.path()).filePath(QStringLiteral("fifo.jpg"));
    if (makeFifo(fifo))
        paths << fifo;
    for (const QString &path : qAsConst(paths)) {
        const QImage thumbnail = IQTileReadingThread::thumbnail(path);
        QCOMPARE(thumbnail.size(), QSize(120, 120));
        for (int y = 0; y < 120; y += 7)
            for (int x = 0; x < 120; x += 7)
                QCOMPARE(qAlpha(thumbnail.pixel(x, y)), 0);
    }
}

QTEST_MAIN(TestThumbnailMemory)
#include "tst_thumbnailmemory.moc"
