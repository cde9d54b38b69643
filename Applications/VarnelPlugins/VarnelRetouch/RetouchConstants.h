#pragma once

#include <Paramstore/Color.h>

#include <QString>

#include <string>

namespace Zantro::Varnel::VarnelRetouch {

// The engine's colour (the framework names a namespace of colour helpers alike).
using Color = ::Zantro::Color;

// The retouch names travel: they are the preset names of the retouch's history entries, the
// statistics' retouch names and the first part of the remembered colour's key, all compared
// exactly, character for character.
class RetouchConstants
{
public:
    RetouchConstants() = delete;

    // In the order the retouch list creates the settings.
    static const std::string SKIN;
    static const std::string WRINKLES;
    static const std::string BLEMISH;
    static const std::string GLARE_REMOVE;
    static const std::string FOUNDATION;
    static const std::string BLUSHER;
    static const std::string RED_EYES;
    static const std::string EYE_WIDENING;
    static const std::string EYE_COLOR;
    static const std::string EYE_SHADOW;
    static const std::string MASCARA;
    static const std::string EYEBROW;
    static const std::string LIPSTICK;
    static const std::string TEETH;
    static const std::string HAIR;
    static const std::string FACE_SHAPE;
    static const std::string RESHAPE;

    // The painter's mode name during an automatic stroke over the detected faces.
    static const std::string AUTOMATIC_RECOGNITION;
    // Values of the "type" property of a control pane's mode buttons.
    static const QString BRUSH_TYPE;
    static const QString ERASE_TYPE;
    // Connector id: a setting hands itself to the canvas tool of its paint mode.
    static const QString RETOUCH_INIT_COLOR_DRAWING_TOOL;
};

// No colour chosen (transparent black).
inline constexpr Color NO_COLOR{0, 0, 0, 0};

} // namespace Zantro::Varnel::VarnelRetouch
