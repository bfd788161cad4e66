/*
 * paint lets the base delegate draw the row, then reads the picture and kept rectangles from the
 * item's roles. It maps them from thumbnail canvas coordinates onto the decoration rectangle the
 * style reports, dims the picture outside the kept part and frames that part. A row with an empty
 * rectangle, or whose kept part covers the picture to within half a pixel, gets no overlay.
 */
#include "tilecropdelegate.h"

#include "iqtilereadingthread.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

TileCropDelegate::TileCropDelegate(int pictureRole, int keptRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , pictureRole(pictureRole)
    , keptRole(keptRole)
{
}

void TileCropDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRectF picture = index.data(pictureRole).toRectF();
    const QRectF kept = index.data(keptRole).toRectF();
    if (picture.isEmpty() || kept.isEmpty())
        return;
    // Nothing is cut away: a frame would only hide the picture's edge.
    if (kept.adjusted(-0.5, -0.5, 0.5, 0.5).contains(picture))
        return;

    // Where the style put the thumbnail canvas in the row.
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, widget);
    if (icon.isEmpty())
        return;
    // Converts canvas units to screen pixels: a decoration twice the canvas side draws each canvas
    // unit as two pixels.
    const double scale = double(icon.width()) / IQTileReadingThread::CanvasSize;
    const auto onScreen = [&](const QRectF &rect) {
        return QRectF(icon.x() + rect.x() * scale, icon.y() + rect.y() * scale, rect.width() * scale,
                      rect.height() * scale);
    };
    const QRectF shownPicture = onScreen(picture);
    const QRectF shownKept = onScreen(kept);

    painter->save();
    QPainterPath cutAway;
    // Odd-even filling of the two nested rectangles paints only the band between them, which is
    // the picture minus what is kept.
    cutAway.setFillRule(Qt::OddEvenFill);
    cutAway.addRect(shownPicture);
    cutAway.addRect(shownKept);
    painter->fillPath(cutAway, QColor(0, 0, 0, 120));
    // A light line with a dark edge shows on light and dark pictures alike.
    const QRectF line = shownKept.adjusted(1, 1, -1, -1);
    // The same rectangle is drawn twice: with a 3-pixel dark pen, then with a 1-pixel light pen on
    // top, leaving a dark pixel on each side.
    painter->setPen(QPen(QColor(0, 0, 0, 140), 3));
    painter->drawRect(line);
    painter->setPen(QPen(QColor(0xF4, 0xF4, 0xF4), 1));
    painter->drawRect(line);
    painter->restore();
}
