#pragma once

#include "tilecrop.h"
#include "tileshape.h"

#include <QImage>

// How the cells of a mosaic are laid out.
enum MontageMode {
    Tile = 0,       // a straight grid
    Interlace = 1   // every odd cell row shifted right by half a tile
};

// How each cell's tile is chosen.
enum TileChoice {
    RandomChoice = 0, // at random, never the tile of the left or upper neighbour
    ColorChoice = 1   // the tile whose colours fit the cell best, with repeat limits
};

// The options of one mosaic generation. A plain value record: copying it
// copies every field (the frame mask is shared implicitly).
class MontageSettings
{
public:
    // Default of repeatDistance: two uses of a tile are at least this many
    // cells apart (in rows or in columns), which still leaves 16 of 40 tiles
    // free for each cell.
    static constexpr int DefaultRepeatDistance = 4;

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
    int tileChoice = RandomChoice; // a TileChoice
    int tintStrength = 100; // percent of the tint applied with matchColor, 0 to 100
    // With ColorChoice: the least distance in cells between two uses of one
    // tile (1: any but the left and upper neighbour), and
    // the most cells one tile may fill (0: no limit). Both give way, cell by
    // cell, when the tiles are too few to honour them.
    int repeatDistance = DefaultRepeatDistance;
    int maxUses = 0;
    // With ColorChoice: every tile fills at least one cell, each where it
    // fits best, when the cells are at least as many as the tiles (else as
    // many different tiles as cells). No effect with RandomChoice.
    bool useEveryTile = false;
    // The cells' proportions (a TileShape). tileHeight is what the mosaic
    // uses: whoever sets the shape sets tileHeight to match it, a
    // ShapeLikeTiles resolved to a fixed shape first.
    int tileShape = SquareShape;
    int crop = CentreCrop; // a TileCrop: how each tile is cut to its cell
};
