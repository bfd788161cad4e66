// Times what the image view does on the GUI thread when it is given a new
// image, the way the live mosaic page hands over images: setImage (one
// upload in the call), replaceImage (the upload in slices from the event
// loop) and replaceImage with the level prepared ahead. For each: the
// longest stretch the GUI thread did not answer (the gap between ticks of a
// 1 ms timer), the time from the call to the swap of the frame that shows
// the image, and the frames drawn for it; against a plain repaint of the
// same image in the same run.
//
// Usage: benchviewupload [WIDTH HEIGHT [ROUNDS]] (default 2000 1500 20).

#include "qopenglimagewindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

QImage makeImage(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x + seed) & 255, (y * 3 + seed) & 255, (x ^ y) & 255);
    }
    return image;
}

QString stats(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return QStringLiteral("%1 %2").arg(median, 7, 'f', 1).arg(values.first(), 7, 'f', 1);
}

// The longest time between two ticks of a 1 ms timer while it runs.
struct GapMeter
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;

    GapMeter()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        longest = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        longest = qMax(longest, now - last);
        last = now;
    }
    double stop()
    {
        tick();
        timer.stop();
        return longest / 1e6;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int width = args.value(1, QStringLiteral("2000")).toInt();
    const int height = args.value(2, QStringLiteral("1500")).toInt();
    const int rounds = args.value(3, QStringLiteral("20")).toInt();

    QOpenGLImageWindow window;
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    int swapped = 0;
    int shown = 0;
    QObject::connect(&window, &QOpenGLWindow::frameSwapped, [&] { ++swapped; });
    QObject::connect(&window, &QOpenGLImageWindow::imageShown, [&] { ++shown; });

    const QImage images[2] = {makeImage(width, height, 0), makeImage(width, height, 90)};
    const PreparedImageLevel prepared[2] = {
        QOpenGLImageWindow::prepareLevel(images[0], window.textureBudget()),
        QOpenGLImageWindow::prepareLevel(images[1], window.textureBudget())};
    window.setImage(images[1]);
    if (!QTest::qWaitFor([&] { return swapped > 0; }, 5000))
        return 1;

    QTextStream out(stdout);
    out << width << "x" << height << " held at level " << window.reducedLevel()
        << "; ms, median and minimum of " << rounds << " rounds\n";
    out << "mode        longest-gap      call     to-frame  frames\n";
    GapMeter gaps;
    // The reference: a repaint of the same image, no upload.
    {
        QVector<double> gap, toFrame;
        for (int i = 0; i < rounds; ++i) {
            QTest::qWait(50);
            const int before = swapped;
            gaps.start();
            QElapsedTimer timer;
            timer.start();
            window.update();
            if (!QTest::qWaitFor([&] { return swapped > before; }, 5000))
                return 1;
            toFrame << timer.nsecsElapsed() / 1e6;
            QTest::qWait(20);
            gap << gaps.stop();
        }
        out << "repaint     " << stats(gap) << "                  " << stats(toFrame) << "\n";
    }
    for (const QString &mode : {QStringLiteral("setImage"), QStringLiteral("replace"),
                               QStringLiteral("prepared")}) {
        QVector<double> gap, call, toFrame;
        QVector<double> frames;
        for (int i = 0; i < rounds; ++i) {
            QTest::qWait(50);
            const int before = swapped;
            const int shownBefore = shown;
            gaps.start();
            QElapsedTimer timer;
            timer.start();
            if (mode == QLatin1String("setImage"))
                window.setImage(images[i % 2]);
            else if (mode == QLatin1String("replace"))
                window.replaceImage(images[i % 2]);
            else
                window.replaceImage(images[i % 2], prepared[i % 2]);
            call << timer.nsecsElapsed() / 1e6;
            if (!QTest::qWaitFor([&] { return shown > shownBefore; }, 5000))
                return 1;
            toFrame << timer.nsecsElapsed() / 1e6;
            QTest::qWait(100);
            gap << gaps.stop();
            frames << swapped - before;
        }
        out << qSetFieldWidth(12) << Qt::left << mode << qSetFieldWidth(0) << stats(gap) << " "
            << stats(call) << " " << stats(toFrame) << " " << stats(frames) << "\n";
    }
    return 0;
}
