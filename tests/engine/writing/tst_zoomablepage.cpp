// The zoomable web page: the Deep Zoom pyramid against the mosaic it is
// made of, the page's files, failures that must leave nothing behind, and
// the page itself in a real browser (headless Chromium).

#include "deepzoompyramid.h"
#include "imagefilewriter.h"
#include "montageplacement.h"
#include "testconfig.h"
#include "zoomablepagewriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// A picture with smooth gradients and sharp-edged blocks, so that both a
// shift and a wrong scale show.
QImage sampleImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const bool block = ((x / 37) + (y / 29)) % 2 == 0;
            line[x] = qRgb((x * 255) / qMax(1, size.width() - 1), (y * 255) / qMax(1, size.height() - 1),
                           block ? 200 : 40);
        }
    }
    return image;
}

// The mean and the largest difference of a channel between `a` and the
// part of `b` at `origin`.
void compare(const QImage &a, const QImage &b, const QPoint &origin, double *mean, int *largest)
{
    qint64 sum = 0;
    *largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(origin.x() + x, origin.y() + y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                sum += std::abs(d);
                *largest = qMax(*largest, std::abs(d));
            }
        }
    }
    *mean = double(sum) / (3.0 * a.width() * a.height());
}

// `image` halved as the level below takes it: the mean of 2 x 2 pixels,
// of fewer at an odd edge.
QImage halved(const QImage &image)
{
    QImage out((image.width() + 1) / 2, (image.height() + 1) / 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const int x1 = qMin(2 * x + 1, image.width() - 1);
            const int y1 = qMin(2 * y + 1, image.height() - 1);
            const QRgb a = image.pixel(2 * x, 2 * y), b = image.pixel(x1, 2 * y);
            const QRgb c = image.pixel(2 * x, y1), d = image.pixel(x1, y1);
            out.setPixel(x, y, qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                                    (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                                    (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4));
        }
    }
    return out;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A mosaic of 40 x 40 cells of flat colours, each of its own, and the
// record of which tile each holds.
const int CellSide = 40;

QImage cellMosaic(int columns, int rows)
{
    QImage image(columns * CellSide, rows * CellSide, QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (int y = 0; y < CellSide; ++y) {
                QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row * CellSide + y));
                for (int x = 0; x < CellSide; ++x)
                    line[column * CellSide + x] = qRgb((column * 53) % 256, (row * 71) % 256,
                                                      ((row + column) * 97) % 256);
            }
    return image;
}

} // namespace

class TestZoomablePage : public QObject
{
    Q_OBJECT

private slots:
    void pyramidMatchesTheImage_data();
    void pyramidMatchesTheImage();
    void pageHoldsViewerAndNamesOnly();
    void replacesAnEarlierPageOnly();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void browserShowsTheMosaic_data();
    void browserShowsTheMosaic();
};

void TestZoomablePage::pyramidMatchesTheImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("levels");
    QTest::newRow("one pixel") << QSize(1, 1) << 1;
    QTest::newRow("one tile exactly") << QSize(256, 256) << 9;
    QTest::newRow("a column more than a tile") << QSize(257, 100) << 10;
    QTest::newRow("wide and flat") << QSize(1000, 3) << 11;
    QTest::newRow("odd sides over three tiles") << QSize(771, 517) << 11;
}

// Every level has the size of the one above halved and rounded up, down to
// 1 x 1; each tile covers its 256 pixels and one of overlap on every side
// that has a neighbour; the highest level shows the image within JPEG's
// tolerance and the next one the image halved.
void TestZoomablePage::pyramidMatchesTheImage()
{
    QFETCH(QSize, size);
    QFETCH(int, levels);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage image = sampleImage(size);
    int systemError = 0;
    QString cause;
    bool cancelled = false;
    QVERIFY2(DeepZoomPyramid::write(image, dir.path(), QStringLiteral("m"), &systemError, &cause,
                                    &cancelled, WriteProgress(), nullptr, 2),
             qPrintable(cause));
    QCOMPARE(DeepZoomPyramid::levelCount(size), levels);
    QCOMPARE(DeepZoomPyramid::levelSize(size, 0), QSize(1, 1));
    QCOMPARE(DeepZoomPyramid::levelSize(size, levels - 1), size);

    QFile descriptor(dir.filePath(QStringLiteral("m.dzi")));
    QVERIFY(descriptor.open(QIODevice::ReadOnly));
    const QByteArray xml = descriptor.readAll();
    QVERIFY(xml.contains("TileSize=\"256\""));
    QVERIFY(xml.contains("Overlap=\"1\""));
    QVERIFY(xml.contains(QStringLiteral("Width=\"%1\" Height=\"%2\"").arg(size.width()).arg(size.height()).toLatin1()));

    const QDir files(dir.filePath(QStringLiteral("m_files")));
    QCOMPARE(files.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), levels);
    QImage expected = image;
    for (int level = levels - 1; level >= 0; --level) {
        const QSize levelSize = DeepZoomPyramid::levelSize(size, level);
        if (level < levels - 1) {
            QCOMPARE(levelSize, QSize((DeepZoomPyramid::levelSize(size, level + 1).width() + 1) / 2,
                                      (DeepZoomPyramid::levelSize(size, level + 1).height() + 1) / 2));
            expected = halved(expected);
        }
        QCOMPARE(expected.size(), levelSize);
        const int columns = (levelSize.width() + 255) / 256;
        const int rows = (levelSize.height() + 255) / 256;
        const QDir levelDir(files.filePath(QString::number(level)));
        QCOMPARE(levelDir.entryList(QDir::Files).size(), columns * rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QString name = QStringLiteral("%1_%2.jpg").arg(column).arg(row);
                const QImage tile(levelDir.filePath(name));
                QVERIFY2(!tile.isNull(), qPrintable(name));
                const int left = column * 256 - (column > 0 ? 1 : 0);
                const int top = row * 256 - (row > 0 ? 1 : 0);
                const int right = qMin((column + 1) * 256 + 1, levelSize.width());
                const int bottom = qMin((row + 1) * 256 + 1, levelSize.height());
                QCOMPARE(tile.size(), QSize(right - left, bottom - top));
                QCOMPARE(DeepZoomPyramid::tileRect(levelSize, column, row),
                         QRect(left, top, right - left, bottom - top));
                // The two highest levels are compared pixel by pixel; the
                // smaller ones are a handful of pixels JPEG blurs more.
                if (level >= levels - 2 && tile.width() >= 8 && tile.height() >= 8) {
                    double mean = 0;
                    int largest = 0;
                    compare(tile, expected, QPoint(left, top), &mean, &largest);
                    // JPEG's own loss on these pixels, as Qt's encoder at
                    // the same quality has it: a tile cut or scaled wrong
                    // differs far more.
                    const QImage part = expected.copy(left, top, tile.width(), tile.height());
                    QBuffer buffer;
                    buffer.open(QIODevice::ReadWrite);
                    QVERIFY(part.save(&buffer, "JPEG", DeepZoomPyramid::Quality));
                    double lossMean = 0;
                    int lossLargest = 0;
                    compare(QImage::fromData(buffer.data(), "JPEG"), part, QPoint(0, 0), &lossMean,
                            &lossLargest);
                    QVERIFY2(mean <= lossMean * 1.1 + 0.5 && largest <= lossLargest + 24,
                             qPrintable(QStringLiteral("level %1 tile %2: mean %3 (JPEG %4), largest %5 (JPEG %6)")
                                            .arg(level).arg(name).arg(mean).arg(lossMean).arg(largest).arg(lossLargest)));
                }
            }
        }
    }
    QCOMPARE(QImage(files.filePath(QStringLiteral("0/0_0.jpg"))).size(), QSize(1, 1));
}

// The page holds its index, the viewer with its buttons and the cells'
// photos by file name: never the folders they lie in.
void TestZoomablePage::pageHoldsViewerAndNamesOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList tiles = {QStringLiteral("/home/someone/private/beach.jpg"),
                               QStringLiteral("/home/someone/private/<b>Ann<i> & \"Bo\".png")};
    std::vector<int> picks(size_t(3 * 5), 1);
    picks[0] = 0;
    const MontagePlacement placement(4, 3, QSize(CellSide, CellSide), false, picks, tiles);
    const QString target = dir.filePath(QStringLiteral("page"));
    QString error;
    std::vector<qint64> progress;
    QVERIFY2(ZoomablePageWriter::write(cellMosaic(4, 3), target, placement, &error,
                                       [&progress](qint64 done, qint64) { progress.push_back(done); }),
             qPrintable(error));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("page")});
    for (const char *file : {"index.html", "mosaic.dzi", "mosaic.js", "mosaic_files/7/0_0.jpg",
                             "viewer/openseadragon.min.js", "viewer/page.js", "viewer/page.css",
                             "viewer/openseadragon-LICENSE.txt", "viewer/images/zoomin_rest.png"})
        QVERIFY2(QFile::exists(target + QLatin1Char('/') + QLatin1String(file)), file);
    QVERIFY(!progress.empty());
    QCOMPARE(progress.back(), qint64(3 * CellSide));

    QFile script(target + QStringLiteral("/mosaic.js"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    QByteArray text = script.readAll();
    QVERIFY(!text.contains("private"));
    QVERIFY(text.startsWith("window.tesselonMosaic = "));
    text = text.mid(int(qstrlen("window.tesselonMosaic = ")));
    text.chop(2);
    const QJsonObject mosaic = QJsonDocument::fromJson(text).object();
    const QJsonArray names = mosaic.value(QStringLiteral("names")).toArray();
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.at(0).toString(), QStringLiteral("beach.jpg"));
    QCOMPARE(names.at(1).toString(), QStringLiteral("<b>Ann<i> & \"Bo\".png"));
    const QJsonObject grid = mosaic.value(QStringLiteral("grid")).toObject();
    QCOMPARE(grid.value(QStringLiteral("columns")).toInt(), 4);
    QCOMPARE(grid.value(QStringLiteral("cells")).toArray().size(), 3 * 5);
    QCOMPARE(grid.value(QStringLiteral("cells")).toArray().at(0).toInt(), 0);
    QCOMPARE(grid.value(QStringLiteral("cells")).toArray().at(4).toInt(), -1);
    QCOMPARE(mosaic.value(QStringLiteral("title")).toString(), QStringLiteral("page"));
}

// A page written before is replaced; a folder holding anything else is
// refused and left as it was.
void TestZoomablePage::replacesAnEarlierPageOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("page"));
    QString error;
    QVERIFY2(ZoomablePageWriter::write(sampleImage(QSize(300, 200)), target, MontagePlacement(), &error),
             qPrintable(error));
    QVERIFY2(ZoomablePageWriter::write(sampleImage(QSize(90, 60)), target, MontagePlacement(), &error),
             qPrintable(error));
    QCOMPARE(QImage(target + QStringLiteral("/mosaic_files/7/0_0.jpg")).size(), QSize(90, 60));
    QVERIFY(!QFile::exists(target + QStringLiteral("/mosaic_files/9")));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("page")});

    const QString photos = dir.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(photos));
    QFile photo(photos + QStringLiteral("/index.html"));
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.write("mine");
    photo.close();
    QFile other(photos + QStringLiteral("/wedding.jpg"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QVERIFY(!ZoomablePageWriter::write(sampleImage(QSize(90, 60)), photos, MontagePlacement(), &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(photos)), qPrintable(error));
    QCOMPARE(entriesOf(photos), QStringList({QStringLiteral("index.html"), QStringLiteral("wedding.jpg")}));
    QVERIFY(photo.open(QIODevice::ReadOnly));
    QCOMPARE(photo.readAll(), QByteArray("mine"));
    QCOMPARE(entriesOf(dir.path()), QStringList({QStringLiteral("page"), QStringLiteral("photos")}));
}

void TestZoomablePage::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("full disk") << QStringLiteral("full");
    QTest::newRow("cancelled") << QStringLiteral("cancelled");
}

// A write that cannot finish leaves no page and no temporary folder, and
// says why, naming the folder.
void TestZoomablePage::failureLeavesNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString parent = dir.filePath(QStringLiteral("parent"));
    QVERIFY(QDir().mkpath(parent));
    bool mounted = false;
    if (kind == QLatin1String("read-only")) {
        // The superuser writes into any folder; a read-only file system
        // stops it too.
        if (geteuid() == 0) {
            mounted = mount("tmpfs", QFile::encodeName(parent).constData(), "tmpfs", MS_RDONLY,
                            "size=1m") == 0;
            if (!mounted)
                QSKIP("the superuser cannot mount a read-only file system here");
        } else {
            QVERIFY(QFile::setPermissions(parent, QFile::ReadOwner | QFile::ExeOwner));
        }
    } else if (kind == QLatin1String("full")) {
        if (geteuid() != 0)
            QSKIP("making a small file system needs the superuser");
        mounted = mount("tmpfs", QFile::encodeName(parent).constData(), "tmpfs", 0, "size=200k") == 0;
        if (!mounted)
            QSKIP("cannot mount a small file system here");
    }
    const auto cleanUp = qScopeGuard([&] {
        if (mounted)
            umount(QFile::encodeName(parent).constData());
        QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    std::atomic_bool cancel{false};
    const QString target = parent + QStringLiteral("/page");
    QString error;
    // Large enough to fill the small file system with its tiles.
    const QImage image = sampleImage(QSize(1400, 1100));
    const bool written = ZoomablePageWriter::write(
        image, target, MontagePlacement(), &error,
        [&cancel, &kind](qint64 done, qint64) {
            if (kind == QLatin1String("cancelled") && done >= 256)
                cancel = true;
        },
        &cancel);
    QVERIFY(!written);
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    if (kind == QLatin1String("full"))
        QCOMPARE(error, ImageFileWriter::writeFailure(QDir::toNativeSeparators(target), ENOSPC, QString()));
    else if (kind == QLatin1String("cancelled"))
        QCOMPARE(error, ImageFileWriter::cancelledMessage(QDir::toNativeSeparators(target)));
    else
        QVERIFY2(error.contains(qt_error_string(mounted ? EROFS : EACCES)), qPrintable(error));
    QCOMPARE(entriesOf(parent), QStringList());
}

// The written page in a real browser: it draws the mosaic, zoomed in by
// script it shows the mosaic's pixels at that place, and the pointer or a
// tap over a cell names its photo, as text.
void TestZoomablePage::browserShowsTheMosaic_data()
{
    QTest::addColumn<bool>("interlaced");
    QTest::newRow("straight rows") << false;
    // Row 17 of the hovers is shifted by half a cell.
    QTest::newRow("interlaced rows") << true;
}

void TestZoomablePage::browserShowsTheMosaic()
{
    QFETCH(bool, interlaced);
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (node.isEmpty() || chromium.isEmpty())
        QFAIL("the browser test needs node and chromium: run scripts/install-deps.sh --tests");

    const int columns = 30;
    const int rows = 22;
    const QImage mosaic = cellMosaic(columns, rows);
    const QStringList tiles = {QStringLiteral("/photos/<b>Ann<i> & \"Bo\" <img src=x onerror=alert(1)>.jpg"),
                               QStringLiteral("/photos/beach.jpg"), QStringLiteral("/photos/dog.png")};
    // Every slot filled, the right-hand half cell of shifted rows too.
    std::vector<int> picks(size_t(rows) * size_t(columns + 1), -1);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column <= columns; ++column)
            picks[size_t(row) * size_t(columns + 1) + size_t(column)] = 1 + (row + column) % 2;
    // The cell under the first hover holds the awkward name.
    const MontagePlacement::Cell awkwardCell =
        MontagePlacement(columns, rows, QSize(CellSide, CellSide), interlaced, picks, tiles)
            .cellAt(QPoint(270, 690));
    QVERIFY(awkwardCell.row >= 0);
    picks[size_t(awkwardCell.row) * size_t(columns + 1) + size_t(awkwardCell.column)] = 0;
    const MontagePlacement placement(columns, rows, QSize(CellSide, CellSide), interlaced, picks, tiles);
    // The names the page must show are those the program's own record of
    // the cells gives.
    const auto nameAt = [&](int x, int y) {
        const MontagePlacement::Cell cell = placement.cellAt(QPoint(x, y));
        return cell.row < 0 ? QString() : QFileInfo(tiles.at(cell.tile)).fileName();
    };

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("page"));
    QString error;
    QVERIFY2(ZoomablePageWriter::write(mosaic, page, placement, &error), qPrintable(error));

    // Two views: the mosaic's pixels one to one, and magnified 2.5 times
    // elsewhere; then the pointer over three cells and a tap.
    const QJsonObject requests{
        {QStringLiteral("views"), QJsonArray{QJsonObject{{QStringLiteral("x"), 623}, {QStringLiteral("y"), 451}, {QStringLiteral("zoom"), 1}},
                                             QJsonObject{{QStringLiteral("x"), 300}, {QStringLiteral("y"), 700}, {QStringLiteral("zoom"), 2.5}}}},
        {QStringLiteral("hovers"), QJsonArray{QJsonObject{{QStringLiteral("x"), 270}, {QStringLiteral("y"), 690}},
                                              QJsonObject{{QStringLiteral("x"), 230}, {QStringLiteral("y"), 690}},
                                              QJsonObject{{QStringLiteral("x"), 310}, {QStringLiteral("y"), 730}}}},
        {QStringLiteral("taps"), QJsonArray{QJsonObject{{QStringLiteral("x"), 330}, {QStringLiteral("y"), 650}}}}};
    QProcess check;
    check.setProcessChannelMode(QProcess::SeparateChannels);
    check.start(node, {QStringLiteral(TESSELON_SOURCE_DIR "/tests/engine/writing/pagecheck.js"), chromium,
                       QUrl::fromLocalFile(page + QStringLiteral("/index.html")).toString(), dir.path(),
                       QString::fromUtf8(QJsonDocument(requests).toJson(QJsonDocument::Compact))});
    QVERIFY(check.waitForFinished(120000));
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             check.readAllStandardError().constData());
    const QJsonObject report = QJsonDocument::fromJson(check.readAllStandardOutput()).object();

    const QJsonArray views = report.value(QStringLiteral("views")).toArray();
    QCOMPARE(views.size(), 2);
    const double expectedScale[] = {1.0, 0.4};
    for (int i = 0; i < views.size(); ++i) {
        const QJsonObject view = views.at(i).toObject();
        const double scale = view.value(QStringLiteral("scale")).toDouble();
        QVERIFY2(std::abs(scale - expectedScale[i]) < 0.01, qPrintable(QString::number(scale)));
        const QImage shot = QImage(view.value(QStringLiteral("file")).toString()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(800, 600));
        const double originX = view.value(QStringLiteral("x")).toDouble();
        const double originY = view.value(QStringLiteral("y")).toDouble();
        // The middle of the window: the buttons and the overview lie in
        // its top corners.
        int matching = 0;
        int compared = 0;
        for (int y = 150; y < 580; y += 3) {
            for (int x = 60; x < 740; x += 3) {
                const int mx = int(std::floor(originX + (x + 0.5) * scale));
                const int my = int(std::floor(originY + (y + 0.5) * scale));
                if (mx < 0 || my < 0 || mx >= mosaic.width() || my >= mosaic.height())
                    continue;
                // Cell interiors: JPEG and the browser's scaling soften the
                // edges between the flat colours.
                const int inX = mx % CellSide;
                const int inY = my % CellSide;
                if (inX < 3 || inY < 3 || inX >= CellSide - 3 || inY >= CellSide - 3)
                    continue;
                const QRgb want = mosaic.pixel(mx, my);
                const QRgb got = shot.pixel(x, y);
                ++compared;
                if (std::abs(qRed(want) - qRed(got)) <= 40 && std::abs(qGreen(want) - qGreen(got)) <= 40
                    && std::abs(qBlue(want) - qBlue(got)) <= 40)
                    ++matching;
            }
        }
        QVERIFY(compared > 8000);
        QVERIFY2(matching >= compared * 99 / 100,
                 qPrintable(QStringLiteral("view %1: %2 of %3 pixels match").arg(i).arg(matching).arg(compared)));
    }

    const QJsonArray hovers = report.value(QStringLiteral("hovers")).toArray();
    QCOMPARE(hovers.size(), 3);
    const QString expectedNames[] = {
        QStringLiteral("<b>Ann<i> & \"Bo\" <img src=x onerror=alert(1)>.jpg"), nameAt(230, 690),
        nameAt(310, 730)};
    // On a shifted row the cell under (230, 690) is not the one a straight
    // row has there.
    QCOMPARE(expectedNames[1] == QFileInfo(tiles.at(1 + (17 + 5) % 2)).fileName(), !interlaced);
    for (int i = 0; i < hovers.size(); ++i) {
        const QJsonObject hover = hovers.at(i).toObject();
        QVERIFY(hover.value(QStringLiteral("shown")).toBool());
        QCOMPARE(hover.value(QStringLiteral("text")).toString(), expectedNames[i]);
        // Shown as text: the name made no elements of its own.
        QCOMPARE(hover.value(QStringLiteral("elements")).toInt(), 0);
    }
    const QJsonArray taps = report.value(QStringLiteral("taps")).toArray();
    QCOMPARE(taps.size(), 1);
    QVERIFY(taps.at(0).toObject().value(QStringLiteral("shown")).toBool());
    QCOMPARE(taps.at(0).toObject().value(QStringLiteral("text")).toString(), nameAt(330, 650));
}

QTEST_GUILESS_MAIN(TestZoomablePage)
#include "tst_zoomablepage.moc"
