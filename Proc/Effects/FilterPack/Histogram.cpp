/*
 * Counts how often each level from 0 to 255 occurs in three channels of a frame and puts an RGBA
 * drawing of the counts in the frame's place. SetSettings prepares what later frames use: a
 * resizer when the wanted width is not 256, and a spline when smoothing is asked for. For each
 * frame GetFrameInfo fills the bins, then ProcessInternalCSC scales them by one shared peak, draws
 * them and resizes the result. Spline and resizer are kept between frames, while the bins start
 * from zero each time.
 */
#include "EffectCreators.h"
#include "HermiteSpline.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectHistogram.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IResize.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Zantro::Proc {

namespace {

// One column per level, so a column's x is also the index of its bin.
constexpr std::uint32_t kCanvasWidth = 256;
// Sizes whose width plus height reach this are counted on a fixed grid of samples.
constexpr std::uint32_t kGridThreshold = 1000;
// Samples per side: a plane counted on the grid gives 100 * 100 = 10000 counts whatever its size.
constexpr std::uint32_t kGrid = 100;
// A spline with more coefficients than the 256 samples has no unique fit.
constexpr int kMostSegments = 127;

using Channels = std::vector<std::vector<double>>;

// Goes through memcpy so that the value equals what the drawing loop copies out of four canvas
// bytes, in either byte order.
std::uint32_t Pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    const std::uint8_t bytes[4] = {r, g, b, a};
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

// A pixel where the three curves meet is drawn light grey instead of white.
std::uint32_t Replace(std::uint32_t pixel)
{
    static const std::pair<std::uint32_t, std::uint32_t> table[] = {
        {Pixel(0, 0, 0, 255), Pixel(0, 0, 0, 255)},         {Pixel(255, 0, 0, 255), Pixel(255, 0, 0, 255)},
        {Pixel(0, 255, 0, 255), Pixel(0, 255, 0, 255)},     {Pixel(255, 255, 0, 255), Pixel(255, 255, 0, 255)},
        {Pixel(0, 0, 255, 255), Pixel(0, 0, 255, 255)},     {Pixel(255, 0, 255, 255), Pixel(255, 0, 255, 255)},
        {Pixel(0, 255, 255, 255), Pixel(0, 255, 255, 255)}, {Pixel(255, 255, 255, 255), Pixel(239, 239, 239, 255)},
    };
    for (const auto& entry : table)
        if (entry.first == pixel)
            return entry.second;
    // An undrawn canvas pixel has alpha 0, matches no entry and stays transparent.
    return pixel;
}

// Replaces the image by a picture of its histogram: up to three channel curves as columns
// above a grey ramp, optionally smoothed by a spline and resized to the requested width.
class Histogram final : public EffectBaseCSCOneInput<SettingsEffectHistogram>
{
public:
    Histogram(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseCSCOneInput(std::move(effectFactory), std::move(frameFactory)),
          resizer_(Effects().CreateEffect(IResize::CLASS_ID, ImplNames::DEFAULT)), positions_(256)
    {
        // The sample positions are the levels themselves and must be filled before SetSettings
        // builds a spline on them.
        for (std::size_t i = 0; i < positions_.size(); ++i)
            positions_[i] = double(i);
    }

    using EffectBaseCSCOneInput::SetSettings;
    void SetSettings(const SettingsEffectHistogram& settings) override
    {
        // The base must store the settings first, because everything below reads them back through
        // GetSettings().
        EffectBaseCSCOneInput::SetSettings(settings);
        // ProcessInternalCSC repeats this test before it runs the resizer; the two must agree, or
        // the resizer would run without these settings.
        if (GetSettings().GetWidth() != kCanvasWidth) {
            SettingsResizer resize;
            resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
            resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
            resize.SetOutputFrameInfo(Conf::FrameInfo(
                GetSettings().GetWidth(), GetSettings().GetHeightScale() + GetSettings().GetHeightLevel(), 1, 1));
            resize.SetResizeMethod(SettingsResizer::METHOD_BICUBIC);
            resizer_->SetSettings(resize);
        }
        // There is one knot more than segments: 1 gives 2 knots, the fewest the spline takes, and
        // 200 is cut to 127 segments, so 128 knots with 2 coefficients each, 256 in all.
        if (GetSettings().GetSharpen() > 0)
            spline_ =
                std::make_unique<HermiteSpline>(positions_, std::min(GetSettings().GetSharpen(), kMostSegments) + 1);
        else
            spline_.reset();
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_YUV420P, PIX_FMT_YUV444P};
        return formats;
    }
    bool RestoresInputFormat() const override { return false; }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) override
    {
        // Entries 0 to 3 hold counts and 4 to 7 the curves made from them. GetFrameInfo fills only
        // 0 to 2, so channel 3 stays at zero.
        Channels h(8, std::vector<double>(256, 0.0));
        GetFrameInfo(h, *frame);

        const std::int64_t flags = GetSettings().GetFlags();
        double most = 0.0;
        // The peak leaves out levels 0 and 255, where large black or white areas pile up and would
        // flatten the rest of the curve.
        for (int i = 0; i < 4; ++i)
            if (flags & (std::int64_t(1) << i))
                most = std::max(most, *std::max_element(h[i].begin() + 1, h[i].begin() + 255));
        // With a peak of 200, a count of 9000 at level 0 becomes 200. This has to come before the
        // fit, or the spline would be pulled up at its ends.
        for (int i = 0; i < 3; ++i) {
            h[i][0] = std::min(h[i][0], most);
            h[i][255] = std::min(h[i][255], most);
        }
        for (int i = 0; i < 4; ++i) {
            if (spline_ && (flags & (std::int64_t(1) << i))) {
                // One spline serves the channels in turn and Fit replaces its coefficients, so
                // Evaluate must follow the Fit of the same channel.
                spline_->Fit(h[i]);
                spline_->Evaluate(positions_, h[i + 4]);
            } else {
                h[i + 4] = h[i];
            }
        }
        const std::uint32_t levels = GetSettings().GetHeightLevel();
        const std::uint32_t scale = GetSettings().GetHeightScale();
        // An image without counts in the scaled range gives no curves instead of dividing by 0.
        if (most > 0.0)
            for (std::vector<double>& channel : h)
                for (double& v : channel)
                    v /= most / double(levels);

        FramePtr out = Frames().CreateFrame(PIX_FMT_RGBA, Conf::FrameInfo(kCanvasWidth, levels + scale, 1, 1));
        out->Fill(Color::Black(Color::TRANSPARENT));
        const PlaneWritable plane = out->GetPlane(0);
        // Offsets and widths across a plane are in bytes, hence 4 per RGBA pixel.
        const PlaneWritable ramp = plane.MakeSubplane(0, levels, 4 * kCanvasWidth, scale);
        for (std::uint32_t y = 0; y < ramp.GetHeight(); ++y) {
            for (std::uint32_t x = 0; x < kCanvasWidth; ++x) {
                std::uint8_t* p = ramp.GetOffsetPtr(4 * x, y);
                p[0] = p[1] = p[2] = std::uint8_t(x);
                p[3] = 255;
            }
        }
        if (most > 0.0) {
            const PlaneWritable curves = plane.MakeSubplane(0, 0, 4 * kCanvasWidth, levels);
            for (std::uint32_t r = 0; r < levels; ++r) {
                // Row 0 is the top, so the threshold falls from levels to 1 going down. With a
                // peak of 200 and 100 levels, a count of 50 scales to 25 and fills the 24 rows
                // whose threshold is 24 or less.
                const double threshold = double(levels - r);
                for (std::uint32_t x = 0; x < kCanvasWidth; ++x) {
                    std::uint8_t* p = curves.GetOffsetPtr(4 * x, r);
                    // Each selected channel sets its own colour byte, so overlapping curves mix:
                    // channels 0 and 1 together give yellow.
                    for (int c = 0; c < 3; ++c) {
                        if ((flags & (std::int64_t(1) << c)) && h[4 + c][x] > threshold) {
                            p[c] = 255;
                            p[3] = 255;
                        }
                    }
                    std::uint32_t value;
                    std::memcpy(&value, p, 4);
                    value = Replace(value);
                    std::memcpy(p, &value, 4);
                }
            }
        }
        // The resizer works on frame, so the canvas has to take the input's place first.
        frame = out;
        if (GetSettings().GetWidth() != kCanvasWidth)
            resizer_->Process(frame);
    }

private:
    // Counts channels 0, 1 and 2 of frame into h[0], h[1], h[2].
    void GetFrameInfo(Channels& h, const IDataVideo& frame) const
    {
        const Conf::FrameInfo& info = frame.GetFrameInfo();
        const std::uint32_t w = info.width;
        const std::uint32_t hgt = info.height;
        const bool grid = w + hgt >= kGridThreshold;
        const PixFmt format = frame.GetPixFmt();
        const PixFmtDescription* d = PixFmtDescription::Find(format);
        if (format == PIX_FMT_RGB24 && d) {
            const std::uint32_t bpp = std::uint32_t(d->GetBytesPerPixel(0));
            const PlaneReadOnly plane = frame.GetConstPlane(0);
            const auto count = [&h](const std::uint8_t* p) {
                h[0][p[0]] += 1.0;
                h[1][p[1]] += 1.0;
                h[2][p[2]] += 1.0;
            };
            if (grid) {
                // The pixel index is found before multiplying by bpp, so a sample starts on a
                // pixel's first byte: at width 1920, f = 1 gives pixel 19 and byte 57, and f = 99
                // gives pixel 1900, still inside the row.
                for (std::uint32_t e = 0; e < kGrid; ++e)
                    for (std::uint32_t f = 0; f < kGrid; ++f)
                        count(plane.GetOffsetPtr(std::size_t(f * w / kGrid) * bpp, e * hgt / kGrid));
            } else {
                ForEachPixel(plane, bpp, count);
            }
            return;
        }
        if ((format == PIX_FMT_YUV420P || format == PIX_FMT_YUV444P) && d) {
            for (int p = 0; p < 3; ++p) {
                const int sh = p == 0 ? 0 : d->GetChromaShiftW();
                // The shifts give the chroma plane's own size for the grid: with a shift of 1,
                // width 1920 becomes 960 and the last sample falls at 950.
                const int sv = p == 0 ? 0 : d->GetChromaShiftH();
                const PlaneReadOnly plane = frame.GetConstPlane(std::uint8_t(p));
                std::vector<double>& bins = h[std::size_t(p)];
                if (grid) {
                    for (std::uint32_t e = 0; e < kGrid; ++e)
                        for (std::uint32_t f = 0; f < kGrid; ++f)
                            bins[*plane.GetOffsetPtr(f * (w >> sh) / kGrid, e * (hgt >> sv) / kGrid)] += 1.0;
                } else {
                    ForEachPixel(plane, 1, [&bins](const std::uint8_t* s) { bins[*s] += 1.0; });
                }
            }
            return;
        }
        FILTERPACK_THROW("Unsupported pixel format");
    }

    const OneInputEffectPtr resizer_;
    std::vector<double> positions_;
    std::unique_ptr<HermiteSpline> spline_;
};

} // namespace

OneInputEffectPtr CreateHistogram(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Histogram(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
