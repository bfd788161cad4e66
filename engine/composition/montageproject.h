#pragma once

#include "montageplacement.h"
#include "montagesettings.h"
#include "tilepicker.h"
#include "tileentry.h"

#include <QImage>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

class TileLibrary;

// Told how far a composition has come: cells done out of all cells.
using MontageProgress = std::function<void(qint64 done, qint64 total)>;

// The grid and pixel size of a mosaic. The pixel size may exceed what an
// image file can hold; compose() refuses such a mosaic.
struct MontageGeometry
{
    int columns = 0;
    int rows = 0;
    qint64 width = 0;
    qint64 height = 0;
};

// What a composition draws besides what its options say.
struct MontageDrawing
{
    // The picks to draw instead of picking anew: those of an earlier
    // composition (lastPlacement()) of the same grid, so that a change of
    // an option that keeps the grid keeps every tile in its cell. Ignored,
    // and the tiles picked as usual, when its columns, rows, layout or
    // number of tiles differ from this composition's.
    MontagePlacement picks;
    // When valid: a preview, drawn over the same grid with cells of this
    // size instead of the options' cell size, its tiles cut from what the
    // tile library holds (TileLibrary::loadPreview) so that no tile file
    // waits to be decoded at the options' size.
    QSize previewCellSize;
};

// The one project of the process: the background and the tile files the
// user has chosen, plus the tile picker's memory of the cell rows.
class MontageProject
{
public:
    // Widest grid the row memory holds (and the widest image file).
    static constexpr int MaxColumns = 65535;

    // The project, created on first use. Creation seeds the tile picker's
    // random sequence with 0, so a new process always draws the same picks.
    static MontageProject *instance();

    // Stores the background converted to 32-bit ARGB.
    void setBackground(const QImage &image);
    const QImage &background() const;

    // Takes the background from a picture file instead: it is read during
    // the next composition, while the tiles load, exactly as the background
    // page reads it (upright, 32-bit ARGB), and background() returns it from
    // then on. A file whose pictures cannot be transparent is not read at
    // all when the tile library holds its reduction for the grid (and
    // background() then stays null). False, changing nothing, when the
    // file's header cannot be read; `error` then tells why.
    bool setBackgroundFile(const QString &filePath, QString *error = nullptr);

    // The file the shown background was read from, to name what is made of
    // it; empty when unknown. Only recorded here, never read.
    void setBackgroundName(const QString &filePath) { m_backgroundName = filePath; }
    const QString &backgroundName() const { return m_backgroundName; }

    void setTilePaths(const QStringList &paths);
    const QStringList &tilePaths() const;

    // Makes the mosaic of the background and the tiles with `settings` and
    // stores it in `output`. Returns false and leaves `output` as it was
    // when the background is null; returns false with a null `output` when
    // no mosaic can be made (too large for memory or for an image file, no
    // tile, or cancelled through `cancel`; a cancelled composition leaves
    // the random sequence as it was). `progress`, when given, is
    // called on the calling thread with the work done so far, counted in
    // cells (loading the tiles is most of a cell's work).
    //
    // The tiles are picked one after the other in the order of the cells,
    // so the mosaic is the same whatever the number of threads; loading the
    // tiles and drawing the cells then run on all cores.
    bool compose(const MontageSettings &settings, QImage &output,
                 const MontageProgress &progress = MontageProgress(),
                 const std::atomic_bool *cancel = nullptr);

    // The same with `drawing`: picks kept from an earlier composition,
    // and a reduced preview. Drawn with picks of its own grid, the mosaic
    // is pixel for pixel the one compose() makes when it picks the same;
    // a preview shows the same tile in each cell as the full mosaic with
    // the same picks. Choosing by colour, a preview picks from the cells
    // at the options' size when the tile library holds every one of them,
    // else from its preview cells (lastPicksExact() then says false).
    bool compose(const MontageSettings &settings, QImage &output, const MontageProgress &progress,
                 const std::atomic_bool *cancel, const MontageDrawing &drawing);
    // Whether the picks of the last composition are those compose()
    // without kept picks makes for its options.
    bool lastPicksExact() const { return m_lastPicksExact; }

    // The geometry compose() gives the mosaic for `settings`, worked out
    // without composing; all zero for a null background.
    MontageGeometry geometry(const MontageSettings &settings) const;

    // Picks the tile of one cell (recording its index in currentRow[column])
    // and returns its entry, loading it into `cache` on first use.
    const TileEntry &tileForCell(int *currentRow, const int *previousRow, int column,
                                 int tileCount, TileCache &cache, const QSize &cellSize);

    // The random source of the tile picker.
    QRandomGenerator &random() { return m_random; }

    // Threads a composition may use; 0 (the default) means one per core.
    void setThreadCount(int count);
    int threadCount() const;

    // The cache the tiles of a composition are taken from and stored in;
    // none (the default) decodes every tile in every composition. The
    // caller keeps it alive while it is set.
    void setTileLibrary(TileLibrary *library) { m_tileLibrary = library; }
    TileLibrary *tileLibrary() const { return m_tileLibrary; }

    // Why the last composition made no mosaic.
    enum Failure {
        NoFailure,
        NoBackground,        // none set, or its file could not be decoded
        NoTile,
        BadTileSize,
        TooLargeForImageFile, // a side over 65,535 pixels
        TooLargeForMemory,
        Cancelled
    };
    Failure lastFailure() const { return m_lastFailure; }

    // The tiles (indices into tilePaths()) the last composition loaded and
    // could read, and those it could not (drawn as white tiles): files
    // found missing, damaged or too large only when decoded.
    const std::vector<int> &readTiles() const { return m_readTiles; }
    const std::vector<int> &unreadableTiles() const { return m_unreadableTiles; }

    // Which tile the last composition that made a mosaic put in each cell;
    // empty before the first, and for mosaics that place no cells.
    const MontagePlacement &lastPlacement() const { return m_lastPlacement; }

private:
    MontageProject();
    Q_DISABLE_COPY(MontageProject)

    // The stages of a composition, in order (see composeOnce).
    struct Composition;
    bool composeOnce(const MontageSettings &settings, const MontageDrawing &drawing, QImage &output,
                     const MontageProgress &progress, const std::atomic_bool *cancel, bool &retry);
    bool planGrid(Composition &job);
    bool budgetMemory(Composition &job, bool loadsEveryTile);
    bool pickTiles(Composition &job, TilePicker &picker);
    bool prepareTilesAndBackground(Composition &job, bool samplesCells, bool &retry);
    bool drawCells(Composition &job);
    QSize backgroundSize() const;

    QImage m_background;
    QString m_backgroundFile;   // read during the next composition
    QSize m_backgroundFileSize; // its size upright, from its header
    bool m_backgroundFileAlpha = false; // whether its pixels may be transparent
    QString m_backgroundName;
    QStringList m_tilePaths;
    std::vector<int> m_rowTiles[2];
    QRandomGenerator m_random;
    int m_threadCount = 0;
    TileLibrary *m_tileLibrary = nullptr;
    Failure m_lastFailure = NoFailure;
    std::vector<int> m_readTiles;
    std::vector<int> m_unreadableTiles;
    MontagePlacement m_lastPlacement;
    bool m_lastPicksExact = true;
    // The background in memory as the last composition reduced it: one
    // pixel per cell, and the colour samples of the cells when it took them.
    struct ReducedBackground
    {
        qint64 key = 0; // the background's QImage::cacheKey()
        QSize size;
        Qt::AspectRatioMode aspect = Qt::KeepAspectRatioByExpanding;
        QImage reduced;
        QImage samples;
    };
    ReducedBackground m_reducedBackground;
    // Whether the background with this QImage::cacheKey() is opaque.
    qint64 m_opaqueBackgroundKey = 0;
    bool m_opaqueBackground = true;
};
