#include "tileassignment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

namespace {

thread_local int rounds = 0;

// The candidates of every row, row after row.
struct Candidates
{
    int perRow = 0;
    std::vector<int> places;
    std::vector<float> costs;
    std::vector<float> dearest; // per row: its dearest candidate (infinite with every place)
};

Candidates candidatesOf(int rows, int columns, int perRow, const TileAssignment::RowCosts &rowCosts)
{
    Candidates result;
    result.perRow = perRow;
    result.places.resize(size_t(rows) * size_t(perRow));
    result.costs.resize(result.places.size());
    result.dearest.resize(size_t(rows));
    std::vector<float> costs(static_cast<size_t>(columns));
    std::vector<int> order;
    order.reserve(size_t(perRow));
    for (int row = 0; row < rows; ++row) {
        rowCosts(row, costs.data());
        const auto cheaper = [&costs](int x, int y) {
            return costs[size_t(x)] < costs[size_t(y)] || (costs[size_t(x)] == costs[size_t(y)] && x < y);
        };
        // The perRow cheapest in a heap with the dearest on top: most places
        // are turned away by one comparison with it.
        order.clear();
        for (int c = 0; c < columns; ++c) {
            if (int(order.size()) < perRow) {
                order.push_back(c);
                std::push_heap(order.begin(), order.end(), cheaper);
            } else if (cheaper(c, order.front())) {
                std::pop_heap(order.begin(), order.end(), cheaper);
                order.back() = c;
                std::push_heap(order.begin(), order.end(), cheaper);
            }
        }
        std::sort_heap(order.begin(), order.end(), cheaper);
        for (int k = 0; k < perRow; ++k) {
            const int place = order[size_t(k)];
            result.places[size_t(row) * size_t(perRow) + size_t(k)] = place;
            result.costs[size_t(row) * size_t(perRow) + size_t(k)] = costs[size_t(place)];
        }
        result.dearest[size_t(row)] = perRow < columns ? costs[size_t(order[size_t(perRow - 1)])]
                                                       : std::numeric_limits<float>::infinity();
    }
    return result;
}

// Shortest augmenting paths over the candidates. False when a row finds no
// free place among them, or when the result is not provably optimal.
bool assign(int rows, int columns, const Candidates &candidates, std::vector<int> &placeOfRow)
{
    const int perRow = candidates.perRow;
    std::vector<double> rowPotential(size_t(rows), 0.0);
    std::vector<double> placePotential(size_t(columns), 0.0); // never above 0
    std::vector<int> rowOfPlace(size_t(columns), -1);
    placeOfRow.assign(size_t(rows), -1);

    std::vector<double> distance(size_t(columns), std::numeric_limits<double>::infinity());
    std::vector<int> through(size_t(columns), -1); // the row a place was reached from
    std::vector<char> settled(size_t(columns), 0);
    std::vector<int> touched;
    std::vector<int> settledPlaces;
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;

    for (int start = 0; start < rows; ++start) {
        for (int place : touched) {
            distance[size_t(place)] = std::numeric_limits<double>::infinity();
            settled[size_t(place)] = 0;
        }
        touched.clear();
        settledPlaces.clear();
        queue = decltype(queue)();
        const auto reach = [&](int row, double from) {
            const int *places = candidates.places.data() + size_t(row) * size_t(perRow);
            const float *costs = candidates.costs.data() + size_t(row) * size_t(perRow);
            for (int k = 0; k < perRow; ++k) {
                const int place = places[k];
                if (settled[size_t(place)])
                    continue;
                const double reduced = double(costs[k]) - rowPotential[size_t(row)]
                    - placePotential[size_t(place)];
                const double next = from + std::max(reduced, 0.0);
                if (next < distance[size_t(place)]) {
                    if (std::isinf(distance[size_t(place)]))
                        touched.push_back(place);
                    distance[size_t(place)] = next;
                    through[size_t(place)] = row;
                    queue.push({next, place});
                }
            }
        };
        reach(start, 0.0);
        int freePlace = -1;
        while (!queue.empty()) {
            const Entry entry = queue.top();
            queue.pop();
            const int place = entry.second;
            if (settled[size_t(place)] || entry.first > distance[size_t(place)])
                continue;
            settled[size_t(place)] = 1;
            if (rowOfPlace[size_t(place)] < 0) {
                freePlace = place;
                break;
            }
            settledPlaces.push_back(place);
            reach(rowOfPlace[size_t(place)], entry.first);
        }
        if (freePlace < 0)
            return false;
        // New potentials: every reduced cost stays at least 0, and those of
        // the pairs assigned stay 0.
        const double length = distance[size_t(freePlace)];
        rowPotential[size_t(start)] += length;
        for (int place : settledPlaces) {
            const double gain = length - distance[size_t(place)];
            placePotential[size_t(place)] -= gain;
            rowPotential[size_t(rowOfPlace[size_t(place)])] += gain;
        }
        // Shift the assignment along the path.
        for (int place = freePlace;;) {
            const int row = through[size_t(place)];
            const int previous = placeOfRow[size_t(row)];
            placeOfRow[size_t(row)] = place;
            rowOfPlace[size_t(place)] = row;
            if (row == start)
                break;
            place = previous;
        }
    }
    // Any place outside a row's candidates costs at least its dearest
    // candidate, and its potential is at most 0: the pair cannot improve
    // the assignment when the row's potential does not exceed that cost.
    for (int row = 0; row < rows; ++row) {
        const double dearest = candidates.dearest[size_t(row)];
        if (rowPotential[size_t(row)] > dearest + 1e-6 * std::max(1.0, std::abs(dearest)))
            return false;
    }
    return true;
}

} // namespace

std::vector<int> TileAssignment::solve(int rows, int columns, const RowCosts &costs, int candidates)
{
    rounds = 0;
    if (rows < 1 || rows > columns)
        return {};
    int perRow = std::min(std::max(candidates, 1), columns);
    std::vector<int> placeOfRow;
    for (;;) {
        ++rounds;
        if (assign(rows, columns, candidatesOf(rows, columns, perRow, costs), placeOfRow)
            || perRow == columns)
            return placeOfRow;
        perRow = perRow > columns / 4 ? columns : perRow * 4;
    }
}

int TileAssignment::lastRounds()
{
    return rounds;
}
