#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectColorBalance.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Brightness, contrast and gamma as one table over full-range levels.
double Level(double v, const SettingsEffectColorBalance& s)
{
    v = std::pow(v / 255.0, std::pow(4.0, -s.GetGamma() / 100.0)) * 255.0;
    const double c = std::clamp(s.GetContrast(), -100, 100);
    const double factor = c >= 0 ? 1.0 + c / 50.0 : 1.0 + c / 100.0;
    v = (v - 127.5) * factor + 127.5;
    return v + s.GetBrightness() * 1.28;
}

cv::Mat LevelTable(const SettingsEffectColorBalance& s, bool limited)
{
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        double v = limited ? (i - 16) * 255.0 / 219.0 : i;
        v = Level(std::clamp(v, 0.0, 255.0), s);
        if (limited)
            v = 16.0 + std::clamp(v, 0.0, 255.0) * 219.0 / 255.0;
        table.at<std::uint8_t>(i) = cv::saturate_cast<std::uint8_t>(v);
    }
    return table;
}

// Turns the chroma of every pixel by the hue angle: a planar frame on its chroma planes (in
// place), an RGB frame by the same turn as a matrix on its colours (a new frame).
boost::intrusive_ptr<IDataVideo> TurnHue(const boost::intrusive_ptr<IDataVideo>& frame, int degrees,
                                         const IFactoryDataVideo& frames)
{
    const double a = degrees * CV_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const PixFmtDescription& d = Describe(frame->GetPixFmt());
    if (IsLumaChroma(d)) {
        std::vector<cv::Mat> chroma{PlaneMat(frame->GetPlane(1)), PlaneMat(frame->GetPlane(2))};
        cv::Mat uv;
        cv::merge(chroma, uv);
        const cv::Matx23f turn(float(c), float(-s), float(128 * (1 - c + s)), float(s), float(c),
                               float(128 * (1 - c - s)));
        cv::transform(uv, uv, turn);
        cv::split(uv, chroma);
        return frame;
    }
    if (!d.IsRgb())
        return frame;
    // RGB -> full-range chroma, turned, and back; the columns act on B, G, R.
    const cv::Matx33d toYuv(0.114, 0.587, 0.299, 0.5, -0.331264, -0.168736, -0.081312, -0.418688, 0.5);
    const cv::Matx33d turn(1, 0, 0, 0, c, -s, 0, s, c);
    const cv::Matx33d m = toYuv.inv() * turn * toYuv;
    return ProcessInBgr(*frame, frames, [&](cv::Mat& bgr) {
        cv::Matx44f full = cv::Matx44f::eye();
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                full(r, k) = float(m(r, k));
        if (bgr.channels() == 4)
            cv::transform(bgr, bgr, full);
        else
            cv::transform(bgr, bgr, cv::Matx33f(full.get_minor<3, 3>(0, 0)));
    });
}

// The saturation around the BT.601 luma and the gammas of the three channels, on the colours.
boost::intrusive_ptr<IDataVideo> BalanceColours(const IDataVideo& frame, const SettingsEffectColorBalance& s,
                                                const IFactoryDataVideo& frames)
{
    const float weight = float(std::clamp(s.GetGammaWeight(), 0, 100)) / 100.0f;
    cv::Mat tables(1, 256, CV_8UC3);
    const int gammas[3] = {s.GetGammaBlue(), s.GetGammaGreen(), s.GetGammaRed()};
    for (int i = 0; i < 256; ++i) {
        for (int k = 0; k < 3; ++k) {
            const double v = std::pow(i / 255.0, std::pow(4.0, -std::clamp(gammas[k], -100, 100) / 100.0)) * 255.0;
            tables.at<cv::Vec3b>(i)[k] = cv::saturate_cast<std::uint8_t>(v + (i - v) * weight);
        }
    }
    const float saturation = 1.0f + float(std::clamp(s.GetSaturation(), -100, 100)) / 100.0f;
    // out = luma + (c - luma) * saturation, the columns acting on B, G, R.
    cv::Matx33f mix;
    const float luma[3] = {0.114f, 0.587f, 0.299f};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            mix(r, k) = luma[k] * (1.0f - saturation) + (r == k ? saturation : 0.0f);
    return ProcessColoursInBgr(frame, frames, [&](cv::Mat& bgr) {
        LookUp(bgr, tables, bgr);
        cv::transform(bgr.clone(), bgr, mix);
    });
}

class ColorBalance final : public OneInputEffect<SettingsEffectColorBalance>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectColorBalance& s = GetSettings();
        const boost::intrusive_ptr<const IDataVideo> source = WithoutPalette(frame, Frames());
        const PixFmtDescription& d = Describe(source->GetPixFmt());
        const bool limited = IsLumaChroma(d) && (d.GetFlags() & PixFmtDescription::FLAG_FULL_RANGE) == 0;
        // MapLevels writes every sample: the new frame needs no clearing first.
        boost::intrusive_ptr<IDataVideo> result =
            Frames().CreateFrameToOverwrite(source->GetPixFmt(), source->GetFrameInfo());
        MapLevels(*source, *result, LevelTable(s, limited));
        if (s.GetHue() % 360 != 0)
            result = TurnHue(result, s.GetHue(), Frames());
        if (s.HasColourAmounts())
            result = BalanceColours(*result, s, Frames());
        frame = result;
    }
};

} // namespace

OneInputPtr CreateColorBalance(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new ColorBalance(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
