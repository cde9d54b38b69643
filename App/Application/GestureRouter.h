#pragma once

#include <Application/Gesture.h>

#include <QObject>

namespace Zantro::App {

// The producer bound to the widget tree: reads the touches that reach any window of the
// application and hands each gesture to the nearest consumer under the finger.
class APPLICATION_EXPORT Gesture::Router : public QObject, public Gesture::Producer
{
    Q_OBJECT
    Q_INTERFACES(Zantro::App::Gesture::Producer)

public:
    explicit Router(QObject* parent);
    ~Router() override;

    // Native gesture messages; X11 and Wayland deliver touches as Qt touch events instead, so
    // none is consumed here.
    bool nativeEvent(const QByteArray& eventType, void* message, long* result);

    // The first consumer among the children of the widget under the finger, else of its parents.
    Gesture::Consumer* Route(const Gesture& gesture) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Zantro::App
