#pragma once

#include "montageplacement.h"
#include "montagesettings.h"
#include "preparedimagelevel.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <memory>

class QSemaphore;
class QThread;

// Renders the mosaic of the options as they change, off the GUI thread:
// first a preview with small cells, then the full mosaic with the same
// picks. One render runs at a time; a new request replaces one still
// waiting and cancels the full mosaic under way, so a change that cannot
// be kept up with is skipped rather than queued. A preview under way is
// finished and shown (so a slider dragged shows its mosaic as it moves),
// never after a newer result; a full mosaic is shown only for the newest
// request. A render that is cancelled leaves the tile picker's random
// sequence as it found it, as the Cancel button of a generation does.
//
// The renders use the project's composition, which does one thing at a
// time: whoever composes or changes the project's tiles meanwhile calls
// stop(true) first.
class IQLiveMontage : public QObject
{
    Q_OBJECT

public:
    // Mosaics of at most this many pixels whose cells are all in memory
    // come without a preview.
    static constexpr qint64 DirectPixels = 6000000;

    explicit IQLiveMontage(QObject *parent = nullptr);
    // Stops the render running and waits for it.
    ~IQLiveMontage() override;

    // Renders the mosaic of `settings`: with a valid `previewCellSize`, a
    // preview with cells of that size first. `picks` (those of a mosaic of
    // the same grid) keeps every tile in its cell; empty, or of another
    // grid, the tiles are picked anew.
    // The full mosaic comes with the reduced level a view of
    // `textureBudget` holds of it, made on the render's thread (none for 0).
    void render(const MontageSettings &settings, const QSize &previewCellSize, const MontagePlacement &picks,
                qint64 textureBudget = 0);
    // Drops the waiting request and cancels the running render; with
    // `wait`, returns only once no render runs any more.
    void stop(bool wait);
    bool isRendering() const { return thread != nullptr; }

signals:
    // A result of the newest request: the preview (`exact` false) or the
    // full mosaic, the options it shows and its picks, given at the full
    // mosaic's cell size, whatever the size of the preview's cells.
    void rendered(const QImage &image, const MontagePlacement &placement, const MontageSettings &settings,
                  bool exact, const PreparedImageLevel &level);
    // The newest request made no mosaic (a MontageProject::Failure other
    // than Cancelled).
    void failed(int failure);


private:
    // What the GUI thread tells the render running, and the reverse.
    struct RenderState
    {
        std::atomic_bool cancel{false};
        std::atomic_bool superseded{false}; // a newer request waits
        std::atomic_bool inPreview{false};
    };
    struct Request
    {
        MontageSettings settings;
        QSize previewCellSize;
        MontagePlacement picks;
        qint64 textureBudget = 0;
    };

    void startNext();
    void run(const Request &request, quint64 serial, RenderState &state);
    // Hands a result to the GUI thread; `shown`, when given, is released
    // once it has been shown (or found stale).
    void deliver(quint64 serial, const QImage &image, const MontagePlacement &placement,
                 const MontageSettings &settings, bool exact,
                 const std::shared_ptr<QSemaphore> &shown = std::shared_ptr<QSemaphore>(),
                 const PreparedImageLevel &level = PreparedImageLevel());
    void deliverFailure(quint64 serial, int failure);

    QThread *thread = nullptr;
    std::shared_ptr<RenderState> running;
    bool hasWaiting = false;
    Request waiting;
    quint64 newest = 0; // the serial of the newest request
    quint64 runningSerial = 0; // the serial of the request the thread renders
    quint64 shownSerial = 0;   // of the newest result shown
    // The cells, crop and tiles of the last full mosaic that decoded no
    // tile; used by the render threads only, one after the other.
    struct WarmCells
    {
        QSize cellSize;
        int crop = -1;
        QStringList tiles;
    };
    WarmCells warmCells;
    quint64 droppedBefore = 0; // results of requests up to this one are dropped
};
