#pragma once

#include "qviewerviewport.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVector>

// The arithmetic of the image view and its frame, kept free of any window or
// GL context so that it can be checked on its own.
//
// Window space has x growing to the right from 0 and y growing upwards from
// 0 at the bottom edge. Mouse positions arrive with y growing downwards and
// are turned over with the window height.
namespace ImageFit {

// Where a whole image lies in a window at zoom 1: its edges in window space
// and the window pixels per image pixel.
struct Fit
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    float scale = 0.0f;
};

// Fits an image of imageWidth x imageHeight pixels (both > 0) into a window
// of windowWidth x windowHeight pixels, keeping its aspect ratio and
// centring it along the direction in which it does not fill the window.
Fit fitImage(int windowWidth, int windowHeight, int imageWidth, int imageHeight);

// Upper zoom limit for a fit scale: the zoom at which one image pixel covers
// two window pixels, but at least 2 when the fit already magnifies the image
// more than twice.
float maxZoomForScale(float fitScale);

// Zooms to newZoom while the window point under the mouse position pos
// (y downwards) stays where it is.
QViewerViewPort zoomAboutPoint(const QViewerViewPort &viewPort, float newZoom, QPoint pos,
                               int windowHeight);

// One wheel step of angleDelta (120 per notch): the zoom changes by
// angleDelta / 1000 of itself, clamped to [1, maxZoom], about pos.
QViewerViewPort wheelZoom(const QViewerViewPort &viewPort, int angleDelta, float maxZoom,
                          QPoint pos, int windowHeight);

// A left-button drag from lastPos to pos moves the image with the mouse.
QViewerViewPort pan(const QViewerViewPort &viewPort, QPoint pos, QPoint lastPos);

// A middle-button drag from lastPos to pos: moving up zooms in, 300 pixels of
// travel change the zoom by its own size, about pos; not clamped to the
// zoom limits, but a step that would bring the zoom to zero or below is
// ignored.
QViewerViewPort dragZoom(const QViewerViewPort &viewPort, QPoint pos, QPoint lastPos,
                         int windowHeight);

// The image point (in image pixels, x to the right and y downwards from its
// top-left corner) shown at the window position pos (y downwards), for a
// window of windowHeight showing the image fitted by `fit` under
// `viewPort`. Points outside the image are returned as they are, outside
// the image's rectangle.
QPointF imagePoint(const QViewerViewPort &viewPort, const Fit &fit, QPointF pos, int windowHeight);

// Zooms to min(zoom, maxZoom) keeping the centre of the fitted image fixed.
QViewerViewPort zoomAroundCenter(const QViewerViewPort &viewPort, float zoom, float maxZoom,
                                 const Fit &fit);

// The view port that shows an image of newWidth x newHeight (fitted by
// newFit) as viewPort showed one of oldWidth x oldHeight (fitted by oldFit)
// in a window of windowWidth x windowHeight: the same zoom relative to the
// fit, at most maxZoom, and the same point, relative to the image's size,
// at the window's centre. The fit itself (zoom 1, no translation) stays the
// fit.
QViewerViewPort keepRelativeView(const QViewerViewPort &viewPort, const Fit &oldFit, int oldWidth,
                                 int oldHeight, const Fit &newFit, int newWidth, int newHeight,
                                 float maxZoom, int windowWidth, int windowHeight);

// Splits an image into pieces for textures: four columns and two rows
// where the image and maxPieceSize allow it, fewer where the image has fewer
// pixels, more where a piece would be larger than maxPieceSize (0 or less:
// no limit). The last column and row take the remainders, so the pieces
// cover every pixel. Row-major order, top row first; an empty image gives
// no pieces.
QVector<QRect> pieceRects(int imageWidth, int imageHeight, int maxPieceSize);

// Where a zoom lies between the fit and the upper limit.
enum ZoomState { ZoomFit = 0, ZoomActualSize = 1, ZoomBetween = 2, ZoomMaximum = 3 };

struct ZoomChoice
{
    double zoom;
    ZoomState state;
};

// True when zoom shows one image pixel per window pixel (half of maxZoom).
bool isActualSize(double zoom, double maxZoom);

// The state of a zoom reported by the view.
ZoomState reportedZoomState(double zoom, double maxZoom);

// A slider value clamped to [1, maxZoom] and its state.
ZoomChoice sliderZoom(double value, double maxZoom);

// The menu's Zoom In and Zoom Out steps from currentZoom (x1.2 and x0.8,
// kept within [1, maxZoom]); they do not test for the actual size.
ZoomChoice zoomInStep(double currentZoom, double maxZoom);
ZoomChoice zoomOutStep(double currentZoom, double maxZoom);

// Which of the four zoom actions are available.
struct ZoomActionStates
{
    bool actualSize = false;
    bool fit = false;
    bool zoomIn = false;
    bool zoomOut = false;
};
ZoomActionStates zoomActionStates(bool hasImage, ZoomState state);

} // namespace ImageFit
