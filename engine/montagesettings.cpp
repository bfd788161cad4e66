#include "montagesettings.h"

MontageSettings::MontageSettings() = default;

void MontageSettings::reset()
{
    mode = Tile;
    useFrame = 0;
    tileWidth = 20;
    tileHeight = 20;
    columnCount = 100;
    matchColor = true;
}

bool MontageSettings::operator==(const MontageSettings &other) const
{
    return mode == other.mode && useFrame == other.useFrame
        && (useFrame == 0 || frameImage == other.frameImage) && tileWidth == other.tileWidth
        && tileHeight == other.tileHeight && columnCount == other.columnCount
        && matchColor == other.matchColor;
}
