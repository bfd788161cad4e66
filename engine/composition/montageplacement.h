#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

// Where a composition put each tile: the grid, the cell size and the tile
// index of every cell, kept compact (one index per cell) so that the
// largest mosaics can keep it. On a shifted (interlaced odd) row the cells
// are a left-hand half cell, the whole cells, and a right-hand half cell.
class MontagePlacement
{
public:
    struct Cell
    {
        int row = -1;
        int column = -1; // on a shifted row, 0 is the left-hand half cell
        QRect rect;      // in mosaic pixels
        int tile = -1;   // index into tilePaths
    };

    MontagePlacement() = default;
    // `picks` holds rows * (columns + 1) tile indices, row by row, as the
    // pickers fill them (slot `columns` is used on shifted rows only).
    MontagePlacement(int columns, int rows, const QSize &cellSize, bool interlaced,
                     std::vector<int> picks, const QStringList &tilePaths);

    bool isEmpty() const { return m_rows == 0; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    QSize cellSize() const { return m_cellSize; }
    bool interlaced() const { return m_interlaced; }
    const QStringList &tilePaths() const { return m_tilePaths; }
    QSize mosaicSize() const;
    // The tile index of every slot, row by row, columns() + 1 to a row.
    const std::vector<int> &picks() const { return m_picks; }

    // The cells of `row`, left to right: columns() on a straight row,
    // columns() + 1 on a shifted one.
    int cellsInRow(int row) const;
    Cell cell(int row, int column) const;

    // The cell covering `point` (mosaic pixels); an invalid cell (row -1)
    // outside every cell, as in the column an odd tile width leaves white.
    Cell cellAt(const QPoint &point) const;

private:
    bool shifted(int row) const { return m_interlaced && row % 2 == 1; }

    int m_columns = 0;
    int m_rows = 0;
    QSize m_cellSize;
    bool m_interlaced = false;
    std::vector<int> m_picks;
    QStringList m_tilePaths;
};
