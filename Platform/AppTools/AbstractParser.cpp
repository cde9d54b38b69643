/*
 * Keeps the list of handlers and passes objects and update requests on to them. Both loops run
 * over the fresh list that handlers() builds, which leaves out destroyed handlers.
 */
#include "AbstractParser.h"

#include "AbstractHandler.h"

namespace Zantro::App {

AbstractParser::AbstractParser(QObject* parent) : QObject(parent) {}

AbstractParser::~AbstractParser() = default;

void AbstractParser::addHandler(AbstractHandler* handler)
{
    // A handler added twice would apply each object's tags twice; null is ignored.
    if (handler && !handlers().contains(handler))
        handlers_.append(handler);
}

QList<AbstractHandler*> AbstractParser::handlers() const
{
    QList<AbstractHandler*> alive;
    for (const QPointer<AbstractHandler>& handler : handlers_) {
        if (handler)
            alive.append(handler.data());
    }
    return alive;
}

void AbstractParser::update()
{
    for (AbstractHandler* handler : handlers())
        handler->update();
}

void AbstractParser::Dispatch(QObject* object) const
{
    // The result of handle is ignored, so several handlers may take the same object.
    for (AbstractHandler* handler : handlers())
        handler->handle(object);
}

} // namespace Zantro::App
