#include "iqimagereadthread.h"

#include <QImageReader>

IQImageReadThread::IQImageReadThread(const QString &filePath)
    : filePath(filePath)
{
}

void IQImageReadThread::run()
{
    // No format given: it comes from the file name and, when that does not
    // fit the content, from the content itself.
    QImageReader reader(filePath);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        emit readFinished(image);
    else
        emit readFinished(image.convertToFormat(QImage::Format_ARGB32));
}
