#pragma once

#include <QString>

namespace Zantro::Varnel::VarnelAdjust {

// Connector ids of the adjust plug-in's own objects; each holds its own name.
class IObjectsConnectorID
{
public:
    // The panel's rectangle corner radius, 0..100, to the rectangle tool.
    static const QString ADJUST_RECT_RADIUS_CHANGED;
};

} // namespace Zantro::Varnel::VarnelAdjust
