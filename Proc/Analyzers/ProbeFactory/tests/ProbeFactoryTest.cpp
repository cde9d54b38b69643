/*
 * Runs the analyzer factory against test modules in TEST_MODULES_DIR and checks registration,
 * lookup, error texts, ownership and loading. The fixture sets the folder on the process-wide
 * module loader before each test and resets it afterwards, since that loader outlives the tests.
 * FailureOf turns an exception into its description, so the exact messages of ProbeFactory.cpp are
 * part of what is checked.
 */
#include <ProbeFactory/AnalyzerException.h>
#include <ProbeFactory/IFilterFactory.h>
#include <ProbeFactory/ProbeFactory.h>

#include <ProcIface/IEffectFactory.h>

#include <ModuleLoader/ModuleLoader.h>

#include <CoreIface/RefCounted.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Proc;
using Core::ModuleLoader;

namespace {

class FilterFactory : public RefCounted<IFilterFactory>
{};

// The effect methods return null because the tests look only at this object's address and
// reference count.
class EffectFactory : public RefCounted<IEffectFactory>
{
public:
    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string&, const std::string&,
                                                            const SettingsBase*) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<ITwoInputEffectVideo> CreateTwoInputEffect(const std::string&, const std::string&,
                                                                    const SettingsBase*) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<IVarInputEffectVideo> CreateVarInputEffect(const std::string&, const std::string&,
                                                                    const SettingsBase*) override
    {
        return nullptr;
    }
};

class ProbeFactoryTest : public testing::Test
{
protected:
    void SetUp() override { loader.SetModulesFolder(TEST_MODULES_DIR); }
    void TearDown() override { loader.SetModulesFolder({}); }

    // Null factories will do here, since the creators in the test modules ignore both arguments.
    static std::unique_ptr<IProbeFactory> CreateFactory() { return ProbeFactory::Create(nullptr, nullptr); }

    // The description of the AnalyzerException that call throws, or a note that it threw none.
    template <class Call>
    static std::string FailureOf(Call call)
    {
        // Another exception type is not caught, so it escapes and fails the test instead of
        // passing as a message.
        try {
            call();
        } catch (const AnalyzerException& error) {
            return GetDescription(error);
        }
        return "no AnalyzerException";
    }

    ModuleLoader& loader = ModuleLoader::Instance();
};

} // namespace

TEST_F(ProbeFactoryTest, ModuleListIsFixedAndCopied)
{
    const std::vector<std::string> expected = {"ProbeAudio", "ProbeVideo"};
    std::vector<std::string> list = ProbeFactory::GetPluginList();
    EXPECT_EQ(list, expected);
    // The list is returned by value, so clearing it must not touch the factory's static one.
    list.clear();
    EXPECT_EQ(ProbeFactory::GetPluginList(), expected);
}

TEST_F(ProbeFactoryTest, CreatesWhatTheModulesRegistered)
{
    const auto factory = CreateFactory();
    EXPECT_NE(factory->CreateAnalyzer("AudioLevels"), nullptr);
    // ProbeVideo's duplicate registration failed its entry: the first creator stays, the one
    // registered before the failure too, and nothing after it.
    EXPECT_EQ(FailureOf([&] { factory->CreateAnalyzer("VideoBroken"); }), "broken analyzer");
    EXPECT_EQ(FailureOf([&] { factory->CreateAnalyzer("NeverReached"); }),
              "Cannot find analyzer with class id NeverReached");
}

TEST_F(ProbeFactoryTest, CreationErrors)
{
    const auto factory = CreateFactory();
    // The rows hold an identifier wrong only in case, an empty one, which is looked up like the
    // others, and a registered one whose creator is empty and so fails the second check.
    const std::pair<const char*, const char*> cases[] = {
        {"audiolevels", "Cannot find analyzer with class id audiolevels"},
        {"", "Cannot find analyzer with class id "},
        {"AudioEmpty", "Creator for analyzer with class id AudioEmpty is NULL"},
    };
    for (const auto& [classId, expected] : cases)
        EXPECT_EQ(FailureOf([&] { factory->CreateAnalyzer(classId); }), expected) << classId;
}

// The analyzer's exception is thrown in a module and caught here under every base.
TEST_F(ProbeFactoryTest, ModuleExceptionIsCaughtByTypeInTheHost)
{
    const auto factory = CreateFactory();
    auto create = [&] {
        factory->CreateAnalyzer("VideoBroken");
    };
    EXPECT_THROW(create(), AnalyzerException);
    EXPECT_THROW(create(), ProcException);
    EXPECT_THROW(create(), Exception);
    EXPECT_THROW(create(), boost::exception);
    try {
        create();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "broken analyzer");
    }
}

TEST_F(ProbeFactoryTest, RegistrationKeepsTheFirstCreatorAndIsCaseSensitive)
{
    const auto factory = CreateFactory();
    // Create exposes only IProbeFactory; this cast crosses to the other base of the same object
    // and would throw std::bad_cast if there were none.
    auto& registrator = dynamic_cast<IProbeFactoryRegistrator&>(*factory);
    EXPECT_EQ(FailureOf([&] { registrator.RegisterAnalyzer("AudioLevels", {}); }),
              "Analyzer with class id AudioLevels already exists!");
    EXPECT_NE(factory->CreateAnalyzer("AudioLevels"), nullptr);
    // An empty creator is accepted at registration and rejected only when CreateAnalyzer looks it
    // up.
    registrator.RegisterAnalyzer("audiolevels", {});
    EXPECT_EQ(FailureOf([&] { factory->CreateAnalyzer("audiolevels"); }),
              "Creator for analyzer with class id audiolevels is NULL");
}

TEST_F(ProbeFactoryTest, CreatorsGetTheOwnersFactoriesWhichTheFactoryHoldsWhileItLives)
{
    boost::intrusive_ptr<const IFilterFactory> filters(new FilterFactory);
    boost::intrusive_ptr<const IEffectFactory> effects(new EffectFactory);
    auto factory = ProbeFactory::Create(filters, effects);
    // One reference belongs to the local pointer and one to the factory, which makes 2.
    EXPECT_EQ(filters->GetRefCount(), 2u);
    EXPECT_EQ(effects->GetRefCount(), 2u);

    const IFilterFactory* seenFilters = nullptr;
    const IEffectFactory* seenEffects = nullptr;
    dynamic_cast<IProbeFactoryRegistrator&>(*factory).RegisterAnalyzer(
        "Spy",
        [&](const boost::intrusive_ptr<const IFilterFactory>& f, const boost::intrusive_ptr<const IEffectFactory>& e) {
            seenFilters = f.get();
            seenEffects = e.get();
            // The factory returns the creator's result without checking it, so null comes back to
            // the caller.
            return boost::intrusive_ptr<IAnalyzer>();
        });
    EXPECT_EQ(factory->CreateAnalyzer("Spy"), nullptr);
    EXPECT_EQ(seenFilters, filters.get());
    EXPECT_EQ(seenEffects, effects.get());

    factory.reset();
    EXPECT_EQ(filters->GetRefCount(), 1u);
    EXPECT_EQ(effects->GetRefCount(), 1u);
}

TEST_F(ProbeFactoryTest, WithoutModulesTheRegistryIsEmpty)
{
    // Create does not fail without its modules; their absence shows only when an analyzer is
    // looked up.
    loader.SetModulesFolder(std::string(TEST_MODULES_DIR) + "/missing");
    const auto factory = CreateFactory();
    EXPECT_EQ(FailureOf([&] { factory->CreateAnalyzer("AudioLevels"); }),
              "Cannot find analyzer with class id AudioLevels");
}

TEST_F(ProbeFactoryTest, TryToLoadModuleSucceedsOnlyForAListedModuleThatLoaded)
{
    EXPECT_EQ(FailureOf([] { ProbeFactory::TryToLoadModule("ProbeAudio"); }), "no AnalyzerException");
    // ProbeVideo's entry fails, but the module itself loaded.
    EXPECT_EQ(FailureOf([] { ProbeFactory::TryToLoadModule("ProbeVideo"); }), "no AnalyzerException");
    EXPECT_EQ(FailureOf([] { ProbeFactory::TryToLoadModule("ProbeOther"); }), "Failed to load ProbeOther");
    // Loaded by someone else, but not one of the factory's modules.
    ASSERT_NE(loader.ResolveModuleEntry("ProbeExtra", "Register", ioPath(TEST_MODULES_DIR)), nullptr);
    EXPECT_EQ(FailureOf([] { ProbeFactory::TryToLoadModule("ProbeExtra"); }), "Failed to load ProbeExtra");

    // This module passed above, so the failure comes from the disabled state alone. The flag sits
    // in the shared loader and is cleared again for later tests.
    loader.SetDisabled("ProbeVideo", true);
    EXPECT_EQ(FailureOf([] { ProbeFactory::TryToLoadModule("ProbeVideo"); }), "Failed to load ProbeVideo");
    loader.SetDisabled("ProbeVideo", false);

    // ProbeAudio loaded at the start of this test, so an earlier success must not count once the
    // folder has changed.
    loader.SetModulesFolder(std::string(TEST_MODULES_DIR) + "/missing");
    EXPECT_EQ(FailureOf([] { ProbeFactory::TryToLoadModule("ProbeAudio"); }), "Failed to load ProbeAudio");
}
