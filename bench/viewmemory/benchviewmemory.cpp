// Measuring driver of the view memory benchmark (run.sh drives it):
//   benchviewmemory MODE BACKGROUND TILE_DIR COLUMNS TILE_SIZE
// composes a mosaic as Tesselon does, shows it on the real mosaic page and
// moves its view as a user looking at it would: the fit, the actual size in
// the middle and at the four corners, the largest zoom, and two zooms in
// between. MODE "full" holds the mosaic in full-size textures with their
// mipmaps, as the view did before it had a texture budget; "reduced" uses
// the view's default budget. Prints one line:
//   "mode width height bufferBytes startRss composedRss composePeak
//    fitRss walkRss showPeak peak textureBytes frames seconds showSeconds"
// (bytes; composePeak is the peak resident size up to the end of the
// composition, showPeak the peak while the page showed the mosaic, peak the
// whole run's; frames and seconds are those of the walk, showSeconds the
// time from handing the mosaic to the page to its first complete frame).

#include "iqmontageframe.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "qopenglimagewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// A field of /proc/self/status in bytes (VmRSS, VmHWM).
qint64 statusBytes(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Starts the peak resident size anew from the present size.
bool resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

QOpenGLImageWindow *findView()
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (auto *view = qobject_cast<QOpenGLImageWindow *>(window))
            return view;
    }
    return nullptr;
}

int frames = 0;

// Draws frames until the view has every piece it needs.
bool settle(QOpenGLImageWindow *view)
{
    for (int i = 0; i < 1000; ++i) {
        QEventLoop loop;
        QObject::connect(view, &QOpenGLWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        view->update();
        loop.exec();
        ++frames;
        if (view->pendingPieces() == 0)
            return true;
    }
    return false;
}

// Zooms so that one mosaic pixel covers `ratio` window pixels (1: the
// actual size, 2: the largest zoom), with mosaic point `at` in the middle.
void look(QOpenGLImageWindow *view, double ratio, QPointF at)
{
    const QSize size = view->image().size();
    const ImageFit::Fit fit = ImageFit::fitImage(view->width(), view->height(), size.width(),
                                                 size.height());
    const float zoom = float(ratio / double(fit.scale));
    view->setGlZoom(zoom);
    const float z = view->glZoom();
    view->setGlTranslationX(float(view->width()) / 2.0f / z - float(fit.left)
                            - fit.scale * float(at.x()));
    view->setGlTranslationY(float(view->height()) / 2.0f / z - float(fit.top)
                            + fit.scale * float(at.y()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: benchviewmemory full|reduced BACKGROUND TILE_DIR COLUMNS TILE_SIZE\n");
        return 2;
    }
    const bool full = args.at(1) == QLatin1String("full");
    const qint64 startRss = statusBytes("VmRSS");

    MontageProject *project = MontageProject::instance();
    if (!project->setBackgroundFile(args.at(2))) {
        std::fprintf(stderr, "cannot read the background\n");
        return 1;
    }
    QStringList tiles;
    const QDir dir(args.at(3));
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")},
                                             QDir::Files, QDir::Name))
        tiles << dir.filePath(name);
    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.columnCount = args.at(4).toInt();
    settings.tileWidth = settings.tileHeight = args.at(5).toInt();

    IQMontageFrame page;
    page.resize(1280, 800);
    page.showPage();
    QOpenGLImageWindow *view = findView();
    if (!view) {
        std::fprintf(stderr, "no view\n");
        return 1;
    }
    if (full)
        view->setTextureBudget(0);

    QImage mosaic;
    if (!project->compose(settings, mosaic, MontageProgress()) || mosaic.isNull()) {
        std::fprintf(stderr, "no mosaic\n");
        return 1;
    }
    const qint64 composedRss = statusBytes("VmRSS");
    const qint64 composePeak = statusBytes("VmHWM");
    if (!resetPeak())
        std::fprintf(stderr, "cannot reset the peak resident size\n");

    QElapsedTimer shown;
    shown.start();
    page.setMontageImage(mosaic);
    if (!settle(view))
        return 1;
    const double showSeconds = shown.elapsed() / 1000.0;
    const qint64 fitRss = statusBytes("VmRSS");

    frames = 0;
    QElapsedTimer timer;
    timer.start();
    const QSizeF size = mosaic.size();
    const double w = size.width();
    const double h = size.height();
    const QPointF middle(w / 2, h / 2);
    // Half a window from each corner, at the actual size.
    const double dx = view->width() / 2.0 + 1;
    const double dy = view->height() / 2.0 + 1;
    const struct
    {
        double ratio;
        QPointF at;
    } stops[] = {{1.0, middle},
                 {1.0, QPointF(dx, dy)},
                 {1.0, QPointF(w - dx, dy)},
                 {1.0, QPointF(dx, h - dy)},
                 {1.0, QPointF(w - dx, h - dy)},
                 {2.0, middle},
                 {0.3, QPointF(w / 3, h / 3)},
                 {0.6, QPointF(2 * w / 3, h / 2)}};
    for (const auto &stop : stops) {
        look(view, stop.ratio, stop.at);
        if (!settle(view))
            return 1;
    }
    const double seconds = timer.elapsed() / 1000.0;
    const qint64 walkRss = statusBytes("VmRSS");

    std::printf("%s %d %d %lld %lld %lld %lld %lld %lld %lld %lld %lld %d %.3f %.3f\n",
                full ? "full" : "reduced", mosaic.width(), mosaic.height(),
                static_cast<long long>(mosaic.sizeInBytes()), static_cast<long long>(startRss),
                static_cast<long long>(composedRss), static_cast<long long>(composePeak),
                static_cast<long long>(fitRss), static_cast<long long>(walkRss),
                static_cast<long long>(statusBytes("VmHWM")),
                static_cast<long long>(qMax(composePeak, statusBytes("VmHWM"))),
                static_cast<long long>(view->textureBytes()), frames, seconds, showSeconds);
    return 0;
}
