// The deep effects through the factory, on tiny networks made at build time under the file
// names of the download table: each test folder's networks give outputs a test can predict.

#include "../DeepAdjustment.h"
#include "FilterPackFixture.h"

#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepAligner.h>
#include <EffectParams/SettingsEffectDeepDenoiser.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectDeepLumaUpscaler.h>
#include <EffectParams/SettingsEffectDeepMotionDeblurer.h>
#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <EffectParams/SettingsEffectDeepRestorerEx.h>
#include <EffectParams/SettingsEffectDeepSuperResolutor.h>
#include <EffectParams/SettingsEffectEdgeRemove.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <EffectParams/SettingsEffectStitcher.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Neural/CreateNeural.h>
#include <Neural/NeuralBase.h>
#include <Neural/NeuralResult.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <ProcIface/DataVideoCopy.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/ProgressControllerStub.h>
#include <CoreIface/RefCounted.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Testing;
using FramePtr = boost::intrusive_ptr<IDataVideo>;

// The fixture makes small frames and reference results. Many tests run the effect under test, then
// repeat its work step by step with Network or Converted and compare bytes, so they need no stored
// pictures.
class DeepEffects : public FilterPackFixture
{
protected:
    // Joins the path without looking at the disk, so a test can also name a folder that does not
    // exist and watch the effect fail on it.
    static std::string Folder(const std::string& name) { return std::string(DEEP_TEST_MODELS_DIR) + "/" + name; }

    static boost::intrusive_ptr<IDataVideo> Uniform(PixFmt format, std::uint8_t value, std::uint32_t side = 64)
    {
        auto frame = NewFrame(format, side, side);
        for (int p = 0; p < frame->GetPlaneCount(); ++p) {
            const PlaneWritable plane = frame->GetPlane(std::uint8_t(p));
            // Plane by plane and row by row, so the fill works for planar formats too and relies
            // on no particular distance between rows.
            for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
                std::memset(plane.GetOffsetPtr(0, y), value, plane.GetWidth());
        }
        return frame;
    }

    // A 64 x 64 frame of one colour, given as blue, green, red.
    static boost::intrusive_ptr<IDataVideo> Colour(std::uint8_t b, std::uint8_t g, std::uint8_t r)
    {
        auto frame = NewFrame(PIX_FMT_BGR24, 64, 64);
        const PlaneWritable plane = frame->GetPlane(0);
        for (std::uint32_t y = 0; y < 64; ++y)
            for (std::uint32_t x = 0; x < 64; ++x) {
                // Three bytes per pixel, so pixel x starts at byte 3 * x of the row.
                std::uint8_t* px = plane.GetOffsetPtr(3 * x, y);
                px[0] = b, px[1] = g, px[2] = r;
            }
        return frame;
    }

    // frame through a network of folder as the whole-frame neural effect runs it.
    static FramePtr Network(const std::string& folder, const std::string& model, FramePtr frame, int channels = 3)
    {
        // The parameter is a copy of the pointer only, and the pixels are shared with the caller.
        // Without the deep clone the run would overwrite the caller's input, which tests still
        // compare with afterwards.
        frame = frame->Clone(IDataVideo::CLONE_DEEP);
        // The limit of 3072 a side is far above the 64 x 64 frames used here. The model name gets
        // the same ".dat" ending that the front ends are expected to add.
        const SettingsEffectDeepNeuralProcessor s(channels, 3072, 3072, Folder(folder) + "/" + model + ".dat");
        EffectFactory()->CreateEffect(s.GetClassId(), ImplNames::DEFAULT, &s)->Process(frame);
        return frame;
    }

    static boost::intrusive_ptr<IDataVideo> Converted(boost::intrusive_ptr<IDataVideo> frame, PixFmt format)
    {
        // Cloned for the same reason as in Network: the conversion works on the frame it is
        // handed.
        frame = frame->Clone(IDataVideo::CLONE_DEEP);
        Platform(SettingsColorspaceConverter(format, true))->Process(frame);
        return frame;
    }
};

// ---- Registration ----

TEST_F(DeepEffects, TheCutOutAndDeepRowsAreRegisteredInTableOrder)
{
    // Both the order of the rows and the number beside each class are compared, so moving a
    // registration or changing its kind breaks this test.
    const std::vector<std::pair<std::string, int>> expected = {
        {SettingsEffectCutter::CLASS_ID, 0},
        {SettingsEffectDeepAdjuster::CLASS_ID, 1},
        {SettingsEffectDeepAligner::CLASS_ID, 1},
        {SettingsEffectDeepDenoiser::CLASS_ID, 1},
        {SettingsEffectDeepEnhancer::CLASS_ID, 1},
        {SettingsEffectDeepLumaUpscaler::CLASS_ID, 1},
        {SettingsEffectDeepMotionDeblurer::CLASS_ID, 1},
        {SettingsEffectDeepRestorer::CLASS_ID, 1},
        {SettingsEffectDeepRestorerEx::CLASS_ID, 1},
        {SettingsEffectDeepSuperResolutor::CLASS_ID, 1},
        {SettingsEffectEdgeRemove::CLASS_ID, 0},
        {SettingsEffectMatting::CLASS_ID, 0},
        {SettingsEffectRemoveBackground::CLASS_ID, 0},
        {SettingsEffectSegmentation::CLASS_ID, 2},
        {SettingsEffectStitcher::CLASS_ID, 0},
    };
    std::vector<std::pair<std::string, int>> seen;
    for (const RecordingRegistrar::Entry& e : Registrations().entries) {
        // Other implementations of the same classes may be registered as well, and they must not
        // add rows here.
        if (e.implName != ImplNames::ZANTRO)
            continue;
        // Classes outside the table are ignored. A listed class that is registered twice lands in
        // seen twice, so duplicates fail the comparison just as missing rows do.
        for (const auto& row : expected)
            if (row.first == e.classId)
                seen.emplace_back(e.classId, e.kind);
    }
    EXPECT_EQ(seen, expected);
}

// ---- DeepAdjuster ----

TEST_F(DeepEffects, AdjusterMapsPredictionsOntoTheSliderRangesAndLeavesTheFrame)
{
    // The six values follow range * (1 - 2 * prediction) with the ranges 30, 30, 40, 15, 50 and
    // 70. A prediction of 0 gives the full positive range, 0.5 gives 0 and 1 gives the full
    // negative range.
    const struct
    {
        const char* folder;
        std::vector<int> values;
    } cases[] = {
        {"adjuster-0", {30, 30, 40, 15, 50, 70}},
        {"adjuster-half", {0, 0, 0, 0, 0, 0}},
        {"adjuster-1", {-30, -30, -40, -15, -50, -70}},
    };
    for (const auto& c : cases) {
        auto adjuster = One(SettingsEffectDeepAdjuster(Folder(c.folder)));
        auto frame = Uniform(PIX_FMT_BGR24, 0);
        // Random content makes a stray change to the pixels visible, which a black frame could
        // hide, for example after a change of saturation.
        Randomize(*frame, 5);
        const auto before = AllBytes(*frame);
        // Process takes the pointer by reference and could put another frame in its place. Keeping
        // the raw address shows that it is still the same object, not merely equal pixels.
        const IDataVideo* object = frame.get();
        adjuster->Process(frame);
        EXPECT_EQ(frame.get(), object) << c.folder;
        EXPECT_EQ(AllBytes(*frame), before) << c.folder;
        // The adjuster only proposes: the result is read from its own settings after the run, not
        // from the picture. The model path must come through the run unchanged.
        const auto& proposal = dynamic_cast<const SettingsEffectDeepAdjuster&>(adjuster->GetSettingsBase());
        EXPECT_EQ(proposal.GetFullResults(), c.values) << c.folder;
        EXPECT_EQ(proposal.GetModelPath(), Folder(c.folder));
    }
}

TEST_F(DeepEffects, AdjusterArithmeticTruncatesAndTonesDownOnlyForAFiniteRatioUnderTheThreshold)
{
    // The brightness range is 30 and the scale multiplies the prediction. For 0.5 and 0.9 that is
    // 30 * (1 - 2 * 0.45) = 3. For 0.51 it is -0.6, which must become 0: rounding down would give
    // -1, and rounding to nearest would give -1 as well.
    const struct
    {
        float x;
        float scale;
        int brightness;
    } values[] = {{0.49f, 1.0f, 0}, {0.51f, 1.0f, 0}, {0.2f, 1.0f, 18}, {0.5f, 0.9f, 3}, {1.0f, 0.5f, 0}};
    for (const auto& v : values)
        EXPECT_EQ(DeepAdjustment::Map(std::vector<float>(6, v.x), v.scale)[0], v.brightness) << v.x << " " << v.scale;

    // The ratio must be above 0 and strictly below 0.95. The infinities, NaN, zero and negative
    // entries are what a division by a zero score or a score of odd sign can lead to, and none of
    // them may scale the values.
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float ratio;
        bool tonesDown;
    } ratios[] = {{0.9f, true}, {0.95f, false},         {0.96f, false}, {1.0f, false}, {-inf, false},
                  {inf, false}, {std::nanf(""), false}, {0.0f, false},  {-0.5f, false}};
    for (const auto& r : ratios)
        EXPECT_EQ(DeepAdjustment::TonesDown(r.ratio), r.tonesDown) << r.ratio;

    // Map needs exactly one prediction for each of the six values, and five are refused rather
    // than padded.
    EXPECT_THROW(DeepAdjustment::Map(std::vector<float>(5, 0.5f)), std::invalid_argument);
}

TEST_F(DeepEffects, AdjusterTonesDownByTheQualityRatioOfItsTrial)
{
    auto frame = Uniform(PIX_FMT_BGR24, 0);
    Randomize(*frame, 11);
    auto adjuster = One(SettingsEffectDeepAdjuster(Folder("adjuster-darkening")));
    adjuster->Process(frame);

    // The trial as the adjuster makes it, scored by the same quality network.
    FramePtr trial = frame->Clone(IDataVideo::CLONE_DEEP);
    // Predictions of 1 give the far end of every range: -30, -30, -40, -15, -50, -70. The indexes
    // used below follow that order, so vibrance takes element 2, exposure 3, shadows 4 and
    // highlights 5.
    const DeepAdjustment::Values full = DeepAdjustment::Map(std::vector<float>(6, 1.0f));
    SettingsEffectVibrance vibrance;
    vibrance.SetStrength(full[2]);
    SettingsEffectBalanceLuma luma;
    luma.SetShadows(full[4]);
    luma.SetHighlights(full[5]);
    SettingsEffectColorBalanceAuto exposure;
    exposure.SetExposure(full[3]);
    // Pointers to the base class let one loop run three different settings types. The order
    // counts, because each effect works on the rounded output of the one before, and another order
    // could change the score and so the ratio.
    for (const SettingsBase* s : std::initializer_list<const SettingsBase*>{&vibrance, &luma, &exposure})
        EffectFactory()->CreateEffect(s->GetClassId(), ImplNames::DEFAULT, s)->Process(trial);
    // Colour balance comes last and takes the first two values, although they stand first in the
    // array.
    const SettingsEffectColorBalance balance(full[0], full[1]);
    EffectFactory()->CreateEffect(balance.GetClassId(), ImplNames::DEFAULT, &balance)->Process(trial);
    // Each score uses a newly created network, so nothing carries over from the trial to the
    // original. The unique_ptrs free both the network and its result.
    auto score = [&](FramePtr f) {
        std::unique_ptr<Neural::NeuralBase> model(
            Neural::CreateNeural(Neural::ImageQualityAssessment, Folder("adjuster-darkening")));
        return std::unique_ptr<Neural::NeuralResult>(model->Process(f))->GetDouble();
    };
    // Trial over original, so a value below 1 means that the full adjustment lowered the quality.
    // The division is done in double and narrowed afterwards; the scale given to Map is a float,
    // and a different rounding could tip a truncated value.
    const auto ratio = float(score(trial) / score(frame));
    // At 0.95 or above nothing would be toned down and the comparisons below would prove nothing,
    // so the test stops here.
    ASSERT_LT(ratio, 0.95f);

    const auto& proposal = dynamic_cast<const SettingsEffectDeepAdjuster&>(adjuster->GetSettingsBase());
    // With a ratio of 0.9, for example, the first value would be 30 * (1 - 2 * 0.9) = -24 in place
    // of -30.
    const DeepAdjustment::Values toned = DeepAdjustment::Map(std::vector<float>(6, 1.0f), ratio);
    EXPECT_EQ(proposal.GetFullResults(), std::vector<int>(toned.begin(), toned.end()));
    // Guards against a ratio so near 1 that truncation would give the same numbers with and
    // without toning down.
    EXPECT_NE(proposal.GetFullResults(), std::vector<int>(full.begin(), full.end()));
}

TEST_F(DeepEffects, AdjusterFailsOnAShortPredictionAndWorksBeforeAnySettings)
{
    auto adjuster = One(SettingsEffectDeepAdjuster(Folder("adjuster-short")));
    auto frame = Uniform(PIX_FMT_BGR24, 90);
    EXPECT_THROW(adjuster->Process(frame), EffectException);

    // Created without settings, the sub-effects are there for the first run.
    auto fresh = EffectFactory()->CreateEffect(SettingsEffectDeepAdjuster::CLASS_ID, ImplNames::DEFAULT);
    EXPECT_THROW(fresh->Process(frame), std::exception); // no models in the default folder of a test
    // The same object is used again after its failed run: new settings are enough to make it work.
    // A prediction of 0 gives the full brightness range of 30.
    fresh->SetSettings(SettingsEffectDeepAdjuster(Folder("adjuster-0")));
    fresh->Process(frame);
    EXPECT_EQ(dynamic_cast<const SettingsEffectDeepAdjuster&>(fresh->GetSettingsBase()).GetBrightness(), 30);
}

// ---- DeepAligner ----

TEST_F(DeepEffects, AlignerTurnsATiltedPhotoBack)
{
    auto frame = Uniform(PIX_FMT_BGR24, 0);
    // Noise, because a frame of one colour could look the same before and after a rotation.
    Randomize(*frame, 3);
    const FramePtr input = frame->Clone(IDataVideo::CLONE_DEEP);
    auto aligner = One(SettingsEffectDeepAligner(Folder("aligner-tilted")));
    aligner->Process(frame);

    const auto& found = dynamic_cast<const SettingsEffectDeepAligner&>(aligner->GetSettingsBase());
    EXPECT_TRUE(found.IsHorizonDetected());
    EXPECT_NEAR(found.GetAngle(), 2.5, 1e-4);
    FramePtr expected = input->Clone(IDataVideo::CLONE_DEEP);
    // Turns by the angle the aligner reported, not by exactly 2.5. The small tolerance allowed
    // above could otherwise shift interpolated pixels and break the comparison of bytes.
    Platform(SettingsEffectRotate(-found.GetAngle(), SettingsEffectRotate::OUTPUT_SIZE_CROP))->Process(expected);
    EXPECT_EQ(AllBytes(*frame), AllBytes(*expected));
    EXPECT_NE(AllBytes(*frame), AllBytes(*input));
}

// Settings as a caller hands them back after an earlier run: a flag and an angle already set.
SettingsEffectDeepAligner AfterARun(const std::string& folder, bool detected, double angle)
{
    SettingsEffectDeepAligner settings(folder);
    settings.SetHorizonDetected(detected);
    settings.SetAngle(angle);
    return settings;
}

TEST_F(DeepEffects, AlignerLeavesThePhotoWithoutAHorizon)
{
    // Starts from a set flag and an angle of 7 to tell a value that is written from one that is
    // left alone. The run must clear the flag but keep the old angle, and that angle must not be
    // used to turn the photo.
    auto aligner = One(AfterARun(Folder("aligner-level"), true, 7.0));
    auto frame = Uniform(PIX_FMT_BGR24, 0);
    Randomize(*frame, 3);
    const auto before = AllBytes(*frame);
    ASSERT_NO_THROW(aligner->Process(frame));
    EXPECT_EQ(AllBytes(*frame), before);
    const auto& found = dynamic_cast<const SettingsEffectDeepAligner&>(aligner->GetSettingsBase());
    EXPECT_FALSE(found.IsHorizonDetected());
    EXPECT_EQ(found.GetAngle(), 7.0);
}

// A detector that cannot run is passed over: the aligner still turns the photo, and the flag
// keeps the value it had.
TEST_F(DeepEffects, AlignerGoesOnWhenTheDetectorFails)
{
    // Both starting values are needed. With false alone, a flag that is reset on failure would
    // look the same as one that is kept.
    for (const bool detectedBefore : {false, true}) {
        for (const char* folder : {"aligner-no-detector", "aligner-broken-detector"}) {
            SCOPED_TRACE(testing::Message() << folder << ", detected before: " << detectedBefore);
            auto aligner = One(AfterARun(Folder(folder), detectedBefore, 7.0));
            auto frame = Uniform(PIX_FMT_BGR24, 0);
            Randomize(*frame, 3);
            FramePtr expected = frame->Clone(IDataVideo::CLONE_DEEP);
            ASSERT_NO_THROW(aligner->Process(frame));
            const auto& found = dynamic_cast<const SettingsEffectDeepAligner&>(aligner->GetSettingsBase());
            EXPECT_EQ(found.IsHorizonDetected(), detectedBefore);
            // The starting angle was 7, so 2.5 shows that the angle was estimated anew although
            // detection failed.
            EXPECT_NEAR(found.GetAngle(), 2.5, 1e-4);
            Platform(SettingsEffectRotate(-found.GetAngle(), SettingsEffectRotate::OUTPUT_SIZE_CROP))
                ->Process(expected);
            EXPECT_EQ(AllBytes(*frame), AllBytes(*expected));
        }
    }
}

// A failed detector is passed over, but that tolerance has its limit: with no models at all the
// error has to leave Process.
TEST_F(DeepEffects, AnAlignerFailureReachesTheCaller)
{
    auto aligner = One(SettingsEffectDeepAligner(Folder("no-such-folder")));
    auto frame = Uniform(PIX_FMT_BGR24, 0);
    EXPECT_THROW(aligner->Process(frame), std::exception);
}

// ---- DeepEnhancer ----

TEST_F(DeepEffects, EnhancerChoosesItsPathByBrightnessAndHaze)
{
    // The general network inverts, the dehazing one gives the picture back.
    const struct
    {
        // Up to 77 the general network's output is the result, whatever the haze. From 78 on a
        // hazy frame takes the dehazing network and a clear one is blended. The opacity is 255 -
        // mean but at least 127: 78 gives 177, 100 gives 155, and 200 would give 55 but stays at
        // 127.
        std::uint8_t mean;
        const char* folder;
        const char* direct; // the network whose output is the result, or none: a blend
        int opacity;
    } cases[] = {
        {77, "enhancer-clear", "DeepEnhancerJedi", 0}, {77, "enhancer-hazy", "DeepEnhancerJedi", 0},
        {78, "enhancer-hazy", "DeepEnhancerSyth", 0},  {78, "enhancer-clear", nullptr, 177},
        {100, "enhancer-clear", nullptr, 155},         {128, "enhancer-clear", nullptr, 127},
        {200, "enhancer-clear", nullptr, 127},
    };
    for (const auto& c : cases) {
        auto enhancer = One(SettingsEffectDeepEnhancer(Folder(c.folder)));
        // Handed over as RGB24 and expected back as BGR24. All bytes of the frame are equal, so
        // the channel order cannot disturb the comparison with an input made directly in BGR24.
        auto frame = Uniform(PIX_FMT_RGB24, c.mean);
        enhancer->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24) << int(c.mean) << c.folder;
        const FramePtr input = Uniform(PIX_FMT_BGR24, c.mean);
        if (c.direct) {
            EXPECT_EQ(Bytes(*frame), Bytes(*Network(c.folder, c.direct, input))) << int(c.mean) << c.folder;
            continue;
        }
        FramePtr expected = input->Clone(IDataVideo::CLONE_DEEP);
        SettingsEffectImageBlender blend;
        blend.SetAlpha(c.opacity);
        // The untouched input is the first picture and is blended in place; the network's output
        // is the second.
        EffectFactory()
            ->CreateTwoInputEffect(blend.GetClassId(), ImplNames::DEFAULT, &blend)
            ->Process(expected, Network(c.folder, "DeepEnhancerJedi", input));
        EXPECT_EQ(Bytes(*frame), Bytes(*expected)) << int(c.mean);
        // Makes sure that the blend changed something, since two unchanged frames would also be
        // equal.
        EXPECT_NE(Bytes(*frame), Bytes(*input)) << int(c.mean);
    }
}

TEST_F(DeepEffects, EnhancerConfiguresModelAndMeasuringFormatForEveryFrame)
{
    // After the dehazing run, a dark frame gets the general network again.
    auto hazy = One(SettingsEffectDeepEnhancer(Folder("enhancer-hazy")));
    // Both frames go through one object: 78 selects the dehazing network in this folder, and 50 is
    // below the limit and must switch back. A model set only once would fail here.
    auto frame = Uniform(PIX_FMT_BGR24, 78);
    hazy->Process(frame);
    frame = Uniform(PIX_FMT_BGR24, 50);
    hazy->Process(frame);
    EXPECT_EQ(Bytes(*frame), Bytes(*Network("enhancer-hazy", "DeepEnhancerJedi", Uniform(PIX_FMT_BGR24, 50))));

    // After a blend, brightness is measured in grey again: pure red is dark (grey 76) though
    // its bytes average 85.
    auto clear = One(SettingsEffectDeepEnhancer(Folder("enhancer-clear")));
    frame = Uniform(PIX_FMT_BGR24, 100);
    clear->Process(frame);
    // The grey value 76 falls on the dark side of the limit and gives the network's direct output.
    // An average of 85 taken from the colour bytes would lead to a blend, so the two ways of
    // measuring give different pictures.
    frame = Colour(0, 0, 255);
    clear->Process(frame);
    EXPECT_EQ(Bytes(*frame), Bytes(*Network("enhancer-clear", "DeepEnhancerJedi", Colour(0, 0, 255))));
}

// ---- The front ends ----

// A sub-effect that keeps the settings it is given and logs its runs, running the real one.
class RecordingEffect final : public RefCounted<IOneInputEffectVideo>
{
public:
    RecordingEffect(boost::intrusive_ptr<IOneInputEffectVideo> real, std::string name, std::vector<std::string>* runs)
        : real_(std::move(real)), name_(std::move(name)), runs_(runs)
    {}
    // Empty until SetSettings is called. Settings passed while the effect is created go straight
    // to the real one and are not recorded, so tests that read this rely on the front end calling
    // SetSettings.
    std::unique_ptr<SettingsBase> last;
    boost::intrusive_ptr<Core::IProgressController> controller;

    Core::Property GetProperties() const override { return real_->GetProperties(); }
    void SetSettings(const SettingsBase& settings) override
    {
        // A clone, because the caller's object may be a temporary that is gone by the time the
        // test looks.
        last.reset(settings.Clone());
        real_->SetSettings(settings);
    }
    void SetHint(std::int32_t hint) override { real_->SetHint(hint); }
    void SetThreadCount(std::int32_t count) override { real_->SetThreadCount(count); }
    void Reset() override { real_->Reset(); }
    const SettingsBase& GetSettingsBase() const override { return real_->GetSettingsBase(); }
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& c) override
    {
        controller = c;
        real_->SetProgressController(c);
    }
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // A dynamic_cast of a null pointer gives null, so an effect without recorded settings logs
        // its class name instead of a model path.
        const auto* s = dynamic_cast<const BaseSettingsNeural*>(last.get());
        // Logged before the real run, so a run that throws still appears in the list.
        runs_->push_back(s ? s->GetModelPath() : name_);
        real_->Process(frame);
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> real_;
    std::string name_;
    // Not owned: it points into the factory that made this effect, which has to live as long as
    // the effect may run.
    std::vector<std::string>* runs_;
};

// Stands in for the factory handed to a front end. Only the two neural classes are wrapped; other
// sub-effects are the real ones, so the front end still produces real pictures.
class RecordingFactory final : public RefCounted<IEffectFactory>
{
public:
    explicit RecordingFactory(boost::intrusive_ptr<IEffectFactory> real) : real_(std::move(real)) {}
    // In order of creation, which is how the tests match entries to the networks they expect.
    std::vector<boost::intrusive_ptr<RecordingEffect>> neural;
    // One list shared by all wrapped effects, so it shows the order of runs across networks and
    // not just a count for each.
    std::vector<std::string> runs;

    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId, const std::string& implName,
                                                            const SettingsBase* settings) override
    {
        auto real = real_->CreateEffect(classId, implName, settings);
        if (classId != SettingsEffectDeepNeuralProcessor::CLASS_ID &&
            classId != SettingsEffectDeepNeuralFragmentor::CLASS_ID)
            return real;
        neural.push_back(new RecordingEffect(real, classId, &runs));
        return neural.back();
    }
    boost::intrusive_ptr<ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName, const SettingsBase* settings) override
    {
        return real_->CreateTwoInputEffect(classId, implName, settings);
    }
    boost::intrusive_ptr<IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName, const SettingsBase* settings) override
    {
        return real_->CreateVarInputEffect(classId, implName, settings);
    }

private:
    boost::intrusive_ptr<IEffectFactory> real_;
};

TEST_F(DeepEffects, FrontEndsGiveTheirNetworksFixedModelsChannelsAndLimits)
{
    const std::string folder = Folder("front-ends");
    // Inside this test the name hides the fixture's Network function.
    struct Network
    {
        std::string model;
        int channels;
        int widthLimit;
        int heightLimit;
    };
    const SettingsEffectDeepDenoiser denoiser(folder);
    const SettingsEffectDeepLumaUpscaler luma(folder);
    const SettingsEffectDeepMotionDeblurer deblurer(folder);
    const SettingsEffectDeepRestorer restorer(folder);
    const SettingsEffectDeepSuperResolutor superResolutor(folder);
    const struct
    {
        // A reference, which is why the settings above are named objects that outlive the table.
        const SettingsBase& settings;
        std::vector<Network> networks;
    } cases[] = {
        {denoiser, {{"DeepDenoiser", 3, 3072, 3072}, {"DeepDeblurer", 3, 3072, 3072}}},
        {luma, {{"DeepLumaUpscaler", 1, 5168, 5168}}},
        {deblurer, {{"DeepMotionDeblurer", 3, 4096, 4096}}},
        // The whole-frame restorer's pack is "DeepRestorerEntire".
        {restorer, {{"DeepRestorerEntire", 1, 3072, 3072}}},
        {superResolutor, {{"DeepSuperResolutor", 3, 4096, 4096}}},
    };
    for (const auto& c : cases) {
        // A new factory for each case, so the recorded networks and runs start empty.
        boost::intrusive_ptr<RecordingFactory> factory(new RecordingFactory(EffectFactory()));
        // Calls the registered creator directly. Going through EffectFactory() would give the
        // front end the ordinary factory for its sub-effects, and nothing would be recorded.
        auto effect = Registrations().oneInput.at(c.settings.GetClassId())(factory, FrameFactory());
        effect->SetSettings(c.settings);
        // Has to stop the test on failure, as the loop below indexes both lists by the same i.
        ASSERT_EQ(factory->neural.size(), c.networks.size()) << c.settings.GetClassId();
        std::vector<std::string> order;
        for (std::size_t i = 0; i < c.networks.size(); ++i) {
            const auto& given = dynamic_cast<const SettingsEffectDeepNeuralProcessor&>(*factory->neural[i]->last);
            const Network& n = c.networks[i];
            EXPECT_EQ(given.GetModelPath(), folder + "/" + n.model + ".dat");
            EXPECT_EQ(given.GetChannels(), n.channels) << n.model;
            EXPECT_EQ(given.GetWidthLimit(), n.widthLimit) << n.model;
            EXPECT_EQ(given.GetHeightLimit(), n.heightLimit) << n.model;
            order.push_back(given.GetModelPath());
        }
        // Without a progress controller set, one run of each network in table order.
        auto frame = Uniform(PIX_FMT_BGR24, 40);
        ASSERT_NO_THROW(effect->Process(frame)) << c.settings.GetClassId();
        // The log holds model paths, so for the denoiser this demands DeepDenoiser first and
        // DeepDeblurer second, once each.
        EXPECT_EQ(factory->runs, order);
    }
}

TEST_F(DeepEffects, TheTiledRestorerHandsItsTilingAndProgressToTheTiledEffect)
{
    boost::intrusive_ptr<RecordingFactory> factory(new RecordingFactory(EffectFactory()));
    auto effect = Registrations().oneInput.at(SettingsEffectDeepRestorerEx::CLASS_ID)(factory, FrameFactory());
    // Four different numbers, like the unequal overlaps 16 and 8 below, so that two swapped values
    // cannot go unnoticed.
    const CropInfo crop(1, 2, 3, 4);
    effect->SetSettings(SettingsEffectDeepRestorerEx(Folder("front-ends"), 16, 8, crop));
    ASSERT_EQ(factory->neural.size(), 1u);
    const auto& given = dynamic_cast<const SettingsEffectDeepNeuralFragmentor&>(*factory->neural[0]->last);
    EXPECT_EQ(given.GetModelPath(), Folder("front-ends") + "/DeepRestorer.dat");
    // Patch size, channel count and the channel swap are not among the values passed in above; the
    // tiled effect must end up with them all the same.
    EXPECT_EQ(given.GetPatchWidth(), 256);
    EXPECT_EQ(given.GetPatchHeight(), 256);
    EXPECT_EQ(given.GetNumChannels(), 1);
    EXPECT_TRUE(given.GetSwapRB());
    EXPECT_EQ(given.GetOverlapX(), 16);
    EXPECT_EQ(given.GetOverlapY(), 8);
    EXPECT_TRUE(given.GetCropInfo() == crop);

    const auto controller = Core::ProgressControllerStub::Create();
    effect->SetProgressController(controller);
    // The very same controller object must arrive at the sub-effect. No frame is processed here,
    // so only the handing over is tested.
    EXPECT_EQ(factory->neural[0]->controller, controller);
}

TEST_F(DeepEffects, TheDenoiserDeblursWhatItDenoisedAndTheLumaUpscalerChangesLumaOnly)
{
    auto frame = Colour(10, 100, 200);
    One(SettingsEffectDeepDenoiser(Folder("front-ends")))->Process(frame);
    const FramePtr denoised = Network("front-ends", "DeepDenoiser", Colour(10, 100, 200));
    // The second network is fed the output of the first, so running both on the original, or in
    // the other order, would not be accepted as the same chain.
    EXPECT_EQ(Bytes(*frame), Bytes(*Network("front-ends", "DeepDeblurer", denoised)));
    // Shows that the deblurring network has a visible effect here; otherwise leaving it out would
    // pass unnoticed.
    EXPECT_NE(Bytes(*frame), Bytes(*denoised));

    const FramePtr input = Colour(10, 100, 200);
    frame = input->Clone(IDataVideo::CLONE_DEEP);
    One(SettingsEffectDeepLumaUpscaler(Folder("front-ends")))->Process(frame);
    // The upscaler leaves its result in planar YUV. The checks below read planes 1 and 2, which a
    // packed frame would not have.
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    const FramePtr planar = Converted(input, PIX_FMT_YUV444P);
    // The network takes one channel, so the luma plane is copied into a grey frame of its own to
    // repeat the run without any chroma.
    FramePtr luma = NewFrame(PIX_FMT_GRAY8, 64, 64);
    CopyPlane(planar->GetConstPlane(0), luma->GetPlane(0));
    EXPECT_EQ(Bytes(*frame, 0), Bytes(*Network("front-ends", "DeepLumaUpscaler", luma, 1)));
    EXPECT_NE(Bytes(*frame, 0), Bytes(*planar, 0));
    // Compared with a plain conversion of the input, not with the input itself, so the loss from
    // the conversion is the same on both sides.
    EXPECT_EQ(Bytes(*frame, 1), Bytes(*planar, 1));
    EXPECT_EQ(Bytes(*frame, 2), Bytes(*planar, 2));
}

} // namespace
