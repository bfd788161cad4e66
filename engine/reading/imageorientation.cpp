/*
 * Maps a stored picture to its upright form in one fixed order: mirroring and flipping within the
 * stored size, then a quarter turn clockwise, so a rectangle from orientedRect() covers the same
 * pixels in applyOrientation()'s result.
 */
#include "imageorientation.h"

#include <QTransform>

QSize uprightSize(const QSize &size, QImageIOHandler::Transformations transformation)
{
    // Rotate270 carries the Rotate90 bit too, so either quarter turn swaps width and height.
    return transformation & QImageIOHandler::TransformationRotate90 ? size.transposed() : size;
}

QImage applyOrientation(const QImage &image, QImageIOHandler::Transformations transformation)
{
    if (transformation == QImageIOHandler::TransformationNone)
        return image;
    // Rotate270 is a mirror and flip (a half turn) plus a quarter turn; one transform does both in
    // a single pass.
    if (transformation == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    QImage result = image.mirrored(transformation & QImageIOHandler::TransformationMirror,
                                   transformation & QImageIOHandler::TransformationFlip);
    if (transformation & QImageIOHandler::TransformationRotate90)
        result = result.transformed(QTransform().rotate(90));
    return result;
}

QRect orientedRect(QRect rect, const QSize &size, QImageIOHandler::Transformations transformation)
{
    // In a 100 x 50 picture, (10, 5, 20 x 10) becomes (5, 70, 10 x 20).
    if (transformation == QImageIOHandler::TransformationRotate270)
        return QRect(rect.y(), size.width() - rect.x() - rect.width(), rect.height(), rect.width());
    if (transformation & QImageIOHandler::TransformationMirror)
        rect.moveLeft(size.width() - rect.x() - rect.width());
    if (transformation & QImageIOHandler::TransformationFlip)
        rect.moveTop(size.height() - rect.y() - rect.height());
    // Uses the unturned height: (10, 5, 20 x 10) in 100 x 50 becomes (35, 10, 10 x 20).
    if (transformation & QImageIOHandler::TransformationRotate90)
        rect = QRect(size.height() - rect.y() - rect.height(), rect.x(), rect.height(), rect.width());
    return rect;
}
