#pragma once

#include <QStyledItemDelegate>

// Paints a tile row of the tiles page and, over its thumbnail, the part of
// the picture the mosaic keeps: what a cell cuts away is dimmed and the
// kept part framed in a light line. The rectangles come from the row's
// data (`pictureRole`, `keptRole`: QRectF in thumbnail canvas coordinates);
// a row without them, or whose whole picture is kept, shows no frame.
class TileCropDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TileCropDelegate(int pictureRole, int keptRole, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int pictureRole;
    int keptRole;
};
