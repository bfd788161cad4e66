#pragma once

#include "iqopenglimageframe.h"
#include "montageplacement.h"
#include "montagesettings.h"

#include <QImage>
#include <QStringList>

#include <memory>

class IQLiveMontage;
class QThread;

#include <functional>

class QAction;
class QMenu;
namespace Ui { class IQMontageFrame; }

// Step 3 of the wizard: shows the mosaic with a thumbnail of the background
// and the mosaic options. Options take effect when Generate is pressed; the
// page saves the mosaic, goes back to the tiles or starts a new mosaic.
class IQMontageFrame : public IQOpenGLImageFrame
{
    Q_OBJECT

public:
    explicit IQMontageFrame(QWidget *parent = nullptr);
    ~IQMontageFrame() override;

    // Shows the page with its view.
    void showPage();
    // Shows `image` scaled to fit the thumbnail label.
    void setBackgroundThumbnail(const QImage &image);
    // Shows a new mosaic with its size; it counts as unsaved.
    void setMontageImage(const QImage &image);
    // Asks for a file name and writes the shown mosaic there. Returns true
    // only when the file was written; the mosaic then counts as saved.
    bool saveMontage();
    // Whether the shown mosaic has not been saved.
    bool isModified() const { return modified; }

    // The options the next Generate uses.
    const MontageSettings &montageSettings() const { return settings; }
    // The frame chosen, 1 (none) to 9, and the print resolution.
    int frameNumber() const;
    int dotsPerInch() const;
    // Shows and takes `options` (its frame mask comes from `frame`) and the
    // print resolution, as a project brings them.
    void setOptions(const MontageSettings &options, int frame, int dotsPerInch);
    // Whether Back and New Mosaic keep the options (those of an open
    // project) instead of putting them back to their defaults.
    void setKeepsOptions(bool keep) { keepsOptions = keep; }
    // Asked instead of the page's own question before New Mosaic drops the
    // mosaic, so that the window can ask about its other changes too in one
    // question; true lets the mosaic go.
    void setNewMosaicCheck(const std::function<bool()> &check) { newMosaicCheck = check; }
    // Whether the options or the tiles differ from those of the shown
    // mosaic, so that it no longer shows them (the hint above Generate says
    // so).
    bool isOutOfDate() const;

    // Whether the page is live: every change of an option shows its mosaic
    // without Generate, a preview first, then the full mosaic (the "Live"
    // check box, remembered across runs).
    bool isLive() const;
    // The pixel size of the mosaic shown (a preview counts with the size of
    // its full mosaic); empty when none is shown.
    QSize shownMosaicSize() const { return shownSize; }
    // Whether the full mosaic of the shown options is shown, not only its
    // preview.
    bool isFullMosaicShown() const { return !mosaic.isNull(); }
    // The full mosaic shown; null while only a preview shows.
    const QImage &fullMosaic() const { return mosaic; }

    // Which tile each cell of the shown mosaic holds, taken from the
    // composition that made it; empty when none is shown.
    const MontagePlacement &shownPlacement() const { return placement; }
    // The tile file shown at `pos` of the view (the view's coordinates);
    // empty outside every cell.
    QString photoAt(const QPoint &pos) const;
    // Whether the list of tiles is saved beside the mosaic.
    bool savesTileList() const;

    // Takes the tile file `path` out of the project's tiles; the next
    // Generate goes without it and the shown mosaic is out of date.
    // Emits photoLeftOut. False when it is not among the tiles, or is the
    // last of them.
    bool leavePhotoOut(const QString &path);
    // The context menu of the view's cells, and its entries, created with
    // the page.
    QMenu *cellMenu() const { return cellContextMenu; }
    QAction *leaveOutAction() const { return leaveOutEntry; }
    QAction *showInFolderAction() const { return showInFolderEntry; }

    // The print read-out of a mosaic of `pixels` whose tiles are `tileWidth`
    // pixels wide, printed at `dotsPerInch`, in the units of the default
    // locale; `planned` for a mosaic the options will make. `smallTiles`
    // receives whether the tiles print too small to tell apart (the read-out
    // then says so).
    static QString printSizeText(const QSize &pixels, int tileWidth, int dotsPerInch, bool planned,
                                 bool &smallTiles);
    // The same for tiles of `tileSize` (width x height); a square tile is
    // read out by its width alone, a rectangular one by both sides.
    static QString printSizeText(const QSize &pixels, const QSize &tileSize, int dotsPerInch, bool planned,
                                 bool &smallTiles);

signals:
    void back(QFrame *frame);
    void startover(QFrame *frame);
    // The tile file `path` was left out of the tiles from this page.
    void photoLeftOut(const QString &path);
    // The cell size and crop the next generation uses, each time either
    // changes (the tiles page frames the part of each tile they keep).
    void tileCutChanged(const QSize &cellSize, int crop);
    // A live mosaic was handed to the view: its preview, or (`exact`) the
    // full mosaic.
    void liveMosaicShown(bool exact);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_newButn_clicked();
    void on_saveButton_clicked();
    void on_backButn_clicked();
    void on_columnCountSlider_valueChanged(int value);
    void on_tileSizeSlider_valueChanged(int value);
    void on_tileShapeComboBox_currentIndexChanged(int index);
    void on_cropComboBox_currentIndexChanged(int index);
    void on_matchColorCheckBox_stateChanged(int arg1);
    void on_generateButton_clicked();
    void on_tileRadioButton_toggled(bool checked);
    void on_InterlaceRadioButn_toggled(bool checked);
    void on_frameListWidget_currentRowChanged(int currentRow);
    void on_tintStrengthSlider_valueChanged(int value);
    void on_randomRadioButton_toggled(bool checked);
    void on_colorRadioButton_toggled(bool checked);
    void on_repeatDistanceSlider_valueChanged(int value);
    void on_maxUsesSpinBox_valueChanged(int value);
    void on_useEveryTileCheckBox_toggled(bool checked);
    void on_dpiSpinBox_valueChanged(int value);
    void on_liveCheckBox_toggled(bool checked);

private:
    void setUpKeyboardAndScreenReaders();
    void updateUi();
    void updateEnabledOptions();
    void updateThumbnail();
    void montageGenerated(const QImage &image);
    void leavePage();
    // The folder the save dialog starts in.
    static QString saveFolder();
    bool mayDropMosaic();
    void updateOutOfDateHint();
    void updateReadOuts();
    void showPhotoName(QPoint pos, QPoint globalPos);
    void showCellMenu(QPoint pos, QPoint globalPos);
    // Sets the cell height for the shape and width, shows the tile size and
    // tells the tile cache and the tiles page.
    void updateCellSize();
    // With "Like the tiles": finds the shape of the project's tiles on a
    // thread of its own, unless known for these tiles already.
    void resolveLikeTiles();
    void startLikeTilesThread();
    void likeTilesResolved();
    // Waits for the shape of the tiles (Generate needs it).
    void finishLikeTiles();
    // In live mode: asks for the mosaic of the options shown, unless it is
    // shown or asked for already.
    void renderLive();
    // Asks for the live mosaic of `options` and notes it as asked.
    void requestLive(const MontageSettings &options, const QSize &previewCell, const MontagePlacement &picks);
    // Stops the live renders (waiting for the one running with `wait`);
    // nothing counts as asked any more.
    void stopLive(bool wait);
    void liveRendered(const QImage &image, const MontagePlacement &picks, const MontageSettings &options,
                      bool exact, const PreparedImageLevel &level);
    void liveFailed(int failure);
    // The size of the cells of a preview about as large as the view shows
    // the mosaic; invalid when the full mosaic is no larger.
    QSize previewCellSize() const;
    // Whether mosaics of `a` and `b` have the same cells and pick their
    // tiles alike, so that `a`'s picks serve `b`.
    static bool sameGrid(const MontageSettings &a, const MontageSettings &b);
    // Makes the full mosaic of the shown options and picks when only its
    // preview shows (Save needs it); false when it could not be made.
    bool finishFullMosaic();

    Ui::IQMontageFrame *ui;
    MontageSettings settings;
    // The options the shown mosaic was made with.
    MontageSettings shownSettings;
    bool modified = false;
    bool keepsOptions = false;
    std::function<bool()> newMosaicCheck;
    QImage backgroundThumbnailSource;
    MontagePlacement placement;
    // The full mosaic shown (null while a live preview shows) and the size
    // of the mosaic shown, preview or not.
    QImage mosaic;
    QSize shownSize;
    IQLiveMontage *live = nullptr;
    // The options of the newest live request.
    MontageSettings requestedSettings;
    bool liveRequested = false;
    // Counts the changes of the tiles, and the count of the newest request.
    int tilesVersion = 0;
    int requestedTilesVersion = 0;
    // Tiles were left out since the shown mosaic was made.
    bool tilesChanged = false;
    QMenu *cellContextMenu = nullptr;
    QAction *leaveOutEntry = nullptr;
    QAction *showInFolderEntry = nullptr;
    // The tile file of the cell the menu was opened on.
    QString menuPhoto;
    // "Like the tiles" resolved: the fixed shape of likeTilesPaths, -1 while
    // unknown; the thread that reads their headers and its answer.
    QStringList likeTilesPaths;
    int likeTilesShape = -1;
    QThread *likeTilesThread = nullptr;
    quint64 likeTilesSerial = 0;
    std::shared_ptr<int> likeTilesAnswer;
};
