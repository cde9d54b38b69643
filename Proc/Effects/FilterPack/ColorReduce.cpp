/*
 * Recolours pixels in two passes over a private copy of the frame. The first pass finds the
 * darkest pixel and turns its colour cast into three offsets; the second replaces each pixel where
 * the chosen colour outweighs the others. The passes cannot be merged, because the offsets are
 * known only once the whole frame has been read. One layout table supplies both the accepted
 * formats and the byte positions.
 */
#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectColorReduce.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Zantro::Proc {

namespace {

// Byte positions of one format: for each reduced colour (red, green, blue) the reduced byte and
// the two others, and the colour each byte holds (3: not a colour).
struct ReduceLayout
{
    PixFmt format;
    // Indexed by the reduced colour first: for BGR24 and red, {2, 0, 1} means byte 2 is reduced
    // and bytes 0 and 1 are the others.
    std::array<std::array<int, 3>, 3> positions;
    // Used to look up the luma weights. The value 3 would lie outside them, so positions must
    // never name such a byte.
    std::array<int, 4> colours;
};

const std::vector<ReduceLayout>& LayoutTable()
{
    static const std::array<std::array<int, 3>, 3> rgb{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}};
    static const std::array<std::array<int, 3>, 3> bgr{{{2, 0, 1}, {1, 0, 2}, {0, 1, 2}}};
    static const std::array<std::array<int, 3>, 3> xrgb{{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}};
    static const std::array<std::array<int, 3>, 3> xbgr{{{3, 1, 2}, {2, 1, 3}, {1, 2, 3}}};
    static const std::vector<ReduceLayout> table = {
        {PIX_FMT_RGB24, rgb, {0, 1, 2, 3}}, {PIX_FMT_BGR24, bgr, {2, 1, 0, 3}}, {PIX_FMT_RGBA, rgb, {0, 1, 2, 3}},
        {PIX_FMT_RGB0, rgb, {0, 1, 2, 3}},  {PIX_FMT_BGRA, bgr, {2, 1, 0, 3}},  {PIX_FMT_BGR0, bgr, {2, 1, 0, 3}},
        {PIX_FMT_ARGB, xrgb, {3, 0, 1, 2}}, {PIX_FMT_0RGB, xrgb, {3, 0, 1, 2}}, {PIX_FMT_ABGR, xbgr, {3, 2, 1, 0}},
        {PIX_FMT_0BGR, xbgr, {3, 2, 1, 0}},
    };
    return table;
}

// Derived from the layout table, so a format added there is offered and found without a second
// list to maintain.
const std::vector<PixFmt>& ReduceFormats()
{
    static const std::vector<PixFmt> formats = [] {
        std::vector<PixFmt> list;
        for (const ReduceLayout& layout : LayoutTable())
            list.push_back(layout.format);
        return list;
    }();
    return formats;
}

// Pixels in which the chosen colour dominates the two others become a grey of the two others,
// tinted by the colour cast of the darkest pixel.
class ColorReduce final : public EffectBaseCSCOneInput<SettingsEffectColorReduce>
{
public:
    using EffectBaseCSCOneInput::EffectBaseCSCOneInput;

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override { return ReduceFormats(); }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) override
    {
        static constexpr double weights[3] = {0.299, 0.587, 0.114};
        const int k = GetSettings().GetReducedColor();
        // k indexes the layout positions below, so it is checked first.
        if (k < 0 || k > 2)
            throw std::runtime_error("logic error");
        const PixFmtDescription* d = PixFmtDescription::Find(frame->GetPixFmt());
        const ReduceLayout* layout = nullptr;
        // An unknown format leaves layout null and ends in the exception below, before d is used
        // again.
        for (const ReduceLayout& l : LayoutTable())
            if (d && l.format == d->GetPixFmt())
                layout = &l;
        if (!layout)
            FILTERPACK_THROW("Unsupported pixel format");
        const std::uint32_t bpp = std::uint32_t(d->GetPlanWidthSize(1, 0));
        // Halving the threshold compares the chosen colour with the mean of the two others rather
        // than their sum: a threshold of 1 selects pixels whose weighted colour exceeds that mean.
        const double t = GetSettings().GetThreshold() * 0.5;
        const int r = layout->positions[k][0];
        const int a = layout->positions[k][1];
        const int b = layout->positions[k][2];
        const double wr = weights[layout->colours[r]];
        const double wa = weights[layout->colours[a]];
        const double wb = weights[layout->colours[b]];

        FramePtr copy = frame->Clone(IDataVideo::CLONE_DEEP);
        const PlaneWritable plane = copy->GetPlane(0);
        // Starting at the largest double lets the first pixel always win. Among equally dark
        // pixels the first one visited stays.
        double darkest = std::numeric_limits<double>::max();
        int dark[3] = {0, 0, 0};
        ForEachPixel(plane, bpp, [&](const std::uint8_t* p) {
            const double luma = (p[a] * wa + p[r] * wr) + p[b] * wb;
            if (darkest > luma) {
                darkest = luma;
                dark[0] = p[r];
                dark[1] = p[a];
                dark[2] = p[b];
            }
        });
        // Removing the smallest component leaves only the cast: a darkest pixel of 12, 8, 20 gives
        // offsets 4, 0, 12, and a neutral one gives no tint.
        const int least = std::min({dark[0], dark[1], dark[2]});
        const int offsets[3] = {dark[0] - least, dark[1] - least, dark[2] - least};

        ForEachPixel(plane, plane, bpp, [&](const std::uint8_t*, std::uint8_t* p) {
            // When both others are 0, a pixel with some of the chosen colour divides to infinity
            // and is reduced, while black gives NaN, fails the comparison and stays as it is.
            const double others = p[b] * wb + p[a] * wa;
            if (!(p[r] * wr / others > t))
                return;
            // The grey level is the value at which the chosen colour would weigh as much as the
            // mean of the others. Reducing red in (200, 60, 40) gives others = 39.78 and h = 67.
            // Blue has a small weight, so h can exceed 255 before the clamp.
            const int h = ClampByte(std::trunc(others * 0.5 / wr + 0.5));
            // Saturates: a bright grey with a cast stays bright instead of wrapping to dark.
            p[r] = ClampByte(std::int64_t(h + offsets[0]));
            // With offsets 4, 0, 12 the example becomes 71, 67, 79. A fourth byte is not touched
            // and keeps its copied value.
            p[a] = ClampByte(std::int64_t(h + offsets[1]));
            p[b] = ClampByte(std::int64_t(h + offsets[2]));
        });
        // The caller's frame is replaced only here, so an exception above leaves it as it was.
        frame = copy;
    }
};

} // namespace

OneInputEffectPtr CreateColorReduce(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new ColorReduce(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
