/*
 * Checks how an effect registry turns a class id and an implementation name into a new effect. The
 * fixture registers small stamp effects whose output byte tells which creator built them, and Run
 * reduces a looked-up effect to that byte so a test can compare it. The tests go on to cover
 * refused keys, repeated registration, settings passed at creation and the generic ProcessData
 * entry. Each fixture test works on a registry of its own, so extra registrations do not leak
 * between tests, whereas the instance counter and the pointers kept by Probe are static and
 * outlive a test.
 */
#include "TestEffects.h"

#include <ProcIface/EffectRegistry.h>
#include <ProcIface/FactoryDataVideo.h>
#include <ProcIface/IResize.h>
#include <ProcIface/ProcException.h>

#include <ConfIface/ImplNames.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsResizer.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Zantro::Proc {
namespace {

using namespace Testing;
using Frame = boost::intrusive_ptr<IDataVideo>;

class EffectRegistryTest : public testing::Test
{
protected:
    EffectRegistryTest()
    {
        // A default SettingsStamp holds 1 and the template argument is added to it, so this
        // creator stamps 1 + 0 = 1 and the next one 1 + 100 = 101.
        registry->RegisterEffect(SettingsStamp::CLASS_ID, ImplNames::PLATFORM, &StampEffect<0>::Create, 0);
        registry->RegisterEffect(SettingsStamp::CLASS_ID, ImplNames::ZANTRO, &StampEffect<100>::Create, 0);
        // Registered under NN alone, so a lookup by DEFAULT has no other candidate for this id.
        registry->RegisterTwoInputEffect("TEST_COPY", ImplNames::NN, &CopyFirstByte::Create, 0);
    }

    std::uint8_t Run(const boost::intrusive_ptr<IOneInputEffectVideo>& effect)
    {
        // Process takes the frame by non-const reference, so it has to be a named variable and not
        // a temporary.
        Frame frame = frames->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(2, 2));
        effect->Process(frame);
        return *frame->GetConstPlane(0).GetData();
    }

    // Must stay declared before registry: members are initialised in declaration order, and the
    // registry is created from this factory.
    boost::intrusive_ptr<const IFactoryDataVideo> frames = FactoryDataVideo::Create();
    boost::intrusive_ptr<EffectRegistry> registry = EffectRegistry::Create(frames);
};

TEST_F(EffectRegistryTest, LookupByNameAndByDefault)
{
    struct Case
    {
        std::string implName;
        std::uint8_t stamp;
    };
    // The id exists under both PLATFORM and ZANTRO; the expected 1 says that DEFAULT resolves to
    // PLATFORM here.
    const Case cases[] = {{ImplNames::PLATFORM, 1}, {ImplNames::ZANTRO, 101}, {ImplNames::DEFAULT, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.implName);
        EXPECT_EQ(Run(registry->CreateEffect(SettingsStamp::CLASS_ID, c.implName)), c.stamp);
    }
    // A name registered only under one library is found by DEFAULT too.
    EXPECT_TRUE(registry->CreateTwoInputEffect("TEST_COPY", ImplNames::DEFAULT));
}

TEST_F(EffectRegistryTest, RegistrationUnderDefaultItselfWinsForDefault)
{
    // Stamps 1 + 50 = 51, so the result differs from the 1 that DEFAULT gives without this
    // registration.
    registry->RegisterEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT, &StampEffect<50>::Create, 0);
    EXPECT_EQ(Run(registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT)), 51);
}

TEST_F(EffectRegistryTest, UnknownKeysThrow)
{
    EXPECT_THROW(registry->CreateEffect("NO_SUCH_EFFECT", ImplNames::DEFAULT), ProcException);
    // The id is known, only not under STOCK: a specific name does not fall back to another
    // implementation.
    EXPECT_THROW(registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::STOCK), ProcException);
    // Registered, but for another input kind.
    EXPECT_THROW(registry->CreateEffect("TEST_COPY", ImplNames::DEFAULT), ProcException);
    EXPECT_THROW(registry->CreateVarInputEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT), ProcException);
}

TEST_F(EffectRegistryTest, EveryCallCreatesANewInstance)
{
    // The counter is shared by the whole process, so the test compares against its present value
    // and not against zero.
    const int before = instances;
    auto first = registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT);
    auto second = registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT);
    EXPECT_NE(first, second);
    EXPECT_EQ(instances, before + 2);
    // A count of one means that the registry keeps no reference of its own, which is why the
    // resets below destroy both effects.
    EXPECT_EQ(first->GetRefCount(), 1u);
    first.reset();
    second.reset();
    EXPECT_EQ(instances, before);
}

TEST_F(EffectRegistryTest, SecondRegistrationOfAKeyKeepsTheFirst)
{
    // Would stamp 1 + 7 = 8 if it replaced the fixture's creator; the 101 below shows that it was
    // ignored without an exception.
    registry->RegisterEffect(SettingsStamp::CLASS_ID, ImplNames::ZANTRO, &StampEffect<7>::Create, 0);
    EXPECT_EQ(Run(registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::ZANTRO)), 101);
}

TEST_F(EffectRegistryTest, SettingsGivenAtCreationReachTheEffect)
{
    const SettingsStamp settings(9);
    EXPECT_EQ(Run(registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::PLATFORM, &settings)), 9);
    // A null settings pointer is allowed and leaves the effect with its default stamp of 1.
    EXPECT_EQ(Run(registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::PLATFORM, nullptr)), 1);
}

TEST_F(EffectRegistryTest, GenericProcessDataChecksInputCountAndKind)
{
    auto stamp = registry->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::PLATFORM);
    auto copy = registry->CreateTwoInputEffect("TEST_COPY", ImplNames::NN);
    Frame a = frames->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(1, 1));
    Frame b = frames->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(1, 1));
    b->Fill(Color(40, 40, 40));

    const std::vector<boost::intrusive_ptr<IData>> one = {a};
    const std::vector<boost::intrusive_ptr<IData>> two = {a, b};
    // The effect works in place, so the returned pointer is the input frame itself and its byte
    // can be read through a.
    EXPECT_EQ(stamp->ProcessData(one), a);
    EXPECT_EQ(*a->GetConstPlane(0).GetData(), 1);
    // The byte of a was just set to 1, so the 40 read afterwards can only have come from b.
    EXPECT_EQ(copy->ProcessData(two), a);
    EXPECT_EQ(*a->GetConstPlane(0).GetData(), 40);
    EXPECT_THROW(stamp->ProcessData(two), std::logic_error);
    EXPECT_THROW(copy->ProcessData(one), std::logic_error);

    // Video effects refuse data that is not a frame.
    struct PlainData final : RefCounted<IData>
    {
        std::int64_t GetDuration() const override { return 0; }
        void SetDuration(std::int64_t) override {}
        std::int64_t GetTime() const override { return 0; }
        void SetTime(std::int64_t) override {}
    };
    // A single input is the right count for this effect, so only its kind can be refused.
    boost::intrusive_ptr<IData> plain(new PlainData());
    EXPECT_THROW(stamp->ProcessData(plain), EffectException);
}

// Records the factories its creator was given.
struct Probe
{
    static boost::intrusive_ptr<IOneInputEffectVideo>
    Create(const boost::intrusive_ptr<IEffectFactory>& effects,
           const boost::intrusive_ptr<const IFactoryDataVideo>& frameFactory)
    {
        // Bare addresses kept for comparison only; they hold no reference and must not be
        // dereferenced later.
        seenEffects = effects.get();
        seenFrames = frameFactory.get();
        return StampEffect<0>::Create(effects, frameFactory);
    }
    static inline IEffectFactory* seenEffects = nullptr;
    static inline const IFactoryDataVideo* seenFrames = nullptr;
};

TEST_F(EffectRegistryTest, CreatorsReceiveBothFactories)
{
    registry->RegisterEffect("TEST_PROBE", ImplNames::STOCK, &Probe::Create, 0);
    // The returned effect is dropped at once, because only the creator's record of its arguments
    // matters.
    registry->CreateEffect("TEST_PROBE", ImplNames::DEFAULT);
    // The registry passes itself as the effect factory, which lets an effect create further
    // effects from it.
    EXPECT_EQ(Probe::seenEffects, registry.get());
    EXPECT_EQ(Probe::seenFrames, frames.get());
}

TEST(IResize, NamesTheResizerSettings)
{
    EXPECT_EQ(IResize::CLASS_ID, SettingsResizer::CLASS_ID);
}

} // namespace
} // namespace Zantro::Proc
