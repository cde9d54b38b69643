#include "ColorConvert.h"
#include "Creators.h"
#include "ObjectFill.h"
#include "PatchHeal.h"
#include "PlaneMat.h"
#include "SpotShape.h"

#include <EffectParams/SettingsEffectInpaint.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// A copy of the frame without its selection, its rows copied on every core: on a large photo
// a click waits for this copy longer than for the fill itself.
FramePtr CopyWithoutSelection(const IDataVideo& frame, const IFactoryDataVideo& frames)
{
    FramePtr copy = frames.CreateFrameToOverwrite(frame.GetPixFmt(), frame.GetFrameInfo());
    for (int p = 0; p < frame.GetPlaneCount(); ++p) {
        const PlaneReadOnly from = frame.GetConstPlane(std::uint8_t(p));
        const PlaneWritable to = copy->GetPlane(std::uint8_t(p));
        cv::parallel_for_(cv::Range(0, int(from.GetHeight())), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y)
                std::memcpy(to.GetOffsetPtr(0, std::uint32_t(y)), from.GetOffsetPtr(0, std::uint32_t(y)),
                            from.GetWidth());
        });
    }
    copy->SetExtraAlphaPlane(1, frame.GetExtraAlphaPlane(1));
    copy->SetTime(frame.GetTime());
    copy->SetDuration(frame.GetDuration());
    return copy;
}

// The box around the non-zero pixels of a selection: its first and last rows with any, then
// within them its first and last columns with any. A spot on a camera photo's selection is a
// few rows of thousands: the rows outside are only tested, not walked pixel by pixel.
cv::Rect SelectedBox(const cv::Mat& selected)
{
    const auto any = [&selected](int y) {
        return cv::countNonZero(selected.row(y)) > 0;
    };
    int top = 0;
    while (top < selected.rows && !any(top))
        ++top;
    if (top == selected.rows)
        return {};
    int bottom = selected.rows - 1;
    while (!any(bottom))
        --bottom;
    cv::Mat columns;
    cv::reduce(selected.rowRange(top, bottom + 1), columns, 0, cv::REDUCE_MAX);
    std::vector<cv::Point> used;
    cv::findNonZero(columns, used);
    return cv::Rect(cv::Point(used.front().x, top), cv::Point(used.back().x + 1, bottom + 1));
}

// Fills the selection, the frame's extra alpha plane 0 (non-zero where the object to remove
// is), from the picture around it. A small round selection takes one piece of its surroundings,
// blended into its border (HealFromNearby); a larger one gets the object fill (ObjectFill),
// which moves whole pieces of the surroundings into the hole, so that texture continues across
// it instead of smearing. The search is confined to the selection's box
// widened on each side by the lookup size in tenths of the box's larger side (and by at least
// the patch size). Only the selected pixels change; the result carries no selection.
class Inpaint final : public OneInputEffect<SettingsEffectInpaint>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectInpaint& s = GetSettings();
        const PlaneReadOnly selection = frame->GetExtraAlphaPlane(0);
        if (selection.IsEmpty())
            Fail("Inpainting needs the selection as the frame's extra alpha plane 0");
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        if (selection.GetWidth() != info.width || selection.GetHeight() != info.height)
            Fail("The selection to inpaint does not have the frame's size");
        if (s.GetLookupSize() < 0.0 || s.GetPatchSize() < 1)
            Fail("Inpainting needs a lookup size of 0 or more and a patch size of at least 1");
        // Only the selection's box is compared with 0: on a large photo the selection is small.
        const cv::Mat selected = PlaneMat(selection);
        const cv::Rect box = SelectedBox(selected);
        if (box.empty()) {
            frame = frame->Clone(IDataVideo::CLONE_VIEW);
            frame->SetExtraAlphaPlane(0, PlaneReadOnly());
            return;
        }
        FramePtr result = CopyWithoutSelection(*frame, Frames());
        const int longer = std::max(box.width, box.height);
        // A spot is round and whole, as a click of a brush marks it; a stroke or an object's outline
        // is filled from all around it.
        const bool spot = IsBrushSpot(selected, box);
        const int margin = std::max(s.GetPatchSize(), int(std::ceil(longer * s.GetLookupSize() / 10.0)));
        // An object is filled from its surroundings, within a reach that follows its width; its
        // progress shows from here on, as finding that width and taking the picture to BGR take a
        // while on a large photo. A spot's fill starts only where its heal finds no piece.
        std::optional<ObjectFill> fill;
        const auto startFill = [&] {
            fill.emplace(selected(box), s.GetLookupSize(), StepOfProgress(ObjectFillSteps(selected(box))));
        };
        if (!spot)
            startFill();
        // A spot's piece lies within the margin: the area holds it whole.
        const int room = spot ? HealMargin(longer, margin) : fill->Reach() + 8;
        cv::Rect area = cv::Rect(box.x - room, box.y - room, box.width + 2 * room, box.height + 2 * room) &
                        cv::Rect(0, 0, selected.cols, selected.rows);
        // Subsampled chroma: the area starts and ends on chroma samples.
        const PixFmtDescription& d = Describe(frame->GetPixFmt());
        if (IsLumaChroma(d)) {
            const int mw = (1 << d.GetChromaShiftW()) - 1, mh = (1 << d.GetChromaShiftH()) - 1;
            const int x0 = area.x & ~mw, y0 = area.y & ~mh;
            const int x1 = std::min(selected.cols, (area.br().x + mw) & ~mw);
            const int y1 = std::min(selected.rows, (area.br().y + mh) & ~mh);
            area = cv::Rect(x0, y0, x1 - x0, y1 - y0);
        }
        FramePtr part = frame->Clone(IDataVideo::CLONE_VIEW);
        part->SetExtraAlphaPlane(0, PlaneReadOnly());
        part->SetRegion(std::uint32_t(area.x), std::uint32_t(area.y), std::uint32_t(area.width),
                        std::uint32_t(area.height));
        const cv::Mat partHole = selected(area) != 0;
        const FramePtr filled = ProcessColoursInBgr(*part, Frames(), [&](cv::Mat& bgr) {
            if (spot && HealFromNearby(bgr, partHole, margin, ShareOfProgress()))
                return;
            if (!fill)
                startFill();
            fill->Fill(bgr, partHole);
        });
        // Back into the frame through the selection alone, plane by plane.
        FramePtr target = result->Clone(IDataVideo::CLONE_SHARED);
        target->SetRegion(std::uint32_t(area.x), std::uint32_t(area.y), std::uint32_t(area.width),
                          std::uint32_t(area.height));
        MapPlanes(*filled, *target, [&](const cv::Mat& src, cv::Mat& dst, int) {
            cv::Mat mask = partHole;
            if (src.size() != partHole.size()) {
                cv::resize(partHole, mask, src.size(), 0, 0, cv::INTER_AREA);
                mask = mask != 0;
            }
            src.copyTo(dst, mask);
        });
        // A stop asked while the fill's last stage, or the copy back, ran is still answered: once
        // the effect returns, its result is the photo's.
        if (const auto& progress = GetProgressController())
            StopWhenAsked(*progress);
        frame = result;
    }

private:
    // Some of `steps` done, or none between two stages of the work; a stop request ends the fill,
    // and the frame stays as it was.
    std::function<void(int)> StepOfProgress(int steps) const
    {
        const auto progress = Started(steps);
        return [progress](int done) {
            if (!progress)
                return;
            if (done > 0)
                progress->IncProgress(done);
            StopWhenAsked(*progress);
        };
    }

    // The share of the heal done, in thousandths; a stop request ends the heal, and the frame stays
    // as it was.
    std::function<void(double)> ShareOfProgress() const
    {
        constexpr int kSteps = 1000;
        const auto progress = Started(kSteps);
        return [progress](double done) {
            if (!progress)
                return;
            progress->SetProgress(std::lround(done * kSteps));
            StopWhenAsked(*progress);
        };
    }

    // The progress display set to `steps` steps with none done.
    boost::intrusive_ptr<Core::IProgressController> Started(int steps) const
    {
        const auto& progress = GetProgressController();
        if (progress) {
            progress->SetMaximum(steps);
            progress->SetProgress(0);
        }
        return progress;
    }

    static void StopWhenAsked(const Core::IProgressController& progress)
    {
        if (progress.CheckForStop())
            Fail("Object removal was cancelled");
    }
};

} // namespace

OneInputPtr CreateInpaint(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Inpaint(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
