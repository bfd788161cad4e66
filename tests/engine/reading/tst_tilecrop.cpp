// How a tile is cut to its cell: the face crop keeps a real face whole
// wherever it lies in a wide or tall picture (the centre crop cuts into it);
// the detail crop moves the window to the detailed part and keeps the middle
// of an even picture; the analysis is made once per file and kept on disk
// across caches; damaged analysis bytes are never trusted.

#include "tileanalysis.h"
#include "tilecrop.h"
#include "tilecropping.h"
#include "tileentry.h"
#include "tilelibrary.h"
#include "testconfig.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Where the face lies in skimage's astronaut.png (512 x 512), generously:
// forehead to chin, ear to ear.
const QRect AstronautFace(170, 70, 100, 110);

QString facePhoto(const QString &name)
{
    return QStringLiteral(TESSELON_BINARY_DIR "/test-data/faces/") + name;
}

// A picture flat grey on one side and full of colourful detail on the other.
QImage halfDetailed(const QSize &size, bool detailAtEnd)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    QRandomGenerator random(7);
    const bool wide = size.width() >= size.height();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int along = wide ? x : y;
            const int length = wide ? size.width() : size.height();
            if ((along >= length / 2) == detailAtEnd)
                image.setPixel(x, y, random.generate() | 0xff000000u);
        }
    }
    return image;
}

} // namespace

class TestTileCrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void faceKept_data();
    void faceKept();
    void detailKept_data();
    void detailKept();
    void evenPictureKeepsTheMiddle();
    void analysisMadeOncePerFile();
    void damagedAnalysisIgnored();
    void analysisBytesChecked();

private:
    QImage m_astronaut;
    QTemporaryDir m_dir;
};

void TestTileCrop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_astronaut = QImage(facePhoto(QStringLiteral("astronaut.png")));
    QVERIFY2(!m_astronaut.isNull(), "the face photos are fetched by the test fixture fetch_face_photos");
    QCOMPARE(m_astronaut.size(), QSize(512, 512));
}

void TestTileCrop::faceKept_data()
{
    QTest::addColumn<QSize>("canvasSize");
    QTest::addColumn<QPoint>("photoAt");
    QTest::addColumn<QSize>("cellSize");
    QTest::addColumn<QString>("format");

    // The photo at the edge of a picture twice or three times as long, cut
    // to square and to shaped cells, stored as PNG (read row by row) and JPEG
    // (decoded at a fraction).
    for (const char *format : {"png", "jpg"}) {
        QTest::addRow("wide, left, square, %s", format) << QSize(1536, 512) << QPoint(0, 0) << QSize(40, 40) << QString::fromLatin1(format);
        QTest::addRow("wide, right, 4:3, %s", format) << QSize(1400, 512) << QPoint(888, 0) << QSize(40, 30) << QString::fromLatin1(format);
        QTest::addRow("tall, bottom, square, %s", format) << QSize(512, 1536) << QPoint(0, 1024) << QSize(40, 40) << QString::fromLatin1(format);
        QTest::addRow("tall, top, 3:4, %s", format) << QSize(512, 1536) << QPoint(0, 0) << QSize(30, 40) << QString::fromLatin1(format);
    }
}

void TestTileCrop::faceKept()
{
    QFETCH(QSize, canvasSize);
    QFETCH(QPoint, photoAt);
    QFETCH(QSize, cellSize);
    QFETCH(QString, format);

    QImage canvas(canvasSize, QImage::Format_RGB32);
    canvas.fill(qRgb(90, 100, 110));
    {
        QPainter painter(&canvas);
        painter.drawImage(photoAt, m_astronaut);
    }
    const QString path = m_dir.filePath(QStringLiteral("face.") + format);
    QVERIFY(canvas.save(path, nullptr, 95));
    const QRect face = AstronautFace.translated(photoAt);

    TileEntry centre(path);
    centre.load(cellSize, TileEntry::ReducedSize);
    QVERIFY(centre.readable);
    const QRectF centreWindow = TileCropping::keptPart(canvasSize, cellSize, CentreCrop, TileAnalysis());
    // The test means something: the middle loses the face.
    QVERIFY(!centreWindow.contains(QRectF(face)));

    TileEntry faces(path);
    faces.crop = FacesCrop;
    faces.load(cellSize, TileEntry::ReducedSize);
    QVERIFY(faces.readable);
    QCOMPARE(faces.image.size(), cellSize);
    QVERIFY(faces.analysis.isValid());
    QVERIFY(faces.analysis.hasFaces());
    QVERIFY(!faces.analysis.faces.isEmpty());
    const QRectF window = TileCropping::keptPart(canvasSize, cellSize, FacesCrop, faces.analysis);
    QVERIFY2(window.contains(QRectF(face)), qPrintable(QStringLiteral("window %1,%2 %3x%4")
                                                      .arg(window.x()).arg(window.y())
                                                      .arg(window.width()).arg(window.height())));
    // The same window as the centre's, moved only.
    QCOMPARE(window.size(), centreWindow.size());

    // The cell shows that window: it is the window scaled down, not the middle.
    const QImage expected = canvas.copy(window.toAlignedRect())
                                .scaled(cellSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB888);
    const auto difference = [&expected](const QImage &cell) {
        qint64 sum = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width() * 3; ++x)
                sum += qAbs(int(cell.constScanLine(y)[x]) - int(expected.constScanLine(y)[x]));
        return double(sum) / (cell.width() * cell.height() * 3);
    };
    QVERIFY2(difference(faces.image) < 8, qPrintable(QString::number(difference(faces.image))));
    QVERIFY(difference(centre.image) > 2 * difference(faces.image));
}

void TestTileCrop::detailKept_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("detailAtEnd");
    QTest::addColumn<int>("crop");

    // Without a face the face crop does what the detail crop does.
    for (const int crop : {int(DetailCrop), int(FacesCrop)}) {
        const char *name = crop == DetailCrop ? "detail" : "faces";
        QTest::addRow("wide, detail right, %s", name) << QSize(600, 200) << true << crop;
        QTest::addRow("wide, detail left, %s", name) << QSize(600, 200) << false << crop;
        QTest::addRow("tall, detail below, %s", name) << QSize(200, 600) << true << crop;
        QTest::addRow("tall, detail above, %s", name) << QSize(200, 600) << false << crop;
    }
}

void TestTileCrop::detailKept()
{
    QFETCH(QSize, pictureSize);
    QFETCH(bool, detailAtEnd);
    QFETCH(int, crop);

    const QString path = m_dir.filePath(QStringLiteral("detail.png"));
    QVERIFY(halfDetailed(pictureSize, detailAtEnd).save(path));
    TileEntry entry(path);
    entry.crop = crop;
    entry.load(QSize(20, 20), TileEntry::ReducedSize);
    QVERIFY(entry.readable);
    QVERIFY(entry.analysis.isValid());
    const QRectF window = TileCropping::keptPart(pictureSize, QSize(20, 20), crop, entry.analysis);
    const bool wide = pictureSize.width() > pictureSize.height();
    const double length = wide ? pictureSize.width() : pictureSize.height();
    const double from = wide ? window.left() : window.top();
    const double to = wide ? window.right() : window.bottom();
    // The window (a third of the length) lies in the detailed half.
    if (detailAtEnd)
        QVERIFY2(from >= length / 2 - 1, qPrintable(QString::number(from)));
    else
        QVERIFY2(to <= length / 2 + 1, qPrintable(QString::number(to)));
}

void TestTileCrop::evenPictureKeepsTheMiddle()
{
    // Evenly detailed all over: every crop cuts the very cell of the centre crop.
    QImage picture(300, 100, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(200, 60, 60) : qRgb(60, 60, 200));
    const QString path = m_dir.filePath(QStringLiteral("even.png"));
    QVERIFY(picture.save(path));
    TileEntry centre(path);
    centre.load(QSize(20, 20), TileEntry::ReducedSize);
    for (const int crop : {int(DetailCrop), int(FacesCrop)}) {
        TileEntry entry(path);
        entry.crop = crop;
        entry.load(QSize(20, 20), TileEntry::ReducedSize);
        QCOMPARE(entry.image, centre.image);
    }
}

void TestTileCrop::analysisMadeOncePerFile()
{
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        paths << m_dir.filePath(QStringLiteral("once%1.%2").arg(i).arg(QLatin1String(i == 1 ? "jpg" : "png")));
        QVERIFY(halfDetailed(QSize(300 + 40 * i, 100), i % 2).save(paths.last()));
    }
    const auto loadAll = [&paths](TileLibrary &library, const QSize &cellSize, int crop) {
        for (const QString &path : paths) {
            TileEntry entry(path);
            entry.crop = crop;
            library.load(entry, cellSize, TileEntry::ReducedSize);
            QVERIFY(entry.readable);
        }
    };
    {
        TileLibrary library(cache.path(), 64 << 20, 64 << 20);
        loadAll(library, QSize(20, 20), DetailCrop);
        QCOMPARE(library.statistics().analyses, 3);
        // Another cell size decodes again but analyses nothing.
        loadAll(library, QSize(24, 24), DetailCrop);
        QCOMPARE(library.statistics().decodes, 6);
        QCOMPARE(library.statistics().analyses, 3);
    }
    {
        // A new run: cells and analyses come from disk.
        TileLibrary library(cache.path(), 64 << 20, 64 << 20);
        loadAll(library, QSize(20, 20), DetailCrop);
        QCOMPARE(library.statistics().decodes, 0);
        loadAll(library, QSize(28, 28), DetailCrop);
        QCOMPARE(library.statistics().decodes, 3);
        QCOMPARE(library.statistics().analyses, 0);
        QVERIFY(library.analysisFor(paths.first(), DetailCrop).isValid());
        QCOMPARE(library.statistics().analyses, 0);
        // The face crop needs faces looked for: once, then kept.
        loadAll(library, QSize(20, 20), FacesCrop);
        QCOMPARE(library.statistics().analyses, 3);
        QVERIFY(library.analysisFor(paths.first(), FacesCrop).hasFaces());
        QCOMPARE(library.statistics().analyses, 3);
        // The centre's cells are not those of another crop.
        loadAll(library, QSize(20, 20), CentreCrop);
        QCOMPARE(library.statistics().decodes, 9);
        QVERIFY(!library.analysisFor(paths.first(), CentreCrop).isValid());
    }
    {
        TileLibrary library(cache.path(), 64 << 20, 64 << 20);
        loadAll(library, QSize(32, 32), FacesCrop);
        QCOMPARE(library.statistics().analyses, 0);
    }
}

void TestTileCrop::damagedAnalysisIgnored()
{
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QString path = m_dir.filePath(QStringLiteral("damaged.png"));
    QVERIFY(halfDetailed(QSize(300, 100), true).save(path));
    TileAnalysis first;
    {
        TileLibrary library(cache.path(), 64 << 20, 64 << 20);
        first = library.analysisFor(path, DetailCrop);
        QVERIFY(first.isValid());
    }
    // Every analysis record of the folder, one byte of its analysis changed
    // (the checksums kept as they were) or cut short.
    for (const bool cut : {false, true}) {
        int damaged = 0;
        QDirIterator it(cache.path(), {QStringLiteral("*.cell")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray data = file.readAll();
            if (!data.startsWith("TSLNANLY"))
                continue;
            if (cut) {
                data.chop(10);
            } else {
                data[data.size() - 20] = char(data[data.size() - 20] ^ 0x5a);
            }
            file.resize(0);
            file.write(data);
            ++damaged;
        }
        QCOMPARE(damaged, 1);
        TileLibrary library(cache.path(), 64 << 20, 64 << 20);
        const TileAnalysis again = library.analysisFor(path, DetailCrop);
        QCOMPARE(library.statistics().analyses, 1);
        QCOMPARE(again.interest, first.interest);
    }
}

void TestTileCrop::analysisBytesChecked()
{
    TileAnalysis analysis = TileAnalysis::of(m_astronaut, true);
    QVERIFY(analysis.isValid());
    QVERIFY(!analysis.faces.isEmpty());
    const QByteArray bytes = analysis.toBytes();
    TileAnalysis read;
    QVERIFY(TileAnalysis::fromBytes(bytes, read));
    QCOMPARE(read.interest, analysis.interest);
    QCOMPARE(read.faces.size(), analysis.faces.size());
    QVERIFY(read.hasFaces());
    // Any byte changed, and any length cut, is refused.
    for (int i = 0; i < bytes.size(); ++i) {
        QByteArray changed = bytes;
        changed[i] = char(changed[i] ^ 0x01);
        QVERIFY2(!TileAnalysis::fromBytes(changed, read), qPrintable(QString::number(i)));
        QVERIFY(!read.isValid());
        QVERIFY(!TileAnalysis::fromBytes(bytes.left(i), read));
    }
}

QTEST_GUILESS_MAIN(TestTileCrop)
#include "tst_tilecrop.moc"
