#pragma once

#include <QImage>

// How the cells of a mosaic are laid out.
enum MontageMode {
    Tile = 0,       // a straight grid
    Interlace = 1   // every odd cell row shifted right by half a tile
};

// The options of one mosaic generation. A plain value record: copying it
// copies every field (the frame mask is shared implicitly).
class MontageSettings
{
public:
    MontageSettings();

    // Puts every option but the frame mask back to its default. With
    // useFrame back at 0 a mask left behind has no effect.
    void reset();

    // Two records are equal when they make the same mosaic: every option
    // alike, the frame mask compared (by its pixels) only where it is used.
    // A new option must be added here too.
    bool operator==(const MontageSettings &other) const;
    bool operator!=(const MontageSettings &other) const { return !(*this == other); }

    int mode = Tile;        // a MontageMode; any other value places no cells
    int useFrame = 0;       // 1: transparency from frameImage, else from the background
    QImage frameImage;      // frame mask (32-bit ARGB); only its alpha is used
    int tileWidth = 20;     // cell width in mosaic pixels
    int tileHeight = 20;    // cell height in mosaic pixels
    int columnCount = 100;  // requested columns; fewer than 60 become 60
    bool matchColor = true; // tint each tile towards the colour of its cell
};
