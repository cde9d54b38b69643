/*
 * Reassembles a grid of equally sized patches into one frame. ProcessImpl first checks the
 * margins, overlaps, patch count and formats, then works on a canvas of the full tiled size, row
 * by row and left to right. The first patch is copied, and later ones are blended over what is
 * already there with a weight mask from BlendMaskCache, or copied too when overlapping is off. The
 * order matters, because a mask fades its patch in over the neighbours to the left and above,
 * which must already be in place. Cutting the canvas to the frame size comes last.
 */
#include "EffectCreators.h"
#include "Tiling.h"

#include <EffectParams/SettingsEffectStitcher.h>
#include <Paramstore/Color.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectImageBlender.h>

#include <ConfIface/PixFmtDescription.h>

#include <array>
#include <utility>

namespace Zantro::Proc {

namespace {

// The blend masks of one stitching call, built at most once per position class: the mask and,
// for formats that take masks as extra alpha planes, its form at the chroma resolution.
class BlendMaskCache
{
public:
    BlendMaskCache(const FrameFactoryPtr& frames, IEffectFactory& effects, PixFmt format, const Conf::FrameInfo& mask,
                   std::uint32_t ox, std::uint32_t oy)
        : frames_(frames), format_(format), mask_(mask), ox_(ox), oy_(oy)
    {
        // PIX_FMT_NONE means that the caller puts the mask into an alpha channel; no extractor is
        // made then, and the second frame of each pair stays null.
        if (format_ != PIX_FMT_NONE) {
            extractor_ = effects.CreateEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT);
            extractor_->SetSettings(SettingsEffectExtraAlphaExtractor(format_));
        }
    }

    const std::pair<FramePtr, FramePtr>& GetMasks(int hc, int vc)
    {
        // Column and row class, each 0 to 2, give nine slots: the last column of a middle row is 2
        // + 3 * 1 = 5. An empty first frame marks a slot not built yet.
        std::pair<FramePtr, FramePtr>& slot = slots_[std::size_t(hc + 3 * vc)];
        if (!slot.first) {
            slot.first = frames_->CreateFrame(PIX_FMT_GRAY8, mask_);
            // BuildBlendMask writes just the fading areas, so the rest has to be 255 beforehand.
            slot.first->Fill(Color::White(Color::OPAQUE));
            const PlaneWritable plane = slot.first->GetPlane(0);
            BuildBlendMask(plane.GetData(), plane.GetPitch(), plane.GetWidth(), plane.GetHeight(), ox_, oy_, hc, vc);
            if (extractor_) {
                slot.second = slot.first;
                extractor_->Process(slot.second);
            }
        }
        return slot;
    }

private:
    FrameFactoryPtr frames_;
    PixFmt format_;
    Conf::FrameInfo mask_;
    std::uint32_t ox_;
    std::uint32_t oy_;
    OneInputEffectPtr extractor_;
    std::array<std::pair<FramePtr, FramePtr>, 9> slots_;
};

int PositionClass(std::uint32_t position, std::uint32_t last)
{
    // Zero is tested first, so a grid with a single column or row, where last is 0 too, gets class
    // 0 and no fade in that direction.
    return position == 0 ? 0 : position == last ? 2 : 1;
}

// Puts patches cut by the Cutter (and processed one by one) back into one frame: drops the
// crop margins of every patch, cross-fades the overlaps and cuts the result to the frame size.
class Stitcher final : public EffectBaseVarInput<SettingsEffectStitcher>
{
public:
    Stitcher(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
        : EffectBaseVarInput(effectFactory, frameFactory), frameFactory_(frameFactory),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          alphaInserter_(Effects().CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT))
    {
        blender_->SetSettings(SettingsEffectImageBlender());
        alphaInserter_->SetSettings(SettingsEffectAlphaInserter());
    }

protected:
    void ProcessImpl(FramePtr& result, const std::vector<FramePtr>& patches) override
    {
        const SettingsEffectStitcher& s = GetSettings();
        if (patches.empty() || !patches[0])
            FILTERPACK_THROW("The stitcher was given no patch");
        const Conf::FrameInfo& info = patches[0]->GetFrameInfo();
        const PixFmt format = patches[0]->GetPixFmt();
        const std::uint32_t w = info.width, h = info.height;
        const CropInfo& c = s.GetCropInfo();
        // Signed 64-bit sums keep the checks below from wrapping. They guarantee a step of at
        // least 1, without which the grid division would fail and the loops would not advance.
        // Blending also needs an inner patch larger than both overlaps together, since a mask edge
        // can hold a fade of each length.
        const std::int64_t ox = s.GetOverlapX(), oy = s.GetOverlapY();
        const std::int64_t oxAll = ox + c.left + c.right, oyAll = oy + c.top + c.bottom;
        const bool blend = s.IsOverlapped();
        if (s.GetFrameWidth() < 0 || s.GetFrameHeight() < 0 || ox < 0 || oy < 0 || oxAll >= w || oyAll >= h ||
            (blend && (std::int64_t(w - c.left - c.right) <= ox + oy || std::int64_t(h - c.top - c.bottom) <= ox + oy)))
            FILTERPACK_THROW("The stitcher's overlaps and margins (" + std::to_string(ox) + ", " + std::to_string(oy) +
                             ") do not fit its " + std::to_string(w) + " x " + std::to_string(h) + " patches");

        // For example, width 1000 with patches of 256, overlap 32 and margins of 8 gives oxAll 48
        // and step 208. The canvas becomes 256 + 4 * 208 = 1088 wide, lastX is 832, and there are
        // five columns.
        const std::uint32_t cw = GetTiledSize(std::uint32_t(s.GetFrameWidth()), w, std::uint32_t(oxAll));
        const std::uint32_t ch = GetTiledSize(std::uint32_t(s.GetFrameHeight()), h, std::uint32_t(oyAll));
        const std::uint32_t sx = w - std::uint32_t(oxAll), sy = h - std::uint32_t(oyAll);
        const std::uint32_t lastX = cw - w, lastY = ch - h;
        const std::size_t count = std::size_t(lastX / sx + 1) * std::size_t(lastY / sy + 1);
        if (patches.size() != count)
            FILTERPACK_THROW("The stitcher needs one patch per grid position: " + std::to_string(count) + ", not " +
                             std::to_string(patches.size()));
        for (const FramePtr& p : patches)
            if (!p || p->GetPixFmt() != format || p->GetFrameInfo().width != w || p->GetFrameInfo().height != h)
                FILTERPACK_THROW("The stitcher's patches must all have the first one's size and format");

        FramePtr out = Frames().CreateFrame(format, Conf::FrameInfo(cw, ch, info.aspectNum, info.aspectDen));
        out->SetTime(patches[0]->GetTime());
        out->SetDuration(patches[0]->GetDuration());
        // No patch writes the first c.left columns and c.top rows of the canvas, so they keep this
        // fill.
        out->Fill(Color::Black(Color::OPAQUE));

        // Formats with alpha carry the weights in their own alpha; the others get them as extra
        // planes, which needs the converted mask as well.
        const bool alphaPath = PixFmtDescription::Find(format)->HasAlpha();
        const std::uint32_t iw = w - c.left - c.right, ih = h - c.top - c.bottom;
        BlendMaskCache masks(frameFactory_, Effects(), alphaPath ? PIX_FMT_NONE : format,
                             Conf::FrameInfo(iw, ih, info.aspectNum, info.aspectDen), std::uint32_t(ox),
                             std::uint32_t(oy));
        std::size_t i = 0;
        for (std::uint32_t y = 0; y <= lastY; y += sy)
            for (std::uint32_t x = 0; x <= lastX; x += sx, ++i) {
                // The region is narrowed on a clone, so the caller's patch keeps its full size.
                // Inner parts are wider than the step by the overlap: 240 against 208 in the
                // example above, so 32 columns are shared.
                FramePtr inner = patches[i]->Clone(IDataVideo::CLONE_SHARED);
                inner->SetRegion(c.left, c.top, iw, ih);
                if ((x == 0 && y == 0) || !blend) {
                    CopyDataVideo(inner, out, c.left + x, c.top + y);
                    continue;
                }
                // The blended pixels reach the canvas through this clone's shared data; nothing
                // copies them back afterwards.
                FramePtr view = out->Clone(IDataVideo::CLONE_SHARED);
                view->SetRegion(c.left + x, c.top + y, iw, ih);
                const auto& [mask, converted] = masks.GetMasks(PositionClass(x, lastX), PositionClass(y, lastY));
                if (alphaPath) {
                    alphaInserter_->Process(inner, mask);
                } else {
                    inner->SetExtraAlphaPlane(0, mask->GetConstPlane(0));
                    inner->SetExtraAlphaPlane(1, converted->GetConstPlane(0));
                }
                blender_->Process(view, inner);
            }
        // Removes what the tiling added on the right and at the bottom, such as 88 of 1088 columns
        // for a width of 1000.
        out->SetRegion(0, 0, std::uint32_t(s.GetFrameWidth()), std::uint32_t(s.GetFrameHeight()));
        result = out;
    }

private:
    const FrameFactoryPtr frameFactory_;
    const TwoInputEffectPtr blender_;
    const TwoInputEffectPtr alphaInserter_;
};

} // namespace

VarInputEffectPtr CreateStitcher(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Stitcher(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
