#pragma once

#include "labcolor.h"
#include "tilepicker.h"

#include <QPoint>

#include <vector>

// Picks for each cell the tile whose colours fit the cell best. A cell and
// a tile are compared on a 3 x 3 grid of CIELAB colours: the tile as it is
// drawn (cropped to the cell), the background over the area the cell covers
// (a shifted cell covers half of two columns; a half cell of an interlaced
// row is matched on the tile's left half, which is what it shows).
//
// Repeats: two uses of one tile are at least `repeatDistance` cells apart
// (in rows or in columns; a shifted row's cells lie half a cell off), and one tile fills at most `maxUses` cells (0:
// no limit). When the tiles are too few for that, a cell takes the best
// tile at the next smaller distance, then without the use limit; no tile is
// ever the same as its left or upper neighbours while three or more exist
// (a cell of an interlaced row touches two cells of the row above, and
// neither may be the same tile).
//
// Even areas: where several allowed tiles fit a cell almost as well as the
// best, the cell takes one of the closest few, drawn from a hash of the
// cell's place. Always taking the best would repeat the same small block of
// tiles like wallpaper over a sky or a wall; the draw depends on the cell
// alone, so the picks stay the same whatever the order or the threads.
//
// Transparent backgrounds: each grid colour counts as much as the background
// shows there; a cell where nothing shows takes the least used tile that the
// repeat rules allow.
//
// Every tile at least once (`useEveryTile`): before the cells are filled,
// each tile gets the whole cell where it fits best, as one assignment of
// the least total difference over all tiles and cells (TileAssignment), not
// first come first served. Only cells where at least half of the
// background (and of the frame) shows take part, compared on what shows
// of the background; half cells do not
// (they show half a tile). With fewer such cells than tiles, every one of
// them gets a different tile, chosen the same way. The other cells are
// filled as above, the assigned tiles counting towards the repeat rules as
// if already placed; the assigned cells never give way, the others give
// way as above.
//
// The search is exact: a k-d tree on the tiles' mean colours skips every
// tile whose mean alone is farther from the cell than the best fit so far
// (the grid difference is never smaller than nine times the difference of
// the means).
class ColorTilePicker : public TilePicker
{
public:
    ColorTilePicker(int repeatDistance, int maxUses, bool useEveryTile = false);

    bool needsTiles() const override { return true; }
    void pick(const PickGrid &grid, std::vector<int> &picks) override;

    static constexpr int GridCells = 9;

private:
    struct Cell
    {
        LabColor colors[GridCells];
        float weights[GridCells];
        LabColor mean;
        bool half = false;   // a half cell: compared with the tiles' left halves
        bool opaque = true;  // every weight is 1
        bool hidden = false; // every weight is 0
    };
    struct KdNode
    {
        int tile;
        int axis;
    };

    void describeTiles(const std::vector<TileEntry> &tiles, int count);
    void describeCell(const PickGrid &grid, int row, int fineColumn, bool half, Cell &cell) const;
    void buildTree(int first, int last);
    // Gives every tile a cell (or every eligible cell a tile) into
    // m_assigned and m_planned.
    void assignEveryTile(const PickGrid &grid);
    // The neighbours a cell's tile must differ from: the left one and the
    // one or two of the row above that it touches, and those of the
    // assigned cells to its right and below (-1: none).
    struct Neighbours
    {
        int left = -1;
        int above = -1;
        int aboveRight = -1;
        int right = -1;
        int below = -1;
        int belowRight = -1;
        bool even = false; // the cell looks like its left and upper neighbours
    };
    struct Candidate
    {
        float value;
        int tile;
    };

    bool allowed(int tile, int row, int position, int distance, bool limitUses,
                 const Neighbours &neighbours) const;
    int bestTile(const Cell &cell, int row, int position, int distance, bool limitUses,
                 const Neighbours &neighbours) const;
    float difference(const Cell &cell, int tile) const;
    // The best allowed tile: the k-d tree skips every tile whose mean alone
    // is farther than the best so far.
    void searchTree(int first, int last, const Cell &cell, int row, int position, int distance,
                    bool limitUses, const Neighbours &neighbours, float &best, int &bestTile) const;
    // Every allowed tile whose difference is at most `limit` (the k-d tree
    // skips those whose mean alone is farther), into m_candidates.
    void collect(int first, int last, const Cell &cell, int row, int position, int distance,
                 bool limitUses, const Neighbours &neighbours, float limit) const;
    int drawNearBest(int row, int position, float best) const;

    int m_repeatDistance;
    int m_maxUses;
    bool m_useEveryTile;
    int m_tileCount = 0;
    std::vector<LabColor> m_full;  // GridCells per tile: the whole tile
    std::vector<LabColor> m_half;  // GridCells per tile: its left half
    std::vector<LabColor> m_mean;  // the mean of m_full, per tile
    std::vector<KdNode> m_tree;    // a k-d tree laid out as a sorted array
    // Where each tile was used: row and left edge in half cells, in order.
    std::vector<std::vector<QPoint>> m_uses;
    std::vector<int> m_useCount;
    // With useEveryTile: the tile assigned to each slot of the picks (-1:
    // none), and per tile the place of its assigned cell (row and left edge
    // in half cells) until the filling reaches it (row -1: none or passed).
    std::vector<int> m_assigned;
    std::vector<QPoint> m_planned;
    mutable std::vector<Candidate> m_candidates;
};
