#include "TestSupport.h"

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterEffectBrush.h>

#include <EffectParams/SettingsEffectInpaint.h>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

class StrokeMaskEffectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        photo = MatOf(core->GetCurrentImage());
        SettingsBrush brush;
        brush.SetSize(30);
        brush.SetSmooth(0);
        brush.SetIndex(IPictureCoreBrush::INDEX_OPAQUE);
        core->SetBrushSettings(brush);
    }

    cv::Mat Current() { return MatOf(core->GetCurrentImage()); }

    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
    cv::Mat photo;
};

TEST_F(StrokeMaskEffectsTest, AnInpaintingClickFillsTheBrushDiscFromItsSurroundings)
{
    auto painter = SettingsPainterEffectBrush::Create();
    painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    painter->SetPresetName("blemish");
    painter->SetPackageIndex(0);
    core->SetPainter(painter);
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15);
    inpaint.SetPatchSize(11);
    core->BeginPaint(200, 150);
    core->UpdateSettings(EffectsSettings(IEffectSettings::CreateEffectSettings(inpaint)), true);
    core->EndPaint(200, 150, 0);

    ASSERT_EQ(core->GetHistoryCount(), 1) << "the click is one entry";
    const cv::Rect square(185, 135, 30, 30);
    cv::Mat outside = Current();
    cv::Mat before = photo.clone();
    EXPECT_GT(Differing(outside(square), before(square)), 0) << "the disc is filled";
    outside(square).setTo(0);
    before(square).setTo(0);
    EXPECT_EQ(Differing(outside, before), 0) << "nothing outside the brush's square changes";
}

TEST_F(StrokeMaskEffectsTest, AnEdgeRemovalStrokeSmoothsWhateverItsBrushIndex)
{
    SettingsBrush brush;
    brush.SetSize(30);
    brush.SetSmooth(0);
    brush.SetIndex(IPictureCoreBrush::INDEX_SELECT_FOREGROUND);
    core->SetBrushSettings(brush);
    auto painter = SettingsPainterEdgeRemove::Create();
    painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    painter->SetPresetName("wrinkles");
    core->SetPainter(painter);
    core->BeginPaint(200, 150);
    core->Paint(240, 150);
    core->EndPaint(240, 150, 0);
    ASSERT_EQ(core->GetHistoryCount(), 1);
    // Smoothed at full strength: well beyond the rounding of a blend at 1/255.
    EXPECT_GT(Differing(Current()(cv::Rect(190, 140, 60, 20)), photo(cv::Rect(190, 140, 60, 20))), 200);
}

} // namespace
