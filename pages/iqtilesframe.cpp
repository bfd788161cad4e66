#include "iqtilesframe.h"
#include "ui_iqtilesframe.h"

#include "defaultbuttonkey.h"
#include "imagefiledialogs.h"
#include "iqfolderlistingthread.h"
#include "iqsettings.h"
#include "iqtilereadingthread.h"
#include "messageboxes.h"
#include "montageproject.h"
#include "pictureproblem.h"
#include "tilecrop.h"
#include "tilecropdelegate.h"
#include "tilecroptask.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QMimeData>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QUrl>

namespace {

// How long delivered thumbnails wait to be shown together, and the GUI
// thread's time one batch may take (the rest waits for the next).
constexpr int ThumbnailBatchMs = 40;
constexpr int ThumbnailBatchWorkMs = 15;

} // namespace

IQTilesFrame::IQTilesFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::IQTilesFrame)
{
    ui->setupUi(this);

    ui->topLine->setStyleSheet(QStringLiteral("background-color: black;"));
    ui->bottomLine->setStyleSheet(QStringLiteral("background-color: black;"));

    ui->stepLabel->setText(tr("IDS_2_STEP"));
    ui->backButn->setText(tr("IDS_BACK"));
    ui->selectTileButn->setText(tr("IDS_SELECT_TILES"));
    ui->removeTileButn->setText(tr("IDS_REMOVE_TILE"));
    ui->nextButn->setText(tr("IDS_NEXT"));
    ui->addFolderButn->setText(tr("IDS_ADD_FOLDER"));
    ui->addFolderButn->setToolTip(tr("IDS_ADD_FOLDER_TIP"));
    updateTileCount();

    ui->nextButn->setEnabled(false);
    ui->removeTileButn->setEnabled(false);

    ui->tileListView->setViewMode(QListView::IconMode);
    ui->tileListView->setIconSize(QSize(IQTileReadingThread::CanvasSize,
                                        IQTileReadingThread::CanvasSize));
    // On the light blue of a hovered or selected row the name is drawn dark:
    // the style's light text would hardly show on it.
    ui->tileListView->setStyleSheet(QStringLiteral(
        "QListWidget::Item{padding-top:0px; padding-bottom:0px; }"
        "QListWidget::Item:hover{background:skyblue; color:#111111; }"
        "QListWidget::item:selected:!active{border-width:2px; background:skyblue; "
        "color:#111111; }"));

    // Over each thumbnail, the part of the picture the mosaic keeps.
    ui->tileListView->setItemDelegate(new TileCropDelegate(TilePictureRole, TileKeptRole, ui->tileListView));

    connect(ui->tileListView, &QListWidget::itemSelectionChanged,
            this, &IQTilesFrame::updateRemoveButton);

    threadPool.setMaxThreadCount(5);
    // Thumbnails are shown in batches, at most every ThumbnailBatchMs.
    thumbnailBatch.setSingleShot(true);
    thumbnailBatch.setInterval(ThumbnailBatchMs);
    connect(&thumbnailBatch, &QTimer::timeout, this, &IQTilesFrame::showDeliveredThumbnails);

    // The keyboard: Enter presses Next wherever the focus is not on a
    // button of its own, Delete removes the selected rows of the list.
    ui->nextButn->setDefault(true);
    new DefaultButtonKey(this, ui->nextButn);
    ui->tileListView->installEventFilter(this);
    ui->tileListView->setAccessibleName(tr("IDS_ACC_TILE_LIST"));

    // Files and folders dropped onto the list (or anywhere on the page) are
    // added; a drag of rows inside the list stays the list's own.
    setAcceptDrops(true);
    ui->tileListView->viewport()->setAcceptDrops(true);
    ui->tileListView->viewport()->installEventFilter(this);
}

IQTilesFrame::~IQTilesFrame()
{
    // Thumbnails still queued are never made; running ones are waited for.
    // After that no task runs any more, and the rows' tasks can go (a task
    // that has run but not yet handed its thumbnail over takes its pending
    // hand-over with it).
    pendingFolders.clear();
    if (listing) {
        listing->abort();
        listing->wait();
        delete listing;
    }
    threadPool.clear();
    threadPool.waitForDone();
    for (int i = 0; i < ui->tileListView->count(); ++i)
        delete taskOf(ui->tileListView->item(i));
    delete ui;
}

void IQTilesFrame::selectTiles()
{
    const QString startDir = IQSettings::instance()->lastOpenTileDir();
    QStringList files;
    if (openImageDialog(this, files, startDir, QFileDialog::ExistingFiles) != QDialog::Accepted
        || files.isEmpty())
        return;

    IQSettings::instance()->setLastOpenTileDir(QFileInfo(files.first()).path());
    addTiles(files);
}

void IQTilesFrame::addTiles(const QStringList &paths, const QStringList &folders)
{
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        tilePaths.append(path);
        tileFolders.append(folders.value(i));

        auto *row = new QListWidgetItem;
        row->setData(Qt::SizeHintRole, QSize(120, 140));
        row->setData(Qt::DisplayRole, QFileInfo(path).fileName());
        // A long name is cut short under its thumbnail; the tooltip shows it
        // whole, with its folder.
        row->setData(Qt::ToolTipRole, QDir::toNativeSeparators(path));
        // A screen reader reads the name, then the whole path.
        row->setData(Qt::AccessibleDescriptionRole, QDir::toNativeSeparators(path));
        ui->tileListView->insertItem(ui->tileListView->count(), row);

        auto *task = new IQTileReadingThread(path, tilePaths.size() - 1);
        task->setAutoDelete(false);
        connect(task, &IQTileReadingThread::readFinished, this, &IQTilesFrame::setTileIcon);
        row->setData(TileTaskRole, QVariant::fromValue(task));
        row->setData(TilePathRole, path);
        row->setData(TileFolderRole, folders.value(i));
        row->setData(TileSerialRole, ++lastSerial);
        rowsBySerial.insert(lastSerial, row);
        threadPool.start(task, 0);
    }
    updateNextButton();
    updateTileCount();
}

void IQTilesFrame::selectFolder()
{
    const QString startDir = IQSettings::instance()->lastOpenTileDir();
    QString folder;
    if (openFolderDialog(this, folder, startDir) != QDialog::Accepted || folder.isEmpty())
        return;

    IQSettings::instance()->setLastOpenTileDir(folder);
    addFolders({folder});
}

void IQTilesFrame::addFolders(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    pendingFolders.append(paths);
    startNextListing();
}

void IQTilesFrame::startNextListing()
{
    if (listing || pendingFolders.isEmpty()) {
        updateNextButton();
        return;
    }
    const QStringList listed = pendingFolders.takeFirst();
    listing = new IQFolderListingThread(listed, this);
    listingFound = 0;
    // Each picture found remembers the folder it was found under; a
    // picture file named itself has none.
    QStringList roots;
    for (const QString &path : listed) {
        if (QFileInfo(path).isDir())
            roots << QDir::cleanPath(path);
    }
    // Both arrive queued, in the order the worker sent them: every batch
    // before the end.
    const int serial = listSerial;
    connect(listing, &IQFolderListingThread::picturesFound, this, [this, roots, serial](const QStringList &paths) {
        if (serial != listSerial)
            return;
        listingFound += paths.size();
        QStringList folders;
        for (const QString &path : paths) {
            QString found;
            for (const QString &root : roots) {
                if (path.startsWith(root + QLatin1Char('/')) || (root == QLatin1String("/") && path.startsWith(root))) {
                    found = root;
                    break;
                }
            }
            folders << found;
        }
        addTiles(paths, folders);
    });
    connect(listing, &QThread::finished, this, &IQTilesFrame::listingFinished);
    listing->start();
    updateNextButton();
}

void IQTilesFrame::listingFinished()
{
    if (!listing)
        return;
    listing->wait();
    delete listing;
    listing = nullptr;
    const bool noneFound = listingFound == 0;
    startNextListing();
    if (!isAddingFolders())
        emit foldersAdded();
    if (noneFound)
        showWarning(this, tr("IDS_NO_PICTURES_FOUND"), tr("IDS_OK"));
}

QStringList IQTilesFrame::droppedTiles(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (info.isDir() || (info.isFile() && IQFolderListingThread::isPictureName(info.fileName())))
            paths.append(path);
    }
    return paths;
}

bool IQTilesFrame::handleDrag(QDropEvent *event, bool drop)
{
    const QStringList paths = droppedTiles(event->mimeData());
    if (paths.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return true;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (drop)
        addFolders(paths);
    return true;
}

void IQTilesFrame::dragEnterEvent(QDragEnterEvent *event)
{
    handleDrag(event, false);
}

void IQTilesFrame::dragMoveEvent(QDragMoveEvent *event)
{
    handleDrag(event, false);
}

void IQTilesFrame::dropEvent(QDropEvent *event)
{
    handleDrag(event, true);
}

bool IQTilesFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->tileListView) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Delete)
                && ui->removeTileButn->isEnabled()) {
                ui->removeTileButn->click();
                return true;
            }
            break;
        case QEvent::FocusOut:
            // The list's current row is what it reports as focused to screen
            // readers, whether or not the list has the focus: it is set aside
            // while the focus is elsewhere and brought back with it.
            if (ui->tileListView->currentIndex().isValid()) {
                focusRow = ui->tileListView->currentIndex();
                ui->tileListView->selectionModel()->setCurrentIndex(QModelIndex(),
                                                                    QItemSelectionModel::NoUpdate);
            }
            break;
        case QEvent::FocusIn:
            if (focusRow.isValid() && !ui->tileListView->currentIndex().isValid())
                ui->tileListView->selectionModel()->setCurrentIndex(focusRow,
                                                                    QItemSelectionModel::NoUpdate);
            focusRow = QPersistentModelIndex();
            break;
        default:
            break;
        }
    }
    if (watched == ui->tileListView->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            auto *dropEvent = static_cast<QDropEvent *>(event);
            // Rows dragged within the list are the list's business.
            if (dropEvent->source() != ui->tileListView)
                return handleDrag(dropEvent, type == QEvent::Drop);
        }
    }
    return QFrame::eventFilter(watched, event);
}

void IQTilesFrame::updateNextButton()
{
    // A folder still being read would be handed over in part.
    ui->nextButn->setEnabled(!tilePaths.isEmpty() && !isAddingFolders());
}

void IQTilesFrame::updateTileCount()
{
    const QString count = tr("IDS_TILE_COUNT", nullptr, tilePaths.size());
    const int unusable = unusableCount();
    ui->tileCountLabel->setText(unusable > 0 ? tr("IDS_TILE_COUNT_UNUSABLE", nullptr, unusable).arg(count)
                                             : count);
}

int IQTilesFrame::unusableCount() const
{
    int unusable = 0;
    for (int i = 0; i < ui->tileListView->count(); ++i) {
        const QVariant problem = ui->tileListView->item(i)->data(TileProblemRole);
        if (problem.isValid() && !PictureProblem::isUsable(PictureProblem::Kind(problem.toInt())))
            ++unusable;
    }
    return unusable;
}

QIcon IQTilesFrame::markedIcon(const QImage &thumbnail, int problem)
{
    QImage canvas = thumbnail.isNull() ? QImage(IQTileReadingThread::CanvasSize, IQTileReadingThread::CanvasSize,
                                                QImage::Format_ARGB32_Premultiplied)
                                       : thumbnail.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (thumbnail.isNull())
        canvas.fill(Qt::transparent);
    const QRect box = IQTileReadingThread::PictureBox;
    QPainter painter(&canvas);
    if (PictureProblem::isUsable(PictureProblem::Kind(problem))) {
        // What could be read shows, with a small warning in its corner.
        const QPixmap sign = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
        painter.drawPixmap(box.right() - 32, box.bottom() - 32, sign);
    } else {
        // Nothing to show: a large sign in the middle, so the row does not
        // look as if its thumbnail were still coming.
        const QPixmap sign = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48);
        painter.drawPixmap(box.center().x() - 23, box.center().y() - 23, sign);
    }
    painter.end();
    return QIcon(QPixmap::fromImage(canvas));
}

bool IQTilesFrame::hasUsableTile(QString *problems)
{
    QStringList reasons;
    for (int i = 0; i < ui->tileListView->count(); ++i) {
        const QListWidgetItem *row = ui->tileListView->item(i);
        const QString path = row->data(TilePathRole).toString();
        const QVariant known = row->data(TileProblemRole);
        QSize size;
        const PictureProblem::Kind problem =
            known.isValid() ? PictureProblem::Kind(known.toInt()) : PictureProblem::check(path, &size);
        if (PictureProblem::isUsable(problem))
            return true;
        if (reasons.size() < 5)
            reasons << PictureProblem::describe(problem, path, size);
        else if (reasons.size() == 5)
            reasons << QStringLiteral("…");
    }
    if (problems) {
        *problems = tr("IDS_NO_USABLE_TILE", nullptr, ui->tileListView->count())
            + QStringLiteral("\n\n") + reasons.join(QLatin1Char('\n'));
    }
    return false;
}

IQTileReadingThread *IQTilesFrame::taskOf(const QListWidgetItem *row)
{
    return row ? row->data(TileTaskRole).value<IQTileReadingThread *>() : nullptr;
}

QListWidgetItem *IQTilesFrame::rowOfTask(IQTileReadingThread *task, int index) const
{
    QListWidgetItem *row = ui->tileListView->item(index);
    if (!task)
        return row;
    // The row keeps the position it was created at unless earlier rows have
    // been removed since; then it has moved up.
    if (taskOf(row) == task)
        return row;
    for (int i = qMin(index, ui->tileListView->count()) - 1; i >= 0; --i) {
        row = ui->tileListView->item(i);
        if (taskOf(row) == task)
            return row;
    }
    return nullptr;
}

void IQTilesFrame::setTileIcon(QIcon tileIcon, int index)
{
    auto *task = qobject_cast<IQTileReadingThread *>(sender());
    QListWidgetItem *row = rowOfTask(task, index);
    if (!row)
        return;
    // The task destroys itself once it has delivered: what the row needs
    // of it is taken now.
    if (task)
        row->setData(TileTaskRole, QVariant());
    deliveredThumbnails.append({row->data(TileSerialRole).toULongLong(), tileIcon,
                                int(task ? task->problem() : PictureProblem::None),
                                task ? task->pictureSize() : QSize()});
    if (!thumbnailBatch.isActive())
        thumbnailBatch.start();
}

void IQTilesFrame::showDeliveredThumbnails()
{
    QElapsedTimer spent;
    spent.start();
    bool countChanged = false;
    int shown = 0;
    for (; shown < deliveredThumbnails.size(); ++shown) {
        if (shown > 0 && spent.elapsed() >= ThumbnailBatchWorkMs)
            break;
        const DeliveredThumbnail &delivered = deliveredThumbnails.at(shown);
        // A row removed meanwhile is gone from the serials.
        QListWidgetItem *row = rowsBySerial.value(delivered.serial);
        if (!row)
            continue;
        const auto problem = PictureProblem::Kind(delivered.problem);
        QIcon tileIcon = delivered.icon;
        if (problem != PictureProblem::None) {
            // The row says what is wrong: a sign on its icon, the reason in its
            // tooltip under the path, and to assistive tools.
            const QString path = row->data(TilePathRole).toString();
            const QString reason = PictureProblem::describe(problem, path, delivered.pictureSize);
            const QImage picture = tileIcon.pixmap(IQTileReadingThread::CanvasSize).toImage();
            tileIcon = markedIcon(picture, problem);
            row->setData(Qt::ToolTipRole, QString(QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason));
            row->setData(Qt::AccessibleDescriptionRole, reason);
            countChanged = true;
        }
        row->setData(TileProblemRole, int(problem));
        row->setData(Qt::DecorationRole, tileIcon);
        findCropFrame(row);
    }
    deliveredThumbnails.remove(0, shown);
    if (countChanged)
        updateTileCount();
    if (!deliveredThumbnails.isEmpty() && !thumbnailBatch.isActive())
        thumbnailBatch.start();
}

void IQTilesFrame::setTileCut(const QSize &cellSize, int crop)
{
    if (cellSize == cutCellSize && crop == cutCrop)
        return;
    cutCellSize = cellSize;
    cutCrop = crop;
    ++cutGeneration;
    // Frames still being found for the former cut are never shown.
    for (int i = 0; i < ui->tileListView->count(); ++i)
        ui->tileListView->item(i)->setData(TileKeptRole, QVariant());
    findCropFrames();
}

void IQTilesFrame::findCropFrames()
{
    framesOwed = false;
    for (int i = 0; i < ui->tileListView->count(); ++i) {
        QListWidgetItem *row = ui->tileListView->item(i);
        if (!row->data(TileKeptRole).isValid())
            findCropFrame(row);
    }
}

void IQTilesFrame::findCropFrame(QListWidgetItem *row)
{
    // Only a usable picture whose thumbnail has come gets a frame; the
    // others get theirs when it comes.
    const QVariant problem = row->data(TileProblemRole);
    if (!problem.isValid() || !PictureProblem::isUsable(PictureProblem::Kind(problem.toInt())))
        return;
    // The mosaic page changes the cut with every step of its sliders while
    // this page is hidden: the frames wait until the page shows again.
    if (!isVisible()) {
        framesOwed = true;
        return;
    }
    // After the thumbnails: a frame without its picture helps no one.
    threadPool.start(new TileCropTask(this, row->data(TileSerialRole).toULongLong(), &cutGeneration,
                                      cutGeneration.load(), row->data(TilePathRole).toString(), cutCellSize,
                                      cutCrop),
                     -1);
}

void IQTilesFrame::cropFrameFound(quint64 serial, int generation, QRectF picture, QRectF kept)
{
    QListWidgetItem *row = rowsBySerial.value(serial);
    if (!row || generation != cutGeneration.load())
        return;
    row->setData(TilePictureRole, picture);
    row->setData(TileKeptRole, kept);
}

void IQTilesFrame::updateRemoveButton()
{
    ui->removeTileButn->setEnabled(!ui->tileListView->selectedItems().isEmpty());
}

void IQTilesFrame::on_removeTileButn_clicked()
{
    removeRows(ui->tileListView->selectedItems());
}

void IQTilesFrame::setTiles(const QStringList &paths, const QStringList &folders)
{
    // Folders still being read would add to the new list.
    ++listSerial;
    pendingFolders.clear();
    if (listing) {
        listing->abort();
        listing->wait();
        delete listing;
        listing = nullptr;
    }
    QList<QListWidgetItem *> rows;
    for (int i = 0; i < ui->tileListView->count(); ++i)
        rows << ui->tileListView->item(i);
    removeRows(rows);
    addTiles(paths, folders);
}

void IQTilesFrame::removeRows(const QList<QListWidgetItem *> &rows)
{
    for (QListWidgetItem *row : rows) {
        if (IQTileReadingThread *task = taskOf(row)) {
            task->abort();
            // A task still waiting in the queue is taken back and destroyed
            // here; one that is running or has run destroys itself once its
            // run has been handed over, without delivering a thumbnail.
            if (threadPool.tryTake(task))
                delete task;
        }
        const int index = tilePaths.indexOf(row->data(TilePathRole).toString());
        if (index >= 0) {
            tilePaths.removeAt(index);
            tileFolders.removeAt(index);
        }
        rowsBySerial.remove(row->data(TileSerialRole).toULongLong());
        delete row;
    }
    updateNextButton();
    updateTileCount();
}

int IQTilesFrame::leaveOut(const QString &path)
{
    QList<QListWidgetItem *> rows;
    for (int i = 0; i < ui->tileListView->count(); ++i) {
        QListWidgetItem *row = ui->tileListView->item(i);
        if (row->data(TilePathRole).toString() == path)
            rows << row;
    }
    const int removed = rows.size();
    removeRows(rows);
    if (removed > 0) {
        updateRemoveButton();
        updateNextButton();
        updateTileCount();
    }
    return removed;
}

void IQTilesFrame::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (framesOwed)
        findCropFrames();
    // Entering the page puts the focus on its first choice; a window shown
    // again after being minimised keeps the focus where it was.
    if (!event->spontaneous())
        ui->selectTileButn->setFocus(Qt::OtherFocusReason);
}

void IQTilesFrame::on_backButn_clicked()
{
    emit back(this);
}

void IQTilesFrame::on_selectTileButn_clicked()
{
    selectTiles();
}

void IQTilesFrame::on_addFolderButn_clicked()
{
    selectFolder();
}

void IQTilesFrame::on_nextButn_clicked()
{
    // Not one tile to make a mosaic of: say why instead of making one of
    // plain colour.
    QString problems;
    if (!hasUsableTile(&problems)) {
        showWarning(this, problems, tr("IDS_OK"));
        return;
    }
    MontageProject::instance()->setTilePaths(tilePaths);
    emit next(this);
}
