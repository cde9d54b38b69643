#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <Paramstore/Color.h>

namespace Zantro::PictureCore::Blender {

// A painter's settings for showing its mask, kept as the tools set them and handed back (with
// the mask's information) to whoever asks. The patches of a stroke do not follow them: each
// shows its pixels as the canvas shows them once the stroke ends, whatever the type, colour
// and flag.
class PICTURECORE_EXPORT IBlender
{
public:
    enum MaskType : int
    {
        MASK_TYPE_NONE = 0,
        // The tools ask for the mask laid over the image in the colour, weighted by its alpha.
        MASK_TYPE_OVERLAY = 1,
    };

    struct Initializer
    {
        int maskType = MASK_TYPE_NONE;
        Color color = Color(0, 0, 0, 0);
        // Whether the tools meant the selected pixels (true) or the unselected ones to be tinted.
        bool tintSelected = false;

        Initializer() = default;
        Initializer(int type, const Color& maskColor, bool selected)
            : maskType(type), color(maskColor), tintSelected(selected)
        {}
    };

    virtual void Initialize(const Initializer& initializer) = 0;
    virtual const Initializer& GetInitializer() const = 0;

protected:
    virtual ~IBlender();
};

} // namespace Zantro::PictureCore::Blender
