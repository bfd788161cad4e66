#pragma once

#include <QtGlobal>

class QImage;
class QRect;
class TileEntry;

// Scales (width, height) so that it fits inside (maxWidth, maxHeight),
// keeping its proportions; a size with a zero side is left unchanged.
void scaleToFit(int &width, int &height, int maxWidth, int maxHeight);

// The gain of each channel (red, green, blue) that brings the tile's average
// to `cellColor`, in fixed point with 10 fractional bits; 1024 (the tile
// unchanged) for every channel without `matchColor`.
void tintGains(const TileEntry &entry, const uchar *cellColor, bool matchColor, uint gains[3]);

// Fills `cell` (24-bit RGB, the size of the tile's image) with the tile.
// With `matchColor` each channel is scaled so that the tile's average
// becomes `cellColor` (three bytes: red, green, blue), clipped at 255.
void renderCell(QImage &cell, const TileEntry &entry, const uchar *cellColor, bool matchColor);

// A tinted channel value blended with the untinted one: `strength` percent
// (0 to 100) of the tint, rounded to the nearest level; 100 gives `tinted`
// exactly and 0 gives `original`.
inline uint blendTint(uint original, uint tinted, int strength)
{
    return (original * uint(100 - strength) + tinted * uint(strength) + 50) / 100;
}

// As renderCell, with `strength` percent (0 to 100) of the tint.
void renderCell(QImage &cell, const TileEntry &entry, const uchar *cellColor, bool matchColor,
                int strength);

// Copies the top-left target.width() x target.height() pixels of `cell`
// (24-bit RGB) into the 32-bit mosaic at target.topLeft(). Red, green and
// blue are written; the mosaic's alpha is kept.
void blitCell(QImage &mosaic, const QRect &target, const QImage &cell);
