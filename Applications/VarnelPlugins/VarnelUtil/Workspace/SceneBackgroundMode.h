#pragma once

namespace Zantro::Varnel {

// What the workspace scene paints around the image; the compare tools switch it.
enum SceneBackgroundMode
{
    CanvasBackground = 0,
    // The topmost item alone is framed (the unedited picture of the compare tool).
    TopItemBackground = 1,
    // The whole view in the scene colour (side by side).
    FullViewBackground = 2,
};

} // namespace Zantro::Varnel
