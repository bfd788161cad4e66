// The double-valued slider: positions of value * 10000 and its signals.

#include "qdoubleslider.h"

#include <QtTest>

// Each private slot runs as one test; a slot ending in _data supplies the rows that QFETCH reads
// in the slot of the same name.
class TestQDoubleSlider : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void unblockedSetEmitsQuantisedThenExact_data();
    void unblockedSetEmitsQuantisedThenExact();
    void blockedSetEmitsNothingAndUnblocks_data();
    void blockedSetEmitsNothingAndUnblocks();
    void integerSetValueOnlyRelays();
    void userMoveEmitsQuantisedOnly();
    void bounds();
    void stepsInValues();
};

void TestQDoubleSlider::construction()
{
    QDoubleSlider slider;
    QCOMPARE(slider.orientation(), Qt::Horizontal);
    QCOMPARE(slider.singleStep(), 1);
    // A new slider is horizontal, steps one position at a time and takes no keyboard focus.
    QCOMPARE(slider.focusPolicy(), Qt::NoFocus);
}

void TestQDoubleSlider::unblockedSetEmitsQuantisedThenExact_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("emitted");
    QTest::addColumn<int>("position");

    // 1.23456 * 10000 = 12345.6 and the position is cut to 12345, not rounded, so the first signal
    // carries 1.2345 and the second the exact 1.23456.
    QTest::newRow("new position") << 1.0 << 1.23456 << QList<double>{1.2345, 1.23456} << 12345;
    QTest::newRow("exact position") << 1.0 << 2.5 << QList<double>{2.5, 2.5} << 25000;
    // The position does not change: only the exact value.
    QTest::newRow("same position") << 1.23451 << 1.23456 << QList<double>{1.23456} << 12345;
    // Clamped by the range: the quantised value is the range's end.
    QTest::newRow("beyond the maximum") << 1.0 << 12.0 << QList<double>{4.0, 12.0} << 40000;
}

void TestQDoubleSlider::unblockedSetEmitsQuantisedThenExact()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(QList<double>, emitted);
    QFETCH(int, position);

    QDoubleSlider slider;
    slider.setRange(1.0, 4.0);
    // The start is set through the blocked path before the spy exists, so the spy records only the
    // call under test.
    slider.setValue(start, true);
    QSignalSpy spy(&slider, QOverload<double>::of(&QDoubleSlider::valueChanged));

    slider.setValue(value);

    QList<double> values;
    for (const QList<QVariant> &arguments : qAsConst(spy))
        values.append(arguments.at(0).toDouble());
    QCOMPARE(values, emitted);
    // QSlider::value() reads the integer position; the double value() is that position / 10000, so
    // in the row beyond the maximum it gives 4.0, not 12.0.
    QCOMPARE(slider.QSlider::value(), position);
    QCOMPARE(slider.value(), position / 10000.0);
    // An unblocked set leaves signals open.
    QVERIFY(!slider.signalsBlocked());
}

void TestQDoubleSlider::blockedSetEmitsNothingAndUnblocks_data()
{
    QTest::addColumn<bool>("blockedBefore");
    QTest::newRow("signals open") << false;
    QTest::newRow("signals blocked by the caller") << true;
}

void TestQDoubleSlider::blockedSetEmitsNothingAndUnblocks()
{
    QFETCH(bool, blockedBefore);

    QDoubleSlider slider;
    slider.setRange(1.0, 4.0);
    QSignalSpy doubleSpy(&slider, QOverload<double>::of(&QDoubleSlider::valueChanged));
    QSignalSpy intSpy(&slider, QOverload<int>::of(&QSlider::valueChanged));
    // Even when the caller blocked signals first, the blocked set ends with them unblocked
    // (checked below), so the caller's block is not kept.
    slider.blockSignals(blockedBefore);

    slider.setValue(2.75, true);

    QCOMPARE(doubleSpy.count(), 0);
    QCOMPARE(intSpy.count(), 0);
    QCOMPARE(slider.value(), 2.75);
    QVERIFY(!slider.signalsBlocked());

    // An unblocked set afterwards signals again.
    slider.setValue(3.0);
    // 3.0 moves the position from 27500 to 30000, so the quantised 3.0 and the exact 3.0 are both
    // sent.
    QCOMPARE(doubleSpy.count(), 2);
}

void TestQDoubleSlider::integerSetValueOnlyRelays()
{
    QDoubleSlider slider;
    slider.setRange(1.0, 4.0);
    slider.setValue(2.0, true);
    QSignalSpy spy(&slider, QOverload<double>::of(&QDoubleSlider::valueChanged));

    // An integer set only relays the position as a double, 35000 / 10000 = 3.5, without moving the
    // handle.
    slider.setValue(35000);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 3.5);
    QCOMPARE(slider.value(), 2.0); // the handle did not move
}

void TestQDoubleSlider::userMoveEmitsQuantisedOnly()
{
    QDoubleSlider slider;
    slider.setRange(1.0, 4.0);
    slider.setValue(1.0, true);
    QSignalSpy spy(&slider, QOverload<double>::of(&QDoubleSlider::valueChanged));

    // What a drag or a key press does: move the integer position.
    slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One single step from 10000 reaches 10001, reported as 1.0001; the move to the maximum gives
    // 40000, reported as 4.0; neither sends an exact value.
    slider.triggerAction(QAbstractSlider::SliderToMaximum);

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toDouble(), 1.0001);
    QCOMPARE(spy.at(1).at(0).toDouble(), 4.0);
}

void TestQDoubleSlider::bounds()
{
    QDoubleSlider slider;
    QSignalSpy spy(&slider, QOverload<double, double>::of(&QDoubleSlider::rangeChanged));

    // setRange reports its arguments as given.
    slider.setRange(1.00005, 2.123456);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 1.00005);
    QCOMPARE(spy.at(0).at(1).toDouble(), 2.123456);
    // 1.00005 gives 10000.5, cut to 10000, and 2.123456 gives 21234.
    QCOMPARE(slider.QSlider::minimum(), 10000);
    QCOMPARE(slider.QSlider::maximum(), 21234);

    // setMinimum and setMaximum report the quantised range.
    slider.setMinimum(1.5);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toDouble(), 1.5);
    // The maximum reported here comes from position 21234, not from the 2.123456 passed to
    // setRange.
    QCOMPARE(spy.at(1).at(1).toDouble(), 2.1234);

    slider.setMaximum(7.654321);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toDouble(), 1.5);
    QCOMPARE(spy.at(2).at(1).toDouble(), 7.6543);
    QCOMPARE(slider.minimum(), 1.5);
    QCOMPARE(slider.maximum(), 7.6543);
}

void TestQDoubleSlider::stepsInValues()
{
    QDoubleSlider slider;
    slider.setPageStepValue(0.2);
    slider.setSingleStepValue(0.04);
    // Steps in values are multiplied by 10000: 0.2 gives 2000 and 0.04 gives 400.
    QCOMPARE(slider.pageStep(), 2000);
    QCOMPARE(slider.singleStep(), 400);
    QCOMPARE(slider.pageStepValue(), 0.2);
    QCOMPARE(slider.singleStepValue(), 0.04);
    // Never less than one position.
    slider.setPageStepValue(0.0);
    slider.setSingleStepValue(-1.0);
    // A zero or negative step is raised to one position.
    QCOMPARE(slider.pageStep(), 1);
    QCOMPARE(slider.singleStep(), 1);
}

// The moc output is included because the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestQDoubleSlider)

#include "tst_qdoubleslider.moc"
