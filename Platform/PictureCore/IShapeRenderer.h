#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

// Burns shapes into the image for IPictureCoreShape::RenderShapes. Render is called once per
// shape, on the thread that called RenderShapes, with the picture so far.
class PICTURECORE_EXPORT IShapeRenderer
{
public:
    // The new picture and where it lies relative to the old picture's top-left corner (x, y,
    // width, height: a border answers a negative origin and a larger size). A null frame
    // leaves the shape as it is.
    struct Result
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        FrameRegion region = EMPTY_REGION;
    };

    // The rectangle of a renderer that renders nothing.
    static constexpr FrameRegion EMPTY_REGION{0x1FFFFFFF, 0x1FFFFFFF, -0x40000000, -0x40000000};

    // `frame` is the engine's working copy for this run: the renderer may paint into it and
    // answer it. An exception leaves the document as it was; the engine reports it.
    virtual Result Render(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const ShapeInfo& shape) = 0;
    virtual ~IShapeRenderer();
};

} // namespace Zantro::PictureCore
