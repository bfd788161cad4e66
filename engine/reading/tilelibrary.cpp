#include "tilelibrary.h"

#include "tilecachefile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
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
// A cell read from disk is marked as used again (its modification time
// set to now) once this much time has passed since the last mark.
constexpr qint64 UseMarkSeconds = 3600;

qint64 cellBytes(const QImage &image)
{
    return qint64(image.sizeInBytes()) + CellOverhead;
}

} // namespace

TileLibrary::TileLibrary(const QString &folder, qint64 memoryBytes, qint64 diskBytes)
    : m_folder(diskBytes > 0 ? folder : QString())
    , m_memoryCap(qMax<qint64>(memoryBytes, 0))
    , m_diskCap(qMax<qint64>(diskBytes, 0))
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
    const TileCacheKey key = TileCacheKey::of(entry.path, cellSize, decodeSize);
    if (!key.isValid()) {
        // Nothing to know the file by (missing, or no regular file).
        entry.load(cellSize, decodeSize, buffer);
        QMutexLocker lock(&m_mutex);
        ++m_statistics.decodes;
        return;
    }
    if (find(key, entry))
        return;

    entry.load(cellSize, decodeSize, buffer);
    {
        QMutexLocker lock(&m_mutex);
        ++m_statistics.decodes;
    }
    // Only cells decoded from a file that stayed the same meanwhile are
    // kept; an unreadable file may read later (or within a larger budget).
    if (!entry.readable || entry.image.size() != cellSize
        || entry.image.format() != QImage::Format_RGB888
        || TileCacheKey::of(entry.path, cellSize, decodeSize) != key)
        return;
    keep(key, entry);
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
    {
        QMutexLocker lock(&m_mutex);
        ++m_statistics.diskHits;
    }
    // Marked as used, for the eviction of the least recently used.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QFile file(fileName);
    if (QFileInfo(fileName).lastModified().secsTo(now) > UseMarkSeconds && file.open(QIODevice::ReadWrite))
        file.setFileTime(now, QFileDevice::FileModificationTime);
    return true;
}

void TileLibrary::keep(const TileCacheKey &key, const TileEntry &entry)
{
    const QByteArray digest = key.digest();
    keepInMemory(digest, entry);
    if (m_folder.isEmpty())
        return;
    const QString fileName = fileNameFor(digest);
    const QByteArray data = TileCacheFile::encode(key.bytes(), entry);
    // Each sub-folder is made once; when a write fails (the folder was
    // deleted meanwhile, say) it is made again and the write tried once more.
    const QString folder = QFileInfo(fileName).path();
    bool made;
    {
        QMutexLocker lock(&m_mutex);
        made = m_madeFolders.contains(folder);
    }
    bool written = made && TileCacheFile::write(fileName, data);
    if (!written && QDir().mkpath(folder)) {
        written = TileCacheFile::write(fileName, data);
        QMutexLocker lock(&m_mutex);
        m_madeFolders.insert(folder);
    }
    if (written) {
        QMutexLocker lock(&m_mutex);
        m_written += data.size();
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
        m_memoryUsed -= cellBytes(oldest->image);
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
    QFile file(m_folder + QLatin1Char('/') + QLatin1String(UsageFileName));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 bytes = file.read(32).trimmed().toLongLong(&ok);
    return ok && bytes >= 0 ? bytes : -1;
}

void TileLibrary::writeUsage(qint64 bytes) const
{
    QSaveFile file(m_folder + QLatin1Char('/') + QLatin1String(UsageFileName));
    if (file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(bytes) + '\n') > 0)
        file.commit();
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
    // or the cells written since make it pass the bound.
    const qint64 usage = readUsage();
    if (usage >= 0 && usage + written <= m_diskCap) {
        writeUsage(usage + written);
        return;
    }

    struct Stored
    {
        QDateTime used;
        qint64 bytes;
        QString path;
    };
    std::vector<Stored> cells;
    qint64 total = 0;
    const QDateTime staleTemporary = QDateTime::currentDateTimeUtc().addSecs(-UseMarkSeconds);
    QDirIterator files(m_folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        if (info.fileName().endsWith(QLatin1String(CellSuffix))) {
            cells.push_back({info.lastModified(), info.size(), info.filePath()});
            total += info.size();
        } else if (info.fileName().contains(QLatin1String(".cell.")) && info.lastModified() < staleTemporary) {
            QFile::remove(info.filePath()); // left by a process that stopped while writing
        }
    }
    if (total > m_diskCap) {
        // Down to three quarters of the bound, least recently used first, so
        // that the next runs need not count again at once.
        std::sort(cells.begin(), cells.end(), [](const Stored &a, const Stored &b) { return a.used < b.used; });
        for (const Stored &cell : cells) {
            if (total <= m_diskCap / 4 * 3)
                break;
            if (QFile::remove(cell.path))
                total -= cell.bytes;
        }
    }
    writeUsage(total);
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
