/*
 * Pins the text behind shared string constants, so that a changed value fails here rather than at
 * run time. One test covers connector ids, the other compares each listed plug-in name with its
 * literal.
 */
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PluginNames.h>

#include <gtest/gtest.h>

using namespace Zantro::Varnel;

TEST(ConstantTables, ConnectorIdsThatAreNotTheirOwnName)
{
    // The id's text differs from the constant's name, so code that spells out the name as a
    // literal would use another id.
    EXPECT_EQ(VarnelInt::IObjectsConnectorID::SHOW_IMAGE_WITH_MASK, "SHOW_SCENE_ITEMS_WITH_MASK");
    EXPECT_NE(VarnelInt::IObjectsConnectorID::SHOW_IMAGE_WITH_MASK, "SHOW_IMAGE_WITH_MASK");
    EXPECT_EQ(VarnelInt::IObjectsConnectorID::SCALE_CANCHED, "SCALE_CANCHED");
}

// The values are module file names: a wrong one means a plug-in that silently never loads.
TEST(ConstantTables, PluginNamesAreModuleNames)
{
    const std::pair<const std::string&, const char*> cases[] = {
        {PluginNames::ADJUST, "VarnelAdjust"},
        {PluginNames::AUTO_RESTORER, "VarnelAutoRestorer"},
        {PluginNames::BACKGROUND_REMOVE, "VarnelBackgroundRemove"},
        {PluginNames::BORDER, "VarnelBorder"},
        {PluginNames::BRUSH, "VarnelBrush"},
        {PluginNames::COLLAGE, "VarnelCollage"},
        {PluginNames::COPYPASTE, "VarnelCopyPaste"},
        {PluginNames::CROP, "VarnelCrop"},
        {PluginNames::DENOISE, "VarnelDenoise"},
        {PluginNames::EFFECTS, "VarnelEffects"},
        {PluginNames::NOIR, "VarnelNoir"},
        {PluginNames::OBJECT_ERASE, "VarnelObjectRemove"},
        {PluginNames::RESIZE, "VarnelResize"},
        {PluginNames::RETOUCH, "VarnelRetouch"},
        {PluginNames::ROTATE, "VarnelRotate"},
        {PluginNames::SCIENCE, "VarnelTestEffect"},
        {PluginNames::SHAPE, "VarnelShape"},
        {PluginNames::STUB, "VarnelStub"},
        {PluginNames::TEXT, "VarnelText"},
        {PluginNames::TILTSHIFT, "VarnelTiltShift"},
    };
    // EXPECT lets the loop go on, so one run shows every wrong name. OBJECT_ERASE and SCIENCE show
    // that a module name cannot be derived from its constant.
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value, expected);
}
