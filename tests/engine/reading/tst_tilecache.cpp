// The tile cache: mosaics made from cached cells are the very mosaics made
// by decoding, from memory, from disk in a new cache, after a tile file was
// replaced, and whatever is wrong with the cache folder or its files (FIFOs,
// links to devices and folders in place of files are absent, never waited
// on); the bounds hold, the disk bound as the space the folder takes; the
// program and tesselon-cli share one folder.

#include "montageproject.h"
#include "montagesettings.h"
#include "tilecachefile.h"
#include "tileentry.h"
#include "tilelibrary.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// A picture no other tile looks like: a gradient turned by `seed`.
QImage tilePicture(int seed, const QSize &size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 4 + seed * 40) % 256, (y * 5 + seed * 70) % 256,
                                      ((x + y) * 3 + seed * 25) % 256));
    return image;
}

QStringList cellFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.cell")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

qint64 bytesIn(const QStringList &files)
{
    qint64 total = 0;
    for (const QString &file : files)
        total += QFileInfo(file).size();
    return total;
}

qint64 blocksOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_blocks) * 512 : 0;
}

// The disk space `folder` takes as `du` counts it: the blocks of the folder
// and of everything under it, links not followed.
qint64 spaceTaken(const QString &folder)
{
    qint64 total = blocksOf(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        total += blocksOf(it.next());
    return total;
}

// The count the cache keeps beside its cells; -1 when there is none.
qint64 keptCount(const QString &folder)
{
    QFile file(folder + QStringLiteral("/usage"));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 count = file.readAll().trimmed().toLongLong(&ok);
    return ok ? count : -1;
}

// Puts `kind` in place of the file `path`: a FIFO, a link to /dev/zero or a
// folder.
bool replaceWithOdd(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    return QDir().mkdir(path);
}

} // namespace

class TestTileCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void identicalMosaics_data();
    void identicalMosaics();
    void replacedTileIsNotServedStale_data();
    void replacedTileIsNotServedStale();
    void damagedFilesAreRebuilt_data();
    void damagedFilesAreRebuilt();
    void unusableFolder_data();
    void unusableFolder();
    void boundsHold();
    void diskBoundIsTheSpaceTaken();
    void oddFilesAreAbsent_data();
    void oddFilesAreAbsent();
    void keptCountIsChecked_data();
    void keptCountIsChecked();
    void sharedFolder();
    void reducedBackground_data();
    void reducedBackground();

private:
    QImage compose(const MontageSettings &settings, TileLibrary *library);
    // Loads the 20 x 20 cells of smallTiles[first] to smallTiles[last - 1]
    // through `library`, then trims it; false when a cell differs from the
    // one decoded without a cache.
    bool loadSmall(TileLibrary &library, int first, int last);

    QTemporaryDir pictures;
    QStringList tiles;
    QStringList smallTiles;
    QVector<QImage> smallCells;
    MontageSettings settings;
};

void TestTileCache::initTestCase()
{
    QVERIFY(pictures.isValid());
    // JPEG, PNG and BMP tiles, one with transparency, and one file that is
    // no picture (white, never cached).
    for (int i = 0; i < 6; ++i) {
        const char *suffix = i % 3 == 0 ? "jpg" : i % 3 == 1 ? "png" : "bmp";
        QImage picture = tilePicture(i, i == 4 ? QSize(300, 200) : QSize(64, 48));
        if (i == 1) {
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            picture.setPixelColor(3, 3, QColor(10, 20, 30, 100));
        }
        const QString path = pictures.filePath(QStringLiteral("tile%1.%2").arg(i).arg(QLatin1String(suffix)));
        QVERIFY(picture.save(path));
        tiles << path;
    }
    const QString broken = pictures.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
    file.close();
    tiles << broken;

    // Small tiles, loaded one by one: 20 x 20 cells of 1,2xx bytes each.
    for (int i = 0; i < 60; ++i) {
        const QString path = pictures.filePath(QStringLiteral("small%1.png").arg(i));
        QVERIFY(tilePicture(i + 20, QSize(24, 24)).save(path));
        smallTiles << path;
        TileEntry entry(path);
        entry.load(QSize(20, 20), TileEntry::FullSize);
        QVERIFY(entry.readable);
        smallCells << entry.image;
    }

    MontageProject *project = MontageProject::instance();
    project->setBackground(tilePicture(9, QSize(160, 120)));
    project->setTilePaths(tiles);
    settings.columnCount = 60;
    settings.tileWidth = settings.tileHeight = 10;
}

// A mosaic from the project's current random state, which is then restored:
// every call with the same settings picks the same tiles.
QImage TestTileCache::compose(const MontageSettings &options, TileLibrary *library)
{
    MontageProject *project = MontageProject::instance();
    const QRandomGenerator saved = project->random();
    project->setTileLibrary(library);
    QImage mosaic;
    project->compose(options, mosaic);
    project->setTileLibrary(nullptr);
    project->random() = saved;
    return mosaic;
}

bool TestTileCache::loadSmall(TileLibrary &library, int first, int last)
{
    bool same = true;
    for (int i = first; i < last; ++i) {
        TileEntry entry(smallTiles.at(i));
        library.load(entry, QSize(20, 20), TileEntry::FullSize);
        same = same && entry.readable && entry.image == smallCells.at(i);
    }
    library.trim();
    return same;
}

void TestTileCache::identicalMosaics_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("match");
    QTest::addColumn<int>("strength");
    QTest::newRow("random, tile, tint") << int(RandomChoice) << int(Tile) << true << 100;
    QTest::newRow("random, interlace, no tint") << int(RandomChoice) << int(Interlace) << false << 100;
    QTest::newRow("colour, tile, part tint") << int(ColorChoice) << int(Tile) << true << 60;
    QTest::newRow("colour, interlace, tint") << int(ColorChoice) << int(Interlace) << true << 100;
}

void TestTileCache::identicalMosaics()
{
    QFETCH(int, choice);
    QFETCH(int, mode);
    QFETCH(bool, match);
    QFETCH(int, strength);
    MontageSettings options = settings;
    options.tileChoice = choice;
    options.mode = MontageMode(mode);
    options.matchColor = match;
    options.tintStrength = strength;
    QTemporaryDir folder;
    const QImage reference = compose(options, nullptr);
    QVERIFY(!reference.isNull());

    TileLibrary cache(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(options, &cache), reference);
    const int decodes = cache.statistics().decodes;
    QVERIFY(decodes > 0);
    // Again in the same process: from memory, nothing decoded but the file
    // that is no picture (never kept).
    QCOMPARE(compose(options, &cache), reference);
    QCOMPARE(cache.statistics().decodes, decodes + 1);
    QVERIFY(cache.statistics().memoryHits > 0);

    // A new cache, as in the next run: from disk.
    TileLibrary restarted(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(options, &restarted), reference);
    QCOMPARE(restarted.statistics().decodes, 1);
    QCOMPARE(restarted.statistics().diskHits, decodes - 1);
}

void TestTileCache::replacedTileIsNotServedStale_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("rewritten in place") << true;
    QTest::newRow("replaced by another file") << false;
}

void TestTileCache::replacedTileIsNotServedStale()
{
    QFETCH(bool, inPlace);
    QTemporaryDir folder;
    // A BMP tile: another picture of the same size has the same file size.
    const QString tile = tiles.at(2);
    QVERIFY(tilePicture(2).save(tile)); // as made, whatever an earlier row left
    const qint64 originalSize = QFileInfo(tile).size();
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(tile).constData(), &before), 0);

    TileLibrary cache(folder.path(), 256 * MiB, 1024 * MiB);
    const QImage old = compose(settings, &cache);

    // The other picture, under the same name, with the old modification time.
    const QString other = pictures.filePath(QStringLiteral("other.bmp"));
    QVERIFY(tilePicture(7).save(other));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::ReadOnly));
    const QByteArray replacement = otherFile.readAll();
    otherFile.close();
    QCOMPARE(qint64(replacement.size()), originalSize);
    if (inPlace) {
        QFile file(tile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(replacement), qint64(replacement.size()));
        file.close();
        QFile::remove(other);
    } else {
        QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(tile).constData()), 0);
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(tile).constData(), times, 0), 0);

    const QImage reference = compose(settings, nullptr);
    QVERIFY(reference != old);
    QCOMPARE(compose(settings, &cache), reference);
    TileLibrary restarted(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(settings, &restarted), reference);

    QVERIFY(tilePicture(2).save(tile)); // the original back for the other tests
}

void TestTileCache::damagedFilesAreRebuilt_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("empty") << "empty";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("other version") << "version";
    QTest::newRow("one pixel byte changed") << "pixel";
    QTest::newRow("another tile's cell") << "swapped";
}

void TestTileCache::damagedFilesAreRebuilt()
{
    QFETCH(QString, damage);
    QTemporaryDir folder;
    const QImage reference = compose(settings, nullptr);
    TileLibrary first(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(settings, &first), reference);
    const QStringList files = cellFiles(folder.path());
    QVERIFY(files.size() >= 2);

    QByteArray firstContents;
    for (int i = 0; i < files.size(); ++i) {
        QFile file(files.at(i));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray data = file.readAll();
        if (i == 0)
            firstContents = data;
        if (damage == QLatin1String("empty"))
            data.clear();
        else if (damage == QLatin1String("truncated"))
            data.chop(data.size() / 3);
        else if (damage == QLatin1String("garbage"))
            for (int k = 0; k < data.size(); ++k)
                data[k] = char(k * 131 + 7);
        else if (damage == QLatin1String("version"))
            data[11] = char(TileCacheFile::Version + 1);
        else if (damage == QLatin1String("pixel"))
            data[data.size() - 1] = char(data.at(data.size() - 1) ^ 0x10);
        else if (damage == QLatin1String("swapped") && i + 1 < files.size()) {
            QFile next(files.at(i + 1));
            QVERIFY(next.open(QIODevice::ReadOnly));
            data = next.readAll();
        } else if (damage == QLatin1String("swapped")) {
            data = firstContents;
        }
        file.resize(0);
        file.seek(0);
        file.write(data);
    }

    TileLibrary second(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(settings, &second), reference);
    QCOMPARE(second.statistics().diskHits, 0);
    // Rewritten sound: the next run decodes only the file that is no picture.
    TileLibrary third(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(settings, &third), reference);
    QCOMPARE(third.statistics().decodes, 1);
}

void TestTileCache::unusableFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("a file instead of the folder") << "file";
    QTest::newRow("a file instead of a sub-folder") << "sub-file";
}

void TestTileCache::unusableFolder()
{
    QFETCH(QString, kind);
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("tiles"));
    const QImage reference = compose(settings, nullptr);
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else if (kind == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // Every sub-folder a cell could go to is a file.
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 256; ++i) {
            QFile file(folder + QStringLiteral("/%1").arg(i, 2, 16, QLatin1Char('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    TileLibrary cache(folder, 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(settings, &cache), reference);
    QCOMPARE(compose(settings, &cache), reference); // from memory all the same
    TileLibrary restarted(folder, 256 * MiB, 1024 * MiB);
    QCOMPARE(compose(settings, &restarted), reference);
    if (kind == QLatin1String("file"))
        QVERIFY(QFileInfo(folder).isFile());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestTileCache::boundsHold()
{
    QTemporaryDir folder;
    const QImage reference = compose(settings, nullptr);
    // Room for about two cells in memory; on disk for the folder, its count
    // and three cells, each in a sub-folder of its own, as the disk holds
    // them (whole blocks).
    const qint64 cell = 10 * 10 * 3;
    QFile probe(folder.filePath(QStringLiteral("probe")));
    QVERIFY(probe.open(QIODevice::WriteOnly) && probe.write("1", 1) == 1 && probe.flush());
    const qint64 block = qMax(qMax<qint64>(blocksOf(folder.path()), blocksOf(probe.fileName())), qint64(512));
    probe.close();
    QVERIFY(probe.remove());
    const qint64 diskBound = (2 + 3 * 2) * block;
    TileLibrary cache(folder.path(), 2 * (cell + 300), diskBound);
    QCOMPARE(compose(settings, &cache), reference);
    QVERIFY(cache.memoryBytes() <= 2 * (cell + 300));
    QVERIFY(cache.memoryBytes() > 0);
    const QStringList files = cellFiles(folder.path());
    QVERIFY(!files.isEmpty());
    QVERIFY(bytesIn(files) <= diskBound);
    QVERIFY2(spaceTaken(folder.path()) <= diskBound, qPrintable(QString::number(spaceTaken(folder.path()))));
    QCOMPARE(compose(settings, &cache), reference);
    QVERIFY(spaceTaken(folder.path()) <= diskBound);

    // No disk bound: nothing written at all.
    QTemporaryDir none;
    TileLibrary memoryOnly(none.path(), 256 * MiB, 0);
    QCOMPARE(compose(settings, &memoryOnly), reference);
    QVERIFY(QDir(none.path()).isEmpty());

    // Bounds beyond the largest (from a settings file, say) are narrowed.
    TileLibrary huge(none.path(), std::numeric_limits<qint64>::max(), qint64(INT_MAX) << 20);
    QCOMPARE(huge.memoryBound(), qint64(TileLibrary::MaxMemoryMB) * MiB);
    QCOMPARE(huge.diskBound(), qint64(TileLibrary::MaxDiskMB) * MiB);
    TileLibrary negative(none.path(), -1, -1);
    QCOMPARE(negative.memoryBound(), 0);
    QCOMPARE(negative.diskBound(), 0);
}

// Small cells take a whole block each: the folder's bound holds for the
// space it really takes, over several runs, whether the cache counts the
// folder or adds what it wrote to its kept count; the latest cells stay.
void TestTileCache::diskBoundIsTheSpaceTaken()
{
    QTemporaryDir folder;
    const qint64 bound = 160 * 1024;
    const int runs[][2] = {{0, 30}, {30, 35}, {35, 60}};
    for (const auto &run : runs) {
        TileLibrary cache(folder.path(), 256 * MiB, bound);
        QVERIFY(loadSmall(cache, run[0], run[1]));
        const qint64 taken = spaceTaken(folder.path());
        QVERIFY2(taken <= bound, qPrintable(QStringLiteral("%1 bytes taken").arg(taken)));
        QVERIFY(taken > bound / 2);
        // The kept count states at least what is there.
        QVERIFY2(keptCount(folder.path()) >= taken,
                 qPrintable(QStringLiteral("%1 counted, %2 taken").arg(keptCount(folder.path())).arg(taken)));
    }
    TileLibrary latest(folder.path(), 256 * MiB, bound);
    QVERIFY(loadSmall(latest, 55, 60));
    QCOMPARE(latest.statistics().diskHits, 5);
}

void TestTileCache::oddFilesAreAbsent_data()
{
    QTest::addColumn<bool>("cell"); // in place of the cells, or of the count
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO as cells") << true << "fifo";
    QTest::newRow("link to /dev/zero as cells") << true << "device";
    QTest::newRow("folder as cells") << true << "folder";
    QTest::newRow("FIFO as the count") << false << "fifo";
    QTest::newRow("link to /dev/zero as the count") << false << "device";
    QTest::newRow("folder as the count") << false << "folder";
}

// Anything but a regular file where the cache expects one is taken for a
// missing file, at once: the cell is decoded, and replaced by a sound file
// where the name is free of a folder; a count that cannot be read is made
// again by counting the folder.
void TestTileCache::oddFilesAreAbsent()
{
    QFETCH(bool, cell);
    QFETCH(QString, kind);
    QTemporaryDir folder;
    {
        TileLibrary first(folder.path(), 256 * MiB, 1024 * MiB);
        QVERIFY(loadSmall(first, 0, 5));
    }
    const QStringList targets = cell ? cellFiles(folder.path()) : QStringList{folder.filePath(QStringLiteral("usage"))};
    QCOMPARE(targets.size(), cell ? 5 : 1);
    for (const QString &target : targets)
        QVERIFY(replaceWithOdd(target, kind));

    TileLibrary second(folder.path(), 256 * MiB, 1024 * MiB);
    QVERIFY(loadSmall(second, 0, 10));
    QCOMPARE(second.statistics().diskHits, cell ? 0 : 5);
    QCOMPARE(second.statistics().decodes, cell ? 10 : 5);
    const bool replaced = kind != QLatin1String("folder");
    if (!cell)
        QCOMPARE(keptCount(folder.path()) >= 0, replaced);

    TileLibrary third(folder.path(), 256 * MiB, 1024 * MiB);
    QVERIFY(loadSmall(third, 0, 10));
    QCOMPARE(third.statistics().diskHits, cell && !replaced ? 5 : 10);
    for (const QString &target : targets)
        QCOMPARE(QFileInfo(target).isDir(), !replaced);
}

void TestTileCache::keptCountIsChecked_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("the largest number") << QByteArray("9223372036854775807\n");
    QTest::newRow("near the largest") << QByteArray("9223372036854775000");
    QTest::newRow("beyond the largest") << QByteArray("99999999999999999999");
    QTest::newRow("negative") << QByteArray("-4096");
    QTest::newRow("no number") << QByteArray("many");
}

// A count beside the cells that is no sound number is counted again, with
// no overflow, and the folder kept within its bound.
void TestTileCache::keptCountIsChecked()
{
    QFETCH(QByteArray, count);
    QTemporaryDir folder;
    const qint64 bound = 1024 * MiB;
    {
        TileLibrary first(folder.path(), 256 * MiB, bound);
        QVERIFY(loadSmall(first, 0, 10));
    }
    QFile file(folder.filePath(QStringLiteral("usage")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(count) == count.size());
    file.close();

    TileLibrary second(folder.path(), 256 * MiB, bound);
    QVERIFY(loadSmall(second, 10, 15));
    const qint64 taken = spaceTaken(folder.path());
    QVERIFY2(keptCount(folder.path()) >= taken && keptCount(folder.path()) <= bound,
             qPrintable(QStringLiteral("%1 counted, %2 taken").arg(keptCount(folder.path())).arg(taken)));
}

void TestTileCache::sharedFolder()
{
    // The program's cache location, whatever this program's own name.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Tesselon"));
    const QString program = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QCoreApplication::setApplicationName(name);
    QCOMPARE(TileLibrary::defaultFolder(), program + QLatin1String("/tiles"));
    QVERIFY(TileLibrary::defaultFolder().startsWith(QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"))));
}

void TestTileCache::reducedBackground_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("kept"); // whether the reduction comes from the cache
    QTest::newRow("JPEG") << QStringLiteral("jpg") << false << false << int(RandomChoice) << true;
    QTest::newRow("JPEG, frame") << QStringLiteral("jpg") << false << true << int(RandomChoice) << true;
    QTest::newRow("opaque PNG") << QStringLiteral("png") << false << false << int(RandomChoice) << true;
    QTest::newRow("PNG with alpha") << QStringLiteral("png") << true << false << int(RandomChoice) << false;
    QTest::newRow("JPEG, by colour") << QStringLiteral("jpg") << false << false << int(ColorChoice) << false;
}

// A background file that cannot be transparent is reduced once: later runs
// take the reduction from the cache without reading the picture, and make
// the same mosaic; a changed file is read again.
void TestTileCache::reducedBackground()
{
    QFETCH(QString, suffix);
    QFETCH(bool, transparent);
    QFETCH(bool, frame);
    QFETCH(int, choice);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    const QString path = pictures.filePath(QStringLiteral("background.") + suffix);
    QImage picture = tilePicture(7, QSize(200, 150));
    if (transparent) {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        picture.setPixelColor(5, 5, QColor(1, 2, 3, 40));
    }
    QVERIFY(picture.save(path));
    MontageSettings options = settings;
    options.tileChoice = choice;
    if (frame) {
        options.useFrame = 1;
        options.frameImage = QImage(40, 30, QImage::Format_ARGB32);
        options.frameImage.fill(Qt::white);
        options.frameImage.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    }
    MontageProject *project = MontageProject::instance();
    const auto composeFile = [&](TileLibrary *library) {
        if (!project->setBackgroundFile(path))
            return QImage();
        return compose(options, library);
    };

    const QImage reference = composeFile(nullptr);
    QVERIFY(!reference.isNull());
    TileLibrary first(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(composeFile(&first), reference);
    QVERIFY(!project->background().isNull()); // read the first time
    TileLibrary restarted(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(composeFile(&restarted), reference);
    QCOMPARE(project->background().isNull(), kept);

    // Another picture under the same name and size is read, not served stale.
    QVERIFY(tilePicture(3, QSize(200, 150)).save(path));
    const QImage changed = composeFile(nullptr);
    QVERIFY(!changed.isNull());
    QVERIFY(changed != reference);
    TileLibrary again(folder.path(), 256 * MiB, 1024 * MiB);
    QCOMPARE(composeFile(&again), changed);
    QVERIFY(!project->background().isNull());

    project->setBackground(tilePicture(9, QSize(160, 120)));
}

int main(int argc, char *argv[])
{
    // A cache home of this run's own.
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    QCoreApplication app(argc, argv);
    TestTileCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tilecache.moc"
