#pragma once

#include <functional>
#include <vector>

// The cheapest one-to-one assignment of `rows` items to `columns` places
// (rows <= columns): each row gets a place of its own and the sum of the
// costs is the least possible. Used to give every tile of a mosaic the cell
// where it fits best when every tile must appear.
//
// The solver is exact but works on a few candidates per row: each row's
// `candidates` cheapest places (ties by place), found from the costs of
// every pair. It finds the best assignment among the candidates by
// shortest augmenting paths (Dijkstra with row and place potentials, one
// row at a time), then checks that no place outside the candidates could
// do better: with place potentials never above 0, a row whose potential is
// at most its dearest candidate cannot gain from any other place, which
// proves the assignment optimal over every pair. The rows that fail that
// proof, or find no free candidate, get four times as many candidates (up
// to every place) and the solver starts again. The result depends on
// nothing but the costs.
class TileAssignment
{
public:
    // Writes the cost of `row` at every place into costs[0 .. columns - 1];
    // costs must be finite and not negative.
    using RowCosts = std::function<void(int row, float *costs)>;

    // The place of each row; empty when rows > columns or rows < 1.
    static std::vector<int> solve(int rows, int columns, const RowCosts &costs, int candidates = 32);

    // How many rounds the last solve() in this thread took (1: the first
    // candidates sufficed).
    static int lastRounds();
};
