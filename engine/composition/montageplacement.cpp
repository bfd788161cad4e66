/*
 * Holds one composition's picks and maps between slots, cell rectangles and mosaic points: cell
 * turns a slot into its rectangle, cellAt finds the row and column of a point and then checks it
 * against that rectangle.
 */
#include "montageplacement.h"

MontagePlacement::MontagePlacement(int columns, int rows, const QSize &cellSize, bool interlaced,
                                   std::vector<int> picks, const QStringList &tilePaths)
    : m_columns(columns)
    , m_rows(rows)
    , m_cellSize(cellSize)
    , m_interlaced(interlaced)
    , m_picks(std::move(picks))
    , m_tilePaths(tilePaths)
{
    // A bad grid or too few picks leaves an empty placement with zero rows, so every lookup finds
    // no cell.
    if (m_columns < 1 || m_rows < 1 || m_cellSize.isEmpty()
        || m_picks.size() < size_t(m_rows) * size_t(m_columns + 1)) {
        *this = MontagePlacement();
    }
}

QSize MontagePlacement::mosaicSize() const
{
    return QSize(m_columns * m_cellSize.width(), m_rows * m_cellSize.height());
}

int MontagePlacement::cellsInRow(int row) const
{
    if (row < 0 || row >= m_rows)
        return 0;
    return shifted(row) ? m_columns + 1 : m_columns;
}

MontagePlacement::Cell MontagePlacement::cell(int row, int column) const
{
    Cell cell;
    if (column < 0 || column >= cellsInRow(row))
        return cell;
    const int width = m_cellSize.width();
    const int height = m_cellSize.height();
    const int half = width / 2;
    cell.row = row;
    cell.column = column;
    cell.tile = m_picks[size_t(row) * size_t(m_columns + 1) + size_t(column)];
    const int y = row * height;
    // On a shifted row with width 10 and 4 columns, slot 0 covers x 0 to 4, slot 2 covers 15 to 24
    // and slot 4 covers 35 to 39.
    if (!shifted(row))
        cell.rect = QRect(column * width, y, width, height);
    else if (column == 0)
        cell.rect = QRect(0, y, half, height);
    else if (column == m_columns)
        cell.rect = QRect((m_columns - 1) * width + half, y, half, height);
    else
        cell.rect = QRect((column - 1) * width + half, y, width, height);
    return cell;
}

MontagePlacement::Cell MontagePlacement::cellAt(const QPoint &point) const
{
    if (isEmpty() || point.x() < 0 || point.y() < 0)
        return Cell();
    const int row = point.y() / m_cellSize.height();
    if (row >= m_rows)
        return Cell();
    const int width = m_cellSize.width();
    int column = point.x() / width;
    if (shifted(row)) {
        const int half = width / 2;
        // Left of the half cell's edge is slot 0; otherwise x 17 with width 10 gives (17 - 5) / 10
        // + 1, slot 2.
        column = point.x() < half ? 0 : (point.x() - half) / width + 1;
    }
    const Cell found = cell(row, column);
    // Points past the last half cell, such as the column an odd width leaves white, fail this
    // check.
    return found.rect.contains(point) ? found : Cell();
}
