#include "EffectCreators.h"
#include "Tiling.h"

#include <EffectParams/SettingsEffectCutter.h>
#include <Paramstore/SettingsEffectPad.h>

namespace Zantro::Proc {

namespace {

// Cuts the first input into patches of the settings' size that overlap by the settings'
// overlaps, after padding it on the right and at the bottom so that the grid covers it
// exactly. The patches are frames over the padded frame's pixels; they replace the inputs in
// the caller's list, in row-major order, and the returned frame is null.
class Cutter final : public EffectBaseVarInput<SettingsEffectCutter>
{
public:
    Cutter(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
        : EffectBaseVarInput(effectFactory, frameFactory),
          pad_(Effects().CreateEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT))
    {}

    // The data form hands back the patches in the caller's own list as well.
    boost::intrusive_ptr<IData> Process(const std::vector<boost::intrusive_ptr<IData>>& inputs) override
    {
        std::vector<FramePtr> frames;
        for (const auto& data : inputs)
            frames.push_back(dynamic_cast<IDataVideo*>(data.get()));
        const FramePtr result = Process(frames);
        if (!GetSettings().IsEmpty()) {
            auto& list = const_cast<std::vector<boost::intrusive_ptr<IData>>&>(inputs);
            list.assign(frames.begin(), frames.end());
        }
        return result;
    }
    using EffectBaseVarInput::Process;

protected:
    // The list is the caller's: the patches are its output.
    void ProcessImpl(FramePtr&, const std::vector<FramePtr>& inputs) override
    {
        const SettingsEffectCutter& s = GetSettings();
        const int pw = s.GetPatchWidth(), ph = s.GetPatchHeight(), ox = s.GetOverlapX(), oy = s.GetOverlapY();
        // An overlap at least the patch makes the grid step 0 (or wrap) and the grid endless.
        if (pw <= 0 || ph <= 0 || ox < 0 || oy < 0 || ox >= pw || oy >= ph)
            FILTERPACK_THROW("The cutter needs patches of positive size and overlaps from 0 to below the patch size (" +
                             std::to_string(pw) + " x " + std::to_string(ph) + ", overlap " + std::to_string(ox) +
                             ", " + std::to_string(oy) + ")");
        if (inputs.empty() || !inputs[0])
            FILTERPACK_THROW("The cutter was given no frame to cut");

        FramePtr frame = inputs[0]->Clone(IDataVideo::CLONE_SHARED);
        std::uint32_t w = frame->GetFrameInfo().width, h = frame->GetFrameInfo().height;
        const std::uint32_t tw = GetTiledSize(w, std::uint32_t(pw), std::uint32_t(ox));
        const std::uint32_t th = GetTiledSize(h, std::uint32_t(ph), std::uint32_t(oy));
        if (tw != w || th != h) {
            SettingsEffectPad pad(CropInfo(0, tw - w, 0, th - h),
                                  s.GetPadMode() == 1 ? SettingsEffectPad::MODE_COLOR : SettingsEffectPad::MODE_MIRROR);
            pad.SetColor(s.GetPadColor());
            pad_->SetSettings(pad);
            pad_->Process(frame);
            w = frame->GetFrameInfo().width;
            h = frame->GetFrameInfo().height;
        }

        auto& list = const_cast<std::vector<FramePtr>&>(inputs);
        list.clear();
        const std::uint32_t sx = std::uint32_t(pw - ox), sy = std::uint32_t(ph - oy);
        for (std::uint32_t y = 0; y < h - std::uint32_t(oy); y += sy)
            for (std::uint32_t x = 0; x < w - std::uint32_t(ox); x += sx) {
                FramePtr patch = frame->Clone(IDataVideo::CLONE_SHARED);
                patch->SetRegion(x, y, std::uint32_t(pw), std::uint32_t(ph));
                list.push_back(patch);
            }
    }

private:
    const OneInputEffectPtr pad_;
};

} // namespace

VarInputEffectPtr CreateCutter(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Cutter(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
