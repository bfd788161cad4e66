#include "montageproject.h"

#include "availablememory.h"
#include "colortilepicker.h"
#include "decodebuffer.h"
#include "imageguard.h"
#include "montagecells.h"
#include "paralleljobs.h"
#include "randomtilepicker.h"
#include "tilelibrary.h"
#include "tilepicker.h"

#include <QImageReader>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>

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
    // The background is scaled onto exactly columns x rows pixels, one per
    // cell, whatever its proportions (reducedSize is then empty).
    bool stretched = false;
};

// The rows of cells `cellWidth` x `cellHeight` that cover a background of
// `size` in `columns` columns: its height in cells, rounded down.
qint64 rowsOfCells(const QSize &size, int columns, int cellWidth, int cellHeight)
{
    const qint64 divisor = std::gcd(qint64(cellWidth), qint64(cellHeight));
    const qint64 across = cellWidth / divisor;
    const qint64 down = cellHeight / divisor;
    const qint64 height = size.height();
    const qint64 width = qMax(size.width(), 1);
    qint64 numerator = 0;
    qint64 denominator = 0;
    if (!__builtin_mul_overflow(height * columns, across, &numerator)
        && !__builtin_mul_overflow(width, down, &denominator))
        return qMin<qint64>(numerator / denominator, std::numeric_limits<int>::max());
    const double rows = std::floor(double(height) * columns * double(across) / (double(width) * double(down)));
    return qint64(qMin(rows, double(std::numeric_limits<int>::max())));
}

// The rows of a grid of cells that are not square, rounded as the grid of
// square cells rounds them: the background's height is measured in cells
// (a cell w x h covers a part of the background of those proportions) and
// reduced to `columns` as a background of that height would be.
qint64 rowsOfShapedCells(const QSize &size, int columns, int cellWidth, int cellHeight)
{
    const double width = size.width();
    const double height = double(size.height()) * cellWidth / cellHeight;
    qint64 rows = 0;
    if (width >= 1 && height > 0) {
        const double factor = qMin(double(MaxImageSide) / height, double(columns) / width);
        const double fitWidth = std::floor(width * factor + 0.5);
        const double fitHeight = std::floor(height * factor + 0.5);
        if (fitWidth >= 1 && fitHeight >= 1) {
            // Covering fitWidth x fitHeight with the background's proportions.
            double reducedWidth = std::floor(fitHeight * width / height);
            double reducedHeight = fitHeight;
            if (reducedWidth < fitWidth) {
                reducedWidth = fitWidth;
                reducedHeight = std::floor(fitWidth * height / width);
            }
            reducedWidth = qMax(reducedWidth, 1.0);
            reducedHeight = qMax(reducedHeight, 1.0);
            rows = qint64(std::floor(reducedHeight * columns / reducedWidth));
            if (reducedWidth < columns || reducedHeight < rows)
                rows = 0;
        }
    }
    if (rows < 1)
        rows = rowsOfCells(size, columns, cellWidth, cellHeight);
    return qMax<qint64>(rows, 1);
}

// The grid for a background of `size`. For ordinary pictures and square
// cells the reduced background is cols wide and the rows follow from its
// height. A picture so wide that no row would remain, or so tall that the
// reduced background cannot supply every cell, is stretched onto a grid of
// its own proportions instead (at least one row).
//
// The cells of a tile shape other than square are laid over the background
// as its height in cells tells (see rowsOfShapedCells), and the background
// is scaled onto the grid, each cell a pixel: a cell shows the part of the
// background it covers, to within half a row over the whole height. (A
// record that keeps the square shape with a cell height of its own keeps
// the rows of square cells, as it always had.)
GridPlan planGrid(const QSize &size, const MontageSettings &settings)
{
    GridPlan plan;
    plan.columns = qMax(settings.columnCount, 60);
    if (settings.tileShape != SquareShape && settings.tileWidth != settings.tileHeight
        && settings.tileWidth >= 1 && settings.tileHeight >= 1) {
        plan.stretched = true;
        plan.rows = rowsOfShapedCells(size, plan.columns, settings.tileWidth, settings.tileHeight);
        return plan;
    }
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
// (x, y): tinted towards `color` by `strength` percent when matching, with
// the alpha of the alpha plane (opaque without one).
void drawCell(uchar *bits, qsizetype lineBytes, int x, int y, int width, int height,
              const TileEntry &entry, const uchar *color, bool matchColor, int strength,
              const QImage *alphaPlane)
{
    uint gains[3];
    tintGains(entry, color, matchColor && strength > 0, gains);
    const bool blend = matchColor && strength > 0 && strength < 100;
    for (int i = 0; i < height; ++i) {
        const uchar *source = entry.image.constScanLine(i);
        QRgb *target = reinterpret_cast<QRgb *>(bits + qsizetype(y + i) * lineBytes) + x;
        const uchar *alpha = alphaPlane ? alphaPlane->constScanLine(y + i) + x : nullptr;
        for (int j = 0; j < width; ++j, source += 3) {
            uint red = qMin(255u, (source[0] * gains[0]) >> 10);
            uint green = qMin(255u, (source[1] * gains[1]) >> 10);
            uint blue = qMin(255u, (source[2] * gains[2]) >> 10);
            if (blend) {
                red = blendTint(source[0], red, strength);
                green = blendTint(source[1], green, strength);
                blue = blendTint(source[2], blue, strength);
            }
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
    if (!size.isValid()) {
        // Its decoder tells the size only by decoding (the guard read it
        // from the header): read it now, so that the mosaic's size is the
        // decoded picture's and a damaged file is told at once.
        ImageGuard::Verdict read = ImageGuard::Decodable;
        QImage image = ImageGuard::read(filePath, &read);
        if (image.isNull()) {
            if (error)
                *error = ImageGuard::reason(read);
            return false;
        }
        // In place where the decoded format allows, as the budget counts.
        m_background = std::move(image).convertToFormat(QImage::Format_ARGB32);
        m_backgroundFile.clear();
        return true;
    }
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
    return geometryOf(::planGrid(backgroundSize(), settings), settings);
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
    return compose(settings, output, progress, cancel, MontageDrawing());
}

bool MontageProject::compose(const MontageSettings &settings, QImage &output,
                             const MontageProgress &progress, const std::atomic_bool *cancel,
                             const MontageDrawing &drawing)
{
    // A background file whose pixels turn out to differ in size from its
    // header is composed again, now read, with the same random picks.
    const QRandomGenerator random = m_random;
    bool retry = false;
    bool made = composeOnce(settings, drawing, output, progress, cancel, retry);
    if (retry) {
        m_random = random;
        made = composeOnce(settings, drawing, output, progress, cancel, retry);
    }
    // A cancelled composition, even one that got to its end before it
    // heard, leaves the random sequence where it was: the next mosaic is
    // the one it would have been had this one never been asked for.
    if (cancel && cancel->load()) {
        m_random = random;
        m_lastFailure = Cancelled;
        if (made)
            output = QImage();
        return false;
    }
    return made;
}

// Everything one composition works out on its way, stage by stage.
struct MontageProject::Composition
{
    Composition(const MontageSettings &settings, const MontageDrawing &drawing,
                const MontageProgress &progress, const std::atomic_bool *cancel)
        : settings(settings), drawing(drawing), progress(progress), cancel(cancel)
    {
    }

    bool cancelled() const { return cancel && cancel->load(); }

    // Loading the tiles is most of the work of a cell; drawing the rest.
    void reportProgress() const
    {
        if (!progress)
            return;
        const double prepared = double(preparedCost.load()) / double(qMax<qint64>(preparationCost, 1));
        const double drawn = double(drawnRows.load()) / double(qMax(rows, 1));
        progress(qMin(cellCount, qint64(double(cellCount) * (0.8 * prepared + 0.2 * drawn))), cellCount);
    }

    const MontageSettings &settings;
    const MontageDrawing &drawing;
    const MontageProgress &progress;
    const std::atomic_bool *cancel;
    int threads = 1;

    // The grid.
    bool backgroundPending = false; // the background file is read while preparing
    bool backgroundFromCache = false; // its reduction came from the tile cache instead
    QSize backgroundSize;
    GridPlan plan;
    int columns = 0;
    int rows = 0;
    int width = 0;
    int height = 0;
    qint64 cellCount = 0;
    QSize cellSize;     // the size the cells are drawn at
    int tileCount = 0;
    bool placesCells = false;
    // A preview: cells drawn at drawing.previewCellSize, not the options'.
    bool preview = false;
    // The picks are drawing.picks, not picked anew.
    bool keepsPicks = false;
    // A preview choosing by colour picks from the cells at the options'
    // size, which the tile library holds, not from its own.
    bool picksFromFullCells = false;

    // The transparency.
    bool frame = false;
    bool backgroundOpaque = true;
    bool needsAlphaSource = false;
    Qt::AspectRatioMode alphaAspect = Qt::KeepAspectRatioByExpanding;
    qint64 scaledAlphaBytes = 0;

    // The picks and what the cells are drawn from.
    PickGrid grid;
    std::vector<int> picks;
    std::vector<char> picked; // per tile: whether it is loaded
    std::vector<TileEntry> entries;
    std::vector<TileEntry> fullEntries; // with picksFromFullCells: what the picker looks at
    QImage reduced;     // one pixel per cell: the tint colours
    QImage alphaPlane;  // one byte per mosaic pixel, when the mosaic is not opaque

    qint64 preparationCost = 0;
    std::atomic<qint64> preparedCost{0};
    std::atomic_int drawnRows{0};
    QImage mosaic;
};

// The composition, in the order it runs:
//   plan the grid, budget the memory, pick the tiles, prepare the tiles,
//   the background and the transparency, draw the cells with their alpha.
// Choosing by colour needs the tiles' pictures, so it picks after preparing
// every tile; random choice picks first and loads only the tiles picked.
bool MontageProject::composeOnce(const MontageSettings &settings, const MontageDrawing &drawing,
                                 QImage &output, const MontageProgress &progress,
                                 const std::atomic_bool *cancel, bool &retry)
{
    retry = false;
    m_lastFailure = NoFailure;
    m_readTiles.clear();
    m_unreadableTiles.clear();
    Composition job(settings, drawing, progress, cancel);
    std::unique_ptr<TilePicker> picker;
    if (settings.tileChoice == ColorChoice)
        picker.reset(new ColorTilePicker(settings.repeatDistance, settings.maxUses, settings.useEveryTile));
    else
        picker.reset(new RandomTilePicker(m_random, m_rowTiles[0].data(), m_rowTiles[1].data()));
    if (!planGrid(job)) {
        if (m_lastFailure != NoBackground)
            output = QImage();
        return false;
    }
    // Kept picks need no picker: every tile they name is loaded, and only
    // those.
    const bool pickLate = picker->needsTiles() && !job.keepsPicks;
    const bool made = budgetMemory(job, pickLate)
                      && (pickLate || job.keepsPicks || pickTiles(job, *picker))
                      && prepareTilesAndBackground(job, pickLate, retry)
                      && (!pickLate || pickTiles(job, *picker))
                      && drawCells(job);
    if (!made) {
        if (m_lastFailure != NoBackground && !retry)
            output = QImage();
        return false;
    }
    output = job.mosaic;
    // A preview's picks by colour from its own cells, or weighed by how
    // much of each of its cells a frame shows, may differ from those at
    // the options' size.
    m_lastPicksExact = job.keepsPicks || !job.preview || settings.tileChoice != ColorChoice
                       || (job.picksFromFullCells && !(settings.useEveryTile && job.frame));
    m_lastPlacement = job.placesCells
        ? MontagePlacement(job.columns, job.rows, job.cellSize, job.grid.interlaced, std::move(job.picks),
                           m_tilePaths)
        : MontagePlacement();
    return true;
}

bool MontageProject::planGrid(Composition &job)
{
    const MontageSettings &settings = job.settings;
    job.threads = threadCount();
    // The background file, when one is set, is read while preparing.
    job.backgroundPending = !m_backgroundFile.isEmpty();
    job.backgroundSize = backgroundSize();
    if (job.backgroundSize.isEmpty()) {
        m_lastFailure = NoBackground;
        return false;
    }
    job.tileCount = m_tilePaths.size();
    job.plan = ::planGrid(job.backgroundSize, settings);
    const MontageGeometry size = geometryOf(job.plan, settings);
    if (job.tileCount < 1 || settings.tileWidth < 1 || settings.tileHeight < 1
        || size.width > MaxImageSide || size.height > MaxImageSide) {
        m_lastFailure = job.tileCount < 1 ? NoTile
            : settings.tileWidth < 1 || settings.tileHeight < 1 ? BadTileSize : TooLargeForImageFile;
        return false;
    }
    job.columns = job.plan.columns;
    job.rows = size.rows;
    job.width = int(size.width);
    job.height = int(size.height);
    job.cellCount = qint64(job.rows) * job.columns;
    job.cellSize = QSize(settings.tileWidth, settings.tileHeight);
    job.placesCells = settings.mode == Tile || settings.mode == Interlace;
    job.grid.columns = job.columns;
    job.grid.rows = job.rows;
    job.grid.interlaced = settings.mode == Interlace;
    job.grid.tileCount = job.tileCount;

    // A preview keeps the grid and draws it with cells of its own size.
    const QSize previewCell = job.drawing.previewCellSize;
    if (previewCell.width() >= 1 && previewCell.height() >= 1) {
        job.preview = true;
        job.cellSize = previewCell;
        job.width = int(qMin<qint64>(qint64(job.columns) * previewCell.width(), MaxImageSide));
        job.height = int(qMin<qint64>(qint64(job.rows) * previewCell.height(), MaxImageSide));
        if (qint64(job.rows) * previewCell.height() > MaxImageSide
            || qint64(job.columns) * previewCell.width() > MaxImageSide) {
            m_lastFailure = TooLargeForImageFile;
            return false;
        }
    }
    // Picks kept from a composition of the same grid.
    const MontagePlacement &kept = job.drawing.picks;
    job.keepsPicks = job.placesCells && kept.columns() == job.columns && kept.rows() == job.rows
                     && kept.interlaced() == job.grid.interlaced
                     && kept.tilePaths().size() == job.tileCount
                     && kept.picks().size() == size_t(job.rows) * size_t(job.grid.picksPerRow())
                     && std::all_of(kept.picks().begin(), kept.picks().end(),
                                    [&job](int tile) { return tile >= 0 && tile < job.tileCount; });

    // The transparency comes from the frame stretched over the mosaic or
    // from the background scaled to cover it. An opaque source gives an
    // opaque mosaic and needs no scaling at all. A background still to be
    // read counts as transparent when its format can be, until its pixels
    // tell.
    job.frame = usesFrame(settings);
    // Whether the background in memory is opaque is looked at once per
    // picture, not in every composition.
    if (!job.backgroundPending && m_opaqueBackgroundKey != m_background.cacheKey()) {
        m_opaqueBackgroundKey = m_background.cacheKey();
        m_opaqueBackground = isOpaque(m_background);
    }
    job.backgroundOpaque = job.backgroundPending ? !m_backgroundFileAlpha : m_opaqueBackground;
    job.needsAlphaSource = job.frame ? !isOpaque(settings.frameImage) : !job.backgroundOpaque;
    if (job.frame || job.plan.stretched)
        job.alphaAspect = Qt::IgnoreAspectRatio;
    if (job.needsAlphaSource) {
        const QSize alphaImageSize = job.frame ? settings.frameImage.size() : job.backgroundSize;
        const QSize alphaSize = alphaImageSize.scaled(QSize(job.width, job.height), job.alphaAspect);
        job.scaledAlphaBytes = qint64(alphaSize.width()) * alphaSize.height() * 4;
    }
    return true;
}

bool MontageProject::budgetMemory(Composition &job, bool loadsEveryTile)
{
    // Refuse up front what the machine cannot hold, with a working reserve:
    // the alpha source scaled to the mosaic's size, kept as a plane of one
    // byte per pixel, and then the mosaic beside that plane. All along they
    // share the memory with the background read from its file, the picks,
    // the reduced background and the loaded tiles (at most one per pick,
    // or every tile when choosing by colour, with the cells' colour samples).
    const qint64 pickCount = qint64(job.rows) * (job.columns + 1);
    const qint64 tileBytes = qint64(job.cellSize.width()) * job.cellSize.height() * 3;
    qint64 keptBytes = pickCount * qint64(sizeof(int)) + job.cellCount * 3;
    if (job.backgroundPending)
        keptBytes += qint64(job.backgroundSize.width()) * job.backgroundSize.height() * 4;
    if (job.placesCells)
        keptBytes += (loadsEveryTile ? job.tileCount : qMin<qint64>(job.tileCount, pickCount)) * tileBytes;
    if (loadsEveryTile)
        keptBytes += job.cellCount * PickGrid::SamplesAcross * PickGrid::SamplesDown * 4;
    const qint64 mosaicBytes = qint64(job.width) * job.height * 4;
    const qint64 planeBytes = job.needsAlphaSource ? qint64(job.width) * job.height : 0;
    const qint64 available = availableMemory();
    if (available >= 0
        && qMax(job.scaledAlphaBytes + planeBytes, planeBytes + mosaicBytes) + keptBytes + MemoryReserve
               > available) {
        m_lastFailure = TooLargeForMemory;
        return false;
    }
    job.picked.assign(size_t(job.tileCount), loadsEveryTile ? 1 : 0);
    if (job.keepsPicks) {
        job.picks = job.drawing.picks.picks();
        for (int index : job.picks)
            job.picked[size_t(index)] = 1;
    } else {
        job.picks.assign(size_t(job.rows) * size_t(job.grid.picksPerRow()), 0);
    }
    return true;
}

// The part of each cell that the frame lets show: its mean alpha, sampled
// on a grid of at most 8 x 8 points per cell.
static std::vector<float> shownByFrame(int columns, int rows, const QSize &cellSize, bool interlaced,
                                       const QImage &alpha)
{
    std::vector<float> shown(size_t(rows) * size_t(columns + 1), 0.0f);
    const MontagePlacement cells(columns, rows, cellSize, interlaced, std::vector<int>(shown.size(), 0),
                                 QStringList());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cells.cellsInRow(r); ++c) {
            const QRect rect = cells.cell(r, c).rect.intersected(alpha.rect());
            if (rect.isEmpty())
                continue;
            const int stepX = qMax(1, rect.width() / 8);
            const int stepY = qMax(1, rect.height() / 8);
            quint64 sum = 0;
            quint64 count = 0;
            for (int y = rect.top(); y <= rect.bottom(); y += stepY) {
                const uchar *line = alpha.constScanLine(y);
                for (int x = rect.left(); x <= rect.right(); x += stepX, ++count)
                    sum += line[x];
            }
            shown[size_t(r) * size_t(columns + 1) + size_t(c)] = float(sum) / (255.0f * float(count));
        }
    }
    return shown;
}

bool MontageProject::pickTiles(Composition &job, TilePicker &picker)
{
    // In the order of the cells on this thread, so that the picks do not
    // depend on the number of threads.
    job.grid.tiles = job.picksFromFullCells ? &job.fullEntries : &job.entries;
    if (job.settings.useEveryTile && job.frame && !job.alphaPlane.isNull())
        job.grid.shownByFrame =
            shownByFrame(job.columns, job.rows, job.cellSize, job.grid.interlaced, job.alphaPlane);
    picker.pick(job.grid, job.picks);
    for (int index : job.picks)
        job.picked[size_t(qBound(0, index, job.tileCount - 1))] = 1;
    if (job.cancelled()) {
        m_lastFailure = Cancelled;
        return false;
    }
    return true;
}

bool MontageProject::prepareTilesAndBackground(Composition &job, bool samplesCells, bool &retry)
{
    const MontageSettings &settings = job.settings;
    const int width = job.width;
    const int height = job.height;
    const QSize backgroundSize = job.backgroundSize;
    // The scaled alpha of the frame or the background, one byte per pixel.
    const auto alphaPlaneFrom = [&](const QImage &image) {
        QImage scaled = image.scaled(width, height, job.alphaAspect, Qt::SmoothTransformation);
        if (!scaled.isNull() && scaled.depth() != 32)
            scaled = scaled.convertToFormat(QImage::Format_ARGB32);
        return scaled.width() >= width && scaled.height() >= height
            ? alphaPlaneOf(scaled, width, height) : QImage();
    };

    // On all cores, longest first: each picked tile loaded once, the
    // background (read from its file, when it has one) reduced to one pixel
    // per cell, and the alpha of the frame or the background.
    job.entries.assign(job.placesCells ? size_t(job.tileCount) : 0, TileEntry());
    // A preview choosing by colour picks from the cells at the options'
    // size when the tile library holds every one of them in memory, so
    // that it picks as the full mosaic does.
    const QSize fullCellSize(settings.tileWidth, settings.tileHeight);
    if (job.preview && samplesCells && m_tileLibrary) {
        job.picksFromFullCells = true;
        for (int i = 0; i < job.tileCount && job.picksFromFullCells; ++i)
            job.picksFromFullCells = m_tileLibrary->holdsInMemory(m_tilePaths.at(i), fullCellSize,
                                                                  TileEntry::ReducedSize, settings.crop);
        if (job.picksFromFullCells)
            job.fullEntries.assign(size_t(job.tileCount), TileEntry());
    }
    std::vector<PreparationJob> jobs;
    if (job.placesCells) {
        for (int i = 0; i < job.tileCount; ++i) {
            if (!job.picked[size_t(i)])
                continue;
            job.entries[size_t(i)].path = m_tilePaths.at(i);
            job.entries[size_t(i)].crop = settings.crop;
            jobs.push_back({PreparationJob::LoadTile, i, job.entries[size_t(i)].estimatedLoadCost()});
        }
    }
    qint64 backgroundCost = qint64(backgroundSize.width()) * backgroundSize.height() / 8;
    if (job.backgroundPending)
        backgroundCost += TileEntry(m_backgroundFile).estimatedLoadCost() + backgroundCost;
    jobs.push_back({PreparationJob::ReduceBackground, -1, backgroundCost});
    // A transparent background still to be read gets its alpha with it.
    if (job.needsAlphaSource && (job.frame || !job.backgroundPending))
        jobs.push_back({PreparationJob::ScaleAlphaSource, -1, job.scaledAlphaBytes / 16});
    std::stable_sort(jobs.begin(), jobs.end(), [](const PreparationJob &a, const PreparationJob &b) {
        return a.cost > b.cost;
    });
    for (const PreparationJob &preparation : jobs)
        job.preparationCost += preparation.cost + 1;

    // Each worker decodes whole pictures into memory of its own, reused from
    // one picture to the next of the same size.
    std::vector<DecodeBuffer> buffers(static_cast<size_t>(job.threads));
    runParallelJobs(int(jobs.size()), job.threads, [&](int j, int worker) {
        const PreparationJob &preparation = jobs[size_t(j)];
        switch (preparation.kind) {
        case PreparationJob::LoadTile: {
            TileEntry &entry = job.entries[size_t(preparation.tile)];
            if (job.preview && m_tileLibrary)
                m_tileLibrary->loadPreview(entry, job.cellSize, &buffers[size_t(worker)]);
            else if (m_tileLibrary)
                m_tileLibrary->load(entry, job.cellSize, TileEntry::ReducedSize, &buffers[size_t(worker)]);
            else
                entry.load(job.cellSize, TileEntry::ReducedSize, &buffers[size_t(worker)]);
            if (job.picksFromFullCells) {
                TileEntry &full = job.fullEntries[size_t(preparation.tile)];
                full.path = entry.path;
                full.crop = entry.crop;
                m_tileLibrary->load(full, fullCellSize, TileEntry::ReducedSize, &buffers[size_t(worker)]);
                if (full.image.size() != fullCellSize) {
                    full.image = QImage(fullCellSize, QImage::Format_RGB888);
                    full.image.fill(Qt::white);
                    full.averageColor[0] = full.averageColor[1] = full.averageColor[2] = 255;
                }
            }
            if (entry.image.size() != job.cellSize) {
                // Only when memory ran out: draw a white tile rather than nothing.
                entry.image = QImage(job.cellSize, QImage::Format_RGB888);
                entry.image.fill(Qt::white);
                entry.averageColor[0] = entry.averageColor[1] = entry.averageColor[2] = 255;
            }
            break;
        }
        case PreparationJob::ReduceBackground: {
            QSize reducedSize = job.plan.reducedSize;
            Qt::AspectRatioMode aspect = Qt::KeepAspectRatioByExpanding;
            if (job.plan.stretched) {
                reducedSize = QSize(job.columns, job.rows);
                aspect = Qt::IgnoreAspectRatio;
            }
            // A background file that cannot be transparent needs nothing but
            // its reduction, which the tile cache may hold from an earlier
            // run: then the picture is not read at all.
            const bool cachesReduction = job.backgroundPending && m_tileLibrary && !samplesCells
                                         && !m_backgroundFileAlpha;
            if (cachesReduction
                && m_tileLibrary->findReducedBackground(m_backgroundFile, reducedSize, job.plan.stretched,
                                                        job.reduced)) {
                job.backgroundFromCache = true;
                break;
            }
            // The background in memory reduced the same way before (a live
            // mosaic composes one background again and again).
            if (!job.backgroundPending && m_reducedBackground.key == m_background.cacheKey()
                && m_reducedBackground.size == reducedSize && m_reducedBackground.aspect == aspect
                && (!samplesCells || !m_reducedBackground.samples.isNull())) {
                job.reduced = m_reducedBackground.reduced;
                if (samplesCells) {
                    job.grid.cellSamples = m_reducedBackground.samples;
                    job.grid.weighByAlpha = !job.frame && !job.backgroundOpaque;
                }
                break;
            }
            if (job.backgroundPending) {
                // Read as the background page reads a picture. Nothing else
                // touches the background while this job runs.
                QImage image = ImageGuard::read(m_backgroundFile);
                if (!image.isNull())
                    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
                m_background = image;
                if (image.size() != backgroundSize)
                    break;
                job.backgroundOpaque = isOpaque(m_background);
            }
            // The scaler works on premultiplied pixels, which an opaque
            // picture already is: it is read in place instead of converted.
            const QImage source = job.backgroundOpaque
                ? QImage(m_background.constBits(), m_background.width(), m_background.height(),
                         m_background.bytesPerLine(), QImage::Format_ARGB32_Premultiplied)
                : m_background;
            job.reduced = source.scaled(reducedSize.width(), reducedSize.height(), aspect,
                                        Qt::SmoothTransformation);
            job.reduced = std::move(job.reduced).convertToFormat(QImage::Format_RGB888);
            if (cachesReduction && job.backgroundOpaque)
                m_tileLibrary->keepReducedBackground(m_backgroundFile, reducedSize, job.plan.stretched,
                                                     job.reduced);
            if (samplesCells) {
                // The colours inside each cell, for choosing tiles by colour.
                job.grid.cellSamples = source.scaled(reducedSize.width() * PickGrid::SamplesAcross,
                                                     reducedSize.height() * PickGrid::SamplesDown,
                                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                           .convertToFormat(QImage::Format_ARGB32);
                job.grid.weighByAlpha = !job.frame && !job.backgroundOpaque;
            }
            if (!job.backgroundPending) {
                m_reducedBackground.key = m_background.cacheKey();
                m_reducedBackground.size = reducedSize;
                m_reducedBackground.aspect = aspect;
                m_reducedBackground.reduced = job.reduced;
                m_reducedBackground.samples = samplesCells ? job.grid.cellSamples : QImage();
            }
            if (job.backgroundPending && !job.frame && !job.backgroundOpaque)
                job.alphaPlane = alphaPlaneFrom(m_background);
            break;
        }
        case PreparationJob::ScaleAlphaSource:
            job.alphaPlane = alphaPlaneFrom(job.frame ? settings.frameImage : m_background);
            break;
        }
        job.preparedCost += preparation.cost + 1;
    }, [&job] { job.reportProgress(); }, job.cancel);

    if (m_tileLibrary)
        m_tileLibrary->trim();
    for (int i = 0; i < int(job.entries.size()); ++i) {
        const TileEntry &entry = job.entries[size_t(i)];
        if (!entry.path.isEmpty())
            (entry.readable ? m_readTiles : m_unreadableTiles).push_back(i);
    }
    if (job.backgroundPending && !m_background.isNull())
        m_backgroundFile.clear(); // read: it is the background from now on
    if (job.cancelled()) {
        m_lastFailure = Cancelled;
        return false;
    }
    if (job.backgroundPending && !job.backgroundFromCache) {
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
        if (!job.frame)
            job.needsAlphaSource = !job.backgroundOpaque;
    }
    if (job.reduced.width() < job.columns || job.reduced.height() < job.rows
        || (job.needsAlphaSource && job.alphaPlane.isNull())
        || (samplesCells && job.grid.cellSamples.width() < job.columns * PickGrid::SamplesAcross)) {
        m_lastFailure = TooLargeForMemory;
        return false;
    }
    return true;
}

bool MontageProject::drawCells(Composition &job)
{
    // One allocation for the mosaic, written in place line by line.
    const int width = job.width;
    const int height = job.height;
    const qsizetype lineBytes = qsizetype(width) * 4;
    uchar *bits = static_cast<uchar *>(std::malloc(size_t(lineBytes) * size_t(height)));
    if (!bits) {
        m_lastFailure = TooLargeForMemory;
        return false;
    }
    job.mosaic = QImage(bits, width, height, int(lineBytes), QImage::Format_ARGB32,
                        [](void *data) { std::free(data); }, bits);

    // A band of rows per job on all cores, each pixel written once with its
    // final alpha.
    const MontageSettings &settings = job.settings;
    const QImage *alpha = job.needsAlphaSource ? &job.alphaPlane : nullptr;
    const int tileWidth = job.cellSize.width();
    const int tileHeight = job.cellSize.height();
    const int half = tileWidth / 2;
    const int columns = job.columns;
    const bool match = settings.matchColor;
    const int strength = qBound(0, settings.tintStrength, 100);
    runParallelJobs(job.rows, job.threads, [&](int r, int) {
        const int y = r * tileHeight;
        if (!job.placesCells) {
            fillWhite(bits, lineBytes, 0, y, width, tileHeight, alpha);
            ++job.drawnRows;
            return;
        }
        const uchar *colors = job.reduced.constScanLine(r);
        const int *rowPicks = job.picks.data() + size_t(r) * size_t(job.grid.picksPerRow());
        const bool shifted = job.grid.shifted(r);
        for (int c = 0; c < columns; ++c) {
            const TileEntry &entry = job.entries[size_t(rowPicks[c])];
            const uchar *color = colors + 3 * c;
            if (!shifted)
                drawCell(bits, lineBytes, c * tileWidth, y, tileWidth, tileHeight, entry, color, match,
                         strength, alpha);
            else if (c == 0)
                drawCell(bits, lineBytes, 0, y, half, tileHeight, entry, color, match, strength, alpha);
            else
                drawCell(bits, lineBytes, (c - 1) * tileWidth + half, y, tileWidth, tileHeight, entry,
                         color, match, strength, alpha);
        }
        if (shifted) {
            // The right-hand half cell, then the column an odd width leaves.
            const TileEntry &last = job.entries[size_t(rowPicks[columns])];
            drawCell(bits, lineBytes, (columns - 1) * tileWidth + half, y, half, tileHeight, last,
                     colors + 3 * (columns - 1), match, strength, alpha);
            if (2 * half < tileWidth)
                fillWhite(bits, lineBytes, width - 1, y, 1, tileHeight, alpha);
        }
        ++job.drawnRows;
    }, [&job] { job.reportProgress(); }, job.cancel);

    if (job.cancelled()) {
        m_lastFailure = Cancelled;
        job.mosaic = QImage();
        return false;
    }
    if (job.progress)
        job.progress(job.cellCount, job.cellCount);
    return true;
}
