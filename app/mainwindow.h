#pragma once

#include "projectfile.h"

#include <QImage>
#include <QMainWindow>

class QAction;
class QMenu;
class QFrame;
class IQBackgroundFrame;
class IQOpenGLImageFrame;
class IQTilesFrame;
class IQMontageFrame;
namespace Ui { class MainWindow; }

// The program's only top-level window: the File, View and Help menus and a
// central area showing one of the three wizard pages at a time.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The wizard pages, created on first need.
    IQBackgroundFrame *backgroundFrame();
    IQTilesFrame *tilesFrame();
    IQMontageFrame *montageFrame();

    // 0: background page, 1: tiles page, 2: mosaic page.
    int currentStep() const { return step; }

    // Makes `bytes` (a Latin-1 style sheet) the application's style sheet and
    // derives the application palette from the colour named by its characters
    // 20 to 26.
    static void applyStyleSheet(const QByteArray &bytes);

    // Brings the File and View entries in line with the current step.
    void updateActions();

public slots:
    // Another start of the program asked for this window: shows it, raises
    // it above the other windows and activates it.
    void bringToFront();
    // Reads the picture at `path` as the background, as Select Background
    // does but without the dialog, returning to step 1 first; on step 3 with
    // an unsaved mosaic it asks first, as New Mosaic does. An empty `path`
    // (the picture could not be opened) tells the user so. Waits while a
    // dialog or a running task occupies the window. Pictures never open
    // inside one another: one that comes while another is being opened (in
    // the question, the save dialog or the reading) waits, and replaces any
    // that was waiting, so that the last one wins.
    void openBackgroundFile(const QString &path);
    // Opens a file handed over on the command line or by another start of
    // the program: a project (by its suffix) or a background picture.
    void openFile(const QString &path);
    // Opens the project at `path`, asking first about unsaved changes. A
    // file that cannot be read as a project changes nothing and says why;
    // files of the project that are gone are listed in one message and
    // the rest opens. Waits while a dialog occupies the window.
    void openProjectFile(const QString &path);
    // Saves the project to its file, or asks for one first (always with
    // `askName`). True only when the file was written.
    bool saveProject(bool askName = false);

public:
    // The project as the pages hold it now.
    ProjectFile currentProject() const;
    // The open project's file; empty when none is open.
    const QString &projectFile() const { return projectPath; }
    // Whether the open project differs from its file.
    bool isProjectModified() const;
    // Writes the project to `path`, which becomes the open project; says
    // why when it could not be written. True when it was.
    bool saveProjectTo(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void openBackground();
    void openTile();
    void save();
    void openProject();
    void saveProjectAs();
    void zoomFit();
    void zoomActual();
    void zoomIn();
    void zoomOut();
    void onlineHelp();
    void faq();
    void ccs();
    void about();
    void imageChanged(const QImage *image);

    void onNext(QFrame *frame);
    void onBack(QFrame *frame);
    void onMontageFinished(QImage image);

private:
    void loadStyleSheet();
    void createMenus();
    static void keepShortcutsLeftToRight(const QList<QAction *> &menuActions);
    void handOverZoomActions(IQOpenGLImageFrame *page);
    // The page whose image the View menu acts on: the background page on
    // step 1, the mosaic page on step 3, none on step 2.
    IQOpenGLImageFrame *currentImagePage();
    // Opens the waiting picture unless a picture is being opened already or
    // a dialog is open; then it tries again a little later.
    void openWaitingBackgroundFile();
    // Opens the waiting picture at once: the question, the step change and
    // the reading.
    void openBackgroundFileNow();
    // Asks whether to save the unsaved mosaic and project changes, in one
    // question; true when the caller may go on (saved or dropped).
    bool mayDiscardChanges();
    // Shows the record on the pages: the background read, the tile list
    // and the options; goes to the tiles page when both are there.
    // Leaves the page shown for the background page (step 0).
    void showFirstStep();
    void applyProject(const ProjectFile &project);
    void setProjectFile(const QString &path);
    void updateRecentMenu();
    void updateTitle();

    QAction *actualSizeAction = nullptr;
    QAction *fitAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *selectBackgroundAction = nullptr;
    QAction *openTileAction = nullptr;
    QAction *saveAsAction = nullptr;
    QMenu *recentMenu = nullptr;
    Ui::MainWindow *ui;
    IQBackgroundFrame *backgroundPage = nullptr;
    IQTilesFrame *tilesPage = nullptr;
    IQMontageFrame *montagePage = nullptr;
    int step = 0;
    // The picture openBackgroundFile has still to open: the latest handed over.
    QString pendingBackgroundFile;
    bool backgroundFilePending = false;
    // A picture is being opened: its question or reading runs an event loop
    // in which later pictures arrive.
    bool openingBackgroundFile = false;
    bool backgroundRetryScheduled = false;
    // The open project's file and what it held when opened or last saved.
    QString projectPath;
    ProjectFile savedProject;
    QString pendingProjectFile;
    bool projectRetryScheduled = false;
};
