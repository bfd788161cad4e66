#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Fixture pictures made inside the tests.
class TestImages
{
public:
    // A picture with the traits of a photograph: soft gradients, a few
    // shapes with hard edges and a little grain. The same seed gives the
    // same picture.
    static QImage photo(const QSize &size, quint32 seed = 1);

    // A picture filled with one colour.
    static QImage solid(const QSize &size, const QColor &color);

    // Encodes `image` as JPEG (quality 90), progressive when asked, with an
    // EXIF orientation tag (1 to 8) when `orientation` is not 0.
    static QByteArray jpeg(const QImage &image, bool progressive = false, int orientation = 0);

    // Writes `bytes` to `path`; false when that fails.
    static bool writeFile(const QString &path, const QByteArray &bytes);

    // Writes `image` to `path` in the format of its suffix; false on failure.
    static bool save(const QImage &image, const QString &path);

    // Mean absolute difference per colour channel of two images of one size
    // (compared as 32-bit ARGB, alpha excluded); -1 when the sizes differ.
    static double meanColourDifference(const QImage &a, const QImage &b);

    // Whether the alpha channels of two images are equal pixel for pixel.
    static bool sameAlpha(const QImage &a, const QImage &b);

    // The rectangle of pixels whose alpha is not 0; empty when there is none.
    static QRect opaqueBounds(const QImage &image);
};
