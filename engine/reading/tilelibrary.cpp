#include "tilelibrary.h"

#include "diskoccupancy.h"
#include "localfilename.h"
#include "tilecachefile.h"
#include "tilecrop.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>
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
    if (find(key, entry))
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
    keep(key, entry);
    if (analysedNow && recordKey.isValid())
        keepAnalysis(recordKey, entry.analysis);
}

bool TileLibrary::find(const TileCacheKey &key, TileEntry &entry)
{
    const QByteArray digest = key.digest();
    if (findInMemory(digest, entry))
        return true;
    const QString fileName = m_folder.isEmpty() ? QString() : fileNameFor(digest);
    if (fileName.isEmpty() || !TileCacheFile::read(fileName, key.bytes(), entry))
        return false;
    keepInMemory(digest, entry);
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

void TileLibrary::keep(const TileCacheKey &key, const TileEntry &entry)
{
    const QByteArray digest = key.digest();
    keepInMemory(digest, entry);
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
    const TileCacheKey key = TileCacheKey::of(path, size, stretched ? StretchedBackground : CoveredBackground);
    TileEntry entry(path);
    if (!key.isValid() || !find(key, entry) || !entry.readable)
        return false;
    reduced = entry.image;
    return true;
}

void TileLibrary::keepReducedBackground(const QString &path, const QSize &size, bool stretched,
                                        const QImage &reduced)
{
    const TileCacheKey key = TileCacheKey::of(path, size, stretched ? StretchedBackground : CoveredBackground);
    if (!key.isValid() || reduced.isNull() || reduced.format() != QImage::Format_RGB888)
        return;
    TileEntry entry(path);
    entry.image = reduced;
    entry.readable = true;
    keep(key, entry);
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

void TileLibrary::keepInMemory(const QByteArray &digest, const TileEntry &entry)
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
    while (m_memoryUsed > m_memoryCap && !m_uses.empty()) {
        const auto oldest = m_cells.find(m_uses.back());
        m_memoryUsed -= oldest->analysis.isValid() ? analysisBytes(oldest->analysis) : cellBytes(oldest->image);
        m_cells.erase(oldest);
        m_uses.pop_back();
    }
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
    while (m_memoryUsed > m_memoryCap && !m_uses.empty()) {
        const auto oldest = m_cells.find(m_uses.back());
        m_memoryUsed -= oldest->analysis.isValid() ? analysisBytes(oldest->analysis) : cellBytes(oldest->image);
        m_cells.erase(oldest);
        m_uses.pop_back();
    }
}

void TileLibrary::keepPreviewPicture(const QString &path, const QImage &picture)
{
    Q_UNUSED(path)
    Q_UNUSED(picture)
}

bool TileLibrary::hasPreviewPicture(const QString &path) const
{
    Q_UNUSED(path)
    return false;
}

void TileLibrary::loadPreview(TileEntry &entry, const QSize &cellSize, DecodeBuffer *buffer)
{
    load(entry, cellSize, TileEntry::ReducedSize, buffer);
}
