/*
 * Checks the frame shared by the one-input and two-input effects, independently of what a
 * particular effect does to pixels. The tests take creators from a recording registrar or build
 * effects through the fixture's One and Two, then pass frames by reference to Process, which may
 * replace the caller's pointer. They cover registration order, settings, statistics, null input
 * and the colour converters placed around an effect. WatchingFactory wraps the real factory and
 * hands out WatchedEffect objects for one class id, so a test can count calls on an effect's inner
 * members, script their output or make their creation fail.
 */
#include "FilterPackFixture.h"

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/RefCounted.h>
#include <CoreIface/Statistics.h>

#include <functional>
#include <typeinfo>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::FilterPackFixture;

namespace {

using EffectFrame = FilterPackFixture;

// Pins class id, input kind and relative order of the listed rows. In the table, kind 1 goes with
// effects of one input and kind 2 with those of two; the rows marked 0 are compared in the same
// way.
TEST_F(EffectFrame, RegistratorRegistersTheColourAndToneEffectsInTableOrder)
{
    const auto registrar = Registrations();
    const std::vector<std::pair<std::string, int>> expected = {
        {"EFFECT_AUTO_ENHANCE", 1},
        {"EFFECT_BALANCE_LUMA", 1},
        {"EFFECT_BI_COLOR_TONING", 1},
        {"EFFECT_BLACK_WHITE", 1},
        {"EFFECT_COLOR_BALANCE_AUTO", 1},
        {"EFFECT_COLOR_REDUCE", 1},
        {"EFFECT_CUTTER", 0},
        {"EFFECT_DETAILS", 1},
        {"EFFECT_EDGE_REMOVE", 0},
        {"EFFECT_GRADIENT", 1},
        {"EFFECT_GRADIENT_POSTERIZE", 1},
        {"EFFECT_HISTOGRAM", 1},
        {"EFFECT_MATTING", 0},
        {"EFFECT_REDUCE_LOCAL_LUMA", 2},
        {"EFFECT_REMOVE_BACKGROUND", 0},
        {"EFFECT_REPLACE_CHROMA", 1},
        {"EFFECT_SEGMENTATION", 2},
        {"EFFECT_STITCHER", 0},
        {"EFFECT_TINT_TEMPERATURE", 1},
        {"EFFECT_WHITE_BALANCE_PHOTO", 1},
    };
    // The other effects' rows lie between these.
    std::vector<Testing::RecordingRegistrar::Entry> entries;
    // The outer loop runs over the recorded entries, so the collected rows keep registration order
    // and the index comparison below also checks the order. A class id registered twice under this
    // implementation name is collected twice and makes the sizes differ.
    for (const auto& e : registrar.entries)
        for (const auto& [classId, kind] : expected)
            if (e.classId == classId && e.implName == ImplNames::ZANTRO)
                entries.push_back(e);
    // This has to stop the test on a mismatch, because the loop below indexes both vectors with
    // the same i.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].classId, expected[i].first);
        EXPECT_EQ(entries[i].kind, expected[i].second) << expected[i].first;
        EXPECT_EQ(entries[i].reserved, 0);
    }
    // After the table, the effects the platform also offers, once more as the defaults.
    std::vector<std::pair<std::string, int>> defaults;
    for (const auto& e : registrar.entries)
        if (e.implName == ImplNames::DEFAULT)
            defaults.emplace_back(e.classId, e.kind);
    // Comparing whole vectors checks order and count together: an additional default, or the same
    // two swapped, fails.
    EXPECT_EQ(defaults,
              (std::vector<std::pair<std::string, int>>{{"EFFECT_SEGMENTATION", 2}, {"EFFECT_OIL_PAINT", 1}}));
}

TEST_F(EffectFrame, EveryCreatorMakesAnIndependentEffectWithOneReferenceAndDefaultSettings)
{
    const auto registrar = Registrations();
    // A creator added to the one-input map is covered here without a change to the test, since the
    // loop takes its class ids from the map itself.
    for (const auto& [classId, creator] : registrar.oneInput) {
        auto a = creator(EffectFactory(), FrameFactory());
        auto b = creator(EffectFactory(), FrameFactory());
        ASSERT_TRUE(a && b) << classId;
        EXPECT_NE(a.get(), b.get());
        // The local pointer is the one owner, so a count of 2 would mean that the creator or the
        // effect kept a reference to itself and the object would never be released.
        EXPECT_EQ(a->GetRefCount(), 1u) << classId;
        EXPECT_EQ(a->GetSettingsBase().GetClassId(), classId);
    }
    auto two = registrar.twoInput.at(SettingsEffectReduceLocalLuma::CLASS_ID)(EffectFactory(), FrameFactory());
    EXPECT_EQ(two->GetRefCount(), 1u);
    // The cast to a reference throws std::bad_cast if the effect holds settings of another type,
    // so the comparison runs on the right class or not at all.
    EXPECT_TRUE(dynamic_cast<const SettingsEffectReduceLocalLuma&>(two->GetSettingsBase()) ==
                SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0));
}

TEST_F(EffectFrame, EmptySettingsLeaveTheFrameAndTheCount)
{
    // Default tint settings ask for no change. Process must then return the very same frame
    // object, not an equal copy, and must not count the run.
    auto effect = One(SettingsEffectTintTemperature());
    auto frame = Row(PIX_FMT_RGB24, {1, 2, 3});
    const auto* before = frame.get();
    effect->Process(frame);
    EXPECT_EQ(frame.get(), before);
    EXPECT_EQ(Bytes(*frame), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(effect->GetStatistic().GetChildValue("count"), "0");
}

TEST_F(EffectFrame, StatisticsNameTheInstantiationAndCountProcessedFrames)
{
    auto effect = One(SettingsEffectAutoEnhance());
    Core::Property statistic = effect->GetStatistic();
    // The name is pinned as literal text, with "class" before each type and no space after the
    // comma. Code that builds it in another way must still produce this spelling.
    EXPECT_EQ(statistic.GetName(), "Zantro::Proc::EffectBase<class Zantro::Proc::IOneInputEffectVideo,class "
                                   "Zantro::Proc::SettingsEffectAutoEnhance>::GetStatistic");
    EXPECT_EQ(statistic.GetChildValue("value"), "0");
    EXPECT_EQ(statistic.GetChildValue("count"), "0");
    EXPECT_EQ(statistic.GetChildValue(Core::PerformanceTimer::IMPL_NAME), "EFFECT_AUTO_ENHANCE_" + ImplNames::ZANTRO);

    auto balance = One(SettingsEffectBalanceLuma(0, 0, 10));
    // Each round makes its own frame, since Process may replace the pointer it is given. Three
    // frames with settings that are not empty give a count of 3, in contrast to the empty settings
    // above, which leave 0.
    for (int i = 0; i < 3; ++i) {
        auto frame = NewFrame(PIX_FMT_RGB24, 3, 2);
        balance->Process(frame);
    }
    EXPECT_EQ(balance->GetStatistic().GetChildValue("count"), "3");

    auto local = Two(SettingsEffectReduceLocalLuma());
    EXPECT_EQ(local->GetStatistic().GetName(),
              "Zantro::Proc::EffectBase<class Zantro::Proc::ITwoInputEffectVideo,class "
              "Zantro::Proc::SettingsEffectReduceLocalLuma>::GetStatistic");
}

TEST_F(EffectFrame, SettingsOfAnotherClassThrowBadCastAndKeepTheHeldOnes)
{
    // A strength of 40 marks the held settings, so the last check can tell them apart from
    // defaults: a failed SetSettings must neither replace nor reset what was there.
    auto effect = One(SettingsEffectDetailsEnhance());
    SettingsEffectDetailsEnhance held;
    held.SetStrength(40);
    effect->SetSettings(held);
    EXPECT_THROW(effect->SetSettings(SettingsEffectBlackWhite()), std::bad_cast);
    EXPECT_TRUE(held.IsEqualTo(effect->GetSettingsBase()));
}

TEST_F(EffectFrame, ResetRestoresTheDefaultSettings)
{
    // Starting from a colour other than the default gives Reset something to undo; with default
    // settings the check would pass even if Reset did nothing.
    auto effect = One(SettingsEffectWhiteBalance(Color(250, 200, 200)));
    effect->Reset();
    EXPECT_TRUE(SettingsEffectWhiteBalance().IsEqualTo(effect->GetSettingsBase()));
}

TEST_F(EffectFrame, ANewFrameCarriesTheTimeAndDurationOfTheInput)
{
    auto effect = One(SettingsEffectBalanceLuma(0, 0, 25));
    auto frame = NewFrame(PIX_FMT_RGB24, 4, 4);
    frame->SetTime(1234);
    frame->SetDuration(40);
    const auto* input = frame.get();
    effect->Process(frame);
    // The assertion secures the premise. Had the effect returned its input, time and duration
    // would match without anything having been carried over.
    ASSERT_NE(frame.get(), input);
    EXPECT_EQ(frame->GetTime(), 1234);
    EXPECT_EQ(frame->GetDuration(), 40);
}

// One rule for every library on the frame: a missing frame is the caller's fault, told as an
// EffectException naming the effect, whatever the settings.
TEST_F(EffectFrame, ANullFrameIsAnEffectExceptionNamingTheEffect)
{
    // Runs one call and expects an EffectException with the exact description. No exception at all
    // is reported as a failure, and an exception of another type passes through the catch and
    // fails the test too.
    const auto expectRefused = [](const std::function<void()>& run, const std::string& effect) {
        try {
            run();
            ADD_FAILURE() << effect << " took a null frame";
        } catch (const EffectException& e) {
            EXPECT_EQ(GetDescription(e), effect + " was given no frame");
        }
    };
    // Process takes a non-const reference to the pointer, so the null frame has to be a named
    // variable, not a nullptr literal.
    boost::intrusive_ptr<IDataVideo> none;
    // Default settings are empty here, so this call shows that the null check comes before the
    // shortcut that returns the frame unchanged.
    auto tint = One(SettingsEffectTintTemperature());
    expectRefused([&] { tint->Process(none); }, "EFFECT_TINT_TEMPERATURE_" + ImplNames::ZANTRO);
    auto balance = One(SettingsEffectBalanceLuma(0, 0, 10));
    expectRefused([&] { balance->Process(none); }, "EFFECT_BALANCE_LUMA_" + ImplNames::ZANTRO);

    auto local = Two(SettingsEffectReduceLocalLuma(0, 0, 2, 2));
    const boost::intrusive_ptr<const IDataVideo> mask = NewFrame(PIX_FMT_GRAY8, 2, 2);
    boost::intrusive_ptr<IDataVideo> frame = NewFrame(PIX_FMT_GRAY8, 2, 2);
    expectRefused([&] { local->Process(none, mask); }, "EFFECT_REDUCE_LOCAL_LUMA_" + ImplNames::ZANTRO);
    // A missing mask is refused with the same words as a missing frame; the message does not say
    // which of the two inputs was null.
    expectRefused([&] { local->Process(frame, nullptr); }, "EFFECT_REDUCE_LOCAL_LUMA_" + ImplNames::ZANTRO);

    // The platform's own effect is held to the same rule, with its implementation name as the
    // suffix in the message.
    const SettingsEffectPosterize posterize(4);
    auto platform = EffectFactory()->CreateEffect(posterize.GetClassId(), ImplNames::PLATFORM, &posterize);
    expectRefused([&] { platform->Process(none); }, posterize.GetClassId() + "_" + ImplNames::PLATFORM);
}

TEST_F(EffectFrame, ATwoInputEffectThroughProcessDataWantsExactlyTwoFrames)
{
    auto effect = Two(SettingsEffectReduceLocalLuma(0, 0, 2, 2));
    boost::intrusive_ptr<IData> frame = NewFrame(PIX_FMT_GRAY8, 2, 2);
    boost::intrusive_ptr<IData> mask = NewFrame(PIX_FMT_GRAY8, 2, 2);
    // One frame is too few and three are too many. Both are refused with std::logic_error, whereas
    // the pair in the order frame, mask gives a result that is not null.
    EXPECT_THROW(effect->ProcessData(std::vector<boost::intrusive_ptr<IData>>{frame}), std::logic_error);
    EXPECT_THROW(effect->ProcessData(std::vector<boost::intrusive_ptr<IData>>{frame, mask, mask}), std::logic_error);
    EXPECT_TRUE(effect->ProcessData(std::vector<boost::intrusive_ptr<IData>>{frame, mask}));
}

TEST_F(EffectFrame, EveryOutputComesBackInTheFormatOfItsInput)
{
    auto effect = One(SettingsEffectBalanceLuma(10, 0, 0));
    // One effect instance sees all the formats. The sequence repeats a format, leaves RGB24 and
    // comes back to it, then goes on to planar and grey frames, so a conversion left over from the
    // previous frame would show as a wrong output format.
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_YUV420P, PIX_FMT_GRAY8}) {
        auto frame = NewFrame(format, 6, 4);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), format);
    }
}

// A member effect that counts how it is configured and run, and runs the real one unless
// the test scripts what it does to a frame.
class WatchedEffect final : public RefCounted<IOneInputEffectVideo>
{
public:
    // Takes over the real effect; calls are forwarded to it, except that a script, when set,
    // replaces its Process.
    explicit WatchedEffect(boost::intrusive_ptr<IOneInputEffectVideo> real) : real_(std::move(real)) {}
    int configured = 0;
    int runs = 0;
    int threadCounts = 0;
    // When set, it stands in for the real effect and may change or replace the frame through the
    // reference.
    std::function<void(boost::intrusive_ptr<IDataVideo>&)> script;

    Core::Property GetProperties() const override { return real_->GetProperties(); }
    void SetSettings(const SettingsBase& settings) override
    {
        ++configured;
        real_->SetSettings(settings);
    }
    void SetHint(std::int32_t hint) override { real_->SetHint(hint); }
    void Reset() override { real_->Reset(); }
    const SettingsBase& GetSettingsBase() const override { return real_->GetSettingsBase(); }
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // Counted before the work starts, so a run that throws is counted as well.
        ++runs;
        if (script)
            script(frame);
        else
            real_->Process(frame);
    }
    void SetThreadCount(std::int32_t count) override
    {
        ++threadCounts;
        real_->SetThreadCount(count);
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> real_;
};

// The real effects, with the one-input effects of one class id watched (in creation order),
// and a switch that makes creating them fail.
class WatchingFactory final : public RefCounted<IEffectFactory>
{
public:
    WatchingFactory(boost::intrusive_ptr<IEffectFactory> real, std::string watchedClass)
        : real_(std::move(real)), watchedClass_(std::move(watchedClass))
    {}
    // Holds a reference to each wrapper, so the counters stay readable whatever the effect under
    // test does with its own pointer. Index 0 is the first one created.
    std::vector<boost::intrusive_ptr<WatchedEffect>> watched;
    bool fail = false;

    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId, const std::string& implName,
                                                            const SettingsBase* settings) override
    {
        // Other class ids go straight to the real factory and leave no trace in `watched`.
        if (classId != watchedClass_)
            return real_->CreateEffect(classId, implName, settings);
        // Throws before anything is pushed, so a failed creation does not shift the indices in
        // `watched`.
        if (fail)
            BOOST_THROW_EXCEPTION(ProcException() << TagDescription("cannot create " + classId));
        watched.push_back(new WatchedEffect(real_->CreateEffect(classId, implName, settings)));
        return watched.back();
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
    std::string watchedClass_;
};

TEST_F(EffectFrame, ConvertersAreConfiguredOnlyWhenTheInputFormatChanges)
{
    boost::intrusive_ptr<WatchingFactory> factory(
        new WatchingFactory(EffectFactory(), SettingsColorspaceConverter::CLASS_ID));
    auto effect = Registrations().oneInput.at(SettingsEffectBlackWhite::CLASS_ID)(factory, FrameFactory());
    effect->SetSettings(SettingsEffectBlackWhite());
    // Before the first frame only the output converter exists.
    effect->SetThreadCount(2);
    // A thread count set now reaches the one converter that exists. The input converter appears
    // with the first frame, hence two watched objects further down.
    ASSERT_EQ(factory->watched.size(), 1u);
    EXPECT_EQ(factory->watched[0]->threadCounts, 1);

    // Four-byte formats: the effect writes three-byte ones without the output converter.
    for (PixFmt format : {PIX_FMT_RGBA, PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_RGBA}) {
        auto frame = NewFrame(format, 3, 3);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), format);
    }
    ASSERT_EQ(factory->watched.size(), 2u);
    const WatchedEffect& output = *factory->watched[0];
    const WatchedEffect& input = *factory->watched[1];
    // Of the four frames, the first, third and fourth differ in format from the one before
    // (nothing, RGBA, BGRA), which gives 3 configurations. The second repeats RGBA and reuses the
    // converter as it is, while each of the 4 frames still runs through it.
    EXPECT_EQ(input.configured, 3);
    EXPECT_EQ(input.runs, 4);
    EXPECT_EQ(output.configured, 3);
    EXPECT_EQ(output.runs, 4);
}

TEST_F(EffectFrame, AConverterThatCouldNotBeCreatedIsCreatedAgainForTheNextFrame)
{
    boost::intrusive_ptr<WatchingFactory> factory(
        new WatchingFactory(EffectFactory(), SettingsColorspaceConverter::CLASS_ID));
    auto effect = Registrations().oneInput.at(SettingsEffectBlackWhite::CLASS_ID)(factory, FrameFactory());
    effect->SetSettings(SettingsEffectBlackWhite());

    // Switched on only after the effect exists, so creating the output converter has already
    // succeeded and it is the input converter, made on demand in Process, that fails.
    factory->fail = true;
    auto frame = Row(PIX_FMT_RGB24, {0, 0, 0, 255, 255, 255});
    EXPECT_THROW(effect->Process(frame), ProcException);

    factory->fail = false;
    // The second attempt gets a new frame, so its result does not depend on what the failed run
    // left in the first one.
    frame = Row(PIX_FMT_RGB24, {0, 0, 0, 255, 255, 255});
    effect->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    // Black and white map to themselves in a black-and-white effect, so the output can be compared
    // with the input bytes directly.
    EXPECT_EQ(Bytes(*frame), (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255}));
}

TEST_F(EffectFrame, GradientPosterizeIgnoresBandsOutsideItsTable)
{
    boost::intrusive_ptr<WatchingFactory> factory(
        new WatchingFactory(EffectFactory(), SettingsEffectPosterize::CLASS_ID));
    auto effect = Registrations().oneInput.at(SettingsEffectGradientPosterize::CLASS_ID)(factory, FrameFactory());
    SettingsEffectGradientPosterize two;
    two.SetColorCount(2);
    effect->SetSettings(two);
    // The inner posterize effect must already exist before a frame arrives; otherwise there would
    // be nothing to attach the script to.
    ASSERT_EQ(factory->watched.size(), 1u);
    // Band 1 on the left half, a band number the table does not hold on the right.
    factory->watched[0]->script = [](boost::intrusive_ptr<IDataVideo>& frame) {
        // Works on a deep copy because the effect still needs the U samples of its own input. The
        // copy takes the place of the posterized frame, with band numbers in plane 0.
        frame = frame->Clone(IDataVideo::CLONE_DEEP);
        const PlaneWritable bands = frame->GetPlane(0);
        for (std::uint32_t y = 0; y < bands.GetHeight(); ++y)
            for (std::uint32_t x = 0; x < bands.GetWidth(); ++x)
                *bands.GetOffsetPtr(x, y) = x < 2 ? 1 : 200;
    };
    // In YUV444P each pixel has its own U sample, so four pixels in one row give four values that
    // can be followed one by one.
    auto frame = NewFrame(PIX_FMT_YUV444P, 4, 1);
    std::uint8_t* u = frame->GetPlane(1).GetData();
    u[0] = 10;
    u[1] = 20;
    u[2] = 99;
    u[3] = 77;
    effect->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    // The two pixels of band 1 share the mean of their U samples, (10 + 20) / 2 = 15. Band 200 has
    // no row in the table, so 99 and 77 come through as they were, neither averaged nor used as an
    // index.
    EXPECT_EQ(Bytes(*frame, 1), (std::vector<std::uint8_t>{15, 15, 99, 77}));
}

TEST_F(EffectFrame, AGradientWithoutStopsIsEmpty)
{
    // Without stops there is nothing to map colours to, so the settings count as empty and the
    // same frame object comes back.
    auto effect = One(SettingsEffectGradient());
    auto frame = Row(PIX_FMT_RGB24, {9, 8, 7});
    const auto* before = frame.get();
    effect->Process(frame);
    EXPECT_EQ(frame.get(), before);
}

} // namespace
