#pragma once

#include <QString>

namespace Zantro::Varnel::VarnelRotate {

// Connector events between the rotate panel and its canvas tools.
struct IObjectsConnectorID
{
    // The level tool's guide angle, for the panel to turn into a rotation.
    static const QString ROTATE_REQUEST;
    // A slider drag starts (true) or the rotation ends (false): the canvas shows the dense grid.
    static const QString ROTATE_START;
};

} // namespace Zantro::Varnel::VarnelRotate
