// Where the cut-out starts: the centre of the selection's box, and the middle of the picture for
// an empty box, a box past the image or an image without size.
#include <VarnelBackgroundRemove/UI/SelectionCentre.h>

#include <Paramstore/CropInfo.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

TEST(SelectionCentreTest, TheBoxCentreOrTheMiddle)
{
    struct Case
    {
        const char* what;
        CropInfo box;
        std::uint32_t width;
        std::uint32_t height;
        double x;
        double y;
    };
    const Case cases[] = {
        {"a box", CropInfo(100, 300, 50, 150), 400, 200, 0.5, 0.5},
        {"a box in a corner", CropInfo(0, 40, 0, 20), 400, 200, 0.05, 0.05},
        {"one pixel", CropInfo(399, 400, 199, 200), 400, 200, 399.5 / 400, 199.5 / 200},
        {"the engine's empty box", CropInfo(), 400, 200, 0.5, 0.5},
        {"an inverted box", CropInfo(300, 100, 150, 50), 400, 200, 0.5, 0.5},
        {"a box past the image", CropInfo(100, 500, 50, 150), 400, 200, 0.5, 0.5},
        {"no image width", CropInfo(0, 40, 0, 20), 0, 200, 0.5, 0.5},
        {"no image height", CropInfo(0, 40, 0, 20), 400, 0, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        const auto [x, y] = SelectionCentre(c.box, c.width, c.height);
        EXPECT_DOUBLE_EQ(x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(y, c.y) << c.what;
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
