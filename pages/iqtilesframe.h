#pragma once

#include <QFrame>
#include <QIcon>
#include <QStringList>
#include <QThreadPool>

class QListWidgetItem;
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
        TilePathRole = Qt::UserRole + 2  // the full path (QString)
    };

    explicit IQTilesFrame(QWidget *parent = nullptr);
    ~IQTilesFrame() override;

    // Asks for tile files (starting in the remembered tile folder) and
    // appends them.
    void selectTiles();
    // Appends one row per path, in order, and queues its thumbnail.
    void addTiles(const QStringList &paths);
    // The paths of the rows, in row order.
    const QStringList &chosenPaths() const { return tilePaths; }

signals:
    void back(QFrame *frame);
    void next(QFrame *frame);

private slots:
    void on_backButn_clicked();
    void on_selectTileButn_clicked();
    void on_nextButn_clicked();
    void on_removeTileButn_clicked();

private:
    void setTileIcon(QIcon tileIcon, int index);
    void updateRemoveButton();
    QListWidgetItem *rowOfTask(IQTileReadingThread *task, int index) const;
    static IQTileReadingThread *taskOf(const QListWidgetItem *row);

    Ui::IQTilesFrame *ui;
    QThreadPool threadPool;
    QStringList tilePaths;
};
