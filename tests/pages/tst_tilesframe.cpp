#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqsettings.h"
#include "iqtilesframe.h"
#include "montageproject.h"
#include "picturebombs.h"
#include "testimages.h"
#include "tilecrop.h"
#include "tilecroptask.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <memory>

namespace {

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class TestTilesFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAtOnceThumbnailsLater();
    void sameFileTwice();
    void removingWhileThumbnailsAreQueued();
    void removingWhileThumbnailsWaitToBeShown();
    void removingEverything();
    void removeFollowsTheSelection();
    void nextHandsThePathsOver();
    void backKeepsTheList();
    void selectTilesThroughTheDialog();
    void cancellingTheDialogChangesNothing();
    void destroyedWithThumbnailsPending();
    void longNamesHaveTooltips();
    void hoveredNamesAreReadable_data();
    void hoveredNamesAreReadable();
    void addsAFolderAndItsSubfolders();
    void addsAFolderThroughTheDialog();
    void aFolderWithoutPicturesIsReported();
    void dropsFilesAndFolders();
    void refusesOtherDrops_data();
    void refusesOtherDrops();
    void largeFolderKeepsTheWindowResponsive();
    void countsTheTiles_data();
    void countsTheTiles();
    void unusableTilesAreMarked_data();
    void unusableTilesAreMarked();
    void nextWithoutAUsableTileSaysWhy();
    void unusableCountFitsInEveryLanguage_data();
    void unusableCountFitsInEveryLanguage();
    void cropFramesShowTheKeptPart_data();
    void cropFramesShowTheKeptPart();
    void cropFramesDimWhatIsCutAway();
    void cropFramesWaitWhileHidden();

private:
    QString colourFile(int i);
    QListWidget *list() const { return page->findChild<QListWidget *>(QStringLiteral("tileListView")); }
    QPushButton *button(const char *name) const
    {
        return page->findChild<QPushButton *>(QLatin1String(name));
    }
    static QImage iconOf(const QListWidgetItem *row)
    {
        return qvariant_cast<QIcon>(row->data(Qt::DecorationRole)).pixmap(120, 120).toImage();
    }
    bool allRowsHaveThumbnails() const;
    QString tileCount() const
    {
        return page->findChild<QLabel *>(QStringLiteral("tileCountLabel"))->text();
    }
    // Sends a drag of `mime` over the list, then drops it when `drop`; true
    // when the list took it.
    bool dragOntoList(const QMimeData &mime, bool drop);
    // A fresh folder of pictures with subfolders (see its definition).
    QString makeNestedFolder(QStringList &expected);

    std::unique_ptr<GuiTestEnvironment> environment;
    QString folder;
    std::unique_ptr<IQTilesFrame> page;
};

void TestTilesFrame::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    folder = environment->makeFolder(QStringLiteral("tiles"));
}

void TestTilesFrame::init()
{
    page = std::make_unique<IQTilesFrame>();
    page->resize(800, 500);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestTilesFrame::cleanup()
{
    page.reset();
}

// A picture of its own colour for each i.
QString TestTilesFrame::colourFile(int i)
{
    const QString path = folder + QStringLiteral("/colour%1.png").arg(i, 2, 10, QLatin1Char('0'));
    if (!QFile::exists(path))
        TestImages::save(TestImages::solid(QSize(160, 120), QColor::fromHsv((i * 11) % 360, 255, 255)),
                         path);
    return path;
}

bool TestTilesFrame::allRowsHaveThumbnails() const
{
    for (int i = 0; i < list()->count(); ++i) {
        if (!list()->item(i)->data(Qt::DecorationRole).isValid())
            return false;
    }
    return true;
}

void TestTilesFrame::rowsAtOnceThumbnailsLater()
{
    const QString red = folder + QStringLiteral("/red.jpg");
    QVERIFY(TestImages::writeFile(red, TestImages::jpeg(TestImages::solid(QSize(400, 300), Qt::red))));
    const QString broken = folder + QStringLiteral("/broken.png");
    QVERIFY(TestImages::writeFile(broken, QByteArray("not a picture")));
    const QString blue = colourFile(0);

    QVERIFY(!button("nextButn")->isEnabled());
    page->addTiles({red, broken, blue});

    // The names are there at once; no thumbnail can have arrived yet, as
    // they reach the page through its event loop.
    QCOMPARE(list()->count(), 3);
    QCOMPARE(list()->item(0)->text(), QStringLiteral("red.jpg"));
    QCOMPARE(list()->item(1)->text(), QStringLiteral("broken.png"));
    QCOMPARE(list()->item(2)->data(Qt::SizeHintRole).toSize(), QSize(120, 140));
    QCOMPARE(list()->item(2)->data(IQTilesFrame::TilePathRole).toString(), blue);
    QVERIFY(!list()->item(0)->data(Qt::DecorationRole).isValid());
    QVERIFY(button("nextButn")->isEnabled());
    QCOMPARE(page->chosenPaths(), QStringList({red, broken, blue}));

    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 20000);
    const QColor redShown = iconOf(list()->item(0)).pixelColor(60, 55);
    QVERIFY2(redShown.red() > 240 && redShown.green() < 20, qPrintable(redShown.name()));
    QCOMPARE(TestImages::opaqueBounds(iconOf(list()->item(0))), QRect(5, 14, 110, 82));
    // A file that is no picture keeps its row, marked: nothing of it is
    // shown but the sign in the middle of the picture box.
    const QRect marked = TestImages::opaqueBounds(iconOf(list()->item(1)));
    QVERIFY(!marked.isEmpty());
    QVERIFY(QRect(5, 0, 110, 110).contains(marked));
    QVERIFY(marked.width() <= 48);
    QCOMPARE(iconOf(list()->item(2)).pixel(60, 55), QColor::fromHsv(0, 255, 255).rgb());
    // Delivered rows keep no reference to their finished task.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!list()->item(i)->data(IQTilesFrame::TileTaskRole).isValid());
}

void TestTilesFrame::sameFileTwice()
{
    const QString path = colourFile(1);
    page->addTiles({path});
    page->addTiles({path});
    QCOMPARE(list()->count(), 2);
    QCOMPARE(page->chosenPaths(), QStringList({path, path}));

    list()->item(0)->setSelected(true);
    button("removeTileButn")->click();
    QCOMPARE(list()->count(), 1);
    QCOMPARE(page->chosenPaths(), QStringList({path}));
    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 20000);
}

// Rows removed while most thumbnails still wait in the queue: every row that
// stays gets the thumbnail of its own file, and the removed ones get none.
void TestTilesFrame::removingWhileThumbnailsAreQueued()
{
    QStringList paths;
    for (int i = 0; i < 32; ++i)
        paths.append(colourFile(i));
    page->addTiles(paths);

    for (int i = 3; i < 12; ++i)
        list()->item(i)->setSelected(true);
    button("removeTileButn")->click();
    list()->item(0)->setSelected(true);
    button("removeTileButn")->click();
    list()->item(list()->count() - 1)->setSelected(true);
    button("removeTileButn")->click();

    QStringList expected = paths;
    expected.removeLast();
    for (int i = 11; i >= 3; --i)
        expected.removeAt(i);
    expected.removeFirst();
    QCOMPARE(page->chosenPaths(), expected);
    QCOMPARE(list()->count(), expected.size());

    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 30000);
    // Give a thumbnail of a removed row the time to land on a wrong row.
    QTest::qWait(200);
    QCOMPARE(list()->count(), expected.size());
    for (int row = 0; row < list()->count(); ++row) {
        const QString path = list()->item(row)->data(IQTilesFrame::TilePathRole).toString();
        QCOMPARE(path, expected.at(row));
        const int i = paths.indexOf(path);
        QCOMPARE(iconOf(list()->item(row)).pixel(60, 55),
                 QColor::fromHsv((i * 11) % 360, 255, 255).rgb());
    }
}

// A thumbnail delivered is shown with the others delivered meanwhile: a row
// removed in between never gets it, nor does any other row.
void TestTilesFrame::removingWhileThumbnailsWaitToBeShown()
{
    QStringList paths;
    for (int i = 0; i < 24; ++i)
        paths.append(colourFile(i + 40));
    page->addTiles(paths);

    // A row whose task has delivered (it forgot the task) but which shows
    // no thumbnail yet.
    const auto waiting = [this]() -> QListWidgetItem * {
        for (int i = 0; i < list()->count(); ++i) {
            QListWidgetItem *row = list()->item(i);
            if (!row->data(IQTilesFrame::TileTaskRole).isValid() && !row->data(Qt::DecorationRole).isValid())
                return row;
        }
        return nullptr;
    };
    QElapsedTimer clock;
    clock.start();
    QListWidgetItem *delivered = nullptr;
    while (!(delivered = waiting()) && clock.elapsed() < 20000)
        QCoreApplication::processEvents();
    QVERIFY(delivered);
    const QString removedPath = delivered->data(IQTilesFrame::TilePathRole).toString();
    delivered->setSelected(true);
    button("removeTileButn")->click();
    QVERIFY(!page->chosenPaths().contains(removedPath));

    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 30000);
    QTest::qWait(200);
    QCOMPARE(list()->count(), paths.size() - 1);
    for (int row = 0; row < list()->count(); ++row) {
        const QString path = list()->item(row)->data(IQTilesFrame::TilePathRole).toString();
        const int i = paths.indexOf(path) + 40;
        QCOMPARE(iconOf(list()->item(row)).pixel(60, 55), QColor::fromHsv((i * 11) % 360, 255, 255).rgb());
    }
}

void TestTilesFrame::removingEverything()
{
    page->addTiles({colourFile(2), colourFile(3), colourFile(4)});
    list()->selectAll();
    QVERIFY(button("removeTileButn")->isEnabled());
    button("removeTileButn")->click();
    QCOMPARE(list()->count(), 0);
    QVERIFY(page->chosenPaths().isEmpty());
    QVERIFY(!button("nextButn")->isEnabled());
    QVERIFY(!button("removeTileButn")->isEnabled());
}

void TestTilesFrame::removeFollowsTheSelection()
{
    page->addTiles({colourFile(5), colourFile(6)});
    QVERIFY(!button("removeTileButn")->isEnabled());
    list()->item(1)->setSelected(true);
    QVERIFY(button("removeTileButn")->isEnabled());
    list()->clearSelection();
    QVERIFY(!button("removeTileButn")->isEnabled());
}

void TestTilesFrame::nextHandsThePathsOver()
{
    const QStringList first = {colourFile(7), colourFile(8)};
    page->addTiles(first);
    QSignalSpy next(page.get(), &IQTilesFrame::next);
    QTest::mouseClick(button("nextButn"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).value<QFrame *>(), page.get());
    QCOMPARE(MontageProject::instance()->tilePaths(), first);

    // Each Next replaces the project's list with the current one.
    page->addTiles({colourFile(9)});
    QTest::mouseClick(button("nextButn"), Qt::LeftButton);
    QCOMPARE(MontageProject::instance()->tilePaths(), first + QStringList({colourFile(9)}));
}

void TestTilesFrame::backKeepsTheList()
{
    page->addTiles({colourFile(10)});
    QSignalSpy back(page.get(), &IQTilesFrame::back);
    QTest::mouseClick(button("backButn"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.at(0).at(0).value<QFrame *>(), page.get());
    QCOMPARE(list()->count(), 1);
}

void TestTilesFrame::selectTilesThroughTheDialog()
{
    const QString other = environment->makeFolder(QStringLiteral("other"));
    const QString elsewhere = other + QStringLiteral("/elsewhere.png");
    QVERIFY(TestImages::save(TestImages::solid(QSize(50, 50), Qt::yellow), elsewhere));
    colourFile(11);
    colourFile(12);

    DialogDriver driver;
    driver.acceptFileDialog(QStringLiteral("\"colour11.png\" \"colour12.png\""), folder);
    driver.start();
    QTest::mouseClick(button("selectTileButn"), Qt::LeftButton);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(list()->count(), 2);
    QCOMPARE(page->chosenPaths(), QStringList({colourFile(11), colourFile(12)}));
    QCOMPARE(IQSettings::instance()->lastOpenTileDir(), folder);

    // The next dialog opens in the remembered folder.
    DialogDriver again;
    again.acceptFileDialog(elsewhere);
    again.start();
    page->selectTiles();
    QVERIFY2(again.isDone(), qPrintable(again.failureText()));
    QCOMPARE(again.fileDialogDirectories(), QStringList({folder}));
    QCOMPARE(list()->count(), 3);
    QCOMPARE(IQSettings::instance()->lastOpenTileDir(), other);
}

void TestTilesFrame::cancellingTheDialogChangesNothing()
{
    IQSettings::instance()->setLastOpenTileDir(folder);
    DialogDriver driver;
    driver.cancelFileDialog();
    driver.start();
    page->selectTiles();
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(list()->count(), 0);
    QVERIFY(!button("nextButn")->isEnabled());
    QCOMPARE(IQSettings::instance()->lastOpenTileDir(), folder);
}

// Closing the page while thumbnails are queued and running: it waits for
// the running ones and leaves nothing behind that could call it later.
void TestTilesFrame::destroyedWithThumbnailsPending()
{
    const QString big = folder + QStringLiteral("/big.jpg");
    QVERIFY(TestImages::writeFile(big, TestImages::jpeg(TestImages::photo(QSize(2000, 1500)))));
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths.append(i % 2 ? big : colourFile(i));
    page->addTiles(paths);
    QTest::qWait(20);
    page.reset();
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A name too long for its row is cut short; the tooltip shows it whole.
void TestTilesFrame::longNamesHaveTooltips()
{
    const QString path = folder
        + QStringLiteral("/a holiday picture with a name far too long to fit under its thumbnail.png");
    QVERIFY(TestImages::save(TestImages::solid(QSize(40, 30), Qt::green), path));
    page->addTiles({path, colourFile(2)});
    QCOMPARE(list()->item(0)->toolTip(), QDir::toNativeSeparators(path));
    QCOMPARE(list()->item(1)->toolTip(), QDir::toNativeSeparators(colourFile(2)));
    QCOMPARE(list()->item(0)->text(), QFileInfo(path).fileName());
    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 20000);
}

void TestTilesFrame::hoveredNamesAreReadable_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("selected");

    QTest::newRow("hovered") << true << false;
    QTest::newRow("selected, list not active") << false << true;
    QTest::newRow("plain") << false << false;
}

// In the program's dark style, the name of a row stands out from the row's
// background whether the row is hovered, selected or neither.
void TestTilesFrame::hoveredNamesAreReadable()
{
    QFETCH(bool, hovered);
    QFETCH(bool, selected);

    QFile styleFile(QStringLiteral(":/qss/psblack.css"));
    QVERIFY(styleFile.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(styleFile.readAll()));
    struct ResetStyle
    {
        ~ResetStyle() { qApp->setStyleSheet(QString()); }
    } resetStyle;

    page->addTiles({colourFile(3)});
    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 20000);
    QListWidgetItem *row = list()->item(0);
    row->setSelected(selected);

    // The row drawn by the list's own delegate and style, as the view draws
    // it under the pointer.
    const QModelIndex index = list()->model()->index(0, 0);
    const QRect rect = list()->visualItemRect(row);
    QStyleOptionViewItem option;
    option.initFrom(list()->viewport());
    option.widget = list();
    option.rect = QRect(QPoint(0, 0), rect.size());
    option.decorationSize = list()->iconSize();
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option.features |= QStyleOptionViewItem::WrapText;
    option.showDecorationSelected = true;
    option.state &= ~(QStyle::State_Active | QStyle::State_HasFocus);
    option.state |= QStyle::State_Enabled;
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    if (selected)
        option.state |= QStyle::State_Selected;
    QImage drawn(rect.size(), QImage::Format_RGB32);
    drawn.fill(list()->viewport()->palette().color(QPalette::Base));
    {
        QPainter painter(&drawn);
        list()->itemDelegate()->paint(&painter, option, index);
    }

    // The name lies below the 120-pixel thumbnail: the background is its
    // most common colour, the text the colour farthest from it.
    QMap<QRgb, int> counts;
    for (int y = 122; y < drawn.height() - 1; ++y)
        for (int x = 2; x < drawn.width() - 2; ++x)
            ++counts[drawn.pixel(x, y)];
    QVERIFY(!counts.isEmpty());
    QRgb background = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(it.key(), background));
    QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("contrast %1 on %2")
                                         .arg(best).arg(QColor(background).name())));
}

bool TestTilesFrame::dragOntoList(const QMimeData &mime, bool drop)
{
    QWidget *viewport = list()->viewport();
    const QPoint where = viewport->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(where, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    if (!enter.isAccepted() || !drop)
        return enter.isAccepted();
    QDropEvent dropEvent(where, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &dropEvent);
    return dropEvent.isAccepted() && dropEvent.dropAction() == Qt::CopyAction;
}

// top: b.png a.jpg (pictures) notes.txt (text) pipe.png (a FIFO) copy.png
// (a link to a.jpg) sub/c.png sub/deeper/d.bmp sub/loop (a link to top)
// locked/e.png (no permissions)
QString TestTilesFrame::makeNestedFolder(QStringList &expected)
{
    static int number = 0;
    const QString top = environment->makeFolder(QStringLiteral("nested%1").arg(++number));
    const auto picture = [&top](const QString &name, const QColor &colour) {
        QDir().mkpath(QFileInfo(top + QLatin1Char('/') + name).path());
        return TestImages::save(TestImages::solid(QSize(40, 30), colour), top + QLatin1Char('/') + name);
    };
    if (!picture(QStringLiteral("b.png"), Qt::blue) || !picture(QStringLiteral("a.jpg"), Qt::red)
        || !picture(QStringLiteral("sub/c.png"), Qt::green) || !picture(QStringLiteral("sub/deeper/d.bmp"), Qt::cyan)
        || !picture(QStringLiteral("locked/e.png"), Qt::magenta)
        || !TestImages::writeFile(top + QStringLiteral("/notes.txt"), "no picture")
        || !makeFifo(top + QStringLiteral("/pipe.png"))
        || !QFile::link(top + QStringLiteral("/a.jpg"), top + QStringLiteral("/copy.png"))
        || !QFile::link(top, top + QStringLiteral("/sub/loop"))
        || !QFile::setPermissions(top + QStringLiteral("/locked"), QFileDevice::Permissions()))
        return QString();
    expected.clear();
    for (const char *name : {"a.jpg", "b.png", "copy.png", "sub/c.png", "sub/deeper/d.bmp"})
        expected << top + QLatin1Char('/') + QLatin1String(name);
    return top;
}

// The pictures of the folder and its subfolders are added in a fixed order,
// after the rows already there; a picture already in the list is added
// again, as it is when chosen twice; files that are no pictures, the loop
// and the locked folder add nothing. Thumbnails follow.
void TestTilesFrame::addsAFolderAndItsSubfolders()
{
    QStringList expected;
    const QString top = makeNestedFolder(expected);
    QVERIFY(!top.isEmpty());
    const PermissionsBind permissions;
    if (!permissions.binds())
        QSKIP("file permissions cannot be made to bind here");

    page->addTiles({top + QStringLiteral("/b.png")});
    QSignalSpy added(page.get(), &IQTilesFrame::foldersAdded);
    page->addFolders({top});
    QVERIFY(page->isAddingFolders());
    QVERIFY(!button("nextButn")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 20000);
    QVERIFY(!page->isAddingFolders());
    QVERIFY(button("nextButn")->isEnabled());

    expected.prepend(top + QStringLiteral("/b.png"));
    QCOMPARE(page->chosenPaths(), expected);
    QCOMPARE(list()->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(list()->item(i)->text(), QFileInfo(expected.at(i)).fileName());
        QCOMPARE(list()->item(i)->data(IQTilesFrame::TilePathRole).toString(), expected.at(i));
    }
    QCOMPARE(tileCount(), QStringLiteral("IDS_TILE_COUNT"));
    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 20000);
    const QColor redShown = iconOf(list()->item(1)).pixelColor(60, 55);
    QVERIFY2(redShown.red() > 240 && redShown.green() < 20, qPrintable(redShown.name()));
}

void TestTilesFrame::addsAFolderThroughTheDialog()
{
    QStringList expected;
    const QString top = makeNestedFolder(expected);
    QVERIFY(!top.isEmpty());
    const PermissionsBind permissions;
    if (!permissions.binds())
        QSKIP("file permissions cannot be made to bind here");
    IQSettings::instance()->setLastOpenTileDir(folder);

    QSignalSpy added(page.get(), &IQTilesFrame::foldersAdded);
    DialogDriver driver;
    driver.acceptFileDialog(top);
    driver.start();
    QTest::mouseClick(button("addFolderButn"), Qt::LeftButton);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.fileDialogDirectories(), QStringList({folder}));
    QCOMPARE(IQSettings::instance()->lastOpenTileDir(), top);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 20000);
    QCOMPARE(page->chosenPaths(), expected);

    // Cancelled, it changes nothing; the next dialog opens in the folder.
    DialogDriver again;
    again.cancelFileDialog();
    again.start();
    page->selectFolder();
    QVERIFY2(again.isDone(), qPrintable(again.failureText()));
    QCOMPARE(again.fileDialogDirectories(), QStringList({top}));
    QCOMPARE(page->chosenPaths(), expected);
    QVERIFY(!page->isAddingFolders());
}

void TestTilesFrame::aFolderWithoutPicturesIsReported()
{
    const QString empty = environment->makeFolder(QStringLiteral("nothing here"));
    QVERIFY(TestImages::writeFile(empty + QStringLiteral("/notes.txt"), "no picture"));
    page->addTiles({colourFile(4)});

    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    page->addFolders({empty});
    QTRY_VERIFY2_WITH_TIMEOUT(driver.isDone(), qPrintable(driver.failureText()), 20000);
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("IDS_NO_PICTURES_FOUND")}));
    QCOMPARE(page->chosenPaths(), QStringList({colourFile(4)}));
    QVERIFY(button("nextButn")->isEnabled());
}

// Files and folders dropped together are added in the drop's order, each
// folder with its subfolders; what is no picture, or not local, is passed
// over.
void TestTilesFrame::dropsFilesAndFolders()
{
    QStringList nested;
    const QString top = makeNestedFolder(nested);
    QVERIFY(!top.isEmpty());
    const PermissionsBind permissions;
    if (!permissions.binds())
        QSKIP("file permissions cannot be made to bind here");
    const QString other = environment->makeFolder(QStringLiteral("dropped"));
    const QString single = other + QStringLiteral("/single.png");
    QVERIFY(TestImages::save(TestImages::solid(QSize(20, 20), Qt::yellow), single));
    QVERIFY(TestImages::writeFile(other + QStringLiteral("/readme.txt"), "text"));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(single), QUrl(QStringLiteral("https://example.com/remote.png")),
                  QUrl::fromLocalFile(top + QStringLiteral("/sub/deeper")),
                  QUrl::fromLocalFile(other + QStringLiteral("/readme.txt")), QUrl::fromLocalFile(other),
                  QUrl::fromLocalFile(colourFile(5))});
    QSignalSpy added(page.get(), &IQTilesFrame::foldersAdded);
    QVERIFY(dragOntoList(mime, true));
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 20000);
    QCOMPARE(page->chosenPaths(), QStringList({single, top + QStringLiteral("/sub/deeper/d.bmp"), single,
                                               colourFile(5)}));
}

void TestTilesFrame::refusesOtherDrops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::newRow("not a picture") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("@notes"))} << QString();
    QTest::newRow("not local") << QList<QUrl>{QUrl(QStringLiteral("https://example.com/a.png")),
                                              QUrl(QStringLiteral("ftp://example.com/pictures/"))} << QString();
    QTest::newRow("missing file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("@missing"))} << QString();
    QTest::newRow("text only") << QList<QUrl>() << QStringLiteral("/some/where/a.png");
}

void TestTilesFrame::refusesOtherDrops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    const QString notes = folder + QStringLiteral("/notes.txt");
    QVERIFY(TestImages::writeFile(notes, "no picture"));
    for (QUrl &url : urls) {
        if (url.toLocalFile() == QLatin1String("@notes"))
            url = QUrl::fromLocalFile(notes);
        else if (url.toLocalFile() == QLatin1String("@missing"))
            url = QUrl::fromLocalFile(folder + QStringLiteral("/missing.png"));
    }
    QMimeData mime;
    if (!urls.isEmpty())
        mime.setUrls(urls);
    if (!text.isEmpty())
        mime.setText(text);
    QVERIFY(!dragOntoList(mime, false));
    QCOMPARE(list()->count(), 0);
    QVERIFY(!page->isAddingFolders());
}

// A folder of 5000 pictures is read while the window's event loop runs on:
// a timer keeps ticking while the rows are being added.
void TestTilesFrame::largeFolderKeepsTheWindowResponsive()
{
    const QString large = environment->makeFolder(QStringLiteral("large"));
    const QByteArray png = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TestImages::solid(QSize(8, 8), Qt::darkGreen).save(&buffer, "PNG");
        return bytes;
    }();
    QStringList expected;
    for (int i = 0; i < 5000; ++i) {
        const QString path = large + QStringLiteral("/%1/p%2.png").arg(i / 1000).arg(i, 4, 10, QLatin1Char('0'));
        if (i % 1000 == 0)
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(TestImages::writeFile(path, png));
        expected << path;
    }

    int ticksWhileAdding = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
        if (page->isAddingFolders())
            ++ticksWhileAdding;
    });
    timer.start(0);
    QSignalSpy added(page.get(), &IQTilesFrame::foldersAdded);
    page->addFolders({large});
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 60000);
    timer.stop();
    QVERIFY(ticksWhileAdding > 0);
    QCOMPARE(page->chosenPaths(), expected);
    QCOMPARE(list()->count(), 5000);
    // The thumbnails are queued like those of chosen files; the page goes
    // without waiting for the ones not yet made.
    QVERIFY(list()->item(0)->data(IQTilesFrame::TileTaskRole).isValid()
            || list()->item(0)->data(Qt::DecorationRole).isValid());
}

void TestTilesFrame::countsTheTiles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("text");

    QTest::newRow("en 0") << QStringLiteral("en") << 0 << QStringLiteral("0 tiles");
    QTest::newRow("en 1") << QStringLiteral("en") << 1 << QStringLiteral("1 tile");
    QTest::newRow("en 47") << QStringLiteral("en") << 47 << QStringLiteral("47 tiles");
    QTest::newRow("ru 1") << QStringLiteral("ru") << 1 << QStringLiteral("1 плитка");
    QTest::newRow("ru 3") << QStringLiteral("ru") << 3 << QStringLiteral("3 плитки");
    QTest::newRow("ru 5") << QStringLiteral("ru") << 5 << QStringLiteral("5 плиток");
    QTest::newRow("ru 11") << QStringLiteral("ru") << 11 << QStringLiteral("11 плиток");
    QTest::newRow("ru 21") << QStringLiteral("ru") << 21 << QStringLiteral("21 плитка");
    QTest::newRow("ru 22") << QStringLiteral("ru") << 22 << QStringLiteral("22 плитки");
    QTest::newRow("ar 0") << QStringLiteral("ae") << 0 << QStringLiteral("لا توجد بلاطات");
    QTest::newRow("ar 1") << QStringLiteral("ae") << 1 << QStringLiteral("بلاطة واحدة");
    QTest::newRow("ar 2") << QStringLiteral("ae") << 2 << QStringLiteral("بلاطتان");
    QTest::newRow("ar 3") << QStringLiteral("ae") << 3 << QStringLiteral("3 بلاطات");
    QTest::newRow("ar 11") << QStringLiteral("ae") << 11 << QStringLiteral("11 بلاطة");
    QTest::newRow("ar 100") << QStringLiteral("ae") << 100 << QStringLiteral("100 بلاطة");
    QTest::newRow("ja 1") << QStringLiteral("jp") << 1 << QStringLiteral("タイル 1 枚");
    QTest::newRow("ja 47") << QStringLiteral("jp") << 47 << QStringLiteral("タイル 47 枚");
    QTest::newRow("fr 1") << QStringLiteral("fr") << 1 << QStringLiteral("1 tuile");
    QTest::newRow("fr 2") << QStringLiteral("fr") << 2 << QStringLiteral("2 tuiles");
}

// The count beside the list, with the plural form the language uses for
// the number, as tiles are added and removed.
void TestTilesFrame::countsTheTiles()
{
    QFETCH(QString, language);
    QFETCH(int, tiles);
    QFETCH(QString, text);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    struct RemoveTranslator
    {
        QTranslator *translator;
        ~RemoveTranslator() { QCoreApplication::removeTranslator(translator); }
    } removeTranslator{&translator};
    page = std::make_unique<IQTilesFrame>();

    QStringList paths;
    for (int i = 0; i <= tiles; ++i)
        paths << colourFile(i % 3);
    page->addTiles(paths);
    list()->item(0)->setSelected(true);
    button("removeTileButn")->click();
    QCOMPARE(list()->count(), tiles);
    QCOMPARE(tileCount(), text);
}

namespace {

// The English catalogue for a test's span, as the program shows its texts.
struct EnglishTexts
{
    EnglishTexts()
    {
        loaded = translator.load(QStringLiteral(":/qm/montage_en"));
        QCoreApplication::installTranslator(&translator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

} // namespace

// Each kind of file that cannot serve as a tile is marked when its
// thumbnail would arrive: a sign on its icon, the reason in its tooltip and
// its accessible description, and the count says how many are unusable. A
// JPEG file cut short still gives a tile, marked with a smaller sign.
void TestTilesFrame::unusableTilesAreMarked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("usable");

    const QByteArray jpeg = TestImages::jpeg(TestImages::photo(QSize(320, 240)));
    QTest::newRow("text named .jpg") << QStringLiteral("notes.jpg") << QByteArray("shopping list\n")
                                     << QStringLiteral("“notes.jpg” is not a picture") << false;
    QTest::newRow("truncated JPEG") << QStringLiteral("cut.jpg") << jpeg.left(jpeg.size() * 2 / 3)
                                    << QStringLiteral("“cut.jpg” is incomplete") << true;
    QTest::newRow("1.2 gigapixel PNG") << QStringLiteral("huge.png") << pngBomb(40000, 30000)
                                       << QStringLiteral("“huge.png” is too large: 40000 x 30000 pixels") << false;
    // A sound header over pixel data that is not what its checksum says.
    QByteArray damaged;
    {
        QBuffer buffer(&damaged);
        buffer.open(QIODevice::WriteOnly);
        TestImages::photo(QSize(64, 64)).save(&buffer, "PNG");
    }
    const int data = damaged.indexOf("IDAT") + 4;
    damaged.replace(data, 16, QByteArray(16, 'x'));
    QTest::newRow("damaged PNG") << QStringLiteral("bad.png") << damaged
                                 << QStringLiteral("“bad.png” is damaged") << false;
    QTest::newRow("missing file") << QStringLiteral("gone.png") << QByteArray()
                                  << QStringLiteral("“gone.png” does not exist") << false;
    QTest::newRow("no read permission") << QStringLiteral("locked.png") << QByteArray("permission")
                                        << QStringLiteral("“locked.png” cannot be read: permission denied") << false;
}

void TestTilesFrame::unusableTilesAreMarked()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(bool, usable);
    const QString path = folder + QLatin1Char('/') + name;
    QFile::remove(path);
    if (bytes == "permission") {
        QVERIFY(TestImages::save(TestImages::photo(QSize(40, 30)), path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFileInfo(path).isReadable())
            QSKIP("this account reads files whatever their permissions (root)");
    } else if (!bytes.isEmpty()) {
        QVERIFY(TestImages::writeFile(path, bytes));
    }
    EnglishTexts english;
    QVERIFY(english.loaded);
    page = std::make_unique<IQTilesFrame>();

    page->addTiles({colourFile(1), path});
    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 20000);
    const QListWidgetItem *row = list()->item(1);
    const QString tooltip = row->data(Qt::ToolTipRole).toString();
    QVERIFY2(tooltip.startsWith(QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason), qPrintable(tooltip));
    QVERIFY(row->data(Qt::AccessibleDescriptionRole).toString().startsWith(reason));
    QCOMPARE(page->unusableCount(), usable ? 0 : 1);
    QCOMPARE(tileCount(), usable ? QStringLiteral("2 tiles") : QStringLiteral("2 tiles, 1 unusable"));
    // The good tile stays unmarked.
    QCOMPARE(list()->item(0)->data(Qt::ToolTipRole).toString(), QDir::toNativeSeparators(colourFile(1)));
    QCOMPARE(list()->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
             QDir::toNativeSeparators(colourFile(1)));

    // A sign shows on the icon: over what could be read of a usable file,
    // alone in the middle of the box for an unusable one.
    const QImage icon = iconOf(row);
    const QRect drawn = TestImages::opaqueBounds(icon);
    QVERIFY(!drawn.isEmpty());
    if (usable) {
        QVERIFY(drawn.width() > 48); // the picture itself
        QCOMPARE(icon.pixelColor(60, 55).alpha(), 255);
    } else {
        QVERIFY(drawn.width() <= 48 && drawn.height() <= 48);
        QVERIFY(drawn.contains(QPoint(60, 55)));
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Removing the marked row takes it off the count.
    list()->item(1)->setSelected(true);
    button("removeTileButn")->click();
    QCOMPARE(tileCount(), QStringLiteral("1 tile"));
}

// Next with tiles of which none can be used makes no mosaic of plain
// colour: it says so, naming each file and its problem, and stays.
void TestTilesFrame::nextWithoutAUsableTileSaysWhy()
{
    EnglishTexts english;
    QVERIFY(english.loaded);
    const QString text = folder + QStringLiteral("/readme.png");
    QVERIFY(TestImages::writeFile(text, QByteArray("not a picture either")));
    const QString huge = folder + QStringLiteral("/poster.png");
    QVERIFY(TestImages::writeFile(huge, pngBomb(40000, 30000)));
    page = std::make_unique<IQTilesFrame>();
    page->show();
    // Checked at Next whether the thumbnails have come or not.
    page->addTiles({text, huge});
    QSignalSpy next(page.get(), &IQTilesFrame::next);

    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("OK"));
    driver.start();
    QTest::mouseClick(button("nextButn"), Qt::LeftButton);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(next.count(), 0);
    const QString message = driver.messageTexts().value(0);
    QVERIFY2(message.startsWith(QStringLiteral("The mosaic cannot be made: not one of the 2 tiles can be used.")),
             qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("“readme.png” is not a picture")));
    QVERIFY(message.contains(QStringLiteral("“poster.png” is too large: 40000 x 30000 pixels")));

    // One good tile among them is enough.
    page->addTiles({colourFile(2)});
    QTest::mouseClick(button("nextButn"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
}

void TestTilesFrame::unusableCountFitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no", "pr", "ru",
                                 "sp", "sw", "tk"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The count with its unusable part is translated and shows whole beside
// the step's title at the window's default width, in every language; the
// reason of a marked row is translated too.
void TestTilesFrame::unusableCountFitsInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    struct RemoveTranslator
    {
        QTranslator *translator;
        ~RemoveTranslator() { QCoreApplication::removeTranslator(translator); }
    } removeTranslator{&translator};
    const QString text = folder + QStringLiteral("/memo.jpg");
    QVERIFY(TestImages::writeFile(text, QByteArray("not a picture")));
    const QString huge = folder + QStringLiteral("/wall.png");
    QVERIFY(TestImages::writeFile(huge, pngBomb(40000, 30000)));
    page = std::make_unique<IQTilesFrame>();
    page->resize(1171, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->addTiles({colourFile(1), text, huge});
    QTRY_VERIFY_WITH_TIMEOUT(allRowsHaveThumbnails(), 20000);
    QCOMPARE(page->unusableCount(), 2);
    QCoreApplication::processEvents();

    const auto *count = page->findChild<QLabel *>(QStringLiteral("tileCountLabel"));
    const auto *step = page->findChild<QLabel *>(QStringLiteral("stepLabel"));
    QVERIFY2(!count->text().contains(QLatin1String("IDS_")), qPrintable(count->text()));
    QVERIFY2(count->text().contains(QLatin1Char('3')) || count->text().contains(QChar(0x0663)), qPrintable(count->text()));
    QVERIFY2(count->fontMetrics().horizontalAdvance(count->text()) <= count->width(), qPrintable(count->text()));
    QVERIFY2(step->fontMetrics().horizontalAdvance(step->text()) <= step->width(), qPrintable(step->text()));
    const QString reason = list()->item(1)->data(Qt::AccessibleDescriptionRole).toString();
    QVERIFY2(!reason.isEmpty() && !reason.startsWith(QLatin1String("IDS_")) && reason.contains(QLatin1String("memo.jpg")),
             qPrintable(reason));
}

void TestTilesFrame::cropFramesShowTheKeptPart_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("crop");

    QTest::newRow("wide picture, square cell") << QSize(300, 100) << QSize(20, 20) << int(CentreCrop);
    QTest::newRow("tall picture, square cell") << QSize(90, 240) << QSize(20, 20) << int(CentreCrop);
    QTest::newRow("4:3 picture, 3:2 cell") << QSize(160, 120) << QSize(30, 20) << int(CentreCrop);
    QTest::newRow("4:3 picture, 2:3 cell") << QSize(160, 120) << QSize(20, 30) << int(CentreCrop);
    QTest::newRow("4:3 picture, 4:3 cell: all kept") << QSize(160, 120) << QSize(40, 30) << int(CentreCrop);
    QTest::newRow("wide picture, detail crop") << QSize(300, 100) << QSize(20, 20) << int(DetailCrop);
    QTest::newRow("tall picture, faces crop") << QSize(90, 240) << QSize(30, 20) << int(FacesCrop);
}

// Each usable thumbnail knows where its picture lies and the part of it
// the next mosaic's cells keep: the largest window of the cell's shape,
// in the middle for the centre crop; a new cut replaces the frames.
void TestTilesFrame::cropFramesShowTheKeptPart()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, cell);
    QFETCH(int, crop);
    const QString path = folder + QStringLiteral("/crop%1x%2.png").arg(picture.width()).arg(picture.height());
    QVERIFY(TestImages::save(TestImages::photo(picture, 7), path));
    const QString text = folder + QStringLiteral("/notes.png");
    QVERIFY(TestImages::writeFile(text, QByteArray("not a picture")));

    // The frames of the first cut come with the thumbnails.
    page->addTiles({path, text});
    QTRY_VERIFY_WITH_TIMEOUT(!list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF().isEmpty(), 20000);
    const QRectF pictureRect = list()->item(0)->data(IQTilesFrame::TilePictureRole).toRectF();
    QCOMPARE(pictureRect, TileCropTask::pictureRect(picture));
    // The thumbnail shows the picture exactly there: opaque inside,
    // transparent around it.
    const QImage icon = iconOf(list()->item(0));
    const QPoint inside = pictureRect.center().toPoint();
    QCOMPARE(qAlpha(icon.pixel(inside)), 255);
    QCOMPARE(qAlpha(icon.pixel(int(pictureRect.left()) - 1, inside.y())), 0);
    QCOMPARE(qAlpha(icon.pixel(inside.x(), int(pictureRect.bottom()) + 1)), 0);
    // The default cut is the first generation's: 20 x 20, centre.
    QCOMPARE(page->tileCutCellSize(), QSize(20, 20));
    QCOMPARE(page->tileCutCrop(), int(CentreCrop));

    page->setTileCut(cell, crop);
    QCOMPARE(page->tileCutCellSize(), cell);
    QTRY_VERIFY_WITH_TIMEOUT(!list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF().isEmpty(), 20000);
    const QRectF kept = list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF();
    QVERIFY(pictureRect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(kept));
    // The cell's proportions, as large as the picture allows.
    QVERIFY2(qAbs(kept.width() / kept.height() - double(cell.width()) / cell.height()) < 0.05,
             qPrintable(QStringLiteral("%1 x %2").arg(kept.width()).arg(kept.height())));
    QVERIFY(qAbs(kept.width() - pictureRect.width()) < 0.5 || qAbs(kept.height() - pictureRect.height()) < 0.5);
    // In the middle, as near as the cell's whole pixels place it.
    const double cellPixel = kept.width() / cell.width();
    if (crop == CentreCrop)
        QVERIFY(QLineF(kept.center(), pictureRect.center()).length() <= cellPixel + 0.01);
    // A file that is no picture has no frame.
    QVERIFY(!list()->item(1)->data(IQTilesFrame::TileKeptRole).isValid());
}

// On screen the part a cell cuts away is dimmed; the kept part is not.
void TestTilesFrame::cropFramesDimWhatIsCutAway()
{
    const QString path = folder + QStringLiteral("/whitewide.png");
    QVERIFY(TestImages::save(TestImages::solid(QSize(330, 110), Qt::white), path));
    page->addTiles({path});
    QTRY_VERIFY_WITH_TIMEOUT(!list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF().isEmpty(), 20000);
    QCoreApplication::processEvents();
    const QRect itemRect = list()->visualItemRect(list()->item(0));
    const QImage shown = list()->viewport()->grab().toImage();
    const QRectF pictureRect = list()->item(0)->data(IQTilesFrame::TilePictureRole).toRectF();
    // The thumbnail canvas lies at the top of the row, centred across it.
    const QPoint canvas(itemRect.left() + (itemRect.width() - 120) / 2, itemRect.top());
    const QPoint middle = canvas + pictureRect.center().toPoint();
    QVERIFY2(qGray(shown.pixel(middle)) > 240, qPrintable(QString::number(qGray(shown.pixel(middle)))));
    const int left = middle.x() - int(pictureRect.width() / 2) + 4;
    QVERIFY2(qGray(shown.pixel(left, middle.y())) < 200, qPrintable(QString::number(qGray(shown.pixel(left, middle.y())))));
    // A cell of the picture's own shape keeps it all: nothing dimmed.
    page->setTileCut(QSize(30, 10), CentreCrop);
    QTRY_VERIFY_WITH_TIMEOUT(!list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF().isEmpty(), 20000);
    QCoreApplication::processEvents();
    const QImage whole = list()->viewport()->grab().toImage();
    QVERIFY2(qGray(whole.pixel(left, middle.y())) > 240, qPrintable(QString::number(qGray(whole.pixel(left, middle.y())))));
}

// While the mosaic page shows, its sliders change the cut at every step:
// the hidden tiles page finds no frames until it shows again.
void TestTilesFrame::cropFramesWaitWhileHidden()
{
    const QString path = folder + QStringLiteral("/hidden.png");
    QVERIFY(TestImages::save(TestImages::photo(QSize(200, 100), 9), path));
    page->addTiles({path});
    QTRY_VERIFY_WITH_TIMEOUT(!list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF().isEmpty(), 20000);
    const QRectF square = list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF();
    page->hide();
    for (int width = 21; width <= 40; ++width)
        page->setTileCut(QSize(width, 20), CentreCrop);
    QTest::qWait(300);
    QVERIFY(!list()->item(0)->data(IQTilesFrame::TileKeptRole).isValid());
    page->show();
    QTRY_VERIFY_WITH_TIMEOUT(!list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF().isEmpty(), 20000);
    const QRectF wide = list()->item(0)->data(IQTilesFrame::TileKeptRole).toRectF();
    QVERIFY(qAbs(wide.width() / wide.height() - 2.0) < 0.05);
    QVERIFY(wide.width() > square.width());
}

QTEST_MAIN(TestTilesFrame)
#include "tst_tilesframe.moc"
