#pragma once

#include <QRectF>
#include <QSize>

class TileAnalysis;

namespace TileCropping {

// The part of a picture of `pictureSize` (upright) that a cell of
// `cellSize` keeps with `crop` (a TileCrop), in the picture's pixels: the
// largest window of the cell's proportions, placed as the crop places it
// using `analysis` (CentreCrop needs none).
QRectF keptPart(const QSize &pictureSize, const QSize &cellSize, int crop, const TileAnalysis &analysis);

} // namespace TileCropping
