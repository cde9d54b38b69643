#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectCompose.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The compose operators, on samples a (first frame) and b (second) scaled to 0..1.
enum Operator
{
    Multiply = 1,   // a b
    Screen = 2,     // 1 - (1 - a)(1 - b)
    Overlay = 3,    // 2ab below a = 1/2, else 1 - 2(1 - a)(1 - b)
    Darken = 4,     // min(a, b)
    Lighten = 5,    // max(a, b)
    Difference = 6, // |a - b|
    Plus = 7,       // min(a + b, 1)
    ColorDodge = 8, // min(a / (1 - b), 1)
    ColorBurn = 9,  // 1 - min((1 - a) / b, 1)
};

std::uint8_t Compose(int op, int a, int b)
{
    const double x = a / 255.0, y = b / 255.0;
    double r = 0.0;
    switch (op) {
    case Multiply:
        r = x * y;
        break;
    case Screen:
        r = 1.0 - (1.0 - x) * (1.0 - y);
        break;
    case Overlay:
        r = x < 0.5 ? 2.0 * x * y : 1.0 - 2.0 * (1.0 - x) * (1.0 - y);
        break;
    case Darken:
        r = std::min(x, y);
        break;
    case Lighten:
        r = std::max(x, y);
        break;
    case Difference:
        r = std::abs(x - y);
        break;
    case Plus:
        r = std::min(x + y, 1.0);
        break;
    case ColorDodge:
        r = y >= 1.0 ? 1.0 : std::min(x / (1.0 - y), 1.0);
        break;
    case ColorBurn:
        r = y <= 0.0 ? (x >= 1.0 ? 1.0 : 0.0) : 1.0 - std::min((1.0 - x) / y, 1.0);
        break;
    }
    return std::uint8_t(std::lround(r * 255.0));
}

// Lays the second frame (of the first's size) on the first by an operator, colour by colour in
// RGB (grey for a grey first frame); the first frame keeps its format and its alpha.
class ComposeEffect final : public TwoInputEffect<SettingsEffectCompose>
{
public:
    using TwoInputEffectFrame::TwoInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& first, const ConstFramePtr& second) override
    {
        const int op = int(GetSettings().GetOperator());
        if (op < Multiply || op > ColorBurn)
            Fail("Unknown compose operator " + std::to_string(op));
        RequireSameSize(*first, *second, "The two frames to compose");
        cv::Mat table(256, 256, CV_8U);
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                table.at<std::uint8_t>(a, b) = Compose(op, a, b);
        const PixFmtDescription& d = Describe(first->GetPixFmt());
        const bool grey = !d.IsRgb() && !d.IsPlanar() && !IsPalette(d);
        const auto apply = [&](cv::Mat& pixels, const cv::Mat& over) {
            const int channels = std::min(pixels.channels(), 3);
            ForRowRanges(pixels.rows, [&](int y0, int n) {
                for (int y = y0; y < y0 + n; ++y) {
                    std::uint8_t* p = pixels.ptr<std::uint8_t>(y);
                    const std::uint8_t* q = over.ptr<std::uint8_t>(y);
                    for (int x = 0; x < pixels.cols; ++x)
                        for (int c = 0; c < channels; ++c)
                            p[x * pixels.channels() + c] =
                                table.at<std::uint8_t>(p[x * pixels.channels() + c], q[x * channels + c]);
                }
            });
        };
        if (grey) {
            const auto over = InFormat(second, PIX_FMT_GRAY8, Frames());
            FramePtr result = first->Clone(IDataVideo::CLONE_DEEP);
            cv::Mat pixels = PlaneMat(result->GetPlane(0));
            apply(pixels, PlaneMat(over->GetConstPlane(0)));
            first = result;
            return;
        }
        const auto over = InFormat(WithoutPalette(second, Frames()), PIX_FMT_BGR24, Frames());
        const cv::Mat o = PlaneMat(over->GetConstPlane(0), 3);
        first = ProcessInBgr(*first, Frames(), [&](cv::Mat& bgr) { apply(bgr, o); });
    }
};

} // namespace

TwoInputPtr CreateCompose(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new ComposeEffect(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
