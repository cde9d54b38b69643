/*
 * Turns a frame by quarter turns, plane by plane. The number of turns decides the working format
 * and the result's shape; the frame is brought into that format, turned, and converted back if its
 * own format differs.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectTranspose.h>

#include <opencv2/core.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The full-resolution form of a format whose chroma is subsampled unevenly: a quarter turn
// would swap its subsampling directions.
PixFmt FullChromaForm(PixFmt format)
{
    const PixFmtDescription& d = Describe(format);
    // Equal shifts (4:2:0, 4:4:4) stay the same when width and height swap; the 1 and 0 of 4:2:2
    // would become 0 and 1.
    if (d.GetChromaShiftW() == d.GetChromaShiftH())
        return format;
    return (d.GetFlags() & PixFmtDescription::FLAG_FULL_RANGE) != 0 ? PIX_FMT_YUVJ444P : PIX_FMT_YUV444P;
}

class Transpose final : public OneInputEffect<SettingsEffectTranspose>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        // The remainder keeps the sign in C++, so 4 is added to bring it into 0 to 3: -1 becomes
        // 3, one turn counter-clockwise.
        const int turns = ((GetSettings().GetRotation() % 4) + 4) % 4;
        const bool quarter = turns % 2 == 1;
        const PixFmt format = frame->GetPixFmt();
        const PixFmt work = quarter ? FullChromaForm(format) : format;
        const boost::intrusive_ptr<const IDataVideo> source = InFormat(frame, work, Frames());
        const Conf::FrameInfo& info = source->GetFrameInfo();
        // The sides trade places, and the aspect ratio is inverted with them.
        const Conf::FrameInfo turned(info.height, info.width, info.aspectDen, info.aspectNum);
        // Every plane is turned (the palette copied) whole into it.
        boost::intrusive_ptr<IDataVideo> result = Frames().CreateFrameToOverwrite(work, quarter ? turned : info);
        const cv::RotateFlags code = turns == 1   ? cv::ROTATE_90_CLOCKWISE
                                     : turns == 2 ? cv::ROTATE_180
                                                  : cv::ROTATE_90_COUNTERCLOCKWISE;
        MapPlanes(*source, *result, [code](const cv::Mat& src, cv::Mat& dst, int) { cv::rotate(src, dst, code); });
        if (work != format)
            result = ConvertFrame(*result, format, kDropAlpha, Frames());
        frame = result;
    }
};

} // namespace

OneInputPtr CreateTranspose(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Transpose(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
