#pragma once

#include <QImage>
#include <QRect>

// Reduced levels of an image, as a view shows it zoomed out: level L has one
// pixel per 2^L x 2^L block of the image, the mean of that block's pixels
// (the blocks on the right and bottom edges may be cut short and average
// what they hold). Level 0 is the image itself. The levels are made straight
// from the image, a band of rows at a time, without a copy of it.
namespace ImageReduction {

// The highest level a 32-bit sum of 8-bit channels can average.
constexpr int MaxLevel = 11;

// The width or height of level `level` of an image `size` pixels wide or
// high: size / 2^level rounded up.
int levelSize(int size, int level);
QSize levelSize(const QSize &size, int level);

// The bytes of a 32-bit texture of width x height with all its mipmap
// levels (halvings down to 1 x 1).
qint64 mipmappedBytes(int width, int height);

// Part `rect` (in level pixels, within the level) of level `level` of
// image (ARGB32 or RGB32), as ARGB32 with the image's alpha averaged like
// its colours. Uses up to `threads` threads for rows of the result.
QImage reduced(const QImage &image, int level, const QRect &rect, int threads = 1);

} // namespace ImageReduction
