#include "EffectCreators.h"

#include <EffectParams/SettingsEffectCreateVideo.h>

namespace Zantro::Proc {

namespace {

// Replaces the frame by a new one of the settings' size painted in their colour: packed
// blue-green-red when the colour is opaque, with an alpha byte otherwise.
class CreateVideo final : public EffectBaseOneInput<SettingsEffectCreateVideo>
{
public:
    using EffectBaseOneInput::EffectBaseOneInput;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectCreateVideo& s = GetSettings();
        // A negative side would become a size of some four billion pixels.
        if (s.GetWidth() < 0 || s.GetHeight() < 0)
            FILTERPACK_THROW("Frame size must not be negative");
        const Color& color = s.GetColor();
        const PixFmt format = color.a == 255 ? PIX_FMT_BGR24 : PIX_FMT_BGRA;
        FramePtr created =
            Frames().CreateFrame(format, Conf::FrameInfo(std::uint32_t(s.GetWidth()), std::uint32_t(s.GetHeight())));
        created->Fill(color);
        frame = created;
    }
};

} // namespace

OneInputEffectPtr CreateCreateVideo(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new CreateVideo(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
