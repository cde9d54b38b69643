/*
 * Connects the gesture producer to Qt signals. The switches, all off at first, shape the
 * WantGesture answers, and each OnGesture overload emits the signal of its kind. Being a QObject
 * as well as a consumer is what lets the producer deliver here and notice when the object is
 * destroyed.
 */
#pragma once

#include <Application/Gesture.h>

#include <QObject>

namespace Zantro::App {

// A consumer that re-emits the gestures it wants as Qt signals.
class APPLICATION_EXPORT Gesture::Emitter : public QObject, public Gesture::Consumer
{
    Q_OBJECT
    Q_INTERFACES(Zantro::App::Gesture::Consumer)

public:
    explicit Emitter(QObject* parent);

    // The setters only store; the producer reads the switches when a touch sequence begins, so a
    // change during a gesture counts from the next one.
    void setZoomEnabled(bool enabled) { zoomEnabled = enabled; }
    void setRotateEnabled(bool enabled) { rotateEnabled = enabled; }
    void setTapEnabled(bool enabled) { tapEnabled = enabled; }
    void setPressAndTapEnabled(bool enabled) { pressAndTapEnabled = enabled; }
    void setHorizontalPanEnabled(bool enabled) { horizontalPanEnabled = enabled; }
    void setVerticalPanEnabled(bool enabled) { verticalPanEnabled = enabled; }
    void setPanGutterEnabled(bool enabled) { panGutterEnabled = enabled; }
    void setPanInertiaEnabled(bool enabled) { panInertiaEnabled = enabled; }

    // No switch is checked here, so a gesture already running is emitted to its end after being
    // switched off.
    void OnGesture(const Gesture::PressAndTap& gesture) override { emit pressAndTap(gesture); }
    void OnGesture(const Gesture::Tap& gesture) override { emit tap(gesture); }
    void OnGesture(const Gesture::Rotate& gesture) override { emit rotate(gesture); }
    void OnGesture(const Gesture::Zoom& gesture) override { emit zoom(gesture); }
    void OnGesture(const Gesture::Pan& gesture) override { emit pan(gesture); }
    int WantGesture(const Gesture::PressAndTap&) override { return allOrNone(pressAndTapEnabled); }
    int WantGesture(const Gesture::Tap&) override { return allOrNone(tapEnabled); }
    int WantGesture(const Gesture::Rotate&) override { return allOrNone(rotateEnabled); }
    int WantGesture(const Gesture::Zoom&) override { return allOrNone(zoomEnabled); }
    int WantGesture(const Gesture::Pan&) override;

signals:
    // Parameter types are spelled in full because Qt's string-based connections compare them as
    // text.
    void pan(const Zantro::App::Gesture::Pan& gesture);
    void zoom(const Zantro::App::Gesture::Zoom& gesture);
    void rotate(const Zantro::App::Gesture::Rotate& gesture);
    void tap(const Zantro::App::Gesture::Tap& gesture);
    void pressAndTap(const Zantro::App::Gesture::PressAndTap& gesture);

private:
    // The producer accepts exactly 1 as a yes for these kinds.
    static int allOrNone(bool enabled) { return enabled ? 1 : 0; }

    bool zoomEnabled = false;
    bool rotateEnabled = false;
    bool tapEnabled = false;
    bool pressAndTapEnabled = false;
    bool horizontalPanEnabled = false;
    bool verticalPanEnabled = false;
    // Gutter or inertia alone makes the pan answer nonzero, which already turns the two-finger pan
    // on.
    bool panGutterEnabled = false;
    bool panInertiaEnabled = false;
};

} // namespace Zantro::App
