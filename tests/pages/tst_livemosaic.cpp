// The mosaic page's live mode: off by default; when on, a change of an
// option shows a preview and then the full mosaic without Generate, the
// full mosaic being the engine's for the options and picks shown; changes
// that keep the grid keep every tile in its cell, and only the newest of
// quick changes is ever shown.

#include "guitestenvironment.h"
#include "iqmontageframe.h"
#include "iqsettings.h"
#include "montageproject.h"
#include "testimages.h"
#include "tilelibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>

class TestLiveMosaic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offByDefault();
    void changesShowWithoutGenerate_data();
    void changesShowWithoutGenerate();
    void onlyTheNewestChangeIsShown();
    void aDraggedSliderShowsItsMosaicAsItMoves();
    void generatePicksAnew();
    void turnedOffOverAPreviewShowsItsFullMosaic();

private:
    template<typename T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    // Shows the page's first mosaic as the main window's first generation
    // does.
    void showFirstMosaic();
    // Waits for the full mosaic of the options shown.
    bool waitForFullMosaic();
    // The engine's mosaic of the page's options and picks.
    QImage engineMosaic();

    std::unique_ptr<GuiTestEnvironment> environment;
    std::unique_ptr<TileLibrary> library;
    QStringList tiles;
    std::unique_ptr<IQMontageFrame> page;
};

void TestLiveMosaic::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    MontageProject::instance()->setBackground(
        TestImages::photo(QSize(400, 300), 21).convertToFormat(QImage::Format_ARGB32));
    const QString tileFolder = environment->makeFolder(QStringLiteral("tiles"));
    for (int i = 0; i < 6; ++i) {
        const QString path = tileFolder + QStringLiteral("/tile%1.png").arg(i);
        QVERIFY(TestImages::save(TestImages::photo(QSize(80, 60), 30 + i), path));
        tiles.append(path);
    }
    MontageProject::instance()->setTilePaths(tiles);
    library = std::make_unique<TileLibrary>(QString(), 64 << 20, 0);
    MontageProject::instance()->setTileLibrary(library.get());
}

void TestLiveMosaic::init()
{
    page = std::make_unique<IQMontageFrame>();
    page->resize(1000, 700);
    page->showPage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestLiveMosaic::cleanup()
{
    page.reset();
    IQSettings::instance()->setLiveMosaic(false);
}

void TestLiveMosaic::showFirstMosaic()
{
    QImage first;
    QVERIFY(MontageProject::instance()->compose(page->montageSettings(), first));
    page->setMontageImage(first);
}

bool TestLiveMosaic::waitForFullMosaic()
{
    return QTest::qWaitFor([this] { return page->isFullMosaicShown() && !page->isOutOfDate(); }, 20000);
}

QImage TestLiveMosaic::engineMosaic()
{
    MontageDrawing drawing;
    drawing.picks = page->shownPlacement();
    QImage image;
    MontageProject::instance()->compose(page->montageSettings(), image, MontageProgress(), nullptr, drawing);
    return image;
}

void TestLiveMosaic::offByDefault()
{
    auto *live = child<QCheckBox>("liveCheckBox");
    QVERIFY(live);
    QVERIFY(!live->isChecked());
    QVERIFY(!page->isLive());
    showFirstMosaic();
    const QImage first = page->fullMosaic();
    QSignalSpy shown(page.get(), &IQMontageFrame::liveMosaicShown);
    child<QSlider>("tintStrengthSlider")->setValue(30);
    QTest::qWait(300);
    QCOMPARE(shown.count(), 0);
    QVERIFY(page->isOutOfDate());
    QCOMPARE(page->fullMosaic(), first);

    // Turned on, the mosaic follows at once, and the choice is remembered.
    live->setChecked(true);
    QVERIFY(IQSettings::instance()->liveMosaic());
    QVERIFY(waitForFullMosaic());
    QCOMPARE(page->fullMosaic(), engineMosaic());
}

void TestLiveMosaic::changesShowWithoutGenerate_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("keepsPicks");
    QTest::newRow("tint strength") << QStringLiteral("tint") << true;
    QTest::newRow("frame") << QStringLiteral("frame") << true;
    QTest::newRow("columns") << QStringLiteral("columns") << false;
    QTest::newRow("tile size") << QStringLiteral("size") << false;
    QTest::newRow("interlace") << QStringLiteral("interlace") << false;
    QTest::newRow("shape") << QStringLiteral("shape") << false;
    QTest::newRow("choice by colour") << QStringLiteral("colour") << false;
}

void TestLiveMosaic::changesShowWithoutGenerate()
{
    QFETCH(QString, option);
    QFETCH(bool, keepsPicks);
    child<QCheckBox>("liveCheckBox")->setChecked(true);
    showFirstMosaic();
    const MontagePlacement before = page->shownPlacement();
    QSignalSpy shown(page.get(), &IQMontageFrame::liveMosaicShown);

    if (option == QLatin1String("tint"))
        child<QSlider>("tintStrengthSlider")->setValue(35);
    else if (option == QLatin1String("frame"))
        child<QListWidget>("frameListWidget")->setCurrentRow(8);
    else if (option == QLatin1String("columns"))
        child<QSlider>("columnCountSlider")->setValue(140);
    else if (option == QLatin1String("size"))
        child<QSlider>("tileSizeSlider")->setValue(26);
    else if (option == QLatin1String("interlace"))
        child<QRadioButton>("InterlaceRadioButn")->setChecked(true);
    else if (option == QLatin1String("shape"))
        child<QComboBox>("tileShapeComboBox")->setCurrentIndex(2);
    else if (option == QLatin1String("colour"))
        child<QRadioButton>("colorRadioButton")->setChecked(true);
    QVERIFY(page->isOutOfDate());
    QVERIFY(waitForFullMosaic());

    // A preview first, at most, then the full mosaic.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last().at(0).toBool(), true);
    for (int i = 0; i + 1 < shown.count(); ++i)
        QCOMPARE(shown.at(i).at(0).toBool(), false);
    // The full mosaic is the engine's for the options and picks shown.
    const MontageGeometry geometry = MontageProject::instance()->geometry(page->montageSettings());
    QCOMPARE(page->fullMosaic().size(), QSize(int(geometry.width), int(geometry.height)));
    QCOMPARE(page->shownMosaicSize(), page->fullMosaic().size());
    QCOMPARE(page->fullMosaic(), engineMosaic());
    if (keepsPicks)
        QCOMPARE(page->shownPlacement().picks(), before.picks());
    QVERIFY(page->isModified());
}

void TestLiveMosaic::onlyTheNewestChangeIsShown()
{
    child<QCheckBox>("liveCheckBox")->setChecked(true);
    showFirstMosaic();
    QVector<QPair<int, bool>> shown;
    connect(page.get(), &IQMontageFrame::liveMosaicShown, this,
            [this, &shown](bool exact) { shown.append({page->shownPlacement().columns(), exact}); });
    // Steps that each ask for a render before any is done: at most the
    // preview already under way shows of the older ones, never a full
    // mosaic, and never an older picture after a newer.
    auto *slider = child<QSlider>("columnCountSlider");
    for (int value = 101; value <= 130; ++value)
        slider->setValue(value);
    QVERIFY(waitForFullMosaic());
    QTest::qWait(200);
    QVERIFY(!shown.isEmpty());
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY(shown.at(i).first >= shown.at(i - 1).first);
    for (const auto &result : qAsConst(shown)) {
        QVERIFY(result.first == 130 || result.first == 101);
        if (result.second)
            QCOMPARE(result.first, 130);
    }
    QCOMPARE(shown.last(), qMakePair(130, true));
    QCOMPARE(page->fullMosaic(), engineMosaic());
}

// A slider dragged: each step comes before the render of the one before
// is done. Previews still show while it moves, never an older one after a
// newer, and the full mosaic only for where it stops.
void TestLiveMosaic::aDraggedSliderShowsItsMosaicAsItMoves()
{
    child<QCheckBox>("liveCheckBox")->setChecked(true);
    // Tiles not yet in memory at these sizes, so that every step previews.
    child<QSlider>("tileSizeSlider")->setValue(33);
    showFirstMosaic();
    QVector<QPair<int, bool>> shown;
    connect(page.get(), &IQMontageFrame::liveMosaicShown, this,
            [this, &shown](bool exact) { shown.append({page->shownPlacement().columns(), exact}); });
    auto *slider = child<QSlider>("columnCountSlider");
    for (int value = 101; value <= 160; ++value) {
        slider->setValue(value);
        QTest::qWait(16);
    }
    const int whileMoving = shown.size();
    QVERIFY(waitForFullMosaic());
    QVERIFY(whileMoving > 0);
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY(shown.at(i).first >= shown.at(i - 1).first);
    for (const auto &result : qAsConst(shown)) {
        if (result.second)
            QCOMPARE(result.first, 160);
    }
    QCOMPARE(shown.last(), qMakePair(160, true));
    QCOMPARE(page->fullMosaic(), engineMosaic());
}

void TestLiveMosaic::generatePicksAnew()
{
    child<QCheckBox>("liveCheckBox")->setChecked(true);
    showFirstMosaic();
    child<QSlider>("tintStrengthSlider")->setValue(60);
    QVERIFY(waitForFullMosaic());
    const MontagePlacement live = page->shownPlacement();
    // Generate makes the mosaic the engine makes next, with new picks.
    QImage expected;
    {
        const QRandomGenerator kept = MontageProject::instance()->random();
        QVERIFY(MontageProject::instance()->compose(page->montageSettings(), expected));
        MontageProject::instance()->random() = kept;
    }
    QMetaObject::invokeMethod(child<QPushButton>("generateButton"), "click", Qt::QueuedConnection);
    QVERIFY(QTest::qWaitFor([this, &expected] { return page->fullMosaic() == expected; }, 20000));
    QVERIFY(page->shownPlacement().picks() != live.picks());
}

// Live turned off while a preview shows: the full mosaic of the options
// shown still comes, with the same picks; later changes wait for Generate.
void TestLiveMosaic::turnedOffOverAPreviewShowsItsFullMosaic()
{
    auto *live = child<QCheckBox>("liveCheckBox");
    live->setChecked(true);
    child<QSlider>("tileSizeSlider")->setValue(37);
    showFirstMosaic();
    bool turnedOff = false;
    connect(page.get(), &IQMontageFrame::liveMosaicShown, this, [live, &turnedOff](bool exact) {
        if (!exact && !turnedOff) {
            turnedOff = true;
            live->setChecked(false);
        }
    });
    child<QSlider>("columnCountSlider")->setValue(150);
    QVERIFY(QTest::qWaitFor([&turnedOff] { return turnedOff; }, 20000));
    const MontagePlacement previewPicks = page->shownPlacement();
    QVERIFY(waitForFullMosaic());
    QCOMPARE(page->shownPlacement().picks(), previewPicks.picks());
    QCOMPARE(page->fullMosaic(), engineMosaic());

    QSignalSpy shown(page.get(), &IQMontageFrame::liveMosaicShown);
    child<QSlider>("tintStrengthSlider")->setValue(20);
    QTest::qWait(300);
    QCOMPARE(shown.count(), 0);
    QVERIFY(page->isOutOfDate());
}

QTEST_MAIN(TestLiveMosaic)
#include "tst_livemosaic.moc"
