#pragma once

#include <Application/ApplicationExport.h>

#include <QPoint>
#include <QtPlugin>

#include <cstdint>
#include <memory>

class QTouchEvent;
class QWindow;

namespace Zantro::App {

// A touch gesture: where it happens and whether this record opens or closes it.
struct APPLICATION_EXPORT Gesture
{
    QPoint pos;       // in the coordinates of the window that received the touches
    QPoint globalPos; // on the screen
    bool begin = false;
    bool end = false;

    struct Pan;
    struct Zoom;
    struct Rotate;
    struct Tap;
    struct PressAndTap;
    class Consumer;
    class Producer;
    class Router;
    class Emitter;
    class Scroller;
};

struct Gesture::Pan : Gesture
{
    QPoint startPos; // pos of the opening record
    QPoint inertia;
    bool hasInertia = false;
    std::uint32_t distance = 0; // between the two fingers; 0 for a one-finger pan
};

struct Gesture::Zoom : Gesture
{
    double startDistance = 0; // finger distance when the zoom began
    double distance = 0;
};

struct Gesture::Rotate : Gesture
{
    double startAngle = 0; // radians
    double angle = 0;
};

struct Gesture::Tap : Gesture
{
    std::uint32_t distance = 0; // between the two fingers
};

struct Gesture::PressAndTap : Gesture
{
    QPoint tapPos; // where the second finger tapped
};

// Receives gestures; WantGesture tells which kinds. Zoom, rotate and the taps are wanted when the
// answer is exactly 1; pan takes bits: 1 every option, 2 one-finger vertical, 4 one-finger
// horizontal, 8 inertia, 16 gutter, 0 blocked.
class ZANTRO_DECL_EXPORT Gesture::Consumer
{
public:
    virtual ~Consumer();
    virtual void OnGesture(const Gesture::PressAndTap&) {}
    virtual void OnGesture(const Gesture::Tap&) {}
    virtual void OnGesture(const Gesture::Rotate&) {}
    virtual void OnGesture(const Gesture::Zoom&) {}
    virtual void OnGesture(const Gesture::Pan&) {}
    virtual int WantGesture(const Gesture::PressAndTap&) { return 0; }
    virtual int WantGesture(const Gesture::Tap&) { return 0; }
    virtual int WantGesture(const Gesture::Rotate&) { return 0; }
    virtual int WantGesture(const Gesture::Zoom&) { return 0; }
    virtual int WantGesture(const Gesture::Pan&) { return 0; }

protected:
    Consumer() = default;
    Consumer(const Consumer&) = default;
    Consumer& operator=(const Consumer&) = default;
};

// Turns the touches of a window into gesture records for the consumer that Route chooses when
// the first finger goes down. That consumer gets every record of the gesture, of the kinds it wants.
class APPLICATION_EXPORT Gesture::Producer
{
public:
    Producer();
    virtual ~Producer();
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;

    virtual Gesture::Consumer* Route(const Gesture& gesture);

protected:
    // Feeds one touch event that reached window; true when a gesture record was delivered.
    bool OnTouchEvent(QWindow* window, const QTouchEvent& event);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Zantro::App

Q_DECLARE_INTERFACE(Zantro::App::Gesture::Consumer, "Gesture::Consumer")
Q_DECLARE_INTERFACE(Zantro::App::Gesture::Producer, "Gesture::Producer")
