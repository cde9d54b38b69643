#include "TestSupport.h"

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterEffectBrush.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <cmath>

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

// The click fills a piece of the frame around its disc: the same as the effect over the whole frame,
// in the middle, at an edge and in a corner, with a small brush and a large one.
TEST_F(StrokeMaskEffectsTest, AnInpaintingClickFillsAsTheEffectDoesOnTheWholeFrame)
{
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15);
    inpaint.SetPatchSize(11);
    const auto effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        Proc::SettingsEffectInpaint::CLASS_ID, ImplNames::DEFAULT, &static_cast<const Proc::SettingsBase&>(inpaint));
    const struct
    {
        cv::Point at;
        unsigned size;
    } clicks[] = {{{300, 200}, 30}, {{5, 150}, 30}, {{595, 395}, 30}, {{300, 200}, 91}, {{40, 360}, 91}};
    for (const auto& click : clicks) {
        const cv::Point at = click.at;
        const std::string name =
            std::to_string(at.x) + "," + std::to_string(at.y) + " brush " + std::to_string(click.size);
        SCOPED_TRACE(name);
        core = IPictureCore::Create(
            MakeInitializer(dir, PHOTO, "click" + std::to_string(at.x) + "-" + std::to_string(click.size)));
        SettingsBrush brush;
        brush.SetSize(click.size);
        brush.SetSmooth(0);
        brush.SetIndex(IPictureCoreBrush::INDEX_OPAQUE);
        core->SetBrushSettings(brush);
        core->SetPainter(SettingsPainterEffectBrush::Create());
        core->BeginPaint(at.x, at.y);
        core->UpdateSettings(EffectsSettings(IEffectSettings::CreateEffectSettings(inpaint)), true);
        core->EndPaint(at.x, at.y, 0);

        boost::intrusive_ptr<Proc::IDataVideo> whole = core->GetOriginalImage()->Clone(Proc::IDataVideo::CLONE_DEEP);
        auto mask =
            Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, whole->GetFrameInfo());
        const Proc::PlaneWritable plane = mask->GetPlane(0);
        cv::Mat disc(int(plane.GetHeight()), int(plane.GetWidth()), CV_8U, plane.GetData(),
                     std::size_t(plane.GetPitch()));
        disc = 0;
        cv::circle(disc, at, int(click.size - 1) / 2, cv::Scalar(255), cv::FILLED, cv::LINE_8);
        whole->SetExtraAlphaPlane(0, mask->GetConstPlane(0));
        effect->Process(whole);
        EXPECT_EQ(Differing(Current(), MatOf(whole)), 0);
    }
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

// A glare click on the astronaut's cheek beside her hair, with a pale shine laid over her skin:
// at the photo's own size and scaled to 24 megapixels, where the brush covers hundreds of pixels.
class GlareClickTest : public ::testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        scale = GetParam();
        QImage image(SKIMAGE_DATA_DIR "/astronaut.png");
        ASSERT_FALSE(image.isNull());
        image = image.convertToFormat(QImage::Format_RGB32);
        cv::Mat bgr;
        cv::cvtColor(cv::Mat(image.height(), image.width(), CV_8UC4, image.bits(), std::size_t(image.bytesPerLine())),
                     bgr, cv::COLOR_BGRA2BGR);
        if (scale != 1.0)
            cv::resize(bgr, bgr, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
        skin = bgr.clone();
        // The 24-megapixel copy is stretched as a camera's 3:2 frame: the place scales by axis.
        at = cv::Point(int(199 * scale), int(119 * bgr.rows / 512.0));
        radius = int(15 * scale);
        // A pale shine: towards white by a Gaussian of a third of the brush.
        shine = cv::Mat(bgr.size(), CV_32F, cv::Scalar(0));
        const int reach = 3 * radius;
        for (int y = at.y - reach; y <= at.y + reach; ++y)
            for (int x = at.x - reach; x <= at.x + reach; ++x) {
                const double d = std::hypot(x - at.x, y - at.y) / (radius / 3.0);
                shine.at<float>(y, x) = float(std::exp(-0.5 * d * d));
            }
        for (int y = at.y - reach; y <= at.y + reach; ++y)
            for (int x = at.x - reach; x <= at.x + reach; ++x) {
                cv::Vec3b& v = bgr.at<cv::Vec3b>(y, x);
                for (int c = 0; c < 3; ++c)
                    v[c] = cv::saturate_cast<std::uint8_t>(v[c] + (235 - v[c]) * 0.8 * shine.at<float>(y, x));
            }
        cv::Mat bgra;
        cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
        auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
            PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(bgra.cols), std::uint32_t(bgra.rows)));
        const Proc::PlaneWritable plane = frame->GetPlane(0);
        bgra.copyTo(cv::Mat(bgra.rows, bgra.cols, CV_8UC4, plane.GetData(), std::size_t(plane.GetPitch())));
        IPictureCore::Initializer init;
        init.frame = frame;
        core = IPictureCore::Create(init);
        before = MatOf(core->GetCurrentImage());
    }

    // The click as the glare tool makes it: the brush's square around the point, the brush as the
    // glare retouch sets it (softness 90).
    cv::Mat Click()
    {
        SettingsBrush brush;
        brush.SetSize(unsigned(2 * radius + 1));
        brush.SetSmooth(90);
        brush.SetIndex(90);
        core->SetBrushSettings(brush);
        auto painter = SettingsPainterEffectBrush::Create();
        painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
        painter->SetPresetName("glareRemove");
        core->SetPainter(painter);
        const Proc::SettingsEffectReduceLocalLuma reduce(at.x - radius, at.y - radius, 2 * radius + 1, 2 * radius + 1,
                                                         1.0);
        core->BeginPaint(at.x, at.y);
        core->UpdateSettings(EffectsSettings(IEffectSettings::CreateEffectSettings(reduce)), true);
        core->EndPaint(at.x, at.y, 0);
        return MatOf(core->GetCurrentImage());
    }

    static double Luma(const cv::Vec4b& v) { return 0.114 * v[0] + 0.587 * v[1] + 0.299 * v[2]; }

    // The hue in degrees of the mean colour within `r` of the point.
    double HueAround(const cv::Mat& bgra, int r) const
    {
        cv::Mat disc(bgra.size(), CV_8U, cv::Scalar(0));
        cv::circle(disc, at, r, cv::Scalar(255), cv::FILLED);
        const cv::Scalar mean = cv::mean(bgra, disc);
        cv::Mat one(1, 1, CV_32FC3, cv::Scalar(mean[0] / 255, mean[1] / 255, mean[2] / 255)), hsv;
        cv::cvtColor(one, hsv, cv::COLOR_BGR2HSV);
        return hsv.at<cv::Vec3f>(0, 0)[0];
    }

    // The energy of the detail finer than the skin's pores within the brush.
    double DetailEnergy(const cv::Mat& bgra) const
    {
        const cv::Rect box(at.x - radius, at.y - radius, 2 * radius + 1, 2 * radius + 1);
        cv::Mat grey, smooth, detail;
        cv::cvtColor(bgra(box), grey, cv::COLOR_BGRA2GRAY);
        grey.convertTo(grey, CV_32F);
        cv::GaussianBlur(grey, smooth, cv::Size(0, 0), 1.5 * scale);
        detail = grey - smooth;
        return cv::mean(detail.mul(detail))[0];
    }

    double scale = 1;
    cv::Point at;
    int radius = 0;
    cv::Mat skin, shine, before;
    boost::intrusive_ptr<IPictureCore> core;
};

TEST_P(GlareClickTest, LowersTheShineAloneKeepingTheSkinsHueTextureAndEdges)
{
    const cv::Mat after = Click();
    // The shine's core goes most of the way back to the skin under it.
    double lifted = 0, left = 0;
    int core = 0;
    for (int y = at.y - radius / 4; y <= at.y + radius / 4; ++y)
        for (int x = at.x - radius / 4; x <= at.x + radius / 4; ++x) {
            const cv::Vec3b s = skin.at<cv::Vec3b>(y, x);
            const double under = 0.114 * s[0] + 0.587 * s[1] + 0.299 * s[2];
            lifted += Luma(before.at<cv::Vec4b>(y, x)) - under;
            left += Luma(after.at<cv::Vec4b>(y, x)) - under;
            ++core;
        }
    EXPECT_LT(left, 0.5 * lifted) << "mean shine " << lifted / core << " left " << left / core;

    // Its colour is the skin's again, not grey or olive.
    cv::Mat skinBgra;
    cv::cvtColor(skin, skinBgra, cv::COLOR_BGR2BGRA);
    EXPECT_NEAR(HueAround(after, radius / 3), HueAround(skinBgra, radius / 3), 4.0)
        << "the shine was at " << HueAround(before, radius / 3);

    // The skin's grain stays: no blur, no flat patch.
    EXPECT_GT(DetailEnergy(after), 0.8 * DetailEnergy(before));

    // Where there was no shine (the hair beside the cheek, the skin further out) nothing moves, so
    // no hair is carried into the cheek and no rim shows at the brush's edge.
    int moved = 0, looked = 0;
    for (int y = at.y - radius; y <= at.y + radius; ++y)
        for (int x = at.x - radius; x <= at.x + radius; ++x) {
            if (shine.at<float>(y, x) > 0.02f)
                continue;
            ++looked;
            const cv::Vec4b a = after.at<cv::Vec4b>(y, x), b = before.at<cv::Vec4b>(y, x);
            for (int c = 0; c < 3; ++c)
                moved += std::abs(int(a[c]) - int(b[c])) > 2 ? 1 : 0;
        }
    EXPECT_LT(moved, looked / 100) << moved << " of " << looked << " samples away from the shine moved";
    cv::Mat outside = after.clone(), was = before.clone();
    const cv::Rect square(at.x - radius, at.y - radius, 2 * radius + 1, 2 * radius + 1);
    outside(square).setTo(0);
    was(square).setTo(0);
    EXPECT_EQ(Differing(outside, was), 0) << "nothing outside the brush's square changes";
}

INSTANTIATE_TEST_SUITE_P(PhotoAnd24MegapixelCopy, GlareClickTest, ::testing::Values(1.0, 6000.0 / 512.0));

} // namespace
