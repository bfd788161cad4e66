/*
 * Chooses a tile index for every cell of a pick grid whose shifted rows start and end with half
 * cells. pick first calls describeTiles, which reduces each tile to a small grid of Lab colours
 * and a mean, and orders the means into an implicit k-d tree. When every tile must be used,
 * assignEveryTile can then fix some cells in advance. pick fills cells row by row and passes each
 * cell's colours and neighbours to bestTile. bestTile weighs tiles by difference, filtered through
 * allowed, which reads the shared use records m_uses, m_useCount and m_planned that pick updates
 * after each choice.
 */
#include "colortilepicker.h"

#include "tileassignment.h"
#include "tileentry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Axes 0, 1 and 2 are l, a and b; KdNode::axis stores this index.
float component(const LabColor &color, int axis)
{
    return axis == 0 ? color.l : axis == 1 ? color.a : color.b;
}

LabColor average(const LabColor &x, const LabColor &y)
{
    return {(x.l + y.l) * 0.5f, (x.a + y.a) * 0.5f, (x.b + y.b) * 0.5f};
}

// The left edge of a cell in half cells.
int positionOf(const PickGrid &grid, int row, int slot)
{
    // Shifted rows begin with a half cell at 0, so slot 1 starts at 1, slot 2 at 3 and slot 3 at
    // 5; unshifted slot 3 starts at 6.
    if (!grid.shifted(row))
        return 2 * slot;
    return slot == 0 ? 0 : 2 * slot - 1;
}

} // namespace

// maxUses 0 means no use limit, since allowed and pick apply it only when it is above 0.
ColorTilePicker::ColorTilePicker(int repeatDistance, int maxUses, bool useEveryTile)
    : m_repeatDistance(qMax(repeatDistance, 1))
    , m_maxUses(qMax(maxUses, 0))
    , m_useEveryTile(useEveryTile)
{
}

// Tiles with an empty image keep default colours and mean but still enter the tree.
void ColorTilePicker::describeTiles(const std::vector<TileEntry> &tiles, int count)
{
    constexpr int across = PickGrid::SamplesAcross;
    constexpr int down = PickGrid::SamplesDown;
    m_tileCount = count;
    m_full.assign(size_t(m_tileCount) * GridCells, LabColor());
    m_half.assign(size_t(m_tileCount) * GridCells, LabColor());
    m_mean.assign(size_t(m_tileCount), LabColor());
    for (int t = 0; t < m_tileCount; ++t) {
        const QImage &image = tiles[size_t(t)].image;
        const int width = image.width();
        const int height = image.height();
        if (width < 1 || height < 1)
            continue;
        // The mean colour of each of across x down areas of the tile.
        LabColor samples[across * down];
        for (int i = 0; i < down; ++i) {
            // When a tile has fewer rows than areas, neighbouring areas share a row: height 2
            // split four ways reads rows 0, 0, 1, 1. Each area spans at least one pixel, so count
            // below is never 0.
            const int top = qMin(i * height / down, height - 1);
            const int bottom = qMax(top + 1, (i + 1) * height / down);
            for (int k = 0; k < across; ++k) {
                const int left = qMin(k * width / across, width - 1);
                const int right = qMax(left + 1, (k + 1) * width / across);
                quint64 sums[3] = {0, 0, 0};
                for (int y = top; y < bottom; ++y) {
                    // Pixels are read as three consecutive bytes from the area's left edge and
                    // passed to labFromRgb in that order.
                    const uchar *pixel = image.constScanLine(y) + 3 * left;
                    for (int x = left; x < right; ++x, pixel += 3) {
                        sums[0] += pixel[0];
                        sums[1] += pixel[1];
                        sums[2] += pixel[2];
                    }
                }
                const float count = float((bottom - top) * (right - left));
                samples[i * across + k] = labFromRgb(float(sums[0]) / count, float(sums[1]) / count,
                                                     float(sums[2]) / count);
            }
        }
        LabColor *full = m_full.data() + size_t(t) * GridCells;
        LabColor *half = m_half.data() + size_t(t) * GridCells;
        LabColor mean;
        for (int i = 0; i < down; ++i) {
            for (int k = 0; k < 3; ++k) {
                // Full colour k averages sample columns 2k and 2k+1, reaching column 5. Half
                // colour k is sample column k alone, matching the one-sample-per-colour read in
                // describeCell.
                full[i * 3 + k] = average(samples[i * across + 2 * k], samples[i * across + 2 * k + 1]);
                half[i * 3 + k] = samples[i * across + k];
                // Dividing each term by GridCells makes mean the average of the full-cell colours,
                // which is the value the tree sorts on.
                mean.l += full[i * 3 + k].l / GridCells;
                mean.a += full[i * 3 + k].a / GridCells;
                mean.b += full[i * 3 + k].b / GridCells;
            }
        }
        m_mean[size_t(t)] = mean;
    }
    // m_tree is a permutation of the tile indices. Every range [first, last) keeps its split node
    // at the midpoint, with the lower side before it and the upper side after. collect and
    // searchTree find nodes by the same midpoint rule.
    m_tree.resize(size_t(m_tileCount));
    for (int t = 0; t < m_tileCount; ++t)
        m_tree[size_t(t)] = {t, 0};
    buildTree(0, m_tileCount);
}

void ColorTilePicker::buildTree(int first, int last)
{
    // A single tile becomes a leaf, and its zero spread selects axis 0.
    if (last - first < 1)
        return;
    // Split on the axis along which the tiles' means spread most.
    float low[3], high[3];
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::numeric_limits<float>::max();
        high[axis] = std::numeric_limits<float>::lowest();
    }
    for (int i = first; i < last; ++i) {
        const LabColor &mean = m_mean[size_t(m_tree[size_t(i)].tile)];
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = qMin(low[axis], component(mean, axis));
            high[axis] = qMax(high[axis], component(mean, axis));
        }
    }
    int axis = 0;
    for (int a = 1; a < 3; ++a) {
        if (high[a] - low[a] > high[axis] - low[axis])
            axis = a;
    }
    // 5 tiles in [0, 5) put the median at 2, with subtrees [0, 2) and [3, 5).
    const int middle = first + (last - first) / 2;
    std::nth_element(m_tree.begin() + first, m_tree.begin() + middle, m_tree.begin() + last,
                     [&](const KdNode &x, const KdNode &y) {
                         const float vx = component(m_mean[size_t(x.tile)], axis);
                         const float vy = component(m_mean[size_t(y.tile)], axis);
                         // Ties fall back to the tile index, so the tree and the search order do
                         // not depend on nth_element's handling of equal values.
                         return vx < vy || (vx == vy && x.tile < y.tile);
                     });
    m_tree[size_t(middle)].axis = axis;
    buildTree(first, middle);
    buildTree(middle + 1, last);
}

// Samples are read as 32-bit pixels, SamplesDown rows per grid row, with rows and columns clamped
// to the image edge. A half cell takes one sample per colour and a full cell averages two. weight
// is the alpha fraction when weighByAlpha is set, else 1. opaque holds only if every weight is at
// least 1, hidden only if every weight is 0 or less. mean is unweighted.
void ColorTilePicker::describeCell(const PickGrid &grid, int row, int fineColumn, bool half,
                                   Cell &cell) const
{
    const QImage &samples = grid.cellSamples;
    cell.half = half;
    cell.opaque = true;
    cell.hidden = true;
    LabColor mean;
    for (int i = 0; i < PickGrid::SamplesDown; ++i) {
        const int y = qMin(row * PickGrid::SamplesDown + i, samples.height() - 1);
        const QRgb *line = reinterpret_cast<const QRgb *>(samples.constScanLine(y));
        for (int k = 0; k < 3; ++k) {
            LabColor color;
            float weight;
            const auto sample = [&](int x, float &alpha) {
                const QRgb pixel = line[qMin(x, samples.width() - 1)];
                alpha = grid.weighByAlpha ? float(qAlpha(pixel)) / 255.0f : 1.0f;
                return labFromRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            };
            if (half) {
                color = sample(fineColumn + k, weight);
            } else {
                float first, second;
                color = average(sample(fineColumn + 2 * k, first), sample(fineColumn + 2 * k + 1, second));
                weight = (first + second) * 0.5f;
            }
            cell.colors[i * 3 + k] = color;
            cell.weights[i * 3 + k] = weight;
            cell.opaque = cell.opaque && weight >= 1.0f;
            cell.hidden = cell.hidden && weight <= 0.0f;
            mean.l += color.l / GridCells;
            mean.a += color.a / GridCells;
            mean.b += color.b / GridCells;
        }
    }
    cell.mean = mean;
}

namespace {

// How much worse than the best a tile may fit and still be drawn: a quarter
// of the best's difference, and never less than a delta E of 2 on each of
// the nine colours (a difference the eye does not see).
constexpr float NearRatio = 0.25f;
// Differences are sums of squared distances, so a delta E of 2 on each colour adds up to 2 * 2 per
// colour over GridCells colours.
constexpr float NearFloor = ColorTilePicker::GridCells * 2.0f * 2.0f;
// How many of the closest tiles a cell draws from.
constexpr int NearCount = 2;
// Even areas: a cell whose mean colour lies within this delta E of both its
// left and upper neighbours'. There each repeat check of a tile adds 0 to
// DistanceJitter cells to the distance, drawn from the tile and the cell:
// at exactly the least distance every tile would come back on a lattice,
// the wallpaper look; the drawn extra spacing breaks the lattice. It costs
// fidelity only where the area is even, since it takes more different tiles.
constexpr float EvenDeltaE = 1.5f;
constexpr int DistanceJitter = 4;

float nearLimit(float best)
{
    // A best of 1000 allows up to 1250 whenever NearFloor is below 250. A perfect match of 0 still
    // admits tiles within NearFloor.
    return best + qMax(best * NearRatio, NearFloor);
}

// A well-mixed 64-bit hash of a cell's place (splitmix64's finaliser).
quint64 cellHash(int row, int position)
{
    // The row fills the high 32 bits and the position the low 32. Negative arguments, as in
    // cellHash(tile, -1), pass through quint32 first.
    quint64 z = (quint64(quint32(row)) << 32 | quint32(position)) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

// Checks run in this order: the use limit, only with limitUses and maxUses above 0; being unlike
// the six neighbours, only with three or more tiles; then repeat distance. The distance counts
// rows vertically and 2 * distance half cells horizontally. With distance 2 and a use at row 5,
// position 4, a cell at row 6, position 7 is refused (1 < 2, 3 < 4), while position 8 passes.
bool ColorTilePicker::allowed(int tile, int row, int position, int distance, bool limitUses,
                              const Neighbours &neighbours) const
{
    if (limitUses && m_maxUses > 0 && m_useCount[size_t(tile)] >= m_maxUses)
        return false;
    if (m_tileCount >= 3
        && (tile == neighbours.left || tile == neighbours.above || tile == neighbours.aboveRight
            || tile == neighbours.right || tile == neighbours.below || tile == neighbours.belowRight))
        return false;
    // The extra 0 to DistanceJitter depends on both the cell and the tile, and applies only at the
    // full repeat distance.
    if (neighbours.even && distance == m_repeatDistance)
        distance += int((cellHash(row, position) ^ cellHash(tile, -1)) % quint64(DistanceJitter + 1));
    // Uses are recorded in the order of the cells: the latest first, until
    // one lies `distance` rows above.
    const std::vector<QPoint> &uses = m_uses[size_t(tile)];
    for (auto use = uses.rbegin(); use != uses.rend(); ++use) {
        // Uses are appended in cell order, so once one lies far enough above, every older one does
        // too.
        if (row - use->y() >= distance)
            break;
        if (std::abs(use->x() - position) < 2 * distance)
            return false;
    }
    // The tile's assigned cell, when the filling has not reached it yet.
    if (!m_planned.empty()) {
        // pick resets a planned cell to -1 when it fills that cell, so only cells not yet filled
        // hold this tile back.
        const QPoint &planned = m_planned[size_t(tile)];
        if (planned.y() >= 0 && planned.y() - row < distance
            && std::abs(planned.x() - position) < 2 * distance)
            return false;
    }
    return true;
}

// The cell is compared with the tile's half or full colour grid. Weights apply unless every colour
// is fully shown.
float ColorTilePicker::difference(const Cell &cell, int tile) const
{
    const LabColor *colors = (cell.half ? m_half.data() : m_full.data()) + size_t(tile) * GridCells;
    float sum = 0;
    if (cell.opaque) {
        for (int i = 0; i < GridCells; ++i)
            sum += squaredDistance(cell.colors[i], colors[i]);
    } else {
        for (int i = 0; i < GridCells; ++i)
            sum += cell.weights[i] * squaredDistance(cell.colors[i], colors[i]);
    }
    return sum;
}

// Collects every allowed tile whose difference is within limit into m_candidates. For a full cell,
// GridCells times the squared distance of the means never exceeds the difference, because a sum of
// squared differences is at least n times the squared difference of the means. Subtrees can
// therefore be skipped on means alone.
void ColorTilePicker::collect(int first, int last, const Cell &cell, int row, int position, int distance,
                              bool limitUses, const Neighbours &neighbours, float limit) const
{
    if (last - first < 1)
        return;
    const int middle = first + (last - first) / 2;
    const KdNode &node = m_tree[size_t(middle)];
    const LabColor &mean = m_mean[size_t(node.tile)];
    if (GridCells * squaredDistance(cell.mean, mean) <= limit) {
        const float value = difference(cell, node.tile);
        if (value <= limit && allowed(node.tile, row, position, distance, limitUses, neighbours))
            m_candidates.push_back({value, node.tile});
    }
    // With offset >= 0 the cell lies at or above the split value, so every tile on the low side
    // differs on this axis by at least offset, and the reverse holds for the high side. The near
    // side is always visited; the far side only when that bound can still fall within limit.
    const float offset = component(cell.mean, node.axis) - component(mean, node.axis);
    // The tiles on the far side of the split lie at least `offset` away.
    if (offset < 0 || GridCells * offset * offset <= limit)
        collect(first, middle, cell, row, position, distance, limitUses, neighbours, limit);
    if (offset >= 0 || GridCells * offset * offset <= limit)
        collect(middle + 1, last, cell, row, position, distance, limitUses, neighbours, limit);
}

// A branch-and-bound search for the lowest allowed difference, with ties going to the lower tile
// index. The near side is searched first so that best shrinks early and prunes more of the far
// side.
void ColorTilePicker::searchTree(int first, int last, const Cell &cell, int row, int position,
                                 int distance, bool limitUses, const Neighbours &neighbours, float &best,
                                 int &bestTile) const
{
    if (last - first < 1)
        return;
    const int middle = first + (last - first) / 2;
    const KdNode &node = m_tree[size_t(middle)];
    const LabColor &mean = m_mean[size_t(node.tile)];
    if (GridCells * squaredDistance(cell.mean, mean) <= best) {
        const float value = difference(cell, node.tile);
        if ((value < best || (value == best && node.tile < bestTile))
            && allowed(node.tile, row, position, distance, limitUses, neighbours)) {
            best = value;
            bestTile = node.tile;
        }
    }
    const float offset = component(cell.mean, node.axis) - component(mean, node.axis);
    const bool lowFirst = offset < 0;
    if (lowFirst)
        searchTree(first, middle, cell, row, position, distance, limitUses, neighbours, best, bestTile);
    else
        searchTree(middle + 1, last, cell, row, position, distance, limitUses, neighbours, best, bestTile);
    if (GridCells * offset * offset <= best) {
        if (lowFirst)
            searchTree(middle + 1, last, cell, row, position, distance, limitUses, neighbours, best, bestTile);
        else
            searchTree(first, middle, cell, row, position, distance, limitUses, neighbours, best, bestTile);
    }
}


// Keeps candidates within nearLimit(best), sorts the closest NearCount to the front, and picks
// among them by the cell's hash. The choice is repeatable for a cell but varies between cells.
// With two survivors, an even hash takes the closest and an odd one the second. Returns -1 when
// nothing is left.
int ColorTilePicker::drawNearBest(int row, int position, float best) const
{
    const float limit = nearLimit(best);
    auto end = std::remove_if(m_candidates.begin(), m_candidates.end(),
                              [limit](const Candidate &c) { return c.value > limit; });
    const auto closer = [](const Candidate &x, const Candidate &y) {
        return x.value < y.value || (x.value == y.value && x.tile < y.tile);
    };
    const int count = qMin(int(end - m_candidates.begin()), NearCount);
    if (count < 1)
        return -1;
    std::partial_sort(m_candidates.begin(), m_candidates.begin() + count, end, closer);
    return m_candidates[size_t(cellHash(row, position) % quint64(count))].tile;
}

int ColorTilePicker::bestTile(const Cell &cell, int row, int position, int distance, bool limitUses,
                              const Neighbours &neighbours) const
{
    int best = -1;
    if (cell.hidden) {
        // Nothing of the cell shows: spread the uses instead.
        for (int t = 0; t < m_tileCount; ++t) {
            // Strict less-than keeps the lowest index among equally used tiles.
            if ((best < 0 || m_useCount[size_t(t)] < m_useCount[size_t(best)])
                && allowed(t, row, position, distance, limitUses, neighbours))
                best = t;
        }
        return best;
    }
    m_candidates.clear();
    float bestValue = std::numeric_limits<float>::infinity();
    if (cell.opaque && !cell.half) {
        // The best allowed fit, then every allowed tile near it.
        searchTree(0, m_tileCount, cell, row, position, distance, limitUses, neighbours, bestValue, best);
        if (best < 0)
            return -1;
        // The best tile passes allowed and lies within nearLimit, so it is always among the
        // candidates drawDrawNearBest chooses from.
        collect(0, m_tileCount, cell, row, position, distance, limitUses, neighbours, nearLimit(bestValue));
        return drawNearBest(row, position, bestValue);
    }
    // Half cells and partly transparent cells: the means do not bound the
    // difference, so every tile is compared.
    for (int t = 0; t < m_tileCount; ++t) {
        if (!allowed(t, row, position, distance, limitUses, neighbours))
            continue;
        const float value = difference(cell, t);
        m_candidates.push_back({value, t});
        bestValue = qMin(bestValue, value);
    }
    return drawNearBest(row, position, bestValue);
}

// Collects the whole cells that mostly show, including neither half cell of a shifted row.
// TileAssignment::solve receives a cost for each pairing, and plan fixes each resulting pair. With
// no more tiles than places, each tile receives a place; otherwise each place receives a tile.
// plan also sets that tile's use count to 1.
void ColorTilePicker::assignEveryTile(const PickGrid &grid)
{
    // The whole cells where at least half of the background shows (and of
    // the frame, with one).
    struct Place
    {
        int slot;
        int row;
        int position;
    };
    std::vector<Place> places;
    // Per cell, GridCells colours and their weights divided by the part of
    // the cell that shows: the difference is that of what shows.
    std::vector<LabColor> colors;
    std::vector<float> weights;
    Cell cell;
    for (int r = 0; r < grid.rows; ++r) {
        const bool shifted = grid.shifted(r);
        const int first = shifted ? 1 : 0;
        for (int c = first; c < grid.columns; ++c) {
            const int position = positionOf(grid, r, c);
            describeCell(grid, r, position * PickGrid::SamplesAcross / 2, false, cell);
            float weight = 0;
            for (float w : cell.weights)
                weight += w / GridCells;
            const float byFrame = grid.shownByFrame.empty()
                ? 1.0f
                : grid.shownByFrame[size_t(r) * size_t(grid.picksPerRow()) + size_t(c)];
            // 0.6 shown with a frame share of 0.5 gives 0.3, so the cell is skipped. Requiring a
            // weight above 0 also keeps the division below from dividing by zero.
            if (weight * byFrame < 0.5f || weight <= 0.0f)
                continue;
            places.push_back({r * grid.picksPerRow() + c, r, position});
            for (int i = 0; i < GridCells; ++i) {
                colors.push_back(cell.colors[i]);
                // Cells with every weight 0.5 scale to weights of 1, so cells that show in part
                // cost as much as opaque ones for the same colours.
                weights.push_back(cell.weights[i] / weight);
            }
        }
    }
    const int placeCount = int(places.size());
    if (placeCount < 1)
        return;
    const auto cost = [&](int tile, int place) {
        const LabColor *tileColors = m_full.data() + size_t(tile) * GridCells;
        const LabColor *cellColors = colors.data() + size_t(place) * GridCells;
        const float *cellWeights = weights.data() + size_t(place) * GridCells;
        float sum = 0;
        for (int i = 0; i < GridCells; ++i)
            sum += cellWeights[i] * squaredDistance(cellColors[i], tileColors[i]);
        return sum;
    };
    m_assigned.assign(size_t(grid.rows) * size_t(grid.picksPerRow()), -1);
    m_planned.assign(size_t(m_tileCount), QPoint(-1, -1));
    const auto plan = [&](int tile, int place) {
        const Place &p = places[size_t(place)];
        m_assigned[size_t(p.slot)] = tile;
        m_planned[size_t(tile)] = QPoint(p.position, p.row);
        m_useCount[size_t(tile)] = 1;
    };
    if (m_tileCount <= placeCount) {
        // The same sums laid out by grid colour, then by cell, so that one
        // tile's costs at every cell are computed many cells at a time.
        // Cells in blocks of eight, the padding with weight 0, so that the
        // compiler computes each block at once.
        constexpr size_t Block = 8;
        // 13 places round up to 16. The padding has weight 0, its sums stay 0, and only the first
        // placeCount sums are copied out.
        const size_t count = (size_t(placeCount) + Block - 1) / Block * Block;
        // Plane 4i + j holds component j of grid colour i for every place, with j = 3 for the
        // weight, so element p of a plane belongs to place p.
        std::vector<float> planes(size_t(4 * GridCells) * count, 0.0f);
        std::vector<float> sums(count);
        for (size_t p = 0; p < size_t(placeCount); ++p) {
            for (size_t i = 0; i < size_t(GridCells); ++i) {
                const LabColor &color = colors[p * GridCells + i];
                planes[(4 * i) * count + p] = color.l;
                planes[(4 * i + 1) * count + p] = color.a;
                planes[(4 * i + 2) * count + p] = color.b;
                planes[(4 * i + 3) * count + p] = weights[p * GridCells + i];
            }
        }
        const std::vector<int> placeOfTile = TileAssignment::solve(
            m_tileCount, placeCount, [&](int tile, float *costs) {
                // Each call yields one tile's costs at every place, the same sums as cost,
                // accumulated one grid colour at a time across all places.
                std::fill(sums.begin(), sums.end(), 0.0f);
                const LabColor *tileColors = m_full.data() + size_t(tile) * GridCells;
                for (size_t i = 0; i < size_t(GridCells); ++i) {
                    const float l = tileColors[i].l;
                    const float a = tileColors[i].a;
                    const float b = tileColors[i].b;
                    const float *ls = planes.data() + (4 * i) * count;
                    const float *as = ls + count;
                    const float *bs = as + count;
                    const float *ws = bs + count;
                    for (size_t first = 0; first < count; first += Block) {
                        float block[Block];
                        for (size_t k = 0; k < Block; ++k) {
                            const float dl = ls[first + k] - l;
                            const float da = as[first + k] - a;
                            const float db = bs[first + k] - b;
                            block[k] = ws[first + k] * (dl * dl + da * da + db * db);
                        }
                        for (size_t k = 0; k < Block; ++k)
                            sums[first + k] += block[k];
                    }
                }
                std::copy(sums.begin(), sums.begin() + placeCount, costs);
            });
        for (int t = 0; t < int(placeOfTile.size()); ++t)
            plan(t, placeOfTile[size_t(t)]);
    } else {
        const std::vector<int> tileOfPlace = TileAssignment::solve(
            placeCount, m_tileCount, [&](int place, float *costs) {
                // Here each call yields one place's cost for every tile.
                for (int t = 0; t < m_tileCount; ++t)
                    costs[t] = cost(t, place);
            });
        for (int p = 0; p < int(tileOfPlace.size()); ++p)
            plan(tileOfPlace[size_t(p)], p);
    }
}

void ColorTilePicker::pick(const PickGrid &grid, std::vector<int> &picks)
{
    // Without usable tiles or samples, every pick is tile 0.
    if (!grid.tiles || int(grid.tiles->size()) < grid.tileCount || grid.tileCount < 1
        || grid.cellSamples.isNull()) {
        std::fill(picks.begin(), picks.end(), 0);
        return;
    }
    describeTiles(*grid.tiles, grid.tileCount);
    m_uses.assign(size_t(m_tileCount), std::vector<QPoint>());
    m_useCount.assign(size_t(m_tileCount), 0);
    m_assigned.clear();
    m_planned.clear();
    if (m_useEveryTile)
        assignEveryTile(grid);
    int tilesAtLimit = 0;
    if (m_maxUses > 0)
        tilesAtLimit = int(std::count(m_useCount.begin(), m_useCount.end(), m_maxUses));
    const auto assignedAt = [this, &grid](int row, int slot) {
        // Gives -1 when nothing was assigned or the slot lies outside the grid.
        return m_assigned.empty() || row >= grid.rows || slot < 0 || slot > grid.columns
            ? -1
            : m_assigned[size_t(row) * size_t(grid.picksPerRow()) + size_t(slot)];
    };
    const int columns = grid.columns;
    Cell cell;
    // Two rows of cell means alternate by r % 2, so the row above is still there for the even
    // test. The index above is clamped to columns - 1 because shifted rows have one cell more.
    std::vector<LabColor> means(size_t(2 * (columns + 1)));
    for (int r = 0; r < grid.rows; ++r) {
        int *rowPicks = picks.data() + size_t(r) * size_t(grid.picksPerRow());
        const int *abovePicks = r > 0 ? rowPicks - grid.picksPerRow() : nullptr;
        const bool shifted = grid.shifted(r);
        const int cellsInRow = shifted ? columns + 1 : columns;
        for (int c = 0; c < cellsInRow; ++c) {
            const int position = positionOf(grid, r, c);
            // A shifted row holds columns + 1 cells; its first and last are half cells.
            const bool half = shifted && (c == 0 || c == columns);
            const int assigned = assignedAt(r, c);
            describeCell(grid, r, position * PickGrid::SamplesAcross / 2, half, cell);
            Neighbours neighbours;
            neighbours.left = c > 0 ? rowPicks[c - 1] : -1;
            LabColor *rowMeans = means.data() + size_t(r % 2) * size_t(columns + 1);
            const LabColor *aboveMeans = means.data() + size_t((r + 1) % 2) * size_t(columns + 1);
            rowMeans[c] = cell.mean;
            neighbours.even = c > 0 && r > 0
                && squaredDistance(cell.mean, rowMeans[c - 1]) < EvenDeltaE * EvenDeltaE
                && squaredDistance(cell.mean, aboveMeans[qMin(c, columns - 1)]) < EvenDeltaE * EvenDeltaE;
            if (abovePicks) {
                // The cells of the row above that this one overlaps.
                if (!grid.interlaced) {
                    neighbours.above = abovePicks[c];
                } else if (shifted) {
                    // Slot c covers the right half of column c - 1 and the
                    // left half of column c.
                    neighbours.above = c > 0 ? abovePicks[c - 1] : abovePicks[0];
                    neighbours.aboveRight = c < columns ? abovePicks[c] : -1;
                } else {
                    // Column c covers slots c and c + 1 of the shifted row.
                    neighbours.above = abovePicks[c];
                    neighbours.aboveRight = abovePicks[c + 1];
                }
            }
            if (assigned >= 0) {
                // An assigned tile is placed without any check. Its use count was already set by
                // plan, so only the use record is added.
                rowPicks[c] = assigned;
                m_uses[size_t(assigned)].push_back(QPoint(position, r));
                m_planned[size_t(assigned)] = QPoint(-1, -1);
                continue;
            }
            // Cells to the right and below are not yet filled, so only their fixed assignments can
            // constrain this one.
            if (!m_assigned.empty()) {
                // The assigned cells this one touches to its right and below.
                if (c + 1 < cellsInRow)
                    neighbours.right = assignedAt(r, c + 1);
                if (!grid.interlaced) {
                    neighbours.below = assignedAt(r + 1, c);
                } else if (shifted) {
                    neighbours.below = assignedAt(r + 1, qMax(c - 1, 0));
                    neighbours.belowRight = c >= 1 && c < columns ? assignedAt(r + 1, c) : -1;
                } else {
                    neighbours.below = assignedAt(r + 1, c);
                    neighbours.belowRight = assignedAt(r + 1, c + 1);
                }
            }
            int tile = -1;
            // The rules give way one step at a time: the distance first,
            // then the use limit, and with fewer than three tiles everything.
            for (int pass = 0; pass < 2 && tile < 0; ++pass) {
                const bool limitUses = pass == 0;
                if (limitUses && (m_maxUses == 0 || tilesAtLimit >= m_tileCount))
                    continue;
                for (int distance = m_repeatDistance; distance >= 1 && tile < 0; --distance) {
                    tile = bestTile(cell, r, position, distance, limitUses, neighbours);
                    // The extra spacing of even areas gives way first.
                    if (tile < 0 && neighbours.even && distance == m_repeatDistance) {
                        Neighbours plain = neighbours;
                        plain.even = false;
                        tile = bestTile(cell, r, position, distance, limitUses, plain);
                    }
                }
            }
            if (tile < 0)
                tile = bestTile(cell, r, position, 0, false, Neighbours());
            rowPicks[c] = tile;
            m_uses[size_t(tile)].push_back(QPoint(position, r));
            // Counts start at 1 after an increment, so with maxUses 0 no tile is ever counted at
            // the limit.
            if (++m_useCount[size_t(tile)] == m_maxUses)
                ++tilesAtLimit;
        }
    }
}
