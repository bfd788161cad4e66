#pragma once

#include "montagesettings.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

class MontageProject;

// Runs one mosaic generation on its own thread and delivers the mosaic with
// montageFinished, exactly once; a null image means no mosaic could be made.
// Start it with QThread::start and let QThread::finished delete it.
class IQMontageThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    // Keeps a copy of `settings`; later edits of the caller's record do not
    // reach the task. The project is not owned.
    IQMontageThread(MontageProject *project, const MontageSettings &settings);
    ~IQMontageThread() override;

    void run() override;

signals:
    void montageFinished(QImage image);

private:
    MontageSettings settings;
    MontageProject *project;
};
