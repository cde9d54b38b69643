#include "FilterPackFixture.h"

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/RefCounted.h>
#include <CoreIface/Statistics.h>

#include <typeinfo>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::FilterPackFixture;

namespace {

using EffectFrame = FilterPackFixture;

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
        {"EFFECT_DETAILS", 1},
        {"EFFECT_GRADIENT", 1},
        {"EFFECT_GRADIENT_POSTERIZE", 1},
        {"EFFECT_HISTOGRAM", 1},
        {"EFFECT_REDUCE_LOCAL_LUMA", 2},
        {"EFFECT_REPLACE_CHROMA", 1},
        {"EFFECT_TINT_TEMPERATURE", 1},
        {"EFFECT_WHITE_BALANCE_PHOTO", 1},
    };
    ASSERT_EQ(registrar.entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(registrar.entries[i].classId, expected[i].first);
        EXPECT_EQ(registrar.entries[i].kind, expected[i].second) << expected[i].first;
        EXPECT_EQ(registrar.entries[i].implName, ImplNames::ZANTRO);
        EXPECT_EQ(registrar.entries[i].reserved, 0);
    }
}

TEST_F(EffectFrame, EveryCreatorMakesAnIndependentEffectWithOneReferenceAndDefaultSettings)
{
    const auto registrar = Registrations();
    for (const auto& [classId, creator] : registrar.oneInput) {
        auto a = creator(EffectFactory(), FrameFactory());
        auto b = creator(EffectFactory(), FrameFactory());
        ASSERT_TRUE(a && b) << classId;
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(a->GetRefCount(), 1u) << classId;
        EXPECT_EQ(a->GetSettingsBase().GetClassId(), classId);
    }
    auto two = registrar.twoInput.at(SettingsEffectReduceLocalLuma::CLASS_ID)(EffectFactory(), FrameFactory());
    EXPECT_EQ(two->GetRefCount(), 1u);
    EXPECT_TRUE(dynamic_cast<const SettingsEffectReduceLocalLuma&>(two->GetSettingsBase()) ==
                SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0));
}

TEST_F(EffectFrame, EmptySettingsLeaveTheFrameAndTheCount)
{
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
    EXPECT_EQ(statistic.GetName(), "Zantro::Proc::EffectBase<class Zantro::Proc::IOneInputEffectVideo,class "
                                   "Zantro::Proc::SettingsEffectAutoEnhance>::GetStatistic");
    EXPECT_EQ(statistic.GetChildValue("value"), "0");
    EXPECT_EQ(statistic.GetChildValue("count"), "0");
    EXPECT_EQ(statistic.GetChildValue(Core::PerformanceTimer::IMPL_NAME), "EFFECT_AUTO_ENHANCE_" + ImplNames::ZANTRO);

    auto balance = One(SettingsEffectBalanceLuma(0, 0, 10));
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
    auto effect = One(SettingsEffectDetailsEnhance());
    SettingsEffectDetailsEnhance held;
    held.SetStrength(40);
    effect->SetSettings(held);
    EXPECT_THROW(effect->SetSettings(SettingsEffectBlackWhite()), std::bad_cast);
    EXPECT_TRUE(held.IsEqualTo(effect->GetSettingsBase()));
}

TEST_F(EffectFrame, ResetRestoresTheDefaultSettings)
{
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
    ASSERT_NE(frame.get(), input);
    EXPECT_EQ(frame->GetTime(), 1234);
    EXPECT_EQ(frame->GetDuration(), 40);
}

TEST_F(EffectFrame, ATwoInputEffectThroughProcessDataWantsExactlyTwoFrames)
{
    auto effect = Two(SettingsEffectReduceLocalLuma(0, 0, 2, 2));
    boost::intrusive_ptr<IData> frame = NewFrame(PIX_FMT_GRAY8, 2, 2);
    boost::intrusive_ptr<IData> mask = NewFrame(PIX_FMT_GRAY8, 2, 2);
    EXPECT_THROW(effect->ProcessData(std::vector<boost::intrusive_ptr<IData>>{frame}), std::logic_error);
    EXPECT_THROW(effect->ProcessData(std::vector<boost::intrusive_ptr<IData>>{frame, mask, mask}), std::logic_error);
    EXPECT_TRUE(effect->ProcessData(std::vector<boost::intrusive_ptr<IData>>{frame, mask}));
}

TEST_F(EffectFrame, EveryOutputComesBackInTheFormatOfItsInput)
{
    auto effect = One(SettingsEffectBalanceLuma(10, 0, 0));
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_YUV420P, PIX_FMT_GRAY8}) {
        auto frame = NewFrame(format, 6, 4);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), format);
    }
}

// Hands out the real effects, but can be told to fail creating colour-space converters.
class FailingFactory final : public RefCounted<IEffectFactory>
{
public:
    explicit FailingFactory(boost::intrusive_ptr<IEffectFactory> real) : real_(std::move(real)) {}
    bool failConverters = false;

    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId, const std::string& implName,
                                                            const SettingsBase* settings) override
    {
        if (failConverters && classId == SettingsColorspaceConverter::CLASS_ID)
            BOOST_THROW_EXCEPTION(ProcException() << TagDescription("no converter"));
        return real_->CreateEffect(classId, implName, settings);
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

// A colour-space converter that counts how it is configured and run.
class CountingConverter final : public RefCounted<IOneInputEffectVideo>
{
public:
    explicit CountingConverter(boost::intrusive_ptr<IOneInputEffectVideo> real) : real_(std::move(real)) {}
    int configured = 0;
    int runs = 0;
    int threadCounts = 0;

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
        ++runs;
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

// Hands out counting converters, in creation order, and the real effects otherwise.
class CountingFactory final : public RefCounted<IEffectFactory>
{
public:
    explicit CountingFactory(boost::intrusive_ptr<IEffectFactory> real) : real_(std::move(real)) {}
    std::vector<boost::intrusive_ptr<CountingConverter>> converters;

    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId, const std::string& implName,
                                                            const SettingsBase* settings) override
    {
        auto effect = real_->CreateEffect(classId, implName, settings);
        if (classId != SettingsColorspaceConverter::CLASS_ID)
            return effect;
        converters.push_back(new CountingConverter(effect));
        return converters.back();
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

TEST_F(EffectFrame, ConvertersAreConfiguredOnlyWhenTheInputFormatChanges)
{
    boost::intrusive_ptr<CountingFactory> factory(new CountingFactory(EffectFactory()));
    auto effect = Registrations().oneInput.at(SettingsEffectBlackWhite::CLASS_ID)(factory, FrameFactory());
    effect->SetSettings(SettingsEffectBlackWhite());
    // Before the first frame only the output converter exists.
    effect->SetThreadCount(2);
    ASSERT_EQ(factory->converters.size(), 1u);
    EXPECT_EQ(factory->converters[0]->threadCounts, 1);

    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGB24}) {
        auto frame = NewFrame(format, 3, 3);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), format);
    }
    ASSERT_EQ(factory->converters.size(), 2u);
    const CountingConverter& output = *factory->converters[0];
    const CountingConverter& input = *factory->converters[1];
    EXPECT_EQ(input.configured, 3);
    EXPECT_EQ(input.runs, 4);
    EXPECT_EQ(output.configured, 3);
    EXPECT_EQ(output.runs, 4);
}

TEST_F(EffectFrame, AConverterThatCouldNotBeCreatedIsCreatedAgainForTheNextFrame)
{
    boost::intrusive_ptr<FailingFactory> factory(new FailingFactory(EffectFactory()));
    auto effect = Registrations().oneInput.at(SettingsEffectBlackWhite::CLASS_ID)(factory, FrameFactory());
    effect->SetSettings(SettingsEffectBlackWhite());

    factory->failConverters = true;
    auto frame = Row(PIX_FMT_RGB24, {0, 0, 0, 255, 255, 255});
    EXPECT_THROW(effect->Process(frame), ProcException);

    factory->failConverters = false;
    frame = Row(PIX_FMT_RGB24, {0, 0, 0, 255, 255, 255});
    effect->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(Bytes(*frame), (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255}));
}

TEST_F(EffectFrame, AGradientWithoutStopsIsEmpty)
{
    auto effect = One(SettingsEffectGradient());
    auto frame = Row(PIX_FMT_RGB24, {9, 8, 7});
    const auto* before = frame.get();
    effect->Process(frame);
    EXPECT_EQ(frame.get(), before);
}

} // namespace
