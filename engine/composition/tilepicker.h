#pragma once

#include <QImage>

#include <vector>

class QRandomGenerator;
class TileEntry;

// Draws the tile index for the cell at `column` of the row being built.
// `currentRow` holds the indices already chosen in this row, `previousRow`
// those of the row above (nullptr for the first row). With three tiles or
// more the result differs from the left and the upper neighbour; with two
// it is either tile at random; with one or none it is 0.
int pickTileIndex(const int *currentRow, const int *previousRow, int column, int tileCount,
                  QRandomGenerator &random);

// The cells a picker fills. Picks are stored row by row, columns + 1 to a
// row: slot c is the cell of column c, and slot `columns` of a shifted
// (interlaced odd) row is its right-hand half cell. On a shifted row, slot 0
// is drawn as a left-hand half cell and slot c >= 1 covers half a cell to
// the left of column c's place.
struct PickGrid
{
    int columns = 0;
    int rows = 0;
    bool interlaced = false; // odd rows are shifted
    int tileCount = 0;

    // For pickers that need the tiles: every tile loaded at the cell size,
    // and the background sampled SamplesAcross x SamplesDown times per cell
    // (32-bit ARGB, at least columns * SamplesAcross wide), with the alpha
    // of each sample telling how much of it shows when `weighByAlpha`.
    static constexpr int SamplesAcross = 6;
    static constexpr int SamplesDown = 3;
    const std::vector<TileEntry> *tiles = nullptr;
    QImage cellSamples;
    bool weighByAlpha = false;
    // With a frame and every tile to be used: per slot of the picks, the
    // part of the cell (0 to 1) that the frame lets show; empty otherwise.
    std::vector<float> shownByFrame;

    int picksPerRow() const { return columns + 1; }
    bool shifted(int row) const { return interlaced && row % 2 == 1; }
};

// Chooses the tile of every cell of a mosaic. Random choice and choice by
// colour are the two kinds; the composition asks one of them for all picks.
class TilePicker
{
public:
    virtual ~TilePicker();

    // Whether the picks depend on the tiles' pictures: the composition then
    // loads every tile before picking, else only the tiles picked.
    virtual bool needsTiles() const = 0;

    // Fills `picks` (grid.rows * grid.picksPerRow() slots) with tile indices,
    // in the order of the cells; the result depends on nothing but the
    // inputs, whatever the number of threads.
    virtual void pick(const PickGrid &grid, std::vector<int> &picks) = 0;
};
