/*
 * Turns a frame's size into a grey mask of a circle, ellipse, square or rectangle; the incoming
 * pixels are not read. Configure translates the settings into an evaluator and two shortcut flags,
 * at construction and after each settings change. ProcessImpl then maps each pixel through
 * normalize_ into coordinates where the shape's edge lies at 1, and asks the evaluator for the
 * byte. The normaliser depends on both settings and frame size, so it is rebuilt on the first
 * frame that needs it after either changes.
 */
#include "EffectCreators.h"
#include "HermiteSegment.h"
#include "StyliseSupport.h"

#include <EffectParams/SettingsEffectShapeMask.h>
#include <Paramstore/Color.h>

#include <cmath>
#include <memory>

namespace Zantro::Proc {

namespace {

using Shape = SettingsEffectShapeMask;

// Replaces the frame by an 8-bit mask of its geometry: the foreground value inside a circle,
// ellipse, square or rectangle, the background value beyond the falloff extent, a Hermite
// ramp between. Large frames are evaluated at a whole fraction of their size and scaled up.
class ShapeMask final : public EffectBaseOneInput<SettingsEffectShapeMask>
{
public:
    ShapeMask(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          resizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
        Configure();
    }

    void SetSettings(const SettingsEffectShapeMask& settings) override
    {
        EffectBaseOneInput::SetSettings(settings);
        Configure();
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const SettingsEffectShapeMask& s = GetSettings();
        // A uniform mask needs neither evaluator nor normaliser. Foreground wins if both flags are
        // set.
        if (foregroundOnly_ || backgroundOnly_) {
            const std::uint8_t v = foregroundOnly_ ? s.GetForeground() : s.GetBackground();
            FramePtr uniform = Frames().CreateFrame(PIX_FMT_GRAY8, info);
            uniform->Fill(Color(v, v, v, 255));
            frame = uniform;
            return;
        }
        // The largest whole divisor that keeps both sides at 256 or more: 1920 x 1080 gives min(7,
        // 4) = 4, so 480 x 270. The m < 1 test must come first, because the next one divides by m.
        std::uint32_t m = std::min(info.width / 256, info.height / 256);
        if (m < 1 || std::min(info.width / m, info.height / m) < 256)
            m = 1;
        const std::uint32_t w = info.width / m, h = info.height / m;
        const bool reduced = w != info.width || h != info.height;
        // The normaliser is made for the reduced size, because the loop below counts reduced
        // pixels.
        if (info != geometry_) {
            geometry_ = info;
            normalize_ = s.GetNormalizer({double(w), double(h)});
        }
        FramePtr mask =
            Frames().CreateFrameToOverwrite(PIX_FMT_GRAY8, Conf::FrameInfo(w, h, info.aspectNum, info.aspectDen));
        const PlaneWritable plane = mask->GetPlane(0);
        for (std::uint32_t y = 0; y < h; ++y) {
            std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < w; ++x)
                row[x] = evaluator_->GetValue(normalize_({double(x), double(y)}));
        }
        // The division above drops remainders, so the target is the full geometry with even sides
        // and the surplus is cropped: 1921 x 1080 is evaluated at 480 x 270, scaled to 1922 x 1080
        // and narrowed to 1921.
        resizer_->SetSettings(
            ResizeTo(EvenGeometry(geometry_), SettingsResizer::CUSTOM_EXACT, SettingsResizer::METHOD_FAST_BILINEAR));
        if (reduced) {
            resizer_->Process(mask);
            CropTo(*mask, info.width, info.height);
        }
        frame = mask;
    }

private:
    // The value at a point in the shape's normalised coordinates (the shape's edge at 1).
    class Impl
    {
    public:
        // The ramp runs over the distance beyond the edge, 0 to extent - 1, and is fixed here, so
        // changed settings need a new evaluator. The settings are held by reference and must
        // outlive it.
        Impl(const SettingsEffectShapeMask& settings, double extent)
            : settings_(settings), t_(extent),
              ramp_(0.0, settings.GetForeground(), extent - 1.0, settings.GetBackground())
        {
            // The tilts are slopes per unit of distance; the segment takes them per its whole span.
            ramp_.startTangent = settings.GetForegroundTilt() * (extent - 1.0);
            ramp_.endTangent = settings.GetBackgroundTilt() * (extent - 1.0);
        }
        virtual ~Impl() = default;
        virtual std::uint8_t GetValue(const Shape::Pair& p) const = 0;

    protected:
        std::uint8_t Foreground() const { return settings_.GetForeground(); }
        std::uint8_t Background() const { return settings_.GetBackground(); }
        // Rounded half away from zero; slopes that overshoot 0 .. 255 wrap, as they always did.
        std::uint8_t Ramp(double x) const
        {
            const double v = ramp_.Clamped(x);
            return std::uint8_t(std::int64_t(v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5)));
        }
        const double& Extent() const { return t_; }

    private:
        const SettingsEffectShapeMask& settings_;
        const double t_;
        HermiteSegment<double, double> ramp_;
    };

    class ImplEllipse final : public Impl
    {
    public:
        ImplEllipse(const SettingsEffectShapeMask& settings, double extent)
            : Impl(settings, extent), t2_(extent * extent)
        {}
        // Comparing squares saves the root inside the edge and beyond the extent. With extent 3,
        // the point (1.2, 1.6) has r2 = 4, between 1 and 9, and gets Ramp(1), the middle of the
        // span. An extent from 0 to 1 never reaches the ramp and gives a hard edge.
        std::uint8_t GetValue(const Shape::Pair& p) const override
        {
            const double r2 = p.first * p.first + p.second * p.second;
            if (r2 <= 1.0)
                return Foreground();
            if (r2 >= t2_)
                return Background();
            return Ramp(std::sqrt(r2) - 1.0);
        }

    private:
        const double t2_;
    };

    // Corners are rounded: beyond both edges the distance to the corner counts.
    class ImplRectangle final : public Impl
    {
    public:
        using Impl::Impl;
        std::uint8_t GetValue(const Shape::Pair& p) const override
        {
            const double a = std::abs(p.first), b = std::abs(p.second);
            if (a <= 1.0 && b <= 1.0)
                return Foreground();
            if (a >= Extent() || b >= Extent())
                return Background();
            if (a >= 1.0 && b <= 1.0)
                return Ramp(a - 1.0);
            if (a <= 1.0 && b >= 1.0)
                return Ramp(b - 1.0);
            // With extent 3, (2, 2) lies 1.41 from the corner and is ramped, while (2.5, 2.5) lies
            // 2.12 away and is background although both coordinates are below 3.
            const double d = std::sqrt((a - 1.0) * (a - 1.0) + (b - 1.0) * (b - 1.0));
            return d >= Extent() - 1.0 ? Background() : Ramp(d);
        }
    };

    void Configure()
    {
        const SettingsEffectShapeMask& s = GetSettings();
        // Makes the next masked frame rebuild the normaliser even if its size has not changed;
        // otherwise new settings would be drawn with the old one.
        geometry_ = Conf::FrameInfo();
        foregroundOnly_ = s.IsForegroundOnly();
        backgroundOnly_ = s.IsBackgroundOnly();
        double t = 3.0;
        // Mode 0 takes the threshold as the extent itself; mode 1 divides it by the smaller of
        // width and height, so 300 with 200 x 100 gives 3.
        if (s.GetThresholdMode() == 0)
            t = s.GetThreshold();
        else if (s.GetThresholdMode() == 1)
            t = s.GetThreshold() / std::min(s.GetWidth(), s.GetHeight());
        // Another shape keeps the evaluator there is.
        if (s.GetShape() == Shape::Circle || s.GetShape() == Shape::Ellipse)
            evaluator_ = std::make_unique<ImplEllipse>(s, t);
        else if (s.GetShape() == Shape::Square || s.GetShape() == Shape::Rectangle)
            evaluator_ = std::make_unique<ImplRectangle>(s, t);
    }

    const OneInputEffectPtr resizer_;
    std::unique_ptr<Impl> evaluator_;
    Shape::Normalizer normalize_;
    Conf::FrameInfo geometry_;
    bool foregroundOnly_ = false;
    bool backgroundOnly_ = false;
};

} // namespace

OneInputEffectPtr CreateShapeMask(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new ShapeMask(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
