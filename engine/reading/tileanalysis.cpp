#include "tileanalysis.h"

TileAnalysis TileAnalysis::of(const QImage &picture, bool findFaces)
{
    TileAnalysis analysis;
    analysis.m_valid = !picture.isNull();
    analysis.m_faces = findFaces;
    return analysis;
}

QByteArray TileAnalysis::toBytes() const
{
    return QByteArray();
}

bool TileAnalysis::fromBytes(const QByteArray &bytes, TileAnalysis &analysis)
{
    Q_UNUSED(bytes)
    analysis = TileAnalysis();
    return false;
}
