#include "iqbackgroundframe.h"
#include "ui_iqbackgroundframe.h"

#include "defaultbuttonkey.h"
#include "imagefiledialogs.h"
#include "iqfolderlistingthread.h"
#include "iqimagereadthread.h"
#include "iqsettings.h"
#include "iqwaitingdialog.h"
#include "messageboxes.h"
#include "montageproject.h"
#include "pictureproblem.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

IQBackgroundFrame::IQBackgroundFrame(QWidget *parent)
    : IQOpenGLImageFrame(parent)
    , ui(new Ui::IQBackgroundFrame)
{
    ui->setupUi(this);

    ui->topLine->setStyleSheet(QStringLiteral("background-color: black;"));
    ui->bottomLine->setStyleSheet(QStringLiteral("background-color: black;"));
    ui->graphicsView->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));
    ui->graphicsView->viewport()->setStyleSheet(QStringLiteral("background-color:transparent;"));

    ui->selectBKButton->setText(tr("IDS_SELECT_BACKGROUND"));
    ui->nextButn->setText(tr("IDS_NEXT"));
    ui->nextButn->setEnabled(false);
    ui->nextButn->setDefault(true);
    ui->stepLabel->setText(tr("IDS_1_STEP"));

    // The form's placeholder makes room in the layout; the image view takes
    // its place there, the placeholder stays behind as a transparent child.
    ui->graphicsLayout->removeWidget(ui->graphicsView);
    attachView(ui->graphicsLayout);
    setZoomSlider(ui->zoomSlider);

    // The keyboard: Enter presses Next wherever the focus is not on a
    // button of its own, the placeholder behind the view takes no focus,
    // and screen readers name the view and the zoom slider.
    new DefaultButtonKey(this, ui->nextButn);
    ui->graphicsView->viewport()->setFocusPolicy(Qt::NoFocus);
    setViewAccessibleName(tr("IDS_ACC_BACKGROUND_VIEW"));
    ui->zoomSlider->setAccessibleName(tr("IDS_ACC_ZOOM"));
    // The size shows once there is a picture; until then the empty label is
    // hidden (keeping its room), so that nothing reads out an empty text.
    QSizePolicy sizePolicy = ui->sizeLabel->sizePolicy();
    sizePolicy.setRetainSizeWhenHidden(true);
    ui->sizeLabel->setSizePolicy(sizePolicy);
    ui->sizeLabel->hide();

    // A picture dropped anywhere on the page, the image view included,
    // becomes the background. The view's container would hand drags on to
    // the view's window, which takes none: the page answers them there.
    setAcceptDrops(true);
    for (int i = 0; i < ui->graphicsLayout->count(); ++i) {
        if (QWidget *container = ui->graphicsLayout->itemAt(i)->widget())
            container->installEventFilter(this);
    }
}

IQBackgroundFrame::~IQBackgroundFrame()
{
    delete ui;
}

void IQBackgroundFrame::selectBackground()
{
    const QString startDir = IQSettings::instance()->lastOpenDir();
    QStringList files;
    if (openImageDialog(this, files, startDir, QFileDialog::ExistingFile) != QDialog::Accepted
        || files.isEmpty())
        return;

    openBackgroundFile(files.first());
}

void IQBackgroundFrame::openBackgroundFile(const QString &path)
{
    IQSettings::instance()->setLastOpenDir(QFileInfo(path).path());
    readBackground(path);
}

QString IQBackgroundFrame::droppedPicture(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    const QFileInfo info(path);
    if (!info.isFile() || !IQFolderListingThread::isPictureName(info.fileName()))
        return QString();
    return path;
}

bool IQBackgroundFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || ui->graphicsLayout->indexOf(static_cast<QWidget *>(watched)) < 0)
        return IQOpenGLImageFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        dragMoveEvent(static_cast<QDragMoveEvent *>(event));
        return true;
    case QEvent::DragLeave:
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent *>(event));
        return true;
    default:
        return IQOpenGLImageFrame::eventFilter(watched, event);
    }
}

void IQBackgroundFrame::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void IQBackgroundFrame::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedPicture(event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void IQBackgroundFrame::dropEvent(QDropEvent *event)
{
    const QString path = droppedPicture(event->mimeData());
    if (path.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Read once the drop is over: the program the picture came from waits
    // for the drop to end, and the read waits behind a modal dialog.
    QTimer::singleShot(0, this, [this, path] { openBackgroundFile(path); });
}

void IQBackgroundFrame::readBackground(const QString &path)
{
    QImage image;
    bool incomplete = false;
    {
        // The receiver goes with this scope, so a result can never reach
        // the locals after the function has returned.
        QObject receiver;
        IQWaitingDialog dialog(this);
        auto *task = new IQImageReadThread(path);
        connect(task, &IQImageReadThread::readFinished, &receiver, [&image](const QImage &read) {
            image = read;
        });
        // Looked at on the worker too, after the picture: the file is in
        // the system's cache by then.
        connect(task, &IQImageReadThread::readFinished, task, [&incomplete, path](const QImage &read) {
            incomplete = !read.isNull() && PictureProblem::isIncompleteJpeg(path);
        }, Qt::DirectConnection);
        // Qt's readers tell nothing of how far they have come: the line says
        // what is being waited for.
        dialog.setText(IQWaitingDialog::tr("IDS_WAIT_READING"));
        dialog.runTask(task);
    }

    if (image.isNull()) {
        // Say which file and what is wrong with it. The header tells most
        // causes; a file whose header is fine has pixels that cannot be
        // decoded.
        QSize size;
        PictureProblem::Kind problem = PictureProblem::check(path, &size);
        if (problem == PictureProblem::None)
            problem = PictureProblem::Damaged;
        showWarning(this, tr("IDS_OPEN_FAILED"), tr("IDS_OK"), PictureProblem::describe(problem, path, size));
        return;
    }
    setBackgroundImage(image);
    MontageProject::instance()->setBackgroundName(path);
    // A picture cut short is still shown (its lower part grey), with a word.
    if (incomplete)
        showWarning(this, PictureProblem::describe(PictureProblem::Incomplete, path), tr("IDS_OK"));
}

void IQBackgroundFrame::setBackgroundImage(const QImage &image)
{
    if (image.isNull()) {
        showWarning(this, tr("IDS_OPEN_FAILED"), tr("IDS_OK"));
        return;
    }

    IQOpenGLImageFrame::setImage(image);
    ui->sizeLabel->setText(QString::asprintf("%d x %d ", image.width(), image.height())
                           + tr("IDS_PIX"));
    ui->sizeLabel->show();
    ui->nextButn->setEnabled(true);
    MontageProject::instance()->setBackground(image);
    emit imageChanged(IQOpenGLImageFrame::image());
}

void IQBackgroundFrame::clearBackground()
{
    clearImage();
    ui->sizeLabel->clear();
    ui->nextButn->setEnabled(false);
    MontageProject::instance()->setBackground(QImage());
    MontageProject::instance()->setBackgroundName(QString());
    emit imageChanged(IQOpenGLImageFrame::image());
}

void IQBackgroundFrame::showEvent(QShowEvent *event)
{
    IQOpenGLImageFrame::showEvent(event);
    // Entering the page puts the focus on its first choice; a window shown
    // again after being minimised keeps the focus where it was.
    if (!event->spontaneous())
        ui->selectBKButton->setFocus(Qt::OtherFocusReason);
}

void IQBackgroundFrame::showPage()
{
    showView();
    const QImage background = MontageProject::instance()->background();
    setBackgroundImage(background);
}

void IQBackgroundFrame::hidePage()
{
    hideAndClear();
}

void IQBackgroundFrame::setPageHidden(bool hidden)
{
    if (hidden) {
        clearImage();
    } else {
        attachView(ui->graphicsLayout);
        const QImage background = MontageProject::instance()->background();
        if (!background.isNull())
            setBackgroundImage(background);
    }
    setHidden(hidden);
}

void IQBackgroundFrame::on_selectBKButton_clicked()
{
    selectBackground();
}

void IQBackgroundFrame::on_nextButn_clicked()
{
    emit next(this);
}
