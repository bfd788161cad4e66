#pragma once

#include "montageplacement.h"

#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

#include <atomic>

// Writes one image to a file on a worker thread, in the format that the file
// name's suffix names, with the format's default settings. The file is
// written under a temporary name in the target folder and renamed over the
// target only once complete, so a failed save neither leaves a partial file
// nor harms a file that was there. Formats without transparency (JPEG, BMP)
// receive the image flattened onto white. A path ending in a slash names a
// folder: the image is written there as a zoomable web page, in the same
// safe manner (see ZoomablePageWriter). Started as its own thread (or
// handed to a thread pool: run() serves both), it emits saveFinished once,
// from its own thread, at the end of run().
class IQImageSaveThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQImageSaveThread(const QImage &image, const QString &filePath);
    // The file records `dotsPerInch` as its resolution.
    IQImageSaveThread(const QImage &image, const QString &filePath, int dotsPerInch);

    // Which photo each cell holds, for the names a zoomable web page shows.
    void setPlacement(const MontagePlacement &placement);

    void run() override;

public slots:
    // Asks the running save to stop; safe from any thread. A save stopped
    // this way reports saved false, leaves a file that was there untouched
    // and leaves no temporary file behind.
    void cancel();

signals:
    // `saved` tells whether the file was written; when it was not, `error`
    // is a message for the user naming the file and the cause.
    void saveFinished(bool saved, QString error);
    // How far the writing has come, 0 to 100, emitted from the task's thread
    // each time the percentage grows.
    void saveProgress(int percent);

private:
    QImage image;
    QString filePath;
    int dotsPerInch;
    MontagePlacement placement;
    std::atomic_bool cancelled{false};
};
