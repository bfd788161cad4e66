#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appidentity.h"
#include "helplinks.h"
#include "iqbackgroundframe.h"
#include "iqsettings.h"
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
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
    // Projects: the choices made, kept to make the mosaic again later.
    fileMenu->addAction(tr("IDS_OPEN_PROJECT"), this, &MainWindow::openProject);
    recentMenu = fileMenu->addMenu(tr("IDS_OPEN_RECENT"));
    fileMenu->addAction(tr("IDS_SAVE_PROJECT"), this, [this]() { saveProject(false); });
    fileMenu->addAction(tr("IDS_SAVE_PROJECT_AS"), this, &MainWindow::saveProjectAs);
    updateRecentMenu();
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
        // A photo left out from the mosaic leaves the tiles page's list too.
        connect(montagePage, &IQMontageFrame::photoLeftOut, this,
                [this](const QString &path) { tilesFrame()->leaveOut(path); });
        montagePage->setNewMosaicCheck([this]() { return mayDiscardChanges(); });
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
        // The options the mosaic page holds: the defaults, or those of an
        // open project.
        const MontageSettings settings = montagePage ? montagePage->montageSettings() : MontageSettings();
        auto *task = new IQMontageThread(MontageProject::instance(), settings);
        connect(task, &IQMontageThread::montageFinished, this, &MainWindow::onMontageFinished);
        connect(task, &IQMontageThread::montageProgress, &dialog, &IQWaitingDialog::setProgress);
        connect(&dialog, &IQWaitingDialog::cancelRequested, task, &IQMontageThread::cancel);
        dialog.setText(IQWaitingDialog::tr("IDS_WAIT_GENERATING"));
        dialog.setCloseQuestion(IQWaitingDialog::tr("IDS_STOP_GENERATING_QUESTION"));
        dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);
    } else if (frame == montageFrame()) {
        // New Mosaic: the project, if any, is closed (its changes were
        // asked about).
        montageFrame()->hideAndClear();
        backgroundFrame()->showPage();
        step = 0;
        setProjectFile(QString());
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
    if (mayDiscardChanges())
        event->accept();
    else
        event->ignore();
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
    // Pictures that come while the user answers belong to the same request:
    // Cancel drops them all, otherwise the latest is read.
    if (!mayDiscardChanges()) {
        backgroundFilePending = false;
        return;
    }
    backgroundFilePending = false;
    const QString path = pendingBackgroundFile;

    showFirstStep();
    updateActions();

    if (path.isEmpty())
        backgroundFrame()->setBackgroundImage(QImage()); // says it could not be opened
    else
        backgroundFrame()->readBackground(path);
    updateActions();
}

bool MainWindow::mayDiscardChanges()
{
    const bool mosaic = step == 2 && montageFrame()->isModified();
    const bool project = isProjectModified();
    if (!mosaic && !project)
        return true;
    const QString question = mosaic && project ? tr("IDS_SAVE_BOTH_PROMPT")
                             : project         ? tr("IDS_SAVE_PROJECT_PROMPT")
                                               : tr("IDS_SAVE_PROMPT");
    switch (askToSaveChanges(this, question, tr("IDS_SAVE"), tr("IDS_CANCEL"), tr("IDS_DONT_SAVE"))) {
    case 0:
        // Go on only once everything asked about really was written.
        return (!mosaic || montageFrame()->saveMontage()) && (!project || saveProject());
    case 2:
        return true;
    default:
        return false;
    }
}

ProjectFile MainWindow::currentProject() const
{
    ProjectFile project;
    QString background = MontageProject::instance()->backgroundName();
    // A picture named on the command line may have been read through its
    // open descriptor: the project names the file itself.
    if (background.startsWith(QLatin1String("/proc/self/fd/")))
        background = QFileInfo(background).symLinkTarget();
    project.backgroundPath = background.isEmpty() ? QString() : QFileInfo(background).absoluteFilePath();
    if (tilesPage) {
        for (const QString &tile : tilesPage->chosenPaths())
            project.tilePaths << QFileInfo(tile).absoluteFilePath();
        project.tileFolders = tilesPage->chosenFolders();
    }
    if (montagePage) {
        project.settings = montagePage->montageSettings();
        project.frame = montagePage->frameNumber();
        project.dotsPerInch = montagePage->dotsPerInch();
    } else {
        project.dotsPerInch = IQSettings::instance()->dotsPerInch(project.dotsPerInch);
    }
    return project;
}

bool MainWindow::isProjectModified() const
{
    return !projectPath.isEmpty() && currentProject() != savedProject;
}

void MainWindow::openProject()
{
    const QString start = projectPath.isEmpty() ? IQSettings::instance()->lastSaveDir()
                                                : QFileInfo(projectPath).path();
    QFileDialog dialog(this, textWithoutMnemonic(tr("IDS_OPEN_PROJECT")), start, tr("IDS_PROJECT_FILTER"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openProjectFile(dialog.selectedFiles().first());
}

void MainWindow::openFile(const QString &path)
{
    if (ProjectFile::isProjectName(path))
        openProjectFile(path);
    else
        openBackgroundFile(path);
}

void MainWindow::openProjectFile(const QString &path)
{
    pendingProjectFile = path;
    // A dialog or a task behind the waiting dialog may be using the pages:
    // the project waits until they are done.
    if (QApplication::activeModalWidget() || openingBackgroundFile) {
        if (!projectRetryScheduled) {
            projectRetryScheduled = true;
            QTimer::singleShot(250, this, [this]() {
                projectRetryScheduled = false;
                if (!pendingProjectFile.isEmpty())
                    openProjectFile(pendingProjectFile);
            });
        }
        return;
    }
    pendingProjectFile.clear();

    // Read first: a file that is no project changes nothing, not even the
    // unsaved work, and asks nothing.
    ProjectFile project;
    QString error;
    if (!project.load(path, &error)) {
        if (!QFileInfo::exists(path)) {
            IQSettings::instance()->removeRecentProject(QFileInfo(path).absoluteFilePath());
            updateRecentMenu();
        }
        showWarning(this, error, tr("IDS_OK"));
        return;
    }
    if (!mayDiscardChanges())
        return;

    const QStringList missing = project.missingFiles();
    project.dropMissingFiles();
    applyProject(project);
    setProjectFile(QFileInfo(path).absoluteFilePath());
    if (!missing.isEmpty())
        showWarning(this, ProjectFile::missingFilesMessage(path, missing), tr("IDS_OK"));
}

void MainWindow::showFirstStep()
{
    if (step == 1) {
        tilesFrame()->hide();
        backgroundFrame()->showPage();
    } else if (step == 2) {
        montageFrame()->hideAndClear();
        backgroundFrame()->showPage();
    }
    step = 0;
}

void MainWindow::applyProject(const ProjectFile &project)
{
    // Back to the first step, where the background is read.
    showFirstStep();

    // The mosaic page holds the options until it is shown; an open project
    // keeps them when the page is left.
    const bool created = montagePage == nullptr;
    montageFrame()->setOptions(project.settings, project.frame, project.dotsPerInch);
    montageFrame()->setKeepsOptions(true);
    if (created)
        montageFrame()->hide();
    const bool createdTiles = tilesPage == nullptr;
    tilesFrame()->setTiles(project.tilePaths, project.tileFolders);
    if (createdTiles)
        tilesFrame()->hide();

    backgroundFrame()->clearBackground();
    if (!project.backgroundPath.isEmpty())
        backgroundFrame()->readBackground(project.backgroundPath);
    updateActions();

    if (!MontageProject::instance()->background().isNull() && !project.tilePaths.isEmpty())
        onNext(backgroundFrame());
}

bool MainWindow::saveProject(bool askName)
{
    QString path = projectPath;
    if (askName || path.isEmpty()) {
        // Beside the last project, or where mosaics are saved.
        const QString start = projectPath.isEmpty() ? IQSettings::instance()->lastSaveDir() : projectPath;
        QFileDialog dialog(this, textWithoutMnemonic(tr("IDS_SAVE_PROJECT_AS")), start, tr("IDS_PROJECT_FILTER"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(ProjectFile::suffix());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().first();
    }
    return saveProjectTo(path);
}

bool MainWindow::saveProjectTo(const QString &path)
{
    const ProjectFile project = currentProject();
    QString error;
    if (!project.save(path, &error)) {
        // The old file, if any, is as it was; the work stays open.
        showWarning(this, error, tr("IDS_OK"));
        return false;
    }
    savedProject = project;
    setProjectFile(QFileInfo(path).absoluteFilePath());
    return true;
}

void MainWindow::saveProjectAs()
{
    saveProject(true);
}

void MainWindow::setProjectFile(const QString &path)
{
    // A project closed takes its options along: the next mosaic starts
    // from the defaults, as without projects.
    if (path.isEmpty() && !projectPath.isEmpty() && montagePage) {
        montagePage->setKeepsOptions(false);
        montagePage->setOptions(MontageSettings(), 1, montagePage->dotsPerInch());
    }
    projectPath = path;
    if (path.isEmpty()) {
        savedProject = ProjectFile();
    } else {
        savedProject = currentProject();
        IQSettings::instance()->addRecentProject(path);
    }
    if (montagePage)
        montagePage->setKeepsOptions(!path.isEmpty());
    updateRecentMenu();
    updateTitle();
}

void MainWindow::updateTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    setWindowTitle(projectPath.isEmpty() ? name
                                         : QFileInfo(projectPath).fileName() + QStringLiteral(" – ") + name);
}

void MainWindow::updateRecentMenu()
{
    recentMenu->clear();
    const QStringList paths = IQSettings::instance()->recentProjects();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        // Numbered 1 to 9, then 0, each number its entry's mnemonic.
        const QString label = QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(QFileInfo(path).fileName().replace(
            QLatin1Char('&'), QLatin1String("&&")));
        QAction *action = recentMenu->addAction(label, this, [this, path]() { openProjectFile(path); });
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
    }
    recentMenu->setToolTipsVisible(true);
    recentMenu->setEnabled(!paths.isEmpty());
}
