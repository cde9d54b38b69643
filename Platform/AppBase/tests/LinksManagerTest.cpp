/*
 * Checks LinksManager against a small edition file: looking addresses up by number or name,
 * choosing by locale and filtering what may be opened. The fixture feeds it a real
 * CustomizationManager, a locale the tests can change and an opener that only records, so no test
 * starts a browser.
 */
#include "EditionFile.h"

#include <AppBase/CustomizationManager.h>
#include <AppBase/LinksManager.h>

#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

using Zantro::App::CustomizationManager;
using Zantro::App::LinksManager;

namespace {

// 51 has a name here but no entry in the fixture's file, and 999 is not in the table, so both ways
// of finding no address are covered.
const LinksManager::KeyNames KEY_NAMES = {
    {31, "HELP_URL_menu"}, {51, "PRIVACY_POLICY_URL"}, {66, "DOWNLOAD_MEDIA_CONTENT_URL"}};

class LinksManagerTest : public ::testing::Test
{
protected:
    LinksManagerTest()
        : file_(
              "[Urls]\nHELP_URL_menu=https://help.example/\nDOWNLOAD_MEDIA_CONTENT_URL=https://media.example/%1/%2.%3\n"
              "LOCAL=file:///etc/passwd\nSCRIPT=javascript:alert(1)\n[Urls/ru_RU]\nHELP_URL_menu=https://help.example/"
              "ru/\n"),
          edition_(std::make_shared<CustomizationManager>(file_.PathUtf8())),
          links_(
              edition_, KEY_NAMES, [this] { return locale_; },
              [this](const QUrl& url) {
                  // Reports success whatever the address, so a false from OpenUrl must come from
                  // LinksManager's own checks.
                  opened_.push_back(url.toString());
                  return true;
              })
    {}

    // Members are built in this order: the file must exist before edition_ is given its path, and
    // links_ comes last because its callbacks use locale_ and opened_.
    EditionFile file_;
    std::shared_ptr<CustomizationManager> edition_;
    std::string locale_ = "en_US";
    std::vector<QString> opened_;
    LinksManager links_;
};

TEST_F(LinksManagerTest, KeysGiveTheEditionsAddresses)
{
    EXPECT_EQ(links_.GetUrl(Zantro::URLKeys(31)), "https://help.example/");
    EXPECT_EQ(links_.GetUrl(Zantro::URLKeys(66)), "https://media.example/%1/%2.%3");
    EXPECT_EQ(links_.GetUrl("HELP_URL_menu"), "https://help.example/");
}

TEST_F(LinksManagerTest, NoAddressIsBuiltIn)
{
    EXPECT_EQ(links_.GetUrl(Zantro::URLKeys(51)), "") << "a named key the edition does not fill";
    EXPECT_EQ(links_.GetUrl(Zantro::URLKeys(999)), "") << "a number without a name";
    EXPECT_FALSE(links_.OpenUrl(Zantro::URLKeys(51)));
    EXPECT_TRUE(opened_.empty());
}

TEST_F(LinksManagerTest, TheCurrentLocalesAddressWins)
{
    locale_ = "ru_RU";
    EXPECT_EQ(links_.GetUrl(Zantro::URLKeys(31)), "https://help.example/ru/");
    // The ru_RU section has no entry for 66, so the plain Urls section answers.
    EXPECT_EQ(links_.GetUrl(Zantro::URLKeys(66)), "https://media.example/%1/%2.%3");
}

TEST_F(LinksManagerTest, OpensOnlyWebAndMailAddresses)
{
    EXPECT_TRUE(links_.OpenUrl(Zantro::URLKeys(31)));
    EXPECT_TRUE(links_.OpenUrl("mailto:support@example.org"));
    EXPECT_FALSE(links_.OpenUrl(links_.GetUrl("LOCAL")));
    EXPECT_FALSE(links_.OpenUrl(links_.GetUrl("SCRIPT")));
    EXPECT_FALSE(links_.OpenUrl("relative/path"));
    EXPECT_EQ(opened_, (std::vector<QString>{"https://help.example/", "mailto:support@example.org"}));
}

TEST(LinksManager, NeedsItsCollaborators)
{
    // Each case leaves out one collaborator and keeps the other valid.
    EXPECT_THROW(LinksManager(nullptr, KEY_NAMES, [] { return std::string(); }), std::invalid_argument);
    EXPECT_THROW(LinksManager(std::make_shared<CustomizationManager>("/none.ini"), KEY_NAMES, {}),
                 std::invalid_argument);
}

} // namespace
