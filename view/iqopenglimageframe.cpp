/*
 * Holds one QOpenGLImageWindow, made lazily by attachView and embedded through a window container,
 * and relays its pointer, context-menu and imageShown signals. Zoom lives in m_zoomState and
 * m_currentZoom and moves both ways: the view's viewPortChanged reports reach onViewPortChanged,
 * which sets the slider's range and value with its signals blocked, while the slider's
 * valueChanged reaches onZoomSliderChanged and the menu zooms go through applyZoomStep, zoomFit
 * and zoomActual, which drive the view with choices from ImageFit. The zoom paths end in
 * updateZoomActions. Methods needing the view return early or give neutral values while it is
 * absent.
 */
#include "iqopenglimageframe.h"

#include "qdoubleslider.h"
#include "qopenglimagewindow.h"

#include <QAction>
#include <QLayout>

IQOpenGLImageFrame::IQOpenGLImageFrame(QWidget *parent)
    : QFrame(parent)
{
}

// m_view is null when attachView never ran, and deleting null does nothing.
IQOpenGLImageFrame::~IQOpenGLImageFrame()
{
    // The container, a child widget, goes later with the page and finds the
    // view already gone.
    delete m_view;
}

void IQOpenGLImageFrame::setZoomActions(QAction *actualSizeAction, QAction *fitAction,
                                        QAction *zoomInAction, QAction *zoomOutAction)
{
    m_actualSizeAction = actualSizeAction;
    m_fitAction = fitAction;
    m_zoomInAction = zoomInAction;
    m_zoomOutAction = zoomOutAction;
}

void IQOpenGLImageFrame::setZoomSlider(QDoubleSlider *slider)
{
    m_zoomSlider = slider;
    // Gives a newly set slider its page and single steps for the zoom already current.
    setCurrentZoom(m_currentZoom);
    if (slider) {
        connect(slider, QOverload<double>::of(&QDoubleSlider::valueChanged), this,
                &IQOpenGLImageFrame::onZoomSliderChanged);
    }
}

void IQOpenGLImageFrame::attachView(QLayout *layout)
{
    // A null layout is ignored without storing it, so showView has nothing to attach to
    // afterwards.
    if (m_view || !layout)
        return;
    m_view = new QOpenGLImageWindow;
    m_viewLayout = layout;
    m_viewContainer = QWidget::createWindowContainer(m_view);
    // Applies a name stored by setViewAccessibleName before the view existed.
    m_viewContainer->setAccessibleName(m_viewAccessibleName);
    layout->addWidget(m_viewContainer);
    connect(m_view.data(), &QOpenGLImageWindow::viewPortChanged, this,
            &IQOpenGLImageFrame::onViewPortChanged);
    // The QPointer check drops a report that arrives once the view has gone.
    connect(m_view.data(), &QOpenGLImageWindow::pointerMoved, this, [this](QPoint pos) {
        if (m_view)
            emit viewHovered(pos, m_view->mapToGlobal(pos));
    });
    connect(m_view.data(), &QOpenGLImageWindow::pointerLeft, this, &IQOpenGLImageFrame::viewLeft);
    connect(m_view.data(), &QOpenGLImageWindow::imageShown, this, &IQOpenGLImageFrame::imageShown);
    connect(m_view.data(), &QOpenGLImageWindow::contextMenuRequested, this, [this](QPoint pos) {
        if (m_view)
            emit viewContextMenuRequested(pos, m_view->mapToGlobal(pos));
    });
}

QPointF IQOpenGLImageFrame::imagePointAt(const QPoint &pos) const
{
    // (-1, -1) lies outside any image, as the view itself reports without an image.
    return m_view ? m_view->imagePointAt(QPointF(pos)) : QPointF(-1.0, -1.0);
}

void IQOpenGLImageFrame::setViewAccessibleName(const QString &name)
{
    m_viewAccessibleName = name;
    if (m_viewContainer)
        m_viewContainer->setAccessibleName(name);
}

void IQOpenGLImageFrame::showView()
{
    show();
    // Makes a view again only if the one from an earlier attachView has gone since; before any
    // attachView the stored layout is null and nothing is made.
    attachView(m_viewLayout);
}

const QImage *IQOpenGLImageFrame::image() const
{
    return m_view ? &m_view->image() : nullptr;
}

void IQOpenGLImageFrame::setImage(const QImage &image)
{
    // Set first so that, without a view, the actions below reflect the fit; with a view, the
    // reports of setImage and resetViewPort settle the state again.
    m_zoomState = ZoomFit;
    if (m_view) {
        // The refit reports the old zoom once, the reset then reports zoom 1.
        m_view->setImage(image);
        m_view->resetViewPort();
    }
    updateZoomActions();
}

void IQOpenGLImageFrame::setImage(const QImage &image, const PreparedImageLevel &prepared)
{
    m_zoomState = ZoomFit;
    if (m_view) {
        m_view->setImage(image, prepared);
        m_view->resetViewPort();
    }
    updateZoomActions();
}

void IQOpenGLImageFrame::replaceImage(const QImage &image, const PreparedImageLevel &prepared)
{
    // The view reports the view port it keeps or adapts when the image
    // takes its place, and the slider and actions follow from that report.
    if (m_view)
        m_view->replaceImage(image, prepared);
    updateZoomActions();
}

void IQOpenGLImageFrame::showPreview(const QImage &preview, const QSize &fullSize)
{
    if (m_view)
        m_view->replacePreview(preview, fullSize);
    updateZoomActions();
}

QSize IQOpenGLImageFrame::shownSize() const
{
    return m_view ? m_view->shownSize() : QSize();
}

bool IQOpenGLImageFrame::isPreview() const
{
    return m_view && m_view->isPreview();
}

qint64 IQOpenGLImageFrame::textureBudget() const
{
    // Lets a caller run prepareLevel before the view exists.
    return m_view ? m_view->textureBudget() : QOpenGLImageWindow::DefaultTextureBudget;
}

void IQOpenGLImageFrame::clearImage()
{
    if (m_view)
        m_view->setImage(QImage());
}

void IQOpenGLImageFrame::hideAndClear()
{
    clearImage();
    hide();
}

void IQOpenGLImageFrame::updateZoomActions()
{
    // The enum values equal ImageFit's, so the casts keep their meaning. Each null action is
    // skipped.
    const ImageFit::ZoomActionStates states =
        ImageFit::zoomActionStates(hasImage(), ImageFit::ZoomState(m_zoomState));
    if (m_fitAction)
        m_fitAction->setEnabled(states.fit);
    if (m_actualSizeAction)
        m_actualSizeAction->setEnabled(states.actualSize);
    if (m_zoomInAction)
        m_zoomInAction->setEnabled(states.zoomIn);
    if (m_zoomOutAction)
        m_zoomOutAction->setEnabled(states.zoomOut);
}

void IQOpenGLImageFrame::zoomIn()
{
    if (!m_view)
        return;
    // The step is chosen by ImageFit from the current zoom, bounded by the view's maxZoom.
    applyZoomStep(ImageFit::zoomInStep(m_currentZoom, double(m_view->maxZoom())));
}

void IQOpenGLImageFrame::zoomOut()
{
    if (!m_view)
        return;
    applyZoomStep(ImageFit::zoomOutStep(m_currentZoom, double(m_view->maxZoom())));
}

void IQOpenGLImageFrame::applyZoomStep(const ImageFit::ZoomChoice &choice)
{
    m_zoomState = ZoomState(choice.state);
    setCurrentZoom(choice.zoom);
    // Blocked, so the slider's valueChanged does not reach onZoomSliderChanged and zoom a second
    // time.
    if (m_zoomSlider)
        m_zoomSlider->setValue(choice.zoom, true);
    // zoomAroundCenter emits no viewPortChanged, which is why the zoom and state were set here
    // beforehand.
    m_view->zoomAroundCenter(float(choice.zoom));
    updateZoomActions();
}

void IQOpenGLImageFrame::zoomFit()
{
    if (!m_view)
        return;
    setCurrentZoom(1.0);
    m_zoomState = ZoomFit;
    if (m_zoomSlider)
        m_zoomSlider->setValue(1.0, true);
    // resetViewPort emits viewPortChanged, so onViewPortChanged runs and confirms the zoom 1 set
    // above.
    m_view->resetViewPort();
    updateZoomActions();
}

void IQOpenGLImageFrame::zoomActual()
{
    if (!m_view)
        return;
    m_zoomState = ZoomActualSize;
    // Taken as half the view's maxZoom: with maxZoom 8 the zoom is 4.
    const double actualSize = 0.5 * double(m_view->maxZoom());
    // The slider's valueChanged runs onZoomSliderChanged, which clamps,
    // zooms and settles the state.
    if (m_zoomSlider)
        m_zoomSlider->setValue(actualSize, false);
    else
        onZoomSliderChanged(actualSize);
    updateZoomActions();
}

IQOpenGLImageFrame::ZoomState IQOpenGLImageFrame::zoomState() const
{
    return m_zoomState;
}

double IQOpenGLImageFrame::currentZoom() const
{
    return m_currentZoom;
}

void IQOpenGLImageFrame::setCurrentZoom(double zoom)
{
    m_currentZoom = zoom;
    if (!m_zoomSlider)
        return;
    // The slider's steps follow the zoom as the menu's do: a click on the
    // track moves by one Zoom In or Zoom Out (a fifth of the zoom), a wheel
    // notch over it (three single steps) by about one wheel notch over the
    // view (an eighth).
    const double zoomForSteps = qMax(1.0, zoom);
    m_zoomSlider->setPageStepValue(0.2 * zoomForSteps);
    m_zoomSlider->setSingleStepValue(0.04 * zoomForSteps);
}

bool IQOpenGLImageFrame::hasImage() const
{
    // A view that holds a null image counts as having none.
    return m_view && !m_view->image().isNull();
}

void IQOpenGLImageFrame::onViewPortChanged(QViewerViewPort viewPort)
{
    // Without an image the slider keeps its previous range and value.
    if (!hasImage())
        return;
    const double maxZoom = double(m_view->maxZoom());
    if (m_zoomSlider) {
        // The slider spans fit (1) to the view's maxZoom; the value is set with signals blocked so
        // it does not come back through onZoomSliderChanged.
        m_zoomSlider->setMinimum(1.0);
        m_zoomSlider->setMaximum(maxZoom);
        m_zoomSlider->setValue(double(viewPort.zoom), true);
    }
    m_zoomState = ZoomState(ImageFit::reportedZoomState(double(viewPort.zoom), maxZoom));
    setCurrentZoom(double(viewPort.zoom));
    updateZoomActions();
}

void IQOpenGLImageFrame::onZoomSliderChanged(double value)
{
    if (!hasImage())
        return;
    // ImageFit turns the slider value into the zoom applied and the state it lies in, against the
    // view's maxZoom.
    const ImageFit::ZoomChoice choice = ImageFit::sliderZoom(value, double(m_view->maxZoom()));
    m_zoomState = ZoomState(choice.state);
    m_view->zoomAroundCenter(float(choice.zoom));
    setCurrentZoom(choice.zoom);
    updateZoomActions();
}
