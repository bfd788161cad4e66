#pragma once

#include "tileanalysis.h"
#include "tilecachekey.h"
#include "tileentry.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSize>
#include <QString>

#include <atomic>
#include <list>

class DecodeBuffer;

// The tile cells already made, kept so that no tile file is decoded twice:
// in memory while the process runs and, when given a folder, on disk across
// runs. A cell is found by its TileCacheKey, so a file that changed since
// is decoded again, never served stale. Both stores are bounded and drop
// the least recently used cells first. Nothing the cache does changes a
// cell's pixels; a folder that cannot be read or written, or damaged files
// in it, only mean more decoding.
//
// Safe to use from several threads at once.
class TileLibrary
{
public:
    static constexpr int DefaultMemoryMB = 256;
    static constexpr int DefaultDiskMB = 1024;
    // The largest bounds taken, whatever is asked (a settings file may hold
    // any number): 4 GiB of memory holds about 70,000 cells of the largest
    // tile size and millions of the usual ones; 64 GiB of disk about a
    // million of the largest. Beyond that a cache only takes memory or disk
    // the user did not mean to give.
    static constexpr int MaxMemoryMB = 4096;
    static constexpr int MaxDiskMB = 65536;

    // A cache keeping at most `memoryBytes` of cells in memory and about
    // `diskBytes` of disk space under `folder` (no files at all when `folder`
    // is empty or `diskBytes` is 0), each bound narrowed to its largest
    // above. The disk space is what the files and folders take, whole
    // blocks as `du` counts them, not the sum of their lengths.
    TileLibrary(const QString &folder, qint64 memoryBytes, qint64 diskBytes);
    ~TileLibrary();

    // The program's cache folder: "tiles" in the cache location of
    // Tesselon (under XDG_CACHE_HOME on Linux), the same for the program and
    // for tesselon-cli.
    static QString defaultFolder();

    QString folder() const { return m_folder; }

    // Does what entry.load(cellSize, decodeSize, buffer) does, taking the
    // cell from the cache when it holds it for the file as it is now, and
    // storing it there otherwise. A cell of another crop than CentreCrop is
    // kept apart from the centre's; the analysis such a crop needs is taken
    // from the cache when it is there (and no cell is), else the one the
    // load makes is kept.
    void load(TileEntry &entry, const QSize &cellSize, TileEntry::DecodeSize decodeSize,
              DecodeBuffer *buffer = nullptr);

    // The background picture of `path` reduced for a grid asking `size`
    // (about one pixel per cell, 24-bit RGB) as a composition made it
    // before, stretched or not;
    // false when the cache holds none for the file as it is now. Only
    // backgrounds that cannot be transparent are kept, so the reduction is
    // all a composition needs of them.
    bool findReducedBackground(const QString &path, const QSize &size, bool stretched, QImage &reduced);
    void keepReducedBackground(const QString &path, const QSize &size, bool stretched, const QImage &reduced);

    // The analysis of the tile at `path` for `crop` (a TileCrop): from the
    // cache when it holds one for the file as it is now (with faces when
    // the crop looks for faces), else made from the picture and kept.
    // Invalid for CentreCrop, which needs none, and for unreadable files.
    TileAnalysis analysisFor(const QString &path, int crop);

    // Preview cells: a live preview draws every tile at a small size of its
    // own and must not wait for the tile files to be decoded at that size.
    // The shorter side a kept preview picture is reduced to.
    static constexpr int PreviewSide = 64;
    // Keeps a small upright copy of the whole picture of the tile at `path`
    // (any size; reduced so that its shorter side is at most PreviewSide),
    // made from a decoding done anyway (the thumbnails'), so that preview
    // cells of any size, shape and crop are cut from it without reading the
    // file. Kept in memory only, for the file as it is now.
    void keepPreviewPicture(const QString &path, const QImage &picture);
    bool hasPreviewPicture(const QString &path) const;
    // Fills `entry` (its path and crop set) with a cell of `cellSize` for a
    // preview, as load() fills it: cut from the kept preview picture where
    // there is one, else scaled from a cell of the tile in memory of the
    // same proportions and crop, else loaded as load() loads it. Its pixels
    // are close to, not the same as, those of load() at that size.
    void loadPreview(TileEntry &entry, const QSize &cellSize, DecodeBuffer *buffer = nullptr);
    // Whether the cell of `path` at `cellSize` is in memory or on disk.
    bool contains(const QString &path, const QSize &cellSize, TileEntry::DecodeSize decodeSize);
    // Whether the cell of `path` at `cellSize` cut with `crop` is in memory
    // now (the disk is not looked at), for the file as it is now.
    bool holdsInMemory(const QString &path, const QSize &cellSize, TileEntry::DecodeSize decodeSize, int crop);

    // Keeps the disk store within its bound; called after a batch of loads
    // (a generation, or the thumbnails of a folder). It looks at the folder
    // only when the cells written since the last look may have crossed it,
    // and then leaves it at three quarters of the bound, which also leaves
    // room for the folders' own growth that is counted only at a look.
    // Only regular files and folders are looked at, never opened, and
    // links are not followed.
    void trim();

    // The cell size the next generation is expected to use, for those that
    // fill the cache ahead of it (20 x 20 at first).
    void setPreferredCellSize(const QSize &size);
    QSize preferredCellSize() const;
    // Likewise the crop (a TileCrop; CentreCrop at first).
    void setPreferredCrop(int crop);
    int preferredCrop() const;

    // What the loads did since the cache was made.
    struct Statistics
    {
        int memoryHits = 0;
        int diskHits = 0;
        int decodes = 0;
        int analyses = 0; // tile pictures analysed for a crop
    };
    Statistics statistics() const;
    qint64 memoryBytes() const;
    // The bounds in force, in bytes.
    qint64 memoryBound() const { return m_memoryCap; }
    qint64 diskBound() const { return m_diskCap; }

private:
    Q_DISABLE_COPY(TileLibrary)

    struct Cell
    {
        QImage image;
        uchar averageColor[3] = {0, 0, 0};
        bool readable = false;
        TileAnalysis analysis; // for the record of a tile's analysis, which has no image
        std::list<QByteArray>::iterator use;
    };

    bool findInMemory(const QByteArray &digest, TileEntry &entry);
    bool find(const TileCacheKey &key, TileEntry &entry);
    // Counts a cell or analysis found on disk and marks its file used.
    void noteDiskHit(const QString &fileName);
    void keep(const TileCacheKey &key, const TileEntry &entry);
    void keepInMemory(const QByteArray &digest, const TileEntry &entry);
    bool findAnalysis(const TileCacheKey &key, TileAnalysis &analysis);
    void keepAnalysis(const TileCacheKey &key, const TileAnalysis &analysis);
    void keepAnalysisInMemory(const QByteArray &digest, const TileAnalysis &analysis);
    void writeFile(const QString &fileName, const QByteArray &data);
    QString fileNameFor(const QByteArray &digest) const;
    qint64 readUsage() const;
    void writeUsage(qint64 bytes) const;

    const QString m_folder;
    const qint64 m_memoryCap;
    const qint64 m_diskCap;

    mutable QMutex m_mutex;
    QHash<QByteArray, Cell> m_cells;
    std::list<QByteArray> m_uses; // most recent first
    qint64 m_memoryUsed = 0;
    qint64 m_written = 0; // disk space taken by the files written since the last trim
    QSet<QString> m_madeFolders; // sub-folders known to exist
    QSize m_preferredCellSize{20, 20};
    int m_preferredCrop = 0;
    Statistics m_statistics;
};
