// The cells of the shown mosaic in the real main window: hovering one names
// its photo, its context menu leaves the photo out of the tiles (the next
// generation goes without it) or shows it in its folder, and Save As writes
// the list of the tiles beside the mosaic when asked.

#include "dialogdriver.h"
#include "folderreveal.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "qopenglimagewindow.h"
#include "testimages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

// Qt Test runs these private slots in the order they are declared, and all of them share the one
// window and mosaic built in initTestCase. leaveThisPhotoOut regenerates without tile 3, so the
// later tests see a three-tile mosaic and use tile 0; the hover rows use tiles 1 and 2 before that
// change.
class TestMosaicCells : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hoverNamesThePhoto_data();
    void hoverNamesThePhoto();
    void leaveThisPhotoOut();
    void showInFolder();
    void saveWritesTheTileList();

private:
    IQMontageFrame *page() const { return window->montageFrame(); }
    // Scans every application window for the first visible QOpenGLImageWindow that already holds
    // an image, returning null until one is drawn.
    QOpenGLImageWindow *view() const;
    // Where the centre of `cell` shows in the view, as the view draws it.
    QPoint viewPosition(const MontagePlacement::Cell &cell) const;
    // Generates with the page's options, without tinting, so each cell
    // shows its tile's own flat colour.
    void generateUntinted();
    // Right-clicks the cell and returns its menu, shown.
    QMenu *openMenu(const MontagePlacement::Cell &cell);
    // A cell of the shown mosaic holding `tile` (an index of its list).
    MontagePlacement::Cell cellWith(int tile) const;

    std::unique_ptr<GuiTestEnvironment> environment;
    // Paths of the four solid-colour photos in the order they were added; an index here is what
    // cellWith matches against a cell's tile.
    QStringList tiles;
    // The flat colour of each photo, at the same index as its path in tiles.
    QList<QRgb> colors;
    // Folder the save dialogs are pointed at.
    QString saves;
    // Reset in cleanupTestCase, so the window goes before the environment that holds its folders.
    std::unique_ptr<MainWindow> window;
};

void TestMosaicCells::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    GuiTestEnvironment::applyProgramLook();
    const QString pictures = environment->makeFolder(QStringLiteral("Pictures"));
    saves = environment->makeFolder(QStringLiteral("mosaics"));
    const QString background = pictures + QStringLiteral("/background.png");
    QVERIFY(TestImages::save(TestImages::photo(QSize(400, 300), 5), background));
    for (int i = 0; i < 4; ++i) {
        // The colours are chosen to differ so a pixel names its tile: i = 0 gives (50, 220, 30), i
        // = 1 gives (110, 170, 120), i = 2 gives (170, 120, 210) and i = 3 gives (230, 70, 44),
        // since 300 % 256 = 44.
        colors << qRgb(50 + 60 * i, 220 - 50 * i, (90 * i + 30) % 256);
        const QString path = pictures + QStringLiteral("/photo %1.png").arg(i);
        QVERIFY(TestImages::save(TestImages::solid(QSize(40, 40), QColor(colors.last())), path));
        tiles << path;
    }

    window = std::make_unique<MainWindow>();
    window->resize(1280, 860);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The background page's next button is polled until enabled before clicking; the tiles page is
    // then filled and passed, which must land on step 2, the mosaic page.
    window->backgroundFrame()->readBackground(background);
    auto *next = window->backgroundFrame()->findChild<QPushButton *>(QStringLiteral("nextButn"));
    QTRY_VERIFY(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    window->tilesFrame()->addTiles(tiles);
    QTest::mouseClick(window->tilesFrame()->findChild<QPushButton *>(QStringLiteral("nextButn")),
                      Qt::LeftButton);
    QCOMPARE(window->currentStep(), 2);
    generateUntinted();
}

void TestMosaicCells::cleanupTestCase()
{
    // Restores the default reveal handler here too, because a failed check in showInFolder returns
    // before its own reset.
    FolderReveal::setHandler(FolderReveal::Handler());
    window.reset();
}

QOpenGLImageWindow *TestMosaicCells::view() const
{
    const QList<QWindow *> windows = QGuiApplication::allWindows();
    for (QWindow *candidate : windows) {
        auto *imageWindow = qobject_cast<QOpenGLImageWindow *>(candidate);
        if (imageWindow && imageWindow->isVisible() && !imageWindow->image().isNull())
            return imageWindow;
    }
    return nullptr;
}

// Maps an image point to widget pixels: the fit places the image with y growing upward (top minus
// scaled y), then the view's zoom and translation apply, and subtracting from the height turns y
// back downward. With zoom 1, no translation, left 10 and scale 0.5, a centre at x = 100 lands at
// x = 60.
QPoint TestMosaicCells::viewPosition(const MontagePlacement::Cell &cell) const
{
    QOpenGLImageWindow *imageView = view();
    const QImage &image = imageView->image();
    const ImageFit::Fit fit = ImageFit::fitImage(imageView->width(), imageView->height(), image.width(),
                                                 image.height());
    const QPointF centre = QRectF(cell.rect).center();
    const double fitX = fit.left + double(fit.scale) * centre.x();
    const double fitY = fit.top - double(fit.scale) * centre.y();
    const double zoom = imageView->glZoom();
    return QPointF(zoom * (fitX + imageView->glTranslationX()),
                   imageView->height() - zoom * (fitY + imageView->glTranslationY()))
        .toPoint();
}

void TestMosaicCells::generateUntinted()
{
    auto *matchColor = page()->findChild<QCheckBox *>(QStringLiteral("matchColorCheckBox"));
    // Colour matching off keeps each cell at its photo's exact colour, which the pixel checks in
    // the tests compare against.
    matchColor->setChecked(false);
    QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("generateButton")), Qt::LeftButton);
    // Generation is awaited by polling until the page no longer reports itself out of date.
    QTRY_VERIFY(!page()->isOutOfDate());
    QVERIFY(view());
}

MontagePlacement::Cell TestMosaicCells::cellWith(int tile) const
{
    const MontagePlacement &placement = page()->shownPlacement();
    // Away from the edges, where a zoomed view may not reach.
    for (int row = placement.rows() / 3; row < placement.rows(); ++row) {
        for (int column = placement.columns() / 3; column < placement.cellsInRow(row); ++column) {
            const MontagePlacement::Cell cell = placement.cell(row, column);
            if (cell.tile == tile)
                return cell;
        }
    }
    return MontagePlacement::Cell();
}

QMenu *TestMosaicCells::openMenu(const MontagePlacement::Cell &cell)
{
    // Press and release fall on the same point, computed each time from the current zoom.
    QTest::mousePress(view(), Qt::RightButton, Qt::NoModifier, viewPosition(cell));
    QTest::mouseRelease(view(), Qt::RightButton, Qt::NoModifier, viewPosition(cell));
    QMenu *menu = page()->cellMenu();
    // Waits up to five seconds for the page's cell menu to appear; null on timeout lets the
    // caller's QVERIFY fail instead of hanging.
    if (!QTest::qWaitFor([menu]() { return menu->isVisible(); }, 5000))
        return nullptr;
    return menu;
}

void TestMosaicCells::hoverNamesThePhoto_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<int>("tile");
    // Each row gives how many zoom-in steps to take and which tile to hover.
    QTest::newRow("whole mosaic") << 0 << 1;
    QTest::newRow("zoomed in") << 4 << 2;
}

void TestMosaicCells::hoverNamesThePhoto()
{
    QFETCH(int, zoomSteps);
    QFETCH(int, tile);
    // Fitting first undoes the zoom left by the previous data row.
    page()->zoomFit();
    for (int i = 0; i < zoomSteps; ++i)
        page()->zoomIn();
    const MontagePlacement &placement = page()->shownPlacement();
    // The placement must match the drawn image's size, so cell rectangles are image pixels that
    // viewPosition can map.
    QCOMPARE(placement.mosaicSize(), page()->image()->size());
    const MontagePlacement::Cell cell = cellWith(tile);
    QVERIFY(cell.row >= 0);
    // The cell really shows that photo.
    QCOMPARE(page()->image()->pixel(cell.rect.center()) | 0xff000000u, colors.at(tile));

    const QPoint pos = viewPosition(cell);
    // When zoomed, the cell must still fall inside the view, which cellWith's start away from the
    // edges is meant to ensure.
    QVERIFY(QRect(QPoint(0, 0), view()->size()).contains(pos));
    QCOMPARE(page()->photoAt(pos), tiles.at(tile));
    QTest::mouseMove(view(), pos);
    // The tooltip is the file name, a line break, then the folder in native separators.
    const QString expected = QFileInfo(tiles.at(tile)).fileName() + QLatin1Char('\n')
                             + QDir::toNativeSeparators(QFileInfo(tiles.at(tile)).absolutePath());
    QTRY_COMPARE(QToolTip::text(), expected);
    // Off the mosaic, in the margin beside it, nothing is named.
    page()->zoomFit();
    QCOMPARE(page()->photoAt(QPoint(1, 1)), QString());
    QTest::mouseMove(view(), QPoint(1, 1));
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void TestMosaicCells::leaveThisPhotoOut()
{
    const int tile = 3;
    const MontagePlacement::Cell cell = cellWith(tile);
    QVERIFY(cell.row >= 0);
    QMenu *menu = openMenu(cell);
    QVERIFY(menu);
    QVERIFY(page()->leaveOutAction()->isEnabled());
    // Triggering the action does not close the menu, so it is hidden by hand.
    page()->leaveOutAction()->trigger();
    menu->hide();

    // Gone from the project and from the tiles page; the mosaic shown is
    // out of date and says why, but still names what it shows.
    QVERIFY(!MontageProject::instance()->tilePaths().contains(tiles.at(tile)));
    QVERIFY(!window->tilesFrame()->chosenPaths().contains(tiles.at(tile)));
    // Three of the four photos stay in the tiles page's list.
    QCOMPARE(window->tilesFrame()->findChild<QListWidget *>(QStringLiteral("tileListView"))->count(), 3);
    QVERIFY(page()->isOutOfDate());
    // The label shows a string id rather than translated text.
    QCOMPARE(page()->findChild<QLabel *>(QStringLiteral("montageLabel"))->text(),
             QStringLiteral("IDS_TILES_CHANGED"));
    // The shown placement is untouched until regeneration, so the cell still names the photo just
    // left out.
    QCOMPARE(page()->photoAt(viewPosition(cell)), tiles.at(tile));
    // It cannot be left out twice.
    QVERIFY(openMenu(cell));
    QVERIFY(!page()->leaveOutAction()->isEnabled());
    page()->cellMenu()->hide();

    // The next generation goes without it: no cell holds it, no pixel
    // shows its colour.
    generateUntinted();
    const MontagePlacement &placement = page()->shownPlacement();
    QVERIFY(!placement.tilePaths().contains(tiles.at(tile)));
    // Only three paths remain, and every cell centre is checked against tile 3's colour (230, 70,
    // 44).
    QCOMPARE(placement.tilePaths().size(), 3);
    const QImage &mosaic = *page()->image();
    for (int row = 0; row < placement.rows(); ++row) {
        for (int column = 0; column < placement.cellsInRow(row); ++column) {
            const QPoint centre = placement.cell(row, column).rect.center();
            QVERIFY((mosaic.pixel(centre) | 0xff000000u) != colors.at(tile));
        }
    }
    QCOMPARE(page()->findChild<QLabel *>(QStringLiteral("montageLabel"))->text(),
             QStringLiteral("IDS_MONATGE_TIPS"));
}

void TestMosaicCells::showInFolder()
{
    QStringList shown;
    // The handler records each requested path and reports success, so no real file manager opens.
    FolderReveal::setHandler([&shown](const QString &path) {
        shown << path;
        return true;
    });
    const int tile = 0;
    const MontagePlacement::Cell cell = cellWith(tile);
    QVERIFY(cell.row >= 0);
    QVERIFY(openMenu(cell));
    QVERIFY(page()->showInFolderAction()->isEnabled());
    page()->showInFolderAction()->trigger();
    page()->cellMenu()->hide();
    QCOMPARE(shown, QStringList(tiles.at(tile)));

    // A photo whose file is gone cannot be shown.
    const QString moved = tiles.at(tile) + QStringLiteral(".moved");
    // Renaming the photo away makes its file missing; showing it is then disabled while leaving it
    // out stays enabled. The file is renamed back afterwards for any later use.
    QVERIFY(QFile::rename(tiles.at(tile), moved));
    QVERIFY(openMenu(cell));
    QVERIFY(!page()->showInFolderAction()->isEnabled());
    QVERIFY(page()->leaveOutAction()->isEnabled());
    page()->cellMenu()->hide();
    QVERIFY(QFile::rename(moved, tiles.at(tile)));
    FolderReveal::setHandler(FolderReveal::Handler());
}

void TestMosaicCells::saveWritesTheTileList()
{
    auto *box = page()->findChild<QCheckBox *>(QStringLiteral("tileListCheckBox"));
    QVERIFY(box->isVisible());
    // The list checkbox starts unticked, so the first save must write no CSV.
    QVERIFY(!page()->savesTileList());

    // Unticked: the mosaic alone.
    DialogDriver plain;
    plain.acceptFileDialog(QStringLiteral("alone.png"), saves);
    // The driver is started before saveMontage, which waits on the file dialog; isDone confirms
    // the driver answered it.
    plain.start();
    QVERIFY(page()->saveMontage());
    QVERIFY2(plain.isDone(), qPrintable(plain.failureText()));
    QVERIFY(QFile::exists(saves + QStringLiteral("/alone.png")));
    QVERIFY(!QFile::exists(saves + QStringLiteral("/alone.csv")));

    box->setChecked(true);
    DialogDriver driver;
    driver.acceptFileDialog(QStringLiteral("cells.png"), saves);
    driver.start();
    QVERIFY(page()->saveMontage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QFile csv(saves + QStringLiteral("/cells.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Lines end in \r\n, so each piece keeps a trailing \r, and the break after the last line
    // leaves one empty piece: 12 cells would give 14 pieces.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    const MontagePlacement &placement = page()->shownPlacement();
    int cells = 0;
    for (int row = 0; row < placement.rows(); ++row)
        cells += placement.cellsInRow(row);
    // The header, one line per cell, and nothing after the last line break.
    QCOMPARE(lines.size(), cells + 2);
    QCOMPARE(lines.first(), QByteArray("row,column,x,y,width,height,path\r"));
    // The first cell sits at the origin, so its x and y are 0 and only its size and native path
    // vary.
    const MontagePlacement::Cell first = placement.cell(0, 0);
    QCOMPARE(lines.at(1), QStringLiteral("0,0,0,0,%1,%2,%3\r")
                              .arg(first.rect.width())
                              .arg(first.rect.height())
                              .arg(QDir::toNativeSeparators(placement.tilePaths().at(first.tile)))
                              .toUtf8());
}

// QTEST_MAIN builds the application object and runs the slots above in order.
QTEST_MAIN(TestMosaicCells)
#include "tst_mosaiccells.moc"
