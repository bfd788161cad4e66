// The generation task: one mosaic delivered once, the task gone afterwards.

#include "iqmontagethread.h"
#include "montageproject.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

class TestMontageThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deliversOnceAndDeletesItself_data();
    void deliversOnceAndDeletesItself();
    void keepsItsOwnSettings();
    void reportsGrowingPercentages();
    void cancelLeavesTheRandomSequence_data();
    void cancelLeavesTheRandomSequence();

private:
    // The project with one tile and a 400 x 300 background, or none.
    MontageProject *prepareProject(bool withBackground = true);

    QTemporaryDir dir;
    QString tilePath;
};

void TestMontageThread::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage tile(20, 20, QImage::Format_RGB32);
    tile.fill(Qt::red);
    tilePath = dir.filePath(QStringLiteral("tile.png"));
    QVERIFY(tile.save(tilePath));
}

MontageProject *TestMontageThread::prepareProject(bool withBackground)
{
    MontageProject *project = MontageProject::instance();
    QImage background(400, 300, QImage::Format_ARGB32);
    background.fill(qRgb(10, 100, 200));
    project->setBackground(withBackground ? background : QImage());
    project->setTilePaths({tilePath});
    return project;
}

void TestMontageThread::deliversOnceAndDeletesItself_data()
{
    QTest::addColumn<bool>("withBackground");
    QTest::newRow("mosaic") << true;
    QTest::newRow("null background") << false;
}

void TestMontageThread::deliversOnceAndDeletesItself()
{
    QFETCH(bool, withBackground);
    // The run protocol: the result to a GUI-thread receiver, the task deleted
    // when its thread has finished.
    MontageSettings settings;
    QPointer<IQMontageThread> task = new IQMontageThread(prepareProject(withBackground), settings);
    QList<QImage> received;
    QObject receiver;
    connect(task, &IQMontageThread::montageFinished, &receiver,
            [&received](const QImage &image) { received << image; });
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    QSignalSpy finished(task, &QThread::finished);
    task->start(QThread::InheritPriority);
    // The task may finish before a wait could start, so poll the count.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(task.isNull(), 10000);
    QCOMPARE(received.size(), 1);
    if (withBackground) {
        QCOMPARE(received.first().size(), QSize(2000, 1500));
        QCOMPARE(received.first().format(), QImage::Format_ARGB32);
    } else {
        QVERIFY(received.first().isNull());
    }
}

// A task keeps the record it was created with.
void TestMontageThread::keepsItsOwnSettings()
{
    MontageSettings settings;
    settings.tileWidth = settings.tileHeight = 10;
    IQMontageThread *task = new IQMontageThread(prepareProject(), settings);
    settings.tileWidth = settings.tileHeight = 30;
    QImage result;
    connect(task, &IQMontageThread::montageFinished, this, [&result](const QImage &image) { result = image; });
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    QSignalSpy finished(task, &QThread::finished);
    task->start(QThread::InheritPriority);
    // The task may finish before a wait could start, so poll the count.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(result.size(), QSize(1000, 750), 10000);
}

// Three tiles, so that every pick draws from the random sequence.
static QStringList threeTiles(const QTemporaryDir &dir)
{
    QStringList paths;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        QImage tile(20, 20, QImage::Format_RGB32);
        tile.fill(colours[i]);
        paths << dir.filePath(QStringLiteral("colour%1.png").arg(i));
        tile.save(paths.last());
    }
    return paths;
}

// The percentages grow from the first report to 100 at the end.
void TestMontageThread::reportsGrowingPercentages()
{
    MontageProject *project = prepareProject();
    project->setTilePaths(threeTiles(dir));
    IQMontageThread task(project, MontageSettings());
    QList<int> percents;
    connect(&task, &IQMontageThread::montageProgress, &task,
            [&percents](int percent) { percents << percent; }, Qt::DirectConnection);
    QImage mosaic;
    connect(&task, &IQMontageThread::montageFinished, &task,
            [&mosaic](const QImage &image) { mosaic = image; }, Qt::DirectConnection);
    task.run();
    QCOMPARE(mosaic.size(), QSize(2000, 1500));
    QVERIFY(percents.size() >= 2);
    QVERIFY(percents.first() >= 0);
    QCOMPARE(percents.last(), 100);
    for (int i = 1; i < percents.size(); ++i)
        QVERIFY(percents[i] > percents[i - 1]);
}

void TestMontageThread::cancelLeavesTheRandomSequence_data()
{
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("at the first report") << false;
    // Heard only once the mosaic is complete: still cancelled.
    QTest::newRow("at the last report") << true;
}

// A cancelled generation delivers a null image and leaves the random
// sequence where it was, so the next mosaic is the one it would have been.
void TestMontageThread::cancelLeavesTheRandomSequence()
{
    QFETCH(bool, atEnd);
    MontageProject *project = prepareProject();
    project->setTilePaths(threeTiles(dir));
    const QRandomGenerator before = project->random();
    QImage expected;
    QVERIFY(project->compose(MontageSettings(), expected));
    project->random() = before;

    IQMontageThread task(project, MontageSettings());
    connect(&task, &IQMontageThread::montageProgress, &task, [&task, atEnd](int percent) {
        if (!atEnd || percent == 100)
            task.cancel();
    }, Qt::DirectConnection);
    QList<QImage> received;
    connect(&task, &IQMontageThread::montageFinished, &task,
            [&received](const QImage &image) { received << image; }, Qt::DirectConnection);
    task.run();
    QCOMPARE(received.size(), 1);
    QVERIFY(received.first().isNull());
    QCOMPARE(project->lastFailure(), MontageProject::Cancelled);
    QVERIFY(project->random() == before);

    QImage next;
    QVERIFY(project->compose(MontageSettings(), next));
    QVERIFY(next == expected);
}

QTEST_GUILESS_MAIN(TestMontageThread)
#include "tst_montagethread.moc"
