#include "tilepicker.h"

#include <QRandomGenerator>

TilePicker::~TilePicker() = default;

int pickTileIndex(const int *currentRow, const int *previousRow, int column, int tileCount,
                  QRandomGenerator &random)
{
    if (tileCount <= 1)
        return 0;
    // With two tiles the neighbour rule could exclude both: no rule then.
    if (tileCount == 2)
        return int(random.generate() % 2u);
    // At most two values are excluded, so with three tiles or more this ends.
    for (;;) {
        const int index = int(random.generate() % quint32(tileCount));
        if (previousRow && previousRow[column] == index)
            continue;
        if (column > 0 && currentRow[column - 1] == index)
            continue;
        return index;
    }
}
