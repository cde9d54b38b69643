#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <QString>

namespace Zantro::Varnel::VarnelCopyPaste {

// Connector events between the copy-paste panel and its canvas tools; each value is its name.
struct VARNELCOPYPASTE_EXPORT IObjectsConnectorID
{
    IObjectsConnectorID() = default;
    IObjectsConnectorID(const IObjectsConnectorID&) = default;
    IObjectsConnectorID(IObjectsConnectorID&&) = default;
    // The table has no state: assignment changes nothing.
    IObjectsConnectorID& operator=(const IObjectsConnectorID&);
    IObjectsConnectorID& operator=(IObjectsConnectorID&&);

    static const QString PASTE_IMAGE_APPLIED;
    static const QString PASTE_IMAGE_CANCELED;
    static const QString RESET_SELECTION;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
