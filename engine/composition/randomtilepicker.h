#pragma once

#include "tilepicker.h"

class QRandomGenerator;

// Picks each cell's tile at random (pickTileIndex), never the tile of the
// left or the upper neighbour when there are three tiles or more. Draws
// from `random` and keeps its row memory in the two given arrays, each at
// least columns long.
class RandomTilePicker : public TilePicker
{
public:
    RandomTilePicker(QRandomGenerator &random, int *rowMemory, int *otherRowMemory);

    bool needsTiles() const override { return false; }
    void pick(const PickGrid &grid, std::vector<int> &picks) override;

private:
    QRandomGenerator &m_random;
    int *m_rows[2];
};
