#pragma once

#include "montageproject.h"
#include "montagesettings.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

#include <atomic>

class MontageProject;

// Runs one mosaic generation on its own thread and delivers the mosaic with
// montageFinished, exactly once; a null image means no mosaic could be made
// (the project's lastFailure tells why, Cancelled after cancel()).
// Start it with QThread::start and let QThread::finished delete it.
class IQMontageThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    // Keeps a copy of `settings`; later edits of the caller's record do not
    // reach the task. The project is not owned.
    IQMontageThread(MontageProject *project, const MontageSettings &settings,
                    const MontageDrawing &drawing = MontageDrawing());
    ~IQMontageThread() override;

    void run() override;

public slots:
    // Asks the running generation to stop; safe from any thread. A
    // generation stopped this way leaves the project as it found it and
    // delivers a null image.
    void cancel();

signals:
    void montageFinished(QImage image);
    // How far the generation has come, 0 to 100, emitted from the task's
    // thread each time the percentage grows.
    void montageProgress(int percent);

private:
    MontageSettings settings;
    MontageDrawing drawing;
    MontageProject *project;
    std::atomic_bool cancelled{false};
};
