#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QRect>
#include <QSize>

// Turning pictures upright by the orientation their files record, for the
// paths that decode a picture themselves (at a reduced size, for speed)
// instead of letting the image reader do it.

// The size of a picture of `size` once turned upright.
QSize uprightSize(const QSize &size, QImageIOHandler::Transformations transformation);

// The picture turned upright, as the image reader's automatic transformation
// does.
QImage applyOrientation(const QImage &image, QImageIOHandler::Transformations transformation);

// Where the rectangle `rect` of a picture of `size` lies once the picture is
// turned upright as applyOrientation() does.
QRect orientedRect(QRect rect, const QSize &size, QImageIOHandler::Transformations transformation);
