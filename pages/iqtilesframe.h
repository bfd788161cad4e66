#pragma once

#include <QFrame>
#include <QHash>
#include <QTimer>
#include <QVector>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QThreadPool>

#include <atomic>

class QDropEvent;
class QListWidgetItem;
class QMimeData;
class IQFolderListingThread;
class IQTileReadingThread;
namespace Ui { class IQTilesFrame; }

// Step 2 of the wizard: the user builds the list of tile files. Each file
// becomes a row at once, with its name; its thumbnail is made on the page's
// own thread pool and arrives later. Next hands the paths to the project.
class IQTilesFrame : public QFrame
{
    Q_OBJECT

public:
    // Item data roles of a row besides its name and thumbnail.
    enum {
        TileTaskRole = Qt::UserRole + 1, // the row's pending IQTileReadingThread*, if any
        TilePathRole = Qt::UserRole + 2, // the full path (QString)
        // What keeps the file from serving as a tile (int, a
        // PictureProblem::Kind); none until its thumbnail has been made.
        TileProblemRole = Qt::UserRole + 3,
        // The folder the file was found in by Add Folder or a drop (QString),
        // empty for a file added alone.
        TileFolderRole = Qt::UserRole + 4,
        // Where the thumbnail canvas shows the picture and the part of it
        // the mosaic keeps (QRectF, canvas coordinates); none until known.
        TilePictureRole = Qt::UserRole + 5,
        TileKeptRole = Qt::UserRole + 6,
        // The row's own number, by which its crop frame finds it.
        TileSerialRole = Qt::UserRole + 7
    };

    explicit IQTilesFrame(QWidget *parent = nullptr);
    ~IQTilesFrame() override;

    // Asks for tile files (starting in the remembered tile folder) and
    // appends them.
    void selectTiles();
    // Appends one row per path, in order, and queues its thumbnail.
    // `folders`, when given, names for each path the folder it was found in.
    void addTiles(const QStringList &paths, const QStringList &folders = QStringList());
    // Replaces the whole list, stopping the folders still being read.
    void setTiles(const QStringList &paths, const QStringList &folders);
    // Asks for a folder (starting in the remembered tile folder) and adds
    // its pictures and those of its subfolders.
    void selectFolder();
    // Adds the pictures of folders and the picture files among `paths`, in
    // their order, as a worker thread finds them (see FolderListing); rows
    // follow in batches. Later calls wait for the earlier ones.
    void addFolders(const QStringList &paths);
    // Whether folders are still being read; Next waits until they are.
    bool isAddingFolders() const { return listing != nullptr; }
    // The paths of the rows, in row order.
    const QStringList &chosenPaths() const { return tilePaths; }
    // Removes every row of the file `path`, as Remove does; returns how
    // many there were.
    int leaveOut(const QString &path);
    // For each of chosenPaths(), the folder it was added from, or an empty
    // string for a file added alone.
    const QStringList &chosenFolders() const { return tileFolders; }
    // How many rows have been found unusable so far (not a picture,
    // damaged, too large, unreadable, missing).
    int unusableCount() const;
    // The icon of a row whose file has `problem`: `thumbnail` (what could
    // be read of it, or an empty canvas) with the warning sign of the style.
    static QIcon markedIcon(const QImage &thumbnail, int problem);

    // The local folders and picture files of a drag, in its order; empty
    // when it holds none (other files, or places that are not local).
    static QStringList droppedTiles(const QMimeData *mime);

    // The cell size and crop of the next mosaic: each thumbnail frames the
    // part of its picture they keep (20 x 20 and the centre crop at first).
    void setTileCut(const QSize &cellSize, int crop);
    QSize tileCutCellSize() const { return cutCellSize; }
    int tileCutCrop() const { return cutCrop; }

signals:
    void back(QFrame *frame);
    void next(QFrame *frame);
    // Every folder asked for so far has been read and its rows added.
    void foldersAdded();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_backButn_clicked();
    void on_selectTileButn_clicked();
    void on_nextButn_clicked();
    void on_removeTileButn_clicked();
    void on_addFolderButn_clicked();
    // A TileCropTask's answer for the row numbered `serial`; dropped when
    // the cut has changed since it was asked (`generation`).
    void cropFrameFound(quint64 serial, int generation, QRectF picture, QRectF kept);

private:
    // A thumbnail delivered by its task, waiting to be shown in its row.
    struct DeliveredThumbnail
    {
        quint64 serial; // the row's TileSerialRole
        QIcon icon;
        int problem;    // a PictureProblem::Kind
        QSize pictureSize;
    };

    // Takes a task's thumbnail; it is shown with the others delivered
    // meanwhile, so that adding many photos does not update the list for
    // each one.
    void setTileIcon(QIcon tileIcon, int index);
    // Shows the thumbnails delivered, as many as fit in a short stretch of
    // the GUI thread's time, and comes back for the rest.
    void showDeliveredThumbnails();
    // Whether a row is usable or may be (not checked yet; its header is
    // read here); the message naming the problems when none is.
    bool hasUsableTile(QString *problems);
    void updateRemoveButton();
    void removeRows(const QList<QListWidgetItem *> &rows);
    // Queues the crop frame of a row whose thumbnail is there; while the
    // page is hidden it only notes that frames are owed.
    void findCropFrame(QListWidgetItem *row);
    void findCropFrames();
    void updateNextButton();
    void updateTileCount();
    void startNextListing();
    void listingFinished();
    // Takes a drag or drop event from outside the list; true when handled.
    bool handleDrag(QDropEvent *event, bool drop);
    QListWidgetItem *rowOfTask(IQTileReadingThread *task, int index) const;
    static IQTileReadingThread *taskOf(const QListWidgetItem *row);

    Ui::IQTilesFrame *ui;
    QThreadPool threadPool;
    QStringList tilePaths;
    QStringList tileFolders;
    // Folders waiting to be read, one entry per addFolders() call, and the
    // listing running now with the number of pictures it has found.
    QList<QStringList> pendingFolders;
    IQFolderListingThread *listing = nullptr;
    int listingFound = 0;
    // Counts the lists replaced by setTiles: batches of a listing stopped
    // then may still be on their way and are dropped.
    int listSerial = 0;
    // The list's current row while the focus is outside the list.
    QPersistentModelIndex focusRow;
    // The cut the frames show, a number that changes with it, and the rows
    // by their own numbers.
    QSize cutCellSize{20, 20};
    int cutCrop = 0;
    std::atomic_int cutGeneration{0};
    // Frames are found only while the page shows: set when some are owed.
    bool framesOwed = false;
    quint64 lastSerial = 0;
    QHash<quint64, QListWidgetItem *> rowsBySerial;
    QVector<DeliveredThumbnail> deliveredThumbnails;
    QTimer thumbnailBatch;
};
