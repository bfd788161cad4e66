#include "montageproject.h"

#include "availablememory.h"
#include "decodebuffer.h"
#include "imageguard.h"
#include "montagecells.h"
#include "paralleljobs.h"
#include "tilepicker.h"

#include <QImageReader>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Largest side of an image that the common image files can hold.
constexpr int MaxImageSide = 65535;
// Working memory kept free beside the mosaic: tiles, decoders, the system.
constexpr qint64 MemoryReserve = 64ll * 1024 * 1024;

// How the background maps onto the grid of cells.
struct GridPlan
{
    int columns = 0;
    qint64 rows = 0;
    QSize reducedSize;    // size of the background reduced to about one pixel per cell
    bool stretched = false; // the background is stretched onto the grid
};

// The grid for a background of `size`. For ordinary pictures the reduced
// background is cols wide and the rows follow from its height. A picture so
// wide that no row would remain, or so tall that the reduced background cannot
// supply every cell, is stretched onto a grid of its own proportions instead
// (at least one row).
GridPlan planGrid(const QSize &size, const MontageSettings &settings)
{
    GridPlan plan;
    plan.columns = qMax(settings.columnCount, 60);
    int width = size.width();
    int height = size.height();
    scaleToFit(width, height, plan.columns, MaxImageSide);
    if (width >= 1 && height >= 1) {
        plan.reducedSize = size.scaled(width, height, Qt::KeepAspectRatioByExpanding)
                               .expandedTo(QSize(1, 1));
        plan.rows = qint64(plan.reducedSize.height()) * plan.columns / plan.reducedSize.width();
    }
    if (plan.rows < 1 || plan.reducedSize.width() < plan.columns
        || plan.reducedSize.height() < plan.rows) {
        plan.stretched = true;
        plan.rows = qMax<qint64>(qint64(size.height()) * plan.columns / qMax(size.width(), 1), 1);
        plan.reducedSize = QSize();
    }
    return plan;
}

MontageGeometry geometryOf(const GridPlan &plan, const MontageSettings &settings)
{
    MontageGeometry geometry;
    geometry.columns = plan.columns;
    geometry.rows = int(qMin<qint64>(plan.rows, std::numeric_limits<int>::max()));
    geometry.width = qint64(plan.columns) * settings.tileWidth;
    geometry.height = plan.rows * settings.tileHeight;
    return geometry;
}

bool usesFrame(const MontageSettings &settings)
{
    return settings.useFrame == 1 && !settings.frameImage.isNull();
}

// Whether every pixel of `image` is fully opaque.
bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage pixels = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        uint all = 0xff000000u;
        for (int x = 0; x < pixels.width(); ++x)
            all &= line[x];
        if ((all & 0xff000000u) != 0xff000000u)
            return false;
    }
    return true;
}

// Draws `width` columns of a tile into the mosaic with its top-left corner at
// (x, y): tinted towards `color` when matching, with the alpha of the alpha
// plane (opaque without one).
void drawCell(uchar *bits, qsizetype lineBytes, int x, int y, int width, int height,
              const TileEntry &entry, const uchar *color, bool matchColor, const QImage *alphaPlane)
{
    uint gains[3];
    tintGains(entry, color, matchColor, gains);
    for (int i = 0; i < height; ++i) {
        const uchar *source = entry.image.constScanLine(i);
        QRgb *target = reinterpret_cast<QRgb *>(bits + qsizetype(y + i) * lineBytes) + x;
        const uchar *alpha = alphaPlane ? alphaPlane->constScanLine(y + i) + x : nullptr;
        for (int j = 0; j < width; ++j, source += 3) {
            const uint red = qMin(255u, (source[0] * gains[0]) >> 10);
            const uint green = qMin(255u, (source[1] * gains[1]) >> 10);
            const uint blue = qMin(255u, (source[2] * gains[2]) >> 10);
            const uint opacity = alpha ? uint(alpha[j]) << 24 : 0xff000000u;
            target[j] = opacity | red << 16 | green << 8 | blue;
        }
    }
}

// Pixels no cell covers are white; they take the alpha of the alpha plane.
void fillWhite(uchar *bits, qsizetype lineBytes, int x, int y, int width, int height,
               const QImage *alphaPlane)
{
    for (int i = 0; i < height; ++i) {
        QRgb *target = reinterpret_cast<QRgb *>(bits + qsizetype(y + i) * lineBytes) + x;
        const uchar *alpha = alphaPlane ? alphaPlane->constScanLine(y + i) + x : nullptr;
        for (int j = 0; j < width; ++j)
            target[j] = (alpha ? uint(alpha[j]) << 24 : 0xff000000u) | 0x00ffffffu;
    }
}

// The alpha of the top-left width x height pixels of a 32-bit image, one
// byte per pixel.
QImage alphaPlaneOf(const QImage &image, int width, int height)
{
    QImage plane(width, height, QImage::Format_Alpha8);
    if (plane.isNull())
        return plane;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *alpha = plane.scanLine(y);
        for (int x = 0; x < width; ++x)
            alpha[x] = uchar(qAlpha(line[x]));
    }
    return plane;
}

// One piece of work before the cells can be drawn.
struct PreparationJob
{
    enum Kind { LoadTile, ReduceBackground, ScaleAlphaSource };
    Kind kind;
    int tile;
    qint64 cost;
};

} // namespace

MontageProject::MontageProject()
    : m_random(0u)
{
    m_rowTiles[0].assign(MaxColumns, 0);
    m_rowTiles[1].assign(MaxColumns, 0);
}

MontageProject *MontageProject::instance()
{
    static MontageProject project;
    return &project;
}

void MontageProject::setBackground(const QImage &image)
{
    m_background = image.convertToFormat(QImage::Format_ARGB32);
    m_backgroundFile.clear();
}

bool MontageProject::setBackgroundFile(const QString &filePath, QString *error)
{
    // Nothing that is no regular file, has no readable header or would
    // decode beyond the decoding budget is taken.
    QSize stored;
    const ImageGuard::Verdict verdict = ImageGuard::check(filePath, &stored);
    if (verdict != ImageGuard::Decodable) {
        if (error)
            *error = ImageGuard::reason(verdict, stored);
        return false;
    }
    QImageReader reader(filePath);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    m_background = QImage();
    m_backgroundFile = filePath;
    m_backgroundFileSize = size;
    m_backgroundFileAlpha = QImage::toPixelFormat(reader.imageFormat()).alphaUsage() == QPixelFormat::UsesAlpha
                            || reader.imageFormat() == QImage::Format_Invalid;
    return true;
}

QSize MontageProject::backgroundSize() const
{
    return m_backgroundFile.isEmpty() ? m_background.size() : m_backgroundFileSize;
}

const QImage &MontageProject::background() const
{
    return m_background;
}

void MontageProject::setTilePaths(const QStringList &paths)
{
    m_tilePaths = paths;
}

const QStringList &MontageProject::tilePaths() const
{
    return m_tilePaths;
}

MontageGeometry MontageProject::geometry(const MontageSettings &settings) const
{
    if (backgroundSize().isEmpty())
        return MontageGeometry();
    return geometryOf(planGrid(backgroundSize(), settings), settings);
}

const TileEntry &MontageProject::tileForCell(int *currentRow, const int *previousRow, int column,
                                             int tileCount, TileCache &cache,
                                             const QSize &cellSize)
{
    const int index = pickTileIndex(currentRow, previousRow, column, tileCount, m_random);
    currentRow[column] = index;
    TileCache::iterator entry = cache.find(index);
    if (entry == cache.end()) {
        entry = cache.insert(index, TileEntry(m_tilePaths.value(index)));
        entry->load(cellSize);
    }
    return *entry;
}

void MontageProject::setThreadCount(int count)
{
    m_threadCount = qMax(count, 0);
}

int MontageProject::threadCount() const
{
    return m_threadCount > 0 ? m_threadCount : qMax(QThread::idealThreadCount(), 1);
}

bool MontageProject::compose(const MontageSettings &settings, QImage &output,
                             const MontageProgress &progress, const std::atomic_bool *cancel)
{
    // A background file whose pixels turn out to differ in size from its
    // header is composed again, now read, with the same random picks.
    const QRandomGenerator random = m_random;
    bool retry = false;
    const bool made = composeOnce(settings, output, progress, cancel, retry);
    if (!retry)
        return made;
    m_random = random;
    return composeOnce(settings, output, progress, cancel, retry);
}

bool MontageProject::composeOnce(const MontageSettings &settings, QImage &output,
                                 const MontageProgress &progress, const std::atomic_bool *cancel,
                                 bool &retry)
{
    retry = false;
    m_lastFailure = NoFailure;
    // The background file, when one is set, is read by a job below.
    const bool backgroundPending = !m_backgroundFile.isEmpty();
    const QSize backgroundSize = this->backgroundSize();
    if (backgroundSize.isEmpty()) {
        m_lastFailure = NoBackground;
        return false;
    }

    const int tileWidth = settings.tileWidth;
    const int tileHeight = settings.tileHeight;
    const int tileCount = m_tilePaths.size();
    const GridPlan plan = planGrid(backgroundSize, settings);
    const MontageGeometry size = geometryOf(plan, settings);
    if (tileCount < 1 || tileWidth < 1 || tileHeight < 1 || size.width > MaxImageSide
        || size.height > MaxImageSide) {
        m_lastFailure = tileCount < 1 ? NoTile
            : tileWidth < 1 || tileHeight < 1 ? BadTileSize : TooLargeForImageFile;
        output = QImage();
        return false;
    }
    const int columns = plan.columns;
    const int rows = size.rows;
    const int width = int(size.width);
    const int height = int(size.height);
    const bool placesCells = settings.mode == Tile || settings.mode == Interlace;

    // The transparency comes from the frame stretched over the mosaic or
    // from the background scaled to cover it. An opaque source gives an
    // opaque mosaic and needs no scaling at all. A background still to be
    // read counts as transparent when its format can be, until its pixels
    // tell.
    const bool frame = usesFrame(settings);
    bool backgroundOpaque = backgroundPending ? !m_backgroundFileAlpha : isOpaque(m_background);
    bool needsAlphaSource = frame ? !isOpaque(settings.frameImage) : !backgroundOpaque;
    const QSize alphaImageSize = frame ? settings.frameImage.size() : backgroundSize;
    Qt::AspectRatioMode alphaAspect = Qt::KeepAspectRatioByExpanding;
    if (frame || plan.stretched)
        alphaAspect = Qt::IgnoreAspectRatio;
    // The scaled alpha of the frame or the background, one byte per pixel.
    const auto alphaPlaneFrom = [&](const QImage &image) {
        QImage scaled = image.scaled(width, height, alphaAspect, Qt::SmoothTransformation);
        if (!scaled.isNull() && scaled.depth() != 32)
            scaled = scaled.convertToFormat(QImage::Format_ARGB32);
        return scaled.width() >= width && scaled.height() >= height
            ? alphaPlaneOf(scaled, width, height) : QImage();
    };

    // Refuse up front what the machine cannot hold, with a working reserve:
    // the alpha source scaled to the mosaic's size, kept as a plane of one
    // byte per pixel, and then the mosaic beside that plane. All along they
    // share the memory with the background read from its file, the picks,
    // the reduced background and the loaded tiles (at most one per pick).
    const qint64 pickCount = qint64(rows) * (columns + 1);
    qint64 keptBytes = pickCount * qint64(sizeof(int)) + qint64(rows) * columns * 3;
    if (backgroundPending)
        keptBytes += qint64(backgroundSize.width()) * backgroundSize.height() * 4;
    if (placesCells)
        keptBytes += qMin<qint64>(tileCount, pickCount) * tileWidth * tileHeight * 3;
    const qint64 mosaicBytes = size.width * size.height * 4;
    const qint64 planeBytes = needsAlphaSource ? size.width * size.height : 0;
    qint64 scaledAlphaBytes = 0;
    if (needsAlphaSource) {
        const QSize alphaSize = alphaImageSize.scaled(QSize(width, height), alphaAspect);
        scaledAlphaBytes = qint64(alphaSize.width()) * alphaSize.height() * 4;
    }
    const qint64 available = availableMemory();
    if (available >= 0
        && qMax(scaledAlphaBytes + planeBytes, planeBytes + mosaicBytes) + keptBytes + MemoryReserve
               > available) {
        m_lastFailure = TooLargeForMemory;
        output = QImage();
        return false;
    }

    // Every pick first, in the order of the cells, so that the random
    // sequence and the picks do not depend on the threads. Slot `columns` of
    // a shifted row holds the pick of its right-hand half cell.
    const int picksPerRow = columns + 1;
    std::vector<int> picks(size_t(rows) * size_t(picksPerRow), 0);
    std::vector<char> picked(size_t(tileCount), 0);
    int *currentRow = m_rowTiles[0].data();
    int *previousRow = m_rowTiles[1].data();
    for (int r = 0; r < rows; ++r) {
        int *rowPicks = picks.data() + size_t(r) * size_t(picksPerRow);
        const bool shifted = settings.mode == Interlace && r % 2 == 1;
        for (int c = 0; c < columns; ++c) {
            int index = pickTileIndex(currentRow, r == 0 ? nullptr : previousRow, c, tileCount, m_random);
            currentRow[c] = index;
            rowPicks[c] = index;
            picked[size_t(index)] = 1;
            if (shifted && c == columns - 1) {
                index = pickTileIndex(currentRow, r == 0 ? nullptr : previousRow, c, tileCount, m_random);
                currentRow[c] = index;
                rowPicks[columns] = index;
                picked[size_t(index)] = 1;
            }
        }
        std::swap(currentRow, previousRow);
    }

    // Then, on all cores, longest first: each picked tile loaded once, the
    // background (read from its file, when it has one) reduced to one pixel
    // per cell, and the alpha of the frame or the background.
    const QSize cellSize(tileWidth, tileHeight);
    std::vector<TileEntry> entries(placesCells ? size_t(tileCount) : 0);
    std::vector<PreparationJob> jobs;
    if (placesCells) {
        for (int i = 0; i < tileCount; ++i) {
            if (!picked[size_t(i)])
                continue;
            entries[size_t(i)].path = m_tilePaths.at(i);
            jobs.push_back({PreparationJob::LoadTile, i, entries[size_t(i)].estimatedLoadCost()});
        }
    }
    qint64 backgroundCost = qint64(backgroundSize.width()) * backgroundSize.height() / 8;
    if (backgroundPending)
        backgroundCost += TileEntry(m_backgroundFile).estimatedLoadCost() + backgroundCost;
    jobs.push_back({PreparationJob::ReduceBackground, -1, backgroundCost});
    // A transparent background still to be read gets its alpha with it.
    if (needsAlphaSource && (frame || !backgroundPending))
        jobs.push_back({PreparationJob::ScaleAlphaSource, -1, scaledAlphaBytes / 16});
    std::stable_sort(jobs.begin(), jobs.end(), [](const PreparationJob &a, const PreparationJob &b) {
        return a.cost > b.cost;
    });

    QImage reduced;
    QImage alphaPlane;
    qint64 preparationCost = 0;
    for (const PreparationJob &job : jobs)
        preparationCost += job.cost + 1;
    std::atomic<qint64> preparedCost(0);
    std::atomic_int drawnRows(0);
    const qint64 cellCount = qint64(rows) * columns;
    // Loading the tiles is most of the work of a cell; drawing the rest.
    const auto reportProgress = [&] {
        if (!progress)
            return;
        const double prepared = double(preparedCost.load()) / double(qMax<qint64>(preparationCost, 1));
        const double drawn = double(drawnRows.load()) / double(qMax(rows, 1));
        progress(qMin(cellCount, qint64(double(cellCount) * (0.8 * prepared + 0.2 * drawn))), cellCount);
    };

    const int threads = threadCount();
    // Each worker decodes whole pictures into memory of its own, reused from
    // one picture to the next of the same size.
    std::vector<DecodeBuffer> buffers(static_cast<size_t>(threads));
    runParallelJobs(int(jobs.size()), threads, [&](int j, int worker) {
        const PreparationJob &job = jobs[size_t(j)];
        switch (job.kind) {
        case PreparationJob::LoadTile: {
            TileEntry &entry = entries[size_t(job.tile)];
            entry.load(cellSize, TileEntry::ReducedSize, &buffers[size_t(worker)]);
            if (entry.image.size() != cellSize) {
                // Only when memory ran out: draw a white tile rather than nothing.
                entry.image = QImage(cellSize, QImage::Format_RGB888);
                entry.image.fill(Qt::white);
                entry.averageColor[0] = entry.averageColor[1] = entry.averageColor[2] = 255;
            }
            break;
        }
        case PreparationJob::ReduceBackground: {
            if (backgroundPending) {
                // Read as the background page reads a picture. Nothing else
                // touches the background while this job runs.
                QImage image = ImageGuard::read(m_backgroundFile);
                if (!image.isNull())
                    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
                m_background = image;
                if (image.size() != backgroundSize)
                    break;
                backgroundOpaque = isOpaque(m_background);
            }
            // The scaler works on premultiplied pixels, which an opaque
            // picture already is: it is read in place instead of converted.
            const QImage source = backgroundOpaque
                ? QImage(m_background.constBits(), m_background.width(), m_background.height(),
                         m_background.bytesPerLine(), QImage::Format_ARGB32_Premultiplied)
                : m_background;
            if (plan.stretched)
                reduced = source.scaled(columns, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            else
                reduced = source.scaled(plan.reducedSize.width(), plan.reducedSize.height(),
                                        Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            reduced = std::move(reduced).convertToFormat(QImage::Format_RGB888);
            if (backgroundPending && !frame && !backgroundOpaque)
                alphaPlane = alphaPlaneFrom(m_background);
            break;
        }
        case PreparationJob::ScaleAlphaSource:
            alphaPlane = alphaPlaneFrom(frame ? settings.frameImage : m_background);
            break;
        }
        preparedCost += job.cost + 1;
    }, reportProgress, cancel);

    if (backgroundPending && !m_background.isNull())
        m_backgroundFile.clear(); // read: it is the background from now on
    if (cancel && cancel->load()) {
        m_lastFailure = Cancelled;
        output = QImage();
        return false;
    }
    if (backgroundPending) {
        if (m_background.isNull()) {
            // The file could not be decoded after all: no background.
            m_backgroundFile.clear();
            m_lastFailure = NoBackground;
            return false;
        }
        if (m_background.size() != backgroundSize) {
            retry = true;
            return false;
        }
        if (!frame)
            needsAlphaSource = !backgroundOpaque;
    }
    if (reduced.width() < columns || reduced.height() < rows || (needsAlphaSource && alphaPlane.isNull())) {
        m_lastFailure = TooLargeForMemory;
        output = QImage();
        return false;
    }

    // One allocation for the mosaic, written in place line by line.
    const qsizetype lineBytes = qsizetype(width) * 4;
    uchar *bits = static_cast<uchar *>(std::malloc(size_t(lineBytes) * size_t(height)));
    if (!bits) {
        m_lastFailure = TooLargeForMemory;
        output = QImage();
        return false;
    }
    QImage mosaic(bits, width, height, int(lineBytes), QImage::Format_ARGB32,
                  [](void *data) { std::free(data); }, bits);

    // Finally the cells, a band of rows per job on all cores, each pixel
    // written once with its final alpha.
    const QImage *alpha = needsAlphaSource ? &alphaPlane : nullptr;
    const int half = tileWidth / 2;
    buffers.clear();
    runParallelJobs(rows, threads, [&](int r, int) {
        const int y = r * tileHeight;
        if (!placesCells) {
            fillWhite(bits, lineBytes, 0, y, width, tileHeight, alpha);
            ++drawnRows;
            return;
        }
        const uchar *colors = reduced.constScanLine(r);
        const int *rowPicks = picks.data() + size_t(r) * size_t(picksPerRow);
        const bool shifted = settings.mode == Interlace && r % 2 == 1;
        for (int c = 0; c < columns; ++c) {
            const TileEntry &entry = entries[size_t(rowPicks[c])];
            const uchar *color = colors + 3 * c;
            if (!shifted)
                drawCell(bits, lineBytes, c * tileWidth, y, tileWidth, tileHeight, entry, color,
                         settings.matchColor, alpha);
            else if (c == 0)
                drawCell(bits, lineBytes, 0, y, half, tileHeight, entry, color, settings.matchColor, alpha);
            else
                drawCell(bits, lineBytes, (c - 1) * tileWidth + half, y, tileWidth, tileHeight, entry,
                         color, settings.matchColor, alpha);
        }
        if (shifted) {
            // The right-hand half cell, then the column an odd width leaves.
            const TileEntry &last = entries[size_t(rowPicks[columns])];
            drawCell(bits, lineBytes, (columns - 1) * tileWidth + half, y, half, tileHeight, last,
                     colors + 3 * (columns - 1), settings.matchColor, alpha);
            if (2 * half < tileWidth)
                fillWhite(bits, lineBytes, width - 1, y, 1, tileHeight, alpha);
        }
        ++drawnRows;
    }, reportProgress, cancel);

    if (cancel && cancel->load()) {
        m_lastFailure = Cancelled;
        output = QImage();
        return false;
    }
    if (progress)
        progress(cellCount, cellCount);
    output = mosaic;
    return true;
}
