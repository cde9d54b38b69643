/*
 * Defines the event names once, so that senders and receivers share the same strings; both
 * assignment operators ignore their argument, as there are no instance fields to copy.
 */
#include "IObjectsConnectorID.h"

namespace Zantro::Varnel::VarnelCopyPaste {

const QString IObjectsConnectorID::PASTE_IMAGE_APPLIED = QStringLiteral("PASTE_IMAGE_APPLIED");
const QString IObjectsConnectorID::PASTE_IMAGE_CANCELED = QStringLiteral("PASTE_IMAGE_CANCELED");
const QString IObjectsConnectorID::RESET_SELECTION = QStringLiteral("RESET_SELECTION");

IObjectsConnectorID& IObjectsConnectorID::operator=(const IObjectsConnectorID&)
{
    return *this;
}

IObjectsConnectorID& IObjectsConnectorID::operator=(IObjectsConnectorID&&)
{
    return *this;
}

} // namespace Zantro::Varnel::VarnelCopyPaste
