#include "iqmontageframe.h"
#include "ui_iqmontageframe.h"

#include "defaultbuttonkey.h"
#include "folderreveal.h"
#include "imagefiledialogs.h"
#include "imagefilewriter.h"
#include "iqimagesavethread.h"
#include "iqlivemontage.h"
#include "iqmontagethread.h"
#include "iqsettings.h"
#include "iqwaitingdialog.h"
#include "messageboxes.h"
#include "mnemonictext.h"
#include "montagefailuremessage.h"
#include "montageproject.h"
#include "montagetilelist.h"
#include "tilelibrary.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QHideEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QToolTip>

#include <cmath>

namespace {

const int FrameCount = 9;

// Numbers as the user's locale writes them (its own digits, so that the
// read-outs never mix two digit systems), without group separators, like
// the spin boxes beside them.
QString localNumber(qint64 value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

// A shape's proportions as "3:2", in the locale's digits.
QString ratioText(int shape)
{
    const QSize ratio = TileShapes::ratio(shape);
    return localNumber(ratio.width()) + QLatin1Char(':') + localNumber(ratio.height());
}

// A tile's size as the read-outs give it: its width for a square tile, as
// always, both sides for another shape.
QString tileSizeText(const QSize &size)
{
    if (size.width() == size.height())
        return localNumber(size.width());
    return localNumber(size.width()) + QStringLiteral(" x ") + localNumber(size.height());
}

QString frameResource(int number)
{
    return QStringLiteral(":/Frame/res/frame_%1.png").arg(number);
}

// The list shows each mask's shape in the style sheet's text colour: the
// masks themselves are black, which would vanish on the dark list.
QIcon frameIcon(int number)
{
    QImage shape = QImage(frameResource(number)).convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), QColor(0xDC, 0xDC, 0xDC));
    painter.end();
    return QIcon(QPixmap::fromImage(shape));
}

} // namespace

IQMontageFrame::IQMontageFrame(QWidget *parent)
    : IQOpenGLImageFrame(parent)
    , ui(new Ui::IQMontageFrame)
{
    ui->setupUi(this);

    const QString blackLine = QStringLiteral("background-color: black;");
    ui->topLine->setStyleSheet(blackLine);
    ui->bottomLine->setStyleSheet(blackLine);
    ui->imageLine->setStyleSheet(blackLine);
    ui->adjustLine->setStyleSheet(blackLine);

    ui->frameListWidget->setStyleSheet(QStringLiteral(
        "QListWidget{border:1px solid dimgray; }"
        "QListWidget::Item{padding-top:2px; padding-bottom:0px; }"
        "QListWidget::Item:hover{background:deepskyblue; }"
        "QListWidget::item:selected:!active{border-width:0px; background:deepskyblue; }"));
    // The frames show only their shapes: each has a name for its tooltip
    // and for screen readers.
    const QString frameNames[FrameCount] = {
        tr("IDS_FRAME_NONE"),      tr("IDS_FRAME_STAMP"),   tr("IDS_FRAME_TORN"),
        tr("IDS_FRAME_BRUSHED"),   tr("IDS_FRAME_SOFT"),    tr("IDS_FRAME_SCALLOPED"),
        tr("IDS_FRAME_SQUARES"),   tr("IDS_FRAME_CLOUD"),   tr("IDS_FRAME_CIRCLE")};
    for (int i = 0; i < FrameCount; ++i) {
        auto *item = new QListWidgetItem(frameIcon(i + 1), QString());
        item->setToolTip(frameNames[i]);
        item->setData(Qt::AccessibleTextRole, frameNames[i]);
        ui->frameListWidget->addItem(item);
    }
    ui->frameListWidget->setCurrentRow(0);

    ui->stepLabel->setText(tr("IDS_FINAL_STEP"));
    ui->frameLabel->setText(tr("IDS_FRAME"));
    ui->frameListWidget->setAccessibleName(captionName(ui->frameLabel->text()));
    ui->modeDescLabel->setText(tr("IDS_STYLE"));
    ui->tileRadioButton->setText(tr("IDS_TILE"));
    ui->InterlaceRadioButn->setText(tr("IDS_INTERLACE"));
    ui->columnCountDescLabel->setText(tr("IDS_COLUMN"));
    ui->tileSizeDescLabel->setText(tr("IDS_TILE_SIZE"));
    ui->tileShapeDescLabel->setText(tr("IDS_TILE_SHAPE"));
    ui->tileShapeDescLabel->setToolTip(tr("IDS_TILE_SHAPE_TIP"));
    ui->tileShapeComboBox->setToolTip(tr("IDS_TILE_SHAPE_TIP"));
    ui->tileShapeComboBox->addItem(tr("IDS_SHAPE_SQUARE"), int(SquareShape));
    for (int shape : {Shape4x3, Shape3x2, Shape16x9})
        ui->tileShapeComboBox->addItem(tr("IDS_SHAPE_LANDSCAPE").arg(ratioText(shape)), shape);
    for (int shape : {Shape3x4, Shape2x3, Shape9x16})
        ui->tileShapeComboBox->addItem(tr("IDS_SHAPE_PORTRAIT").arg(ratioText(shape)), shape);
    ui->tileShapeComboBox->addItem(tr("IDS_SHAPE_LIKE_TILES"), int(ShapeLikeTiles));
    ui->tileShapeValueLabel->setToolTip(tr("IDS_SHAPE_RESOLVED_TIP"));
    ui->cropDescLabel->setText(tr("IDS_CROP"));
    ui->cropDescLabel->setToolTip(tr("IDS_CROP_TIP"));
    ui->cropComboBox->setToolTip(tr("IDS_CROP_TIP"));
    ui->cropComboBox->addItem(tr("IDS_CROP_CENTRE"), int(CentreCrop));
    ui->cropComboBox->addItem(tr("IDS_CROP_DETAIL"), int(DetailCrop));
    ui->cropComboBox->addItem(tr("IDS_CROP_FACES"), int(FacesCrop));
    ui->matchColorCheckBox->setText(tr("IDS_MACTH_COLOR"));
    ui->tintStrengthDescLabel->setText(tr("IDS_TINT_STRENGTH"));
    ui->tileChoiceDescLabel->setText(tr("IDS_TILE_CHOICE"));
    ui->randomRadioButton->setText(tr("IDS_RANDOM"));
    ui->colorRadioButton->setText(tr("IDS_BY_COLOR"));
    ui->repeatDistanceDescLabel->setText(tr("IDS_REPEAT_DISTANCE"));
    ui->maxUsesDescLabel->setText(tr("IDS_MAX_USES"));
    ui->maxUsesSpinBox->setSpecialValueText(tr("IDS_NO_LIMIT"));
    ui->useEveryTileCheckBox->setText(tr("IDS_USE_EVERY_PHOTO"));
    ui->useEveryTileCheckBox->setToolTip(tr("IDS_USE_EVERY_PHOTO_TIP"));
    // A group of their own, apart from the mode buttons beside them.
    auto *tileChoiceGroup = new QButtonGroup(this);
    tileChoiceGroup->addButton(ui->randomRadioButton);
    tileChoiceGroup->addButton(ui->colorRadioButton);
    ui->montageLabel->setText(tr("IDS_MONATGE_TIPS"));
    ui->generateButton->setText(tr("IDS_CREATE"));
    ui->backButn->setText(tr("IDS_BACK"));
    ui->saveButton->setText(tr("IDS_SAVEAS"));
    ui->newButn->setText(tr("IDS_STARTOVER"));
    ui->saveButton->setDefault(true);
    ui->liveCheckBox->setText(tr("IDS_LIVE"));
    ui->liveCheckBox->setToolTip(tr("IDS_LIVE_TIP"));
    ui->tileListCheckBox->setText(tr("IDS_SAVE_TILE_LIST"));
    ui->tileListCheckBox->setToolTip(tr("IDS_SAVE_TILE_LIST_TIP"));

    // Hovering a cell of the mosaic names its photo; its context menu
    // leaves the photo out or shows it in its folder.
    cellContextMenu = new QMenu(this);
    cellContextMenu->setObjectName(QStringLiteral("cellMenu"));
    leaveOutEntry = cellContextMenu->addAction(tr("IDS_LEAVE_PHOTO_OUT"));
    leaveOutEntry->setObjectName(QStringLiteral("leaveOutAction"));
    showInFolderEntry = cellContextMenu->addAction(tr("IDS_SHOW_IN_FOLDER"));
    showInFolderEntry->setObjectName(QStringLiteral("showInFolderAction"));
    connect(leaveOutEntry, &QAction::triggered, this, [this]() { leavePhotoOut(menuPhoto); });
    connect(showInFolderEntry, &QAction::triggered, this, [this]() { FolderReveal::reveal(menuPhoto); });
    connect(this, &IQOpenGLImageFrame::viewHovered, this, &IQMontageFrame::showPhotoName);
    connect(this, &IQOpenGLImageFrame::viewLeft, this, []() { QToolTip::hideText(); });
    connect(this, &IQOpenGLImageFrame::viewContextMenuRequested, this, &IQMontageFrame::showCellMenu);

    // While the options differ from those of the shown mosaic, the hint
    // says so in bold amber, so a mosaic out of date is not taken for the
    // result of the options shown.
    ui->montageLabel->setProperty("outOfDate", false);
    ui->montageLabel->setStyleSheet(QStringLiteral(
        "QLabel{color:#00A7EF;}"
        "QLabel[outOfDate=\"true\"]{color:#FFB020; font-weight:bold;}"));
    QFont hintFont = ui->montageLabel->font();
    hintFont.setPointSize(8);
    ui->montageLabel->setFont(hintFont);

    // The thumbnail follows the label's size, which is known only once the
    // page has been laid out.
    ui->imageThumbLabel->installEventFilter(this);

    // The wheel scrolls the options panel: a slider, spin box or list box in
    // it takes the wheel only once the user has clicked or tabbed into it,
    // so scrolling past a control never changes an option unnoticed.
    const QList<QWidget *> panelWidgets = ui->scrollAreaWidgetContents->findChildren<QWidget *>();
    for (QWidget *widget : panelWidgets) {
        if (qobject_cast<QAbstractSlider *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QComboBox *>(widget)) {
            widget->setFocusPolicy(Qt::StrongFocus);
            widget->installEventFilter(this);
        }
    }

    // The print resolution is remembered across runs, like the folders.
    ui->dpiSpinBox->setSuffix(QLatin1Char(' ') + tr("IDS_DPI"));
    ui->dpiSpinBox->setToolTip(tr("IDS_DPI_TIP"));
    ui->dpiSpinBox->setRange(ImageFileWriter::MinDotsPerInch, ImageFileWriter::MaxDotsPerInch);
    {
        const QSignalBlocker blocker(ui->dpiSpinBox);
        ui->dpiSpinBox->setValue(
            qBound(ImageFileWriter::MinDotsPerInch,
                   IQSettings::instance()->dotsPerInch(ImageFileWriter::DefaultDotsPerInch),
                   ImageFileWriter::MaxDotsPerInch));
    }

    // Live mode is remembered across runs, and off unless the user turned
    // it on.
    live = new IQLiveMontage(this);
    connect(live, &IQLiveMontage::rendered, this, &IQMontageFrame::liveRendered);
    connect(live, &IQLiveMontage::failed, this, &IQMontageFrame::liveFailed);
    {
        const QSignalBlocker blocker(ui->liveCheckBox);
        ui->liveCheckBox->setChecked(IQSettings::instance()->liveMosaic());
    }

    attachView(ui->graphicsLayout);
    setZoomSlider(ui->zoomSlider);
    setUpKeyboardAndScreenReaders();
    updateUi();
}

void IQMontageFrame::setUpKeyboardAndScreenReaders()
{
    // Each caption's mnemonic moves the focus to its control, and names it
    // for screen readers.
    const std::pair<QLabel *, QWidget *> captions[] = {
        {ui->frameLabel, ui->frameListWidget},
        {ui->columnCountDescLabel, ui->columnCountSlider},
        {ui->tileSizeDescLabel, ui->tileSizeSlider},
        {ui->tileShapeDescLabel, ui->tileShapeComboBox},
        {ui->cropDescLabel, ui->cropComboBox},
        {ui->tintStrengthDescLabel, ui->tintStrengthSlider},
        {ui->repeatDistanceDescLabel, ui->repeatDistanceSlider},
        {ui->maxUsesDescLabel, ui->maxUsesSpinBox}};
    for (const auto &caption : captions) {
        caption.first->setBuddy(caption.second);
        caption.second->setAccessibleName(captionName(caption.first->text()));
    }
    // A drop-down's list of entries is named as its box.
    for (QComboBox *box : {ui->tileShapeComboBox, ui->cropComboBox})
        box->view()->setAccessibleName(box->accessibleName());
    ui->dpiSpinBox->setAccessibleName(tr("IDS_ACC_RESOLUTION"));
    ui->zoomSlider->setAccessibleName(tr("IDS_ACC_ZOOM"));
    setViewAccessibleName(tr("IDS_ACC_MOSAIC_VIEW"));
    ui->imageThumbLabel->setAccessibleName(tr("IDS_ACC_BACKGROUND_THUMBNAIL"));
    // Nothing shows there yet: an empty label only adds an empty stop for a
    // screen reader.
    ui->warningLabel->setVisible(!ui->warningLabel->text().isEmpty());

    // Tab walks the options from the top, then Generate, the view's
    // controls below it and the buttons of the page; Enter presses the
    // default button where the focus is not on a button of its own.
    QWidget *const order[] = {ui->frameListWidget,    ui->tileRadioButton,    ui->InterlaceRadioButn,
                              ui->columnCountSlider,  ui->tileSizeSlider,     ui->tileShapeComboBox,
                              ui->cropComboBox,       ui->matchColorCheckBox,
                              ui->tintStrengthSlider, ui->randomRadioButton,  ui->colorRadioButton,
                              ui->repeatDistanceSlider, ui->maxUsesSpinBox,   ui->useEveryTileCheckBox,
                              ui->generateButton,     ui->liveCheckBox,
                              ui->dpiSpinBox,         ui->zoomSlider,         ui->backButn,
                              ui->tileListCheckBox,   ui->saveButton,         ui->newButn};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
    new DefaultButtonKey(this, ui->saveButton);
}

void IQMontageFrame::showEvent(QShowEvent *event)
{
    IQOpenGLImageFrame::showEvent(event);
    // Entering the page puts the focus on the first option, never on the
    // resolution, which a stray key would change; a window shown again
    // after being minimised keeps the focus where it was.
    if (!event->spontaneous())
        ui->frameListWidget->setFocus(Qt::OtherFocusReason);
}

void IQMontageFrame::hideEvent(QHideEvent *event)
{
    // The window may change the project's tiles or background once the
    // page has gone (a project opened, a picture handed over): no render
    // may run then.
    if (!event->spontaneous()) {
        stopLive(true);
    }
    IQOpenGLImageFrame::hideEvent(event);
}

IQMontageFrame::~IQMontageFrame()
{
    live->stop(true);
    if (likeTilesThread) {
        likeTilesThread->disconnect(this);
        likeTilesThread->wait();
        delete likeTilesThread;
    }
    delete ui;
}

void IQMontageFrame::updateUi()
{
    ui->columnCountSlider->setValue(settings.columnCount);
    ui->columnCountValueLabel->setText(localNumber(settings.columnCount));
    ui->tileSizeSlider->setValue(settings.tileWidth);
    ui->tileShapeComboBox->setCurrentIndex(ui->tileShapeComboBox->findData(settings.tileShape));
    ui->cropComboBox->setCurrentIndex(ui->cropComboBox->findData(settings.crop));
    updateCellSize();

    const bool tile = settings.mode == Tile;
    const bool interlace = settings.mode == Interlace;
    // Radio buttons of one group cannot be unchecked together while
    // exclusive; an unknown mode checks neither.
    ui->tileRadioButton->setAutoExclusive(false);
    ui->InterlaceRadioButn->setAutoExclusive(false);
    ui->tileRadioButton->setChecked(tile);
    ui->InterlaceRadioButn->setChecked(interlace);
    ui->tileRadioButton->setAutoExclusive(true);
    ui->InterlaceRadioButn->setAutoExclusive(true);

    ui->matchColorCheckBox->setCheckState(settings.matchColor ? Qt::Checked : Qt::Unchecked);
    ui->tintStrengthSlider->setValue(settings.tintStrength);
    ui->tintStrengthValueLabel->setText(localNumber(settings.tintStrength) + QLatin1Char('%'));
    ui->randomRadioButton->setChecked(settings.tileChoice != ColorChoice);
    ui->colorRadioButton->setChecked(settings.tileChoice == ColorChoice);
    ui->repeatDistanceSlider->setValue(settings.repeatDistance);
    ui->repeatDistanceValueLabel->setText(localNumber(settings.repeatDistance));
    ui->maxUsesSpinBox->setValue(settings.maxUses);
    ui->useEveryTileCheckBox->setChecked(settings.useEveryTile);
    ui->frameListWidget->setCurrentRow(0);
    updateEnabledOptions();
}

// The tint strength matters only with Match Color, the repeat limits only
// when choosing by colour.
void IQMontageFrame::updateEnabledOptions()
{
    ui->tintStrengthDescLabel->setEnabled(settings.matchColor);
    ui->tintStrengthValueLabel->setEnabled(settings.matchColor);
    ui->tintStrengthSlider->setEnabled(settings.matchColor);
    const bool byColor = settings.tileChoice == ColorChoice;
    ui->repeatDistanceDescLabel->setEnabled(byColor);
    ui->repeatDistanceValueLabel->setEnabled(byColor);
    ui->repeatDistanceSlider->setEnabled(byColor);
    ui->maxUsesDescLabel->setEnabled(byColor);
    ui->maxUsesSpinBox->setEnabled(byColor);
    ui->useEveryTileCheckBox->setEnabled(byColor);
}

void IQMontageFrame::showPage()
{
    showView();
}

void IQMontageFrame::setBackgroundThumbnail(const QImage &image)
{
    backgroundThumbnailSource = image;
    updateThumbnail();
}

void IQMontageFrame::updateThumbnail()
{
    if (backgroundThumbnailSource.isNull()) {
        ui->imageThumbLabel->clear();
        return;
    }
    const QPixmap thumbnail = QPixmap::fromImage(backgroundThumbnailSource)
                                  .scaled(ui->imageThumbLabel->size(), Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    ui->imageThumbLabel->setAlignment(Qt::AlignCenter);
    ui->imageThumbLabel->setPixmap(thumbnail);
}

bool IQMontageFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->imageThumbLabel && event->type() == QEvent::Resize)
        updateThumbnail();
    if (event->type() == QEvent::Wheel) {
        auto *control = qobject_cast<QWidget *>(watched);
        if (control && !control->hasFocus() && ui->scrollAreaWidgetContents->isAncestorOf(control)) {
            QCoreApplication::sendEvent(ui->scrollArea->viewport(), event);
            return true;
        }
    }
    return IQOpenGLImageFrame::eventFilter(watched, event);
}

void IQMontageFrame::setMontageImage(const QImage &image)
{
    // The cells of this mosaic: the composition that made it is the last
    // one to have made a mosaic (no other runs while its result is handed
    // over). A record of another size belongs to another mosaic.
    const MontagePlacement &last = MontageProject::instance()->lastPlacement();
    placement = !image.isNull() && last.mosaicSize() == image.size() ? last : MontagePlacement();
    tilesChanged = false;
    mosaic = image;
    shownSize = image.size();
    IQOpenGLImageFrame::setImage(image);
    // Made with the options shown now: the main window's first generation
    // uses the defaults, which the page shows whenever it is entered, and
    // the waiting dialog keeps the options from changing during Generate.
    shownSettings = settings;
    updateReadOuts();
    ui->saveButton->setEnabled(true);
    modified = true;
    updateOutOfDateHint();
}

bool IQMontageFrame::isOutOfDate() const
{
    return !shownSize.isEmpty() && (settings != shownSettings || tilesChanged);
}

bool IQMontageFrame::isLive() const
{
    return ui->liveCheckBox->isChecked();
}

void IQMontageFrame::on_liveCheckBox_toggled(bool checked)
{
    IQSettings::instance()->setLiveMosaic(checked);
    if (checked) {
        renderLive();
        return;
    }
    // Off: renders of options not shown stop, but a preview shown still
    // gets its full mosaic, with the same picks.
    const bool previewShown = mosaic.isNull() && !shownSize.isEmpty();
    if (previewShown && liveRequested && requestedSettings == shownSettings
        && requestedTilesVersion == tilesVersion)
        return;
    stopLive(false);
    if (previewShown) {
        requestLive(shownSettings, QSize(), placement);
    }
}

bool IQMontageFrame::sameGrid(const MontageSettings &a, const MontageSettings &b)
{
    // Choosing by colour looks at the tiles as cut, and with every tile to
    // be used at the frame as well.
    const bool byColor = a.tileChoice == ColorChoice;
    return a.columnCount == b.columnCount && a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight
           && a.tileShape == b.tileShape && a.mode == b.mode && a.tileChoice == b.tileChoice
           && (!byColor
               || (a.repeatDistance == b.repeatDistance && a.maxUses == b.maxUses
                   && a.useEveryTile == b.useEveryTile && a.crop == b.crop
                   && (!a.useEveryTile
                       || (a.useFrame == b.useFrame
                           && (a.useFrame != 1 || a.frameImage.cacheKey() == b.frameImage.cacheKey())))));
}

QSize IQMontageFrame::previewCellSize() const
{
    const QWidget *view = viewContainer();
    const MontageGeometry next = MontageProject::instance()->geometry(settings);
    if (!view || next.width < 1 || next.height < 1 || settings.tileWidth < 1 || settings.tileHeight < 1)
        return QSize();
    const QSize area = view->size() * view->devicePixelRatioF();
    if (area.isEmpty())
        return QSize();
    // As large as the view shows the whole mosaic, in cells at least two
    // pixels wide (so that an interlaced row's half cells show).
    const double scale = qMin(double(area.width()) / double(next.width), double(area.height()) / double(next.height));
    const int width = qMax(2, int(std::ceil(settings.tileWidth * scale)));
    if (width >= settings.tileWidth)
        return QSize();
    const int height = qMax(1, int(std::lround(double(width) * settings.tileHeight / settings.tileWidth)));
    return QSize(width, height);
}

void IQMontageFrame::requestLive(const MontageSettings &options, const QSize &previewCell,
                                 const MontagePlacement &picks)
{
    requestedSettings = options;
    requestedTilesVersion = tilesVersion;
    liveRequested = true;
    live->render(options, previewCell, picks, textureBudget());
}

void IQMontageFrame::stopLive(bool wait)
{
    live->stop(wait);
    liveRequested = false;
}

void IQMontageFrame::renderLive()
{
    if (!isLive() || shownSize.isEmpty() || !isVisible())
        return;
    const bool asked = liveRequested && settings == requestedSettings && tilesVersion == requestedTilesVersion;
    if (!isOutOfDate()) {
        // The options shown: a render asked for other options since goes,
        // and a preview shown gets its full mosaic, with the same picks.
        if (asked)
            return;
        if (liveRequested)
            stopLive(false);
        if (mosaic.isNull()) {
            requestLive(settings, QSize(), placement);
        }
        return;
    }
    if (asked)
        return;
    // "Like the tiles" renders once the tiles' shape is known.
    if (settings.tileShape == ShapeLikeTiles && likeTilesShape < 0)
        return;
    const bool keepsPicks = !tilesChanged && !placement.isEmpty() && sameGrid(settings, shownSettings);
    requestLive(settings, previewCellSize(), keepsPicks ? placement : MontagePlacement());
}

void IQMontageFrame::liveRendered(const QImage &image, const MontagePlacement &picks,
                                  const MontageSettings &options, bool exact, const PreparedImageLevel &level)
{
    // Shown in place of the mosaic before, at the same zoom and position.
    placement = picks;
    shownSettings = options;
    tilesChanged = false;
    shownSize = picks.isEmpty() ? image.size() : picks.mosaicSize();
    QImage previous = std::move(mosaic);
    mosaic = exact ? image : QImage();
    if (exact) {
        replaceImage(image, level);
        liveRequested = false;
    } else {
        showPreview(image, shownSize);
    }
    // The mosaic shown before is let go on a worker: freeing the largest
    // takes a good part of a second.
    if (!previous.isNull())
        QThreadPool::globalInstance()->start([previous = std::move(previous)]() mutable { previous = QImage(); });
    ui->saveButton->setEnabled(true);
    modified = true;
    updateOutOfDateHint();
    emit liveMosaicShown(exact);
}

void IQMontageFrame::liveFailed(int failure)
{
    // The mosaic shown stays. Why the options make none is said where the
    // hint stands, in its out-of-date colour, not in a box that would stop
    // a slider being dragged; Generate still says it in a box. The request
    // stays counted as asked, so the same options are not tried again.
    updateOutOfDateHint();
    ui->montageLabel->setText(montageFailureMessage(MontageProject::Failure(failure), false));
}

bool IQMontageFrame::finishFullMosaic()
{
    if (!mosaic.isNull() || shownSize.isEmpty())
        return !mosaic.isNull();
    stopLive(true);
    MontageDrawing drawing;
    drawing.picks = placement;
    QImage made;
    {
        QObject receiver;
        IQWaitingDialog dialog(this);
        auto *task = new IQMontageThread(MontageProject::instance(), shownSettings, drawing);
        connect(task, &IQMontageThread::montageFinished, &receiver, [&made](const QImage &image) { made = image; });
        connect(task, &IQMontageThread::montageProgress, &dialog, &IQWaitingDialog::setProgress);
        connect(&dialog, &IQWaitingDialog::cancelRequested, task, &IQMontageThread::cancel);
        dialog.setText(IQWaitingDialog::tr("IDS_WAIT_GENERATING"));
        dialog.setCloseQuestion(IQWaitingDialog::tr("IDS_STOP_GENERATING_QUESTION"));
        dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);
    }
    if (made.isNull()) {
        if (MontageProject::instance()->lastFailure() != MontageProject::Cancelled)
            showWarning(this, montageFailureMessage(MontageProject::instance()->lastFailure(), false),
                        tr("IDS_OK"));
        return false;
    }
    mosaic = made;
    placement = MontageProject::instance()->lastPlacement();
    replaceImage(made);
    emit liveMosaicShown(true);
    renderLive();
    return true;
}

void IQMontageFrame::updateOutOfDateHint()
{
    updateReadOuts();
    renderLive();
    const bool outOfDate = isOutOfDate();
    // Changed options are named first; tiles left out alone say so.
    ui->montageLabel->setText(!outOfDate ? tr("IDS_MONATGE_TIPS")
                              : settings != shownSettings ? tr("IDS_MONTAGE_OUTDATED")
                                                          : tr("IDS_TILES_CHANGED"));
    if (ui->montageLabel->property("outOfDate").toBool() == outOfDate)
        return;
    ui->montageLabel->setProperty("outOfDate", outOfDate);
    // The style sheet's rule for the property applies only once the label
    // is polished anew.
    ui->montageLabel->style()->unpolish(ui->montageLabel);
    ui->montageLabel->style()->polish(ui->montageLabel);
}

void IQMontageFrame::montageGenerated(const QImage &image)
{
    // No mosaic could be made: say why and keep the mosaic shown so far,
    // with its options; a generation the user stopped needs no message.
    if (image.isNull()) {
        if (MontageProject::instance()->lastFailure() == MontageProject::Cancelled)
            return;
        showWarning(this, montageFailureMessage(MontageProject::instance()->lastFailure(), false),
                    tr("IDS_OK"));
        return;
    }
    setMontageImage(image);
}

bool IQMontageFrame::saveMontage()
{
    QString path;
    if (saveImageDialog(this, path, saveFolder(),
                        saveFilterForSuffix(IQSettings::instance()->lastSaveType()),
                        suggestedMosaicName(MontageProject::instance()->backgroundName()))
        != QDialog::Accepted)
        return false;
    // A live preview is saved as its full mosaic, made now.
    if (!finishFullMosaic())
        return false;

    bool saved = false;
    {
        // The receiver goes with this scope, so a result can never reach
        // `saved` after the function has returned.
        QObject receiver;
        IQWaitingDialog dialog(this);
        auto *task = new IQImageSaveThread(mosaic, path, ui->dpiSpinBox->value());
        task->setPlacement(placement);
        connect(task, &IQImageSaveThread::saveFinished, &receiver,
                [this, &saved, &dialog](bool ok, const QString &error) {
                    saved = ok;
                    // A save the user stopped needs no message.
                    if (!ok && !dialog.isCancelRequested())
                        showWarning(this, error, tr("IDS_OK"));
                });
        connect(task, &IQImageSaveThread::saveProgress, &dialog, &IQWaitingDialog::setProgress);
        connect(&dialog, &IQWaitingDialog::cancelRequested, task, &IQImageSaveThread::cancel);
        dialog.setText(IQWaitingDialog::tr("IDS_WAIT_SAVING"));
        dialog.setCloseQuestion(IQWaitingDialog::tr("IDS_STOP_SAVING_QUESTION"));
        dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);
    }

    // A zoomable web page is a folder, named with a slash at its end.
    const bool webPage = path.endsWith(QLatin1Char('/'));
    IQSettings::instance()->setLastSaveDir(QFileInfo(QDir::cleanPath(path)).path());
    // The type the next save starts on (jpeg counts as jpg; other suffixes
    // are not remembered).
    const QString suffix = webPage ? QString::fromLatin1(WebPageType) : QFileInfo(path).suffix().toLower();
    IQSettings::instance()->setLastSaveType(suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix);
    // Only a mosaic that reached its file counts as saved; after a failure
    // or a cancelled save New Mosaic and closing still ask.
    if (saved)
        modified = false;
    // The list of its tiles goes beside it, named after it (NAME.csv). A
    // list that cannot be written leaves the mosaic saved, and says why.
    if (saved && savesTileList() && !placement.isEmpty()) {
        QString error;
        if (!MontageTileList::write(placement, MontageTileList::besideMosaic(path), &error))
            showWarning(this, error, tr("IDS_OK"));
    }
    return saved;
}

bool IQMontageFrame::savesTileList() const
{
    return ui->tileListCheckBox->isChecked();
}

QString IQMontageFrame::photoAt(const QPoint &pos) const
{
    if (placement.isEmpty())
        return QString();
    const QPointF point = imagePointAt(pos);
    if (!(point.x() >= 0.0 && point.y() >= 0.0))
        return QString();
    const MontagePlacement::Cell cell =
        placement.cellAt(QPoint(int(std::floor(point.x())), int(std::floor(point.y()))));
    return placement.tilePaths().value(cell.tile);
}

void IQMontageFrame::showPhotoName(QPoint pos, QPoint globalPos)
{
    const QString photo = photoAt(pos);
    if (photo.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // The name first, then the folder it lies in.
    const QFileInfo info(photo);
    QString text = info.fileName() + QLatin1Char('\n') + QDir::toNativeSeparators(info.absolutePath());
    // A name that looks like markup is shown as it is written.
    if (Qt::mightBeRichText(text))
        text = Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
    QToolTip::showText(globalPos, text, viewContainer());
}

void IQMontageFrame::showCellMenu(QPoint pos, QPoint globalPos)
{
    menuPhoto = photoAt(pos);
    if (menuPhoto.isEmpty())
        return;
    QToolTip::hideText();
    // A photo already left out, or the last one, cannot be left out; a
    // file that is gone cannot be shown.
    const QStringList &tiles = MontageProject::instance()->tilePaths();
    leaveOutEntry->setEnabled(tiles.contains(menuPhoto) && tiles.count(menuPhoto) < tiles.size());
    showInFolderEntry->setEnabled(QFileInfo::exists(menuPhoto));
    cellContextMenu->popup(globalPos);
}

bool IQMontageFrame::leavePhotoOut(const QString &path)
{
    MontageProject *project = MontageProject::instance();
    QStringList tiles = project->tilePaths();
    if (path.isEmpty() || tiles.removeAll(path) == 0 || tiles.isEmpty())
        return false;
    // No render may use the tiles while they change.
    stopLive(true);
    project->setTilePaths(tiles);
    tilesChanged = true;
    ++tilesVersion;
    updateOutOfDateHint();
    emit photoLeftOut(path);
    return true;
}

QString IQMontageFrame::saveFolder()
{
    // Never among the tiles: the next Add Folder would take the mosaic for
    // a tile.
    QStringList tileFolders;
    for (const QString &tile : MontageProject::instance()->tilePaths())
        tileFolders << QFileInfo(tile).absolutePath();
    tileFolders.removeDuplicates();
    return saveStartFolder({IQSettings::instance()->lastSaveDir()}, tileFolders);
}

void IQMontageFrame::leavePage()
{
    stopLive(true);
    const MontageSettings kept = settings;
    const int keptFrame = frameNumber();
    settings.reset();
    setMontageImage(QImage());
    updateUi();
    clearImage();
    if (keepsOptions)
        setOptions(kept, keptFrame, dotsPerInch());
}

int IQMontageFrame::frameNumber() const
{
    return qMax(ui->frameListWidget->currentRow(), 0) + 1;
}

int IQMontageFrame::dotsPerInch() const
{
    return ui->dpiSpinBox->value();
}

void IQMontageFrame::setOptions(const MontageSettings &options, int frame, int dotsPerInch)
{
    settings = options;
    updateUi();
    ui->frameListWidget->setCurrentRow(qBound(0, frame - 1, FrameCount - 1));
    // The controls write back what they show; the options without a
    // control of their own (or one that rounds them) are taken whole.
    const int useFrame = settings.useFrame;
    const QImage mask = settings.frameImage;
    settings = options;
    settings.useFrame = useFrame;
    settings.frameImage = mask;
    ui->dpiSpinBox->setValue(dotsPerInch);
    updateOutOfDateHint();
}

// New Mosaic and Back both drop the shown mosaic: an unsaved one is only
// dropped after the user said so. Returns false when the page stays.
bool IQMontageFrame::mayDropMosaic()
{
    if (!modified)
        return true;
    const int answer = askToSaveChanges(this, tr("IDS_SAVE_PROMPT"), tr("IDS_SAVE"),
                                        tr("IDS_CANCEL"), tr("IDS_DONT_SAVE"));
    if (answer == 1)
        return false;
    // The user asked to keep the mosaic: without a file it stays, as when
    // the save dialog was cancelled or the writing failed.
    return answer != 0 || saveMontage();
}

// The pixel size of the mosaic and the size it prints at, with the size of
// one of its tiles, in centimetres or inches as the user's locale measures.
// While the options would make a mosaic of another size than the one shown,
// the read-outs show that size instead, saying "will be", so a print can be
// planned before a long generation. (Not in italics: the fonts of some
// scripts, Arabic among them, have no slanted letters.)
void IQMontageFrame::updateReadOuts()
{
    const bool hasMosaic = !shownSize.isEmpty();
    qint64 width = hasMosaic ? shownSize.width() : 0;
    qint64 height = hasMosaic ? shownSize.height() : 0;
    QSize tileSize(shownSettings.tileWidth, shownSettings.tileHeight);
    bool planned = false;
    if (hasMosaic && settings != shownSettings) {
        // The composition's own grid arithmetic, without composing.
        const MontageGeometry next = MontageProject::instance()->geometry(settings);
        const QSize nextTile(settings.tileWidth, settings.tileHeight);
        if (next.width > 0 && next.height > 0
            && (next.width != width || next.height != height || nextTile != tileSize)) {
            planned = true;
            width = next.width;
            height = next.height;
            tileSize = nextTile;
        }
    }

    const QString pixels = planned
        ? tr("IDS_PLANNED_PIX").arg(localNumber(width), localNumber(height))
        : localNumber(width) + QStringLiteral(" x ") + localNumber(height) + QLatin1Char(' ')
            + tr("IDS_PIX");
    ui->sizeLabel->setText(pixels);
    const QString tip = planned ? tr("IDS_PLANNED_TIP") : QString();
    ui->sizeLabel->setToolTip(tip);
    ui->printSizeLabel->setToolTip(tip);

    const int dotsPerInch = ui->dpiSpinBox->value();
    if (!hasMosaic || dotsPerInch <= 0) {
        ui->printSizeLabel->clear();
        ui->printSizeLabel->setStyleSheet(QString());
        return;
    }
    bool small = false;
    ui->printSizeLabel->setText(printSizeText(QSize(int(width), int(height)), tileSize, dotsPerInch,
                                              planned, small));
    ui->printSizeLabel->setStyleSheet(small ? QStringLiteral("color:#FFB000;") : QString());
}

QString IQMontageFrame::printSizeText(const QSize &pixels, int tileWidth, int dotsPerInch, bool planned,
                                      bool &smallTiles)
{
    return printSizeText(pixels, QSize(tileWidth, tileWidth), dotsPerInch, planned, smallTiles);
}

QString IQMontageFrame::printSizeText(const QSize &pixels, const QSize &tileSize, int dotsPerInch, bool planned,
                                      bool &smallTiles)
{
    const QLocale locale;
    // Only the US system measures prints in inches; Qt reports British
    // English as imperial too, though its prints are sold in centimetres.
    const bool metric = locale.measurementSystem() != QLocale::ImperialUSSystem;
    // A unit is 1 cm or 1 inch.
    const double dotsPerUnit = metric ? dotsPerInch / 2.54 : dotsPerInch;
    const QString unit = metric ? tr("IDS_CM") : tr("IDS_INCH");
    // The smaller side decides whether the tiles can be told apart.
    const double tile = qMin(tileSize.width(), tileSize.height()) / dotsPerUnit;
    const QString widthText = locale.toString(pixels.width() / dotsPerUnit, 'f', 1);
    const QString heightText = locale.toString(pixels.height() / dotsPerUnit, 'f', 1);
    QString tileText = locale.toString(tileSize.width() / dotsPerUnit, 'f', 2);
    if (tileSize.height() != tileSize.width())
        tileText += QStringLiteral(" x ") + locale.toString(tileSize.height() / dotsPerUnit, 'f', 2);
    QString text = (planned ? tr("IDS_PLANNED_PRINT_SIZE") : tr("IDS_PRINT_SIZE"))
                       .arg(widthText, heightText, unit, tileText);
    // Tiles under about a centimetre are hard to tell apart on a print.
    smallTiles = tile * (metric ? 1.0 : 2.54) < 1.0;
    if (smallTiles) {
        const QString limit = metric ? locale.toString(1) + QLatin1Char(' ') + unit
                                     : locale.toString(0.4, 'f', 1) + QLatin1Char(' ') + unit;
        text += QLatin1Char('\n') + tr("IDS_SMALL_TILES_WARNING").arg(limit);
    }
    return text;
}

void IQMontageFrame::on_dpiSpinBox_valueChanged(int value)
{
    IQSettings::instance()->setDotsPerInch(value);
    updateReadOuts();
}

void IQMontageFrame::on_newButn_clicked()
{
    if (newMosaicCheck ? !newMosaicCheck() : !mayDropMosaic())
        return;
    leavePage();
    emit startover(this);
}

void IQMontageFrame::on_saveButton_clicked()
{
    saveMontage();
}

void IQMontageFrame::on_backButn_clicked()
{
    if (!mayDropMosaic())
        return;
    leavePage();
    emit back(this);
}

void IQMontageFrame::on_columnCountSlider_valueChanged(int value)
{
    settings.columnCount = value;
    ui->columnCountValueLabel->setText(localNumber(value));
    updateOutOfDateHint();
}

void IQMontageFrame::on_tileSizeSlider_valueChanged(int value)
{
    settings.tileWidth = value;
    updateCellSize();
    updateOutOfDateHint();
}

void IQMontageFrame::on_tileShapeComboBox_currentIndexChanged(int index)
{
    const QVariant shape = ui->tileShapeComboBox->itemData(index);
    if (!shape.isValid())
        return;
    settings.tileShape = shape.toInt();
    if (settings.tileShape == ShapeLikeTiles)
        resolveLikeTiles();
    updateCellSize();
    updateOutOfDateHint();
}

void IQMontageFrame::on_cropComboBox_currentIndexChanged(int index)
{
    const QVariant crop = ui->cropComboBox->itemData(index);
    if (!crop.isValid())
        return;
    settings.crop = crop.toInt();
    emit tileCutChanged(QSize(settings.tileWidth, settings.tileHeight), settings.crop);
    updateOutOfDateHint();
}

void IQMontageFrame::updateCellSize()
{
    // "Like the tiles" counts as square until the tiles' shape is known;
    // Generate waits for it.
    const bool likeTiles = settings.tileShape == ShapeLikeTiles;
    const int shape = likeTiles ? qMax(likeTilesShape, int(SquareShape)) : settings.tileShape;
    settings.tileHeight = TileShapes::heightFor(settings.tileWidth, shape);
    const QSize cellSize(settings.tileWidth, settings.tileHeight);
    ui->tileSizeValueLabel->setText(tileSizeText(cellSize));
    // With "Like the tiles" the caption's row says which shape that is.
    ui->tileShapeValueLabel->setText(!likeTiles ? QString()
                                     : likeTilesShape < 0 ? QStringLiteral("…")
                                                          : ratioText(likeTilesShape));
    ui->tileShapeValueLabel->setVisible(likeTiles);
    // Tiles added from now on have their cells made at this size ahead.
    if (TileLibrary *tileLibrary = MontageProject::instance()->tileLibrary())
        tileLibrary->setPreferredCellSize(cellSize);
    emit tileCutChanged(cellSize, settings.crop);
}

void IQMontageFrame::resolveLikeTiles()
{
    const QStringList paths = MontageProject::instance()->tilePaths();
    if (paths == likeTilesPaths && (likeTilesShape >= 0 || likeTilesThread))
        return;
    likeTilesPaths = paths;
    likeTilesShape = -1;
    // A thread still reading another list starts anew when it ends.
    if (!likeTilesThread)
        startLikeTilesThread();
}

void IQMontageFrame::startLikeTilesThread()
{
    // The headers of every tile are read: never on the GUI thread.
    const QStringList paths = likeTilesPaths;
    auto answer = std::make_shared<int>(SquareShape);
    likeTilesAnswer = answer;
    likeTilesThread = QThread::create([paths, answer] { *answer = TileShapes::shapeOfPictures(paths); });
    // A thread Generate has already waited for is gone when its signal
    // arrives; the serial tells its signal from that of a later thread.
    const quint64 serial = ++likeTilesSerial;
    connect(likeTilesThread, &QThread::finished, this, [this, serial] {
        if (serial == likeTilesSerial)
            likeTilesResolved();
    });
    likeTilesThread->start(QThread::LowPriority);
}

void IQMontageFrame::likeTilesResolved()
{
    if (!likeTilesThread)
        return;
    const QStringList paths = MontageProject::instance()->tilePaths();
    likeTilesThread->wait();
    delete likeTilesThread;
    likeTilesThread = nullptr;
    if (paths != likeTilesPaths) {
        // The tiles changed while they were read.
        likeTilesPaths = paths;
        startLikeTilesThread();
        return;
    }
    likeTilesShape = *likeTilesAnswer;
    if (settings.tileShape == ShapeLikeTiles) {
        updateCellSize();
        updateOutOfDateHint();
    }
}

void IQMontageFrame::finishLikeTiles()
{
    resolveLikeTiles();
    while (likeTilesThread) {
        likeTilesThread->wait();
        likeTilesResolved();
    }
}

void IQMontageFrame::on_matchColorCheckBox_stateChanged(int arg1)
{
    Q_UNUSED(arg1)
    settings.matchColor = ui->matchColorCheckBox->checkState() != Qt::Unchecked;
    updateEnabledOptions();
    updateOutOfDateHint();
}

void IQMontageFrame::on_tintStrengthSlider_valueChanged(int value)
{
    settings.tintStrength = value;
    ui->tintStrengthValueLabel->setText(localNumber(value) + QLatin1Char('%'));
    updateOutOfDateHint();
}

void IQMontageFrame::on_randomRadioButton_toggled(bool checked)
{
    if (checked) {
        settings.tileChoice = RandomChoice;
        updateEnabledOptions();
        updateOutOfDateHint();
    }
}

void IQMontageFrame::on_colorRadioButton_toggled(bool checked)
{
    if (checked) {
        settings.tileChoice = ColorChoice;
        updateEnabledOptions();
        updateOutOfDateHint();
    }
}

void IQMontageFrame::on_repeatDistanceSlider_valueChanged(int value)
{
    settings.repeatDistance = value;
    ui->repeatDistanceValueLabel->setText(localNumber(value));
    updateOutOfDateHint();
}

void IQMontageFrame::on_maxUsesSpinBox_valueChanged(int value)
{
    settings.maxUses = value;
    updateOutOfDateHint();
}

void IQMontageFrame::on_useEveryTileCheckBox_toggled(bool checked)
{
    settings.useEveryTile = checked;
    updateOutOfDateHint();
}

void IQMontageFrame::on_generateButton_clicked()
{
    if (settings.tileShape == ShapeLikeTiles)
        finishLikeTiles();
    // Generate picks anew, as ever; a live render gives way to it.
    stopLive(true);
    IQWaitingDialog dialog(this);
    auto *task = new IQMontageThread(MontageProject::instance(), settings);
    connect(task, &IQMontageThread::montageFinished, this, &IQMontageFrame::montageGenerated);
    connect(task, &IQMontageThread::montageProgress, &dialog, &IQWaitingDialog::setProgress);
    connect(&dialog, &IQWaitingDialog::cancelRequested, task, &IQMontageThread::cancel);
    dialog.setText(IQWaitingDialog::tr("IDS_WAIT_GENERATING"));
    dialog.setCloseQuestion(IQWaitingDialog::tr("IDS_STOP_GENERATING_QUESTION"));
    dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);
}

// The mode follows the checked state however it changes (mouse, keyboard,
// accessibility, code), so the options always equal what the panel shows.
void IQMontageFrame::on_tileRadioButton_toggled(bool checked)
{
    if (checked)
        settings.mode = Tile;
    updateOutOfDateHint();
}

void IQMontageFrame::on_InterlaceRadioButn_toggled(bool checked)
{
    if (checked)
        settings.mode = Interlace;
    updateOutOfDateHint();
}

void IQMontageFrame::on_frameListWidget_currentRowChanged(int currentRow)
{
    if (currentRow >= 1) {
        settings.frameImage =
            QImage(frameResource(currentRow + 1)).convertToFormat(QImage::Format_ARGB32);
        // A mask that cannot be read leaves the mosaic without a frame.
        settings.useFrame = settings.frameImage.isNull() ? 0 : 1;
    } else {
        settings.useFrame = 0;
        settings.frameImage = QImage();
    }
    updateOutOfDateHint();
}
