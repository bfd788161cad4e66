/*
 * Resets and compares the options of MontageSettings. reset() gives each option the value its
 * declaration starts with, and equality compares the frame mask only when a frame is in use.
 */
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
    tileChoice = RandomChoice;
    tintStrength = 100;
    repeatDistance = DefaultRepeatDistance;
    maxUses = 0;
    useEveryTile = false;
    tileShape = SquareShape;
    crop = CentreCrop;
}

bool MontageSettings::operator==(const MontageSettings &other) const
{
    // Only this side's useFrame decides whether the masks are compared, because the useFrame
    // values have already been found equal by then. Two records with useFrame 0 but different
    // leftover masks compare equal.
    return mode == other.mode && useFrame == other.useFrame
        && (useFrame == 0 || frameImage == other.frameImage) && tileWidth == other.tileWidth
        && tileHeight == other.tileHeight && columnCount == other.columnCount
        && matchColor == other.matchColor && tileChoice == other.tileChoice
        && tintStrength == other.tintStrength && repeatDistance == other.repeatDistance
        && maxUses == other.maxUses && useEveryTile == other.useEveryTile && tileShape == other.tileShape && crop == other.crop;
}
