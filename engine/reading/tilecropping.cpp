#include "tilecropping.h"

#include "tileanalysis.h"
#include "tilecrop.h"
#include "tileentry.h"

#include <cmath>

namespace TileCropping {

namespace {

// At most this many places are tried along each free axis.
constexpr int Places = 48;
// The middle is kept unless another place holds this much more interest,
// so that an even picture is cut like CentreCrop.
constexpr double MiddleMargin = 1.03;

// The interest the map holds inside the window from (left, top), `width` by
// `height`, all as fractions of the picture.
double interestIn(const QByteArray &map, double left, double top, double width, double height)
{
    const int n = TileAnalysis::MapSize;
    double sum = 0;
    for (int row = 0; row < n; ++row) {
        const double rowOverlap = qMin(top + height, double(row + 1) / n) - qMax(top, double(row) / n);
        if (rowOverlap <= 0)
            continue;
        for (int column = 0; column < n; ++column) {
            const double columnOverlap = qMin(left + width, double(column + 1) / n) - qMax(left, double(column) / n);
            if (columnOverlap > 0)
                sum += uchar(map[row * n + column]) * rowOverlap * columnOverlap;
        }
    }
    return sum;
}

// The offsets tried along an axis with `free` pixels of play, the middle first.
QVector<int> placesAlong(int free)
{
    QVector<int> places{free / 2};
    const int steps = qMin(free, Places);
    for (int i = 0; i <= steps; ++i) {
        const int place = steps == 0 ? 0 : int(std::lround(double(free) * i / steps));
        if (place != free / 2)
            places.append(place);
    }
    return places;
}

QPoint detailOffset(const TileAnalysis &analysis, const QSize &scaled, const QSize &cell)
{
    const int freeX = scaled.width() - cell.width();
    const int freeY = scaled.height() - cell.height();
    const QPoint middle(freeX / 2, freeY / 2);
    if (analysis.interest.size() != TileAnalysis::MapSize * TileAnalysis::MapSize)
        return middle;
    const double width = double(cell.width()) / scaled.width();
    const double height = double(cell.height()) / scaled.height();
    const auto score = [&](int x, int y) {
        return interestIn(analysis.interest, double(x) / scaled.width(), double(y) / scaled.height(), width, height);
    };
    const double middleScore = score(middle.x(), middle.y());
    QPoint best = middle;
    double bestScore = middleScore;
    for (const int y : placesAlong(freeY)) {
        for (const int x : placesAlong(freeX)) {
            const double s = score(x, y);
            if (s > bestScore) {
                bestScore = s;
                best = QPoint(x, y);
            }
        }
    }
    return bestScore > middleScore * MiddleMargin ? best : middle;
}

// The offset along one axis that puts the span from `from` to `to` (scaled
// pixels) as near the middle of a cell `cellSide` long as the picture allows.
int centredOn(double from, double to, int cellSide, int free)
{
    return qBound(0, int(std::lround((from + to) / 2 - cellSide / 2.0)), free);
}

} // namespace

QPoint cellOffset(const QSize &pictureSize, const QSize &cellSize, int crop, const TileAnalysis &analysis)
{
    int width = pictureSize.width();
    int height = pictureSize.height();
    scaleToCover(width, height, cellSize.width(), cellSize.height());
    const int freeX = width - cellSize.width();
    const int freeY = height - cellSize.height();
    const QPoint middle(freeX / 2, freeY / 2);
    if (crop == CentreCrop || !analysis.isValid() || freeX < 0 || freeY < 0 || (freeX == 0 && freeY == 0))
        return middle;
    const QSize scaled(width, height);
    if (crop == FacesCrop && !analysis.faces.isEmpty()) {
        // All the faces when they fit in the cell, else the most certain one.
        QRectF faces;
        for (const QRectF &face : analysis.faces)
            faces = faces.united(face);
        if (faces.width() * width > cellSize.width() || faces.height() * height > cellSize.height())
            faces = analysis.faces.first();
        return QPoint(centredOn(faces.left() * width, faces.right() * width, cellSize.width(), freeX),
                      centredOn(faces.top() * height, faces.bottom() * height, cellSize.height(), freeY));
    }
    if (crop == DetailCrop || crop == FacesCrop)
        return detailOffset(analysis, scaled, cellSize);
    return middle;
}

QRectF keptPart(const QSize &pictureSize, const QSize &cellSize, int crop, const TileAnalysis &analysis)
{
    if (pictureSize.isEmpty() || cellSize.isEmpty())
        return QRectF();
    // The cell's window in the picture scaled to cover the cell, as the cell is cut.
    int width = pictureSize.width();
    int height = pictureSize.height();
    scaleToCover(width, height, cellSize.width(), cellSize.height());
    const double scaleX = double(pictureSize.width()) / width;
    const double scaleY = double(pictureSize.height()) / height;
    const QPoint offset = cellOffset(pictureSize, cellSize, crop, analysis);
    return QRectF(offset.x() * scaleX, offset.y() * scaleY, cellSize.width() * scaleX, cellSize.height() * scaleY);
}

} // namespace TileCropping
