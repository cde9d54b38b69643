/*
 * Recolours a frame with one flat colour, over its whole area or just where pixels lie near a key
 * colour. SetSettings chooses the path and, for the keyed one, works the thresholds into a
 * 256-entry table, so that a mask pixel costs one lookup. The keyed path builds its mask on a
 * reduced copy, scales it up, attaches it to a flat frame as alpha and blends that over the input.
 * Both paths can end by putting the input's luma back and then shifting it.
 */
#include "EffectCreators.h"
#include "HermiteSegment.h"
#include "PixelLoops.h"
#include "VectorLength.h"

#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsResizer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace Zantro::Proc {

namespace {

using PixelDecoder = std::function<Color(std::uint32_t)>;

// The packed formats the effect works in, with the decoder of a pixel read as one
// little-endian 32-bit word.
const std::vector<std::pair<PixFmt, PixelDecoder>>& PixelDecoderTable()
{
    // Built once at the first call and kept until the program ends, so the references DecoderOf
    // returns stay valid.
    static const std::vector<std::pair<PixFmt, PixelDecoder>> table = {
        {PIX_FMT_RGBA, &Color::FromRGBA},
        {PIX_FMT_BGRA, &Color::FromBGRA},
        {PIX_FMT_ARGB, &Color::FromARGB},
        {PIX_FMT_ABGR, &Color::FromABGR},
    };
    return table;
}

const std::vector<PixFmt>& ReplaceChromaFormats()
{
    // Taken from the decoder table, so that no format is offered for processing without a decoder.
    // Each has 4 bytes a pixel, which the pixel steps below count on.
    static const std::vector<PixFmt> formats = [] {
        std::vector<PixFmt> keys;
        for (const auto& entry : PixelDecoderTable())
            keys.push_back(entry.first);
        return keys;
    }();
    return formats;
}

using ClosenessCurve = HermiteSegment<double, int>;

// 255 for a colour equal to the key, falling smoothly to 0 at the largest possible distance.
ClosenessCurve MakeClosenessCurve(double maxDistance)
{
    return ClosenessCurve(0, 255, maxDistance, 0);
}

// Alpha takes no part, so a transparent pixel can match the key as well as an opaque one.
double Distance(const Color& a, const Color& b)
{
    return VectorLength(a.r - b.r, a.g - b.g, a.b - b.b);
}

// Lays a flat colour over the pixels close to a key colour (keyed), or fills the whole frame
// with it; either way the luma of the input may be kept.
class ReplaceChroma final : public EffectBaseCSCOneInput<SettingsEffectReplaceChroma>
{
public:
    ReplaceChroma(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseCSCOneInput(std::move(effectFactory), std::move(frameFactory)),
          path_([this](FramePtr& frame) { ProcessFill(frame); }),
          alphaInserter_(Effects().CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          lumaConverter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          colorBalance_(Effects().CreateEffect(SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT)),
          downscaler_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          upscaler_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
        alphaInserter_->SetSettings(SettingsEffectAlphaInserter());
        // KeepLuma copies plane 0 and takes it for luma, so a format added here must keep its luma
        // alone in that plane.
        const std::vector<PixFmt> lumaFormats{PIX_FMT_YUV420P, PIX_FMT_YUV422P, PIX_FMT_YUV444P,  PixFmt(6),
                                              PixFmt(7),       PIX_FMT_YUV440P, PIX_FMT_YUVA444P, PixFmt(80)};
        lumaConverter_->SetSettings(SettingsColorspaceConverter(lumaFormats, true));
    }

    using EffectBaseCSCOneInput::SetSettings;
    void SetSettings(const SettingsEffectReplaceChroma& settings) override
    {
        EffectBaseCSCOneInput::SetSettings(settings);
        const SettingsEffectReplaceChroma& s = GetSettings();
        // The fill path reads neither the curve nor the table, so both may keep what earlier
        // settings left in them.
        if (!s.GetUseBaseColor()) {
            path_ = [this](FramePtr& frame) {
                ProcessFill(frame);
            };
            return;
        }
        path_ = [this](FramePtr& frame) {
            ProcessKeyed(frame);
        };
        blender_->SetSettings(
            SettingsEffectImageBlender(0, 0, s.GetStrength(), SettingsEffectImageBlender::BLEND_ALPHA_OVER));
        const Color& key = s.GetBaseColor();
        // The farthest point from the key is a corner of the RGB cube, found channel by channel: a
        // key of (200, 100, 0) gives 200, 155 and 255.
        const int e[3] = {std::max<int>(key.r, 255 - key.r), std::max<int>(key.g, 255 - key.g),
                          std::max<int>(key.b, 255 - key.b)};
        maxDistance_ = VectorLength(e[0], e[1], e[2]);
        curve_ = std::make_unique<ClosenessCurve>(MakeClosenessCurve(maxDistance_));
        // Thresholds are fractions of the largest distance, turned into closeness: 0 becomes 255
        // and 1 becomes 0. As the curve falls, the larger threshold gets the smaller closeness,
        // and cMax is then below cMin.
        const int cMax = int(curve_->Clamped(s.GetMaxThreshold() * maxDistance_));
        const int cMin = int(curve_->Clamped(s.GetMinThreshold() * maxDistance_));
        const int minValue = s.GetMinValue();
        const int maxValue = s.GetMaxValue();
        // minValue may exceed maxValue, yet std::clamp needs its bounds in order.
        const int lowest = std::min(minValue, maxValue);
        const int highest = std::max(minValue, maxValue);
        // Between the two closenesses the mask runs linearly. With cMin 200, cMax 100 and values 0
        // to 255, i = 150 gives (-50 * 255) / -100 = 127, while i = 50 gives 382 and is clamped to
        // 255.
        for (int i = 0; i < 256; ++i) {
            int v;
            if (cMax == cMin) // equal thresholds: a step at the common closeness
                v = i >= cMax ? maxValue : minValue;
            else
                v = minValue + ((i - cMin) * (maxValue - minValue)) / (cMax - cMin);
            maskTable_[std::size_t(i)] = std::uint8_t(std::clamp(v, lowest, highest));
        }
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override { return ReplaceChromaFormats(); }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) override { path_(frame); }

private:
    void ProcessKeyed(FramePtr& data)
    {
        const SettingsEffectReplaceChroma& s = GetSettings();
        const Conf::FrameInfo info = data->GetFrameInfo();
        if (info != frameInfoCache_) {
            frameInfoCache_ = info;
            Conf::FrameInfo reduced = info;
            // Each side is limited by itself: 1920 x 1080 becomes 512 x 512, 640 x 360 becomes 512
            // x 360. The distortion goes away again when the upscaler stretches the mask to the
            // full frame.
            reduced.width = std::min<std::uint32_t>(info.width, 512);
            reduced.height = std::min<std::uint32_t>(info.height, 512);
            downscaler_->SetSettings(ResizeTo(reduced));
            upscaler_->SetSettings(ResizeTo(info));
        }
        const PixelDecoder& decoder = DecoderOf(*data);

        // A second handle on the input: scaling replaces small, while data still points to the
        // full-size frame needed below. The decoder chosen for data serves small too, so the
        // downscaler must keep the pixel format.
        FramePtr small = data;
        downscaler_->Process(small);
        FramePtr mask = Frames().CreateFrame(PIX_FMT_GRAY8, small->GetFrameInfo());
        ComputeKeyMask(small->GetConstPlane(0), mask->GetPlane(0), decoder);
        upscaler_->Process(mask);
        // Gives up the reduced frame before the next full-size ones are allocated.
        small.reset();

        FramePtr colour = Frames().CreateFrame(data->GetPixFmt(), info);
        colour->Fill(s.GetReplaceColor());
        alphaInserter_->Process(colour, mask);
        // A deep copy, because blending changes result while KeepLuma and CorrectLuma still need
        // the untouched input.
        FramePtr result = data->Clone(IDataVideo::CLONE_DEEP);
        blender_->Process(result, colour);

        if (s.GetKeepLuma()) {
            KeepLuma(result, data);
            if (s.GetCorrectLuma())
                CorrectLuma(result, *data, decoder);
        }
        data = result;
    }

    void ProcessFill(FramePtr& data)
    {
        FramePtr out = Frames().CreateFrame(data->GetPixFmt(), data->GetFrameInfo());
        out->Fill(GetSettings().GetReplaceColor());
        if (GetSettings().GetKeepLuma()) {
            KeepLuma(out, data);
            if (GetSettings().GetCorrectLuma())
                CorrectLuma(out, *data, DecoderOf(*data));
        }
        // Assigned last, since both luma steps read the input through data.
        data = out;
    }

    void ComputeKeyMask(const PlaneReadOnly& source, const PlaneWritable& target, const PixelDecoder& decoder) const
    {
        const Color& key = GetSettings().GetBaseColor();
        // The plane width counts bytes, so 2048 stands for 512 pixels.
        const std::uint32_t count = source.GetWidth() / 4;
        for (std::uint32_t y = 0; y < source.GetHeight(); ++y) {
            const std::uint8_t* s = source.GetOffsetPtr(0, y);
            std::uint8_t* t = target.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < count; ++x, s += 4, ++t) {
                std::uint32_t pixel;
                std::memcpy(&pixel, s, 4);
                *t = maskTable_[std::size_t(std::clamp(int(curve_->Clamped(Distance(key, decoder(pixel)))), 0, 255))];
            }
        }
    }

    // result gets the luma plane of input; it stays in the luma format for the frame to
    // convert back.
    void KeepLuma(FramePtr& result, const FramePtr& input)
    {
        // A view is enough, as the conversion replaces the handle copy and leaves input as it is.
        FramePtr copy = input->Clone(IDataVideo::CLONE_VIEW);
        lumaConverter_->Process(copy);
        lumaConverter_->Process(result);
        // Just plane 0 is copied, so result keeps its own chroma. Both frames must have come out
        // of the converter with the same format and size.
        CopyPlane(copy->GetConstPlane(0), result->GetPlane(0));
    }

    // Moves the luma of `result` (in the luma format KeepLuma left it in) by one offset, so that
    // the pixel at the base point gets the luma of the replacement colour: the colour shows as
    // chosen there, and the shading around it keeps its steps. The offset goes onto the luma
    // plane before the frame converts back, so that a saturated colour is not clipped first.
    void CorrectLuma(FramePtr& result, const IDataVideo& input, const PixelDecoder& decoder)
    {
        const SettingsEffectReplaceChroma& s = GetSettings();
        const Conf::FrameInfo& size = input.GetFrameInfo();
        // The base point is kept inside the frame.
        const auto px = std::uint32_t(std::clamp<std::int64_t>(s.GetBasePointX(), 0, size.width - 1));
        const auto py = std::uint32_t(std::clamp<std::int64_t>(s.GetBasePointY(), 0, size.height - 1));
        std::uint32_t pixel;
        std::memcpy(&pixel, input.GetConstPlane(0).GetOffsetPtr(std::size_t(px) * 4, py), 4);
        const Color base = decoder(pixel);
        // A brightness of 100 lifts the levels by half their range.
        const int brightness = int(std::lround((s.GetReplaceColor().y() - base.y()) * 200.0 / 255.0));
        // Luma 180 over a base of 129 gives 51 * 200 / 255 = 40. A difference under about 0.64
        // levels rounds to 0 and leaves the luma alone.
        if (brightness == 0)
            return;
        colorBalance_->SetSettings(SettingsEffectColorBalance(brightness));
        colorBalance_->Process(result);
    }

    static const PixelDecoder& DecoderOf(const IDataVideo& frame)
    {
        for (const auto& entry : PixelDecoderTable())
            if (entry.first == frame.GetPixFmt())
                return entry.second;
        FILTERPACK_THROW("Unsupported pixel format");
    }

    static SettingsResizer ResizeTo(const Conf::FrameInfo& info)
    {
        SettingsResizer resize;
        resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
        resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
        resize.SetResizeMethod(SettingsResizer::METHOD_BICUBIC);
        // Odd sizes have to be allowed, or the mask of a frame such as 641 x 361 could not come
        // back at exactly the frame's size.
        resize.SetOddWidthAllowed(true);
        resize.SetOddHeightAllowed(true);
        resize.SetOutputFrameInfo(info);
        return resize;
    }

    // Captures this, so it is tied to this object. SetSettings chooses it; until then it is the
    // fill path.
    std::function<void(FramePtr&)> path_;
    const TwoInputEffectPtr alphaInserter_;
    const TwoInputEffectPtr blender_;
    const OneInputEffectPtr lumaConverter_;
    const OneInputEffectPtr colorBalance_;
    const OneInputEffectPtr downscaler_;
    const OneInputEffectPtr upscaler_;
    // Null until the first keyed settings. ComputeKeyMask uses it unchecked, because the keyed
    // path is chosen in the same call that makes it.
    std::unique_ptr<ClosenessCurve> curve_;
    // Mask level by closeness, 0 to 255, filled for keyed settings. A pixel equal to the key reads
    // entry 255.
    LevelTable maskTable_{};
    Conf::FrameInfo frameInfoCache_{};
    double maxDistance_ = 0;
};

} // namespace

OneInputEffectPtr CreateReplaceChroma(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new ReplaceChroma(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
