#pragma once

#include <QString>

#include <cstdint>

namespace Zantro::Varnel {

// One step of the training tour.
struct DemoItem
{
    // Object name of the window widget left undimmed and outlined.
    QString highlight;
    // Object name of the widget the tip points at.
    QString anchorTo;
    // Position flags: where the arrow attaches to the anchor, and which side of the tip has it.
    std::int32_t anchorToPosition = 0;
    std::int32_t tipPosition = 0;
    bool showGif = false;
    // Object names of window buttons clicked when the step is shown and when it is left.
    QString startClick;
    QString finishClick;
    // A style-sheet margin for the tip, "top right bottom left".
    QString margins;
};

} // namespace Zantro::Varnel
