#pragma once

#include <QImage>
#include <QRectF>
#include <QVector>

// Finds the frontal faces in a picture, with dlib's frontal face detector (a
// histogram-of-gradients detector trained on upright faces). Safe to use from
// several threads at once (each thread keeps a detector of its own).
namespace FaceDetector {

// The size the detector looks at a picture of `size` in: reduced to
// ShorterSide pixels on its shorter side (and at most thrice that on its
// longer one), never enlarged. A face is found from about 80 pixels across
// there, a fifth of the shorter side of a photo: the face of a portrait or
// of a few people, not those of a crowd. The detector's time grows with the
// pixels it looks at; this keeps it near the time of decoding the tile.
constexpr int ShorterSide = 384;
QSize lookedAtSize(const QSize &size);

// The faces in `picture` (any format, upright), as fractions of its width
// and height, most certain first. Only the part `region` (fractions of the
// width and height) and a margin around it are looked at.
QVector<QRectF> find(const QImage &picture, const QRectF &region = QRectF(0, 0, 1, 1));

} // namespace FaceDetector
