// The plug-in's registration: the eight paint modes with their canvas tools, painters and usage
// events, and the one panel item.
#include <VarnelBackgroundRemove/DrawingTools/DrawingToolBackgroundBrush.h>
#include <VarnelBackgroundRemove/DrawingTools/DrawingToolBackgroundErase.h>
#include <VarnelBackgroundRemove/DrawingTools/DrawingToolBackgroundRefine.h>
#include <VarnelBackgroundRemove/DrawingTools/DrawingToolDragImage.h>
#include <VarnelBackgroundRemove/DrawingTools/DrawingToolLassoMagnetic.h>
#include <VarnelBackgroundRemove/PhotoPlugin.h>

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using namespace PictureCore;

// Derives from the registrator to reach its static containers by name. No object of it is created,
// and both accessors only read.
struct Registry : IPaintToolsRegistrator
{
    // Hands out the live map, not a snapshot, so a size to compare against later has to be copied
    // before the plug-in is created.
    static const std::map<std::string, PaintMode>& Modes() { return s_paintModes; }
    static bool Cached(const std::string& name) { return s_cachedPaintModes.count(name) != 0; }
};

// The base fixture supplies the `view` and `core` that the drawing tool factories are called with.
class RegistrationTest : public VarnelDrawingTools::Test::EngineTest
{};

TEST_F(RegistrationTest, TheCreatorRegistersTheEightModesWithTheirToolsPaintersAndEvents)
{
    // One expected registration. `tool` has to be a reference because a type_info cannot be
    // copied; the object typeid yields lives until the program ends.
    struct Row
    {
        const std::string& mode;
        const std::type_info& tool;
        std::string painter;
        std::string event;
    };
    const std::string& step1 = IStatisticsEventHandler::NAME_BACKGROUND_RM_STEP1_TOOL_SELECTED;
    const std::string& step2 = IStatisticsEventHandler::NAME_BACKGROUND_RM_STEP2_TOOL_SELECTED;
    // Tool type alone does not tell the modes apart: two share DrawingToolBackgroundBrush and
    // three share DrawingToolBackgroundRefine, and there the painter's class id makes the
    // difference. MAGNETIC_LASSO and DRAG_IMAGE are the reverse, with one painter class and
    // different tools.
    const Row rows[] = {
        {PaintTools::MAGNETIC_LASSO, typeid(DrawingToolLassoMagnetic), SettingsPainter::CLASS_ID, step1},
        {PaintTools::BRUSH_FOREGROUND, typeid(DrawingToolBackgroundBrush),
         SettingsPainterSelBrushForegroundRemoveBackground::CLASS_ID, step1},
        {PaintTools::BRUSH_BACKGROUND, typeid(DrawingToolBackgroundBrush),
         SettingsPainterSelBrushBackgroundRemoveBackground::CLASS_ID, step1},
        {PaintTools::ERASE_BACKGROUND, typeid(DrawingToolBackgroundErase),
         SettingsPainterSelEraserRemoveBackground::CLASS_ID, step1},
        {PaintTools::DRAG_IMAGE, typeid(DrawingToolDragImage), SettingsPainter::CLASS_ID, ""},
        {PaintTools::BRUSH_REFINE_EDGE, typeid(DrawingToolBackgroundRefine),
         SettingsPainterSelBrushRefineRemoveBackground::CLASS_ID, step2},
        {PaintTools::MASK_BRUSH_FOREGROUND, typeid(DrawingToolBackgroundRefine),
         SettingsPainterSelSmoothRemoveBackgroundSelect::CLASS_ID, step2},
        {PaintTools::MASK_BRUSH_BACKGROUND, typeid(DrawingToolBackgroundRefine),
         SettingsPainterSelSmoothRemoveBackgroundErase::CLASS_ID, step2},
    };
    // An expired registry does not stop the registration; a second call replaces, not doubles.
    const std::size_t before = Registry::Modes().size();
    for (int call = 0; call < 2; ++call) {
        const boost::intrusive_ptr<IPhotoPlugin> plugin = CreatePhotoPlugin({}, {});
        // Stops the test here on a wrong count, since the next lines index the first item.
        ASSERT_EQ(plugin->GetPluginItems().size(), 1u);
        EXPECT_EQ(plugin->GetPluginItems()[0].toolId, 8);
        EXPECT_EQ(plugin->GetPluginItems()[0].name, QStringLiteral("backgroundErase"));
    }
    // An upper bound, not an equality, because modes already in the map are replaced: from an
    // empty map the size may reach 8, and with all eight present it must not grow.
    EXPECT_LE(Registry::Modes().size(), before + 8);
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = core;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        const auto found = Registry::Modes().find(row.mode);
        // Must be fatal, as the end iterator cannot be dereferenced below.
        ASSERT_NE(found, Registry::Modes().end());
        const IPaintToolsRegistrator::PaintMode& mode = found->second;
        EXPECT_EQ(mode.toolId, 8);
        EXPECT_FALSE(Registry::Cached(row.mode));
        EXPECT_EQ(mode.painterFactory()->GetClassId(), row.painter);
        // Both results stay alive until the comparison is done, so a freed painter's address
        // cannot be reused and make two painters look like one.
        EXPECT_NE(mode.painterFactory(), mode.painterFactory()) << "a fresh painter per call";
        EXPECT_EQ(mode.statisticSettings.name, row.event);
        EXPECT_TRUE(mode.statisticSettings.params.empty());
        const boost::intrusive_ptr<IDrawingTool> tool = mode.drawingToolFactory(view, drawer);
        // On a dereferenced polymorphic object typeid gives the dynamic type, so the match is
        // exact and a subclass of the expected tool would fail.
        EXPECT_EQ(typeid(*tool), row.tool);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
