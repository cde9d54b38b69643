// The deep colorizer on tiny networks: the photo keeps its luma and takes the network's chroma
// scaled up to its size; a model that is missing or answers another length is an EffectException
// naming the model file.
#include "EffectsFixture.h"

#include <CoreIface/Exception.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <ProcIface/ProcException.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::Testing {
namespace {

class DeepColorizerTest : public EffectsFixture
{
protected:
    static std::string Folder(const char* name) { return std::string(COLORIZER_MODELS_DIR "/") + name; }

    cv::Mat Photo()
    {
        cv::Mat bgr = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png", cv::IMREAD_COLOR);
        EXPECT_FALSE(bgr.empty());
        return bgr;
    }
    cv::Mat YCrCb(const cv::Mat& bgr)
    {
        cv::Mat out;
        cv::cvtColor(bgr, out, cv::COLOR_BGR2YCrCb);
        return out;
    }
    static cv::Mat Channel(const cv::Mat& m, int c)
    {
        cv::Mat out;
        cv::extractChannel(m, out, c);
        return out;
    }
};

TEST_F(DeepColorizerTest, ThePhotoKeepsItsLumaAndTakesTheNetworksChroma)
{
    struct Case
    {
        const char* folder;
        int cb, cr; // the network's planes as bytes: value * 255, truncated
    } cases[] = {{"neutral", 127, 127}, {"tinted", 114, 140}};
    const cv::Mat photo = Photo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        for (PixFmt format : {PIX_FMT_BGR24, PIX_FMT_BGRA}) {
            cv::Mat pixels = photo;
            if (format == PIX_FMT_BGRA) {
                cv::cvtColor(photo, pixels, cv::COLOR_BGR2BGRA);
                pixels.col(7).setTo(cv::Scalar(1, 2, 3, 90));
            }
            const auto result = Run(SettingsEffectDeepColorizer(Folder(c.folder)), FrameOf(format, pixels));
            ASSERT_EQ(result->GetPixFmt(), format);
            cv::Mat out = Plane(*result, 0).clone();
            if (format == PIX_FMT_BGRA) {
                EXPECT_EQ(cv::norm(Channel(out, 3), Channel(pixels, 3), cv::NORM_INF), 0) << "alpha stays";
                cv::cvtColor(out, out, cv::COLOR_BGRA2BGR);
            }
            const cv::Mat before = YCrCb(photo), after = YCrCb(out);
            // Back to 8-bit colours the luma moves by rounding and by the colours that leave the gamut.
            cv::Mat lumaOff;
            cv::absdiff(Channel(before, 0), Channel(after, 0), lumaOff);
            EXPECT_LT(cv::mean(lumaOff)[0], 2.0) << "the luma is the photo's";
            EXPECT_NEAR(cv::mean(Channel(after, 2))[0], c.cb, 3.0);
            EXPECT_NEAR(cv::mean(Channel(after, 1))[0], c.cr, 3.0);
        }
    }
}

TEST_F(DeepColorizerTest, AMissingModelOrAnotherLengthIsAnErrorNamingTheFile)
{
    for (const char* folder : {"short", "missing"}) {
        SCOPED_TRACE(folder);
        try {
            Run(SettingsEffectDeepColorizer(Folder(folder)), FrameOf(PIX_FMT_BGR24, Photo()));
            FAIL() << "no error";
        } catch (const EffectException& error) {
            EXPECT_NE(GetDescription(error).find(Folder(folder) + "/DeepChromatron.dat"), std::string::npos)
                << GetDescription(error);
        }
    }
}

} // namespace
} // namespace Zantro::Proc::Testing
