#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appidentity.h"
#include "helplinks.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqmontagethread.h"
#include "iqtilesframe.h"
#include "iqwaitingdialog.h"
#include "montagefailuremessage.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "messageboxes.h"
#include "mnemonictext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    loadStyleSheet();
    createMenus();
    ui->setupUi(this);
    setWindowTitle(QGuiApplication::applicationDisplayName());

    backgroundFrame()->setPageHidden(false);
    step = 0;
    updateActions();
}

MainWindow::~MainWindow()
{
    delete backgroundPage;
    delete tilesPage;
    delete montagePage;
    delete ui;
}

void MainWindow::loadStyleSheet()
{
    QFile file(QStringLiteral(":/qss/psblack.css"));
    if (!file.open(QFile::ReadOnly))
        return;
    applyStyleSheet(file.readAll());
    file.close();
}

void MainWindow::applyStyleSheet(const QByteArray &bytes)
{
    // Latin-1 text up to the first zero byte, if any.
    const QString styleSheet = QString::fromLatin1(bytes.constData());
    // The first rule names the window colour at characters 20 to 26; the
    // palette is derived from it so that unstyled areas match the sheet.
    QApplication::setPalette(QPalette(QColor(styleSheet.mid(20, 7))));
    qApp->setStyleSheet(styleSheet);
}

void MainWindow::createMenus()
{
    // The titles keep their plain texts; each catalogue names the letter of
    // a title's mnemonic apart.
    QMenu *fileMenu = menuBar()->addMenu(withMnemonic(tr("IDS_FILE"), tr("IDS_FILE_MNEMONIC")));
    selectBackgroundAction = fileMenu->addAction(tr("IDS_SELECT_BACKGROUND"), this, &MainWindow::openBackground);
    selectBackgroundAction->setShortcut(QKeySequence::Open);
    openTileAction = fileMenu->addAction(tr("IDS_OPEN_TILE"), this, &MainWindow::openTile);
    fileMenu->addSeparator();
    saveAsAction = fileMenu->addAction(tr("IDS_SAVEAS"), this, &MainWindow::save);
    saveAsAction->setShortcut(QKeySequence::Save);
    fileMenu->addSeparator();
    QAction *exitAction = fileMenu->addAction(tr("E&xit"), this, &QWidget::close);
    exitAction->setShortcut(QKeySequence(tr("Ctrl+Q"), QKeySequence::NativeText));

    QMenu *viewMenu = menuBar()->addMenu(withMnemonic(tr("IDS_VIEW"), tr("IDS_VIEW_MNEMONIC")));
    actualSizeAction = viewMenu->addAction(tr("IDS_MENU_ACTUALSIZE"), this, &MainWindow::zoomActual);
    actualSizeAction->setShortcut(QKeySequence(tr("Ctrl+0"), QKeySequence::NativeText));
    fitAction = viewMenu->addAction(tr("IDS_MENU_FITIN"), this, &MainWindow::zoomFit);
    fitAction->setShortcut(QKeySequence(tr("Ctrl+9"), QKeySequence::NativeText));
    zoomInAction = viewMenu->addAction(tr("IDS_MENU_ZOOMIN"), this, &MainWindow::zoomIn);
    zoomInAction->setShortcut(QKeySequence::ZoomIn);
    zoomOutAction = viewMenu->addAction(tr("IDS_MENU_ZOOMOUT"), this, &MainWindow::zoomOut);
    zoomOutAction->setShortcut(QKeySequence::ZoomOut);

    QMenu *helpMenu = menuBar()->addMenu(withMnemonic(tr("IDS_HELP"), tr("IDS_HELP_MNEMONIC")));
    QAction *helpAction = helpMenu->addAction(tr("IDS_MENU_ONLINE_HELP"), this, &MainWindow::onlineHelp);
    helpAction->setShortcut(QKeySequence(tr("Ctrl+H"), QKeySequence::NativeText));
    helpMenu->addAction(tr("IDS_MENU_FAQ"), this, &MainWindow::faq);
    helpMenu->addAction(tr("IDS_MENU_CCS"), this, &MainWindow::ccs);
    helpMenu->addSeparator();
    helpMenu->addAction(tr("IDS_ABOUT"), this, &MainWindow::about);

    if (layoutDirection() == Qt::RightToLeft)
        keepShortcutsLeftToRight(menuBar()->actions());
}

void MainWindow::keepShortcutsLeftToRight(const QList<QAction *> &menuActions)
{
    // A menu shows an action's shortcut after a tab. In a right-to-left menu
    // the signs at the end of "Ctrl++" or "Ctrl+-" take the direction of the
    // surrounding text and appear in front: "++Ctrl". Left-to-right marks at
    // both ends keep the whole shortcut in reading order. The menu shows the
    // text after an explicit tab instead of adding the shortcut itself.
    const QChar mark(0x200E);
    for (QAction *menuAction : menuActions) {
        const QMenu *menu = menuAction->menu();
        if (!menu)
            continue;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (action->shortcut().isEmpty() || action->text().contains(QLatin1Char('\t')))
                continue;
            action->setText(action->text() + QLatin1Char('\t') + mark
                            + action->shortcut().toString(QKeySequence::NativeText) + mark);
        }
    }
}

void MainWindow::updateActions()
{
    selectBackgroundAction->setEnabled(step == 0);
    openTileAction->setEnabled(step == 1);
    saveAsAction->setEnabled(step == 2);

    if (IQOpenGLImageFrame *page = currentImagePage()) {
        page->updateZoomActions();
    } else {
        for (QAction *action : {actualSizeAction, fitAction, zoomInAction, zoomOutAction})
            action->setEnabled(false);
    }
}

void MainWindow::handOverZoomActions(IQOpenGLImageFrame *page)
{
    page->setZoomActions(actualSizeAction, fitAction, zoomInAction, zoomOutAction);
}

IQBackgroundFrame *MainWindow::backgroundFrame()
{
    if (!backgroundPage) {
        backgroundPage = new IQBackgroundFrame(this);
        ui->horizontalLayout->addWidget(backgroundPage);
        connect(backgroundPage, &IQBackgroundFrame::next, this, &MainWindow::onNext);
        connect(backgroundPage, &IQBackgroundFrame::imageChanged, this, &MainWindow::imageChanged);
        handOverZoomActions(backgroundPage);
    }
    return backgroundPage;
}

IQTilesFrame *MainWindow::tilesFrame()
{
    if (!tilesPage) {
        tilesPage = new IQTilesFrame(this);
        ui->horizontalLayout->addWidget(tilesPage);
        connect(tilesPage, &IQTilesFrame::next, this, &MainWindow::onNext);
        connect(tilesPage, &IQTilesFrame::back, this, &MainWindow::onBack);
    }
    return tilesPage;
}

IQMontageFrame *MainWindow::montageFrame()
{
    if (!montagePage) {
        montagePage = new IQMontageFrame(this);
        ui->horizontalLayout->addWidget(montagePage);
        connect(montagePage, &IQMontageFrame::startover, this, &MainWindow::onNext);
        connect(montagePage, &IQMontageFrame::back, this, &MainWindow::onBack);
        // The tiles page frames the part of each tile the mosaic keeps.
        connect(montagePage, &IQMontageFrame::tileCutChanged, this, [this](const QSize &cellSize, int crop) {
            if (tilesPage)
                tilesPage->setTileCut(cellSize, crop);
        });
        handOverZoomActions(montagePage);
    }
    return montagePage;
}

void MainWindow::openBackground()
{
    backgroundFrame()->selectBackground();
}

void MainWindow::openTile()
{
    if (step == 1)
        tilesFrame()->selectTiles();
}

void MainWindow::save()
{
    if (step == 2)
        montageFrame()->saveMontage();
}

IQOpenGLImageFrame *MainWindow::currentImagePage()
{
    if (step == 0)
        return backgroundFrame();
    if (step == 2)
        return montageFrame();
    return nullptr;
}

void MainWindow::zoomFit()
{
    if (IQOpenGLImageFrame *page = currentImagePage())
        page->zoomFit();
    updateActions();
}

void MainWindow::zoomActual()
{
    if (IQOpenGLImageFrame *page = currentImagePage())
        page->zoomActual();
    updateActions();
}

void MainWindow::zoomIn()
{
    if (IQOpenGLImageFrame *page = currentImagePage())
        page->zoomIn();
    updateActions();
}

void MainWindow::zoomOut()
{
    if (IQOpenGLImageFrame *page = currentImagePage())
        page->zoomOut();
    updateActions();
}

void MainWindow::onlineHelp()
{
    QDesktopServices::openUrl(helpPageUrl(HelpPage::UserGuide, QLocale().language(), helpBaseUrl()));
}

void MainWindow::faq()
{
    QDesktopServices::openUrl(helpPageUrl(HelpPage::Faq, QLocale().language(), helpBaseUrl()));
}

void MainWindow::ccs()
{
    QDesktopServices::openUrl(helpPageUrl(HelpPage::Support, QLocale().language(), helpBaseUrl()));
}

void MainWindow::about()
{
    const QString name = QGuiApplication::applicationDisplayName();
    QMessageBox::about(this, name,
                       name + QStringLiteral("<p></p>") + QCoreApplication::applicationVersion()
                           + QStringLiteral("<p></p>") + legalNotice());
}

void MainWindow::imageChanged(const QImage *)
{
    updateActions();
}

void MainWindow::onNext(QFrame *frame)
{
    if (frame == backgroundFrame()) {
        backgroundFrame()->hidePage();
        tilesFrame()->show();
        step = 1;
    } else if (frame == tilesFrame()) {
        IQWaitingDialog dialog(this);
        MontageSettings settings;
        auto *task = new IQMontageThread(MontageProject::instance(), settings);
        connect(task, &IQMontageThread::montageFinished, this, &MainWindow::onMontageFinished);
        connect(task, &IQMontageThread::montageProgress, &dialog, &IQWaitingDialog::setProgress);
        connect(&dialog, &IQWaitingDialog::cancelRequested, task, &IQMontageThread::cancel);
        dialog.setText(IQWaitingDialog::tr("IDS_WAIT_GENERATING"));
        dialog.setCloseQuestion(IQWaitingDialog::tr("IDS_STOP_GENERATING_QUESTION"));
        dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);
    } else if (frame == montageFrame()) {
        montageFrame()->hideAndClear();
        backgroundFrame()->showPage();
        step = 0;
    }
    updateActions();
}

void MainWindow::onMontageFinished(QImage image)
{
    if (image.isNull()) {
        // Nothing could be made: say why and stay on the tiles page. A
        // generation the user stopped stays there without a word.
        if (MontageProject::instance()->lastFailure() == MontageProject::Cancelled)
            return;
        showWarning(this, montageFailureMessage(MontageProject::instance()->lastFailure(), true),
                    tr("IDS_OK"));
        return;
    }

    tilesFrame()->hide();
    montageFrame()->showPage();
    step = 2;
    montageFrame()->setBackgroundThumbnail(MontageProject::instance()->background());
    montageFrame()->setMontageImage(image);
}

void MainWindow::onBack(QFrame *frame)
{
    if (frame == backgroundPage) {
        // Nothing to go back to from the first step.
    } else if (frame == tilesPage) {
        tilesPage->hide();
        backgroundFrame()->showPage();
        step = 0;
    } else if (frame == montagePage) {
        montagePage->hideAndClear();
        tilesFrame()->show();
        step = 1;
    }
    updateActions();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (step != 2 || !montageFrame()->isModified()) {
        event->accept();
        return;
    }

    switch (askToSaveChanges(this, tr("IDS_SAVE_PROMPT"), tr("IDS_SAVE"), tr("IDS_CANCEL"),
                             tr("IDS_DONT_SAVE"))) {
    case 0:
        // Close only once the mosaic really was written.
        if (montageFrame()->saveMontage())
            event->accept();
        else
            event->ignore();
        break;
    case 2:
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::openBackgroundFile(const QString &path)
{
    pendingBackgroundFile = path;
    backgroundFilePending = true;
    openWaitingBackgroundFile();
}

void MainWindow::openWaitingBackgroundFile()
{
    // Another picture is being opened further down this call stack: it
    // takes the waiting one when it is done.
    if (openingBackgroundFile)
        return;

    openingBackgroundFile = true;
    while (backgroundFilePending) {
        // A dialog or a task behind the waiting dialog may be using the
        // pages and the project: the picture waits until they are done.
        if (QApplication::activeModalWidget()) {
            if (!backgroundRetryScheduled) {
                backgroundRetryScheduled = true;
                QTimer::singleShot(250, this, [this]() {
                    backgroundRetryScheduled = false;
                    openWaitingBackgroundFile();
                });
            }
            break;
        }
        // Pictures handed over meanwhile only replace the waiting one.
        openBackgroundFileNow();
    }
    openingBackgroundFile = false;
}

void MainWindow::openBackgroundFileNow()
{
    if (step == 2 && montageFrame()->isModified()) {
        // Pictures that come while the user answers belong to the same
        // request: Cancel drops them all, otherwise the latest is read.
        bool proceed = false;
        switch (askToSaveChanges(this, tr("IDS_SAVE_PROMPT"), tr("IDS_SAVE"), tr("IDS_CANCEL"),
                                 tr("IDS_DONT_SAVE"))) {
        case 0:
            proceed = montageFrame()->saveMontage();
            break;
        case 2:
            proceed = true;
            break;
        default:
            break;
        }
        if (!proceed) {
            backgroundFilePending = false;
            return;
        }
    }
    backgroundFilePending = false;
    const QString path = pendingBackgroundFile;

    if (step == 1) {
        tilesFrame()->hide();
        backgroundFrame()->showPage();
    } else if (step == 2) {
        montageFrame()->hideAndClear();
        backgroundFrame()->showPage();
    }
    step = 0;
    updateActions();

    if (path.isEmpty())
        backgroundFrame()->setBackgroundImage(QImage()); // says it could not be opened
    else
        backgroundFrame()->readBackground(path);
    updateActions();
}
