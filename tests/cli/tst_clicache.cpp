// tesselon-cli and the tile cache: the mosaic is the same with the cache
// cold, warm or skipped; --no-cache neither reads nor writes it; the cache
// lives where the program's does.

#include "testconfig.h"
#include "tilecachefile.h"
#include "tileentry.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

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
    void helpNamesTheOption();

private:
    QImage run(const QStringList &options, const QString &output);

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
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"),
                  QStringList(options) << QStringLiteral("-q") << QStringLiteral("-o")
                                       << dir.filePath(output) << background << tiles);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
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

void TestCliCache::helpNamesTheOption()
{
    QProcess process;
    process.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(QLatin1String("--no-cache")));
}

QTEST_GUILESS_MAIN(TestCliCache)
#include "tst_clicache.moc"
