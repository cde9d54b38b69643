#include "Hotkeyable.h"

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel {

const char* const Hotkeyable::HOTKEY_TAG_STR = "hotkeyTag";

HotkeyableImpl::HotkeyableImpl(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::registerEmitter(Hotkey::IObjectsConnectorID::PARSE_ACTION, this,
                                            QStringLiteral("2parse(QAction*)"), false);
    Util::ObjectsConnector::registerEmitter(Hotkey::IObjectsConnectorID::PARSE_MENU, this,
                                            QStringLiteral("2parse(QMenu*)"), false);
    Util::ObjectsConnector::registerEmitter(Hotkey::IObjectsConnectorID::PARSE_WIDGET, this,
                                            QStringLiteral("2parse(QWidget*)"), false);
}

Hotkeyable::Hotkeyable(QObject* parent) : impl_(new HotkeyableImpl(parent)) {}

Hotkeyable::Hotkeyable(Hotkeyable&& other) noexcept : impl_(other.impl_)
{
    other.impl_.clear();
}

Hotkeyable& Hotkeyable::operator=(Hotkeyable&& other) noexcept
{
    if (this != &other) {
        delete impl_.data();
        impl_ = other.impl_;
        other.impl_.clear();
    }
    return *this;
}

Hotkeyable::~Hotkeyable()
{
    delete impl_.data();
}

HotkeyableImpl* Hotkeyable::impl() const
{
    return impl_.data();
}

} // namespace Zantro::Varnel
