/*
 * Runs each model class on a small network with known output and checks how it turns the raw
 * values into its own kind of result. Run covers the common case: it installs the network under
 * the pack name, creates the model and processes one evenly coloured frame. Two tests use a real
 * photo instead, to check what the network is fed. The tagger tests also read the tag list, since
 * a score gets its name by its position there.
 */
#include "NeuralFixture.h"

#include <Neural/Resource.h>

#include <ConfStore/SimplePropertyConfig.h>
#include <LensAideUtil/LensAideUtil.h>
#include <Paramstore/Color.h>
#include <TestSupport/LogCapture.h>

#include <CoreIface/Property.h>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Neural;
using Zantro::Proc::Neural::Testing::NeuralFixture;
using Zantro::Proc::Neural::Testing::NeuralPtr;
using Zantro::Proc::Neural::Testing::ResultPtr;
using Item = DownloadableResourse;

class ModelClasses : public NeuralFixture
{
protected:
    // The result of type's model, installed from model, on a frame of width x height.
    static ResultPtr Run(NeuralType type, DownloadableResourse::Item item, const std::string& model,
                         std::uint32_t width = 300, std::uint32_t height = 200)
    {
        // Has to come before Create, which looks for the model file at once. The item must be the
        // one that the model type loads.
        Install(model, item);
        NeuralPtr neural = Create(type);
        EXPECT_TRUE(neural);
        auto frame = NewFrame(PIX_FMT_BGR24, width, height);
        frame->Fill(Color(40, 120, 200));
        // The model is destroyed on return while the caller goes on reading the result, so a
        // result may not refer back to its model.
        return ResultPtr(neural->Process(frame));
    }

    static std::vector<std::string> TagNames()
    {
        // Must run before the tag list can be looked up as a resource.
        LensAideUtil::InitializeResources();
        std::vector<std::string> names;
        ConfStore::SimplePropertyConfig(ioPath(Resource::GetName(Resource::AutoTag)))
            .Parse([&](const Core::Property& p) {
                // Names are kept in file order, because the position is what links a name to a
                // score. Returning true lets the parser go on to the next entry.
                names.push_back(p.GetName());
                return true;
            });
        return names;
    }
};

TEST_F(ModelClasses, AdjusterReturnsTheWholeOutput)
{
    const ResultPtr result = Run(Adjuster, Item::DeepAdjuster256, "constant-six-3x256");
    // These values are exact in binary, so plain equality works. Negative values and values above
    // 1 must come through unclamped.
    EXPECT_EQ(result->GetFloatVectorResult(), (std::vector<float>{0.25f, -0.5f, 0.75f, 1.0f, -1.25f, 1.5f}));
}

TEST_F(ModelClasses, AlignerMapsTheAngleToTheFramesProportions)
{
    const struct
    {
        const char* model;
        std::uint32_t width, height;
        double degrees;
        double tolerance;
    } cases[] = {
        {"constant-half-1x256", 256, 256, 0.0, 1e-12},     {"constant-half-1x256", 640, 200, 0.0, 1e-12},
        {"constant-zero-1x256", 300, 300, -13.2463, 1e-9}, {"constant-one-1x256", 300, 300, 13.2463, 1e-9},
        {"constant-one-1x256", 600, 300, 6.7137, 1e-3},    {"constant-zero-1x256", 300, 600, -25.2111, 1e-3},
    };
    for (const auto& c : cases) {
        const ResultPtr result = Run(Aligner, Item::DeepAligner, c.model, c.width, c.height);
        EXPECT_NEAR(result->GetDouble(), c.degrees, c.tolerance) << c.model << " " << c.width << "x" << c.height;
    }
}

TEST_F(ModelClasses, ColorizerTruncatesAndClampsToBytes)
{
    const ResultPtr result = Run(Colorizer, Item::DeepChromatron, "colorizer-1x256");
    EXPECT_EQ(result->GetUint8VectorResult(), (std::vector<std::uint8_t>{0, 254, 255}));
}

TEST_F(ModelClasses, HazeDetectorRoundsHalvesAwayFromZero)
{
    // 0.49 rounds to 0 and means no haze. Rounding halves to even would turn both 0.5 and -0.5
    // into 0; here they become 1 and -1, and either counts as haze.
    const std::pair<const char*, bool> cases[] = {
        {"haze-049-3x256", false}, {"haze-050-3x256", true}, {"haze-neg050-3x256", true}};
    for (const auto& [model, haze] : cases)
        EXPECT_EQ(Run(HazeDetector, Item::DeepHazeDetector256, model)->GetBool(), haze) << model;
}

TEST_F(ModelClasses, HorizonDetectorComparesLastWithFirst)
{
    // With a single value, last and first are the same one and the answer is still true, so
    // equality counts as a horizon.
    const std::pair<const char*, bool> cases[] = {
        {"horizon-one-1x256", true}, {"horizon-rising-1x256", true}, {"horizon-falling-1x256", false}};
    for (const auto& [model, horizon] : cases)
        EXPECT_EQ(Run(HorizonDetector, Item::DeepHorizonDetector, model)->GetBool(), horizon) << model;
}

TEST_F(ModelClasses, SegmentationReturnsTheWholeMask)
{
    const std::vector<float> mask = Run(Segmentation, Item::RiriDuzavavid512, "map-3x512")->GetFloatVectorResult();
    // The mask keeps the network's 512 x 512 size and is not scaled back to the 300 x 200 frame.
    EXPECT_EQ(mask, std::vector<float>(512 * 512, 0.25f));
}

// The score model averages the patch: the photo brought to 224 x 224 as the resizer does it.
TEST_F(ModelClasses, ImageQualityAssessmentScoresThePhotosPatch)
{
    const cv::Mat photo = Photo("coffee.png");
    cv::Mat patch;
    cv::resize(photo, patch, cv::Size(224, 224), 0, 0, cv::INTER_AREA);
    const cv::Scalar means = cv::mean(patch);
    // Averaging all three channels makes the BGR or RGB order irrelevant; dividing by 255 brings
    // the mean to the 0 to 1 range of the network's input.
    const double expected = (means[0] + means[1] + means[2]) / 3.0 / 255.0;

    Install("mean-score-3x224", Item::ImageQualityAssessment);
    NeuralPtr neural = Create(ImageQualityAssessment);
    auto frame = ToFrame(photo);
    // The model sums 50176 samples in single precision.
    EXPECT_NEAR(ResultPtr(neural->Process(frame))->GetDouble(), expected, 1e-4);
}

// The identity model hands back the input blob: the resized photo over 255, planar RGB.
TEST_F(ModelClasses, IdentityModelSeesThePhotoResizedToItsPatch)
{
    const cv::Mat photo = Photo("coffee.png");
    cv::Mat patch;
    cv::resize(photo, patch, cv::Size(256, 256), 0, 0, cv::INTER_AREA);

    // The adjuster is used because it returns the network's output unchanged.
    Install("identity-3x256", Item::DeepAdjuster256);
    NeuralPtr neural = Create(Adjuster);
    auto frame = ToFrame(photo);
    // Kept to show that Process neither swaps the caller's frame for the resized one nor, with the
    // width check, shrinks it in place.
    const auto* original = frame.get();
    const std::vector<float> values = ResultPtr(neural->Process(frame))->GetFloatVectorResult();
    EXPECT_EQ(frame.get(), original);
    EXPECT_EQ(frame->GetFrameInfo().width, std::uint32_t(photo.cols));

    // Guards the indexing below: three planes of 65536 values make 196608.
    ASSERT_EQ(values.size(), 3u * 256 * 256);
    const std::size_t planeSize = 256 * 256;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            for (int plane = 0; plane < 3; ++plane) {
                // OpenCV stores BGR, so plane 0, red, is channel 2.
                const float expected = patch.at<cv::Vec3b>(y, x)[2 - plane] / 255.0f;
                // The index skips whole planes, then rows: plane 1, y 2, x 3 is 65536 + 512 + 3 =
                // 66051. The tolerance allows one byte step of difference in resizing, and ASSERT
                // stops at the first mismatch instead of reporting thousands.
                ASSERT_NEAR(values[std::size_t(plane) * planeSize + std::size_t(y * 256 + x)], expected, 1.0 / 255)
                    << "plane " << plane << " at " << x << "," << y;
            }
}

TEST_F(ModelClasses, AutoTaggerNamesTheScoresAboveTheThreshold)
{
    const std::vector<std::string> names = TagNames();
    // The test reads names[0] and names[2].
    ASSERT_GE(names.size(), 3u);
    const NeuralResult::AutoTaggerResult result =
        Run(AutoTagger, Item::AutoTagger, "tagger-3x256")->GetAutoTaggerResult();
    // The score 0.1 gets no tag but stays in scores, so tags and scores do not line up index by
    // index.
    EXPECT_EQ(result.tags, (std::vector<std::string>{names[0], names[2]}));
    // The scores come from layer 68, not from the model's own output (half of them).
    EXPECT_EQ(result.scores, (std::vector<float>{0.9f, 0.1f, 0.708f}));
}

TEST_F(ModelClasses, AutoTaggerSkipsScoresWithoutAName)
{
    const std::vector<std::string> names = TagNames();
    // The unnamed scores have to lie beyond the end of the list. With 57 names or more, one of
    // them could get a name and the count in the warning would be wrong.
    ASSERT_LT(names.size(), 57u) << "the test model scores more tags than the list names";
    // Must exist before the model runs, or the warning would be missed.
    Zantro::Testing::LogCapture log;
    const NeuralResult::AutoTaggerResult result =
        Run(AutoTagger, Item::AutoTagger, "tagger-long-3x256")->GetAutoTaggerResult();
    EXPECT_EQ(result.tags, std::vector<std::string>{names[0]});
    // All 60 scores are returned, including those that have no name.
    EXPECT_EQ(result.scores.size(), 60u);
    const auto warnings = log.Lines(google::GLOG_WARNING);
    // Both unnamed tags share one warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("2 tags without a name"), std::string::npos) << warnings[0];
}

TEST_F(ModelClasses, AutoTaggerReadsTheDefaultFolderWhateverItIsGiven)
{
    // Goes to the libraries folder, so creation can succeed below just because the folder passed
    // in is ignored.
    Install("tagger-3x256", Item::AutoTagger);
    EXPECT_TRUE(Create(AutoTagger, "/nonexistent/models"));
}

} // namespace
