#pragma once

#include <QImage>

#include <functional>

// Progress of a file being written: `done` of `total` rows.
using WriteProgress = std::function<void(qint64 done, qint64 total)>;

// Hands out the rows of an image as 8-bit channels in the order an encoder
// stores them, one row at a time, so that an encoder never needs a converted
// copy of the whole image. The image is only read, so several threads may
// take rows of the same ImageRows at once.
class ImageRows
{
public:
    enum Layout {
        Rgb,  // red, green, blue; transparency laid over white
        Bgr,  // blue, green, red; transparency laid over white
        Rgba  // red, green, blue, alpha (not premultiplied)
    };

    ImageRows(const QImage &image, Layout layout);

    int width() const { return source.width(); }
    int height() const { return source.height(); }
    int channels() const { return layout == Rgba ? 4 : 3; }
    int rowBytes() const { return width() * channels(); }

    // Fills `out` (rowBytes() bytes) with row `y`.
    void row(int y, uchar *out) const;

    // Whether `image` can be written as 8-bit channels without losing
    // anything: formats with more than 8 bits a channel cannot.
    static bool fitsEightBits(const QImage &image);

    // The colour a pixel of 32-bit ARGB shows over white, as the program
    // flattens it: each channel c becomes (c * a + 255 * (255 - a)) / 255,
    // rounded.
    static inline uint overWhite(uint value, uint alpha)
    {
        return (value * alpha + 255 * (255 - alpha) + 127) / 255;
    }

private:
    QImage source;
    Layout layout;
    // The image's rows can be read directly as 32-bit ARGB (RGB32 or ARGB32).
    bool direct;
};
