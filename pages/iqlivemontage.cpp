#include "iqlivemontage.h"

#include "montageproject.h"
#include "tilelibrary.h"
#include "qopenglimagewindow.h"

#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>

IQLiveMontage::IQLiveMontage(QObject *parent)
    : QObject(parent)
{
}

IQLiveMontage::~IQLiveMontage()
{
    stop(true);
}

void IQLiveMontage::render(const MontageSettings &settings, const QSize &previewCellSize,
                           const MontagePlacement &picks, qint64 textureBudget)
{
    ++newest;
    waiting = Request{settings, previewCellSize, picks, textureBudget};
    hasWaiting = true;
    if (!thread) {
        startNext();
        return;
    }
    // A preview under way is let finish and shown (a slider dragged shows
    // its mosaic as it moves, instead of each step cancelling the one
    // before); its full mosaic is not made. A full mosaic under way stops.
    running->superseded.store(true);
    if (!running->inPreview.load())
        running->cancel.store(true);
}

void IQLiveMontage::stop(bool wait)
{
    ++newest;
    droppedBefore = newest;
    hasWaiting = false;
    waiting = Request();
    if (!thread)
        return;
    running->cancel.store(true);
    if (wait) {
        thread->disconnect(this);
        thread->wait();
        delete thread;
        thread = nullptr;
    }
}

void IQLiveMontage::startNext()
{
    if (!hasWaiting)
        return;
    hasWaiting = false;
    const Request request = waiting;
    waiting = Request();
    const quint64 serial = newest;
    auto state = std::make_shared<RenderState>();
    running = state;
    thread = QThread::create([this, request, serial, state] { run(request, serial, *state); });
    runningSerial = serial;
    // A thread stop() has waited for and deleted may still have its signal
    // queued: the serial tells it from the thread running now.
    connect(thread, &QThread::finished, this, [this, serial] {
        if (!thread || runningSerial != serial)
            return;
        thread->deleteLater();
        thread = nullptr;
        startNext();
    });
    thread->start();
}

// On the render's own thread.
void IQLiveMontage::run(const Request &request, quint64 serial, RenderState &state)
{
    std::atomic_bool *const cancel = &state.cancel;
    MontageProject *project = MontageProject::instance();
    const QRandomGenerator start = project->random();
    const QSize cellSize(request.settings.tileWidth, request.settings.tileHeight);
    // The picks given at the full cell size.
    const auto atFullSize = [&cellSize](const MontagePlacement &placement) {
        return placement.isEmpty() ? placement
                                   : MontagePlacement(placement.columns(), placement.rows(), cellSize,
                                                      placement.interlaced(), placement.picks(),
                                                      placement.tilePaths());
    };

    MontageDrawing drawing;
    drawing.picks = request.picks;
    // A mosaic of moderate size whose cells are all in memory is made about
    // as fast as its preview: it comes at once. The cells count as in
    // memory when the last full mosaic of the same cells and tiles decoded
    // nothing (asking the cache about every tile would cost as much as the
    // composition).
    const MontageGeometry geometry = project->geometry(request.settings);
    const bool warm = warmCells.crop == request.settings.crop && warmCells.cellSize == cellSize
                      && warmCells.tiles == project->tilePaths();
    const bool previews = request.previewCellSize.isValid()
                          && (geometry.width * geometry.height > DirectPixels || !warm);
    if (previews) {
        drawing.previewCellSize = request.previewCellSize;
        state.inPreview.store(true);
        QImage preview;
        const bool made = project->compose(request.settings, preview, MontageProgress(), cancel, drawing);
        state.inPreview.store(false);
        if (!made) {
            if (!cancel->load())
                deliverFailure(serial, project->lastFailure());
            return;
        }
        const MontagePlacement picks = atFullSize(project->lastPlacement());
        // The full mosaic draws the preview's picks, unless they were made
        // from the preview's own cells by colour: it picks anew then.
        drawing.picks = project->lastPicksExact() ? picks : MontagePlacement();
        // The full mosaic starts once the preview is shown, so that the
        // mosaic shown before has been let go: the largest mosaics are
        // never held twice.
        auto shown = std::make_shared<QSemaphore>();
        deliver(serial, preview, picks, request.settings, false, shown);
        preview = QImage();
        // Overtaken while it was made: the preview stands for these
        // options until the newer ones come.
        if (state.superseded.load())
            return;
        while (!shown->tryAcquire(1, 20)) {
            if (cancel->load()) {
                project->random() = start;
                return;
            }
        }
        drawing.previewCellSize = QSize();
    }
    QImage mosaic;
    TileLibrary *const library = project->tileLibrary();
    const TileLibrary::Statistics before = library ? library->statistics() : TileLibrary::Statistics();
    const bool made = project->compose(request.settings, mosaic, MontageProgress(), cancel, drawing);
    if (made && library) {
        const TileLibrary::Statistics after = library->statistics();
        warmCells = after.decodes == before.decodes && after.diskHits == before.diskHits
            ? WarmCells{cellSize, request.settings.crop, project->tilePaths()} : WarmCells();
    }
    if (cancel->load()) {
        // Neither the preview nor this render counts: the random sequence
        // goes back to where it was before either.
        project->random() = start;
        return;
    }
    if (!made) {
        deliverFailure(serial, project->lastFailure());
        return;
    }
    // The view's reduced level of a mosaic too large for its textures is
    // made here, not on the GUI thread.
    const PreparedImageLevel level = request.textureBudget > 0
        ? QOpenGLImageWindow::prepareLevel(mosaic, request.textureBudget) : PreparedImageLevel();
    deliver(serial, mosaic, project->lastPlacement(), request.settings, true, nullptr, level);
}

void IQLiveMontage::deliver(quint64 serial, const QImage &image, const MontagePlacement &placement,
                            const MontageSettings &settings, bool exact, const std::shared_ptr<QSemaphore> &shown,
                            const PreparedImageLevel &level)
{
    // Handed to the GUI thread, where a newer request makes it stale.
    QMetaObject::invokeMethod(
        this,
        [this, serial, image, placement, settings, exact, shown, level] {
            // The full mosaic of the newest request only; a preview also of
            // an older one overtaken while it was made, unless something
            // newer is shown already or the renders were stopped since.
            const bool current = exact ? serial == newest : serial > shownSerial && serial > droppedBefore;
            if (current) {
                shownSerial = serial;
                emit rendered(image, placement, settings, exact, level);
            }
            if (shown)
                shown->release();
        },
        Qt::QueuedConnection);
}

void IQLiveMontage::deliverFailure(quint64 serial, int failure)
{
    QMetaObject::invokeMethod(
        this,
        [this, serial, failure] {
            if (serial == newest)
                emit failed(failure);
        },
        Qt::QueuedConnection);
}
