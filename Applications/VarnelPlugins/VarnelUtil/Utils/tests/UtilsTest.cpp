/*
 * Runs the store edition check against edition files whose store type is missing, 0, 1 or 2.
 */
#include "TestServices.h"

#include <VarnelUtil/Utils/Utils.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Zantro::Varnel;

namespace {

TEST(UtilsTest, OnlyStoreTypeOneIsTheStoreEdition)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", false}, {"GetStoreType=0\n", false}, {"GetStoreType=1\n", true}, {"GetStoreType=2\n", false}};
    for (const auto& [edition, store] : cases) {
        // Installs the case's edition for one round; its destructor clears the services again.
        TestServices services(edition);
        EXPECT_EQ(IsAppStoreApplication(), store) << edition;
    }
}

} // namespace
