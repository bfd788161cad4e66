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

QTEST_GUILESS_MAIN(TestMontageThread)
#include "tst_montagethread.moc"
