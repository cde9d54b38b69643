#include "TestSupport.h"

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsEffectFacePackage.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <PictureCore/SettingsPainterFace.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

const int MAX = IPictureCoreDrawerPainter::MAX_POS;
const std::string RETOUCH = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH;

boost::intrusive_ptr<IEffectSettings> Brightness(int value)
{
    return IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(value, 0, 0, 0));
}

Proc::SettingsEffectDirectionalAreaDeformation Push(int fromX, int fromY, int toX, int toY)
{
    Proc::SettingsEffectDirectionalAreaDeformation push(20.0);
    push.SetFromX(fromX);
    push.SetFromY(fromY);
    push.SetToX(toX);
    push.SetToY(toY);
    push.SetSize(60);
    return push;
}

EffectsSettings Package(int brightness)
{
    EffectsSettings settings(Brightness(brightness));
    settings.SetPackageName(RETOUCH);
    settings.SetPresetName("skin");
    return settings;
}

// Skin smoothing: a surface blur of `deviation`, `amount` of the photo blended back.
EffectsSettings Skin(double deviation, int amount)
{
    Proc::SettingsEffectBlur blur(Proc::SettingsEffectBlur::ALGORITHM_SURFACE);
    blur.SetDevX(deviation);
    EffectsSettings settings(IEffectSettings::CreateEffectSettings(blur));
    settings.SetPackageName(RETOUCH);
    settings.SetPresetName("skin");
    settings.SetBlendAmount(amount);
    return settings;
}

// A make-up colour over the coffee's brown, as the retouch's colour brushes set it.
EffectsSettings Colour(const Color& colour)
{
    Proc::SettingsEffectReplaceChroma chroma(colour, Color(110, 70, 40));
    chroma.SetMinThreshold(0.5);
    chroma.SetUseBaseColor(true);
    chroma.SetCorrectLuma(true);
    EffectsSettings settings(IEffectSettings::CreateEffectSettings(chroma));
    settings.SetPackageName(RETOUCH);
    settings.SetPresetName("lipstick");
    return settings;
}

// An eye of six contour points (corners 0 and 3) centred at (x, y).
Proc::Face::Eye EyeAt(int x, int y)
{
    using P = Proc::Face::Point;
    return Proc::Face::Eye(Proc::Face::FaceItemBase(
        {P(x - 24, y), P(x - 10, y - 9), P(x + 10, y - 9), P(x + 24, y), P(x + 10, y + 8), P(x - 10, y + 8)}));
}

boost::intrusive_ptr<IEffectSettings> EyeWidening(double strength)
{
    Proc::SettingsEffectEyeExtending widening(Proc::Face::Eyes(EyeAt(250, 170), EyeAt(350, 172)));
    widening.SetStrength(strength);
    return IEffectSettings::CreateEffectSettings(widening);
}

// A jaw line of 17 points around (300, 200).
boost::intrusive_ptr<IEffectSettings> FaceShape(double strength)
{
    Proc::Face::Points jaw;
    for (int i = 0; i < 17; ++i) {
        const double angle = 3.14159 * i / 16;
        jaw.emplace_back(int(300 - 110 * std::cos(angle)), int(150 + 140 * std::sin(angle)));
    }
    Proc::SettingsEffectFaceThinning thinning{Proc::Face::Outline(Proc::Face::FaceItemBase(jaw))};
    thinning.SetStrength(strength);
    return IEffectSettings::CreateEffectSettings(thinning);
}

// Retouch painters on a real photo, as the retouch tool drives them.
class RetouchPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(PHOTO)) << PHOTO;
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        photo = MatOf(core->GetCurrentImage());
        SettingsBrush brush;
        brush.SetSize(40);
        brush.SetSmooth(0);
        brush.SetIndex(IPictureCoreBrush::INDEX_OPAQUE);
        core->SetBrushSettings(brush);
    }

    cv::Mat Current() { return MatOf(core->GetCurrentImage()); }

    cv::Mat Direct(const std::vector<boost::intrusive_ptr<IEffectSettings>>& effects)
    {
        SettingsCore settings;
        settings.Effects() = effects;
        std::vector<ShapeInfo> shapes;
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{core->GetOriginalImage()};
        core->ProcessFrame(shapes, frames, settings, 0);
        return MatOf(frames.front());
    }

    // `effected` over the photo by the top entry's blender mask, as worked out here.
    cv::Mat MixedByPackageMask(const cv::Mat& effected)
    {
        const cv::Mat weights = MatOf(core->GetHistoryStroke(-1)->GetMask());
        cv::Mat expected = photo.clone();
        for (int y = 0; y < photo.rows; ++y) {
            for (int x = 0; x < photo.cols * photo.channels(); ++x) {
                const unsigned w = weights.at<std::uint8_t>(y, x / photo.channels());
                const unsigned t =
                    effected.ptr<std::uint8_t>(y)[x] * w + photo.ptr<std::uint8_t>(y)[x] * (255 - w) + 128;
                expected.ptr<std::uint8_t>(y)[x] = std::uint8_t((t + (t >> 8)) >> 8);
            }
        }
        return expected;
    }

    // A stroke along the points with the painter installed.
    void Stroke(const std::vector<cv::Point>& points)
    {
        core->BeginPaint(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i)
            core->Paint(points[i].x, points[i].y);
        core->EndPaint(points.back().x, points.back().y, 0);
    }

    // What a new engine on the photo shows for one intensity step after `edit` (when given) and
    // the skin strokes.
    cv::Mat FreshStep(const boost::intrusive_ptr<IEffectSettings>& edit,
                      const std::vector<std::vector<cv::Point>>& strokes, const EffectsSettings& step)
    {
        const boost::intrusive_ptr<IPictureCore> kept = core;
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        core->SetBrushSettings(*kept->GetBrushSettings());
        if (edit)
            core->ApplyEffect(edit, {});
        auto painter = SettingsPainterEffectBlenderWithBrush::Create();
        painter->SetEffectsSettings(step);
        core->SetPainter(painter);
        for (const auto& stroke : strokes)
            Stroke(stroke);
        core->BeginPaint(MAX, MAX);
        core->UpdateSettings(step, false);
        const cv::Mat shown = Current();
        core = kept;
        return shown;
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
    cv::Mat photo;
};

TEST_F(RetouchPainterTest, AnEffectBrushClickChangesOnlyItsCrop)
{
    auto painter = SettingsPainterEffectBrush::Create();
    painter->SetPackageName(RETOUCH);
    painter->SetPresetName("blemish");
    painter->SetPackageIndex(0);
    core->SetPainter(painter);
    core->BeginPaint(300, 200);
    core->UpdateSettings(EffectsSettings(Brightness(60)), true);
    core->EndPaint(300, 200, 0);

    ASSERT_EQ(core->GetHistoryCount(), 1);
    const cv::Rect crop(280, 180, 40, 40);
    cv::Mat outside = Current();
    cv::Mat original = photo.clone();
    outside(crop).setTo(0);
    original(crop).setTo(0);
    EXPECT_EQ(Differing(outside, original), 0) << "nothing outside the brush's square changes";
    EXPECT_EQ(Differing(Current()(crop), Direct({Brightness(60)})(crop)), 0) << "inside, the effect";

    const SettingsCore entry = core->GetEffectsSettings(-1);
    EXPECT_EQ(entry.GetPackageName(), RETOUCH);
    EXPECT_EQ(entry.GetPresetName(), "blemish");
    EXPECT_EQ(entry.GetResetIndex(), 0u) << "where the retouch began";
    const auto stroke = core->GetHistoryStroke(-1);
    ASSERT_TRUE(stroke);
    ASSERT_EQ(stroke->GetStrokes().size(), 1u);
    EXPECT_EQ(stroke->GetStrokes()[0].points.size(), 1u);
    EXPECT_FALSE(core->GetHistoryStroke(0)) << "the opened image was not painted";

    // A second click adds to the first.
    core->BeginPaint(100, 100);
    core->UpdateSettings(EffectsSettings(Brightness(60)), true);
    core->EndPaint(100, 100, 0);
    EXPECT_EQ(Differing(Current()(crop), Direct({Brightness(60)})(crop)), 0);
    EXPECT_GT(Differing(Current()(cv::Rect(80, 80, 40, 40)), photo(cv::Rect(80, 80, 40, 40))), 0);
}

TEST_F(RetouchPainterTest, SingleEffectsOfAStrokeAddUpOnePerUpdate)
{
    auto painter = SettingsPainterEffectBrush::Create();
    painter->SetSingleEffect(true);
    painter->SetApplyLocal(false);
    core->SetPainter(painter);
    core->BeginPaint(300, 200);
    core->UpdateSettings(EffectsSettings(Brightness(20)), false);
    core->Paint(320, 200);
    core->UpdateSettings(EffectsSettings(Brightness(20)), false);
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(core->GetEffectsSettings(-1).EffectsConst().size(), 2u);
    EXPECT_EQ(Differing(Current(), Direct({Brightness(20), Brightness(20)})), 0);

    // Without it, each update replaces the stroke's effect.
    painter->SetSingleEffect(false);
    core->SetPainter(painter);
    core->BeginPaint(300, 200);
    core->UpdateSettings(EffectsSettings(Brightness(20)), false);
    core->UpdateSettings(EffectsSettings(Brightness(30)), false);
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(core->GetEffectsSettings(-1).EffectsConst().size(), 1u);
    EXPECT_EQ(Differing(Current(), Direct({Brightness(20), Brightness(20), Brightness(30)})), 0);
}

TEST_F(RetouchPainterTest, AFingerStrokesPushesGoOnFromEachOtherAndItsEntryRendersTheSame)
{
    auto painter = SettingsPainterEffectBrush::Create();
    painter->SetSingleEffect(true);
    painter->SetApplyLocal(false);
    core->SetPainter(painter);
    const Proc::SettingsEffectDirectionalAreaDeformation pushes[] = {Push(200, 200, 215, 205), Push(215, 205, 230, 210),
                                                                     Push(230, 210, 215, 215)};
    // The push effect's own sequence: one instance takes the stroke's pushes one after another.
    auto effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        Proc::SettingsEffectDirectionalAreaDeformation::CLASS_ID, ImplNames::DEFAULT);
    boost::intrusive_ptr<Proc::IDataVideo> expected = core->GetOriginalImage();
    core->BeginPaint(200, 200);
    for (const auto& push : pushes) {
        core->UpdateSettings(EffectsSettings(IEffectSettings::CreateEffectSettings(push)), false);
        effect->SetSettings(push);
        effect->Process(expected);
        EXPECT_EQ(Differing(Current(), MatOf(expected)), 0) << "the preview of each push";
        // A failed update in between (an effect no one-input effect implements) leaves the
        // stroke as it was, and the next push goes on from the pushes before.
        if (&push == &pushes[1]) {
            const EffectsSettings failing(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAlphaInserter()));
            EXPECT_THROW(core->UpdateSettings(failing, false), PictureCoreException);
            EXPECT_EQ(Differing(Current(), MatOf(expected)), 0);
        }
    }
    core->EndPaint(MAX, MAX, 0);
    ASSERT_EQ(core->GetHistoryCount(), 1);
    EXPECT_GT(Differing(Current(), photo), 100);
    EXPECT_EQ(Differing(Current(), MatOf(expected)), 0);
    SettingsCore entry = core->GetEffectsSettings(-1);
    EXPECT_EQ(entry.Effects().size(), 3u);
    EXPECT_EQ(Differing(Current(), Direct(entry.Effects())), 0) << "the entry renders as the stroke did";
    cv::Mat outside = Current();
    cv::Mat original = photo.clone();
    const cv::Rect reach(200 - 100, 200 - 100, 245 - 200 + 200, 215 - 200 + 200);
    outside(reach).setTo(0);
    original(reach).setTo(0);
    EXPECT_EQ(Differing(outside, original), 0) << "nothing beyond the pushes' reach changes";
    EXPECT_EQ(Differing(MatOf(core->GetOriginalImage()), photo), 0) << "the stroke never wrote its base";
    core->Undo();
    EXPECT_EQ(Differing(Current(), photo), 0);
}

TEST_F(RetouchPainterTest, BlenderStrokesOfOnePackageShareOneMaskAndTheLatestLook)
{
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Package(60));
    core->SetPainter(painter);
    Stroke({{100, 100}, {200, 100}});
    const cv::Rect first(110, 90, 80, 20);
    EXPECT_EQ(Differing(Current()(first), Direct({Brightness(60)})(first)), 0);
    EXPECT_EQ(Differing(Current()(cv::Rect(400, 300, 50, 50)), photo(cv::Rect(400, 300, 50, 50))), 0);

    // The tool changes the installed painter in place (a new colour): the entry made stays.
    const cv::Mat afterFirst = Current();
    static_cast<SettingsPainterEffectBlenderBase&>(*core->GetPainter()).SetEffectsSettings(Package(20));
    EXPECT_EQ(Differing(Current(), afterFirst), 0);
    const auto kept = core->GetPaintSettings(1);
    ASSERT_TRUE(kept);
    const auto& keptEffects = static_cast<const SettingsPainterEffectBlenderBase&>(*kept).GetEffectsSettings();
    EXPECT_TRUE(keptEffects.EffectsConst().front()->GetSettings().IsEqualTo(Brightness(60)->GetSettings()));

    // The next stroke of the package gives both strokes the new look, on the state before them.
    core->SetPainter(core->GetPainter());
    Stroke({{100, 300}, {200, 300}});
    const cv::Rect second(110, 290, 80, 20);
    EXPECT_EQ(Differing(Current()(first), Direct({Brightness(20)})(first)), 0);
    EXPECT_EQ(Differing(Current()(second), Direct({Brightness(20)})(second)), 0);
    EXPECT_EQ(core->GetEffectsSettings(2).GetResetIndex(), 0u);
    core->Undo();
    EXPECT_EQ(Differing(Current(), afterFirst), 0) << "undo restores the entry byte for byte";
    core->Redo();

    // The eraser of the package takes its strokes back to the state before the package.
    auto eraser = SettingsPainterEffectBlenderWithErase::Create();
    eraser->SetEffectsSettings(Package(20));
    core->SetPainter(eraser);
    Stroke({{90, 100}, {210, 100}});
    EXPECT_EQ(Differing(Current()(first), photo(first)), 0);
    EXPECT_EQ(Differing(Current()(second), Direct({Brightness(20)})(second)), 0);
    ASSERT_TRUE(core->GetHistoryStroke(-1));
    EXPECT_TRUE(core->GetHistoryStroke(-1)->GetMask());
}

TEST_F(RetouchPainterTest, IntensityStepsOfABlenderShowWhatAFreshRunShows)
{
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(25, 60));
    core->SetPainter(painter);
    const std::vector<cv::Point> cheek{{100, 150}, {200, 160}, {300, 170}};
    const std::vector<cv::Point> brow{{350, 80}, {450, 90}};
    Stroke(cheek);
    std::vector<std::vector<cv::Point>> strokes{cheek};
    boost::intrusive_ptr<IEffectSettings> edit;

    enum Change
    {
        SLIDER,
        NEW_STROKE,
        UNDO,
        EDIT_BELOW
    };
    struct Step
    {
        const char* what;
        Change change;
        double deviation;
        int amount;
    };
    const Step steps[] = {
        {"the first step", SLIDER, 25, 60},        {"a new amount", SLIDER, 25, 140},
        {"the amount back", SLIDER, 25, 60},       {"no blend back", SLIDER, 25, 0},
        {"a new deviation", SLIDER, 12, 0},        {"a new amount on it", SLIDER, 12, 200},
        {"all blended back", SLIDER, 12, 255},     {"a new stroke", NEW_STROKE, 12, 200},
        {"the stroke undone", UNDO, 12, 90},       {"an edit under the package", EDIT_BELOW, 12, 90},
        {"a new amount after it", SLIDER, 12, 30},
    };
    core->BeginPaint(MAX, MAX);
    for (const Step& step : steps) {
        if (step.change != SLIDER)
            core->CancelPaint(0);
        if (step.change == NEW_STROKE) {
            Stroke(brow);
            strokes.push_back(brow);
        } else if (step.change == UNDO) {
            core->Undo();
            strokes.pop_back();
        } else if (step.change == EDIT_BELOW) {
            // Back to the photo, an edit, and a new package on it.
            while (core->CanUndo())
                core->Undo();
            edit = Brightness(30);
            core->ApplyEffect(edit, {});
            Stroke(cheek);
            strokes = {cheek};
        }
        if (step.change != SLIDER)
            core->BeginPaint(MAX, MAX);
        core->UpdateSettings(Skin(step.deviation, step.amount), false);
        const cv::Mat shown = Current();
        EXPECT_EQ(Differing(shown, FreshStep(edit, strokes, Skin(step.deviation, step.amount))), 0) << step.what;
        if (step.amount == 0 && !edit) {
            // Nothing blended back: the blur over the photo by the package's mask, as worked out here.
            const cv::Mat blurred = Direct({Skin(step.deviation, 0).Effects().front()});
            EXPECT_EQ(Differing(shown, MixedByPackageMask(blurred)), 0) << step.what;
        }
        if (step.amount == 255) {
            EXPECT_EQ(Differing(shown, photo), 0) << step.what << ": all of the photo blended back";
        }
        const cv::Rect far(20, 330, 60, 60);
        EXPECT_EQ(Differing(shown(far), (edit ? Direct({edit}) : photo)(far)), 0) << step.what;
    }
    const cv::Mat last = Current();
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(Differing(Current(), last), 0) << "the entry shows the last step";
    EXPECT_GT(Differing(Current(), photo), 1000);
}

// The intensity steps write the run's own mix frames again instead of new ones: a step writes
// one the window no longer holds, never one it still holds, and each shows what a fresh run shows.
TEST_F(RetouchPainterTest, IntensityStepsWriteAFreeMixFrameAgainAndNeverOneTheWindowHolds)
{
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(25, 60));
    core->SetPainter(painter);
    const std::vector<cv::Point> cheek{{100, 150}, {200, 160}, {300, 170}};
    Stroke(cheek);
    core->BeginPaint(MAX, MAX);
    const auto pixelsOf = [](const boost::intrusive_ptr<Proc::IDataVideo>& frame) {
        return frame->GetConstPlane(0).GetData();
    };
    const auto step = [&](int amount) {
        core->UpdateSettings(Skin(25, amount), false);
        const boost::intrusive_ptr<Proc::IDataVideo> shown = core->GetCurrentImage();
        EXPECT_EQ(Differing(MatOf(shown), FreshStep(nullptr, {cheek}, Skin(25, amount))), 0) << "amount " << amount;
        return shown;
    };
    // The window lets go of a frame once it shows the next: the steps take turns in two frames.
    // Blocks of a frame's size taken after each step, so that a new frame could not come back at
    // the address of one let go.
    std::vector<const std::uint8_t*> storage;
    std::vector<std::vector<std::uint8_t>> taken;
    for (const int amount : {60, 140, 20, 200}) {
        const boost::intrusive_ptr<Proc::IDataVideo> shown = step(amount);
        storage.push_back(pixelsOf(shown));
        taken.emplace_back(std::size_t(shown->GetConstPlane(0).GetPitch()) * shown->GetConstPlane(0).GetHeight(), 1);
    }
    EXPECT_NE(storage[1], storage[0]);
    EXPECT_EQ(storage[2], storage[0]);
    EXPECT_EQ(storage[3], storage[1]);
    // A frame the window still holds stays as it was.
    const boost::intrusive_ptr<Proc::IDataVideo> held = core->GetCurrentImage();
    const cv::Mat heldPixels = MatOf(held).clone();
    for (const int amount : {90, 255, 0}) {
        EXPECT_NE(pixelsOf(step(amount)), pixelsOf(held)) << "amount " << amount;
        EXPECT_EQ(Differing(MatOf(held), heldPixels), 0) << "after the step to " << amount;
    }
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(Differing(Current(), FreshStep(nullptr, {cheek}, Skin(25, 0))), 0);
}

// A retouch's first stroke mixes in effects on the whole photo, which render beside the window
// from the moment its painter is set: strokes released at once, after a change of mind and after
// a new look set on the installed painter (as the make-up tool sets a colour), each show the
// effects mixed in by the package's mask, and each undo takes one stroke back.
TEST_F(RetouchPainterTest, StrokesReleasedAtOnceMixInTheEffectsRenderedBeside)
{
    struct Case
    {
        const char* what;
        EffectsSettings first;
        EffectsSettings second;
    };
    Case cases[] = {
        {"skin smoothing", Skin(25, 0), Skin(12, 0)},
        {"a lip colour", Colour(Color(200, 30, 60)), Colour(Color(170, 40, 90))},
    };
    const std::vector<cv::Point> cheek{{100, 150}, {200, 160}, {300, 170}};
    const std::vector<cv::Point> brow{{350, 80}, {450, 90}};
    const SettingsBrush brush = *core->GetBrushSettings();
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        core->SetBrushSettings(brush);
        const auto Painter = [](const EffectsSettings& look) {
            auto painter = SettingsPainterEffectBlenderWithBrush::Create();
            painter->SetEffectsSettings(look);
            return painter;
        };
        core->SetPainter(Painter(c.second));
        core->SetPainter(Painter(c.first));
        Stroke(cheek);
        const cv::Mat first = Current();
        EXPECT_EQ(Differing(first, MixedByPackageMask(Direct(c.first.Effects()))), 0);
        EXPECT_GT(Differing(first, photo), 1000);

        static_cast<SettingsPainterEffectBlenderBase&>(*core->GetPainter()).SetEffectsSettings(c.second);
        Stroke(brow);
        const cv::Mat second = Current();
        EXPECT_EQ(Differing(second, MixedByPackageMask(Direct(c.second.Effects()))), 0);

        core->Undo();
        EXPECT_EQ(Differing(Current(), first), 0);
        core->Undo();
        EXPECT_EQ(Differing(Current(), photo), 0);
        core->Redo();
        core->Redo();
        EXPECT_EQ(Differing(Current(), second), 0);
    }
}

// The window's intensity changes: each click or drag of the slider is a run of its own.
TEST_F(RetouchPainterTest, IntensityChangesInARowAreOneUndoStepThatShowsTheLastChange)
{
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(25, 60));
    core->SetPainter(painter);
    const std::vector<cv::Point> cheek{{100, 150}, {200, 160}, {300, 170}};
    Stroke(cheek);
    const cv::Mat afterStroke = Current();
    const int stroke = core->GetHistoryPosition();
    const auto change = [this, &painter](int amount, const boost::intrusive_ptr<Proc::IDataVideo>& mask = {}) {
        // The automatic run paints through a mask, under a mode name of its own.
        painter->SetPaintModeName(mask ? "automatic" : "");
        core->SetPainter(painter, mask);
        core->BeginPaint(MAX, MAX);
        core->UpdateSettings(Skin(25, amount), false);
        core->EndPaint(MAX, MAX, 0);
        return core->GetHistoryPosition();
    };
    EXPECT_EQ(change(140), stroke + 1) << "the first change after a stroke is a step of its own";
    EXPECT_EQ(change(200), stroke + 1) << "the next one takes its place";
    EXPECT_EQ(change(30), stroke + 1);
    EXPECT_EQ(Differing(Current(), FreshStep(nullptr, {cheek}, Skin(25, 30))), 0);
    core->Undo();
    EXPECT_EQ(Differing(Current(), afterStroke), 0) << "one undo goes back to the stroke";
    core->Redo();
    EXPECT_EQ(Differing(Current(), FreshStep(nullptr, {cheek}, Skin(25, 30))), 0);

    // A stroke in between, or a run through a mask of its own (the automatic one), makes new steps.
    Stroke({{350, 80}, {450, 90}});
    EXPECT_EQ(change(100), stroke + 3);
    boost::intrusive_ptr<Proc::IDataVideo> mask = core->CreateMask();
    EXPECT_EQ(change(100, mask), stroke + 4);
    EXPECT_EQ(change(120), stroke + 5);
}

// A typed value or a click on the slider is a run of its own: it writes again a mix frame of the
// runs before that no one holds any more (the change it takes the place of let go of it), never
// one the history or the window still holds, and shows what a fresh run shows.
TEST_F(RetouchPainterTest, IntensityChangesWriteAFreeMixFrameOfTheRunsBeforeAndNeverOneStillHeld)
{
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(25, 60));
    core->SetPainter(painter);
    const std::vector<cv::Point> cheek{{100, 150}, {200, 160}, {300, 170}};
    Stroke(cheek);
    const cv::Mat afterStroke = Current().clone();
    const auto change = [&](int amount) {
        core->BeginPaint(MAX, MAX);
        core->UpdateSettings(Skin(25, amount), false);
        core->EndPaint(MAX, MAX, 0);
        const boost::intrusive_ptr<Proc::IDataVideo> shown = core->GetCurrentImage();
        EXPECT_EQ(Differing(MatOf(shown), FreshStep(nullptr, {cheek}, Skin(25, amount))), 0) << "amount " << amount;
        return shown;
    };
    // Blocks of a frame's size taken after each change, so that a new frame could not come back
    // at the address of one let go.
    std::vector<const std::uint8_t*> storage;
    std::vector<std::vector<std::uint8_t>> taken;
    for (const int amount : {140, 200, 30, 90, 170}) {
        const boost::intrusive_ptr<Proc::IDataVideo> shown = change(amount);
        storage.push_back(shown->GetConstPlane(0).GetData());
        taken.emplace_back(std::size_t(shown->GetConstPlane(0).GetPitch()) * shown->GetConstPlane(0).GetHeight(), 1);
    }
    // The stroke's entry holds one frame, each change's the next: from the third change on, a
    // change writes the one the change before it let go of.
    EXPECT_NE(storage[1], storage[0]);
    EXPECT_EQ(storage[2], storage[0]);
    EXPECT_EQ(storage[3], storage[1]);
    EXPECT_EQ(storage[4], storage[0]);
    // One the window still holds after the history let go of it stays as it was.
    const boost::intrusive_ptr<Proc::IDataVideo> held = core->GetCurrentImage();
    const cv::Mat heldPixels = MatOf(held).clone();
    for (const int amount : {60, 250, 10, 120}) {
        EXPECT_NE(change(amount)->GetConstPlane(0).GetData(), held->GetConstPlane(0).GetData()) << "amount " << amount;
        EXPECT_EQ(Differing(MatOf(held), heldPixels), 0) << "after the change to " << amount;
    }
    core->Undo();
    EXPECT_EQ(Differing(Current(), afterStroke), 0) << "the stroke's entry stays as it was";
}

TEST_F(RetouchPainterTest, FaceSliderStepsShowWhatAFreshRunShowsAndLeaveTheirSourceAlone)
{
    const auto FacePainter = [](const boost::intrusive_ptr<IEffectSettings>& none) {
        auto painter = SettingsPainterFace::Create();
        painter->SetPackageName(RETOUCH);
        painter->SetPresetName("face");
        painter->SetFaceTexts({"the face"});
        painter->SetDefaultEffect(none);
        painter->SetActiveFace(0);
        return painter;
    };
    // Eye widening tells the boxes it writes; face shape does not, and is put back whole.
    const std::function<boost::intrusive_ptr<IEffectSettings>(double)> retouches[] = {EyeWidening, FaceShape};
    const double strengths[] = {0.5, 0.6, 0.2, 0.0, 0.9, 0.9, 0.3};
    for (const auto& retouch : retouches) {
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        core->SetPainter(FacePainter(retouch(0.0)));
        core->BeginPaint(MAX, MAX);
        for (const double strength : strengths) {
            core->UpdateSettings(EffectsSettings(retouch(strength)), false);
            const cv::Mat expected = Direct({retouch(strength)});
            EXPECT_EQ(Differing(Current(), expected), 0) << "strength " << strength;
            if (strength > 0.1) {
                EXPECT_GT(Differing(Current(), photo), 100) << "strength " << strength;
            }
            EXPECT_EQ(Differing(MatOf(core->GetOriginalImage()), photo), 0) << "the run's source stays as it was";
        }
        const cv::Mat last = Current();
        // A failed step (an effect no one-input effect implements) leaves the last one shown.
        const EffectsSettings failing(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAlphaInserter()));
        EXPECT_THROW(core->UpdateSettings(failing, false), PictureCoreException);
        EXPECT_EQ(Differing(Current(), last), 0);
        core->EndPaint(MAX, MAX, 0);
        EXPECT_EQ(Differing(Current(), last), 0) << "the entry shows the last step";

        // A second run of the package on the entry renders on the package's source.
        core->SetPainter(FacePainter(retouch(0.0)));
        core->BeginPaint(MAX, MAX);
        core->UpdateSettings(EffectsSettings(retouch(0.7)), false);
        core->UpdateSettings(EffectsSettings(retouch(0.4)), false);
        EXPECT_EQ(Differing(Current(), Direct({retouch(0.4)})), 0);
        core->EndPaint(MAX, MAX, 0);
        EXPECT_EQ(Differing(Current(), Direct({retouch(0.4)})), 0);

        core->Undo();
        EXPECT_EQ(Differing(Current(), last), 0) << "undo restores the first run's entry";
        core->Undo();
        EXPECT_EQ(Differing(Current(), photo), 0) << "and the photo";
        core->Redo();
        EXPECT_EQ(Differing(Current(), last), 0);
    }
}

// The window turns a shown step into its picture on another thread while the next steps
// render: a frame it still holds never changes under it, and the steps still show right.
TEST_F(RetouchPainterTest, FaceSliderStepsNeverWriteAFrameTheWindowStillHolds)
{
    auto painter = SettingsPainterFace::Create();
    painter->SetPackageName(RETOUCH);
    painter->SetPresetName("face");
    painter->SetFaceTexts({"the face"});
    painter->SetDefaultEffect(EyeWidening(0.0));
    painter->SetActiveFace(0);
    core->SetPainter(painter);
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(EffectsSettings(EyeWidening(0.5)), false);
    const boost::intrusive_ptr<Proc::IDataVideo> held = core->GetCurrentImage();
    const cv::Mat heldPixels = MatOf(held);
    for (const double strength : {0.9, 0.2, 0.7, 0.4, 0.8}) {
        core->UpdateSettings(EffectsSettings(EyeWidening(strength)), false);
        EXPECT_EQ(Differing(Current(), Direct({EyeWidening(strength)})), 0) << "strength " << strength;
        EXPECT_EQ(Differing(MatOf(held), heldPixels), 0) << "after the step to " << strength;
    }
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(Differing(Current(), Direct({EyeWidening(0.8)})), 0);
}

TEST_F(RetouchPainterTest, AMaskedRunAppliesThePaintersEffectsInsideTheMask)
{
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Package(50));
    painter->SetPaintModeName("AutomaticRecognition");
    const boost::intrusive_ptr<Proc::IDataVideo> mask = core->CreateMask();
    {
        Proc::PlaneWritable plane = mask->GetPlane(0);
        for (std::uint32_t y = 50; y < 150; ++y)
            std::fill(plane.GetOffsetPtr(50, y), plane.GetOffsetPtr(150, y), std::uint8_t(255));
    }
    core->SetPainter(painter, mask);
    core->BeginPaint(MAX, MAX);
    core->EndPaint(MAX, MAX, 1);
    ASSERT_EQ(core->GetHistoryCount(), 1);
    const cv::Rect inside(50, 50, 100, 100);
    EXPECT_EQ(Differing(Current()(inside), Direct({Brightness(50)})(inside)), 0);
    cv::Mat outside = Current();
    cv::Mat original = photo.clone();
    outside(inside).setTo(0);
    original(inside).setTo(0);
    EXPECT_EQ(Differing(outside, original), 0);
    ASSERT_TRUE(core->GetHistoryStroke(-1)) << "the automatic stroke counts as painted";
    EXPECT_EQ(core->GetPaintSettings(-1)->GetPaintModeName(), "AutomaticRecognition");
}

TEST_F(RetouchPainterTest, AStrokeThroughAMaskPaintsOnlyWithinIt)
{
    // A make-up colour's stroke through the mask of its part of the face: across the mask's edge
    // at x = 150, the stroke paints on the mask's side only.
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Package(50));
    const boost::intrusive_ptr<Proc::IDataVideo> mask = core->CreateMask();
    {
        Proc::PlaneWritable plane = mask->GetPlane(0);
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
            std::fill(plane.GetOffsetPtr(150, y), plane.GetOffsetPtr(plane.GetWidth(), y), std::uint8_t(255));
    }
    core->SetPainter(painter, mask);
    Stroke({{100, 100}, {200, 100}});
    const cv::Rect outsideMask(100, 90, 45, 20), inside(155, 90, 45, 20);
    EXPECT_EQ(Differing(Current()(inside), Direct({Brightness(50)})(inside)), 0);
    EXPECT_EQ(Differing(Current()(outsideMask), photo(outsideMask)), 0) << "the stroke stops at the mask";
    cv::Mat rest = Current(), original = photo.clone();
    rest(cv::Rect(70, 70, 160, 60)).setTo(0);
    original(cv::Rect(70, 70, 160, 60)).setTo(0);
    EXPECT_EQ(Differing(rest, original), 0) << "the mask alone paints nothing";
}

TEST_F(RetouchPainterTest, UndoAndRedoPassOverAnAppliedMarkWithTheEntryItMarks)
{
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Package(60));
    core->SetPainter(painter);
    Stroke({{100, 100}, {200, 100}});
    const cv::Mat stroked = Current();
    // The retouch's Apply: the package's mark, the empty effect alone.
    EffectsSettings applied(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEmpty()));
    applied.SetPackageName(RETOUCH);
    applied.SetPresetName("skin");
    core->ApplyEffectsSettings(applied, {});
    ASSERT_EQ(core->GetHistoryPosition(), 2);

    core->Undo();
    EXPECT_EQ(core->GetHistoryPosition(), 0) << "the first undo after Apply takes the stroke back";
    EXPECT_EQ(Differing(Current(), photo), 0);
    core->Redo();
    EXPECT_EQ(core->GetHistoryPosition(), 2) << "redo brings the stroke back with its mark";
    EXPECT_EQ(Differing(Current(), stroked), 0);
}

TEST_F(RetouchPainterTest, TheFacePainterKeepsEachFacesRetouchInOnePackage)
{
    auto painter = SettingsPainterFace::Create();
    painter->SetPackageName(RETOUCH);
    painter->SetPresetName("eyeWidening");
    painter->SetFaceTexts({"face one", "face two"});
    painter->SetDefaultEffect(Brightness(0));
    painter->SetActiveFace(1);
    core->SetPainter(painter);
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(EffectsSettings(Brightness(50)), false);
    core->EndPaint(MAX, MAX, 0);

    const auto FaceEntries = [this](int position) {
        const auto effect = IEffectSettings::Find(core->GetEffectsSettings(position).EffectsConst(),
                                                  SettingsEffectFacePackage::CLASS_ID);
        EXPECT_TRUE(effect);
        return dynamic_cast<const SettingsEffectFacePackage&>(effect->GetSettings());
    };
    const SettingsEffectFacePackage first = FaceEntries(1);
    ASSERT_EQ(first.GetCount(), 2u);
    EXPECT_EQ(first.GetActiveFace(), 1);
    EXPECT_EQ(first.GetEntries()[0].face, "face one");
    EXPECT_TRUE(first.GetEntries()[0].effect->GetSettings().IsEqualTo(Brightness(0)->GetSettings()));
    EXPECT_TRUE(first.GetEntries()[1].effect->GetSettings().IsEqualTo(Brightness(50)->GetSettings()));

    // The other face next: the first face keeps its retouch, both render on the opened image.
    painter->SetActiveFace(0);
    core->SetPainter(painter);
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(EffectsSettings(Brightness(30)), false);
    core->EndPaint(MAX, MAX, 0);
    const SettingsEffectFacePackage second = FaceEntries(2);
    EXPECT_EQ(second.GetActiveFace(), 0);
    EXPECT_TRUE(second.GetEntries()[0].effect->GetSettings().IsEqualTo(Brightness(30)->GetSettings()));
    EXPECT_TRUE(second.GetEntries()[1].effect->GetSettings().IsEqualTo(Brightness(50)->GetSettings()));
    EXPECT_EQ(core->GetEffectsSettings(2).GetResetIndex(), 0u);
    EXPECT_EQ(Differing(Current(), Direct({Brightness(30), Brightness(50)})), 0);
}

// A value with a text form of its own, as faces have.
struct Spot
{
    int x = 0;
    int y = 0;
    friend std::ostream& operator<<(std::ostream& out, const Spot& s) { return out << s.x << ' ' << s.y; }
    friend std::istream& operator>>(std::istream& in, Spot& s) { return in >> s.x >> s.y; }
};

TEST_F(RetouchPainterTest, FacesTravelInTheirOwnTextForm)
{
    auto painter = SettingsPainterFace::Create();
    painter->SetFaces(std::vector<Spot>{{1, 2}, {30, 40}});
    ASSERT_EQ(painter->GetFaceTexts().size(), 2u);
    SettingsEffectFacePackage package;
    for (const std::string& face : painter->GetFaceTexts())
        package.AddEntry(face, nullptr);
    package.AddEntry("damaged", nullptr);
    EXPECT_EQ(package.GetFace<Spot>(1).x, 30);
    EXPECT_EQ(package.GetFace<Spot>(1).y, 40);
    EXPECT_THROW(package.GetFace<Spot>(2), std::invalid_argument);
    EXPECT_THROW(package.GetFace<Spot>(3), std::out_of_range);
    EXPECT_TRUE(package.IsEmpty());
}

} // namespace
