// tesselon-cli and the tile cache: the mosaic is the same with the cache
// cold, warm or skipped; --no-cache neither reads nor writes it; the cache
// lives where the program's does; FIFOs, links to devices and folders in
// place of its files never make it wait.

#include "testconfig.h"
#include "tilecachefile.h"
#include "tileentry.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QImage gradientImage(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 50) % 256, (y * 5 + seed * 90) % 256,
                                      (x + y + seed * 30) % 256));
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

} // namespace

class TestCliCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cacheNeverChangesTheMosaic();
    void oddCacheFilesNeverHang_data();
    void oddCacheFilesNeverHang();
    void helpNamesTheOption();

private:
    QImage run(const QStringList &options, const QString &output);
    QImage run(const QStringList &options, const QString &output, const QString &home, bool *hung);

    QTemporaryDir dir;
    QTemporaryDir cacheHome;
    QStringList tiles;
    QString background;
};

void TestCliCache::initTestCase()
{
    QVERIFY(dir.isValid() && cacheHome.isValid());
    background = dir.filePath(QStringLiteral("background.png"));
    QVERIFY(gradientImage(320, 200, 0).save(background));
    const QStringList names = {QStringLiteral("a.jpg"), QStringLiteral("b.png"), QStringLiteral("c.bmp")};
    for (int i = 0; i < names.size(); ++i) {
        tiles << dir.filePath(names.at(i));
        QVERIFY(gradientImage(40 + 10 * i, 30, i + 4).save(tiles.last()));
    }
}

// The mosaic tesselon-cli writes with `options`, with this test's cache home.
QImage TestCliCache::run(const QStringList &options, const QString &output)
{
    bool hung = false;
    return run(options, output, cacheHome.path(), &hung);
}

// The same with the cache home `home`; a run that has not ended after a
// minute is stopped, and `hung` set.
QImage TestCliCache::run(const QStringList &options, const QString &output, const QString &home, bool *hung)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"),
                  QStringList(options) << QStringLiteral("-q") << QStringLiteral("-o")
                                       << dir.filePath(output) << background << tiles);
    *hung = !process.waitForFinished(60000);
    if (*hung) {
        process.kill();
        process.waitForFinished(10000);
        return QImage();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QImage();
    return QImage(dir.filePath(output));
}

void TestCliCache::cacheNeverChangesTheMosaic()
{
    const QString folder = cacheHome.path() + QStringLiteral("/Tesselon/tiles");
    const QImage reference = run({QStringLiteral("--no-cache")}, QStringLiteral("none.png"));
    QVERIFY(!reference.isNull());
    QVERIFY(!QFileInfo::exists(folder));

    QCOMPARE(run({}, QStringLiteral("cold.png")), reference);
    const QStringList files = cellFiles(folder);
    QCOMPARE(files.size(), tiles.size() + 1); // and the background's reduction
    QCOMPARE(run({}, QStringLiteral("warm.png")), reference);

    // Sound cells with other pixels: a run that reads the cache shows them,
    // one with --no-cache does not.
    for (const QString &name : files) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        file.close();
        const int keySize = int(qFromBigEndian<quint32>(data.constData() + 12));
        const QByteArray key = data.mid(16, keySize);
        TileEntry entry;
        QVERIFY(TileCacheFile::decode(data, key, entry));
        entry.image.invertPixels();
        QVERIFY(TileCacheFile::write(name, TileCacheFile::encode(key, entry)));
    }
    QCOMPARE(run({QStringLiteral("--no-cache")}, QStringLiteral("none2.png")), reference);
    const QImage forged = run({}, QStringLiteral("forged.png"));
    QVERIFY(!forged.isNull());
    QVERIFY(forged != reference);
}

void TestCliCache::oddCacheFilesNeverHang_data()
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

// Anything but a regular file in place of a cell file or of the count kept
// beside them is passed over at once: the run ends with the same mosaic.
void TestCliCache::oddCacheFilesNeverHang()
{
    QFETCH(bool, cell);
    QFETCH(QString, kind);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.path() + QStringLiteral("/Tesselon/tiles");
    bool hung = false;
    const QImage reference = run({}, QStringLiteral("odd-cold.png"), home.path(), &hung);
    QVERIFY(!reference.isNull());
    QStringList files = cellFiles(folder);
    QCOMPARE(files.size(), tiles.size() + 1);
    if (!cell) {
        // One cell to write again, so that the run reads the count.
        QVERIFY(QFile::remove(files.takeFirst()));
        files = QStringList{folder + QStringLiteral("/usage")};
    }
    for (const QString &name : files) {
        const QByteArray path = QFile::encodeName(name);
        ::unlink(path.constData());
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
        else
            QVERIFY(QDir().mkdir(name));
    }

    // Twice: the first run writes sound files where it can.
    for (const QString &output : {QStringLiteral("odd.png"), QStringLiteral("odd-again.png")}) {
        const QImage mosaic = run({}, output, home.path(), &hung);
        QVERIFY2(!hung, "tesselon-cli did not end");
        QCOMPARE(mosaic, reference);
    }
}

void TestCliCache::helpNamesTheOption()
{
    QProcess process;
    process.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(QLatin1String("--no-cache")));
}

QTEST_GUILESS_MAIN(TestCliCache)
#include "tst_clicache.moc"
