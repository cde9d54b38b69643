#pragma once

#include <QMetaType>

namespace Zantro::Varnel {

// What a reset under way takes away. It is sent with a flag under the reset-mode connector event,
// on at the start and off at the end, so that listeners can tell a reset from the user's edits.
enum class ResetMode : int
{
    // The text tool's "Remove All": text blocks, balloons and the drawing tools' shapes.
    Shapes = 1,
    // Every change of the image.
    All = 2,
};

} // namespace Zantro::Varnel

Q_DECLARE_METATYPE(Zantro::Varnel::ResetMode)
