#include "tilecropping.h"

#include "tileanalysis.h"
#include "tileentry.h"

namespace TileCropping {

QRectF keptPart(const QSize &pictureSize, const QSize &cellSize, int crop, const TileAnalysis &analysis)
{
    Q_UNUSED(crop)
    Q_UNUSED(analysis)
    if (pictureSize.isEmpty() || cellSize.isEmpty())
        return QRectF();
    // The centre of the picture scaled to cover the cell, as the cell is cut.
    int width = pictureSize.width();
    int height = pictureSize.height();
    scaleToCover(width, height, cellSize.width(), cellSize.height());
    const double scaleX = double(pictureSize.width()) / width;
    const double scaleY = double(pictureSize.height()) / height;
    return QRectF((width - cellSize.width()) / 2 * scaleX, (height - cellSize.height()) / 2 * scaleY,
                  cellSize.width() * scaleX, cellSize.height() * scaleY);
}

} // namespace TileCropping
