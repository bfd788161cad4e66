/*
 * Composes one mosaic from the project with the copied settings on this thread and emits it; the
 * image stays null whenever composing fails.
 */
#include "iqmontagethread.h"

#include "montageproject.h"

IQMontageThread::IQMontageThread(MontageProject *project, const MontageSettings &settings)
    : QThread(nullptr)
    , settings(settings)
    , project(project)
{
}

IQMontageThread::~IQMontageThread() = default;

void IQMontageThread::run()
{
    QImage image;
    project->compose(settings, image);
    emit montageFinished(image);
}
