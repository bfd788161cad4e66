#include "tilelibrary.h"

#include "diskoccupancy.h"
#include "localfilename.h"
#include "tilecachefile.h"
#include "tilecrop.h"
#include "tilecropping.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Bookkeeping per cell in memory beyond its pixels.
constexpr qint64 CellOverhead = 256;
// The file holding the bytes the folder's cells take, as last counted.
const char UsageFileName[] = "usage";
const char CellSuffix[] = ".cell";
// What a reduced background is stored as, in place of a tile's decode size,
// so that it is never taken for a tile cell of the same file and size.
constexpr int CoveredBackground = 0x100;
constexpr int StretchedBackground = 0x101;
// A cell of a crop other than the centre is stored as its decode size plus
// this times the crop; the centre's keys stay as they always were.
constexpr int CropStep = 0x10;
// A tile's analysis, kept once per file whatever the cell size.
constexpr int AnalysisRecord = 0x200;
// A cell read from disk is marked as used again (its modification time
// set to now) once this much time has passed since the last mark.
constexpr qint64 UseMarkSeconds = 3600;

qint64 cellBytes(const QImage &image)
{
    return qint64(image.sizeInBytes()) + CellOverhead;
}

qint64 analysisBytes(const TileAnalysis &analysis)
{
    return analysis.interest.size() + qint64(analysis.faces.size()) * qint64(sizeof(QRectF)) + CellOverhead;
}

// Whether `analysis` holds what `crop` needs.
bool serves(const TileAnalysis &analysis, int crop)
{
    return analysis.isValid() && (crop != FacesCrop || analysis.hasFaces());
}

TileCacheKey analysisKey(const QString &path)
{
    return TileCacheKey::of(path, QSize(), AnalysisRecord);
}

// A tile's preview picture, kept in memory only.
constexpr int PreviewRecord = 0x300;
// The kept part of a preview picture is placed on a grid this many times
// finer than its pixels.
constexpr int PartGrid = 16;
// How far the proportions of a cell in memory may be from a preview cell's
// for the preview to be scaled from it (rounding of the cell sides).
constexpr double ProportionsTolerance = 0.02;

TileCacheKey previewKey(const QString &path)
{
    return TileCacheKey::of(path, QSize(), PreviewRecord);
}

qint64 pictureBytes(const QImage &picture)
{
    return qint64(picture.sizeInBytes()) + CellOverhead;
}

// Which source pixels one output pixel takes along an axis, and how much of each.
struct Taps
{
    int first = 0;
    QVarLengthArray<float, 16> weights;
};

// Output pixel i covers [start + i * step, start + (i + 1) * step) of a
// line of `limit` pixels: the mean of that span where it is a pixel or
// more wide, else the two nearest pixels blended (enlarging).
std::vector<Taps> tapsFor(double start, double step, int count, int limit)
{
    std::vector<Taps> taps(size_t(qMax(count, 0)));
    for (int i = 0; i < count; ++i) {
        Taps &tap = taps[size_t(i)];
        if (step >= 1) {
            const double from = qBound(0.0, start + i * step, double(limit));
            const double to = qBound(0.0, start + (i + 1) * step, double(limit));
            tap.first = qMin(int(from), limit - 1);
            const int end = qMax(tap.first + 1, qMin(int(std::ceil(to)), limit));
            float total = 0;
            for (int k = tap.first; k < end; ++k) {
                const float weight = float(qMax(0.0, qMin(to, double(k + 1)) - qMax(from, double(k))));
                tap.weights.append(weight);
                total += weight;
            }
            if (total <= 0) {
                tap.weights.resize(1);
                tap.weights[0] = 1;
                total = 1;
            }
            for (float &weight : tap.weights)
                weight /= total;
        } else {
            const double centre = qBound(0.0, start + (i + 0.5) * step - 0.5, double(limit - 1));
            tap.first = qMin(int(centre), limit - 1);
            const float fraction = float(centre - tap.first);
            tap.weights.append(1 - fraction);
            if (tap.first + 1 < limit && fraction > 0)
                tap.weights.append(fraction);
        }
    }
    return taps;
}

// The part `rect` of `picture` (any format; taken as RGB888) brought to
// exactly `size`, in Format_RGB888.
QImage resampled(QImage picture, const QRectF &rect, const QSize &size)
{
    if (picture.format() != QImage::Format_RGB888)
        picture = picture.convertToFormat(QImage::Format_RGB888);
    if (picture.isNull() || size.isEmpty() || rect.isEmpty())
        return QImage();
    const std::vector<Taps> columns = tapsFor(rect.x(), rect.width() / size.width(), size.width(), picture.width());
    const std::vector<Taps> rows = tapsFor(rect.y(), rect.height() / size.height(), size.height(), picture.height());
    QImage out(size, QImage::Format_RGB888);
    if (out.isNull())
        return QImage();
    // Across first, only the picture rows the cell reads; then down.
    const int firstRow = rows.front().first;
    const int endRow = rows.back().first + int(rows.back().weights.size());
    const size_t lineLength = size_t(size.width()) * 3;
    std::vector<float> across(size_t(endRow - firstRow) * lineLength);
    for (int y = firstRow; y < endRow; ++y) {
        const uchar *source = picture.constScanLine(y);
        float *target = across.data() + size_t(y - firstRow) * lineLength;
        for (int j = 0; j < size.width(); ++j) {
            const Taps &columnTaps = columns[size_t(j)];
            const uchar *pixel = source + 3 * columnTaps.first;
            float red = 0, green = 0, blue = 0;
            for (int c = 0; c < columnTaps.weights.size(); ++c) {
                const float weight = columnTaps.weights[c];
                red += weight * pixel[3 * c];
                green += weight * pixel[3 * c + 1];
                blue += weight * pixel[3 * c + 2];
            }
            target[3 * j] = red;
            target[3 * j + 1] = green;
            target[3 * j + 2] = blue;
        }
    }
    std::vector<float> line(lineLength);
    for (int i = 0; i < size.height(); ++i) {
        std::fill(line.begin(), line.end(), 0.0f);
        const Taps &rowTaps = rows[size_t(i)];
        for (int r = 0; r < rowTaps.weights.size(); ++r) {
            const float rowWeight = rowTaps.weights[r];
            const float *source = across.data() + size_t(rowTaps.first + r - firstRow) * lineLength;
            for (size_t k = 0; k < lineLength; ++k)
                line[k] += rowWeight * source[k];
        }
        uchar *target = out.scanLine(i);
        for (size_t k = 0; k < lineLength; ++k)
            target[k] = uchar(qBound(0, int(line[k] + 0.5f), 255));
    }
    return out;
}

// The cell's average colour, as TileEntry::load works it out.
void fillAverage(TileEntry &entry)
{
    const int width = entry.image.width();
    const int height = entry.image.height();
    qint64 sums[3] = {0, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uchar *line = entry.image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            sums[0] += line[3 * x];
            sums[1] += line[3 * x + 1];
            sums[2] += line[3 * x + 2];
        }
    }
    const qint64 count = qMax<qint64>(qint64(width) * height, 1);
    for (int k = 0; k < 3; ++k)
        entry.averageColor[k] = uchar(qMax<qint64>(sums[k] / count, 1));
}

} // namespace

TileLibrary::TileLibrary(const QString &folder, qint64 memoryBytes, qint64 diskBytes)
    : m_folder(diskBytes > 0 ? folder : QString())
    , m_memoryCap(qBound<qint64>(0, memoryBytes, qint64(MaxMemoryMB) << 20))
    , m_diskCap(qBound<qint64>(0, diskBytes, qint64(MaxDiskMB) << 20))
{
}

TileLibrary::~TileLibrary() = default;

QString TileLibrary::defaultFolder()
{
    // The cache location of an application named Tesselon, whatever the
    // name of the running program: tesselon-cli shares the program's cells.
#ifdef Q_OS_WIN
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QLatin1String("/Tesselon/cache");
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                         + QLatin1String("/Tesselon");
#endif
    return base + QLatin1String("/tiles");
}

void TileLibrary::load(TileEntry &entry, const QSize &cellSize, TileEntry::DecodeSize decodeSize,
                       DecodeBuffer *buffer)
{
    const int kind = entry.crop == CentreCrop ? int(decodeSize) : int(decodeSize) + CropStep * entry.crop;
    const TileCacheKey key = TileCacheKey::of(entry.path, cellSize, kind);
    const bool analysed = entry.crop == CentreCrop || serves(entry.analysis, entry.crop);
    if (!key.isValid()) {
        // Nothing to know the file by (missing, or no regular file).
        entry.load(cellSize, decodeSize, buffer);
        QMutexLocker lock(&m_mutex);
        ++m_statistics.decodes;
        if (!analysed && entry.analysis.isValid())
            ++m_statistics.analyses;
        return;
    }
    if (find(key, kind, entry))
        return;

    // The analysis made for another cell size or by the thumbnails.
    TileCacheKey recordKey;
    if (!analysed) {
        recordKey = analysisKey(entry.path);
        TileAnalysis cached;
        if (recordKey.isValid() && findAnalysis(recordKey, cached) && serves(cached, entry.crop))
            entry.analysis = cached;
    }
    const bool analysedBefore = analysed || serves(entry.analysis, entry.crop);
    entry.load(cellSize, decodeSize, buffer);
    const bool analysedNow = !analysedBefore && entry.analysis.isValid();
    {
        QMutexLocker lock(&m_mutex);
        ++m_statistics.decodes;
        if (analysedNow)
            ++m_statistics.analyses;
    }
    // Only cells decoded from a file that stayed the same meanwhile are
    // kept; an unreadable file may read later (or within a larger budget).
    if (!entry.readable || entry.image.size() != cellSize
        || entry.image.format() != QImage::Format_RGB888
        || TileCacheKey::of(entry.path, cellSize, kind) != key)
        return;
    keep(key, kind, entry);
    if (analysedNow && recordKey.isValid())
        keepAnalysis(recordKey, entry.analysis);
}

bool TileLibrary::find(const TileCacheKey &key, int kind, TileEntry &entry)
{
    const QByteArray digest = key.digest();
    if (findInMemory(digest, entry))
        return true;
    const QString fileName = m_folder.isEmpty() ? QString() : fileNameFor(digest);
    if (fileName.isEmpty() || !TileCacheFile::read(fileName, key.bytes(), entry))
        return false;
    keepInMemory(digest, kind, entry);
    noteDiskHit(fileName);
    return true;
}

void TileLibrary::noteDiskHit(const QString &fileName)
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_statistics.diskHits;
    }
    // Marked as used, for the eviction of the least recently used.
    if (QFileInfo(fileName).lastModified().secsTo(QDateTime::currentDateTimeUtc()) > UseMarkSeconds)
        TileCacheFile::markUsed(fileName);
}

void TileLibrary::keep(const TileCacheKey &key, int kind, const TileEntry &entry)
{
    const QByteArray digest = key.digest();
    keepInMemory(digest, kind, entry);
    if (m_folder.isEmpty())
        return;
    writeFile(fileNameFor(digest), TileCacheFile::encode(key.bytes(), entry));
}

void TileLibrary::writeFile(const QString &fileName, const QByteArray &data)
{
    // Each sub-folder is made once; when a write fails (the folder was
    // deleted meanwhile, say) it is made again and the write tried once more.
    const QString folder = QFileInfo(fileName).path();
    bool made;
    {
        QMutexLocker lock(&m_mutex);
        made = m_madeFolders.contains(folder);
    }
    // What is written is counted as the disk space it takes: the blocks of
    // the file (never less than its length, should the system not have
    // counted them yet) and of a sub-folder made for it.
    qint64 occupied = 0;
    bool written = made && TileCacheFile::write(fileName, data, &occupied);
    if (!written) {
        const bool existed = QFileInfo(folder).isDir();
        if (QDir().mkpath(folder)) {
            written = TileCacheFile::write(fileName, data, &occupied);
            const qint64 folderBytes = existed ? 0 : DiskOccupancy::of(folder);
            QMutexLocker lock(&m_mutex);
            m_madeFolders.insert(folder);
            m_written += folderBytes;
        }
    }
    if (written) {
        QMutexLocker lock(&m_mutex);
        m_written += qMax<qint64>(occupied, data.size());
    }
}

bool TileLibrary::findReducedBackground(const QString &path, const QSize &size, bool stretched, QImage &reduced)
{
    const int kind = stretched ? StretchedBackground : CoveredBackground;
    const TileCacheKey key = TileCacheKey::of(path, size, kind);
    TileEntry entry(path);
    if (!key.isValid() || !find(key, kind, entry) || !entry.readable)
        return false;
    reduced = entry.image;
    return true;
}

void TileLibrary::keepReducedBackground(const QString &path, const QSize &size, bool stretched,
                                        const QImage &reduced)
{
    const int kind = stretched ? StretchedBackground : CoveredBackground;
    const TileCacheKey key = TileCacheKey::of(path, size, kind);
    if (!key.isValid() || reduced.isNull() || reduced.format() != QImage::Format_RGB888)
        return;
    TileEntry entry(path);
    entry.image = reduced;
    entry.readable = true;
    keep(key, kind, entry);
}

bool TileLibrary::holdsInMemory(const QString &path, const QSize &cellSize, TileEntry::DecodeSize decodeSize,
                                int crop)
{
    const int kind = crop == CentreCrop ? int(decodeSize) : int(decodeSize) + CropStep * crop;
    const TileCacheKey key = TileCacheKey::of(path, cellSize, kind);
    if (!key.isValid())
        return false;
    const QByteArray digest = key.digest();
    QMutexLocker lock(&m_mutex);
    return m_cells.contains(digest);
}

bool TileLibrary::contains(const QString &path, const QSize &cellSize, TileEntry::DecodeSize decodeSize)
{
    const TileCacheKey key = TileCacheKey::of(path, cellSize, decodeSize);
    if (!key.isValid())
        return false;
    const QByteArray digest = key.digest();
    {
        QMutexLocker lock(&m_mutex);
        if (m_cells.contains(digest))
            return true;
    }
    if (m_folder.isEmpty())
        return false;
    TileEntry entry(path);
    return TileCacheFile::read(fileNameFor(digest), key.bytes(), entry);
}

bool TileLibrary::findInMemory(const QByteArray &digest, TileEntry &entry)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_cells.find(digest);
    if (found == m_cells.end())
        return false;
    m_uses.splice(m_uses.begin(), m_uses, found->use);
    entry.image = found->image;
    std::copy(found->averageColor, found->averageColor + 3, entry.averageColor);
    entry.readable = found->readable;
    ++m_statistics.memoryHits;
    return true;
}

void TileLibrary::keepInMemory(const QByteArray &digest, int kind, const TileEntry &entry)
{
    const qint64 bytes = cellBytes(entry.image);
    QMutexLocker lock(&m_mutex);
    if (bytes > m_memoryCap || m_cells.contains(digest))
        return;
    m_uses.push_front(digest);
    Cell &cell = m_cells[digest];
    cell.image = entry.image;
    std::copy(entry.averageColor, entry.averageColor + 3, cell.averageColor);
    cell.readable = entry.readable;
    cell.use = m_uses.begin();
    m_memoryUsed += bytes;
    // Tile cells are listed under their file for the previews.
    if (kind < CoveredBackground && !entry.path.isEmpty()) {
        m_cellsOfPath[entry.path].append({digest, entry.image.size(), kind});
        m_pathOfCell.insert(digest, entry.path);
    }
    while (m_memoryUsed > m_memoryCap && !m_uses.empty())
        evictOldest();
}

void TileLibrary::evictOldest()
{
    const auto oldest = m_cells.find(m_uses.back());
    m_memoryUsed -= oldest->analysis.isValid() ? analysisBytes(oldest->analysis) : cellBytes(oldest->image);
    forgetCell(oldest.key());
    m_cells.erase(oldest);
    m_uses.pop_back();
}

void TileLibrary::forgetCell(const QByteArray &digest)
{
    const auto path = m_pathOfCell.find(digest);
    if (path == m_pathOfCell.end())
        return;
    const auto cells = m_cellsOfPath.find(*path);
    if (cells != m_cellsOfPath.end()) {
        for (int i = 0; i < cells->size(); ++i) {
            if (cells->at(i).digest == digest) {
                cells->remove(i);
                break;
            }
        }
        if (cells->isEmpty())
            m_cellsOfPath.erase(cells);
    }
    m_pathOfCell.erase(path);
}

QString TileLibrary::fileNameFor(const QByteArray &digest) const
{
    // 256 sub-folders by the digest's first two characters.
    return m_folder + QLatin1Char('/') + QLatin1String(digest.left(2)) + QLatin1Char('/')
           + QLatin1String(digest) + QLatin1String(CellSuffix);
}

qint64 TileLibrary::readUsage() const
{
    // Like a cell, anything but a regular file is no count at all.
    QFile file(m_folder + QLatin1Char('/') + QLatin1String(UsageFileName));
    if (!LocalFileName::openRegularForReading(file))
        return -1;
    bool ok = false;
    const qint64 bytes = file.read(32).trimmed().toLongLong(&ok);
    return ok && bytes >= 0 ? bytes : -1;
}

void TileLibrary::writeUsage(qint64 bytes) const
{
    // Replaces whatever has the name, never writing through a link.
    TileCacheFile::write(m_folder + QLatin1Char('/') + QLatin1String(UsageFileName),
                         QByteArray::number(bytes) + '\n');
}

void TileLibrary::trim()
{
    qint64 written;
    {
        QMutexLocker lock(&m_mutex);
        written = m_written;
        m_written = 0;
    }
    if (m_folder.isEmpty() || written == 0)
        return;
    // The folder is counted only when the count kept beside it is missing
    // or the cells written since make it pass the bound. Compared without
    // adding, so that any count read from the file is safe.
    const qint64 usage = readUsage();
    if (usage >= 0 && usage <= m_diskCap && written <= m_diskCap - usage) {
        writeUsage(usage + written);
        return;
    }

    // Everything under the folder counts, the way `du` counts it: the
    // blocks of the files, also of files that are no cells, and of the
    // folders themselves. Links are neither followed nor counted, and
    // nothing is opened: FIFOs, devices and sockets are passed over.
    struct Stored
    {
        QDateTime used;
        qint64 bytes;
        QString path;
    };
    std::vector<Stored> cells;
    QHash<QString, int> entriesIn;       // per folder, what the walk saw in it
    QHash<QString, qint64> folderBytes;  // per sub-folder, its own blocks
    qint64 total = DiskOccupancy::of(m_folder);
    bool usageCounted = false;
    const QDateTime staleTemporary = QDateTime::currentDateTimeUtc().addSecs(-UseMarkSeconds);
    QDirIterator entries(m_folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        if (info.isSymLink() || !(info.isFile() || info.isDir()))
            continue;
        const qint64 bytes = DiskOccupancy::of(info.filePath());
        if (info.isDir()) {
            folderBytes.insert(info.filePath(), bytes);
        } else if (info.fileName().endsWith(QLatin1String(CellSuffix))) {
            cells.push_back({info.lastModified(), bytes, info.filePath()});
        } else if (info.fileName().contains(QLatin1String(".cell.")) && info.lastModified() < staleTemporary
                   && QFile::remove(info.filePath())) {
            continue; // left by a process that stopped while writing
        } else if (info.path() == m_folder && info.fileName() == QLatin1String(UsageFileName)) {
            usageCounted = true;
        }
        ++entriesIn[info.path()];
        total += bytes;
    }
    if (total > m_diskCap) {
        // Down to three quarters of the bound, least recently used first, so
        // that the next runs need not count again at once. A sub-folder left
        // empty goes too: its blocks count like the cells'.
        std::sort(cells.begin(), cells.end(), [](const Stored &a, const Stored &b) { return a.used < b.used; });
        QSet<QString> removedFolders;
        for (const Stored &cell : cells) {
            if (total <= m_diskCap / 4 * 3)
                break;
            if (!QFile::remove(cell.path))
                continue;
            total -= cell.bytes;
            const QString folder = QFileInfo(cell.path).path();
            if (--entriesIn[folder] == 0 && folderBytes.contains(folder) && QDir().rmdir(folder)) {
                total -= folderBytes.value(folder);
                removedFolders.insert(folder);
            }
        }
        QMutexLocker lock(&m_mutex);
        m_madeFolders.subtract(removedFolders);
    }
    // The count's own file, one block, when it is about to be made.
    writeUsage(usageCounted ? total : total + DiskOccupancy::rounded(1));
}

void TileLibrary::setPreferredCellSize(const QSize &size)
{
    QMutexLocker lock(&m_mutex);
    if (!size.isEmpty())
        m_preferredCellSize = size;
}

QSize TileLibrary::preferredCellSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_preferredCellSize;
}

TileLibrary::Statistics TileLibrary::statistics() const
{
    QMutexLocker lock(&m_mutex);
    return m_statistics;
}

qint64 TileLibrary::memoryBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_memoryUsed;
}

void TileLibrary::setPreferredCrop(int crop)
{
    QMutexLocker lock(&m_mutex);
    m_preferredCrop = crop;
}

int TileLibrary::preferredCrop() const
{
    QMutexLocker lock(&m_mutex);
    return m_preferredCrop;
}

TileAnalysis TileLibrary::analysisFor(const QString &path, int crop)
{
    if (crop == CentreCrop)
        return TileAnalysis();
    const TileCacheKey key = analysisKey(path);
    TileAnalysis analysis;
    if (key.isValid() && findAnalysis(key, analysis) && serves(analysis, crop))
        return analysis;
    // Made from the picture decoded as for a small cell: the decoding
    // keeps enough of it for the analysis (TileEntry::load).
    TileEntry entry(path);
    entry.crop = crop;
    entry.load(QSize(32, 32), TileEntry::ReducedSize);
    if (!entry.readable || !entry.analysis.isValid())
        return TileAnalysis();
    {
        QMutexLocker lock(&m_mutex);
        ++m_statistics.decodes;
        ++m_statistics.analyses;
    }
    if (key.isValid() && analysisKey(path) == key)
        keepAnalysis(key, entry.analysis);
    return entry.analysis;
}

bool TileLibrary::findAnalysis(const TileCacheKey &key, TileAnalysis &analysis)
{
    const QByteArray digest = key.digest();
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_cells.find(digest);
        if (found != m_cells.end() && found->analysis.isValid()) {
            m_uses.splice(m_uses.begin(), m_uses, found->use);
            analysis = found->analysis;
            ++m_statistics.memoryHits;
            return true;
        }
    }
    if (m_folder.isEmpty())
        return false;
    // Bytes that are not a sound analysis (damaged, or of another version)
    // are ignored: the tile is analysed again and the file rewritten.
    const QString fileName = fileNameFor(digest);
    QByteArray bytes;
    TileAnalysis read;
    if (!TileCacheFile::readAnalysis(fileName, key.bytes(), bytes) || !TileAnalysis::fromBytes(bytes, read))
        return false;
    keepAnalysisInMemory(digest, read);
    noteDiskHit(fileName);
    analysis = read;
    return true;
}

void TileLibrary::keepAnalysis(const TileCacheKey &key, const TileAnalysis &analysis)
{
    const QByteArray digest = key.digest();
    keepAnalysisInMemory(digest, analysis);
    if (!m_folder.isEmpty())
        writeFile(fileNameFor(digest), TileCacheFile::encodeAnalysis(key.bytes(), analysis.toBytes()));
}

void TileLibrary::keepAnalysisInMemory(const QByteArray &digest, const TileAnalysis &analysis)
{
    const qint64 bytes = analysisBytes(analysis);
    QMutexLocker lock(&m_mutex);
    if (bytes > m_memoryCap)
        return;
    // An analysis with faces replaces one made without.
    const auto found = m_cells.find(digest);
    if (found != m_cells.end()) {
        m_memoryUsed += bytes - analysisBytes(found->analysis);
        found->analysis = analysis;
        m_uses.splice(m_uses.begin(), m_uses, found->use);
    } else {
        m_uses.push_front(digest);
        Cell &cell = m_cells[digest];
        cell.analysis = analysis;
        cell.use = m_uses.begin();
        m_memoryUsed += bytes;
    }
    while (m_memoryUsed > m_memoryCap && !m_uses.empty())
        evictOldest();
}

qint64 TileLibrary::previewEntryBytes(const Preview &preview)
{
    return pictureBytes(preview.picture) + (preview.cell.isNull() ? 0 : pictureBytes(preview.cell));
}

qint64 TileLibrary::previewBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_previewBytes;
}

void TileLibrary::keepPreviewPicture(const QString &path, const QImage &picture)
{
    if (picture.isNull())
        return;
    const TileCacheKey key = previewKey(path);
    if (!key.isValid())
        return;
    // Reduced so that the shorter side is at most PreviewSide and the
    // longer at most PreviewLongSide, never enlarged.
    QSize size = picture.size();
    if (qMin(size.width(), size.height()) > PreviewSide)
        size = size.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatioByExpanding);
    if (qMax(size.width(), size.height()) > PreviewLongSide)
        size = size.scaled(PreviewLongSide, PreviewLongSide, Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(1, 1));
    QImage kept = size == picture.size() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kept = kept.convertToFormat(QImage::Format_RGB888);
    if (kept.isNull())
        return;
    const qint64 bytes = pictureBytes(kept);

    QMutexLocker lock(&m_mutex);
    if (bytes > PreviewMemoryBytes)
        return;
    auto found = m_previews.find(path);
    if (found != m_previews.end()) {
        m_previewBytes -= previewEntryBytes(*found);
        found->cell = QImage();
        m_previewUses.splice(m_previewUses.begin(), m_previewUses, found->use);
    } else {
        m_previewUses.push_front(path);
        found = m_previews.insert(path, Preview());
        found->use = m_previewUses.begin();
    }
    found->key = key.bytes();
    found->picture = kept;
    m_previewBytes += bytes;
    while (m_previewBytes > PreviewMemoryBytes && !m_previewUses.empty()) {
        const auto oldest = m_previews.find(m_previewUses.back());
        m_previewBytes -= previewEntryBytes(*oldest);
        m_previews.erase(oldest);
        m_previewUses.pop_back();
    }
}

bool TileLibrary::hasPreviewPicture(const QString &path) const
{
    const TileCacheKey key = previewKey(path);
    if (!key.isValid())
        return false;
    QMutexLocker lock(&m_mutex);
    const auto found = m_previews.constFind(path);
    return found != m_previews.constEnd() && found->key == key.bytes();
}

void TileLibrary::loadPreview(TileEntry &entry, const QSize &cellSize, DecodeBuffer *buffer)
{
    if (!cellSize.isEmpty() && (previewFromPicture(entry, cellSize) || previewFromCell(entry, cellSize)))
        return;
    load(entry, cellSize, TileEntry::ReducedSize, buffer);
}

bool TileLibrary::previewFromPicture(TileEntry &entry, const QSize &cellSize)
{
    const TileCacheKey key = previewKey(entry.path);
    if (!key.isValid())
        return false;
    QImage picture;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_previews.find(entry.path);
        if (found == m_previews.end())
            return false;
        if (found->key != key.bytes()) {
            // The file changed since: its picture is of no use any more.
            m_previewBytes -= previewEntryBytes(*found);
            m_previewUses.erase(found->use);
            m_previews.erase(found);
            return false;
        }
        m_previewUses.splice(m_previewUses.begin(), m_previewUses, found->use);
        if (found->cell.size() == cellSize && found->cellCrop == entry.crop
            && (entry.crop == CentreCrop || !serves(entry.analysis, entry.crop))) {
            entry.image = found->cell;
            std::copy(found->cellAverage, found->cellAverage + 3, entry.averageColor);
            entry.readable = true;
            ++m_statistics.previewCuts;
            return true;
        }
        picture = found->picture;
    }
    // The analysis a crop places the cell by, when memory holds it; else
    // the cell is cut from the middle.
    TileAnalysis analysis;
    if (entry.crop != CentreCrop) {
        if (serves(entry.analysis, entry.crop)) {
            analysis = entry.analysis;
        } else {
            const TileCacheKey recordKey = analysisKey(entry.path);
            if (recordKey.isValid()) {
                QMutexLocker lock(&m_mutex);
                const auto found = m_cells.constFind(recordKey.digest());
                if (found != m_cells.constEnd() && serves(found->analysis, entry.crop))
                    analysis = found->analysis;
            }
        }
    }
    // The part kept, worked out on a finer grid than the small picture's
    // pixels so that it lies where it lies in the whole picture.
    const QRectF part = TileCropping::keptPart(picture.size() * PartGrid, cellSize, entry.crop, analysis);
    if (part.isEmpty())
        return false;
    const QRectF inPicture(part.x() / PartGrid, part.y() / PartGrid, part.width() / PartGrid,
                           part.height() / PartGrid);
    entry.image = resampled(picture, inPicture, cellSize);
    if (entry.image.isNull())
        return false;
    fillAverage(entry);
    entry.readable = true;
    if (analysis.isValid())
        entry.analysis = analysis;
    QMutexLocker lock(&m_mutex);
    ++m_statistics.previewCuts;
    // Kept for the next preview of the same cell, unless the picture was
    // replaced meanwhile or the crop lacked the analysis it needs.
    const auto found = m_previews.find(entry.path);
    // Only cells no larger than the picture are kept, within the same bound.
    if (found != m_previews.end() && found->key == key.bytes()
        && (entry.crop == CentreCrop || analysis.isValid())
        && entry.image.sizeInBytes() <= found->picture.sizeInBytes()) {
        m_previewBytes += pictureBytes(entry.image) - (found->cell.isNull() ? 0 : pictureBytes(found->cell));
        found->cell = entry.image;
        found->cellCrop = entry.crop;
        std::copy(entry.averageColor, entry.averageColor + 3, found->cellAverage);
        while (m_previewBytes > PreviewMemoryBytes && m_previewUses.size() > 1) {
            const auto oldest = m_previews.find(m_previewUses.back());
            m_previewBytes -= previewEntryBytes(*oldest);
            m_previews.erase(oldest);
            m_previewUses.pop_back();
        }
    }
    return true;
}

bool TileLibrary::previewFromCell(TileEntry &entry, const QSize &cellSize)
{
    // The cells of the tile in memory with the same crop and proportions
    // (within rounding): the smallest at least as large as the preview cell
    // first, else the largest.
    QVector<CellOfPath> candidates;
    {
        QMutexLocker lock(&m_mutex);
        const auto cells = m_cellsOfPath.constFind(entry.path);
        if (cells == m_cellsOfPath.constEnd())
            return false;
        const double proportions = double(cellSize.width()) / cellSize.height();
        for (const CellOfPath &cell : *cells) {
            if (cell.kind / CropStep != entry.crop || cell.size.isEmpty())
                continue;
            const double ratio = double(cell.size.width()) / cell.size.height();
            if (qAbs(ratio / proportions - 1) <= ProportionsTolerance)
                candidates.append(cell);
        }
    }
    const auto covers = [&cellSize](const QSize &size) {
        return size.width() >= cellSize.width() && size.height() >= cellSize.height();
    };
    std::sort(candidates.begin(), candidates.end(), [&covers](const CellOfPath &a, const CellOfPath &b) {
        if (covers(a.size) != covers(b.size))
            return covers(a.size);
        const qint64 areaA = qint64(a.size.width()) * a.size.height();
        const qint64 areaB = qint64(b.size.width()) * b.size.height();
        return covers(a.size) ? areaA < areaB : areaA > areaB;
    });
    for (const CellOfPath &cell : qAsConst(candidates)) {
        // Only a cell of the file as it is now.
        if (TileCacheKey::of(entry.path, cell.size, cell.kind).digest() != cell.digest)
            continue;
        QImage image;
        bool readable = false;
        {
            QMutexLocker lock(&m_mutex);
            const auto found = m_cells.find(cell.digest);
            if (found == m_cells.end())
                continue;
            m_uses.splice(m_uses.begin(), m_uses, found->use);
            image = found->image;
            readable = found->readable;
        }
        if (!readable || image.isNull())
            continue;
        entry.image = image.size() == cellSize ? image : resampled(image, QRectF(QPointF(0, 0), image.size()), cellSize);
        if (entry.image.isNull())
            continue;
        fillAverage(entry);
        entry.readable = true;
        QMutexLocker lock(&m_mutex);
        ++m_statistics.previewScales;
        return true;
    }
    return false;
}
