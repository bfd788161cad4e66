// Thumbnail tasks fill the tile cache with the cells of the next generation:
// that generation then decodes nothing and makes the same mosaic, and the
// thumbnails look as they do without a cache.

#include "iqtilereadingthread.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "testimages.h"
#include "tilelibrary.h"

#include <QIcon>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

class TestThumbnailCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thumbnailsFillTheCache_data();
    void thumbnailsFillTheCache();

private:
    QList<QImage> thumbnails(TileLibrary *library);

    QTemporaryDir dir;
    QStringList tiles;
};

void TestThumbnailCache::initTestCase()
{
    QVERIFY(dir.isValid());
    // A large JPEG (decoded reduced), a PNG with transparency and a small BMP.
    const QString jpeg = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(TestImages::writeFile(jpeg, TestImages::jpeg(TestImages::photo(QSize(900, 600), 3))));
    QImage withAlpha = TestImages::photo(QSize(200, 260), 4).convertToFormat(QImage::Format_ARGB32);
    withAlpha.setPixelColor(100, 100, QColor(200, 10, 10, 90));
    const QString png = dir.filePath(QStringLiteral("alpha.png"));
    QVERIFY(TestImages::save(withAlpha, png));
    const QString bmp = dir.filePath(QStringLiteral("small.bmp"));
    QVERIFY(TestImages::save(TestImages::photo(QSize(40, 30), 5), bmp));
    tiles << jpeg << png << bmp;
    MontageProject::instance()->setBackground(TestImages::photo(QSize(300, 200), 6));
    MontageProject::instance()->setTilePaths(tiles);
}

// The thumbnails of the tiles, made by tasks on a pool as the tiles page
// makes them, with `library` as the project's cache.
QList<QImage> TestThumbnailCache::thumbnails(TileLibrary *library)
{
    MontageProject::instance()->setTileLibrary(library);
    QThreadPool pool;
    QList<QImage> images;
    for (int i = 0; i < tiles.size(); ++i)
        images << QImage();
    int done = 0;
    for (int i = 0; i < tiles.size(); ++i) {
        auto *task = new IQTileReadingThread(tiles.at(i), i);
        task->setAutoDelete(false);
        connect(task, &IQTileReadingThread::readFinished, this, [&](const QIcon &icon, int index) {
            images[index] = icon.pixmap(120, 120).toImage();
            ++done;
        });
        pool.start(task);
    }
    pool.waitForDone();
    [&] { QTRY_COMPARE_WITH_TIMEOUT(done, tiles.size(), 10000); }();
    MontageProject::instance()->setTileLibrary(nullptr);
    return images;
}

void TestThumbnailCache::thumbnailsFillTheCache_data()
{
    QTest::addColumn<int>("tileSize");
    QTest::newRow("default tile size") << 0;
    QTest::newRow("tile size set on the mosaic page") << 34;
}

void TestThumbnailCache::thumbnailsFillTheCache()
{
    QFETCH(int, tileSize);
    QTemporaryDir folder;
    TileLibrary library(folder.path(), 64 << 20, 64 << 20);
    if (tileSize > 0)
        library.setPreferredCellSize(QSize(tileSize, tileSize));
    MontageSettings settings;
    settings.columnCount = 60;
    if (tileSize > 0)
        settings.tileWidth = settings.tileHeight = tileSize;

    const QList<QImage> plain = thumbnails(nullptr);
    const QList<QImage> filling = thumbnails(&library);
    QCOMPARE(filling, plain);
    QCOMPARE(library.statistics().decodes, tiles.size());

    // The generation that follows takes every cell from memory.
    MontageProject *project = MontageProject::instance();
    const QRandomGenerator random = project->random();
    QImage reference;
    QVERIFY(project->compose(settings, reference));
    project->random() = random;
    project->setTileLibrary(&library);
    QImage cached;
    QVERIFY(project->compose(settings, cached));
    project->setTileLibrary(nullptr);
    QCOMPARE(cached, reference);
    QCOMPARE(library.statistics().decodes, tiles.size());
    QCOMPARE(library.statistics().memoryHits, tiles.size());
}

QTEST_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
