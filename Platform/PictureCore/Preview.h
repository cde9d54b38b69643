#pragma once

#include <Paramstore/Color.h>

namespace Zantro::PictureCore {

// How a loupe or pipette preview is drawn; stored and passed on by the widget kit.
struct PreviewPolicy
{
    int type = 1;
    int scale = 0;
    Color background = Color(0, 0, 0, 255);
    bool keepAspect = false;
};

// How a thumbnail preview is fitted into its frame.
struct PreviewParams
{
    enum CropPolicy : int
    {
        CROP_NONE = 0,
        // Fill the whole frame, cutting off what does not fit.
        CROP_FILL = 1,
    };
    enum FitPolicy : int
    {
        // Keep the aspect ratio; the rest of the frame is the background.
        FIT_KEEP_ASPECT = 0,
        FIT_STRETCH = 1,
    };

    int cropPolicy = CROP_FILL;
    int fitPolicy = FIT_KEEP_ASPECT;
    Color background = Color(0, 0, 0, 0);
};

} // namespace Zantro::PictureCore
