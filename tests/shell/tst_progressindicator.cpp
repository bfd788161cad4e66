/*
 * Checks QProgressIndicator in three ways: the capsule geometry it derives from a width, what it
 * paints by rendering it into an image, and how its timer steps the angle. The render helper draws
 * the unshown widget into a transparent image so that single pixels can be compared. The animation
 * checks rely on QTRY_VERIFY polling while the event loop lets the indicator's timer fire.
 */
#include "qprogressindicator.h"

#include <QImage>
#include <QtTest>

class TestProgressIndicator : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void paintsOnlyWhenRunningOrAskedTo();
    void animationSteps();
    void delayChangeKeepsRunning();
};

void TestProgressIndicator::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("radius");

    // In the waiting dialog, at the hinted size, and either side of the
    // point where capsules get relatively thinner.
    QTest::newRow("120") << 120 << 59 << 22 << 37 << 8 << 4;
    QTest::newRow("20") << 20 << 9 << 3 << 6 << 2 << 1;
    // From 32 to 33 the width grows but the capsule thickness drops from 3 to 2, which is where
    // the thinner factor takes over.
    QTest::newRow("33, thin factor") << 33 << 16 << 6 << 10 << 2 << 1;
    QTest::newRow("32, wide factor") << 32 << 15 << 5 << 10 << 3 << 1;
}

void TestProgressIndicator::geometry()
{
    QFETCH(int, width);
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, length);
    QFETCH(int, thickness);
    QFETCH(int, radius);

    const QProgressIndicator::Geometry g = QProgressIndicator::geometryFor(width);
    QCOMPARE(g.outerRadius, outer);
    QCOMPARE(g.innerRadius, inner);
    QCOMPARE(g.capsuleHeight, length);
    QCOMPARE(g.capsuleWidth, thickness);
    QCOMPARE(g.capsuleRadius, radius);
    // The capsule is drawn about the centre, pointing up: for width 120 this is QRect(int(-8 *
    // 0.5), -59, 8, 37), that is x -4 to 4 and y -59 to -23.
    QCOMPARE(g.capsule, QRect(int(-thickness * 0.5), -outer, thickness, length));
}

static QImage render(QProgressIndicator &indicator)
{
    // Filling with transparent makes every unpainted pixel read alpha 0, which the checks rely on.
    QImage image(indicator.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The flags leave out DrawWindowBackground, so the background is not painted and the
    // transparent fill shows through.
    indicator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void TestProgressIndicator::paintsOnlyWhenRunningOrAskedTo()
{
    QProgressIndicator indicator;
    indicator.resize(120, 120);
    indicator.setColor(Qt::white);

    // Stopped and not displayed: nothing at all.
    QImage image = render(indicator);
    QCOMPARE(image.pixelColor(59, 40).alpha(), 0);

    // Stopped but displayed: the leading capsule points straight up from
    // (59, 59), covering x -4..4 and y -59..-22 about the centre.
    indicator.setDisplayedWhenStopped(true);
    image = render(indicator);
    QCOMPARE(image.pixelColor(59, 20), QColor(Qt::white));
    // The centre lies inside the inner radius of 22, where nothing is drawn.
    QCOMPARE(image.pixelColor(59, 59).alpha(), 0);

    // Running: the leading capsule is opaque, the one behind it fades.
    indicator.setDisplayedWhenStopped(false);
    indicator.startAnimation();
    image = render(indicator);
    QCOMPARE(image.pixelColor(59, 20).alpha(), 255);
    // (20, 59) lies 39 left of the centre, in the capsule three 30° steps behind the leading one,
    // so its alpha is qRound(255 * 0.75) = 191.
    QCOMPARE(image.pixelColor(20, 59).alpha(), qRound(255 * (1.0 - 3 / 12.0)));
    indicator.stopAnimation();
    QVERIFY(!indicator.isAnimated());
}

void TestProgressIndicator::animationSteps()
{
    QProgressIndicator indicator;
    // A 5 ms delay lets QTRY_VERIFY see the angle move almost at once.
    indicator.setAnimationDelay(5);
    indicator.startAnimation();
    QVERIFY(indicator.isAnimated());
    QTRY_VERIFY(indicator.currentAngle() != 0);
    // The angle only ever moves in 30° steps, twelve positions per turn, matching the twelfths
    // used for fading.
    QCOMPARE(indicator.currentAngle() % 30, 0);

    // A second start only resets the angle.
    indicator.startAnimation();
    QCOMPARE(indicator.currentAngle(), 0);
    QVERIFY(indicator.isAnimated());
}

void TestProgressIndicator::delayChangeKeepsRunning()
{
    QProgressIndicator indicator;
    indicator.setAnimationDelay(100);
    QCOMPARE(indicator.animationDelay(), 100);
    QVERIFY(!indicator.isAnimated());

    indicator.startAnimation();
    // Changing the delay while running must not stop the animation, and the angle keeps moving at
    // the new rate.
    indicator.setAnimationDelay(5);
    QVERIFY(indicator.isAnimated());
    QTRY_VERIFY(indicator.currentAngle() != 0);
}

QTEST_MAIN(TestProgressIndicator)
#include "tst_progressindicator.moc"
