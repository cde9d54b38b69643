/*
 * Checks the table of size units: the name, title and resolution looked up for a unit, and the
 * order in which the table is walked.
 */
#include <VarnelUtil/Utils/UOMItems.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Zantro::Varnel;
using Settings = Zantro::PictureCore::ResizeSettings;

namespace {

TEST(UOMItemsTest, EveryUnitHasItsRowAndOthersNone)
{
    struct Case
    {
        int unit;
        const char* name;
        const char* title;
        double resolution;
    };
    // Centimeters and inches carry a resolution of 300, while pixels and percents carry -1.
    const Case cases[] = {
        {Settings::UOM_PIXELS, "pixels", "pixels", -1.0},
        {Settings::UOM_PERCENTS, "percents", "percents", -1.0},
        {Settings::UOM_CENTIMETERS, "cm", "cm", 300.0},
        {Settings::UOM_INCHES, "inches", "inches", 300.0},
        // Not -1: an unknown unit is no unit without a resolution.
        {4, "", "", 0.0},
        {-1, "", "", 0.0},
    };
    for (const Case& c : cases) {
        // The cast lets numbers outside the table, 4 and -1, be looked up; they must give empty
        // texts and not fail.
        const UOMItems::UOMInfo info = UOMItems::GetInfo(UOMItems::SizeUOM(c.unit));
        EXPECT_EQ(info.name, c.name) << "unit " << c.unit;
        EXPECT_EQ(info.title, c.title) << "unit " << c.unit;
        EXPECT_EQ(info.resolution, c.resolution) << "unit " << c.unit;
    }
}

TEST(UOMItemsTest, UnitsAreListedInTheirOrder)
{
    std::vector<QString> names;
    for (const auto& [unit, info] : UOMItems::s_items)
        names.push_back(info.name);
    // The whole list is compared, so an added, missing or moved unit fails here.
    EXPECT_EQ(names, (std::vector<QString>{"pixels", "percents", "cm", "inches"}));
}

} // namespace
