/*
 * Defines the default constructor and reset(), which restores the options' starting values and
 * leaves the frame mask untouched.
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
}
