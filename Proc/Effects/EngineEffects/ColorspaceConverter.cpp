/*
 * Brings a frame into one of the pixel formats its settings ask for: the target is chosen first,
 * from the frame's own format, and pixels are converted just when it differs.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsColorspaceConverter.h>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Hands a frame back untouched when its format is accepted, else a converted copy.
class ColorspaceConverter final : public OneInputEffect<SettingsColorspaceConverter>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsColorspaceConverter& s = GetSettings();
        const PixFmt target = ChooseTarget(frame->GetPixFmt(), s.GetPixFmts(), s.IsBestMatch());
        // Checked before the comparison below, since PIX_FMT_NONE would differ from a real format
        // and reach ConvertFrame as a target.
        if (target == PIX_FMT_NONE)
            Fail("None of the requested pixel formats can be produced");
        if (target != frame->GetPixFmt())
            frame = ConvertFrame(*frame, target, s.GetPadColor(), Frames());
    }
};

} // namespace

OneInputPtr CreateColorspaceConverter(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new ColorspaceConverter(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
