#pragma once

#include "imagefit.h"
#include "preparedimagelevel.h"
#include "qviewerviewport.h"

#include <QFrame>
#include <QPointer>

class QAction;
class QLayout;
class QDoubleSlider;
class QOpenGLImageWindow;

// Base of the pages that show an image: embeds one OpenGL image view into a
// layout of the page and keeps the page's zoom slider and the four zoom
// actions of the View menu in step with the view's zoom.
class IQOpenGLImageFrame : public QFrame
{
    Q_OBJECT

public:
    // Where the current zoom lies.
    enum ZoomState {
        ZoomFit = ImageFit::ZoomFit,               // at (or below) 1: the whole image fits
        ZoomActualSize = ImageFit::ZoomActualSize, // one image pixel per window pixel
        ZoomBetween = ImageFit::ZoomBetween,
        ZoomMaximum = ImageFit::ZoomMaximum        // at (or above) the view's maxZoom
    };

    explicit IQOpenGLImageFrame(QWidget *parent = nullptr);
    ~IQOpenGLImageFrame() override;

    // The "Actual Size", "Fit In", "Zoom In" and "Zoom Out" actions, not
    // owned; any may be null.
    void setZoomActions(QAction *actualSizeAction, QAction *fitAction, QAction *zoomInAction,
                        QAction *zoomOutAction);
    void setZoomSlider(QDoubleSlider *slider);
    // Creates the view and adds its container to layout; once only.
    void attachView(QLayout *layout);
    // The name a screen reader gives the view ("Background picture"), kept
    // for a view created later.
    void setViewAccessibleName(const QString &name);
    void showView();

    // The image the view shows (null image when there is none), or null
    // without a view. Valid until the image shown changes or the view ends.
    const QImage *image() const;
    // Shows image at the fit.
    void setImage(const QImage &image);
    // The same with its reduced level made ahead on another thread by
    // QOpenGLImageWindow::prepareLevel(image, textureBudget()).
    void setImage(const QImage &image, const PreparedImageLevel &prepared);
    // Puts image in place of the one shown, keeping the zoom and position
    // (for another size, the zoom relative to the fit and the centre
    // relative to the image; the fit for a first image). The upload goes in
    // slices from the event loop while the image before stays; imageShown
    // follows the frame that shows the new one. For live updates.
    void replaceImage(const QImage &image,
                      const PreparedImageLevel &prepared = PreparedImageLevel());
    // The same for a preview: shown stretched over an image of fullSize,
    // whose zoom limits and imagePointAt coordinates it has.
    void showPreview(const QImage &preview, const QSize &fullSize);
    // The size of the image shown (a preview's full size); empty without
    // an image or a view.
    QSize shownSize() const;
    bool isPreview() const;
    // The view's texture budget, for prepareLevel (the default before the
    // view exists).
    qint64 textureBudget() const;
    void clearImage();
    void hideAndClear();

    void updateZoomActions();
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoomActual();

    ZoomState zoomState() const;
    double currentZoom() const;

    // The image pixel shown at `pos` of the view (its own coordinates);
    // outside the image where none is, or without a view.
    QPointF imagePointAt(const QPoint &pos) const;
    // The widget that holds the view in the page, once the view exists.
    QWidget *viewContainer() const { return m_viewContainer; }

signals:
    // The pointer rests over the view, with no button held, at `pos` (the
    // view's coordinates) and `globalPos` (the screen's); viewLeft when it
    // leaves the view.
    void viewHovered(QPoint pos, QPoint globalPos);
    void viewLeft();
    // The view's context menu is asked for at `pos` (the view's
    // coordinates) and `globalPos`.
    void viewContextMenuRequested(QPoint pos, QPoint globalPos);
    // The first frame showing the image or preview given last is on the
    // screen.
    void imageShown();

private:
    void onViewPortChanged(QViewerViewPort viewPort);
    void onZoomSliderChanged(double value);
    bool hasImage() const;
    void applyZoomStep(const ImageFit::ZoomChoice &choice);
    void setCurrentZoom(double zoom);

    QAction *m_actualSizeAction = nullptr;
    QAction *m_fitAction = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QPointer<QOpenGLImageWindow> m_view;
    QLayout *m_viewLayout = nullptr;
    QPointer<QWidget> m_viewContainer;
    QString m_viewAccessibleName;
    QPointer<QDoubleSlider> m_zoomSlider;
    ZoomState m_zoomState = ZoomFit;
    double m_currentZoom = 1.0;
};
