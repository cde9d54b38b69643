#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectInpaint.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/xphoto/inpainting.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Fills the selection, the frame's extra alpha plane 0 (non-zero where the object to remove
// is), from the picture around it by shift-map inpainting (cv::xphoto::inpaint), which moves
// whole pieces of the surroundings into the hole, so that texture continues across it instead
// of smearing. The search is confined to the selection's box widened on each side by the
// lookup size in tenths of the box's larger side (and by at least the patch size). Only the
// selected pixels change; the result carries no selection.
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
        const cv::Mat hole = PlaneMat(selection) != 0;
        const cv::Rect box = cv::boundingRect(hole);
        if (box.empty()) {
            frame = frame->Clone(IDataVideo::CLONE_VIEW);
            frame->SetExtraAlphaPlane(0, PlaneReadOnly());
            return;
        }
        FramePtr result = frame->Clone(IDataVideo::CLONE_DEEP);
        result->SetExtraAlphaPlane(0, PlaneReadOnly());
        const int margin =
            std::max(s.GetPatchSize(), int(std::ceil(std::max(box.width, box.height) * s.GetLookupSize() / 10.0)));
        cv::Rect area = cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin) &
                        cv::Rect(0, 0, hole.cols, hole.rows);
        // Subsampled chroma: the area starts and ends on chroma samples.
        const PixFmtDescription& d = Describe(frame->GetPixFmt());
        if (IsLumaChroma(d)) {
            const int mw = (1 << d.GetChromaShiftW()) - 1, mh = (1 << d.GetChromaShiftH()) - 1;
            const int x0 = area.x & ~mw, y0 = area.y & ~mh;
            const int x1 = std::min(hole.cols, (area.br().x + mw) & ~mw);
            const int y1 = std::min(hole.rows, (area.br().y + mh) & ~mh);
            area = cv::Rect(x0, y0, x1 - x0, y1 - y0);
        }
        FramePtr part = frame->Clone(IDataVideo::CLONE_VIEW);
        part->SetExtraAlphaPlane(0, PlaneReadOnly());
        part->SetRegion(std::uint32_t(area.x), std::uint32_t(area.y), std::uint32_t(area.width),
                        std::uint32_t(area.height));
        const cv::Mat partHole = hole(area);
        const FramePtr filled = ProcessColoursInBgr(*part, Frames(), [&](cv::Mat& bgr) {
            cv::Mat lab, known = partHole == 0, out;
            cv::cvtColor(bgr, lab, cv::COLOR_BGR2Lab);
            cv::xphoto::inpaint(lab, known, out, cv::xphoto::INPAINT_SHIFTMAP);
            cv::cvtColor(out, lab, cv::COLOR_Lab2BGR);
            lab.copyTo(bgr, partHole);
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
        frame = result;
    }
};

} // namespace

OneInputPtr CreateInpaint(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Inpaint(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
