#include "imagefit.h"

#include <QtGlobal>

#include <cmath>

namespace ImageFit {

Fit fitImage(int windowWidth, int windowHeight, int imageWidth, int imageHeight)
{
    Q_ASSERT(imageWidth > 0 && imageHeight > 0);
    const float w = float(windowWidth);
    const float h = float(windowHeight);
    const float sx = w / float(imageWidth);
    const float sy = h / float(imageHeight);

    Fit fit;
    if (sx > sy) {
        // The window is relatively wider: full height, centred horizontally.
        fit.scale = sy;
        fit.bottom = 0;
        fit.top = windowHeight;
        fit.left = int((w - sy * float(imageWidth)) * 0.5f);
        fit.right = int((sy * float(imageWidth) + w) * 0.5f);
    } else {
        // Full width, centred vertically (equal ratios land here too).
        fit.scale = sx;
        fit.bottom = int((h - sx * float(imageHeight)) * 0.5f);
        fit.left = 0;
        fit.top = int((sx * float(imageHeight) + h) * 0.5f);
        fit.right = windowWidth;
    }
    return fit;
}

float maxZoomForScale(float fitScale)
{
    // A window without area gives no scale; keep the limit finite.
    if (!(fitScale > 0.0f))
        return 2.0f;
    const float zoom = 2.0f / fitScale;
    return zoom < 1.0f ? 2.0f : zoom;
}

QViewerViewPort zoomAboutPoint(const QViewerViewPort &viewPort, float newZoom, QPoint pos,
                               int windowHeight)
{
    const float x = float(pos.x());
    const float y = float(windowHeight - pos.y());
    // The fit-space point under the pointer before and after the change.
    const float anchorX = x / viewPort.zoom - viewPort.translationX;
    const float anchorY = y / viewPort.zoom - viewPort.translationY;

    QViewerViewPort result;
    result.zoom = newZoom;
    result.translationX = x / newZoom - anchorX;
    result.translationY = y / newZoom - anchorY;
    return result;
}

QViewerViewPort wheelZoom(const QViewerViewPort &viewPort, int angleDelta, float maxZoom,
                          QPoint pos, int windowHeight)
{
    const double zoom = double(viewPort.zoom);
    float newZoom = float(zoom + double(angleDelta) * 0.001 * zoom);
    if (newZoom < 1.0f)
        newZoom = 1.0f;
    if (newZoom > maxZoom)
        newZoom = maxZoom;
    return zoomAboutPoint(viewPort, newZoom, pos, windowHeight);
}

QViewerViewPort pan(const QViewerViewPort &viewPort, QPoint pos, QPoint lastPos)
{
    QViewerViewPort result = viewPort;
    result.translationX += float(pos.x() - lastPos.x()) / viewPort.zoom;
    result.translationY += float(lastPos.y() - pos.y()) / viewPort.zoom;
    return result;
}

QViewerViewPort dragZoom(const QViewerViewPort &viewPort, QPoint pos, QPoint lastPos,
                         int windowHeight)
{
    const float zoom = viewPort.zoom;
    const float newZoom = zoom + float(lastPos.y() - pos.y()) * zoom / 300.0f;
    // 300 pixels or more downwards in one step would reach zero or turn the
    // image over; such a step is not taken.
    if (!(newZoom > 0.0f))
        return viewPort;
    return zoomAboutPoint(viewPort, newZoom, pos, windowHeight);
}

QPointF imagePoint(const QViewerViewPort &viewPort, const Fit &fit, QPointF pos, int windowHeight)
{
    if (!(fit.scale > 0.0f) || !(viewPort.zoom > 0.0f))
        return QPointF(-1.0, -1.0);
    // Window space, y upwards, then the fitted image's space before the
    // zoom and translation, then image pixels (their row 0 at the top).
    const double x = pos.x() / double(viewPort.zoom) - double(viewPort.translationX);
    const double y = (windowHeight - pos.y()) / double(viewPort.zoom) - double(viewPort.translationY);
    return QPointF((x - fit.left) / double(fit.scale), (fit.top - y) / double(fit.scale));
}

QViewerViewPort keepRelativeView(const QViewerViewPort &viewPort, const Fit &oldFit, int oldWidth,
                                 int oldHeight, const Fit &newFit, int newWidth, int newHeight,
                                 float maxZoom, int windowWidth, int windowHeight)
{
    if (viewPort.zoom == 1.0f && viewPort.translationX == 0.0f && viewPort.translationY == 0.0f)
        return viewPort;
    if (!(oldFit.scale > 0.0f) || !(newFit.scale > 0.0f) || oldWidth <= 0 || oldHeight <= 0)
        return QViewerViewPort();
    const QPointF centre(windowWidth / 2.0, windowHeight / 2.0);
    const QPointF old = imagePoint(viewPort, oldFit, centre, windowHeight);
    const double x = old.x() / oldWidth * newWidth;
    const double y = old.y() / oldHeight * newHeight;

    QViewerViewPort result;
    result.zoom = qMax(1.0f, qMin(maxZoom, viewPort.zoom));
    // Window point c shows fitted point c / zoom - translation; the fitted
    // point of image point (x, y) is (left + s x, top - s y), y upwards.
    const double fittedX = newFit.left + double(newFit.scale) * x;
    const double fittedY = newFit.top - double(newFit.scale) * y;
    result.translationX = float(centre.x() / double(result.zoom) - fittedX);
    result.translationY = float((windowHeight - centre.y()) / double(result.zoom) - fittedY);
    return result;
}

QViewerViewPort zoomAroundCenter(const QViewerViewPort &viewPort, float zoom, float maxZoom,
                                 const Fit &fit)
{
    const float newZoom = qMin(maxZoom, zoom);
    // Integer halves, truncated toward zero.
    const int centerX = fit.left + (fit.right - fit.left) / 2;
    const int centerY = fit.top + (fit.bottom - fit.top) / 2;

    QViewerViewPort result = viewPort;
    result.translationX += float(centerX) / newZoom - float(centerX) / viewPort.zoom;
    result.translationY += float(centerY) / newZoom - float(centerY) / viewPort.zoom;
    result.zoom = newZoom;
    return result;
}

namespace {

// Number of equal parts (the last one taking the remainder) that splits
// length into pieces no longer than maxPieceSize, starting from preferred.
int partCount(int length, int preferred, int maxPieceSize)
{
    int parts = qMin(preferred, length);
    if (maxPieceSize <= 0)
        return parts;
    parts = qMax(parts, int((qint64(length) + maxPieceSize - 1) / maxPieceSize));
    // The last part is length / parts plus the remainder; add parts until it
    // fits as well. With one pixel per part it always does.
    while (parts < length && length - (parts - 1) * (length / parts) > maxPieceSize)
        ++parts;
    return parts;
}

} // namespace

QVector<QRect> pieceRects(int imageWidth, int imageHeight, int maxPieceSize)
{
    QVector<QRect> rects;
    if (imageWidth <= 0 || imageHeight <= 0)
        return rects;

    const int columns = partCount(imageWidth, 4, maxPieceSize);
    const int rows = partCount(imageHeight, 2, maxPieceSize);
    const int pieceWidth = imageWidth / columns;
    const int pieceHeight = imageHeight / rows;

    rects.reserve(columns * rows);
    for (int r = 0; r < rows; ++r) {
        const int top = r * pieceHeight;
        const int height = r == rows - 1 ? imageHeight - top : pieceHeight;
        for (int c = 0; c < columns; ++c) {
            const int left = c * pieceWidth;
            const int width = c == columns - 1 ? imageWidth - left : pieceWidth;
            rects.append(QRect(left, top, width, height));
        }
    }
    return rects;
}

bool isActualSize(double zoom, double maxZoom)
{
    return std::fabs(zoom - maxZoom * 0.5) < 1e-6;
}

ZoomState reportedZoomState(double zoom, double maxZoom)
{
    ZoomState state = ZoomBetween;
    if (zoom <= 1.0)
        state = ZoomFit;
    else if (zoom >= maxZoom)
        state = ZoomMaximum;
    if (isActualSize(zoom, maxZoom))
        state = ZoomActualSize;
    return state;
}

ZoomChoice sliderZoom(double value, double maxZoom)
{
    ZoomChoice choice{value, ZoomBetween};
    if (value <= 1.0)
        choice = {1.0, ZoomFit};
    else if (value >= maxZoom)
        choice = {maxZoom, ZoomMaximum};
    if (isActualSize(choice.zoom, maxZoom))
        choice.state = ZoomActualSize;
    return choice;
}

ZoomChoice zoomInStep(double currentZoom, double maxZoom)
{
    ZoomChoice choice{1.2 * currentZoom, ZoomBetween};
    if (choice.zoom > maxZoom)
        choice = {maxZoom, ZoomMaximum};
    return choice;
}

ZoomChoice zoomOutStep(double currentZoom, double maxZoom)
{
    Q_UNUSED(maxZoom)
    ZoomChoice choice{0.8 * currentZoom, ZoomBetween};
    if (choice.zoom < 1.0)
        choice = {1.0, ZoomFit};
    return choice;
}

ZoomActionStates zoomActionStates(bool hasImage, ZoomState state)
{
    ZoomActionStates states;
    if (!hasImage)
        return states;
    states.fit = state != ZoomFit;
    states.actualSize = state != ZoomActualSize;
    states.zoomIn = state != ZoomMaximum;
    states.zoomOut = state != ZoomFit;
    return states;
}

} // namespace ImageFit
