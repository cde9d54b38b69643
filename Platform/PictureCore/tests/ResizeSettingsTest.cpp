/*
 * Checks that a resize setting keeps its unit and its resolution wherever the engine carries it:
 * in a copied entry, in the state after it is applied, in the saved PNG and in a session restored
 * from disk. Each test starts from the same 30 x 20 photo and the same entry, which halves it to
 * 15 x 10, and reads the values back through the entry's single effect. Without a resizer in the
 * effect factory the tests are skipped, since the fixture looks for one before a test body runs.
 */
#include "TestSupport.h"

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/PictureCoreException.h>

#include <Paramstore/SettingsResizer.h>

#include <QFile>
#include <QImage>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

// Exact custom mode with odd sizes allowed keeps a target such as 15 x 10 at 15, where an
// even-only rule could not. The tests also use a second call as the expected value for IsEqualTo.
Proc::SettingsResizer ResizerTo(std::uint32_t width, std::uint32_t height)
{
    Proc::SettingsResizer resizer;
    resizer.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    resizer.SetOutputFrameInfo(Conf::FrameInfo(width, height));
    resizer.SetOddWidthAllowed(true);
    resizer.SetOddHeightAllowed(true);
    return resizer;
}

// Creates the effect once and drops it. An exception of whatever type counts as "not there", so a
// missing library leads to a skip and not to a failure.
bool HasResizer()
{
    try {
        Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsResizer::CLASS_ID,
                                                                      ImplNames::DEFAULT);
        return true;
    } catch (...) {
        return false;
    }
}

class ResizeSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = WriteImage(dir, "photo.png", MakeImage(30, 20, true));
        if (!HasResizer())
            GTEST_SKIP() << "The engine's effect library (EngineEffects) is not built";
    }

    // Resizes to 15 x 10 as the resize tool does: in centimetres, giving the result 300 dpi.
    static EffectsSettings ResizeEntry()
    {
        boost::intrusive_ptr<ResizeSettings> resize =
            EffectSettingsImpl<Proc::SettingsResizer, ResizeSettings>::Create(ResizerTo(15, 10));
        resize->SetUOM(ResizeSettings::UOM_CENTIMETERS);
        resize->SetResolution(300.0);
        EffectsSettings settings;
        settings.Effects().push_back(resize);
        return settings;
    }

    // The list is local, so the returned reference relies on the entry still holding the effect:
    // keep the entry in a named variable while using it. A wrong effect type makes the
    // dynamic_cast throw std::bad_cast.
    static const ResizeSettings& ResizeOf(const EffectsSettings& entry)
    {
        const EffectSettingsConstList effects = entry.EffectsConst();
        EXPECT_EQ(effects.size(), 1u);
        return dynamic_cast<const ResizeSettings&>(*effects.at(0));
    }

    QTemporaryDir dir;
    std::string path;
};

TEST_F(ResizeSettingsTest, CopiesKeepTheUnitAndResolution)
{
    const EffectsSettings copy = ResizeEntry(); // copies clone every effect
    const ResizeSettings& resize = ResizeOf(copy);
    EXPECT_EQ(resize.GetUOM(), ResizeSettings::UOM_CENTIMETERS);
    EXPECT_EQ(resize.GetResolution(), 300.0);
    EXPECT_TRUE(resize.GetSettings().IsEqualTo(ResizerTo(15, 10)));
    // An effect of another class must be refused, or the unit and resolution would end up
    // describing something that is not a resize.
    EXPECT_THROW(const_cast<ResizeSettings&>(resize).SetSettings(Proc::SettingsEffectFlip(true, false)),
                 std::invalid_argument);
}

TEST_F(ResizeSettingsTest, TheResizedStateCarriesTheNewResolutionUntilUndone)
{
    auto core = IPictureCore::Create(MakeInitializer(dir, path));
    // The resolution before the edits is kept for the last check, after two undos: one for the
    // flip and one for the resize.
    const double opened =
        core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetPassThroughSettings().GetResolution();
    core->ApplyEffectsSettings(ResizeEntry(), {});
    EXPECT_EQ(core->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT).width, 15u);
    EXPECT_EQ(core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetPassThroughSettings().GetResolution(),
              300.0);

    // A later entry keeps it; the saved file records it.
    core->ApplyEffectsSettings(EffectsSettings(Flip()), {});
    EXPECT_EQ(core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetPassThroughSettings().GetResolution(),
              300.0);
    SettingsSave save = core->GetIO().GetSaveSettings(true);
    save.SetFileName(dir.filePath("resized.png").toStdString());
    ASSERT_EQ(core->GetIO().Save(save), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QImage saved(dir.filePath("resized.png"));
    // PNG stores whole dots per metre, so 300 dpi becomes 11811, which reads back as about
    // 299.9994. The tolerance absorbs that rounding.
    EXPECT_NEAR(saved.dotsPerMeterX() * 0.0254, 300.0, 0.1);

    core->Undo();
    core->Undo();
    EXPECT_EQ(core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetPassThroughSettings().GetResolution(),
              opened);
}

TEST_F(ResizeSettingsTest, UnitAndResolutionSurviveASession)
{
    {
        // The inner scope releases the first core before the second one opens the same session id.
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "resized"));
        core->ApplyEffectsSettings(ResizeEntry(), {});
        core->GetIO().SaveSession();
    }
    auto restored = IPictureCore::Create(MakeInitializer(dir, path, "resized"));
    // Entry 1 is the resize; the restored core must give it back with its effect, its resolution
    // and the 15 pixel width.
    const SettingsCore state = restored->GetEffectsSettings(1);
    const ResizeSettings& resize = ResizeOf(state);
    EXPECT_EQ(resize.GetUOM(), ResizeSettings::UOM_CENTIMETERS);
    EXPECT_EQ(resize.GetResolution(), 300.0);
    EXPECT_TRUE(resize.GetSettings().IsEqualTo(ResizerTo(15, 10)));
    EXPECT_EQ(state.GetPassThroughSettings().GetResolution(), 300.0);
    EXPECT_EQ(restored->GetImageFrameInfo(1).width, 15u);

    // A unit the engine does not know is a damaged session, not a silently changed one.
    const ioPath sessionFolder = restored->GetIO().GetSessionFolder();
    restored.reset();
    // Centimetres are stored as 2. The assertion makes sure the text was really found and
    // replaced, so the throw below comes from the 9.
    ASSERT_TRUE(ReplaceInManifest(sessionFolder, "\"uom\": 2", "\"uom\": 9"));
    EXPECT_THROW(IPictureCore::Create(MakeInitializer(dir, path, "resized")), IOExceptionVarnel);
}

} // namespace
