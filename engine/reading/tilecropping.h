#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>

class TileAnalysis;

namespace TileCropping {

// The part of a picture of `pictureSize` (upright) that a cell of
// `cellSize` keeps with `crop` (a TileCrop), in the picture's pixels: the
// largest window of the cell's proportions, placed as the crop places it
// using `analysis` (CentreCrop needs none).
QRectF keptPart(const QSize &pictureSize, const QSize &cellSize, int crop, const TileAnalysis &analysis);

// Where the cell lies in the picture of `pictureSize` scaled to cover it
// (scaleToCover): its top left corner, in the scaled picture's pixels.
// CentreCrop, and any crop without a valid analysis, takes the middle.
QPoint cellOffset(const QSize &pictureSize, const QSize &cellSize, int crop, const TileAnalysis &analysis);

} // namespace TileCropping
