/*
 * Runs the three neural-network effects end to end on small networks copied into a folder of the
 * running test. The usual path is to install a network, create an effect, hand it settings,
 * process a frame built from an OpenCV picture and compare the frame read back with a picture
 * computed here. Process takes the frame pointer by reference and may exchange it, so several
 * tests keep the raw pointer to see whether the caller still holds the same frame. A missing model
 * shows up at different calls: the processor reports it from Process, the fragmentor already from
 * SetSettings.
 */
#include "FilterNetFixture.h"

#include <FilterNet/DeepNeuralBase.h>

#include "../../FilterPack/tests/TestProgress.h"

#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectDeepNeuralPredictor.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/Statistics.h>

#include <glog/logging.h>

#include <opencv2/imgproc.hpp>

#include <mutex>
#include <vector>

namespace Zantro::Proc::NN::Testing {
namespace {

using GridGraph::Testing::TestProgress;
using FramePtr = boost::intrusive_ptr<IDataVideo>;

// Adds nothing to the fixture but a suite name of its own, which also becomes part of the
// temporary folder's name.
class DeepNeuralEffects : public FilterNetFixture
{};

// ---- Registration ---------------------------------------------------------------------------

TEST_F(DeepNeuralEffects, TheFactoryFindsAllThreeUnderDefault)
{
    for (const std::string* id :
         {&SettingsEffectDeepNeuralFragmentor::CLASS_ID, &SettingsEffectDeepNeuralPredictor::CLASS_ID,
          &SettingsEffectDeepNeuralProcessor::CLASS_ID}) {
        auto effect = Create(*id);
        ASSERT_TRUE(effect) << *id;
        EXPECT_EQ(effect->GetSettingsBase().GetClassId(), *id);
        const Core::Property statistic = effect->GetStatistic();
        // The implementation name in the statistics tells which module answered for DEFAULT: it
        // has to be the class id followed by _NN.
        const Core::Property* impl = statistic.GetChild(Core::PerformanceTimer::IMPL_NAME);
        ASSERT_TRUE(impl) << *id;
        EXPECT_EQ(impl->GetValue(), *id + "_NN");
    }
}

TEST_F(DeepNeuralEffects, ProcessBeforeSettingsNeedsSettingsAndLeavesTheFrame)
{
    for (const std::string* id :
         {&SettingsEffectDeepNeuralFragmentor::CLASS_ID, &SettingsEffectDeepNeuralPredictor::CLASS_ID,
          &SettingsEffectDeepNeuralProcessor::CLASS_ID}) {
        auto effect = Create(*id);
        FramePtr frame = ToFrame(Pattern(16, 16));
        // The raw pointer is kept for comparison only; frame goes on owning the object, so given
        // stays valid as long as Process does not exchange it.
        const IDataVideo* given = frame.get();
        try {
            effect->Process(frame);
            // Reached only when Process returns normally, so a missing exception fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << *id << " ran without settings";
        } catch (const EffectException& e) {
            EXPECT_EQ(Description(e), "Settings required") << *id;
        }
        EXPECT_EQ(frame.get(), given) << *id;
    }
}

// ---- Processor ------------------------------------------------------------------------------

struct ProcessorCase
{
    int width;
    int height;
    bool resized; // to the network's size and back
};

TEST_F(DeepNeuralEffects, TheProcessorGivesBackTheFrameThroughAnIdentityNetwork)
{
    const std::string path = Install("identity-3x8");
    // NetworkSide turns 64, 96 and 100 alike into 96. In these cases a frame is padded when
    // neither side has to shrink, and resized as soon as one does, as 1080 to 1056 in the last
    // case although 1920 grows to 1952.
    const ProcessorCase cases[] = {
        {96, 96, false},    // the network's own size
        {64, 64, false},    // padded to 96 x 96, cropped back
        {100, 100, true},   // resized to 96 x 96 and back
        {1920, 1080, true}, // 1952 x 1056: wider but lower, resized
    };
    const cv::Mat photo = Photo("astronaut.png");
    for (const ProcessorCase& c : cases) {
        // A new effect for each size, so that no case runs on a network loaded for the one before.
        auto processor = Create(SettingsEffectDeepNeuralProcessor::CLASS_ID);
        processor->SetSettings(SettingsEffectDeepNeuralProcessor(path));
        cv::Mat input;
        cv::resize(photo, input, cv::Size(c.width, c.height), 0, 0, cv::INTER_AREA);
        FramePtr frame = ToFrame(input);
        processor->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo().width, std::uint32_t(c.width));
        EXPECT_EQ(frame->GetFrameInfo().height, std::uint32_t(c.height));
        const cv::Mat output = ToMat(frame);
        if (!c.resized) {
            // Padding and cropping move pixels without mixing them, so the identity network has to
            // give back every byte exactly.
            EXPECT_EQ(MaxDifference(output, input), 0) << c.width << " x " << c.height;
        } else {
            // OpenCV's round trip through the network size, as the platform resizer scales:
            // by area where both sides shrink, else bicubic.
            const auto scale = [](const cv::Mat& from, cv::Size to) {
                cv::Mat scaled;
                const bool shrinks = to.width <= from.cols && to.height <= from.rows;
                cv::resize(from, scaled, to, 0, 0, shrinks ? cv::INTER_AREA : cv::INTER_CUBIC);
                return scaled;
            };
            // The way there and the way back choose their filter separately. 100 x 100 shrinks to
            // 96 x 96 by area and grows back bicubic; 1920 x 1080 is bicubic both ways, since one
            // side grows each time.
            const cv::Mat back =
                scale(scale(input, cv::Size(NetworkSide(c.width, 3072), NetworkSide(c.height, 3072))), input.size());
            // Two levels are allowed because the expected picture comes from OpenCV and the frame
            // from another resizer, which need not round alike.
            EXPECT_LE(MaxDifference(output, back), 2) << c.width << " x " << c.height;
        }
    }
}

TEST_F(DeepNeuralEffects, TheProcessorReloadsOnlyForAFrameOfAnotherSize)
{
    // The path stays the same throughout the test while the file behind it changes, so the output
    // shows which of the two networks is in memory.
    const std::string path = Install("identity-1x8");
    auto processor = Create(SettingsEffectDeepNeuralProcessor::CLASS_ID);
    const SettingsEffectDeepNeuralProcessor grey(1, 3072, 3072, path);
    processor->SetSettings(grey);
    // Each run gets a new frame but the same processor, so what the processor has loaded carries
    // over from one call to the next.
    const auto run = [&](const cv::Mat& input) {
        FramePtr frame = ToFrame(input);
        processor->Process(frame);
        return ToMat(frame);
    };
    cv::Mat input;
    // The settings ask for one channel, so a grey input can be compared directly with the grey
    // output.
    cv::cvtColor(Pattern(96, 96), input, cv::COLOR_BGR2GRAY);
    EXPECT_EQ(MaxDifference(run(input), input), 0);

    // Another network at the same path: the same description keeps the loaded one ...
    Install("one-minus-1x256");
    processor->SetSettings(grey);
    // The file now holds the inverting network; an unchanged picture therefore proves that setting
    // the same description again did not read it.
    EXPECT_EQ(MaxDifference(run(input), input), 0);

    // ... and a frame of another size runs the network at another size, so it loads again.
    cv::Mat other, inverted;
    // 96 x 96 ran at network size 96, while a side of 128 gives 160, and that change is what
    // forces the load.
    cv::cvtColor(Pattern(128, 128), other, cv::COLOR_BGR2GRAY);
    cv::bitwise_not(other, inverted);
    // One level of difference is allowed: the result of 1 - v is a float that is truncated to a
    // byte, so it can end just below the exact inverse.
    EXPECT_LE(MaxDifference(run(other), inverted), 1);
}

TEST_F(DeepNeuralEffects, TheProcessorTakesEveryFieldOfEqualSettings)
{
    const std::string path = Install("identity-3x8");
    auto processor = Create(SettingsEffectDeepNeuralProcessor::CLASS_ID);
    // These first settings share their path with the next ones. An effect that compared only the
    // path would drop the second call and keep three channels and the default limits.
    processor->SetSettings(SettingsEffectDeepNeuralProcessor(path));
    // Same path, one channel and a width limit of 64: a grey 64-wide result of a grey network.
    processor->SetSettings(SettingsEffectDeepNeuralProcessor(1, 64, 3072, path));
    const auto& stored = dynamic_cast<const SettingsEffectDeepNeuralProcessor&>(processor->GetSettingsBase());
    EXPECT_EQ(stored.GetChannels(), 1);
    EXPECT_EQ(stored.GetWidthLimit(), 64);

    const cv::Mat input = Pattern(96, 96);
    FramePtr frame = ToFrame(input);
    processor->Process(frame);
    // The input was BGR24, so the grey format shows that the new channel count reached the network
    // and the output frame.
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    // The limit of 64 narrows only the network's input; the frame comes back at its own width.
    EXPECT_EQ(frame->GetFrameInfo().width, 96u);
    cv::Mat grey;
    cv::cvtColor(input, grey, cv::COLOR_BGR2GRAY);
    // The width went to 64 and back through the resizer.
    EXPECT_LT(cv::norm(ToMat(frame), grey, cv::NORM_L1) / double(grey.total()), 16.0);
}

TEST_F(DeepNeuralEffects, TheProcessorReportsAMissingFileOnEveryCallAndKeepsTheFrame)
{
    const std::string path = (Folder() / "absent.dat").string();
    auto processor = Create(SettingsEffectDeepNeuralProcessor::CLASS_ID);
    // Setting a path that does not exist must not throw here, as the call stands outside the try
    // block; the error belongs to Process.
    processor->SetSettings(SettingsEffectDeepNeuralProcessor(path));
    // The second round shows that a failed load is not remembered as done: the same error has to
    // come again.
    for (int call = 0; call < 2; ++call) {
        FramePtr frame = ToFrame(Pattern(32, 32));
        const IDataVideo* given = frame.get();
        try {
            processor->Process(frame);
            ADD_FAILURE() << "call " << call << " ran without a model file";
        } catch (const FilterPackException& e) {
            // Code gives null for an exception without an error code, so this has to stop the test
            // before the pointer is followed.
            ASSERT_TRUE(Code(e));
            EXPECT_EQ(*Code(e), ResourceNotFound);
            EXPECT_EQ(Description(e), "Cannot find neuromodel file");
            // The path travels in an error field of its own, apart from the description, unlike
            // the fragmentor's message, which has it appended.
            const std::string* file = boost::get_error_info<TagFilename>(e);
            ASSERT_TRUE(file);
            EXPECT_EQ(*file, path);
        }
        EXPECT_EQ(frame.get(), given);
    }
}

TEST_F(DeepNeuralEffects, TheProcessorRejectsAnOutputShorterThanTheFrame)
{
    // This network gives a single value whatever the frame's size, far fewer than the 96 * 96 =
    // 9216 that a grey frame needs.
    const std::string path = Install("constant-half-1x256");
    auto processor = Create(SettingsEffectDeepNeuralProcessor::CLASS_ID);
    processor->SetSettings(SettingsEffectDeepNeuralProcessor(1, 3072, 3072, path));
    FramePtr frame = ToFrame(Pattern(96, 96));
    const IDataVideo* given = frame.get();
    try {
        processor->Process(frame);
        ADD_FAILURE() << "one value became a 96 x 96 frame";
    } catch (const FilterPackException& e) {
        ASSERT_TRUE(Code(e));
        EXPECT_EQ(*Code(e), ResourceCorrupted);
    }
    // The caller's pointer is unchanged, so the length has to be checked before the result
    // replaces the frame.
    EXPECT_EQ(frame.get(), given);
}

// ---- Predictor ------------------------------------------------------------------------------

TEST_F(DeepNeuralEffects, ThePredictorKeepsTheOutputsAndLeavesTheFrame)
{
    const std::string path = Install("constant-six-3x256");
    auto predictor = Create(SettingsEffectDeepNeuralPredictor::CLASS_ID);
    // Kept in a variable because the second half of the test changes its layer indices and sets it
    // again.
    SettingsEffectDeepNeuralPredictor settings(16, 16, 3, path);
    predictor->SetSettings(settings);
    FramePtr frame = ToFrame(Pattern(40, 30));
    // ToMat clones the pixels, so this copy would not follow a change made inside the frame. The
    // pointer check alone could not show such a change.
    const cv::Mat before = ToMat(frame);
    const IDataVideo* given = frame.get();
    predictor->Process(frame);
    EXPECT_EQ(frame.get(), given);
    EXPECT_EQ(MaxDifference(ToMat(frame), before), 0);
    // The outputs are stored in the effect's own copy of the settings, so they are read from
    // GetSettingsBase after Process and not from the local object.
    const auto& result =
        dynamic_cast<const SettingsEffectDeepNeuralPredictor&>(predictor->GetSettingsBase()).GetResult();
    ASSERT_EQ(result.size(), 1u);
    // Exact comparison of floats works here because all six values are sums of powers of two and
    // have no rounding error.
    EXPECT_EQ(result[0], (std::vector<float>{0.25f, -0.5f, 0.75f, 1.0f, -1.25f, 1.5f}));

    // New layer indices with the same model part are taken: layer 0 is the pooling.
    settings.SetLayerIndices({0});
    predictor->SetSettings(settings);
    // The new indices take effect with another run; the result then holds one vector of three
    // values in place of the six.
    predictor->Process(frame);
    const auto& pooled =
        dynamic_cast<const SettingsEffectDeepNeuralPredictor&>(predictor->GetSettingsBase()).GetResult();
    ASSERT_EQ(pooled.size(), 1u);
    EXPECT_EQ(pooled[0].size(), 3u);
}

// ---- Fragmentor -----------------------------------------------------------------------------

SettingsEffectDeepNeuralFragmentor Tiles(const std::string& path, int channels, int overlap, const CropInfo& crop)
{
    // Tiles are always 256 x 256 here, with the same overlap in both directions, so the step
    // between them depends on overlap and crop alone.
    return SettingsEffectDeepNeuralFragmentor(256, 256, channels, path, overlap, overlap, crop);
}

TEST_F(DeepNeuralEffects, TheFragmentorRebuildsAPhotoThroughAnIdentityNetwork)
{
    const std::string path = Install("identity-3x256");
    const cv::Mat photo = Photo("astronaut.png");
    // Without a crop the tiles are used whole; with 8 the border of each tile's output is cut away
    // and margins around the photo have to make up for it.
    for (const CropInfo& crop : {CropInfo(0, 0, 0, 0), CropInfo(8, 8, 8, 8)}) {
        auto fragmentor = Create(SettingsEffectDeepNeuralFragmentor::CLASS_ID);
        fragmentor->SetSettings(Tiles(path, 3, 32, crop));
        FramePtr frame = ToFrame(photo);
        fragmentor->Process(frame);
        EXPECT_LE(MaxDifference(ToMat(frame), photo), 1) << "crop " << crop.left;
    }
}

TEST_F(DeepNeuralEffects, TheFragmentorTakesNewOverlapsWithTheSameNetwork)
{
    const std::string path = Install("identity-3x256");
    auto fragmentor = Create(SettingsEffectDeepNeuralFragmentor::CLASS_ID);
    // One controller serves all three runs, so Maximum has to be set anew by each of them.
    const boost::intrusive_ptr<TestProgress> progress = new TestProgress;
    fragmentor->SetProgressController(progress);
    // The step is 256 less the overlap and both crops: 256 - 32 - 24 = 200 in the second case.
    // Three tiles then reach 256 + 2 * 200 = 656, short of 724, so a fourth is needed. The height
    // fits in one row of tiles.
    struct Case
    {
        int overlap;
        CropInfo crop;
        long long patches; // on 700 x 200
    };
    // Steps of 224, 200 and 192 across 700 pixels (724 with the margins).
    for (const Case& c : {Case{32, CropInfo(0, 0, 0, 0), 3}, Case{32, CropInfo(12, 12, 12, 12), 4},
                          Case{64, CropInfo(0, 0, 0, 0), 4}}) {
        // Only overlap and crop differ from the round before; the patch count shows that they are
        // taken although model and tile size stay equal.
        fragmentor->SetSettings(Tiles(path, 3, c.overlap, c.crop));
        const cv::Mat input = Pattern(700, 200);
        FramePtr frame = ToFrame(input);
        fragmentor->Process(frame);
        EXPECT_EQ(progress->Maximum(), c.patches) << "overlap " << c.overlap << " crop " << c.crop.left;
        EXPECT_LE(MaxDifference(ToMat(frame), input), 1) << "overlap " << c.overlap << " crop " << c.crop.left;
    }
}

// Keeps the fragmentor's verbose lines.
class LineSink : public google::LogSink
{
public:
    // The first name is the file's path, so it is searched for the fragmentor's name. The message
    // is not ended by a zero, hence its length is passed on.
    void send(google::LogSeverity, const char* file, const char*, int, const struct ::tm*, const char* message,
              size_t length) override
    {
        if (std::string(file).find("DeepNeuralFragmentor") != std::string::npos) {
            // glog may call a sink from whichever thread logs, so appending is guarded. The test
            // reads lines without the lock, but only after the sink is removed.
            std::lock_guard<std::mutex> lock(mutex_);
            lines.emplace_back(message, length);
        }
    }
    std::vector<std::string> lines;

private:
    std::mutex mutex_;
};

TEST_F(DeepNeuralEffects, TheFragmentorLogsEachPatchWithItsPercentage)
{
    const std::string path = Install("identity-3x256");
    auto fragmentor = Create(SettingsEffectDeepNeuralFragmentor::CLASS_ID);
    fragmentor->SetSettings(Tiles(path, 3, 32, CropInfo()));
    LineSink sink;
    // glog keeps just the pointer, so the sink has to be removed before it goes out of scope.
    google::AddLogSink(&sink);
    const int verbosity = FLAGS_v;
    // Verbose lines are written only up to the level in FLAGS_v, which is global to the process;
    // the old value is put back so that later tests log as before.
    FLAGS_v = 30;
    FramePtr frame = ToFrame(Pattern(600, 200));
    fragmentor->Process(frame);
    FLAGS_v = verbosity;
    google::RemoveLogSink(&sink);
    // Three tiles cover 600 pixels. The percentages are rounded, not truncated: two of three is
    // 66.7 and appears as 67.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"1 (3): 33%", "2 (3): 67%", "3 (3): 100%"}));
}

TEST_F(DeepNeuralEffects, AStopAfterTheFirstPatchLeavesTheFrameAsGiven)
{
    const std::string path = Install("identity-1x8");
    auto fragmentor = Create(SettingsEffectDeepNeuralFragmentor::CLASS_ID);
    const boost::intrusive_ptr<TestProgress> progress = new TestProgress(0);
    fragmentor->SetProgressController(progress);
    // The one-channel network would turn a finished result grey, so the BGR24 check below also
    // shows that no partial result was handed over.
    fragmentor->SetSettings(Tiles(path, 1, 32, CropInfo(8, 8, 8, 8)));
    const cv::Mat input = Pattern(600, 200);
    FramePtr frame = ToFrame(input);
    const IDataVideo* given = frame.get();
    // A stop is not an error: Process returns normally and the caller keeps the input.
    fragmentor->Process(frame);
    EXPECT_EQ(frame.get(), given);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_EQ(MaxDifference(ToMat(frame), input), 0);
    EXPECT_EQ(progress->Progress(), 0);
}

TEST_F(DeepNeuralEffects, TheFragmentorGivesAGreyResultForAOneChannelNetwork)
{
    const std::string path = Install("identity-1x8");
    auto fragmentor = Create(SettingsEffectDeepNeuralFragmentor::CLASS_ID);
    fragmentor->SetSettings(Tiles(path, 1, 32, CropInfo(8, 8, 8, 8)));
    // With margins the picture is 316 x 296, more than one tile in both directions, so rows as
    // well as columns of grey tiles are joined.
    const cv::Mat input = Pattern(300, 280);
    FramePtr frame = ToFrame(input);
    fragmentor->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    cv::Mat grey;
    cv::cvtColor(input, grey, cv::COLOR_BGR2GRAY);
    EXPECT_LE(MaxDifference(ToMat(frame), grey), 1);
}

TEST_F(DeepNeuralEffects, AFailedLoadKeepsTheEffectAsItWasAndIsRetried)
{
    const std::string path = (Folder() / "later.dat").string();
    auto fragmentor = Create(SettingsEffectDeepNeuralFragmentor::CLASS_ID);
    // The same object is set before and after the file exists, so the second call succeeds only if
    // the failed one was not taken as already done.
    const SettingsEffectDeepNeuralFragmentor settings = Tiles(path, 3, 32, CropInfo());
    try {
        fragmentor->SetSettings(settings);
        ADD_FAILURE() << "a missing network was loaded";
    } catch (const FilterPackException& e) {
        ASSERT_TRUE(Code(e));
        EXPECT_EQ(*Code(e), ResourceCorrupted);
        EXPECT_EQ(Description(e), "Cannot find neuromodel file: " + path);
    }
    // The failed call must not leave its path behind, or the effect would claim a network that it
    // never loaded.
    EXPECT_TRUE(
        dynamic_cast<const SettingsEffectDeepNeuralFragmentor&>(fragmentor->GetSettingsBase()).GetModelPath().empty());
    FramePtr frame = ToFrame(Pattern(300, 200));
    // Without accepted settings the effect refuses to run, and the frame remains usable for the
    // retry below.
    EXPECT_THROW(fragmentor->Process(frame), EffectException);

    // The file appears under the very path that failed before.
    Install("identity-3x256", "later.dat");
    fragmentor->SetSettings(settings);
    fragmentor->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 300u);
}

} // namespace
} // namespace Zantro::Proc::NN::Testing
