// The image frame with a real view, slider and actions: embedding, the zoom
// operations and how slider, zoom state and actions follow the view.

#include "iqopenglimageframe.h"
#include "qdoubleslider.h"
#include "qopenglimagewindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(IQOpenGLImageFrame::ZoomState)

namespace {

QImage filledImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    return image;
}

QOpenGLImageWindow *findView()
{
    QOpenGLImageWindow *found = nullptr;
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        if (auto *view = qobject_cast<QOpenGLImageWindow *>(window)) {
            if (found)
                return nullptr; // more than one: ambiguous
            found = view;
        }
    }
    return found;
}

void sendWheel(QWindow *window, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(window->mapToGlobal(pos)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

void sendMouse(QWindow *window, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pos), QPointF(window->mapToGlobal(pos)),
                      button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// Counts the frames a window asks for (not those the X server asks for).
struct UpdateRequestCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

// A frame filling a 200 x 100 top-level window, with its slider and the
// four actions.
struct Fixture
{
    QDoubleSlider slider;
    QAction actualSize{QStringLiteral("Actual Size"), nullptr};
    QAction fit{QStringLiteral("Fit In"), nullptr};
    QAction zoomIn{QStringLiteral("Zoom In"), nullptr};
    QAction zoomOut{QStringLiteral("Zoom Out"), nullptr};
    // Declared last, so it goes first.
    std::unique_ptr<IQOpenGLImageFrame> frame{new IQOpenGLImageFrame};
    QVBoxLayout *layout = nullptr;
    QOpenGLImageWindow *view = nullptr;

    bool setUp()
    {
        layout = new QVBoxLayout(frame.get());
        layout->setContentsMargins(0, 0, 0, 0);
        frame->attachView(layout);
        frame->setZoomSlider(&slider);
        frame->setZoomActions(&actualSize, &fit, &zoomIn, &zoomOut);
        frame->resize(200, 100);
        frame->show();
        view = findView();
        return view && QTest::qWaitForWindowExposed(frame.get())
            && QTest::qWaitForWindowExposed(view)
            && QTest::qWaitFor([this] { return view->size() == QSize(200, 100); }, 5000);
    }

    // Which actions are enabled, as "actual fit in out" flags.
    QString enabledActions() const
    {
        QStringList names;
        if (actualSize.isEnabled())
            names << QStringLiteral("actual");
        if (fit.isEnabled())
            names << QStringLiteral("fit");
        if (zoomIn.isEnabled())
            names << QStringLiteral("in");
        if (zoomOut.isEnabled())
            names << QStringLiteral("out");
        return names.join(QLatin1Char(' '));
    }
};

} // namespace

class TestIQOpenGLImageFrame : public QObject
{
    Q_OBJECT

private slots:
    void attachViewOnce();
    void showViewShowsTheFrame();
    void setImageShowsTheFit();
    void clearingDisablesTheActions();
    void zoomInToALowMaximum();
    void fitIsActualSizeWhenMaxZoomIsTwo_data();
    void fitIsActualSizeWhenMaxZoomIsTwo();
    void actualSizeBelowTheFit();
    void actualSize();
    void stepsLandingOnActualSizeStayBetween();
    void sliderLeftEnd_data();
    void sliderLeftEnd();
    void sliderDragZooms();
    void sliderStepsAreFelt();
    void wheelZoomIsFollowed();
    void dragZoomIsNotReported();
    void zoomFitResets();
    void deletingThePageDeletesTheView();
    void largeImageIsSharedAndPiecedAtActualSize();
    void replacingKeepsTheZoomInStep();
    void previewStandsForItsFullSize();
    void eachImageIsDrawnOnce_data();
    void eachImageIsDrawnOnce();
};

void TestIQOpenGLImageFrame::attachViewOnce()
{
    IQOpenGLImageFrame frame;
    QCOMPARE(frame.image(), nullptr);
    frame.attachView(nullptr);
    QCOMPARE(frame.image(), nullptr);

    auto *layout = new QVBoxLayout(&frame);
    frame.attachView(layout);
    QCOMPARE(layout->count(), 1);
    QVERIFY(frame.image());
    QVERIFY(frame.image()->isNull());

    auto *other = new QVBoxLayout;
    layout->addLayout(other);
    frame.attachView(other);
    QCOMPARE(other->count(), 0);
    QCOMPARE(layout->count(), 2);
}

void TestIQOpenGLImageFrame::showViewShowsTheFrame()
{
    IQOpenGLImageFrame frame;
    auto *layout = new QVBoxLayout(&frame);
    frame.attachView(layout);
    QVERIFY(frame.isHidden());
    frame.showView();
    QVERIFY(frame.isVisible());
    QCOMPARE(layout->count(), 1);
    QVERIFY(findView());
    QVERIFY(QTest::qWaitForWindowExposed(findView()));
}

void TestIQOpenGLImageFrame::setImageShowsTheFit()
{
    Fixture f;
    QVERIFY(f.setUp());

    f.frame->setImage(filledImage(400, 200)); // fit scale 0.5, maxZoom 4
    QCOMPARE(f.view->maxZoom(), 4.0f);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomFit);
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.slider.minimum(), 1.0);
    QCOMPARE(f.slider.maximum(), 4.0);
    QCOMPARE(f.slider.value(), 1.0);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual in"));

    const QImage *image = f.frame->image();
    QVERIFY(image);
    QCOMPARE(image, &f.view->image());
    QCOMPARE(image->size(), QSize(400, 200));
    QCOMPARE(image->format(), QImage::Format_ARGB32);

    // A new image returns to the fit from wherever the zoom was.
    f.frame->zoomIn();
    f.frame->zoomIn();
    QVERIFY(f.view->glZoom() > 1.0f);
    f.frame->setImage(filledImage(800, 400));
    QCOMPARE(f.view->glZoom(), 1.0f);
    QCOMPARE(f.view->glTranslationX(), 0.0f);
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomFit);
    QCOMPARE(f.slider.maximum(), 8.0);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual in"));
}

void TestIQOpenGLImageFrame::clearingDisablesTheActions()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(400, 200));
    f.frame->zoomIn();
    QCOMPARE(f.enabledActions(), QStringLiteral("actual fit in out"));

    f.frame->clearImage();
    QVERIFY(f.frame->image()->isNull());
    f.frame->updateZoomActions();
    QCOMPARE(f.enabledActions(), QString());

    // With no image the slider does nothing.
    const float zoom = f.view->glZoom();
    f.slider.setValue(3.0);
    QCOMPARE(f.view->glZoom(), zoom);

    f.frame->setImage(filledImage(400, 200));
    QCOMPARE(f.enabledActions(), QStringLiteral("actual in"));
    f.frame->hideAndClear();
    QVERIFY(f.frame->isHidden());
    QVERIFY(f.frame->image()->isNull());
    f.frame->updateZoomActions();
    QCOMPARE(f.enabledActions(), QString());

    // A null image through setImage disables them at once.
    f.frame->show();
    f.frame->setImage(filledImage(400, 200));
    f.frame->setImage(QImage());
    QCOMPARE(f.enabledActions(), QString());
}

void TestIQOpenGLImageFrame::zoomInToALowMaximum()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(110, 55)); // fit scale 200/110: maxZoom 1.1
    QVERIFY(qAbs(f.view->maxZoom() - 1.1f) < 1e-6f);

    f.frame->zoomIn();
    QCOMPARE(f.frame->currentZoom(), double(f.view->maxZoom()));
    QCOMPARE(f.view->glZoom(), f.view->maxZoom());
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomMaximum);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual fit out"));

    f.frame->zoomOut(); // 0.88 becomes 1
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.view->glZoom(), 1.0f);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomFit);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual in"));
}

void TestIQOpenGLImageFrame::fitIsActualSizeWhenMaxZoomIsTwo_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::newRow("fit scale 1") << QSize(200, 100);
    QTest::newRow("small-image rule") << QSize(1, 1);
}

void TestIQOpenGLImageFrame::fitIsActualSizeWhenMaxZoomIsTwo()
{
    QFETCH(QSize, imageSize);
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(imageSize.width(), imageSize.height()));
    QCOMPARE(f.view->maxZoom(), 2.0f);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomActualSize);
    QCOMPARE(f.enabledActions(), QStringLiteral("fit in out"));

    f.frame->zoomIn();
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomBetween);
    f.frame->zoomFit();
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomActualSize);
    QCOMPARE(f.enabledActions(), QStringLiteral("fit in out"));
}

void TestIQOpenGLImageFrame::actualSizeBelowTheFit()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(150, 75)); // fit scale 4/3: maxZoom 1.5
    QCOMPARE(f.view->maxZoom(), 1.5f);
    f.frame->zoomIn();
    QCOMPARE(f.view->glZoom(), 1.2f);

    f.frame->zoomActual(); // asks for 0.75
    QCOMPARE(f.view->glZoom(), 1.0f);
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomFit);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual in"));
}

void TestIQOpenGLImageFrame::actualSize()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(800, 400)); // fit scale 0.25: maxZoom 8
    f.frame->zoomActual();
    QCOMPARE(f.view->glZoom(), 4.0f);
    QCOMPARE(f.frame->currentZoom(), 4.0);
    QCOMPARE(f.slider.value(), 4.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomActualSize);
    QCOMPARE(f.enabledActions(), QStringLiteral("fit in out"));
}

void TestIQOpenGLImageFrame::stepsLandingOnActualSizeStayBetween()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(288, 144)); // maxZoom 2.88, actual size 1.44
    QVERIFY(qAbs(f.view->maxZoom() - 2.88f) < 1e-5f);
    f.frame->zoomIn();
    f.frame->zoomIn();
    QVERIFY(qAbs(f.frame->currentZoom() - 0.5 * double(f.view->maxZoom())) < 1e-6);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomBetween);
    QVERIFY(qAbs(f.slider.value() - 1.44) <= 1e-4);

    f.frame->setImage(filledImage(800, 400)); // maxZoom 8, actual size 4
    f.slider.setValue(5.0);
    QCOMPARE(f.frame->currentZoom(), 5.0);
    f.frame->zoomOut();
    QCOMPARE(f.frame->currentZoom(), 4.0);
    QCOMPARE(f.view->glZoom(), 4.0f);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomBetween);
}

void TestIQOpenGLImageFrame::sliderLeftEnd_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<IQOpenGLImageFrame::ZoomState>("state");
    QTest::newRow("maxZoom 8") << QSize(800, 400) << IQOpenGLImageFrame::ZoomFit;
    QTest::newRow("maxZoom 2") << QSize(200, 100) << IQOpenGLImageFrame::ZoomActualSize;
}

void TestIQOpenGLImageFrame::sliderLeftEnd()
{
    QFETCH(QSize, imageSize);
    QFETCH(IQOpenGLImageFrame::ZoomState, state);
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(imageSize.width(), imageSize.height()));
    f.frame->zoomIn();
    QVERIFY(f.view->glZoom() > 1.0f);

    f.slider.triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(f.view->glZoom(), 1.0f);
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.frame->zoomState(), state);
}

void TestIQOpenGLImageFrame::sliderDragZooms()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(800, 400)); // maxZoom 8

    f.slider.setSliderPosition(25000); // as a drag does: 2.5
    QCOMPARE(f.view->glZoom(), 2.5f);
    QCOMPARE(f.frame->currentZoom(), 2.5);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomBetween);
    // Zoomed about the centre of the fitted image, (100, 50).
    QCOMPARE(f.view->glTranslationX(), 100.0f / 2.5f - 100.0f);
    QCOMPARE(f.view->glTranslationY(), 50.0f / 2.5f - 50.0f);

    f.slider.triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(f.view->glZoom(), 8.0f);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomMaximum);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual fit out"));
}

// A click on the slider's track moves the zoom by about one Zoom In or Zoom
// Out, and each wheel notch over it by about a wheel notch over the view.
void TestIQOpenGLImageFrame::sliderStepsAreFelt()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.slider.resize(300, 24);
    f.slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.slider));
    f.frame->setImage(filledImage(1600, 800)); // maxZoom 16
    QCOMPARE(f.slider.value(), 1.0);

    // The handle sits at the left end; click near the right end of the track.
    const QPoint right(f.slider.width() - 10, f.slider.height() / 2);
    QTest::mouseClick(&f.slider, Qt::LeftButton, Qt::NoModifier, right);
    QVERIFY2(qAbs(f.frame->currentZoom() - 1.2) < 0.01,
             qPrintable(QString::number(f.frame->currentZoom())));
    QCOMPARE(f.view->glZoom(), float(f.frame->currentZoom()));
    QTest::mouseClick(&f.slider, Qt::LeftButton, Qt::NoModifier, right);
    QVERIFY2(qAbs(f.frame->currentZoom() - 1.44) < 0.01,
             qPrintable(QString::number(f.frame->currentZoom())));

    // Five notches up over the slider: about 1.12 to the fifth times more.
    for (int i = 0; i < 5; ++i) {
        QWheelEvent wheel(QPointF(150, 12), QPointF(f.slider.mapToGlobal(QPoint(150, 12))),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&f.slider, &wheel);
    }
    const double expected = 1.44 * std::pow(1.12, 5);
    QVERIFY2(qAbs(f.frame->currentZoom() - expected) < 0.05 * expected,
             qPrintable(QString::number(f.frame->currentZoom())));
    QCOMPARE(f.view->glZoom(), float(f.frame->currentZoom()));

    // Back down with a click left of the handle: a fifth less.
    const double before = f.frame->currentZoom();
    QTest::mouseClick(&f.slider, Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, f.slider.height() / 2));
    QVERIFY2(qAbs(f.frame->currentZoom() - 0.8 * before) < 0.01,
             qPrintable(QString::number(f.frame->currentZoom())));
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomBetween);
}

void TestIQOpenGLImageFrame::wheelZoomIsFollowed()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(800, 400));
    sendWheel(f.view, QPoint(30, 70), 120);
    QCOMPARE(f.frame->currentZoom(), double(1.12f));
    QCOMPARE(f.slider.value(), 1.12);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomBetween);

    f.frame->zoomIn();
    QCOMPARE(f.frame->currentZoom(), 1.2 * double(1.12f));
    QVERIFY(qAbs(f.view->glZoom() - 1.344f) < 1e-5f);

    // Wheeling to the limit disables Zoom In.
    for (int i = 0; i < 30; ++i)
        sendWheel(f.view, QPoint(30, 70), 120);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomMaximum);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual fit out"));
}

void TestIQOpenGLImageFrame::dragZoomIsNotReported()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(800, 400));
    sendMouse(f.view, QEvent::MouseButtonPress, QPoint(100, 80), Qt::MiddleButton,
              Qt::MiddleButton);
    sendMouse(f.view, QEvent::MouseMove, QPoint(100, 20), Qt::NoButton, Qt::MiddleButton);
    sendMouse(f.view, QEvent::MouseButtonRelease, QPoint(100, 20), Qt::MiddleButton,
              Qt::NoButton);
    QCOMPARE(f.view->glZoom(), 1.2f);
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.slider.value(), 1.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomFit);
}

void TestIQOpenGLImageFrame::zoomFitResets()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(800, 400));
    sendMouse(f.view, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    sendMouse(f.view, QEvent::MouseMove, QPoint(90, 20), Qt::NoButton, Qt::LeftButton);
    sendMouse(f.view, QEvent::MouseButtonRelease, QPoint(90, 20), Qt::LeftButton, Qt::NoButton);
    f.frame->zoomIn();
    f.frame->zoomIn();
    QVERIFY(f.view->glTranslationX() != 0.0f);

    f.frame->zoomFit();
    QCOMPARE(f.view->glZoom(), 1.0f);
    QCOMPARE(f.view->glTranslationX(), 0.0f);
    QCOMPARE(f.view->glTranslationY(), 0.0f);
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.slider.value(), 1.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomFit);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual in"));
}

void TestIQOpenGLImageFrame::deletingThePageDeletesTheView()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    auto *frame = new IQOpenGLImageFrame(page);
    pageLayout->addWidget(frame);
    frame->attachView(new QVBoxLayout(frame));
    page->resize(200, 100);
    page->show();
    QPointer<QOpenGLImageWindow> view = findView();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    frame->setImage(filledImage(40, 20));

    delete page;
    QVERIFY(view.isNull());
    QCOMPARE(findView(), nullptr);
}

// A page's large mosaic stays one image: the view keeps the page's pixels
// and holds a reduced level of them, with full-resolution pieces at the
// actual size. (What the pieces show is checked on the view itself, whose
// frames the view's test reads back as they are drawn.)
void TestIQOpenGLImageFrame::largeImageIsSharedAndPiecedAtActualSize()
{
    Fixture f;
    QVERIFY(f.setUp());
    const qint64 budget = 4 << 20;
    f.view->setTextureBudget(budget);
    QImage image(4000, 2000, QImage::Format_ARGB32);
    image.fill(qRgb(200, 120, 40));
    f.frame->setImage(image);
    QCOMPARE(f.frame->image()->constBits(), image.constBits());
    QVERIFY(f.view->reducedLevel() > 0);
    const qint64 atFit = f.view->textureBytes();
    QVERIFY(atFit > 0 && atFit <= budget / 3);

    f.frame->zoomActual();
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomActualSize);
    // Frames until every piece the view needs is there: at 200 x 100, one
    // to four pieces of 512 at full size.
    for (int i = 0; i < 200; ++i) {
        QSignalSpy swapped(f.view, &QOpenGLWindow::frameSwapped);
        f.view->update();
        QVERIFY(swapped.wait(5000));
        if (f.view->pendingPieces() == 0)
            break;
    }
    QCOMPARE(f.view->pendingPieces(), 0);
    QVERIFY(f.view->textureBytes() > atFit);
    QVERIFY(f.view->textureBytes() <= atFit + 4 * (qint64(512 * 512 * 4) * 4 / 3 + 4));
    QCOMPARE(f.frame->image()->constBits(), image.constBits());

    // Clearing the page releases every texture.
    f.frame->clearImage();
    QCOMPARE(f.view->textureBytes(), qint64(0));
}

// Live updates replace the image without a return to the fit; the slider,
// the zoom state and the actions follow what the view keeps.
void TestIQOpenGLImageFrame::replacingKeepsTheZoomInStep()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(400, 200)); // maxZoom 4
    f.frame->zoomIn();
    f.frame->zoomIn();
    // As the view holds it, and reports it after a replacement.
    const double zoom = double(float(f.frame->currentZoom()));
    QVERIFY(zoom > 1.4 && zoom < 1.5);
    f.view->setGlTranslationX(-20.0f);
    QSignalSpy shown(f.frame.get(), &IQOpenGLImageFrame::imageShown);

    // The same size: nothing moves.
    f.frame->replaceImage(filledImage(400, 200));
    QVERIFY(shown.wait(5000));
    QCOMPARE(f.frame->currentZoom(), zoom);
    QVERIFY(qAbs(f.slider.value() - zoom) < 1e-3);
    QCOMPARE(f.view->glTranslationX(), -20.0f);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomBetween);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual fit in out"));

    // Twice the columns: the same zoom against the fit, a higher limit.
    f.frame->replaceImage(filledImage(800, 200)); // maxZoom 8
    QVERIFY(shown.wait(5000));
    QCOMPARE(f.frame->shownSize(), QSize(800, 200));
    QCOMPARE(f.slider.maximum(), 8.0);
    QCOMPARE(f.frame->currentZoom(), zoom);
    QVERIFY(qAbs(f.slider.value() - zoom) < 1e-3);

    // At the largest zoom, back to a smaller image: held at its limit.
    f.frame->zoomIn();
    f.frame->zoomActual();
    f.view->zoomAroundCenter(8.0f);
    f.frame->replaceImage(filledImage(400, 200));
    QVERIFY(shown.wait(5000));
    QCOMPARE(f.view->glZoom(), 4.0f);
    QCOMPARE(f.slider.maximum(), 4.0);
    QCOMPARE(f.slider.value(), 4.0);
    QCOMPARE(f.frame->currentZoom(), 4.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomMaximum);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual fit out"));

    // setImage still returns to the fit.
    f.frame->setImage(filledImage(400, 200));
    QCOMPARE(f.frame->currentZoom(), 1.0);
    QCOMPARE(f.slider.value(), 1.0);
}

// A preview is zoomed and pointed at as the full image it stands for; a
// first one is shown at the fit, and the images and previews after it take
// its place where the view is.
void TestIQOpenGLImageFrame::previewStandsForItsFullSize()
{
    Fixture f;
    QVERIFY(f.setUp());
    QSignalSpy shown(f.frame.get(), &IQOpenGLImageFrame::imageShown);
    f.frame->showPreview(filledImage(40, 20), QSize(400, 200));
    QVERIFY(shown.wait(5000));
    QVERIFY(f.frame->isPreview());
    QCOMPARE(f.frame->shownSize(), QSize(400, 200));
    QCOMPARE(f.frame->image()->size(), QSize(40, 20));
    QCOMPARE(f.slider.maximum(), 4.0);
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomFit);
    QCOMPARE(f.enabledActions(), QStringLiteral("actual in"));
    QCOMPARE(f.frame->imagePointAt(QPoint(150, 25)), QPointF(300.0, 50.0));

    f.frame->zoomActual(); // zoom 2: one image pixel per view pixel
    const QPointF atActualSize = f.frame->imagePointAt(QPoint(150, 25));
    QCOMPARE(atActualSize, QPointF(250.0, 75.0));
    f.frame->replaceImage(filledImage(400, 200));
    QVERIFY(shown.wait(5000));
    QVERIFY(!f.frame->isPreview());
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomActualSize);
    QCOMPARE(f.frame->imagePointAt(QPoint(150, 25)), atActualSize);
    QCOMPARE(f.frame->textureBudget(), QOpenGLImageWindow::DefaultTextureBudget);

    // The next preview takes the full image's place where the view is too.
    f.frame->showPreview(filledImage(40, 20), QSize(400, 200));
    QVERIFY(shown.wait(5000));
    QVERIFY(f.frame->isPreview());
    QCOMPARE(f.frame->zoomState(), IQOpenGLImageFrame::ZoomActualSize);
    QCOMPARE(f.frame->imagePointAt(QPoint(150, 25)), atActualSize);
}

// Whatever the page calls, a new image asks for one frame, whose swap is
// announced once: the live page times its updates by it. (Frames the X
// server asks for, when other windows on the display uncover the view, are
// not counted.)
void TestIQOpenGLImageFrame::eachImageIsDrawnOnce_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QSize>("size");

    for (const QString &call : {QStringLiteral("setImage"), QStringLiteral("setImage prepared"),
                                QStringLiteral("replaceImage"), QStringLiteral("showPreview")}) {
        QTest::newRow(qPrintable(call + QStringLiteral(", same size"))) << call << QSize(400, 200);
        QTest::newRow(qPrintable(call + QStringLiteral(", another size")))
            << call << QSize(2000, 1500);
    }
}

void TestIQOpenGLImageFrame::eachImageIsDrawnOnce()
{
    QFETCH(QString, call);
    QFETCH(QSize, size);

    Fixture f;
    QVERIFY(f.setUp());
    f.frame->setImage(filledImage(400, 200));
    f.frame->zoomIn();
    // The frames of the window's first show and of the zoom come first,
    // late on a busy machine.
    UpdateRequestCounter requests;
    f.view->installEventFilter(&requests);
    for (int i = 0; i < 20 && (i == 0 || requests.count > 0); ++i) {
        requests.count = 0;
        QTest::qWait(300);
    }
    QCOMPARE(requests.count, 0);
    QSignalSpy shown(f.frame.get(), &IQOpenGLImageFrame::imageShown);
    const QImage image = filledImage(size.width(), size.height());
    const QImage preview = filledImage(40, 30);
    if (call == QLatin1String("setImage"))
        f.frame->setImage(image);
    else if (call == QLatin1String("setImage prepared"))
        f.frame->setImage(image, QOpenGLImageWindow::prepareLevel(image, f.frame->textureBudget()));
    else if (call == QLatin1String("replaceImage"))
        f.frame->replaceImage(image);
    else
        f.frame->showPreview(preview, size);
    QVERIFY(shown.wait(5000));
    QTest::qWait(300);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(requests.count, 1);
    QCOMPARE(f.frame->shownSize(), size);
}

QTEST_MAIN(TestIQOpenGLImageFrame)

#include "tst_iqopenglimageframe.moc"
