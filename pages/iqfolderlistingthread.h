#pragma once

#include <QRunnable>
#include <QStringList>
#include <QThread>

#include <atomic>

// Lists the tile pictures of folders (and dropped files) for the tiles page
// on a worker thread, so that a folder of thousands of files never holds up
// the window. Started as its own thread; the pictures are announced in
// batches, in the order FolderListing gives them, as they are found.
class IQFolderListingThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    // `paths`: folders and files, walked in this order.
    explicit IQFolderListingThread(const QStringList &paths, QObject *parent = nullptr);

    void run() override;

    // Whether `fileName` has the suffix of a picture format Qt reads: the
    // test that decides which files of a folder are added.
    static bool isPictureName(const QString &fileName);

public slots:
    // Stops the listing at the next batch; nothing more is announced.
    void abort();

signals:
    // The next pictures found, emitted from the worker thread.
    void picturesFound(QStringList paths);

private:
    QStringList paths;
    std::atomic_bool aborted{false};
};
