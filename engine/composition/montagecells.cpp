/*
 * Sizes, tints and copies tile pictures into mosaic cells. tintGains gives fixed-point channel
 * gains, renderCell applies them to a 24-bit cell, the strength overload blends the result back
 * toward the untinted tile, and blitCell writes a finished cell into the 32-bit mosaic, keeping
 * its alpha.
 */
#include "montagecells.h"

#include "tileentry.h"

#include <QImage>
#include <QRect>

void scaleToFit(int &width, int &height, int maxWidth, int maxHeight)
{
    if (width == 0 || height == 0)
        return;
    // The smaller ratio decides, so both sides fit; 400 x 300 into 60 x 65535 gives factor 0.15
    // and 60 x 45.
    const double factor = qMin(double(maxHeight) / height, double(maxWidth) / width);
    width = int(width * factor + 0.5);
    height = int(height * factor + 0.5);
}

void tintGains(const TileEntry &entry, const uchar *cellColor, bool matchColor, uint gains[3])
{
    for (int k = 0; k < 3; ++k)
        gains[k] = matchColor ? uint(cellColor[k]) * 1024 / qMax<uint>(entry.averageColor[k], 1) : 1024;
}

void renderCell(QImage &cell, const TileEntry &entry, const uchar *cellColor, bool matchColor)
{
    // Only the overlap of cell and tile is written, three bytes a pixel, so untinted rows are
    // copied whole.
    const int width = qMin(cell.width(), entry.image.width());
    const int height = qMin(cell.height(), entry.image.height());
    const qsizetype lineBytes = qsizetype(width) * 3;
    if (!matchColor) {
        for (int y = 0; y < height; ++y)
            memcpy(cell.scanLine(y), entry.image.constScanLine(y), size_t(lineBytes));
        return;
    }
    // Clipped at 255 and rounded down.
    uint gains[3];
    tintGains(entry, cellColor, matchColor, gains);
    for (int y = 0; y < height; ++y) {
        const uchar *source = entry.image.constScanLine(y);
        uchar *target = cell.scanLine(y);
        for (qsizetype i = 0; i < lineBytes; i += 3) {
            for (int k = 0; k < 3; ++k)
                target[i + k] = uchar(qMin(255u, (source[i + k] * gains[k]) >> 10));
        }
    }
}

void renderCell(QImage &cell, const TileEntry &entry, const uchar *cellColor, bool matchColor,
                int strength)
{
    strength = qBound(0, strength, 100);
    // At strength 0 this draws the tile untinted and at 100 fully tinted; between them the loop
    // below mixes the tinted pixels with the source.
    renderCell(cell, entry, cellColor, matchColor && strength > 0);
    if (!matchColor || strength == 0 || strength == 100)
        return;
    const int width = qMin(cell.width(), entry.image.width());
    const int height = qMin(cell.height(), entry.image.height());
    for (int y = 0; y < height; ++y) {
        const uchar *source = entry.image.constScanLine(y);
        uchar *target = cell.scanLine(y);
        for (int i = 0; i < width * 3; ++i)
            target[i] = uchar(blendTint(source[i], target[i], strength));
    }
}

void blitCell(QImage &mosaic, const QRect &target, const QImage &cell)
{
    const QRect area = target.intersected(mosaic.rect());
    if (area.isEmpty())
        return;
    // When the target starts left of or above the mosaic, these offsets skip the cell's hidden
    // part.
    const int cellX = area.x() - target.x();
    const int cellY = area.y() - target.y();
    const int width = qMin(area.width(), cell.width() - cellX);
    const int height = qMin(area.height(), cell.height() - cellY);
    for (int i = 0; i < height; ++i) {
        const uchar *source = cell.constScanLine(cellY + i) + 3 * cellX;
        QRgb *line = reinterpret_cast<QRgb *>(mosaic.scanLine(area.y() + i)) + area.x();
        for (int j = 0; j < width; ++j, source += 3)
            line[j] = (line[j] & 0xff000000u) | (uint(source[0]) << 16) | (uint(source[1]) << 8)
                      | source[2];
    }
}
