/*
 * Pins down the resource table and the paths built from it. The tests call static functions and
 * constants without loading a model or touching a pack's file, so they need no installed
 * resources. Order, spelling and separators are compared exactly, and a change to any of them
 * shows up here.
 */
#include <Neural/DownloadableResourse.h>
#include <Neural/Resource.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Zantro::Proc::DownloadableResourse;

TEST(DownloadableResourse, ListsEveryPackInTableOrder)
{
    const auto items = DownloadableResourse::GetItems();
    // The table is not in numeric order: row 7 holds item 7 and row 8 holds item 6. A new pack
    // needs its number added here at its row.
    const std::vector<int> expected = {0,  1,  2,  3,  4,  5,  7,  6,  8,  9,  10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    ASSERT_EQ(items.size(), expected.size());
    // Capacity equal to size shows that the list was allocated once at its exact length.
    EXPECT_EQ(items.capacity(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(int(items[i]), expected[i]) << "row " << i + 1;
}

TEST(DownloadableResourse, NamesEachPack)
{
    const std::pair<DownloadableResourse::Item, const char*> cases[] = {
        {DownloadableResourse::AutoTagger, "AutoTagger"},
        {DownloadableResourse::DeepAdjuster256, "DeepAdjuster256"},
        {DownloadableResourse::DeepEnhancerForce, "DeepEnhancerForce"},
        {DownloadableResourse::DeepEnhancerJedi, "DeepEnhancerJedi"},
        {DownloadableResourse::RiriDuzavavid512, "RiriDuzavavid512"},
        {DownloadableResourse::FaceRecognitionDLib, "FaceRecognitionDLib"},
    };
    for (const auto& [item, name] : cases)
        EXPECT_EQ(DownloadableResourse::GetResourceName(item), name) << int(item);
    // Items run from 0 to 22, so 23 is the first value past the end; it has to move when a pack is
    // added.
    EXPECT_THROW(DownloadableResourse::GetResourceName(DownloadableResourse::Item(23)), std::out_of_range);
}

TEST(DownloadableResourse, BuildsPathsFromTheFolderAsGiven)
{
    using R = DownloadableResourse;
    // The folder is joined with "/" and not normalised: a trailing slash gives "//", and an empty
    // folder gives a path starting at the root. An empty archive extension yields the plain
    // resource path.
    const auto iqa = R::ImageQualityAssessment;
    const struct
    {
        std::string actual;
        std::string expected;
    } cases[] = {
        {R::GetResourcePath("/data/libraries", iqa), "/data/libraries/ImageQualityAssessment.dat"},
        {R::GetResourcePath("/data/libraries/", iqa), "/data/libraries//ImageQualityAssessment.dat"},
        {R::GetResourcePath("", iqa), "/ImageQualityAssessment.dat"},
        {R::GetResourcePath("Models", R::RiriDuzavavid512), "Models/RiriDuzavavid512.dat"},
        {R::GetArchivePath("/d", "", iqa), R::GetResourcePath("/d", iqa)},
        {R::GetArchivePath("/d", ".zip", iqa), "/d/ImageQualityAssessment.dat.zip"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(NeuralResource, NamesConfigurationsInLensAideUtil)
{
    using Zantro::Proc::Neural::Resource;
    EXPECT_EQ(Resource::GetName(Resource::AutoTag), ":/LensAideUtil/configs/AutoTag.json");
    // An empty name is not rejected; the prefix and ".json" are still joined.
    EXPECT_EQ(Resource::GetName(""), ":/LensAideUtil/configs/.json");
    EXPECT_EQ(Resource::SysTagTr, "SysTagTr");
}

} // namespace
