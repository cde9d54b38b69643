#pragma once

#include <PictureCore/IBlender.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/PictureCoreExport.h>

#include <Paramstore/CropInfo.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::PictureCore {

// What the engine knows of the current selection layer (-1): the stage it is in, the painter
// that made it, the box of its selected pixels and the point a stroke last ended at.
class PICTURECORE_EXPORT MaskInfo
{
public:
    enum State : int
    {
        // The layer holds marking indexes (IPictureCoreBrush) and the found foreground.
        STATE_MARKS = 0,
        // The layer holds the soft selection of the edge stage (0 .. 255).
        STATE_EDGE = 1,
    };

    // The painter a mask is made with and how it shows.
    struct PICTURECORE_EXPORT MaskInfoEx
    {
        MaskInfoEx();
        MaskInfoEx(const boost::intrusive_ptr<ISettingsPainter>& painter,
                   const Blender::IBlender::Initializer& blender);
        MaskInfoEx(const MaskInfoEx& other);
        MaskInfoEx& operator=(const MaskInfoEx& other);
        ~MaskInfoEx();

        boost::intrusive_ptr<ISettingsPainter> painter;
        Blender::IBlender::Initializer blender;
    };

    MaskInfo();
    MaskInfo(const CropInfo& crop, const MaskInfoEx& ex);

    int state = STATE_MARKS;
    // The box of the selected pixels (found or marked foreground, or soft selection); empty
    // without any.
    CropInfo crop;
    MaskInfoEx ex;
    // Where the last stroke ended, in image pixels; -1 when the layer was not painted.
    int x = -1;
    int y = -1;
};

} // namespace Zantro::PictureCore
