/*
 * Averages samples taken along a path at each pixel, in a scaled-down copy of the frame.
 * SetSettings picks one of four samplers from the mode and angle. ProcessInternalCSC resizes the
 * frame, derives steps_ from the reduced size, runs the chosen sampler into a fresh frame and
 * enlarges the result. Zoom and twist share RadialAverage, which tests each sample against the
 * frame edges, while line and trace share OffsetAverage, which pads the frame by mirroring
 * instead. The samplers and the twist tables read steps_, so it has to be set for the current
 * frame before any of them runs.
 */
#include "EffectCreators.h"
#include "StyliseSupport.h"

#include <EffectParams/SettingsEffectBlurRadial.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsEffectPad.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Zantro::Proc {

namespace {

using Radial = SettingsEffectBlurRadial;

// Average of the pixel and further samples along a path: towards a centre (zoom, twisted by
// the angle), along a line, or along a trace of offsets. Works on a copy reduced towards
// 512 x 512 and scaled back.
class BlurRadial final : public EffectBaseCSCOneInput<SettingsEffectBlurRadial>
{
public:
    BlurRadial(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseCSCOneInput(std::move(effectFactory), std::move(frameFactory)),
          upResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          downResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          pad_(Effects().CreateEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT))
    {}

    // The mode is checked before anything is kept: settings of an unknown mode cannot even be
    // compared, so holding them would make every later call throw.
    void SetSettings(const SettingsEffectBlurRadial& settings) override
    {
        Sampler sampler = nullptr;
        switch (settings.GetMode()) {
        case Radial::Radial:
            // With almost no angle the twisted path coincides with the straight zoom, so the
            // cheaper sampler without tables is used.
            sampler = std::abs(settings.GetAngle()) < 1e-5 ? &BlurRadial::ZoomSampler : &BlurRadial::TwistSampler;
            break;
        case Radial::Directional:
            sampler = &BlurRadial::LineSampler;
            break;
        case Radial::Trace:
            sampler = &BlurRadial::TraceSampler;
            break;
        default:
            BOOST_THROW_EXCEPTION(std::logic_error(std::string("Unknown mode\n") + GetCallStack()));
        }
        // The twist tables depend on angle, centre and strength, but BuildTwistTables compares
        // only the frame size. Clearing twistGeometry_ makes it rebuild them; without that, a new
        // angle at the same size would go on using the old tables.
        if (!(GetSettings() == settings)) {
            EffectBaseCSCOneInput::SetSettings(settings);
            twistGeometry_ = Conf::FrameInfo();
        }
        // Assigned last, so if the base class throws on the settings, the previous sampler stays
        // paired with the previous settings.
        sampler_ = sampler;
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        // The averaging loops handle exactly three bytes per pixel and treat them alike, so RGB
        // and BGR order both work. A four-byte format would leave its last byte unwritten.
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_BGR24};
        return formats;
    }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        // The resizers depend only on the input geometry, so they are set up again only when it
        // changes.
        if (info != geometry_) {
            geometry_ = info;
            SettingsResizer down =
                ResizeTo(Conf::FrameInfo(512, 512, info.aspectNum, info.aspectDen),
                         SettingsResizer::CUSTOM_KEEP_PROPORTIONS, SettingsResizer::METHOD_FAST_BILINEAR);
            SettingsResizer up = ResizeTo(info, SettingsResizer::CUSTOM_EXACT, SettingsResizer::METHOD_BICUBLIN);
            // Packed RGB has no chroma shared between neighbouring pixels, so odd sizes are valid
            // here.
            for (SettingsResizer* s : {&down, &up}) {
                s->SetOddWidthAllowed(true);
                s->SetOddHeightAllowed(true);
            }
            downResizer_->SetSettings(down);
            upResizer_->SetSettings(up);
        }
        ConstFramePtr working = frame->Clone(IDataVideo::CLONE_VIEW);
        {
            FramePtr reduced = frame->Clone(IDataVideo::CLONE_VIEW);
            downResizer_->Process(reduced);
            working = reduced;
        }
        const Conf::FrameInfo& small = working->GetFrameInfo();
        const double strength = GetSettings().GetStrength();
        // The path length is tied to the larger side of the reduced frame. At 512 x 288 and
        // strength 0.1, v is 51.2, which rounds to 51 and gives steps_ = 25.
        const double v = std::max(small.height * strength, small.width * strength);
        // A negative strength blurs nothing instead of dividing by a negative count.
        steps_ = std::max(int(std::round(v)) / 2, 0);
        // The new frame needs no clearing, because each sampler writes all three bytes of every
        // pixel.
        FramePtr output = Frames().CreateFrameToOverwrite(working->GetPixFmt(), small);
        (this->*sampler_)(*working, *output);
        upResizer_->Process(output);
        CropTo(*output, info.width, info.height);
        frame = output;
    }

private:
    using Sampler = void (BlurRadial::*)(const IDataVideo&, IDataVideo&);

    static std::uint32_t BytesPerPixel(const IDataVideo& frame)
    {
        return std::uint32_t(PixFmtDescription::Find(frame.GetPixFmt())->GetPlanWidthSize(1, 0));
    }

    // Column and row of a sample: the float position plus 0.5 (in double), truncated.
    static int Round(float position) { return int(double(position) + 0.5); }

    // sample(x, y, j) gives the position of step j (1 .. N) of the pixel at (x, y), or false
    // to copy the pixel. Samples outside the frame count as the pixel itself.
    template <class Sample>
    void RadialAverage(const IDataVideo& source, IDataVideo& target, Sample sample) const
    {
        const PlaneReadOnly src = source.GetConstPlane(0);
        const PlaneWritable dst = target.GetPlane(0);
        const std::uint32_t b = BytesPerPixel(source);
        const int w = int(source.GetFrameInfo().width), h = int(source.GetFrameInfo().height);
        // The centre is given as a fraction of the frame: 0.5 on a width of 512 is column 256.
        const float cx = float(w * GetSettings().GetX()), cy = float(h * GetSettings().GetY());
        for (int y = 0; y < h; ++y) {
            std::uint8_t* out = dst.GetOffsetPtr(0, std::size_t(y));
            for (int x = 0; x < w; ++x, out += b) {
                const std::uint8_t* own = src.GetOffsetPtr(std::size_t(x) * b, std::size_t(y));
                // This vector points from the pixel to the centre, so growing multiples of it move
                // the samples inwards.
                const float dx = cx - float(x), dy = cy - float(y);
                // The distance is rounded to a whole number, which is also the row of the twist
                // tables. Pixels closer than 1.5 to the centre are copied; this also keeps
                // TwistSampler from dividing by zero.
                const auto d = std::uint32_t(std::sqrt(double(dx * dx + dy * dy)) + 0.5);
                if (d < 2) {
                    std::copy(own, own + b, out);
                    continue;
                }
                // The pixel itself is the first sample, hence the division by steps_ + 1 below.
                // With steps_ at 0 the pixel comes out unchanged.
                std::uint32_t sum[3] = {own[0], own[1], own[2]};
                for (int j = 1; j <= steps_; ++j) {
                    const auto [sx, sy] = sample(x, y, dx, dy, d, j);
                    const std::uint8_t* p = sx >= 0 && sx < w && sy >= 0 && sy < h
                                                ? src.GetOffsetPtr(std::size_t(sx) * b, std::size_t(sy))
                                                : own;
                    for (std::uint32_t c = 0; c < 3; ++c)
                        sum[c] += p[c];
                }
                for (std::uint32_t c = 0; c < 3; ++c)
                    out[c] = std::uint8_t(std::min<std::uint32_t>(sum[c] / std::uint32_t(steps_ + 1), 255));
            }
        }
    }

    void ZoomSampler(const IDataVideo& source, IDataVideo& target)
    {
        // Step j covers j * 2 / height of the way to the centre. In a 512 x 512 frame with 25
        // steps the last sample lies 50 / 512, or about 10 %, along the way, so a pixel 200
        // columns from the centre reaches about 19.5 columns inwards.
        const float k = 2.0f / float(source.GetFrameInfo().height);
        RadialAverage(source, target, [k](int x, int y, float dx, float dy, std::uint32_t, int j) {
            return std::pair<int, int>(Round(float(x) + float(j) * k * dx), Round(float(y) + float(j) * k * dy));
        });
    }

    void TwistSampler(const IDataVideo& source, IDataVideo& target)
    {
        // This must come before rows is computed, since rows is taken from the table size.
        BuildTwistTables(source.GetFrameInfo());
        const float h = float(source.GetFrameInfo().height);
        // The lower bound of 1 avoids dividing by zero when there are no steps; the lambda is then
        // never called.
        const std::size_t rows = sine_.size() / std::size_t(std::max(steps_, 1));
        RadialAverage(source, target, [&](int x, int y, float dx, float dy, std::uint32_t d, int j) {
            // Unit vector times f equals dx * 2 / height, the same step as in ZoomSampler. The
            // sine and cosine only rotate it, so a zero angle would give the zoom positions.
            const float ux = dx / float(d), uy = dy / float(d), f = 2.0f * float(d) / h;
            // Each distance has a row of steps_ entries: with 25 steps, d = 10 and j = 3 read
            // entry 252. The clamp keeps a distance beyond the table on its last row.
            const std::size_t i = std::min<std::size_t>(d, rows - 1) * std::size_t(steps_) + std::size_t(j - 1);
            const float c = cosine_[i], s = sine_[i];
            return std::pair<int, int>(Round((c * float(j) * ux - s * float(j) * uy) * f + float(x)),
                                       Round((s * float(j) * ux + c * float(j) * uy) * f + float(y)));
        });
    }

    void BuildTwistTables(const Conf::FrameInfo& info)
    {
        // For unchanged settings steps_ follows from the frame size, so comparing the size is
        // enough here.
        if (info == twistGeometry_)
            return;
        twistGeometry_ = info;
        const Radial& s = GetSettings();
        // The larger part on either side of the centre gives the farthest corner, so the rows
        // cover every distance in the frame. For 512 x 288 centred at 0.5 the sides are 257 and
        // 145, giving 295 rows, and the farthest corner rounds to 294.
        const double d1 = info.width * std::max(1 - s.GetX(), s.GetX()) + 1;
        const double d2 = info.height * std::max(1 - s.GetY(), s.GetY()) + 1;
        const auto r = std::size_t(std::sqrt(d1 * d1 + d2 * d2));
        const auto n = std::size_t(steps_);
        const float theta = float(s.GetAngle() * 3.141592653589793 / 180.0);
        // Entries start as "no rotation". Row 0 stays that way, as the loop begins at 1.
        sine_.assign(r * n, 0.0f);
        cosine_.assign(r * n, 1.0f);
        for (std::size_t i = 1; i < r; ++i) {
            // The rotation grows with both step and distance: the last step turns by the full
            // angle at a distance of one frame width. With 90 degrees and a width of 512, a pixel
            // 256 away ends at 45 degrees.
            const float o = theta / float(steps_) * float(i) / float(info.width);
            for (std::size_t j = 1; j <= n; ++j) {
                const float a = float(j) * o;
                sine_[i * n + j - 1] = float(std::sin(double(a)));
                cosine_[i * n + j - 1] = float(std::cos(double(a)));
            }
        }
    }

    void LineSampler(const IDataVideo& source, IDataVideo& target)
    {
        const float theta = float(GetSettings().GetAngle() * 3.141592653589793 / 180.0);
        const float s = float(std::sin(theta)), c = float(std::cos(theta));
        std::vector<Radial::TraceItem> offsets;
        // The line runs equally far to both sides of the pixel. Offset (0, 0) is always among the
        // offsets, so the list is never empty.
        for (int i = -steps_; i <= steps_; ++i) {
            // Rounding can repeat a position: at 45 degrees steps 1 and 2 both give (1, 1).
            // Dropping repeats keeps such pixels from counting twice, and comparing with the last
            // entry suffices because the positions advance in one direction.
            const Radial::TraceItem o{std::int32_t(std::lround(float(i) * c)), std::int32_t(std::lround(float(i) * s))};
            if (offsets.empty() || offsets.back().x != o.x || offsets.back().y != o.y)
                offsets.push_back(o);
        }
        OffsetAverage(source, target, offsets);
    }

    void TraceSampler(const IDataVideo& source, IDataVideo& target)
    {
        // Trace offsets count pixels of the reduced frame, and steps_ plays no part. Repeated
        // entries are kept and weigh more.
        OffsetAverage(source, target, GetSettings().GetTrace());
    }

    void OffsetAverage(const IDataVideo& source, IDataVideo& target, const std::vector<Radial::TraceItem>& offsets)
    {
        const Conf::FrameInfo& info = source.GetFrameInfo();
        // The margins are the farthest reach in each direction: (-3, 0) and (5, 2) need 3 left, 5
        // right, 0 top and 2 bottom. Negating in 64 bits keeps the lowest 32-bit value from
        // overflowing.
        std::uint32_t left = 0, right = 0, top = 0, bottom = 0;
        for (const Radial::TraceItem& o : offsets) {
            left = std::max<std::uint32_t>(left, o.x < 0 ? std::uint32_t(-std::int64_t(o.x)) : 0);
            right = std::max<std::uint32_t>(right, o.x > 0 ? std::uint32_t(o.x) : 0);
            top = std::max<std::uint32_t>(top, o.y < 0 ? std::uint32_t(-std::int64_t(o.y)) : 0);
            bottom = std::max<std::uint32_t>(bottom, o.y > 0 ? std::uint32_t(o.y) : 0);
        }
        // The mirrored margins cannot be wider than the frame, and a larger trace would pad
        // gigabytes for a blur that shows nothing of the picture.
        if (std::max(left, right) >= info.width || std::max(top, bottom) >= info.height)
            FILTERPACK_THROW("Blur offsets exceed the frame");
        FramePtr padded = source.Clone(IDataVideo::CLONE_VIEW);
        pad_->SetSettings(SettingsEffectPad(CropInfo(left, right, top, bottom), SettingsEffectPad::MODE_MIRROR));
        pad_->Process(padded);

        const std::uint32_t b = BytesPerPixel(source);
        const PlaneReadOnly src = padded->GetConstPlane(0);
        const PlaneWritable dst = target.GetPlane(0);
        const std::ptrdiff_t pitch = src.GetPitch();
        // This is the picture's own top left pixel inside the padded frame. Negative offsets from
        // here land in the margin, so the inner loop needs no bounds test.
        const std::uint8_t* origin = src.GetOffsetPtr(std::size_t(b) * left, top);
        const auto count = std::uint32_t(offsets.size());
        for (std::uint32_t y = 0; y < info.height; ++y) {
            std::uint8_t* out = dst.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < info.width; ++x, out += b) {
                // Unlike in RadialAverage, the pixel itself counts only if the offsets contain (0,
                // 0).
                std::uint32_t sum[3] = {0, 0, 0};
                for (const Radial::TraceItem& o : offsets) {
                    // The sums are signed, since row and column may be negative relative to
                    // origin.
                    const std::uint8_t* p =
                        origin + (std::ptrdiff_t(y) + o.y) * pitch + (std::ptrdiff_t(x) + o.x) * std::ptrdiff_t(b);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c];
                }
                for (int c = 0; c < 3; ++c)
                    out[c] = std::uint8_t(std::min<std::uint32_t>(sum[c] / count, 255));
            }
        }
    }

    const OneInputEffectPtr upResizer_;
    const OneInputEffectPtr downResizer_;
    const OneInputEffectPtr pad_;
    // The default settings' sampler.
    Sampler sampler_ = &BlurRadial::ZoomSampler;
    // Input geometry the two resizers are currently set for.
    Conf::FrameInfo geometry_;
    // Samples per pixel besides its own in the radial modes, and half the line length in
    // LineSampler.
    int steps_ = 0;
    // Reduced size the twist tables were built for; a default value marks them as stale.
    Conf::FrameInfo twistGeometry_;
    // Holds one row per whole distance and one column per step, parallel to cosine_.
    std::vector<float> sine_;
    std::vector<float> cosine_;
};

} // namespace

OneInputEffectPtr CreateBlurRadial(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new BlurRadial(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
