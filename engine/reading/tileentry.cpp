#include "tileentry.h"

#include "decodebuffer.h"
#include "facedetector.h"
#include "imageguard.h"
#include "imageorientation.h"
#include "jpegscans.h"
#include "localfilename.h"
#include "pngrows.h"
#include "tilecrop.h"
#include "tilecropping.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The source pixels that one cell pixel averages along one axis: from
// `first`, `weights.size()` pixels, each with the part of it that lies in the span.
struct Span
{
    int first = 0;
    std::vector<float> weights;
    float total = 0;
};

std::vector<Span> spansFor(double start, double step, int count, int limit)
{
    std::vector<Span> spans(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double from = qBound(0.0, start + i * step, double(limit));
        const double to = qBound(0.0, start + (i + 1) * step, double(limit));
        Span &span = spans[size_t(i)];
        span.first = qMin(int(from), limit - 1);
        const int end = qMax(span.first + 1, qMin(int(std::ceil(to)), limit));
        for (int k = span.first; k < end; ++k) {
            const float weight = float(qMin(to, double(k + 1)) - qMax(from, double(k)));
            span.weights.push_back(qMax(weight, 0.0f));
            span.total += qMax(weight, 0.0f);
        }
        if (span.total <= 0) {
            span.weights.assign(1, 1.0f);
            span.total = 1.0f;
        }
    }
    return spans;
}

// The cell as the average of the area each of its pixels covers in a
// picture whose rows arrive one after the other: cell pixel (j, i) covers x
// from left + j * stepX and y from top + i * stepY, stepX and stepY wide.
class AreaAverager
{
public:
    AreaAverager(const QSize &sourceSize, double left, double top, double stepX, double stepY,
                 const QSize &cellSize)
        : width(qMax(cellSize.width(), 0))
        , height(qMax(cellSize.height(), 0))
        , columns(spansFor(left, stepX, width, sourceSize.width()))
        , rows(spansFor(top, stepY, height, sourceSize.height()))
        , lineSums(size_t(width) * 3)
        , sums(size_t(width) * size_t(height) * 3)
        , cell(cellSize, QImage::Format_RGB888)
    {
    }

    // The rows and columns of the picture that the cell reads.
    int firstRow() const { return rows.front().first; }
    int endRow() const { return rows.back().first + int(rows.back().weights.size()); }
    int firstColumn() const { return columns.front().first; }
    int endColumn() const { return columns.back().first + int(columns.back().weights.size()); }

    // Adds row y of the picture; rows come in order from firstRow() to
    // endRow(). False when a pixel it reads is not fully opaque (the caller
    // then takes the general route).
    bool addRow(int y, const QRgb *line)
    {
        // RGB32 pixels carry 0xff in their alpha byte, so one test serves all.
        bool opaque = true;
        for (int j = 0; j < width; ++j) {
            const Span &columnSpan = columns[size_t(j)];
            const QRgb *pixel = line + columnSpan.first;
            const size_t count = columnSpan.weights.size();
            // Whole pixels inside the span add up exactly, two channels
            // to a word in runs short enough not to overflow; the two
            // edge pixels add their covered part.
            uint red = 0, green = 0, blue = 0, alpha = 0;
            for (size_t k = 1; k + 1 < count;) {
                const size_t runEnd = qMin(count - 1, k + 256);
                uint redBlue = 0, alphaGreen = 0;
                for (; k < runEnd; ++k) {
                    redBlue += pixel[k] & 0x00ff00ffu;
                    alphaGreen += (pixel[k] >> 8) & 0x00ff00ffu;
                }
                red += redBlue >> 16;
                blue += redBlue & 0xffffu;
                green += alphaGreen & 0xffffu;
                alpha += alphaGreen >> 16;
            }
            if (count > 2)
                opaque = opaque && alpha == 255u * uint(count - 2);
            float r0 = float(red), g0 = float(green), b0 = float(blue);
            const float w0 = columnSpan.weights.front();
            r0 += w0 * qRed(pixel[0]);
            g0 += w0 * qGreen(pixel[0]);
            b0 += w0 * qBlue(pixel[0]);
            opaque = opaque && qAlpha(pixel[0]) == 255;
            if (count > 1) {
                const float w1 = columnSpan.weights.back();
                r0 += w1 * qRed(pixel[count - 1]);
                g0 += w1 * qGreen(pixel[count - 1]);
                b0 += w1 * qBlue(pixel[count - 1]);
                opaque = opaque && qAlpha(pixel[count - 1]) == 255;
            }
            lineSums[size_t(3 * j)] = r0;
            lineSums[size_t(3 * j + 1)] = g0;
            lineSums[size_t(3 * j + 2)] = b0;
        }
        if (!opaque)
            return false;
        // A row of the picture can lie in two cell rows' areas.
        for (int i = nextCellRow; i < height && rows[size_t(i)].first <= y; ++i) {
            const Span &rowSpan = rows[size_t(i)];
            const size_t r = size_t(y - rowSpan.first);
            if (r >= rowSpan.weights.size())
                continue;
            const float weight = rowSpan.weights[r];
            float *cellSums = sums.data() + size_t(i) * size_t(width) * 3;
            for (int j = 0; j < width; ++j) {
                cellSums[3 * j] += weight * lineSums[size_t(3 * j)];
                cellSums[3 * j + 1] += weight * lineSums[size_t(3 * j + 1)];
                cellSums[3 * j + 2] += weight * lineSums[size_t(3 * j + 2)];
            }
            if (r + 1 == rowSpan.weights.size()) {
                uchar *out = cell.scanLine(i);
                for (int j = 0; j < width; ++j) {
                    const float area = rowSpan.total * columns[size_t(j)].total;
                    for (int k = 0; k < 3; ++k)
                        out[3 * j + k] = uchar(qBound(0, int(cellSums[3 * j + k] / area + 0.5f), 255));
                }
                nextCellRow = i + 1;
            }
        }
        return true;
    }

private:
    int width;
    int height;
    std::vector<Span> columns;
    std::vector<Span> rows;
    std::vector<float> lineSums; // the current row's part of each cell column
    std::vector<float> sums;     // of each cell pixel
    int nextCellRow = 0;         // the first cell row not yet complete

public:
    QImage cell; // complete once every row has been added
};

// The cell from a whole decoded picture (RGB32, ARGB32 or premultiplied).
QImage averageAreas(const QImage &source, double left, double top, double stepX, double stepY,
                    const QSize &cellSize)
{
    AreaAverager averager(source.size(), left, top, stepX, stepY, cellSize);
    if (averager.cell.isNull())
        return QImage();
    for (int y = averager.firstRow(); y < averager.endRow(); ++y) {
        if (!averager.addRow(y, reinterpret_cast<const QRgb *>(source.constScanLine(y))))
            return QImage();
    }
    return averager.cell;
}

// Where the cell lies in a picture of `pictureSize` scaled to cover it,
// for the entry's crop.
QPoint offsetFor(const QSize &pictureSize, const QSize &cellSize, const TileEntry &entry)
{
    return TileCropping::cellOffset(pictureSize, cellSize, entry.crop, entry.analysis);
}

// Whether `analysis` holds what `crop` needs.
bool serves(const TileAnalysis &analysis, int crop)
{
    return analysis.isValid() && (crop != FacesCrop || analysis.hasFaces());
}

// Where the cell pixels lie in a picture of size `upright`, decoded at
// 1/`denominator` with its decoded part starting at `decodedOrigin`: false
// when a cell pixel would average fewer than two pixels across.
bool cellAreas(const QSize &upright, int denominator, const QPoint &decodedOrigin, const QSize &cellSize,
               const TileEntry &entry, double &left, double &top, double &stepX, double &stepY)
{
    // The cell pixels as the areas they cover in the whole picture,
    // exactly where the full-size route crops them.
    int width = upright.width();
    int height = upright.height();
    scaleToCover(width, height, cellSize.width(), cellSize.height());
    const QSize scaledSize = upright.scaled(width, height, Qt::KeepAspectRatioByExpanding)
                                 .expandedTo(QSize(1, 1));
    stepX = double(upright.width()) / scaledSize.width() / denominator;
    stepY = double(upright.height()) / scaledSize.height() / denominator;
    if (stepX < 2 || stepY < 2)
        return false;
    const QPoint offset = offsetFor(upright, cellSize, entry);
    left = offset.x() * stepX - double(decodedOrigin.x()) / denominator;
    top = offset.y() * stepY - double(decodedOrigin.y()) / denominator;
    return true;
}

// The cell from a decoded picture: `source` is the picture decoded whole
// (`denominator` 1) or the part of it that starts at `decodedOrigin`,
// decoded at 1/`denominator`, of a picture of size `upright`.
QImage cellFromPicture(QImage source, QSize upright, int denominator, const QPoint &decodedOrigin,
                       const QSize &cellSize, TileEntry::DecodeSize decodeSize, const TileEntry &entry)
{
    const int cellWidth = cellSize.width();
    const int cellHeight = cellSize.height();
    if (denominator == 1)
        upright = source.size();

    QImage image;
    if (decodeSize == TileEntry::ReducedSize && !upright.isEmpty()) {
        if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32
            && source.format() != QImage::Format_ARGB32_Premultiplied)
            source = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                     : QImage::Format_RGB32);
        double left = 0, top = 0, stepX = 0, stepY = 0;
        if (cellAreas(upright, denominator, decodedOrigin, cellSize, entry, left, top, stepX, stepY))
            image = averageAreas(source, left, top, stepX, stepY, cellSize);
    }
    if (image.isNull()) {
        int width = source.width();
        int height = source.height();
        scaleToCover(width, height, cellWidth, cellHeight);
        const QImage scaled = source.scaled(width, height, Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation);
        const QPoint offset = offsetFor(source.size(), cellSize, entry);
        image = scaled.copy(offset.x(), offset.y(), cellWidth, cellHeight).convertToFormat(QImage::Format_RGB888);
    }
    return image;
}

// The cell from the picture decoded whole, or at 1/2, 1/4 or 1/8 for a
// JPEG with ReducedSize; a white cell when the file cannot be decoded.
QImage decodedCell(TileEntry &entry, bool decodable, const QSize &cellSize, TileEntry::DecodeSize decodeSize,
                   DecodeBuffer *buffer, bool &readable)
{
    const QString &path = entry.path;
    const int cellWidth = cellSize.width();
    const int cellHeight = cellSize.height();

    // With ReducedSize: the size of the whole picture upright, the fraction
    // it is decoded at, and where the decoded part lies in it.
    QSize upright;
    int denominator = 1;
    QPoint decodedOrigin;
    QImage source;
    if (decodable && decodeSize == TileEntry::ReducedSize && cellWidth > 0 && cellHeight > 0) {
        QImageReader reader(path);
        reader.setAutoTransform(false); // turned upright below, with the part's position
        const QSize stored = reader.size();
        const QImageIOHandler::Transformations transformation = reader.transformation();
        upright = uprightSize(stored, transformation);
        if (reader.format() == "jpeg" && !stored.isEmpty()) {
            // Decode at 1/2, 1/4 or 1/8 where the result still has twice the
            // size that covers the cell. The decoder scales exactly by that
            // fraction a part whose sides it divides; the few pixels beyond
            // are left out.
            int coverWidth = upright.width();
            int coverHeight = upright.height();
            scaleToCover(coverWidth, coverHeight, cellWidth, cellHeight);
            // Faces are looked for in a picture of the detector's size where
            // the file has it, whether or not it is analysed this time, so
            // that the cell never depends on what the cache held.
            const QSize analysed = entry.crop == FacesCrop ? FaceDetector::lookedAtSize(upright) : QSize();
            for (int d = 8; d > 1; d /= 2) {
                if (upright.width() / d >= qMax(2 * coverWidth, analysed.width())
                    && upright.height() / d >= qMax(2 * coverHeight, analysed.height())) {
                    denominator = d;
                    break;
                }
            }
            if (denominator > 1) {
                const QRect part(0, 0, stored.width() / denominator * denominator,
                                 stored.height() / denominator * denominator);
                decodedOrigin = orientedRect(part, stored, transformation).topLeft();
                // The whole picture at that fraction where a decoding done
                // anyway gives it: its part is the one read below.
                const QSize reducedSize((stored.width() + denominator - 1) / denominator,
                                        (stored.height() + denominator - 1) / denominator);
                const QImage given = entry.reducedJpeg ? entry.reducedJpeg(denominator) : QImage();
                if (!given.isNull() && given.size() == reducedSize) {
                    source = given.copy(QRect(QPoint(0, 0), part.size() / denominator));
                } else {
                    // At 1/8 the decoder needs only the blocks' means: of a
                    // progressive file, only the scans that carry them are read.
                    QByteArray dcScans;
                    if (denominator == 8 && isProgressiveJpeg(path)) {
                        QFile file(path);
                        if (file.open(QIODevice::ReadOnly))
                            dcScans = progressiveDcScans(file.readAll());
                    }
                    QBuffer scans(&dcScans);
                    QImageReader dcReader(&scans, "jpeg");
                    QImageReader &partReader = dcScans.isEmpty() ? reader : dcReader;
                    partReader.setClipRect(part);
                    partReader.setScaledSize(part.size() / denominator);
                    source = partReader.read();
                }
                if (!source.isNull())
                    source = applyOrientation(source, transformation);
                if (source.isNull())
                    denominator = 1;
            }
        }
    }
    if (decodable && denominator == 1) {
        QImageReader whole(path);
        whole.setAutoTransform(true);
        // Into the reused memory when given: the decoder writes into an
        // image of the size and format it announces (and allocates anew if
        // it then differs).
        QImage target = buffer ? buffer->imageFor(whole.size(), whole.imageFormat()) : QImage();
        if (target.isNull())
            source = whole.read();
        else if (whole.read(&target))
            source = target;
    }
    readable = !source.isNull();
    if (source.isNull()) {
        // A missing or unreadable tile stays in the selection as a white one.
        source = QImage(qMax(cellWidth, 1), qMax(cellHeight, 1), QImage::Format_RGB888);
        source.fill(Qt::white);
        upright = QSize();
        denominator = 1;
    } else if (entry.crop != CentreCrop && !serves(entry.analysis, entry.crop)) {
        // The picture decoded for the cell serves the analysis as well.
        entry.analysis = TileAnalysis::of(source, entry.crop == FacesCrop);
    }
    return cellFromPicture(source, upright, denominator, decodedOrigin, cellSize, decodeSize, entry);
}

// The cell read straight from the rows of a PNG file, without decoding the
// whole picture into memory first; an 8-bit RGBA picture whose cell cannot
// be averaged that way (a pixel it covers is not fully opaque, or the cell
// is not at least twice smaller) is made whole in the same memory and goes
// the general route. Null when PngRows does not read the file, or for other
// kinds in those cases: the caller then decodes the file with QImageReader,
// which gives that file's cell exactly as before.
QImage averagePngRows(TileEntry &entry, const QSize &cellSize, DecodeBuffer *buffer)
{
    PngRows png;
    if (!png.open(entry.path, buffer))
        return QImage();
    const QSize size = png.size();
    if (entry.crop != CentreCrop && !serves(entry.analysis, entry.crop)) {
        // The analysis needs the whole picture before the cell can be
        // placed: decoded whole once, it serves both.
        if (!png.decode())
            return QImage();
        QImage whole = png.hasWholeImage() ? png.wholeImage() : QImage(size, QImage::Format_ARGB32);
        if (whole.isNull())
            return QImage();
        if (!png.hasWholeImage()) {
            for (int y = 0; y < size.height(); ++y) {
                if (!png.readRow(reinterpret_cast<QRgb *>(whole.scanLine(y)), 0, size.width()))
                    return QImage();
            }
        }
        entry.analysis = TileAnalysis::of(whole, entry.crop == FacesCrop);
        return cellFromPicture(whole, size, 1, QPoint(), cellSize, TileEntry::ReducedSize, entry);
    }
    double left = 0, top = 0, stepX = 0, stepY = 0;
    const bool averaged = cellAreas(size, 1, QPoint(), cellSize, entry, left, top, stepX, stepY);
    if ((!averaged && !png.hasWholeImage()) || !png.decode())
        return QImage();
    if (averaged) {
        AreaAverager averager(size, left, top, stepX, stepY, cellSize);
        if (averager.cell.isNull())
            return QImage();
        std::vector<QRgb> line(size_t(size.width()));
        const int firstColumn = averager.firstColumn();
        const int endColumn = averager.endColumn();
        bool opaque = true;
        for (int y = 0; y < averager.endRow() && opaque; ++y) {
            if (y < averager.firstRow()) {
                if (!png.skipRow())
                    return QImage();
            } else {
                if (!png.readRow(line.data(), firstColumn, endColumn))
                    return QImage();
                opaque = averager.addRow(y, line.data());
            }
        }
        if (opaque)
            return averager.cell;
    }
    const QImage whole = png.wholeImage();
    if (whole.isNull())
        return QImage();
    return cellFromPicture(whole, whole.size(), 1, QPoint(), cellSize, TileEntry::ReducedSize, entry);
}

} // namespace

TileEntry::TileEntry(const QString &filePath)
    : path(filePath)
{
}

void TileEntry::load(const QSize &cellSize, DecodeSize decodeSize, DecodeBuffer *buffer)
{
    const int cellWidth = cellSize.width();
    const int cellHeight = cellSize.height();

    // Only a regular file whose header promises a picture within the
    // decoding budget is decoded at all; anything else is a white tile.
    const bool decodable = ImageGuard::check(path) == ImageGuard::Decodable;
    image = QImage();
    readable = false;
    // PNG: straight from its rows where that gives the same cell. A file
    // the row reader refuses (damaged ones among them) goes to QImageReader,
    // whose PNG library refuses it in turn when a chunk's checksum or the
    // Adler-32 is wrong or the data is cut short: a white tile, unreadable.
    if (decodable && decodeSize == ReducedSize && readPngRows && cellWidth > 0 && cellHeight > 0) {
        image = averagePngRows(*this, cellSize, buffer);
        readable = !image.isNull();
    }
    if (image.isNull())
        image = decodedCell(*this, decodable, cellSize, decodeSize, buffer, readable);

    if (image.isNull() || cellWidth <= 0 || cellHeight <= 0) {
        averageColor[0] = averageColor[1] = averageColor[2] = 1;
        return;
    }
    qint64 sums[3] = {0, 0, 0};
    for (int y = 0; y < cellHeight; ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < cellWidth; ++x) {
            sums[0] += line[3 * x];
            sums[1] += line[3 * x + 1];
            sums[2] += line[3 * x + 2];
        }
    }
    const qint64 count = qint64(cellWidth) * cellHeight;
    for (int k = 0; k < 3; ++k)
        averageColor[k] = uchar(qMax<qint64>(sums[k] / count, 1));
}

qint64 TileEntry::estimatedLoadCost() const
{
    // Opening a FIFO or a device could block for ever; load() refuses them.
    if (!LocalFileName::isRegularFile(path))
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 bytes = file.size();
    const QByteArray head = file.read(24);
    // JPEG: the entropy decoding of the file's bytes dominates.
    if (head.startsWith("\xff\xd8"))
        return bytes;
    // PNG: inflating every pixel dominates; the size is in the header. Each
    // side counts at most 2^31 - 1, so that no claimed size overflows.
    if (head.size() == 24 && head.startsWith("\x89PNG\r\n\x1a\n")) {
        const auto side = [&head](int at) {
            const qint64 value = qint64(uchar(head[at])) << 24 | qint64(uchar(head[at + 1])) << 16
                                 | qint64(uchar(head[at + 2])) << 8 | qint64(uchar(head[at + 3]));
            return qMin<qint64>(value, std::numeric_limits<int>::max());
        };
        return bytes / 2 + side(16) * side(20) / 4;
    }
    return bytes * 2;
}

void scaleToCover(int &width, int &height, int targetWidth, int targetHeight)
{
    if (width == 0 || height == 0)
        return;
    const double factor = qMax(double(targetHeight) / height, double(targetWidth) / width);
    width = int(width * factor + 0.5);
    height = int(height * factor + 0.5);
}
