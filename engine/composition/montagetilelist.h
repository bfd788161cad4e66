#pragma once

#include "montageplacement.h"

#include <QString>
#include <QStringList>

// The list of which tile each cell of a mosaic shows, written as CSV by
// TileListWriter: the cells row by row, left to right.
class MontageTileList
{
public:
    // Writes the cells of `placement` to `filePath`. `names`, when given,
    // names the tiles instead of placement.tilePaths() (index for index),
    // for callers that opened the tiles under other names. True when
    // written; otherwise `error` says why.
    static bool write(const MontagePlacement &placement, const QString &filePath, QString *error,
                      const QStringList &names = QStringList());

    // The name of the list saved beside the mosaic `mosaicPath`: the same
    // name with .csv instead of the picture's extension.
    static QString besideMosaic(const QString &mosaicPath);
};
