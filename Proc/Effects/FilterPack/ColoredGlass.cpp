#include "EffectCreators.h"

#include <EffectParams/SettingsEffectColoredGlass.h>
#include <PixelKernels/BlendKernels.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Zantro::Proc {

namespace {

// The frame seen through a sheet of coloured glass: one colour over every pixel, alpha byte
// included, at a constant opacity. The result stays in the packed format it was converted to.
class ColoredGlass final : public EffectBaseCSCOneInput<SettingsEffectColoredGlass>
{
public:
    using EffectBaseCSCOneInput::EffectBaseCSCOneInput;

protected:
    bool RestoresInputFormat() const override { return false; }

    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_ARGB, PIX_FMT_ABGR,  PIX_FMT_RGBA,
                                                 PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_BGR24};
        return formats;
    }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) override
    {
        frame = frame->Clone(IDataVideo::CLONE_DEEP);
        const Color& c = GetSettings().GetColor();
        std::vector<std::uint8_t> tint;
        switch (frame->GetPixFmt()) {
        case PIX_FMT_RGB24:
            tint = {c.r, c.g, c.b};
            break;
        case PIX_FMT_BGR24:
            tint = {c.b, c.g, c.r};
            break;
        case PIX_FMT_ARGB:
            tint = {c.a, c.r, c.g, c.b};
            break;
        case PIX_FMT_RGBA:
            tint = {c.r, c.g, c.b, c.a};
            break;
        case PIX_FMT_ABGR:
            tint = {c.a, c.b, c.g, c.r};
            break;
        case PIX_FMT_BGRA:
            tint = {c.b, c.g, c.r, c.a};
            break;
        default:
            BOOST_THROW_EXCEPTION(FilterException()
                                  << TagDescription("Pixel format is not supported!") << TagCallStack(GetCallStack()));
        }
        // The whole pitch is blended, the bytes past the row's pixels towards zero.
        const PlaneWritable plane = frame->GetPlane(0);
        const auto pitch = std::uint32_t(std::abs(plane.GetPitch()));
        std::vector<std::uint8_t> row(pitch, 0);
        for (std::size_t i = 0; i < std::min<std::size_t>(plane.GetWidth(), pitch); ++i)
            row[i] = tint[i % tint.size()];
        // Percent to 0 .. 255; the kernel's arithmetic holds for that range only.
        const auto alpha = std::uint32_t(std::clamp(GetSettings().GetAlpha(), 0, 100) * 255 / 100);
        BlendPlaneConstAlpha(plane.GetData(), std::int32_t(plane.GetPitch()), row.data(), 0, pitch, plane.GetHeight(),
                             alpha);
    }
};

} // namespace

OneInputEffectPtr CreateColoredGlass(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new ColoredGlass(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
