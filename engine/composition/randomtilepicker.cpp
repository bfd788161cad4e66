/*
 * Fills every pick slot at random, one row at a time. The current and previous rows' indices are
 * kept in the two caller-supplied arrays, which are swapped after each row so that pickTileIndex
 * can avoid the left and upper neighbours.
 */
#include "randomtilepicker.h"

#include <QRandomGenerator>

#include <utility>

RandomTilePicker::RandomTilePicker(QRandomGenerator &random, int *rowMemory, int *otherRowMemory)
    : m_random(random)
    , m_rows{rowMemory, otherRowMemory}
{
}

void RandomTilePicker::pick(const PickGrid &grid, std::vector<int> &picks)
{
    const int columns = grid.columns;
    int *currentRow = m_rows[0];
    int *previousRow = m_rows[1];
    for (int r = 0; r < grid.rows; ++r) {
        int *rowPicks = picks.data() + size_t(r) * size_t(grid.picksPerRow());
        // The first row has no upper neighbour to avoid.
        const int *above = r == 0 ? nullptr : previousRow;
        for (int c = 0; c < columns; ++c) {
            int index = pickTileIndex(currentRow, above, c, grid.tileCount, m_random);
            currentRow[c] = index;
            rowPicks[c] = index;
            if (grid.shifted(r) && c == columns - 1) {
                // The right-hand half cell: a second pick for the last column.
                index = pickTileIndex(currentRow, above, c, grid.tileCount, m_random);
                // Overwriting the column's memory means the row below is compared with the half
                // cell's tile in this column.
                currentRow[c] = index;
                rowPicks[columns] = index;
            }
        }
        std::swap(currentRow, previousRow);
    }
}
