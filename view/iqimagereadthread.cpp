#include "iqimagereadthread.h"

#include "imageguard.h"

IQImageReadThread::IQImageReadThread(const QString &filePath)
    : filePath(filePath)
{
}

void IQImageReadThread::run()
{
    // No format given: it comes from the file name and, when that does not
    // fit the content, from the content itself. Only a regular file whose
    // header promises a picture within the decoding budget is decoded: a
    // FIFO would block for ever and a few kilobytes can claim a picture of
    // many gigabytes.
    // Converted in place where the decoded format allows (RGB32 and
    // premultiplied ARGB32), so that no second copy is held.
    QImage image = ImageGuard::read(filePath);
    if (!image.isNull())
        image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    emit readFinished(image);
}
