#include "StrokeMaskEffects.h"

#include "FrameMix.h"

#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::PictureCore::Internal {

namespace {

// The effect library's class ids; the engine does not link the library's settings classes.
const std::string INPAINT = "EFFECT_INPAINT";
const std::string REDUCE_LOCAL_LUMA = "EFFECT_REDUCE_LOCAL_LUMA";

// The strokes' discs, 255 inside, on a grey frame of the frame's size; null when none lies inside.
// Only the discs' box is drawn on and looked at: the frame comes zeroed.
boost::intrusive_ptr<Proc::IDataVideo> DiscMask(const EffectRunner& runner,
                                                const std::vector<IPictureCoreDrawerPainter::PaintStroke>& strokes,
                                                const Conf::FrameInfo& info, cv::Rect& drawn)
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
    drawn = box;
    return mask;
}

// The discs' mask softened by the brush's softness: full weight only a softness' share of the
// radius inside the edge, falling smoothly to none at it, so a tone change there leaves no rim.
// A new mask, worked out and written within the drawn box only (a new frame comes zeroed).
boost::intrusive_ptr<const Proc::IDataVideo>
SoftDiscMask(const EffectRunner& runner, const boost::intrusive_ptr<Proc::IDataVideo>& discs,
             const std::vector<IPictureCoreDrawerPainter::PaintStroke>& strokes, const cv::Rect& drawn)
{
    double feather = 0;
    for (const auto& stroke : strokes)
        feather = std::max(feather, std::max(0, (int(stroke.brush.GetSize()) - 1) / 2) *
                                        std::min(100u, stroke.brush.GetSmooth()) / 100.0);
    if (feather < 1.0)
        return discs;
    const Proc::PlaneReadOnly from = discs->GetConstPlane(0);
    const cv::Mat all(int(from.GetHeight()), int(from.GetWidth()), CV_8U, const_cast<std::uint8_t*>(from.GetData()),
                      std::size_t(from.GetPitch()));
    boost::intrusive_ptr<Proc::IDataVideo> soft = runner.CreateFrame(PIX_FMT_GRAY8, discs->GetFrameInfo());
    const Proc::PlaneWritable to = soft->GetPlane(0);
    const cv::Mat out(all.rows, all.cols, CV_8U, to.GetData(), std::size_t(to.GetPitch()));
    // A pixel of room on each side of the drawn box, so the distance reaches 0 outside the discs.
    const cv::Rect room =
        cv::Rect(drawn.x - 1, drawn.y - 1, drawn.width + 2, drawn.height + 2) & cv::Rect(0, 0, all.cols, all.rows);
    cv::Mat distance;
    cv::distanceTransform(all(room), distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    cv::Mat inside = out(room);
    for (int y = 0; y < distance.rows; ++y) {
        for (int x = 0; x < distance.cols; ++x) {
            const double t = std::min(1.0, distance.at<float>(y, x) / feather);
            inside.at<std::uint8_t>(y, x) = cv::saturate_cast<std::uint8_t>(255.0 * t * t * (3.0 - 2.0 * t));
        }
    }
    return soft;
}

// Inpaints the discs of `frame` on a piece of it large enough for all the effect reads (its search
// reaches the lookup size in tenths of the discs' larger side, at least the patch size, past
// their box, and a spot's piece lies beside it with its surroundings), and puts the discs' box
// back: on a large photo a click then scans the disc's neighbourhood, not the whole frame, and
// copies no more of it than the effect's own result.
boost::intrusive_ptr<Proc::IDataVideo> FillWithin(const EffectRunner& runner,
                                                  const boost::intrusive_ptr<const IEffectSettings>& effect,
                                                  boost::intrusive_ptr<Proc::IDataVideo> frame,
                                                  const Proc::IDataVideo& discs, const cv::Rect& drawn, bool owned)
{
    const cv::Rect whole(0, 0, int(frame->GetFrameInfo().width), int(frame->GetFrameInfo().height));
    const cv::Rect box = drawn & whole;
    double lookup = 0;
    int patch = 0;
    if (const auto meta = GetReflectionContainer()->GetMetaClass(INPAINT)) {
        lookup = meta->GetDouble(effect->GetSettings(), "LookupSize");
        patch = int(meta->GetDouble(effect->GetSettings(), "PatchSize"));
    }
    const int side = std::max(box.width, box.height);
    const double reach = std::max<double>(patch, std::ceil(side * std::max(0.0, lookup) / 10.0)) + side + 32;
    if (box.empty() || !std::isfinite(reach) || reach > double(whole.width + whole.height)) {
        // The whole frame, as the effect takes it.
        frame->SetExtraAlphaPlane(0, discs.GetConstPlane(0));
        boost::intrusive_ptr<Proc::IDataVideo> done = runner.Run({effect}, frame);
        frame->SetExtraAlphaPlane(0, Proc::PlaneReadOnly());
        done->SetExtraAlphaPlane(0, Proc::PlaneReadOnly());
        return done;
    }
    const int margin = int(reach);
    // Even edges, for formats whose chroma covers two pixels.
    cv::Rect area(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin);
    area &= whole;
    area = cv::Rect(area.x & ~1, area.y & ~1, area.width, area.height) & whole;
    const auto part = [&area](const Proc::IDataVideo& of) {
        boost::intrusive_ptr<Proc::IDataVideo> view = of.Clone(Proc::IDataVideo::CLONE_VIEW);
        view->SetRegion(std::uint32_t(area.x), std::uint32_t(area.y), std::uint32_t(area.width),
                        std::uint32_t(area.height));
        return view;
    };
    // A view: the effect writes its own result and leaves its input as it was.
    boost::intrusive_ptr<Proc::IDataVideo> piece = part(*frame);
    piece->SetExtraAlphaPlane(0, part(discs)->GetConstPlane(0));
    const boost::intrusive_ptr<Proc::IDataVideo> filled = runner.Run({effect}, piece);
    boost::intrusive_ptr<Proc::IDataVideo> out = owned ? frame : frame->Clone(Proc::IDataVideo::CLONE_DEEP);
    out->SetExtraAlphaPlane(0, Proc::PlaneReadOnly());
    // Only the discs' box changed: it goes back, on even edges as the piece's.
    const cv::Point from(box.x & ~1, box.y & ~1), to((box.br().x + 1) & ~1, (box.br().y + 1) & ~1);
    const cv::Rect changed = cv::Rect(from, to) & area;
    const cv::Rect within = changed - area.tl();
    boost::intrusive_ptr<Proc::IDataVideo> result = filled->Clone(Proc::IDataVideo::CLONE_VIEW);
    result->SetRegion(std::uint32_t(within.x), std::uint32_t(within.y), std::uint32_t(within.width),
                      std::uint32_t(within.height));
    Paste(*out, *runner.ToFormat(result, out->GetPixFmt()), changed);
    return out;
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
    cv::Rect drawn;
    const boost::intrusive_ptr<Proc::IDataVideo> discs = DiscMask(runner, strokes, frame->GetFrameInfo(), drawn);
    if (!discs)
        return runner.ToWorkingFormat(frame->Clone(Proc::IDataVideo::CLONE_VIEW));
    // The fill takes the discs whole; the tone change fades towards their edges.
    boost::intrusive_ptr<const Proc::IDataVideo> soft;
    // The frame is copied only for an effect that writes its input: the others make their own.
    boost::intrusive_ptr<Proc::IDataVideo> result = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    bool owned = false;
    for (const auto& effect : effects) {
        if (!effect)
            continue;
        if (effect->GetClassId() == REDUCE_LOCAL_LUMA) {
            if (!owned)
                result = runner.ToWorkingFormat(result->Clone(Proc::IDataVideo::CLONE_DEEP));
            if (!soft)
                soft = SoftDiscMask(runner, discs, strokes, drawn);
            runner.RunTwoInput(effect->GetSettings(), result, soft);
            result = runner.ToWorkingFormat(result);
            owned = true;
            continue;
        }
        if (effect->GetClassId() == INPAINT) {
            result = FillWithin(runner, effect, result, *discs, drawn, owned);
            owned = true;
            continue;
        }
        result = runner.Run({effect}, result);
        owned = true;
    }
    return result;
}

} // namespace Zantro::PictureCore::Internal
