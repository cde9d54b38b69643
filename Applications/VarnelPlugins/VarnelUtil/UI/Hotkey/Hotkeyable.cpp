/*
 * Registers three parse signals with the connector under separate ids, and manages the lifetime of
 * the object that emits them.
 */
#include "Hotkeyable.h"

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel {

const char* const Hotkeyable::HOTKEY_TAG_STR = "hotkeyTag";

HotkeyableImpl::HotkeyableImpl(QObject* parent) : QObject(parent)
{
    // The signals share one name, so qOverload has to pick the one for each id.
    Util::ObjectsConnector::RegisterEmitter(Hotkey::IObjectsConnectorID::PARSE_ACTION, this,
                                            qOverload<QAction*>(&HotkeyableImpl::parse), false);
    Util::ObjectsConnector::RegisterEmitter(Hotkey::IObjectsConnectorID::PARSE_MENU, this,
                                            qOverload<QMenu*>(&HotkeyableImpl::parse), false);
    Util::ObjectsConnector::RegisterEmitter(Hotkey::IObjectsConnectorID::PARSE_WIDGET, this,
                                            qOverload<QWidget*>(&HotkeyableImpl::parse), false);
}

Hotkeyable::Hotkeyable(QObject* parent) : d(new HotkeyableImpl(parent)) {}

Hotkeyable::Hotkeyable(Hotkeyable&& other) noexcept : d(other.d)
{
    // Without this, both destructors would delete the same object.
    other.d.clear();
}

Hotkeyable& Hotkeyable::operator=(Hotkeyable&& other) noexcept
{
    // On self-assignment the delete below would destroy the object about to be kept.
    if (this != &other) {
        delete d.data();
        d = other.d;
        other.d.clear();
    }
    return *this;
}

Hotkeyable::~Hotkeyable()
{
    // The pointer is null after a move or once a Qt parent has deleted the object, and deleting
    // null does nothing.
    delete d.data();
}

HotkeyableImpl* Hotkeyable::impl() const
{
    return d.data();
}

} // namespace Zantro::Varnel
