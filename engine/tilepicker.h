#pragma once

class QRandomGenerator;

// Draws the tile index for the cell at `column` of the row being built.
// `currentRow` holds the indices already chosen in this row, `previousRow`
// those of the row above (nullptr for the first row). With three tiles or
// more the result differs from the left and the upper neighbour; with two
// it is either tile at random; with one or none it is 0.
int pickTileIndex(const int *currentRow, const int *previousRow, int column, int tileCount,
                  QRandomGenerator &random);
