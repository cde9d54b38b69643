#include "NativeEventFilter.h"

#include "EventHandler.h"
#include "GestureRouter.h"

#include <QPointer>

namespace Zantro::App {

namespace {

// One router at a time, owned by the filter. On Linux touches arrive as Qt touch events rather
// than native gesture messages, so the router is made with the filter, not on the first native event.
Gesture::Router* RouterOf(QObject* filter)
{
    static QPointer<Gesture::Router> router;
    if (!router)
        router = new Gesture::Router(filter);
    return router;
}

} // namespace

NativeEventFilter::NativeEventFilter(QObject* parent, QList<std::shared_ptr<EventHandler>> handlers)
    : QObject(parent), handlers_(std::move(handlers))
{
    RouterOf(this);
}

NativeEventFilter::~NativeEventFilter() = default;

bool NativeEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    if (RouterOf(this)->nativeEvent(eventType, message, result))
        return true;
    const auto handlers = handlers_;
    for (const auto& handler : handlers)
        handler->OnNativeEvent(eventType, message, result);
    return false;
}

void NativeEventFilter::RegisterEventHandler(std::shared_ptr<EventHandler> handler)
{
    handlers_.append(std::move(handler));
}

void NativeEventFilter::UnregisterEventHandler(std::shared_ptr<EventHandler> handler)
{
    const int index = handlers_.indexOf(handler);
    if (index >= 0)
        handlers_.removeAt(index);
}

} // namespace Zantro::App
