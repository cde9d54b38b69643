/*
 * Checks that Shared hands out one manager and that Exec logs and returns false.
 */
#include <PromptHub/PromptManager.h>

#include <TestSupport/LogCapture.h>

#include <gtest/gtest.h>

namespace Zantro::PromptHub {
namespace {

TEST(PromptManagerTest, EveryRequestIsLoggedWithItsIdAndNothingIsShown)
{
    // Must exist before the calls whose log lines it captures.
    const Testing::LogCapture log;
    const auto manager = PromptManager::Shared();
    EXPECT_EQ(manager, PromptManager::Shared());
    EXPECT_FALSE(manager->Exec("ask_for_review"));
    // Repeating the id shows that equal requests are logged separately.
    EXPECT_FALSE(manager->Exec("ask_for_review"));
    EXPECT_EQ(log.Infos(),
              (std::vector<std::string>{"Prompt requested: ask_for_review", "Prompt requested: ask_for_review"}));
}

} // namespace
} // namespace Zantro::PromptHub
