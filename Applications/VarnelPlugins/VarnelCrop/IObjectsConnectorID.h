#pragma once

#include <QString>

namespace Zantro::Varnel::VarnelCrop {

// Connector events between the crop frame and the crop panel.
struct IObjectsConnectorID
{
    static const QString CROP_PRESET_CHANGED;
    static const QString CROP_KEEP_RATIO_CHANGED;
    static const QString CROP_AREA_ROTATE;
};

} // namespace Zantro::Varnel::VarnelCrop
