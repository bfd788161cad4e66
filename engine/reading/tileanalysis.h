#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

// What a tile's picture holds that a crop should keep, found once per file
// and kept in the tile cache with its cells: the detected faces and a
// coarse map of where the detail and colour are. Independent of any cell
// size, so one analysis serves every tile size and shape.
class TileAnalysis
{
public:
    // The map's cells across and down.
    static constexpr int MapSize = 16;

    // Whether it was made (an analysis of a picture that shows no face and
    // no detail is still valid).
    bool isValid() const { return m_valid; }

    // Faces found, as fractions of the upright picture's width and height.
    QVector<QRectF> faces;
    // MapSize x MapSize interest values (0 to 255), row by row, over the
    // upright picture: how much each part draws the eye. Empty when unknown.
    QByteArray interest;

    // Analyses `picture` (upright, any size; reduced first): the interest
    // map always, faces when `findFaces` (FaceDetector, where the picture
    // has skin tones or hardly any colour).
    static TileAnalysis of(const QImage &picture, bool findFaces);

    // The analysis as bytes for the cache, and back (false, leaving an
    // invalid analysis, for bytes it did not write).
    QByteArray toBytes() const;
    static bool fromBytes(const QByteArray &bytes, TileAnalysis &analysis);

    // Whether faces were looked for (`faces` may still be empty).
    bool hasFaces() const { return m_faces; }

private:
    bool m_valid = false;
    bool m_faces = false; // whether faces were looked for
};
