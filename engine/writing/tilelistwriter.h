#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>

#include <functional>

// Writes the list of the cells of a mosaic and the tile file each one shows
// as CSV (RFC 4180): a header row, then one row per cell with its row,
// column, x, y, width, height (mosaic pixels) and the tile's path, UTF-8,
// lines ended by CR LF. Fields holding a comma, a quote or a line break are
// quoted, quotes doubled.
//
// Spreadsheets take a field that begins with = + - @ (or a tab or carriage
// return) for a formula. Paths are written absolute, so they begin with "/"
// or a drive letter and never so; a relative path that still would begin
// with one of them gets "./" in front, which names the same file. Either
// way a program reading the list finds the file by its path as written.
//
// The file is written under a temporary name beside the target and renamed
// over it only once complete, so a failure leaves neither a partial list
// nor harm to a file that was there.
class TileListWriter
{
    Q_DECLARE_TR_FUNCTIONS(TileListWriter)

public:
    struct Cell
    {
        int row = 0;
        int column = 0;
        QRect rect;   // in mosaic pixels
        QString path; // the tile's file
    };

    // Hands out the cells one after the other: fills `cell` and returns
    // true, or returns false after the last.
    using CellSource = std::function<bool(Cell &cell)>;

    // True when the list was written; otherwise `error` names the file and
    // the cause.
    static bool write(const QString &filePath, const CellSource &cells, QString *error);

    // One field as the list writes it: quoted where needed.
    static QByteArray field(const QString &text);
    // A path as the list writes it (absolute, native separators, safe from
    // formula interpretation), before quoting.
    static QString safePath(const QString &path);
};
