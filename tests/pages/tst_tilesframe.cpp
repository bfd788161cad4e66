#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqsettings.h"
#include "iqtilesframe.h"
#include "montageproject.h"
#include "testimages.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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
    void removingEverything();
    void removeFollowsTheSelection();
    void nextHandsThePathsOver();
    void backKeepsTheList();
    void selectTilesThroughTheDialog();
    void cancellingTheDialogChangesNothing();
    void destroyedWithThumbnailsPending();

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
    // A file that is no picture keeps its row, with an empty thumbnail.
    QVERIFY(TestImages::opaqueBounds(iconOf(list()->item(1))).isEmpty());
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

QTEST_MAIN(TestTilesFrame)
#include "tst_tilesframe.moc"
