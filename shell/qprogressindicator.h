#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A spinning busy indicator: twelve capsules on a ring, the leading one
// opaque and each following one fainter, stepping 30 degrees per tick.
// Assistive technology sees it as a progress bar: busy, or at the
// percentage its owner sets.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor color READ color WRITE setColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // Where the capsules go for a widget whose smaller side is `width`:
    // each capsule is `capsule` drawn after rotating about the centre.
    struct Geometry
    {
        int outerRadius;
        int innerRadius;
        int capsuleHeight;
        int capsuleWidth;
        int capsuleRadius;
        QRect capsule;
    };
    static Geometry geometryFor(int width);

    explicit QProgressIndicator(QWidget *parent = nullptr);

    bool isAnimated() const;
    int animationDelay() const { return delay; }
    bool isDisplayedWhenStopped() const;
    const QColor &color() const { return capsuleColor; }
    int currentAngle() const { return angle; }
    // The percentage reported to assistive technology; -1 (the start) for
    // none, while the indicator only shows that something is going on.
    int value() const { return percent; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor &color);
    // Sets value() (clamped to 0 to 100, or -1) and tells assistive
    // technology of a change.
    void setValue(int percent);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int angle = 0;
    int percent = -1;
    int timerId = -1;
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor capsuleColor = Qt::black;
};
