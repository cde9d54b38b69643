#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <QString>

namespace Zantro::Varnel::VarnelCollage {

// Connector events between the collage panel, the collage canvas tool and the cell editor.
struct VARNELCOLLAGE_EXPORT IObjectsConnectorID
{
    // The panel asks the canvas tool to render the collage into the image.
    static const QString APPLY_COLLAGE;
    // The panel sends a collage description (PictureCore::CollageInfo, changeFinished).
    static const QString SET_COLLAGE;
    // The cell editor's usage events, which the panel hands to the statistics handler.
    static const QString SEND_STATISTICS_COLLAGE;
};

} // namespace Zantro::Varnel::VarnelCollage
