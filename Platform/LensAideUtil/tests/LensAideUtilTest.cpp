/*
 * Checks that the auto-tagger's configuration can be read from the registered resources and lists
 * usable tag names.
 */
#include <LensAideUtil/LensAideUtil.h>

#include <ConfStore/SimplePropertyConfig.h>

#include <CoreIface/Property.h>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(LensAideUtilResources, AutoTagListsDistinctNamedTags)
{
    Zantro::LensAideUtil::InitializeResources();
    // Repeated on purpose, as the registration may be requested any number of times.
    Zantro::LensAideUtil::InitializeResources();
    std::vector<std::string> names;
    const Zantro::ConfStore::SimplePropertyConfig config(Zantro::ioPath(":/LensAideUtil/configs/AutoTag.json"));
    ASSERT_TRUE(config.Parse([&](const Zantro::Core::Property& p) {
        names.push_back(p.GetName());
        return true;
    }));
    ASSERT_GE(names.size(), 3u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names)
        EXPECT_FALSE(name.empty());
}

} // namespace
