/*
 * Builds the Deep Zoom pyramid in one pass over the source image. PyramidWriter keeps one Band per
 * level. run() reads the top level's rows until its next tile row is complete. cutAndHalve then
 * encodes that tile row's tiles to JPEG files while halving its new rows into the band below, and
 * repeats for each lower level whose band now holds a complete tile row. Encoding and halving run
 * as parallel jobs that share the writer's failure state, which keeps only the first error.
 */
#include "deepzoompyramid.h"

#include "paralleljobs.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRect>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace {

const int TileSize = DeepZoomPyramid::TileSize;
const int Overlap = DeepZoomPyramid::Overlap;
// Output rows halved into the level below per job.
const int RowsPerHalvingJob = 16;

// --- JPEG encoding of one tile into memory -------------------------------

struct MemoryDestination {
    // `manager` sits first so the destination pointer libjpeg holds can be cast back to the whole
    // struct. `chunk` is the fixed buffer libjpeg fills, and `out` is the growing result.
    jpeg_destination_mgr manager;
    std::vector<uchar> *out;
    std::vector<uchar> chunk;
};

void initMemory(j_compress_ptr info)
{
    auto *dest = reinterpret_cast<MemoryDestination *>(info->dest);
    dest->out->clear();
    dest->manager.next_output_byte = dest->chunk.data();
    dest->manager.free_in_buffer = dest->chunk.size();
}

// libjpeg calls this when the chunk is full: the whole chunk is appended and handed out again, and
// TRUE tells libjpeg not to suspend.
boolean emptyMemory(j_compress_ptr info)
{
    auto *dest = reinterpret_cast<MemoryDestination *>(info->dest);
    dest->out->insert(dest->out->end(), dest->chunk.begin(), dest->chunk.end());
    dest->manager.next_output_byte = dest->chunk.data();
    dest->manager.free_in_buffer = dest->chunk.size();
    return TRUE;
}

// At the end only the filled part is appended, that is the chunk size less free_in_buffer.
void termMemory(j_compress_ptr info)
{
    auto *dest = reinterpret_cast<MemoryDestination *>(info->dest);
    const size_t used = dest->chunk.size() - dest->manager.free_in_buffer;
    dest->out->insert(dest->out->end(), dest->chunk.begin(), dest->chunk.begin() + long(used));
}

struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handling of fatal errors with a jump back to the setjmp in
// encodeTile.
void errorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorHandler *>(info->err)->jump, 1);
}

void noOutput(j_common_ptr)
{
}

// Encodes `rows` (RGB, `height` pointers to `width` pixels) into `out`.
// Nothing with a destructor lives here, as an error leaves by longjmp.
bool encodeTile(JSAMPROW *rows, int width, int height, MemoryDestination *dest,
                ErrorHandler *handler)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&handler->manager);
    handler->manager.error_exit = errorExit;
    handler->manager.output_message = noOutput;
    // setjmp returns 0 when it is first set. A nonzero return means errorExit jumped here, so the
    // half-built compressor is destroyed and the tile is reported as failed.
    if (setjmp(handler->jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    dest->manager.init_destination = initMemory;
    dest->manager.empty_output_buffer = emptyMemory;
    dest->manager.term_destination = termMemory;
    info.dest = &dest->manager;
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, DeepZoomPyramid::Quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines may take fewer rows than offered, so it is called until next_scanline
    // reaches the height.
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows + info.next_scanline, info.image_height - info.next_scanline);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Scratch memory of one worker.
struct Worker {
    std::vector<uchar> encoded;
    std::vector<JSAMPROW> rows;
    MemoryDestination dest;
    ErrorHandler handler;

    Worker()
    {
        dest.out = &encoded;
        dest.chunk.resize(64 * 1024);
        // 258 pointers, the most rows a tile with overlap on both sides can span.
        rows.resize(TileSize + 2 * Overlap);
    }
};

// --- The band of one level ---------------------------------------------

// The rows of one level held at once: from the row above the tile row
// being cut (its overlap) to the last row the level above has handed down.
struct Band {
    int level = 0;
    int width = 0;
    int height = 0;
    int columns = 0;
    int tileRows = 0;
    size_t rowBytes = 0;
    int capacity = 0;        // rows
    std::unique_ptr<uchar[]> pixels;
    int first = 0;           // level row of the first row held
    int held = 0;            // rows held
    int tileRow = 0;         // the next tile row to cut

    // Valid only for first <= y < first + capacity, because rows are stored from the start of
    // `pixels`.
    uchar *row(int y) { return pixels.get() + size_t(y - first) * rowBytes; }
    int end() const { return first + held; }
    // The last row the next tile row takes, with its overlap below.
    int lastNeeded() const { return std::min((tileRow + 1) * TileSize + Overlap, height) - 1; }
    // Ready once the band holds the next tile row's last needed row. At tile row 0 of a 1000-row
    // level that row is 256, so end() must reach 257.
    bool ready() const { return tileRow < tileRows && end() > lastNeeded(); }
};

// A row of the level below: each pixel the mean of 2 x 2 pixels of the
// rows `top` and `bottom` (`width` pixels each); at an odd right-hand edge,
// of the last column's two.
void halveRow(const uchar *top, const uchar *bottom, int width, uchar *out)
{
    const int pairs = width / 2;
    for (int x = 0; x < pairs; ++x) {
        const uchar *a = top + 6 * x;
        const uchar *b = bottom + 6 * x;
        uchar *o = out + 3 * x;
        // Adding 2 before the shift rounds the mean to nearest: 10, 11, 12 and 13 sum to 46, and
        // 48 >> 2 = 12.
        o[0] = uchar((uint(a[0]) + a[3] + b[0] + b[3] + 2) >> 2);
        o[1] = uchar((uint(a[1]) + a[4] + b[1] + b[4] + 2) >> 2);
        o[2] = uchar((uint(a[2]) + a[5] + b[2] + b[5] + 2) >> 2);
    }
    if (width % 2 == 1) {
        const uchar *a = top + 6 * pairs;
        const uchar *b = bottom + 6 * pairs;
        uchar *o = out + 3 * pairs;
        for (int c = 0; c < 3; ++c)
            o[c] = uchar((2 * uint(a[c]) + 2 * uint(b[c]) + 2) >> 2);
    }
}

class PyramidWriter
{
public:
    PyramidWriter(const QImage &image, const QString &filesFolder, const WriteProgress &progress,
                  const std::atomic_bool *cancel, int threads)
        : rows(image, ImageRows::Rgb)
        , filesFolder(filesFolder)
        , progress(progress)
        , userCancel(cancel)
        , threads(threads)
        , workers(size_t(threads))
    {
        const QSize size = image.size();
        const int count = DeepZoomPyramid::levelCount(size);
        // Bands are indexed by level, so the image-sized top level is bands.back().
        bands.resize(size_t(count));
        for (int level = 0; level < count; ++level) {
            Band &band = bands[size_t(level)];
            const QSize levelSize = DeepZoomPyramid::levelSize(size, level);
            band.level = level;
            band.width = levelSize.width();
            band.height = levelSize.height();
            band.columns = (band.width + TileSize - 1) / TileSize;
            band.tileRows = (band.height + TileSize - 1) / TileSize;
            band.rowBytes = size_t(band.width) * 3;
            // The highest level is filled up to its next tile row exactly; a
            // lower one receives half a band of the level above at a time
            // and may hold that much beyond its tile row.
            band.capacity = std::min(band.height, level == count - 1 ? TileSize + 2 * Overlap
                                                                     : 2 * TileSize + 2 * Overlap);
        }
    }

    // Every band's buffer is taken up front. new (std::nothrow) yields null instead of throwing,
    // and that becomes a false return.
    bool allocate()
    {
        for (Band &band : bands) {
            band.pixels.reset(new (std::nothrow) uchar[size_t(band.capacity) * band.rowBytes]);
            if (!band.pixels)
                return false;
        }
        return true;
    }

    bool makeFolders()
    {
        QDir dir;
        for (const Band &band : bands) {
            const QString path = filesFolder + QLatin1Char('/') + QString::number(band.level);
            if (!dir.mkpath(path)) {
                // Passes errno as it stands after the failed mkpath, with an empty message.
                fail(errno, QString());
                return false;
            }
        }
        return true;
    }

    bool run()
    {
        Band &top = bands.back();
        const qint64 total = top.height;
        while (top.tileRow < top.tileRows) {
            if (stopped())
                return false;
            fillTop(top);
            if (stopped())
                return false;
            cutAndHalve(int(bands.size()) - 1);
            if (failed())
                return false;
            // Rows done are the completed tile rows times 256, capped at the height. A 1000-row
            // image reports 1000 of 1000 after four tile rows.
            if (progress)
                progress(std::min<qint64>(qint64(top.tileRow) * TileSize, total), total);
        }
        return !stopped();
    }

    bool failed() const { return failure.load(); }
    bool stopped() const
    {
        return failure.load() || (userCancel && userCancel->load());
    }

    int systemError = 0;
    QString cause;

private:
    void fail(int error, const QString &message)
    {
        // Only the first failure is kept. The mutex makes systemError and cause belong to the same
        // failure, and `failure` is set last.
        QMutexLocker lock(&failureMutex);
        if (failure.load())
            return;
        systemError = error;
        cause = message;
        failure = true;
    }

    // Reads the image's rows up to what the next tile row needs.
    void fillTop(Band &top)
    {
        // Reads from the end of what is held to the last row the next tile row needs, in 32-row
        // jobs. The first call reads rows 0 to 257 in 9 jobs. After the first cut, rows 255 and
        // 256 are kept for the overlap, so the next call reads rows 257 to 513.
        const int from = top.end();
        const int to = top.lastNeeded() + 1;
        const int count = to - from;
        const int perJob = 32;
        const int jobs = (count + perJob - 1) / perJob;
        runParallelJobs(jobs, threads, [&](int job, int) {
            const int start = from + job * perJob;
            const int stop = std::min(start + perJob, to);
            for (int y = start; y < stop; ++y)
                rows.row(y, top.row(y));
        });
        top.held += count;
    }

    // Cuts the next tile row of `level` into tiles and halves its new rows
    // into the level below; then does the same with the level below as long
    // as it has a tile row complete.
    void cutAndHalve(int level)
    {
        Band &band = bands[size_t(level)];
        Band *below = level > 0 ? &bands[size_t(level - 1)] : nullptr;
        const int r = band.tileRow;
        // The rows first handed to this tile row: the level below takes the
        // pairs of them.
        const int newFrom = r * TileSize;
        const int newTo = std::min((r + 1) * TileSize, band.height);
        int halvedFrom = 0;
        int halvedTo = 0;
        if (below) {
            // newFrom is a multiple of 256, so its half is exact. newTo rounds up, so an odd last
            // row still gets a row of its own: rows 768 to 1001 of a 1001-row level give rows 384
            // to 501 below.
            halvedFrom = newFrom / 2;
            halvedTo = (newTo + 1) / 2;
            // The halved rows must continue the band below exactly and fit its buffer. Otherwise
            // the bookkeeping of the bands disagrees, and the whole write fails.
            if (below->end() != halvedFrom || halvedTo - below->first > below->capacity) {
                fail(0, QStringLiteral("internal band mismatch"));
                return;
            }
        }
        const int halvingJobs = (halvedTo - halvedFrom + RowsPerHalvingJob - 1) / RowsPerHalvingJob;
        const int tileJobs = band.columns;
        // Jobs below tileJobs each encode one tile column. The remaining jobs each halve up to 16
        // rows into the band below. The second argument picks the Worker whose scratch a tile job
        // uses.
        runParallelJobs(tileJobs + halvingJobs, threads, [&](int job, int worker) {
            if (stopped())
                return;
            if (job < tileJobs) {
                writeTile(band, job, r, workers[size_t(worker)]);
                return;
            }
            const int start = halvedFrom + (job - tileJobs) * RowsPerHalvingJob;
            const int stop = std::min(start + RowsPerHalvingJob, halvedTo);
            for (int y = start; y < stop; ++y) {
                // At an odd bottom edge, the last row stands in for the missing row below it.
                halveRow(band.row(2 * y), band.row(std::min(2 * y + 1, band.height - 1)), band.width,
                         below->row(y));
            }
        });
        if (stopped())
            return;
        // The band below counts the new rows only after every job has written them, and not at all
        // when stopped.
        if (below)
            below->held += halvedTo - halvedFrom;

        // Keep the rows from the overlap row above the next tile row on.
        ++band.tileRow;
        // After tile row 0 of the top band, keepFrom is min(255, 257), so rows 255 and 256 move to
        // the front. After the last tile row, keepFrom equals end() and nothing is kept.
        const int keepFrom = std::min(band.tileRow * TileSize - Overlap, band.end());
        const int kept = band.end() - keepFrom;
        if (keepFrom > band.first && kept > 0)
            std::memmove(band.pixels.get(), band.row(keepFrom), size_t(kept) * band.rowBytes);
        band.first = keepFrom;
        band.held = kept;

        if (below) {
            // Cutting repeats while the band below is ready, and each lower level does the same in
            // turn down to level 0.
            while (below->ready() && !stopped())
                cutAndHalve(level - 1);
        }
    }

    void writeTile(Band &band, int column, int tileRow, Worker &worker)
    {
        // The tile's pixels include the overlap. Row pointers start at the rectangle's left
        // column, three bytes per pixel.
        const QRect rect = DeepZoomPyramid::tileRect(QSize(band.width, band.height), column, tileRow);
        for (int y = 0; y < rect.height(); ++y)
            worker.rows[size_t(y)] = band.row(rect.y() + y) + size_t(rect.x()) * 3;
        if (!encodeTile(worker.rows.data(), rect.width(), rect.height(), &worker.dest,
                        &worker.handler)) {
            fail(0, QStringLiteral("JPEG encoding failed"));
            return;
        }
        const QString path = filesFolder + QLatin1Char('/') + QString::number(band.level)
                + QLatin1Char('/') + QString::number(column) + QLatin1Char('_')
                + QString::number(tileRow) + QLatin1String(".jpg");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            fail(errno, file.errorString());
            return;
        }
        const qint64 length = qint64(worker.encoded.size());
        if (file.write(reinterpret_cast<const char *>(worker.encoded.data()), length) != length) {
            fail(errno, file.errorString());
            return;
        }
        // The error state is checked after close as well, so an error that appears only on closing
        // is still reported.
        file.close();
        if (file.error() != QFileDevice::NoError)
            fail(errno, file.errorString());
    }

    const ImageRows rows;
    const QString filesFolder;
    // Held by reference, so the progress function must outlive the writer; write() ensures this by
    // passing its own parameter.
    const WriteProgress &progress;
    // May be null, in which case only failures stop the writer.
    const std::atomic_bool *userCancel;
    const int threads;
    std::vector<Band> bands;
    std::vector<Worker> workers;
    std::atomic_bool failure{false};
    QMutex failureMutex;
};

} // namespace

int DeepZoomPyramid::levelCount(const QSize &size)
{
    // Halves the longer side, rounding up, until it reaches 1. A side of 1000 takes 10 halvings
    // (500, 250, 125, 63, 32, 16, 8, 4, 2, 1), giving 11 levels; a 1 x 1 image has one level.
    int side = std::max(size.width(), size.height());
    int levels = 1;
    while (side > 1) {
        side = (side + 1) / 2;
        ++levels;
    }
    return levels;
}

QSize DeepZoomPyramid::levelSize(const QSize &size, int level)
{
    int width = size.width();
    int height = size.height();
    // Halves both sides, rounding up, once for each level between the top and `level`. For
    // example, 1000 x 600 two levels down is 250 x 150.
    for (int l = levelCount(size) - 1; l > level; --l) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    return QSize(width, height);
}

QRect DeepZoomPyramid::tileRect(const QSize &levelSize, int column, int row)
{
    // Tiles after the first begin one overlap pixel early, and all tiles end one pixel late,
    // clipped to the level. In a 600-wide level, column 0 spans 0 to 257, column 1 spans 255 to
    // 513 (258 wide), and column 2 spans 511 to 600.
    const int left = column * TileSize - (column > 0 ? Overlap : 0);
    const int top = row * TileSize - (row > 0 ? Overlap : 0);
    const int right = std::min((column + 1) * TileSize + Overlap, levelSize.width());
    const int bottom = std::min((row + 1) * TileSize + Overlap, levelSize.height());
    return QRect(left, top, right - left, bottom - top);
}

QByteArray DeepZoomPyramid::descriptor(const QSize &size)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<Image xmlns=\"http://schemas.microsoft.com/deepzoom/2008\" Format=\"jpg\" Overlap=\"")
            + QByteArray::number(Overlap) + QByteArrayLiteral("\" TileSize=\"")
            + QByteArray::number(TileSize) + QByteArrayLiteral("\">\n  <Size Width=\"")
            + QByteArray::number(size.width()) + QByteArrayLiteral("\" Height=\"")
            + QByteArray::number(size.height()) + QByteArrayLiteral("\"/>\n</Image>\n");
}

bool DeepZoomPyramid::write(const QImage &image, const QString &folder, const QString &name,
                            int *systemError, QString *cause, bool *cancelled,
                            const WriteProgress &progress, const std::atomic_bool *cancel,
                            int threadCount)
{
    *systemError = 0;
    *cancelled = false;
    // A count of zero or less uses QThread::idealThreadCount(), and at least one thread is always
    // used.
    const int threads = std::max(1, threadCount > 0 ? threadCount : QThread::idealThreadCount());
    PyramidWriter writer(image, folder + QLatin1Char('/') + name + QLatin1String("_files"), progress,
                         cancel, threads);
    // Memory is taken before any folder is made, so running out of it leaves no folders behind.
    if (!writer.allocate()) {
        *systemError = ENOMEM;
        *cause = qt_error_string(ENOMEM);
        return false;
    }
    bool written = writer.makeFolders() && writer.run();
    if (written) {
        QFile file(folder + QLatin1Char('/') + name + QLatin1String(".dzi"));
        const QByteArray xml = descriptor(image.size());
        // errno is cleared so that a failure which sets no errno reports 0.
        errno = 0;
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.flush()) {
            *systemError = errno;
            *cause = file.errorString();
            return false;
        }
        file.close();
        return true;
    }
    // A stop without a recorded failure came from the cancel flag.
    if (writer.failed()) {
        *systemError = writer.systemError;
        *cause = writer.cause;
    } else {
        *cancelled = true;
    }
    return false;
}
