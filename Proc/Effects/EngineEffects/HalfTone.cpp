#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectHalfTone.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Half tone on white paper: every cell of the grid becomes a dot of the cell's mean colour
// (cv::resize by area) whose area grows with the cell's darkness; a black cell is covered.
class HalfTone final : public OneInputEffect<SettingsEffectHalfTone>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const int cell = std::clamp(GetSettings().GetCellSize(), 2, 256);
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            const int columns = (bgr.cols + cell - 1) / cell, rows = (bgr.rows + cell - 1) / cell;
            cv::Mat means;
            cv::resize(bgr, means, cv::Size(columns, rows), 0, 0, cv::INTER_AREA);
            bgr.setTo(cv::Scalar::all(255));
            // Dots stay within their own cell's band of rows, so bands are drawn in parallel.
            ForRowRanges(rows, [&](int first, int count) {
                for (int j = first; j < first + count; ++j) {
                    const int top = j * cell, height = std::min(cell, bgr.rows - top);
                    cv::Mat band = bgr.rowRange(top, top + height);
                    for (int i = 0; i < columns; ++i) {
                        const cv::Vec3b m = means.at<cv::Vec3b>(j, i);
                        const double darkness = 1.0 - (0.114 * m[0] + 0.587 * m[1] + 0.299 * m[2]) / 255.0;
                        const int radius = int(std::lround(cell * 0.7072 * std::sqrt(darkness) * 16));
                        if (radius == 0)
                            continue;
                        const cv::Point centre(int(std::lround((i * cell + cell / 2.0) * 16)),
                                               int(std::lround(cell / 2.0 * 16)));
                        cv::circle(band, centre, radius, cv::Scalar(m[0], m[1], m[2]), cv::FILLED, cv::LINE_AA, 4);
                    }
                }
            });
        });
    }
};

} // namespace

OneInputPtr CreateHalfTone(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new HalfTone(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
