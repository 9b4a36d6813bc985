#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// The one clock every activity spinner of an engine turns by: a step on each redraw tick (RedrawPace)
// while at least one spinner is shown, and no timer at all otherwise. Stepped and shared, so that
// spinners on screen together move in the frame that also shows the run's other changes, and the
// window draws a few frames a second for them rather than its full frame rate (on OpenGL through a
// software rasteriser each frame is the whole window).
class SpinnerClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(int stepsPerTurn READ stepsPerTurn CONSTANT)

public:
    explicit SpinnerClock(QObject* parent = nullptr);

    int step() const { return step_; }
    static int stepsPerTurn() { return 8; }
    bool isTicking() const { return timer_.isActive(); }

    // Counts the spinner among those shown while `shown`; one destroyed stops counting.
    Q_INVOKABLE void setShown(QObject* spinner, bool shown);

Q_SIGNALS:
    void stepChanged();

private:
    void forget(QObject* spinner);
    void advance();

    QTimer timer_;
    QSet<QObject*> shown_;
    int step_ = 0;
};

} // namespace ostrel
