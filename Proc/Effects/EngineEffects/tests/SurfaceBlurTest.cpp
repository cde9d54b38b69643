// The surface blur the skin and wrinkle brushes smooth with: grain and fine lines flatten, edges
// keep their place and bring no halo; a guided filter of each channel by itself, the OpenCV one
// at full size, is the oracle of the result.

#include "EffectsFixture.h"

#include <Paramstore/SettingsEffectBlur.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc/edge_filter.hpp>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;

namespace {

class SurfaceBlur : public EffectsFixture
{
protected:
    cv::Mat Blur(const cv::Mat& bgr, SettingsEffectBlur::Algorithm algorithm, double deviation)
    {
        SettingsEffectBlur settings(algorithm);
        settings.SetDevX(deviation);
        boost::intrusive_ptr<IDataVideo> frame = FrameOf(PIX_FMT_BGR24, bgr);
        One(settings)->Process(frame);
        return Plane(*frame, 0).clone();
    }
};

TEST_F(SurfaceBlur, MatchesAGuidedFilterOfEachChannelOnAFace)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(photo.empty());
    const cv::Mat face = photo(cv::Rect(120, 20, 240, 240)).clone();
    for (const double deviation : {8.0, 25.0, 100.0}) {
        SCOPED_TRACE(deviation);
        const int radius = int(std::lround(deviation / 4));
        std::vector<cv::Mat> channels;
        cv::split(face, channels);
        for (cv::Mat& c : channels)
            cv::ximgproc::guidedFilter(c.clone(), c.clone(), c, radius, 16.0 * 16.0, -1);
        cv::Mat expected, difference;
        cv::merge(channels, expected);
        cv::absdiff(Blur(face, SettingsEffectBlur::ALGORITHM_SURFACE, deviation), expected, difference);
        EXPECT_LT(cv::mean(difference.reshape(1))[0], 2.0);
    }
}

TEST_F(SurfaceBlur, FlattensGrainAndKeepsAnEdgeWithoutAHalo)
{
    // Dark hair beside bright skin, both with a grain.
    cv::Mat picture(120, 160, CV_8UC3);
    picture.colRange(0, 80).setTo(cv::Scalar(40, 50, 60));
    picture.colRange(80, 160).setTo(cv::Scalar(190, 205, 233));
    cv::Mat grain(picture.size(), CV_32FC3), noisy;
    cv::RNG(7).fill(grain, cv::RNG::NORMAL, 0, 4);
    picture.convertTo(noisy, CV_32FC3);
    noisy += grain;
    noisy.convertTo(noisy, CV_8UC3);

    const cv::Mat surface = Blur(noisy, SettingsEffectBlur::ALGORITHM_SURFACE, 25);
    const cv::Mat gaussian = Blur(noisy, SettingsEffectBlur::ALGORITHM_GAUSSIAN, 25);
    const auto grey = [](const cv::Mat& bgr) {
        cv::Mat g;
        cv::cvtColor(bgr, g, cv::COLOR_BGR2GRAY);
        return g;
    };
    const cv::Mat before = grey(noisy), after = grey(surface), blurred = grey(gaussian);
    // Columns 4 pixels from the edge on either side, and the middle of the bright side.
    for (const int column : {76, 84}) {
        SCOPED_TRACE(column);
        const double kept = cv::mean(before.col(column))[0];
        EXPECT_NEAR(cv::mean(after.col(column))[0], kept, 3.0) << "no halo";
        EXPECT_GT(std::abs(cv::mean(blurred.col(column))[0] - kept), 20.0) << "a Gaussian would leave one";
    }
    cv::Scalar mean, spreadBefore, spreadAfter;
    cv::meanStdDev(before(cv::Rect(100, 10, 40, 100)), mean, spreadBefore);
    cv::meanStdDev(after(cv::Rect(100, 10, 40, 100)), mean, spreadAfter);
    EXPECT_LT(spreadAfter[0], 0.4 * spreadBefore[0]) << "the grain flattens";
}

} // namespace
