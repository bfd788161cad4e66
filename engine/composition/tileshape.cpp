/*
 * Maps each cell shape to its width-to-height ratio and its tesselon-cli name through one table,
 * derives a cell height from a width, and chooses a fixed shape from the pictures themselves.
 * ratio and name search the same table and fall back to square for a shape not in it.
 */
#include "tileshape.h"

#include "imageguard.h"

#include <QImageReader>

#include <array>
#include <cmath>

namespace {

struct ShapeInfo
{
    int shape;
    int width;
    int height;
    const char *name;
};

constexpr std::array<ShapeInfo, 8> Shapes{{
    {SquareShape, 1, 1, "square"},
    {Shape4x3, 4, 3, "4:3"},
    {Shape3x2, 3, 2, "3:2"},
    {Shape16x9, 16, 9, "16:9"},
    {Shape3x4, 3, 4, "3:4"},
    {Shape2x3, 2, 3, "2:3"},
    {Shape9x16, 9, 16, "9:16"},
    {ShapeLikeTiles, 1, 1, "auto"},
}};

} // namespace

namespace TileShapes {

QSize ratio(int shape)
{
    for (const ShapeInfo &info : Shapes) {
        if (info.shape == shape)
            return QSize(info.width, info.height);
    }
    return QSize(1, 1);
}

int heightFor(int width, int shape)
{
    const QSize r = ratio(shape);
    if (r.width() == r.height())
        return width;
    // Adding half the divisor rounds to the nearest pixel, in 64 bits so large widths cannot
    // overflow: width 50 at 16:9 gives (900 + 16) / 32 = 28.
    return qMax(1, int((qint64(width) * r.height() * 2 + r.width()) / (2 * r.width())));
}

int shapeOfPictures(const QStringList &paths)
{
    // Each picture votes for the fixed shape nearest to its own ratio (on a
    // logarithmic scale, so that 4:3 and 3:4 lie as far from square); the
    // shape with the most votes wins, the earlier one in the list on a tie.
    std::array<int, 7> votes{};
    for (const QString &path : paths) {
        QSize stored;
        if (ImageGuard::check(path, &stored) != ImageGuard::Decodable || stored.isEmpty())
            continue;
        QImageReader reader(path);
        // A header asking for a quarter turn shows the picture upright with width and height
        // exchanged, so the ratio is taken from the turned size.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            stored.transpose();
        const double logRatio = std::log(double(stored.width()) / stored.height());
        int best = SquareShape;
        double bestDistance = 1e9;
        for (const ShapeInfo &info : Shapes) {
            if (info.shape == ShapeLikeTiles)
                continue;
            const double distance = std::abs(logRatio - std::log(double(info.width) / info.height));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = info.shape;
            }
        }
        // votes is indexed by shape number, which fits because the fixed shapes are numbered 0 to
        // 6.
        ++votes[size_t(best)];
    }
    int winner = SquareShape;
    for (int shape = 0; shape < int(votes.size()); ++shape) {
        if (votes[size_t(shape)] > votes[size_t(winner)])
            winner = shape;
    }
    return winner;
}

QString name(int shape)
{
    for (const ShapeInfo &info : Shapes) {
        if (info.shape == shape)
            return QString::fromLatin1(info.name);
    }
    return QStringLiteral("square");
}

bool fromName(const QString &name, int &shape)
{
    for (const ShapeInfo &info : Shapes) {
        // Names compare without regard to case, so "AUTO" also yields ShapeLikeTiles.
        if (name.compare(QLatin1String(info.name), Qt::CaseInsensitive) == 0) {
            shape = info.shape;
            return true;
        }
    }
    return false;
}

} // namespace TileShapes
