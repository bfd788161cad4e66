/*
 * Writes a MontagePlacement as a tile list and names that list after its mosaic. write() gives
 * TileListWriter a generator that walks the placement's cells row by row and returns false when
 * they run out.
 */
#include "montagetilelist.h"

#include "tilelistwriter.h"

#include <QFileInfo>

bool MontageTileList::write(const MontagePlacement &placement, const QString &filePath,
                            QString *error, const QStringList &names)
{
    // The names are used only when their count matches the placement's tile paths; otherwise the
    // placement's own paths are used without any error.
    const QStringList &paths = names.size() == placement.tilePaths().size() ? names : placement.tilePaths();
    int row = 0;
    int column = 0;
    const auto next = [&](TileListWriter::Cell &cell) {
        // Skips rows that are used up, and also empty rows whose cellsInRow is 0, so the writer
        // never gets a cell that does not exist.
        while (row < placement.rows() && column >= placement.cellsInRow(row)) {
            ++row;
            column = 0;
        }
        if (row >= placement.rows())
            return false;
        const MontagePlacement::Cell placed = placement.cell(row, column++);
        cell.row = placed.row;
        cell.column = placed.column;
        cell.rect = placed.rect;
        // A tile index outside the list, such as a negative one, is written with an empty path
        // instead of failing the write.
        cell.path = placed.tile >= 0 && placed.tile < paths.size() ? paths.at(placed.tile) : QString();
        return true;
    };
    return TileListWriter::write(filePath, next, error);
}

QString MontageTileList::besideMosaic(const QString &mosaicPath)
{
    const QFileInfo info(mosaicPath);
    const QString suffix = info.suffix();
    // For example, "out/photo.jpg" gives "out/photo.csv", "a.tar.gz" gives "a.tar.csv" (only the
    // last suffix), and "mosaic" with no suffix gives "mosaic.csv".
    const QString base = suffix.isEmpty() ? mosaicPath : mosaicPath.left(mosaicPath.size() - suffix.size() - 1);
    return base + QStringLiteral(".csv");
}
