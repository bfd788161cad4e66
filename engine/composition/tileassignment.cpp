#include "tileassignment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

namespace {

thread_local int rounds = 0;

// The candidates of every row: its cheapest places, cheapest first.
struct Candidates
{
    std::vector<std::vector<int>> places;
    std::vector<std::vector<float>> costs;
    std::vector<float> dearest; // per row: its dearest candidate (infinite with every place)
};

// Chooses the `perRow` cheapest places of `row` (ties by place).
void chooseCandidates(int row, int columns, int perRow, const TileAssignment::RowCosts &rowCosts,
                      std::vector<float> &costs, Candidates &result)
{
    rowCosts(row, costs.data());
    const auto cheaper = [&costs](int x, int y) {
        return costs[size_t(x)] < costs[size_t(y)] || (costs[size_t(x)] == costs[size_t(y)] && x < y);
    };
    // The perRow cheapest in a heap with the dearest on top: most places
    // are turned away by one comparison with it.
    std::vector<int> &order = result.places[size_t(row)];
    order.clear();
    order.reserve(size_t(perRow));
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
    std::vector<float> &chosen = result.costs[size_t(row)];
    chosen.resize(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        chosen[k] = costs[size_t(order[k])];
    result.dearest[size_t(row)] = perRow < columns ? chosen.back() : std::numeric_limits<float>::infinity();
}

// Shortest augmenting paths over the candidates. False when a row finds no
// free place among them (`grow` marks it and every row its search met), or
// when the result is not provably optimal (`grow` marks the rows that
// fail the proof).
bool assign(int rows, int columns, const Candidates &candidates, std::vector<int> &placeOfRow,
            std::vector<char> &grow)
{
    grow.assign(size_t(rows), 0);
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
            const int *places = candidates.places[size_t(row)].data();
            const float *costs = candidates.costs[size_t(row)].data();
            const int count = int(candidates.places[size_t(row)].size());
            for (int k = 0; k < count; ++k) {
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
        if (freePlace < 0) {
            grow[size_t(start)] = 1;
            for (int place : settledPlaces)
                grow[size_t(rowOfPlace[size_t(place)])] = 1;
            return false;
        }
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
    bool optimal = true;
    for (int row = 0; row < rows; ++row) {
        const double dearest = candidates.dearest[size_t(row)];
        if (rowPotential[size_t(row)] > dearest + 1e-6 * std::max(1.0, std::abs(dearest))) {
            grow[size_t(row)] = 1;
            optimal = false;
        }
    }
    return optimal;
}

} // namespace

std::vector<int> TileAssignment::solve(int rows, int columns, const RowCosts &costs, int candidates)
{
    rounds = 0;
    if (rows < 1 || rows > columns)
        return {};
    const int first = std::min(std::max(candidates, 1), columns);
    std::vector<int> perRow(size_t(rows), first);
    Candidates chosen;
    chosen.places.resize(size_t(rows));
    chosen.costs.resize(size_t(rows));
    chosen.dearest.resize(size_t(rows));
    std::vector<float> buffer(static_cast<size_t>(columns));
    for (int row = 0; row < rows; ++row)
        chooseCandidates(row, columns, first, costs, buffer, chosen);
    std::vector<int> placeOfRow;
    std::vector<char> grow;
    for (;;) {
        ++rounds;
        if (assign(rows, columns, chosen, placeOfRow, grow))
            return placeOfRow;
        // Only the rows that need it get more candidates, fourfold. A row
        // with every place can always be served and always passes the
        // proof, so this ends.
        bool grew = false;
        for (int row = 0; row < rows; ++row) {
            if (!grow[size_t(row)] || perRow[size_t(row)] == columns)
                continue;
            int &count = perRow[size_t(row)];
            count = count > columns / 4 ? columns : count * 4;
            chooseCandidates(row, columns, count, costs, buffer, chosen);
            grew = true;
        }
        if (!grew) {
            // Cannot happen by the above; every place for every row ends it.
            for (int row = 0; row < rows; ++row) {
                perRow[size_t(row)] = columns;
                chooseCandidates(row, columns, columns, costs, buffer, chosen);
            }
        }
    }
}

int TileAssignment::lastRounds()
{
    return rounds;
}
