#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QString>

namespace Zantro::Varnel::VarnelDrawingTools {

// Connector ids of the events other plug-ins' panels send to the drawing tools; each text is
// its own name.
struct VARNELDRAWINGTOOLS_EXPORT IObjectsConnectorID
{
    // The area-adjustment panel's slider drag: started, each new SettingsEffectMaskBlender,
    // finished.
    static const QString DRAWING_TOOLS_EFFECT_CHANGE_STARTED;
    static const QString DRAWING_TOOLS_EFFECT_CHANGING;
    static const QString DRAWING_TOOLS_EFFECT_CHANGE_FINISHED;
    // The text panel's alignment of the current shape.
    static const QString DRAWING_TOOLS_SET_SHAPE_ALIGNMENT;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
