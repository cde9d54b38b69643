#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectMidEqualizer.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The median of each of the three colour channels of a BGR or BGRA matrix.
std::array<int, 3> Medians(const cv::Mat& bgr)
{
    std::array<std::array<std::uint64_t, 256>, 3> histogram{};
    const int step = int(bgr.elemSize());
    for (int y = 0; y < bgr.rows; ++y) {
        const std::uint8_t* p = bgr.ptr<std::uint8_t>(y);
        for (int x = 0; x < bgr.cols; ++x, p += step)
            for (int c = 0; c < 3; ++c)
                ++histogram[c][p[c]];
    }
    const std::uint64_t half = (std::uint64_t(bgr.rows) * bgr.cols + 1) / 2;
    std::array<int, 3> medians{};
    for (int c = 0; c < 3; ++c) {
        std::uint64_t sum = 0;
        int level = 0;
        while (level < 255 && (sum += histogram[c][level]) < half)
            ++level;
        medians[c] = level;
    }
    return medians;
}

// The gamma that carries level `from` to level `to`, both kept off the ends of the range.
double GammaBetween(int from, int to)
{
    const double f = std::clamp(from, 1, 254) / 255.0, t = std::clamp(to, 1, 254) / 255.0;
    return std::log(t) / std::log(f);
}

// Gives each colour channel of the first input a gamma that moves its median onto the
// second input's median: the mid-tones match while black and white stay. The result is a
// new frame in the first input's format.
class MidEqualizer final : public TwoInputEffect<SettingsEffectMidEqualizer>
{
public:
    using TwoInputEffectFrame::TwoInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& first, const ConstFramePtr& second) override
    {
        const boost::intrusive_ptr<const IDataVideo> reference = InFormat(second, PIX_FMT_BGR24, Frames());
        const std::array<int, 3> target = Medians(PlaneMat(reference->GetConstPlane(0), 3));
        first = ProcessInBgr(*first, Frames(), [&](cv::Mat& bgr) {
            const std::array<int, 3> own = Medians(bgr);
            std::array<std::array<std::uint8_t, 256>, 3> tables{};
            for (int c = 0; c < 3; ++c) {
                const double gamma = GammaBetween(own[c], target[c]);
                for (int i = 0; i < 256; ++i)
                    tables[c][i] = cv::saturate_cast<std::uint8_t>(255.0 * std::pow(i / 255.0, gamma));
            }
            ForEachPixel(bgr, [&](std::uint8_t* p) {
                for (int c = 0; c < 3; ++c)
                    p[c] = tables[c][p[c]];
            });
        });
    }
};

} // namespace

TwoInputPtr CreateMidEqualizer(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new MidEqualizer(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
