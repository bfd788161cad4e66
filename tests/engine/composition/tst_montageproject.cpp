// The project and the settings record.

#include "montageproject.h"
#include "montagesettings.h"

#include <QtTest>

// Every slot runs against the one process-wide project, so each project test sets the background
// or tile paths it checks rather than relying on an earlier slot.
class TestMontageProject : public QObject
{
    Q_OBJECT

private slots:
    void settingsDefaults();
    void resetKeepsFrameImage();
    void copyKeepsEveryField();
    void backgroundIsStoredAsArgb32_data();
    void backgroundIsStoredAsArgb32();
    void tilePathsAreReplaced();
    void oneProjectPerProcess();
};

void TestMontageProject::settingsDefaults()
{
    const MontageSettings settings;
    QCOMPARE(settings.mode, int(Tile));
    QCOMPARE(settings.useFrame, 0);
    QVERIFY(settings.frameImage.isNull());
    QCOMPARE(settings.tileWidth, 20);
    QCOMPARE(settings.tileHeight, 20);
    QCOMPARE(settings.columnCount, 100);
    QCOMPARE(settings.matchColor, true);
}

void TestMontageProject::resetKeepsFrameImage()
{
    MontageSettings settings;
    settings.mode = Interlace;
    settings.useFrame = 1;
    settings.frameImage = QImage(4, 4, QImage::Format_ARGB32);
    settings.tileWidth = 35;
    settings.tileHeight = 36;
    settings.columnCount = 150;
    settings.matchColor = false;
    // reset() puts every field back to the defaults checked in settingsDefaults, except
    // frameImage, which must stay non-null afterwards.
    settings.reset();
    QCOMPARE(settings.mode, int(Tile));
    QCOMPARE(settings.useFrame, 0);
    QVERIFY(!settings.frameImage.isNull());
    QCOMPARE(settings.tileWidth, 20);
    QCOMPARE(settings.tileHeight, 20);
    QCOMPARE(settings.columnCount, 100);
    QCOMPARE(settings.matchColor, true);
}

void TestMontageProject::copyKeepsEveryField()
{
    MontageSettings settings;
    settings.mode = Interlace;
    settings.useFrame = 1;
    settings.frameImage = QImage(4, 4, QImage::Format_ARGB32);
    settings.tileWidth = 11;
    settings.tileHeight = 12;
    settings.columnCount = 77;
    settings.matchColor = false;
    // The copy is taken before reset() so that resetting the original shows whether the copy
    // shares any field with it.
    const MontageSettings copy = settings;
    settings.reset();
    QCOMPARE(copy.mode, int(Interlace));
    QCOMPARE(copy.useFrame, 1);
    // reset() keeps frameImage, so the original still holds the 4 x 4 image set above and the copy
    // must equal it.
    QCOMPARE(copy.frameImage, settings.frameImage);
    QCOMPARE(copy.tileWidth, 11);
    QCOMPARE(copy.tileHeight, 12);
    QCOMPARE(copy.columnCount, 77);
    QCOMPARE(copy.matchColor, false);
}

void TestMontageProject::backgroundIsStoredAsArgb32_data()
{
    QTest::addColumn<int>("format");
    // Grey, palette, packed 24-bit, premultiplied and opaque 32-bit sources must all come out as
    // plain ARGB32.
    QTest::newRow("8-bit grey") << int(QImage::Format_Grayscale8);
    QTest::newRow("8-bit palette") << int(QImage::Format_Indexed8);
    QTest::newRow("24-bit") << int(QImage::Format_RGB888);
    QTest::newRow("32-bit premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("32-bit") << int(QImage::Format_RGB32);
}

void TestMontageProject::backgroundIsStoredAsArgb32()
{
    QFETCH(int, format);
    QImage source(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            source.setPixel(x, y, qRgb(x * 30, x * 30, x * 30)); // grey: exact in every format
    const QImage image = source.convertToFormat(QImage::Format(format));
    MontageProject *project = MontageProject::instance();
    project->setBackground(image);
    // pixel() returns an ARGB value for every format, so the per-pixel comparison below works
    // whatever the source format was.
    QCOMPARE(project->background().format(), QImage::Format_ARGB32);
    QCOMPARE(project->background().size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            QCOMPARE(project->background().pixel(x, y), image.pixel(x, y));
}

void TestMontageProject::tilePathsAreReplaced()
{
    MontageProject *project = MontageProject::instance();
    project->setTilePaths({QStringLiteral("a.png"), QStringLiteral("b.png")});
    // The second call must replace the first list and not append to it, leaving only c.png.
    project->setTilePaths({QStringLiteral("c.png")});
    QCOMPARE(project->tilePaths(), QStringList{QStringLiteral("c.png")});
}

void TestMontageProject::oneProjectPerProcess()
{
    // instance() must hand back the same pointer on every call.
    QCOMPARE(MontageProject::instance(), MontageProject::instance());
}

QTEST_GUILESS_MAIN(TestMontageProject)
#include "tst_montageproject.moc"
