#pragma once

#include <Application/ApplicationExport.h>

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>

#include <memory>

namespace Zantro::App {

class EventHandler;

// Gives every native event first to the gesture router, then to the registered handlers.
class APPLICATION_EXPORT NativeEventFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    NativeEventFilter(QObject* parent, QList<std::shared_ptr<EventHandler>> handlers = {});
    ~NativeEventFilter() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // A handler may be added twice; removal takes out the first entry that holds it.
    void RegisterEventHandler(std::shared_ptr<EventHandler> handler);
    void UnregisterEventHandler(std::shared_ptr<EventHandler> handler);

private:
    QList<std::shared_ptr<EventHandler>> handlers_;
};

} // namespace Zantro::App
