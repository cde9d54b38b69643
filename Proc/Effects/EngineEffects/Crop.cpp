#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectCrop.h>
#include <ProcIface/ProcException.h>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The rectangle of the frame, which must lie inside it, as a view of the input's pixels (its
// first write makes it a copy of its own). Subsampled chroma needs the rectangle to start and
// end on a chroma sample.
class Crop final : public OneInputEffect<SettingsEffectCrop>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectCrop& s = GetSettings();
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        const auto rect = [&] {
            return std::to_string(s.GetWidth()) + " x " + std::to_string(s.GetHeight()) + " at (" +
                   std::to_string(s.GetX()) + ", " + std::to_string(s.GetY()) + ")";
        };
        if (std::uint64_t(s.GetX()) + s.GetWidth() > info.width ||
            std::uint64_t(s.GetY()) + s.GetHeight() > info.height)
            Fail("The crop " + rect() + " leaves the " + std::to_string(info.width) + " x " +
                 std::to_string(info.height) + " frame");
        FramePtr result = frame->Clone(IDataVideo::CLONE_VIEW);
        try {
            result->SetRegion(s.GetX(), s.GetY(), s.GetWidth(), s.GetHeight());
        } catch (const ProcException&) {
            Fail("The crop " + rect() + " does not fall on the chroma samples of the frame");
        }
        frame = result;
    }
};

} // namespace

OneInputPtr CreateCrop(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Crop(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
