/*
 * Checks how paint modes are stored under their names. The test takes over an emptied table,
 * registers four modes under three names, and reads the result through a class derived from the
 * registry. What it reads must show the newest mode for a name and a cache mark that outlives a
 * later registration.
 */
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/tests/PaintModeTableScope.h>

#include <PictureCore/ISettingsPainter.h>

#include <gtest/gtest.h>

using namespace Zantro::Varnel;

namespace {

// Reads the registry as the host's paint tool does.
class Reader : public IPaintToolsRegistrator
{
public:
    static const std::map<std::string, PaintMode>& Modes() { return s_paintModes; }
    static bool IsCached(const std::string& name) { return s_cachedPaintModes.count(name) != 0; }
};

IPaintToolsRegistrator::PaintMode Mode(int toolId, const std::string& event)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = toolId;
    // The factory yields no painter, yet the function itself is set; that tells this mode from a
    // default-built one.
    mode.painterFactory = [] {
        return nullptr;
    };
    mode.statisticSettings = {event, {{"key", "value"}}};
    return mode;
}

} // namespace

TEST(PaintModeRegistry, LatestRegistrationWinsAndCachingSticks)
{
    const Testing::PaintModeTableScope table;
    EXPECT_TRUE(Reader::Modes().empty());
    IPaintToolsRegistrator::RegisterPaintTool("TEXT", Mode(9, "first"), true);
    IPaintToolsRegistrator::RegisterPaintTool("TEXT", IPaintToolsRegistrator::PaintMode(), false);
    IPaintToolsRegistrator::RegisterPaintTool("CROP", Mode(4, "crop"), false);
    IPaintToolsRegistrator::RegisterPaintTool("crop", Mode(5, "lower"), false);

    const auto& modes = Reader::Modes();
    ASSERT_EQ(modes.count("TEXT"), 1u);
    const auto& text = modes.at("TEXT");
    // The default mode replaced the one with toolId 9 as a whole; none of its fields are merged
    // in.
    EXPECT_EQ(text.toolId, -1);
    EXPECT_FALSE(text.painterFactory);
    EXPECT_TRUE(text.statisticSettings.name.empty());
    EXPECT_TRUE(Reader::IsCached("TEXT"));

    EXPECT_EQ(modes.at("CROP").toolId, 4);
    EXPECT_EQ(modes.at("CROP").statisticSettings.name, "crop");
    EXPECT_TRUE(modes.at("CROP").painterFactory);
    // Names are case-sensitive: "CROP" keeps 4 beside "crop" with 5.
    EXPECT_EQ(modes.at("crop").toolId, 5);
    EXPECT_FALSE(Reader::IsCached("CROP"));
}
