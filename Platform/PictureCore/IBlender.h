#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <Paramstore/Color.h>

namespace Zantro::PictureCore::Blender {

// How a painter shows its mask while a stroke is painted: the patches it hands back tint the
// pixels of the mask with a colour.
class PICTURECORE_EXPORT IBlender
{
public:
    enum MaskType : int
    {
        // The mask is not shown: patches carry the image's own pixels.
        MASK_TYPE_NONE = 0,
        // The mask is laid over the image in the colour, weighted by its alpha.
        MASK_TYPE_OVERLAY = 1,
    };

    struct Initializer
    {
        int maskType = MASK_TYPE_NONE;
        Color color = Color(0, 0, 0, 0);
        // True tints the selected pixels, false the unselected ones.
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
