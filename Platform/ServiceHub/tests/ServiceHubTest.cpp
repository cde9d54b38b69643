/*
 * Exercises the ServiceHub singleton against real module libraries: loading by name, effect lookup
 * by class and implementation, teardown followed by renewed initialisation, and codec listing. The
 * fixture points the ModuleLoader at a folder of test modules, while the two plain tests use the
 * folder that is already set. Hub and loader are shared by the whole process, so the tests that
 * call Initialize first bring the hub down and leave it down afterwards.
 */
#include "TestEffects.h"

#include <ServiceHub/ServiceHub.h>

#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/ICodecFactory.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/ProcException.h>

#include <ConfIface/ImplNames.h>

#include <Paramstore/SettingsColorspaceConverter.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace Zantro::Core {
namespace {

using Proc::Testing::SettingsStamp;

class ServiceHubTest : public testing::Test
{
protected:
    ServiceHubTest()
    {
        // The loader outlives the test, so its folder is kept here and put back by the destructor.
        previousFolder = ModuleLoader::Instance().GetModulesFolder();
        ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR);
        // Drops whatever an earlier user of the hub left initialised, so each test's own
        // Initialize decides which modules are loaded.
        ServiceHub::Instance().Uninitialize();
    }
    ~ServiceHubTest() override
    {
        ServiceHub::Instance().Uninitialize();
        ModuleLoader::Instance().SetModulesFolder(previousFolder);
    }

    std::string previousFolder;
};

TEST_F(ServiceHubTest, LoadsEffectModulesThroughTheirRegistrator)
{
    ServiceHub& hub = ServiceHub::Instance();
    // The first name has no library in the folder; the second must still load after that failure.
    hub.Initialize({"NoSuchEffectModule", "TestEffectModule"});
    EXPECT_EQ(ModuleLoader::Instance().GetPluginState("NoSuchEffectModule"), ModuleLoader::FAILED);
    EXPECT_EQ(ModuleLoader::Instance().GetPluginState("TestEffectModule"), ModuleLoader::LOADED);

    // The module registers this effect under ImplNames::NN, so the request for DEFAULT also checks
    // that the lookup finds an implementation registered under another name.
    auto effect = hub.GetEffectFactory()->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT);
    ASSERT_TRUE(effect);
    auto frame = hub.GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(1, 1));
    effect->Process(frame);
    EXPECT_EQ(*frame->GetConstPlane(0).GetData(), 21);
    EXPECT_TRUE(hub.GetEffectFactory()->CreateTwoInputEffect("TEST_COPY", ImplNames::ZANTRO));
}

TEST_F(ServiceHubTest, ReinitialisationGivesAFreshRegistry)
{
    ServiceHub& hub = ServiceHub::Instance();
    hub.Initialize({"TestEffectModule"});
    const auto first = hub.GetEffectFactory();
    // Effects created before stay usable after the hub lets go of its factories.
    auto effect = first->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::NN);
    hub.Uninitialize();
    EXPECT_FALSE(hub.IsInitialized());
    // Asking for a factory after Uninitialize makes the hub initialise itself again.
    auto frame = hub.GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(1, 1));
    effect->Process(frame);
    EXPECT_EQ(*frame->GetConstPlane(0).GetData(), 21);

    // The self-initialised hub loaded the default modules, none of which this test folder has.
    EXPECT_NE(hub.GetEffectFactory(), first);
    EXPECT_THROW(hub.GetEffectFactory()->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT),
                 Proc::ProcException);

    // The hub is running with its default modules at this point, so it is taken down before
    // another module list is given.
    hub.Uninitialize();
    hub.Initialize({"TestEffectModule"});
    EXPECT_TRUE(hub.GetEffectFactory()->CreateEffect(SettingsStamp::CLASS_ID, ImplNames::DEFAULT));
}

TEST(ServiceHub, FindsTheEngineEffectsInTheModulesFolder)
{
    ServiceHub& hub = ServiceHub::Instance();
    hub.Uninitialize();
    hub.Initialize();
    EXPECT_EQ(ModuleLoader::Instance().GetPluginState("EngineEffects"), ModuleLoader::LOADED);

    // The settings ask for GRAY8, so the RGB24 frame must change its own format in Process.
    const Proc::SettingsColorspaceConverter settings(PIX_FMT_GRAY8, true);
    auto converter = hub.GetEffectFactory()->CreateEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                          ImplNames::DEFAULT, &settings);
    auto frame = hub.GetDataVideoFFFactory()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo(2, 2));
    converter->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    hub.Uninitialize();
}

} // namespace
} // namespace Zantro::Core

TEST(ServiceHubCodecs, ListsTheMediaLibrariesCodecsByImplementation)
{
    auto codecs = Zantro::Core::ServiceHub::Instance().GetCodecFactory();
    const auto decoders = codecs->GetDecoderImplementations(Zantro::Proc::MEDIA_VIDEO);
    // Stops the test here if the key is missing, because at() below would throw.
    ASSERT_TRUE(decoders.count("png"));
    const auto& implementations = decoders.at("png");
    EXPECT_NE(std::find(implementations.begin(), implementations.end(), "png"), implementations.end());
    EXPECT_EQ(codecs->GetDecoderCodecs("png", true, true), std::vector<std::string>{"png"});
    EXPECT_TRUE(codecs->GetEncoderCodecs("no-such-implementation", true, true).empty());
    EXPECT_TRUE(codecs->GetEncoderImplementations(3).empty());
}
