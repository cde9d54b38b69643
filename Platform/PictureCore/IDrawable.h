#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

// What the engine flattens into a saved image: the scene with its items (texts, balloons,
// pasted images, borders). Render is called on the GUI thread.
class PICTURECORE_EXPORT IDrawable
{
public:
    // Pixels cut off each side of the image.
    struct Margins
    {
        std::uint32_t left = 0;
        std::uint32_t right = 0;
        std::uint32_t top = 0;
        std::uint32_t bottom = 0;
    };

    // The image with everything drawn on it, or null when there is nothing to render.
    virtual boost::intrusive_ptr<Proc::IDataVideo> Render(const Margins& margins) = 0;
    virtual ~IDrawable();
};

} // namespace Zantro::PictureCore
