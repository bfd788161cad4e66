#include "tileanalysis.h"

#include "facedetector.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

#include <zlib.h>

namespace {

// The bytes of an analysis: magic, version, flags, face count, the faces as
// four 16-bit fractions each, the interest map, and a CRC-32 of all before.
constexpr char Magic[] = "TSLA";
constexpr int MagicSize = 4;
constexpr uchar Version = 1;
constexpr uchar ValidFlag = 1;
constexpr uchar FacesFlag = 2;
constexpr int MaxFaces = 32;
constexpr int MapBytes = TileAnalysis::MapSize * TileAnalysis::MapSize;
// The interest map is made from the picture reduced to about this side.
constexpr int MapPictureSide = 256;
// Below this share of skin-toned pixels in every part of a face's size no
// face is looked for, unless the picture has fewer colourful pixels than
// the second share.
constexpr double MinimumSkinShare = 0.15;
constexpr double ColourlessShare = 0.05;

// `picture` (RGB32 or ARGB32) reduced by averaging blocks of `factor` x
// `factor` pixels; the last blocks take what is left of the picture.
QImage averagedDown(const QImage &picture, int factor)
{
    const int width = (picture.width() + factor - 1) / factor;
    const int height = (picture.height() + factor - 1) / factor;
    QImage reduced(width, height, QImage::Format_RGB32);
    if (reduced.isNull())
        return reduced;
    // Red in the upper and blue in the lower half of one 64-bit sum.
    std::vector<quint64> redBlue(static_cast<size_t>(width));
    std::vector<quint32> green(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::fill(redBlue.begin(), redBlue.end(), 0u);
        std::fill(green.begin(), green.end(), 0u);
        const int top = y * factor;
        const int bottom = qMin(top + factor, picture.height());
        for (int sy = top; sy < bottom; ++sy) {
            const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(sy));
            for (int x = 0, sx = 0; x < width; ++x) {
                const int end = qMin(sx + factor, picture.width());
                quint64 rb = 0;
                quint32 g = 0;
                for (; sx < end; ++sx) {
                    rb += (quint64(line[sx] & 0x00ff0000u) << 16) | (line[sx] & 0xffu);
                    g += (line[sx] >> 8) & 0xffu;
                }
                redBlue[size_t(x)] += rb;
                green[size_t(x)] += g;
            }
        }
        QRgb *out = reinterpret_cast<QRgb *>(reduced.scanLine(y));
        const quint64 rows = quint64(bottom - top);
        for (int x = 0; x < width; ++x) {
            const quint64 count = quint64(qMin(factor, picture.width() - x * factor)) * rows;
            out[x] = qRgb(int((redBlue[size_t(x)] >> 32) / count), int(green[size_t(x)] / count),
                          int((redBlue[size_t(x)] & 0xffffffffu) / count));
        }
    }
    return reduced;
}

// `picture` as RGB32 reduced by whole blocks to no less than `size`.
QImage reducedTo(const QImage &picture, const QSize &size)
{
    QImage rgb = picture;
    if (rgb.format() != QImage::Format_RGB32 && rgb.format() != QImage::Format_ARGB32)
        rgb = rgb.convertToFormat(QImage::Format_RGB32);
    const int factor = qMin(rgb.width() / qMax(size.width(), 1), rgb.height() / qMax(size.height(), 1));
    return factor >= 2 ? averagedDown(rgb, factor) : rgb;
}

// How much each part of `picture` draws the eye: edges (the luma's
// gradient), colour (saturation) and skin tones, averaged over the map's
// cells and scaled so that the strongest cell is 255.
QByteArray interestMap(const QImage &picture, double &skinShare, double &colourShare, QRectF &skinRegion)
{
    skinShare = 0;
    skinRegion = QRectF();
    colourShare = 0;
    std::vector<int> skinPixels(MapBytes, 0);
    qint64 colourPixels = 0;
    const int width = picture.width();
    const int height = picture.height();
    QByteArray map(MapBytes, '\0');
    if (width < 1 || height < 1)
        return map;
    std::vector<int> luma(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            luma[size_t(y) * size_t(width) + size_t(x)] = (77 * qRed(line[x]) + 150 * qGreen(line[x])
                                                           + 29 * qBlue(line[x])) >> 8;
    }
    std::vector<double> sums(MapBytes, 0.0);
    std::vector<int> counts(MapBytes, 0);
    const auto at = [&luma, width](int x, int y) { return luma[size_t(y) * size_t(width) + size_t(x)]; };
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const int cellRow = y * TileAnalysis::MapSize / height;
        for (int x = 0; x < width; ++x) {
            const int left = at(qMax(x - 1, 0), y);
            const int right = at(qMin(x + 1, width - 1), y);
            const int up = at(x, qMax(y - 1, 0));
            const int down = at(x, qMin(y + 1, height - 1));
            const int edge = qAbs(right - left) + qAbs(down - up);
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            const int saturation = qMax(r, qMax(g, b)) - qMin(r, qMin(g, b));
            // Skin of any complexion as its chroma sees it (YCbCr).
            const int cb = 128 + ((-43 * r - 85 * g + 128 * b) >> 8);
            const int cr = 128 + ((128 * r - 107 * g - 21 * b) >> 8);
            const bool skin = cb >= 77 && cb <= 127 && cr >= 133 && cr <= 173 && r > 60;
            const size_t cell = size_t(cellRow * TileAnalysis::MapSize + x * TileAnalysis::MapSize / width);
            sums[cell] += edge + saturation / 2.0 + (skin ? 48 : 0);
            ++counts[cell];
            skinPixels[cell] += skin;
            colourPixels += saturation > 24;
        }
    }
    // The skin share of the most skin-toned 2 x 2 map cells: a face the
    // detector finds covers at least about that much of the picture.
    const int n = TileAnalysis::MapSize;
    for (int row = 0; row + 1 < n; ++row) {
        for (int column = 0; column + 1 < n; ++column) {
            int skin = 0;
            int pixels = 0;
            for (const int cell : {row * n + column, row * n + column + 1, (row + 1) * n + column,
                                   (row + 1) * n + column + 1}) {
                skin += skinPixels[size_t(cell)];
                pixels += counts[size_t(cell)];
            }
            const double share = double(skin) / qMax(pixels, 1);
            skinShare = qMax(skinShare, share);
            if (share >= MinimumSkinShare)
                skinRegion |= QRectF(double(column) / n, double(row) / n, 2.0 / n, 2.0 / n);
        }
    }
    colourShare = double(colourPixels) / (double(width) * height);
    double strongest = 0;
    for (int i = 0; i < MapBytes; ++i) {
        sums[size_t(i)] /= qMax(counts[size_t(i)], 1);
        strongest = qMax(strongest, sums[size_t(i)]);
    }
    if (strongest > 0) {
        for (int i = 0; i < MapBytes; ++i)
            map[i] = char(uchar(qBound(0, int(sums[size_t(i)] * 255 / strongest + 0.5), 255)));
    }
    return map;
}

quint32 checksum(const QByteArray &bytes, int size)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    return quint32(crc32(crc, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(size)));
}

} // namespace

TileAnalysis TileAnalysis::of(const QImage &picture, bool findFaces)
{
    TileAnalysis analysis;
    if (picture.isNull())
        return analysis;
    // One reduction serves both: the faces are looked for at about the
    // detector's size, the map is made at a quarter of that or less.
    const QSize mapSize = picture.size().scaled(MapPictureSide, MapPictureSide, Qt::KeepAspectRatio);
    const QImage moderate = reducedTo(picture, findFaces ? FaceDetector::lookedAtSize(picture.size()) : mapSize);
    if (moderate.isNull())
        return analysis;
    double skinShare = 0;
    double colourShare = 0;
    QRectF skinRegion;
    analysis.interest = interestMap(reducedTo(moderate, mapSize), skinShare, colourShare, skinRegion);
    // The detector is the costly part: it looks only at a picture with a
    // part of a face's size (2 x 2 map cells) where skin tones are common,
    // or with hardly any colour at all (black and white, sepia), where skin
    // cannot be told.
    // It looks only where skin tones are common (and around), or at the
    // whole of a colourless picture.
    if (findFaces && colourShare < ColourlessShare)
        analysis.faces = FaceDetector::find(moderate).mid(0, MaxFaces);
    else if (findFaces && skinShare >= MinimumSkinShare)
        analysis.faces = FaceDetector::find(moderate, skinRegion).mid(0, MaxFaces);
    analysis.m_valid = true;
    analysis.m_faces = findFaces;
    return analysis;
}

QByteArray TileAnalysis::toBytes() const
{
    if (!m_valid)
        return QByteArray();
    QByteArray bytes(Magic, MagicSize);
    bytes.append(char(Version));
    bytes.append(char(ValidFlag | (m_faces ? FacesFlag : 0) | (interest.size() == MapBytes ? 4 : 0)));
    const int count = qMin(faces.size(), MaxFaces);
    bytes.append(char(count));
    for (int i = 0; i < count; ++i) {
        const QRectF &face = faces.at(i);
        for (const double value : {face.left(), face.top(), face.right(), face.bottom()}) {
            uchar word[2];
            qToBigEndian(quint16(qBound(0, int(value * 65535 + 0.5), 65535)), word);
            bytes.append(reinterpret_cast<const char *>(word), 2);
        }
    }
    if (interest.size() == MapBytes)
        bytes.append(interest);
    uchar sum[4];
    qToBigEndian(checksum(bytes, bytes.size()), sum);
    bytes.append(reinterpret_cast<const char *>(sum), 4);
    return bytes;
}

bool TileAnalysis::fromBytes(const QByteArray &bytes, TileAnalysis &analysis)
{
    analysis = TileAnalysis();
    const int head = MagicSize + 3;
    if (bytes.size() < head + 4 || std::memcmp(bytes.constData(), Magic, MagicSize) != 0
        || uchar(bytes[MagicSize]) != Version)
        return false;
    const uchar flags = uchar(bytes[MagicSize + 1]);
    const int count = uchar(bytes[MagicSize + 2]);
    const bool hasMap = flags & 4;
    const int size = head + count * 8 + (hasMap ? MapBytes : 0) + 4;
    if (!(flags & ValidFlag) || (flags & ~7) || count > MaxFaces || bytes.size() != size
        || qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData()) + size - 4)
               != checksum(bytes, size - 4))
        return false;
    TileAnalysis read;
    const uchar *at = reinterpret_cast<const uchar *>(bytes.constData()) + head;
    for (int i = 0; i < count; ++i, at += 8) {
        const double left = qFromBigEndian<quint16>(at) / 65535.0;
        const double top = qFromBigEndian<quint16>(at + 2) / 65535.0;
        const double right = qFromBigEndian<quint16>(at + 4) / 65535.0;
        const double bottom = qFromBigEndian<quint16>(at + 6) / 65535.0;
        if (right <= left || bottom <= top)
            return false;
        read.faces.append(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
    if (hasMap)
        read.interest = QByteArray(reinterpret_cast<const char *>(at), MapBytes);
    read.m_valid = true;
    read.m_faces = flags & FacesFlag;
    analysis = read;
    return true;
}
