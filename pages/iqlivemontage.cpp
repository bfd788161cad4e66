#include "iqlivemontage.h"

#include "montageproject.h"

#include <QRandomGenerator>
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
                           const MontagePlacement &picks)
{
    ++newest;
    waiting = Request{settings, previewCellSize, picks};
    hasWaiting = true;
    if (thread)
        cancelRunning->store(true);
    else
        startNext();
}

void IQLiveMontage::stop(bool wait)
{
    ++newest;
    hasWaiting = false;
    waiting = Request();
    if (!thread)
        return;
    cancelRunning->store(true);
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
    auto cancel = std::make_shared<std::atomic_bool>(false);
    cancelRunning = cancel;
    thread = QThread::create([this, request, serial, cancel] { run(request, serial, cancel); });
    connect(thread, &QThread::finished, this, [this] {
        thread->deleteLater();
        thread = nullptr;
        startNext();
    });
    thread->start();
}

// On the render's own thread.
void IQLiveMontage::run(const Request &request, quint64 serial, const std::shared_ptr<std::atomic_bool> &cancel)
{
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
    if (request.previewCellSize.isValid()) {
        drawing.previewCellSize = request.previewCellSize;
        QImage preview;
        if (!project->compose(request.settings, preview, MontageProgress(), cancel.get(), drawing)) {
            if (!cancel->load())
                deliverFailure(serial, project->lastFailure());
            return;
        }
        const MontagePlacement picks = atFullSize(project->lastPlacement());
        // The full mosaic draws the preview's picks, unless they were made
        // from the preview's own cells by colour: it picks anew then.
        drawing.picks = project->lastPicksExact() ? picks : MontagePlacement();
        deliver(serial, preview, picks, request.settings, false);
        drawing.previewCellSize = QSize();
    }
    QImage mosaic;
    const bool made = project->compose(request.settings, mosaic, MontageProgress(), cancel.get(), drawing);
    if (cancel->load()) {
        // Neither the preview nor this render counts: the random sequence
        // goes back to where it was before either.
        project->random() = start;
        return;
    }
    if (!made)
        deliverFailure(serial, project->lastFailure());
    else
        deliver(serial, mosaic, project->lastPlacement(), request.settings, true);
}

void IQLiveMontage::deliver(quint64 serial, const QImage &image, const MontagePlacement &placement,
                            const MontageSettings &settings, bool exact)
{
    // Handed to the GUI thread, where a newer request makes it stale.
    QMetaObject::invokeMethod(
        this,
        [this, serial, image, placement, settings, exact] {
            if (serial == newest)
                emit rendered(image, placement, settings, exact);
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
