#include "StrokeMaskEffects.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

namespace {

// The effect library's class ids; the engine does not link the library's settings classes.
const std::string INPAINT = "EFFECT_INPAINT";
const std::string REDUCE_LOCAL_LUMA = "EFFECT_REDUCE_LOCAL_LUMA";

// The strokes' discs, 255 inside, on a grey frame of the frame's size; null when none lies inside.
// Only the discs' box is drawn on and looked at: the frame comes zeroed.
boost::intrusive_ptr<Proc::IDataVideo> DiscMask(const EffectRunner& runner,
                                                const std::vector<IPictureCoreDrawerPainter::PaintStroke>& strokes,
                                                const Conf::FrameInfo& info)
{
    const cv::Rect whole(0, 0, int(info.width), int(info.height));
    cv::Rect box;
    for (const auto& stroke : strokes) {
        // Odd across, within the brush's square of `size` pixels around each point.
        const int radius = std::max(0, (int(stroke.brush.GetSize()) - 1) / 2);
        // A pixel more on each side for the rounding of the lines' ends.
        for (const auto& point : stroke.points)
            box |= cv::Rect(point.x - radius - 1, point.y - radius - 1, 2 * radius + 3, 2 * radius + 3);
    }
    box &= whole;
    if (box.empty())
        return {};
    boost::intrusive_ptr<Proc::IDataVideo> mask = runner.CreateFrame(PIX_FMT_GRAY8, info);
    const Proc::PlaneWritable plane = mask->GetPlane(0);
    cv::Mat pixels(whole.height, whole.width, CV_8U, plane.GetData(), std::size_t(plane.GetPitch()));
    for (const auto& stroke : strokes) {
        const int radius = std::max(0, (int(stroke.brush.GetSize()) - 1) / 2);
        for (std::size_t i = 0; i < stroke.points.size(); ++i) {
            const cv::Point at(stroke.points[i].x, stroke.points[i].y);
            cv::circle(pixels, at, radius, cv::Scalar(255), cv::FILLED, cv::LINE_8);
            if (i)
                cv::line(pixels, cv::Point(stroke.points[i - 1].x, stroke.points[i - 1].y), at, cv::Scalar(255),
                         2 * radius + 1, cv::LINE_8);
        }
    }
    if (cv::countNonZero(pixels(box)) == 0)
        return {};
    return mask;
}

} // namespace

bool NeedsStrokeMask(const EffectSettingsConstList& effects)
{
    return std::any_of(effects.begin(), effects.end(), [](const auto& effect) {
        return effect && (effect->GetClassId() == INPAINT || effect->GetClassId() == REDUCE_LOCAL_LUMA);
    });
}

boost::intrusive_ptr<Proc::IDataVideo>
RunWithStrokeMask(const EffectRunner& runner, const EffectSettingsConstList& effects,
                  const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                  const std::vector<IPictureCoreDrawerPainter::PaintStroke>& strokes)
{
    const boost::intrusive_ptr<const Proc::IDataVideo> mask = DiscMask(runner, strokes, frame->GetFrameInfo());
    if (!mask)
        return runner.ToWorkingFormat(frame->Clone(Proc::IDataVideo::CLONE_VIEW));
    // The frame is copied only for an effect that writes its input: the others make their own.
    boost::intrusive_ptr<Proc::IDataVideo> result = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    bool owned = false;
    for (const auto& effect : effects) {
        if (!effect)
            continue;
        if (effect->GetClassId() == REDUCE_LOCAL_LUMA) {
            if (!owned)
                result = runner.ToWorkingFormat(result->Clone(Proc::IDataVideo::CLONE_DEEP));
            runner.RunTwoInput(effect->GetSettings(), result, mask);
            result = runner.ToWorkingFormat(result);
            owned = true;
            continue;
        }
        if (effect->GetClassId() == INPAINT)
            result->SetExtraAlphaPlane(0, mask->GetConstPlane(0));
        result = runner.Run({effect}, result);
        result->SetExtraAlphaPlane(0, Proc::PlaneReadOnly());
        owned = true;
    }
    return result;
}

} // namespace Zantro::PictureCore::Internal
