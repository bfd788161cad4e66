/*
 * Runs one compose call of the project on this thread, turning its progress into whole percentages
 * and emitting the finished image, null or not, once at the end.
 */
#include "iqmontagethread.h"

#include "montageproject.h"

IQMontageThread::IQMontageThread(MontageProject *project, const MontageSettings &settings,
                                 const MontageDrawing &drawing)
    : QThread(nullptr)
    , settings(settings)
    , drawing(drawing)
    , project(project)
{
}

IQMontageThread::~IQMontageThread() = default;

void IQMontageThread::cancel()
{
    cancelled = true;
}

void IQMontageThread::run()
{
    QImage image;
    int shown = -1;
    const MontageProgress progress = [this, &shown](qint64 done, qint64 total) {
        // A total of zero reports 100; 37 of 80 gives 46, and because shown starts at -1 and only
        // grows, each percentage is emitted once.
        const int percent = total > 0 ? int(done * 100 / total) : 100;
        if (percent > shown) {
            shown = percent;
            emit montageProgress(percent);
        }
    };
    project->compose(settings, image, progress, &cancelled, drawing);
    emit montageFinished(image);
}
