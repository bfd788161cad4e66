#include "iqimagesavethread.h"

#include "imagefilewriter.h"

IQImageSaveThread::IQImageSaveThread(const QImage &image, const QString &filePath)
    : image(image)
    , filePath(filePath)
{
}

void IQImageSaveThread::run()
{
    QString error;
    const bool saved = ImageFileWriter::write(image, filePath, &error);
    emit saveFinished(saved, error);
}
