/*
 * Decides whether an object carries a handler's tags, the test that Take uses before it accepts
 * one.
 */
#include "AbstractHandler.h"

#include <QVariant>

namespace Zantro::App {

AbstractHandler::AbstractHandler(QObject* parent) : QObject(parent) {}

AbstractHandler::~AbstractHandler() = default;

bool AbstractHandler::HasTag(const QObject* object) const
{
    if (!object)
        return false;
    for (const QString& tag : tags()) {
        // Only presence counts: a tag set to an empty string is still a valid property.
        if (object->property(tag.toLatin1().constData()).isValid())
            return true;
    }
    return false;
}

} // namespace Zantro::App
