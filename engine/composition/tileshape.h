#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The proportions of a mosaic's cells. The tile size sets a cell's width;
// its height follows from the shape.
enum TileShape {
    SquareShape = 0,
    Shape4x3 = 1,
    Shape3x2 = 2,
    Shape16x9 = 3,
    Shape3x4 = 4,
    Shape2x3 = 5,
    Shape9x16 = 6,
    ShapeLikeTiles = 7 // the most common orientation and ratio of the chosen tiles
};

namespace TileShapes {

// Width and height of a fixed shape's ratio (1 x 1 for SquareShape and for
// ShapeLikeTiles, which must be resolved first).
QSize ratio(int shape);

// The cell height of a fixed shape for a cell `width` wide: rounded to the
// nearest pixel, at least 1. SquareShape gives `width`.
int heightFor(int width, int shape);

// The fixed shape nearest to the most common orientation and ratio of the
// pictures at `paths`, from their headers (upright): each picture counts
// for the shape nearest its own ratio, and the shape counted most wins, on
// a tie the one listed first above (square, then landscape, then portrait).
// Files the image guard refuses (missing, damaged, no regular file, too
// large) count for nothing and are never opened further; SquareShape when
// none can be read.
int shapeOfPictures(const QStringList &paths);

// The name tesselon-cli uses: "square", "4:3", ..., "auto"; and back (false
// for an unknown name).
QString name(int shape);
bool fromName(const QString &name, int &shape);

} // namespace TileShapes
