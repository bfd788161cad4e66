#pragma once

#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

// Reads one image file on a worker thread. Started as its own thread (or
// handed to a thread pool: run() serves both), it emits readFinished once,
// from its own thread, at the end of run().
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQImageReadThread(const QString &filePath);

    void run() override;

signals:
    // The image turned upright as its metadata asks and converted to
    // QImage::Format_ARGB32; a null image when the file could not be read
    // or was refused (not a regular file, or too large to decode).
    void readFinished(QImage image);

private:
    QString filePath;
};
