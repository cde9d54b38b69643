/*
 * Checks ConfigFile and CustomizationManager against small INI files written for each test. The
 * ConfigFile tests cover conversion, defaults and key order; the CustomizationManager tests cover
 * generated getters, the locale's preference and the behaviour without a file. EDITION is shared
 * text, while each test builds its own objects, so a locale set in one does not reach another.
 */
#include "EditionFile.h"

#include <AppBase/ConfigFile.h>
#include <AppBase/CustomizationManager.h>

#include <gtest/gtest.h>

using Zantro::App::ConfigFile;
using Zantro::App::CustomizationManager;

namespace {

// Plain keys must stand before [ru_RU], because a group runs until the next header. The quotes
// keep the comma in "Solvari, Photo" from splitting the value into a list.
const char* const EDITION = R"(GetOrganizationName=Zantro
GetProductName=Solvari
GetProductVersion=3.1.0.112
GetStoreType=1
BuildIsSE=true
IsUpdatesDisabled=no
GetApplicationSettingsId="Solvari, Photo"
[ru_RU]
GetProductName=Solvari RU
)";

TEST(ConfigFile, MissingFileIsAnOpenError)
{
    EXPECT_THROW(ConfigFile("/no/such/folder/file.ini"), ConfigFile::OpenFileError);
}

TEST(ConfigFile, ReadsTypedValuesWithDefaults)
{
    const EditionFile file("count=0x10\nflag=TRUE\nbad=abc\n[Group]\nkey=value\n");
    const ConfigFile config(file.PathUtf8());
    EXPECT_EQ(config.GetIntValue("count"), 16);
    EXPECT_EQ(config.GetIntValue("bad", 7), 7);
    EXPECT_TRUE(config.GetBoolValue("flag"));
    // "abc" is no known switch word, so the default true comes back rather than false.
    EXPECT_TRUE(config.GetBoolValue("bad", true));
    EXPECT_EQ(config.GetStringValue("Group/key"), "value");
    EXPECT_EQ(config.GetStringValue("missing", "fallback"), "fallback");
    EXPECT_TRUE(config.IsKeyExists("Group/key"));
    EXPECT_FALSE(config.IsKeyExists("group/key")) << "keys are case-sensitive";
    // Byte order puts the capital G of "Group/key" before the lowercase names, whatever their
    // order in the file.
    EXPECT_EQ(config.GetAllKeys(), (std::vector<std::string>{"Group/key", "bad", "count", "flag"}));
}

TEST(CustomizationManager, ReadsTheEditionsValues)
{
    const EditionFile file(EDITION);
    CustomizationManager edition(file.PathUtf8());
    EXPECT_EQ(edition.GetOrganizationName(), "Zantro");
    EXPECT_EQ(edition.GetProductVersion(), (Zantro::Core::Version{3, 1, 0, 112}));
    EXPECT_EQ(edition.GetStoreType(), Zantro::App::ICustomizationManager::AppStore);
    EXPECT_TRUE(edition.BuildIsSE());
    // The file says "no", so this covers the word being understood; a missing key would give false
    // as well.
    EXPECT_FALSE(edition.IsUpdatesDisabled());
    EXPECT_EQ(edition.GetApplicationSettingsId(), "Solvari, Photo");
    EXPECT_EQ(edition.GetSupportEmailAddress(), "");
}

TEST(CustomizationManager, FollowsTheCurrentLocale)
{
    const EditionFile file(EDITION);
    CustomizationManager edition(file.PathUtf8());
    EXPECT_EQ(edition.GetProductName(), "Solvari");
    edition.SetCurrentLocale("ru_RU");
    EXPECT_EQ(edition.GetProductName(), "Solvari RU");
    EXPECT_EQ(edition.GetOrganizationName(), "Zantro") << "values without a variant stay";
    // No group exists for de_DE, so the plain key answers and not the variant used before.
    edition.SetCurrentLocale("de_DE");
    EXPECT_EQ(edition.GetProductName(), "Solvari");
}

TEST(CustomizationManager, WithoutItsFileEverythingIsDefault)
{
    // The constructor must not throw here, although ConfigFile itself does for a missing file.
    CustomizationManager edition("/no/such/VarnelCustomSettings.ini");
    EXPECT_EQ(edition.GetProductName(), "");
    EXPECT_TRUE(edition.GetProductVersion().IsEmpty());
    EXPECT_EQ(edition.GetStoreType(), Zantro::App::ICustomizationManager::NoStore);
    EXPECT_FALSE(edition.IsStatisticsDisabled());
    EXPECT_TRUE(edition.GetReader().GetAllKeys().empty());
}

} // namespace
