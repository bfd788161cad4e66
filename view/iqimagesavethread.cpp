/*
 * Saves one image on a worker thread. run sends a path ending in '/' to ZoomablePageWriter,
 * together with the placement given beforehand, and any other path to ImageFileWriter with its
 * dots per inch. Progress is reported in whole percentages. cancel sets the flag that both writers
 * receive by pointer.
 */
#include "iqimagesavethread.h"

#include "imagefilewriter.h"
#include "zoomablepagewriter.h"

IQImageSaveThread::IQImageSaveThread(const QImage &image, const QString &filePath)
    : IQImageSaveThread(image, filePath, ImageFileWriter::DefaultDotsPerInch)
{
}

IQImageSaveThread::IQImageSaveThread(const QImage &image, const QString &filePath,
                                     int dotsPerInch)
    : image(image)
    , filePath(filePath)
    , dotsPerInch(dotsPerInch)
{
}

void IQImageSaveThread::setPlacement(const MontagePlacement &cells)
{
    placement = cells;
}

void IQImageSaveThread::cancel()
{
    cancelled = true;
}

void IQImageSaveThread::run()
{
    QString error;
    int shown = -1;
    // A percentage is emitted only when it rises above the last one shown; for example, done 5 of
    // 200 gives 2, and a total of 0 reports 100.
    const auto progress = [this, &shown](qint64 done, qint64 total) {
        const int percent = total > 0 ? int(done * 100 / total) : 100;
        if (percent > shown) {
            shown = percent;
            emit saveProgress(percent);
        }
    };
    const bool saved = filePath.endsWith(QLatin1Char('/'))
            ? ZoomablePageWriter::write(image, filePath, placement, &error, progress, &cancelled)
            : ImageFileWriter::write(image, filePath, &error, dotsPerInch, progress, &cancelled);
    emit saveFinished(saved, error);
}
