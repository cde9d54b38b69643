// The retouch canvas tools driven through the view's mouse events on the real engine: the click
// tools (blemish, glare, red eye, slim and fat), the finger, and the plain brushes.
#include "RetouchParams.h"
#include "RetouchTestSupport.h"

#include "../ColorBrushSetting.h"
#include "../EffectSetting.h"
#include "../FacesCache.h"
#include "../MakeUpRegion.h"
#include "../NoIntensitySetting.h"
#include "../ReshapeSetting.h"
#include "../WrinklesRemoveSetting.h"

#include <Interfaces/IDrawingTool.h>

#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <VarnelDrawingTools/tests/ControllerAnswer.h>

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QScopeGuard>
#include <QTimer>

#include <opencv2/imgproc.hpp>

namespace Zantro::Varnel::VarnelRetouch::Test {
namespace {

using PictureCore::IEffectSettings;
using VarnelDrawingTools::Test::ControllerAnswer;

// The photo's brightness, whether it has an alpha channel or not.
cv::Mat Grey(const cv::Mat& image)
{
    cv::Mat g;
    // Both codes read red first, as the canvas pictures are in RGB order and not in OpenCV's usual
    // BGR. Whatever does not have four channels is taken to have three.
    cv::cvtColor(image, g, image.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    return g;
}

// Gives an entry's effect as its concrete settings type. A wrong index or another type throws, so
// the test fails there instead of going on with a null. The reference leads into the entry, so
// callers keep the entry in a local while they use it.
template <class P>
const P& Effect(const PictureCore::SettingsCore& entry, std::size_t index = 0)
{
    return dynamic_cast<const P&>(entry.EffectsConst().at(index)->GetSettings());
}

class ClickToolsTest : public RetouchTest
{
protected:
    // Makes a setting with a single mode and no eraser, where only the name, the mode and the
    // brush size differ between the tools.
    RetouchSetting& ClickSetting(const std::string& name, const std::string* mode, int size)
    {
        return Make<RetouchSetting>(Params(name, {mode}, size, 100, 15, 100, 0));
    }
    // The brush size of 30 is what the lookup size and the changed patch are derived from in the
    // blemish test.
    NoIntensitySetting& Blemish()
    {
        return Make<NoIntensitySetting>(
            Params(RetouchConstants::BLEMISH, {&PaintTools::RETOUCH_BLEMISH_REMOVE}, 30, 100, 15, 100, 0));
    }
};

// Each case compares the history position before and after its own click, so earlier clicks do not
// matter. The corner (0, 0) still belongs to the image, while (-20, 120) lies left of it. A
// declined click must not leave a run open either.
TEST_F(ClickToolsTest, AClickIsHandledForTheLeftButtonInsideTheImage)
{
    Blemish();
    Activate(PaintTools::RETOUCH_BLEMISH_REMOVE);
    const struct
    {
        const char* what;
        Qt::MouseButton button;
        QPointF point;
        int entries;
    } cases[] = {
        {"left inside", Qt::LeftButton, {200, 120}, 1},     {"right inside", Qt::RightButton, {200, 120}, 0},
        {"middle inside", Qt::MiddleButton, {200, 120}, 0}, {"left outside", Qt::LeftButton, {-20, 120}, 0},
        {"left on the edge", Qt::LeftButton, {0, 0}, 1},
    };
    for (const auto& row : cases) {
        const int before = Position();
        Press(row.point, row.button);
        Release(row.point, row.button);
        Settle();
        EXPECT_EQ(Position() - before, row.entries) << row.what;
        EXPECT_FALSE(drawer->IsPainting()) << row.what;
    }
}

TEST_F(ClickToolsTest, EachBlemishClickInpaintsOnceAndChangesOnlyItsPatch)
{
    NoIntensitySetting& blemish = Blemish();
    Activate(PaintTools::RETOUCH_BLEMISH_REMOVE);
    Click({220, 130});
    ASSERT_EQ(Position(), 1);
    // Copied out of the history, so the checks below read the click's entry and not a later one.
    const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(-1);
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::BLEMISH, entry));
    EXPECT_EQ(entry.GetResetIndex(), 0u) << "the edit began on the opened photo";
    ASSERT_EQ(entry.EffectsConst().size(), 1u);
    // Half the brush size: 30 / 2 = 15.
    EXPECT_EQ(Effect<Proc::SettingsEffectInpaint>(entry).GetLookupSize(), 15.0);
    EXPECT_EQ(Effect<Proc::SettingsEffectInpaint>(entry).GetPatchSize(), 11);
    cv::Mat outside = Image();
    cv::Mat before = original.clone();
    // The brush's square round the click: 220 - 15 = 205 and 130 - 15 = 115, 30 pixels each way.
    const cv::Rect patch(205, 115, 30, 30);
    EXPECT_GT(Differing(outside(patch), before(patch)), 0);
    // Blanking the patch in both pictures leaves only the rest to compare. It has to come after
    // the check above, which needs the patch's real pixels.
    outside(patch).setTo(0);
    before(patch).setTo(0);
    EXPECT_EQ(Differing(outside, before), 0);
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0) << "undo restores the photo byte for byte";
    controller->GetUndoEngine()->Redo();
    Settle();

    // After Apply the installed brush continues a new edit at once.
    blemish.Apply();
    Settle();
    const auto& brush = dynamic_cast<const PictureCore::SettingsPainterEffectBrush&>(*drawer->GetPainter());
    // The painter already installed must point at the present position. With an old index the next
    // click would be counted to the edit just applied.
    EXPECT_EQ(brush.GetPackageIndex(), unsigned(Position()));
    Click({300, 300});
    // One click has moved the position on by one, so the new edit's starting point is the position
    // before it.
    EXPECT_EQ(drawer->GetEffectsSettings(-1).GetResetIndex(), unsigned(Position() - 1));
}

// The square starts at the point cut to whole pixels, less half the size in whole numbers. At size
// 40, (100.7, 50.2) becomes (100, 50) and then (80, 30), where rounding would give 81. At size 41
// the half is 20, so (10, 10) gives (-10, -10): the square is not clipped to the image and keeps
// its full 41 pixels.
TEST_F(ClickToolsTest, AGlareClickReducesTheLumaOfTheBrushSquare)
{
    const struct
    {
        int size;
        QPointF point;
        cv::Rect rect;
    } cases[] = {{40, {100.7, 50.2}, {80, 30, 40, 40}}, {41, {10, 10}, {-10, -10, 41, 41}}};
    auto& glare = ClickSetting(RetouchConstants::GLARE_REMOVE, &PaintTools::RETOUCH_GLARE_REMOVE, 40);
    for (const auto& row : cases) {
        // Set before the activation, so that the tool starts with this row's size.
        glare.SetBrushSize(row.size);
        Activate(PaintTools::RETOUCH_GLARE_REMOVE);
        // Mouse events carry whole viewport pixels. At four times the size one of them is a
        // quarter of an image pixel, so the fraction in 100.7 survives as about 100.75; at 100 %
        // it would be lost.
        view->setTransform(QTransform::fromScale(4, 4));
        view->centerOn(row.point);
        Settle();
        const int before = Position();
        Click(row.point);
        ASSERT_EQ(Position(), before + 1);
        const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(-1);
        const auto& reduce = Effect<Proc::SettingsEffectReduceLocalLuma>(entry);
        EXPECT_EQ(cv::Rect(reduce.GetX(), reduce.GetY(), reduce.GetWidth(), reduce.GetHeight()), row.rect);
        EXPECT_EQ(reduce.GetStrength(), 1.0);
    }
}

TEST_F(ClickToolsTest, AGlareClickDarkensTheShineWithoutTintingIt)
{
    auto& glare = ClickSetting(RetouchConstants::GLARE_REMOVE, &PaintTools::RETOUCH_GLARE_REMOVE, 40);
    glare.SetBrushSize(40);
    Activate(PaintTools::RETOUCH_GLARE_REMOVE);
    const cv::Mat before = Image();
    Click({240, 150});
    ASSERT_EQ(Position(), 1);
    const cv::Mat after = Image();
    // The shine loses brightness with its colour kept: a green or magenta cast shows as the
    // channels moving apart (by some 65 levels each way before).
    ASSERT_GE(before.channels(), 3);
    // The brush's square round the click: 240 - 20 = 220 and 130 = 150 - 20.
    const cv::Rect square(220, 130, 40, 40);
    double darker = 0, cast = 0;
    int changed = 0;
    for (int y = square.y; y < square.br().y; ++y)
        for (int x = square.x; x < square.br().x; ++x) {
            // The change of each colour channel. Each picture is stepped through by its own
            // channel count, and an alpha channel is left out.
            double d[3];
            for (int c = 0; c < 3; ++c)
                d[c] = double(after.ptr(y)[x * after.channels() + c]) - before.ptr(y)[x * before.channels() + c];
            // Pixels left as they were would pull the average cast towards zero and hide a tint in
            // the others.
            if (d[0] == 0 && d[1] == 0 && d[2] == 0)
                continue;
            ++changed;
            // The mean is the change in brightness, and the channels' distance from it is the
            // cast. A change of (-30, -30, -30) has the mean -30 and no cast; (-40, -10, -40) has
            // the same mean but a cast of (10 + 20 + 10) / 3, about 13.3.
            const double mean = (d[0] + d[1] + d[2]) / 3;
            // Subtracted, because a loss of brightness is a negative change and the sum is to grow
            // with it.
            darker -= mean;
            cast += (std::abs(d[0] - mean) + std::abs(d[1] - mean) + std::abs(d[2] - mean)) / 3;
        }
    // Makes sure that there is enough to judge, and that the division below is not by zero.
    ASSERT_GT(changed, 20);
    EXPECT_GT(darker, 0) << "the shine is toned down";
    EXPECT_LT(cast / changed, 10.0) << "without a colour cast";
    cv::Mat outside = after.clone(), rest = before.clone();
    outside(square).setTo(0);
    rest(square).setTo(0);
    EXPECT_EQ(Differing(outside, rest), 0) << "nothing changes outside the brush square";
}

// The press is sent straight to a tool from the registry's factory, since activating the mode
// through a setting would configure the brush, and the failure depends on its missing.
TEST_F(ClickToolsTest, AFailingClickCancelsItsRunAndRestoresTheCursor)
{
    // No brush configured yet: the glare tool cannot size its square after the run began.
    ASSERT_FALSE(drawer->GetBrushSettings());
    // The painter lets the run begin, so the failure comes after the beginning and there is a run
    // to cancel.
    drawer->SetPainter(PictureCore::SettingsPainterEffectBrush::Create());
    const auto tool = RegistryReader::Modes().at(PaintTools::RETOUCH_GLARE_REMOVE).drawingToolFactory(*view, drawer);
    // A shape set by the test itself, so that a cursor put back can be told from a default one.
    view->viewport()->setCursor(Qt::CrossCursor);
    QMouseEvent press(QEvent::MouseButtonPress, view->mapFromScene(QPointF(100, 100)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The press counts as handled even though its run failed.
    EXPECT_TRUE(tool->HandleMousePressEvent(&press));
    EXPECT_FALSE(drawer->IsPainting()) << "no run is left open";
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(ClickToolsTest, ARedEyeClickBeginsAndEndsWithoutEffects)
{
    ClickSetting(RetouchConstants::RED_EYES, &PaintTools::RETOUCH_REDEYE_BRUSH, 20);
    Activate(PaintTools::RETOUCH_REDEYE_BRUSH);
    Click({200, 120});
    // Only the end of the run is checked here, not how many entries the click leaves.
    EXPECT_FALSE(drawer->IsPainting());
}

class ReshapeTest : public RetouchTest
{
protected:
    ReshapeSetting& Reshape() { return Make<ReshapeSetting>(ReshapeParams(), ReshapeEffects()); }
};

TEST_F(ReshapeTest, TheSliderDrivesTheStrengthOfTheActiveMode)
{
    ReshapeSetting& reshape = Reshape();
    // The strength belongs to a mode's effect, so before the first activation there is no effect
    // to carry it.
    EXPECT_TRUE(reshape.GetEffectsWithIntensity().IsEmpty()) << "no mode configured yet";
    for (const std::string* mode : {&PaintTools::RETOUCH_BRUSH_SLIM, &PaintTools::RETOUCH_BRUSH_FAT}) {
        Activate(*mode);
        // The slider's 0 to 100 maps linearly onto strengths from 5 to 40, that is 5 + 35 * value
        // / 100: 30 gives 5 + 10.5 = 15.5.
        for (const auto& [value, strength] : {std::pair{0, 5.0}, {100, 40.0}, {30, 15.5}}) {
            reshape.SetIntensity(value);
            const PictureCore::EffectsSettings effects = reshape.GetEffectsWithIntensity();
            ASSERT_EQ(effects.EffectsConst().size(), 1u);
            const auto& implode =
                dynamic_cast<const Proc::SettingsEffectImplode&>(effects.EffectsConst()[0]->GetSettings());
            EXPECT_DOUBLE_EQ(implode.GetStrength(), strength) << *mode << " at " << value;
            // Slim and fat use the same effect and differ only in its mode, 0 for slim and 1 for
            // fat.
            EXPECT_EQ(implode.GetMode(), *mode == PaintTools::RETOUCH_BRUSH_SLIM ? 0 : 1);
        }
    }
    EXPECT_EQ(Position(), 0) << "moving the slider does not touch the engine";
    // Read again after each activation, because the painter's flags depend on the mode: here it is
    // still the fat brush's.
    const auto& brush = dynamic_cast<const PictureCore::SettingsPainterEffectBrush&>(*drawer->GetPainter());
    EXPECT_FALSE(brush.IsSingleEffect());
    EXPECT_TRUE(brush.IsApplyLocal());
    Activate(PaintTools::RETOUCH_BRUSH_FINGER);
    const auto& finger = dynamic_cast<const PictureCore::SettingsPainterEffectBrush&>(*drawer->GetPainter());
    // The finger has the two flags the other way round from the click brushes.
    EXPECT_TRUE(finger.IsSingleEffect());
    EXPECT_FALSE(finger.IsApplyLocal());
}

TEST_F(ReshapeTest, AStoredStrengthLoadsIntoTheSlider)
{
    ReshapeSetting& reshape = Reshape();
    // Builds an entry as the history would hold it. The effect is the finger's kind whatever the
    // tool name says, so only the names decide whether its strength is taken.
    const auto Entry = [](const std::string& preset, const std::string& tool, double strength) {
        PictureCore::EffectsSettings settings(
            IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDirectionalAreaDeformation(strength)));
        settings.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
        settings.SetPresetName(preset);
        settings.SetDrawingToolName(tool);
        settings.SetFrameIndex(0);
        return settings;
    };
    // The slider's mapping backwards: (22.5 - 5) / 35 = 0.5, which is 50 on the slider.
    reshape.LoadValue(Entry(RetouchConstants::RESHAPE, PaintTools::RETOUCH_BRUSH_FINGER, 22.5));
    EXPECT_EQ(reshape.GetIntensity(), 50);
    // The strength of 40 would stand for 100, so a slider still at 50 shows that it was not read.
    reshape.LoadValue(Entry(RetouchConstants::RESHAPE, "RETOUCH_UNKNOWN", 40.0));
    EXPECT_EQ(reshape.GetIntensity(), 50) << "a mode without an effect keeps the slider";
    // The tool is a known one here, but the entry belongs to the skin retouch, so its strength is
    // passed over as well.
    reshape.LoadValue(Entry(RetouchConstants::SKIN, PaintTools::RETOUCH_BRUSH_FINGER, 40.0));
    EXPECT_EQ(reshape.GetIntensity(), 30) << "another retouch's entry gives the default";
}

TEST_F(ReshapeTest, SlimAndFatClicksWarpTheBrushSquare)
{
    ReshapeSetting& reshape = Reshape();
    reshape.SetIntensity(100);
    const QPointF eye(200, 120);
    for (const std::string* mode : {&PaintTools::RETOUCH_BRUSH_SLIM, &PaintTools::RETOUCH_BRUSH_FAT}) {
        SCOPED_TRACE(*mode);
        Activate(*mode);
        // Taken for each mode, because the fat click works on the picture the slim click has
        // already changed.
        const cv::Mat before = Image();
        const int position = Position();
        Click(eye);
        ASSERT_EQ(Position(), position + 1);
        // The brush's square of 50 round the eye: 200 - 25 = 175 and 120 - 25 = 95.
        const cv::Rect square(175, 95, 50, 50);
        cv::Mat after = Image();
        EXPECT_GT(Differing(after(square), before(square)), 100);
        cv::Mat rest = before.clone();
        rest(square).setTo(0);
        after(square).setTo(0);
        EXPECT_EQ(Differing(after, rest), 0) << "only the brush square changes";
        EXPECT_TRUE(IsRetouchPackage(RetouchConstants::RESHAPE, drawer->GetEffectsSettings(-1)));
    }
    // One reset takes back the clicks of both modes, as they belong to the same edit.
    reshape.Reset();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0);
}

// A push needs a move to give it a direction, so a press and release alone leave no entry, and a
// declined press makes the moves after it count for nothing. The accepted drag gathers its pushes
// in one entry: (200, 300) to (210, 300), on to (220, 305), on to (235, 310).
TEST_F(ReshapeTest, TheFingerPushesAlongTheDragInOneEntry)
{
    Reshape().SetIntensity(60);
    Activate(PaintTools::RETOUCH_BRUSH_FINGER);
    const struct
    {
        const char* what;
        Qt::MouseButton button;
        std::vector<QPointF> moves;
        int entries;
        std::size_t pushes;
    } cases[] = {
        {"a press and release without a move", Qt::LeftButton, {}, 0, 0},
        {"three moves", Qt::LeftButton, {{210, 300}, {220, 305}, {235, 310}}, 1, 3},
        {"moves after a declined press", Qt::RightButton, {{210, 300}, {220, 305}}, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const int before = Position();
        const QPointF start(200, 300);
        Press(start, row.button);
        for (const QPointF& p : row.moves)
            Move(p);
        // The release comes at the last point reached, so it brings no further way that could
        // count as a fourth push.
        Release(row.moves.empty() ? start : row.moves.back(), row.button);
        Settle();
        EXPECT_FALSE(drawer->IsPainting());
        ASSERT_EQ(Position() - before, row.entries);
        // Without an entry of its own the newest one in the history, if any, would belong to
        // another row.
        if (!row.entries)
            continue;
        const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(-1);
        ASSERT_EQ(entry.EffectsConst().size(), row.pushes) << "one push per move";
        QPointF from = start;
        for (std::size_t i = 0; i < row.pushes; ++i) {
            const auto& push = Effect<Proc::SettingsEffectDirectionalAreaDeformation>(entry, i);
            // The engine's points are whole pixels, so the expected ones are cut to whole numbers
            // too.
            EXPECT_EQ(QPointF(push.GetFromX(), push.GetFromY()), QPointF(int(from.x()), int(from.y())))
                << "each push starts where the one before ended";
            EXPECT_EQ(QPointF(push.GetToX(), push.GetToY()), QPointF(int(row.moves[i].x()), int(row.moves[i].y())));
            EXPECT_EQ(push.GetSize(), 50);
            // The slider at 60 gives 5 + 35 * 0.6 = 26.
            EXPECT_DOUBLE_EQ(push.GetStrength(), 5.0 + 35.0 * 0.6);
            from = row.moves[i];
        }
        EXPECT_GT(Differing(Image(), original), 100);
    }
}

// The three settings live side by side and take turns on one canvas. Each row paints, checks that
// the entry and the change are its own setting's, erases where there is an eraser, and applies
// before the next row begins.
TEST_F(RetouchTest, ThePlainBrushesPaintTheirRetouchesAndTheErasersTakeThemBack)
{
    auto& mascara = Make<EffectBrushSetting>(MascaraParams(), MascaraEffects());
    auto& teeth = Make<EffectBrushSetting>(TeethParams(), TeethEffects());
    auto& wrinkles = Make<WrinklesRemoveSetting>(WrinklesParams());
    const struct
    {
        const char* what;
        RetouchSetting& setting;
        const std::string& brush;
        // Null for a retouch without an eraser; its stroke then stays in the picture for what
        // follows.
        const std::string* erase;
        QPointF at;
    } cases[] = {
        {"mascara", mascara, PaintTools::RETOUCH_MASCARA_BRUSH, &PaintTools::RETOUCH_MASCARA_ERASE, {195, 120}},
        {"teeth", teeth, PaintTools::RETOUCH_TEETH_BRUSH, &PaintTools::RETOUCH_TEETH_ERASE, {230, 190}},
        {"wrinkles", wrinkles, PaintTools::RETOUCH_WRINKLES_REMOVE, nullptr, {250, 150}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The state to erase back to is the one this row found, not the photo as opened.
        const cv::Mat before = Image();
        Activate(row.brush);
        Stroke({row.at, row.at + QPointF(30, 0)});
        EXPECT_GT(Differing(Image(), before), 50);
        EXPECT_TRUE(IsRetouchPackage(row.setting.GetName(), drawer->GetEffectsSettings(-1)));
        EXPECT_TRUE(row.setting.HasChanges());
        // The eraser starts 30 pixels before the painted stroke and ends 30 beyond it: mascara
        // painted from x 195 to 225 is erased from 165 to 255, so neither rounded end remains.
        if (row.erase) {
            Activate(*row.erase);
            // The dabs of the two strokes fall apart; rows above and below cover the brush's scalloped rim.
            for (const double dy : {-8.0, 0.0, 8.0})
                Stroke({row.at + QPointF(-30, dy), row.at + QPointF(60, dy)});
            EXPECT_EQ(Differing(Image(), before), 0) << "erased back to the state before the retouch";
            EXPECT_FALSE(row.setting.HasChanges()) << "nothing left of the edit";
        }
        // Closes the edit, so the next setting starts one of its own.
        row.setting.Apply();
    }
}

// The canvas in the window at 100 % while a brush's stroke is drawn: the brushes render their
// retouch only at the release, so the stroke's area is marked meanwhile (an eraser's in the colour
// of what takes away), no wider than the brush, and for make-up only on its part of the face (the
// lips, not the teeth or the skin round them); once released the canvas shows the result, and
// nothing of the marks.
TEST_F(RetouchTest, TheCanvasMarksABrushStrokeWhileDrawnAndShowsTheResultOnceReleased)
{
    Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    const auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
    Make<WrinklesRemoveSetting>(WrinklesParams());
    // At this scale an image pixel is a viewport pixel, so the brush sizes below can serve
    // directly as line widths in the grabbed pictures.
    view->setTransform(QTransform());
    view->centerOn(256, 256);
    Settle();
    const auto grab = [this] {
        Settle();
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    };
    // The matrix first only borrows the image's bytes, and the image passed in is a temporary; the
    // clone owns its pixels and outlives it.
    const auto mat = [](const QImage& image) {
        return cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.bits()),
                       std::size_t(image.bytesPerLine()))
            .clone();
    };
    const struct
    {
        const char* what;
        const std::string& mode;
        int size;
        bool erases;
        std::vector<QPointF> stroke;
        // The retouch whose part of the face the stroke keeps to, if any.
        const ColorBrushSetting* part;
    } rows[] = {
        {"skin smoothing",
         PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH,
         50,
         false,
         {{190, 150}, {220, 160}, {260, 150}},
         nullptr},
        {"its eraser", PaintTools::RETOUCH_SKIN_SMOOTH_ERASE, 50, true, {{200, 150}, {240, 155}}, nullptr},
        // Over the lips, the teeth between them and the skin beside them.
        {"lipstick", PaintTools::RETOUCH_LIPSTICK_BRUSH, 25, false, {{205, 146}, {250, 146}}, &lipstick},
        {"wrinkles", PaintTools::RETOUCH_WRINKLES_REMOVE, 25, false, {{250, 120}, {290, 125}}, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Activate(row.mode);
        // Grabbed after the activation, so anything the mode itself shows is in both pictures and
        // does not count as a mark.
        const cv::Mat before = mat(grab());
        // The picture without this stroke, which the region of the face is worked out from further
        // down.
        const cv::Mat picture = Image();
        const int position = Position();
        Press(row.stroke.front());
        for (const QPointF& p : row.stroke)
            Move(p);
        // Taken between the last move and the release, the only time at which the marks are to be
        // seen.
        const cv::Mat drawing = mat(grab());
        Release(row.stroke.back());
        // The entry may come after the release has returned, so the canvas is grabbed only once
        // the position has moved.
        ASSERT_TRUE(Zantro::Testing::WaitUntil([&] { return Position() != position; }));
        const cv::Mat released = mat(grab());
        // With no mode active nothing of a brush is left on the canvas, which makes this grab the
        // plain result to hold the released one against.
        Activate(PaintTools::EMPTY);
        const cv::Mat shown = mat(grab());
        Activate(row.mode);

        // The stroke in the viewport: its core, and its outline a little wider than the brush.
        cv::Mat core(before.size(), CV_8U, cv::Scalar(0)), outline = core.clone();
        for (std::size_t i = 0; i + 1 < row.stroke.size(); ++i) {
            const QPoint a = view->mapFromScene(row.stroke[i]), b = view->mapFromScene(row.stroke[i + 1]);
            // Three pixels less on each side for the core and three more for the outline: a brush
            // of 50 gives lines of 44 and 56. The band between them, where the smoothed edge
            // falls, is not judged.
            cv::line(core, {a.x(), a.y()}, {b.x(), b.y()}, 255, row.size - 6);
            cv::line(outline, {a.x(), a.y()}, {b.x(), b.y()}, 255, row.size + 6);
        }
        if (row.part) {
            // Its part in the viewport: where the region lets anything through, a pixel wider for
            // the marks' smoothed edge; and where it lets at least half through, a pixel narrower.
            ASSERT_TRUE(FacesCache::GetCache().IsValidFor(*controller));
            const cv::Mat region =
                MakeUpRegion(row.part->GetName(), FacesCache::GetCache().GetDetection().GetFaces(), picture);
            ASSERT_FALSE(region.empty());
            const QPoint origin = view->mapFromScene(QPointF(0, 0));
            // A plain shift from image to viewport pixels; it is enough because the view is
            // neither scaled nor turned.
            const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, origin.x(), 0, 1, origin.y());
            cv::Mat touched, inside;
            // The nearest pixel is taken so that the mask stays at 0 and 255, with no values
            // between them.
            cv::warpAffine(region > 0, touched, shift, before.size(), cv::INTER_NEAREST);
            cv::warpAffine(region >= 128, inside, shift, before.size(), cv::INTER_NEAREST);
            cv::dilate(touched, touched, cv::Mat::ones(3, 3, CV_8U));
            cv::erode(inside, inside, cv::Mat::ones(3, 3, CV_8U));
            // A stroke lying wholly on its part would pass without any masking, and one missing it
            // would leave nothing to look for; both are ruled out before the masks are narrowed.
            ASSERT_LT(cv::countNonZero(core & inside), cv::countNonZero(core) / 2) << "the stroke leaves its part";
            ASSERT_GT(cv::countNonZero(core & inside), 50) << "and covers some of it";
            core &= inside;
            outline &= touched;
        }
        cv::Mat marked;
        // The pictures hold unsigned bytes, so the difference is taken both ways round: a pixel
        // that grew darker counts as marked just like one that grew lighter.
        cv::compare(cv::abs(drawing - before) + cv::abs(before - drawing), cv::Scalar::all(0), marked, cv::CMP_GT);
        // Joins the three channels into one. A pixel where only blue changed comes out as 0.114 *
        // 255, about 29, so the next line lifts whatever is above zero back to 255.
        cv::cvtColor(marked, marked, cv::COLOR_RGB2GRAY);
        marked = marked > 0;
        const cv::Mat inCore = marked & core, beyond = marked & ~outline;
        // Five in a hundred of the core's pixels may look unchanged, as a mark can happen to fall
        // on its own colour; beyond the outline not one may differ.
        EXPECT_GT(cv::countNonZero(inCore), 0.95 * cv::countNonZero(core)) << "the stroke shows while drawn";
        EXPECT_EQ(cv::countNonZero(beyond), 0) << "no wider than the brush, nor off its part";
        cv::Mat shift;
        // Signed 32-bit numbers, because a channel may fall as well as rise and bytes would cut
        // the falls to zero.
        cv::subtract(drawing, before, shift, core, CV_32S);
        const cv::Scalar gain = cv::sum(shift);
        // Compares how much red and green changed over the whole core, so the colour of the photo
        // beneath plays no part.
        EXPECT_EQ(gain[0] > gain[1], row.erases) << "red for what takes away, green for what adds";
        EXPECT_EQ(Differing(released, shown), 0) << "once released, the result and no marks";
    }
}

// A colour stroke's release mixes in the colour replaced over the whole photo: the window goes on
// meanwhile (its own timer fires), and the stroke is one entry, whose picture the same stroke gives
// again after an undo.
TEST_F(RetouchTest, TheWindowGoesOnWhileAColourStrokeIsReleased)
{
    ControllerAnswer answer;
    answer.current = controller;
    Make<ColorBrushSetting>(LipstickParams(), true);
    view->setTransform(QTransform());
    view->centerOn(256, 256);
    Settle();
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    const std::vector<QPointF> stroke{{205, 146}, {230, 147}, {250, 146}};
    // Draws the stroke and returns how often the timer fired while the release was running.
    const auto draw = [&] {
        int ticks = 0;
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        Press(stroke.front());
        for (const QPointF& p : stroke)
            Move(p);
        // Started only after the moves, so that turns of the event loop during the drawing are not
        // counted.
        tick.start();
        Release(stroke.back());
        // Read before anything else can run the event loop and add to it.
        const int during = ticks;
        tick.stop();
        return during;
    };
    const int position = Position();
    EXPECT_GT(draw(), 0) << "the window's event loop ran while the stroke was released";
    // Checked without waiting, unlike the strokes above: although events are handled during the
    // release, it must not return before the entry is there.
    EXPECT_EQ(Position(), position + 1) << "one entry, there once the release returns";
    const cv::Mat first = Image();
    EXPECT_GT(Differing(first, original), 100);
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0) << "one undo takes the stroke back";
    // The second stroke starts from the photo the undo restored, so equal pictures mean that
    // nothing of the first was left behind.
    draw();
    EXPECT_EQ(Differing(Image(), first), 0) << "the same stroke gives the same picture";
}

// A brush whose view shows another scene than when the brush was made (another image opened)
// marks its stroke in the scene shown when the stroke begins, and clears it from there.
TEST_F(RetouchTest, AStrokeIsMarkedInTheSceneShownWhenItBegins)
{
    Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    Activate(PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);
    // A first stroke in the canvas's own scene, so that the brush has already marked there before
    // the scene is exchanged.
    Stroke({{200, 150}, {240, 150}});
    QGraphicsScene* const canvas = view->scene();
    ASSERT_TRUE(canvas);
    // The same rectangle as the canvas, so the points of the stroke lie at the same places in both
    // scenes.
    QGraphicsScene other(canvas->sceneRect());
    view->setScene(&other);
    // Declared after the other scene and so run before that is destroyed; the view is back on its
    // canvas by then, even when a check fails.
    const auto restore = qScopeGuard([&] { view->setScene(canvas); });
    const auto marks = [](const QGraphicsScene& scene) {
        const QList<QGraphicsItem*> items = scene.items();
        return std::count_if(items.begin(), items.end(),
                             [](const QGraphicsItem* item) { return item->type() == QGraphicsPathItem::Type; });
    };
    // The canvas may hold path items of its own, so it is compared with this count and not with
    // zero.
    const auto onCanvas = marks(*canvas);
    Press({200, 175});
    Move({240, 175});
    EXPECT_EQ(marks(other), 1);
    EXPECT_EQ(marks(*canvas), onCanvas);
    Release({240, 175});
    Settle();
    EXPECT_EQ(marks(other), 0);
}

// Skin smoothing over the face at full strength: the skin's grain flattens, the eyes keep their
// sharpness and the skin its brightness (no haze from the hair and the eyes).
TEST_F(RetouchTest, SkinSmoothingFlattensTheSkinAndKeepsTheEyesSharp)
{
    auto& skin = Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    Activate(PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);
    skin.SetIntensity(100);
    // Ends the change begun above as letting go of the slider would, before the strokes are drawn.
    skin.FinishIntensityChange();
    // Four strokes 25 pixels apart, from y 100 to 175, which together cover the eyes and the cheek
    // measured below.
    for (const double y : {100.0, 125.0, 150.0, 175.0})
        Stroke({{165, y}, {295, y}});
    // Measures fine detail as the mean size of the Laplacian: zero on an even area, high on grain
    // and sharp edges. Floating point keeps the negative answers, which the absolute value then
    // counts too.
    const auto detail = [](const cv::Mat& g) {
        cv::Mat d;
        cv::Laplacian(g, d, CV_32F);
        return cv::mean(cv::abs(d))[0];
    };
    const cv::Mat before = Grey(original), after = Grey(Image());
    const cv::Rect eyes(180, 100, 80, 22), cheek(190, 140, 30, 25), face(170, 90, 120, 90);
    // The eyes lie under the strokes as well, so they have to be spared by the retouch itself and
    // not by the brush's path.
    EXPECT_GT(detail(after(eyes)), 0.75 * detail(before(eyes))) << "the eyes stay sharp";
    EXPECT_LT(detail(after(cheek)), 0.85 * detail(before(cheek))) << "the cheek's grain flattens";
    // Smoothing should move brightness about but not add or remove any, so the mean over the face
    // may shift by 2 levels at most.
    EXPECT_NEAR(cv::mean(after(face))[0], cv::mean(before(face))[0], 2.0) << "no darkening";
}

// Wrinkles on bright skin below a dark brow: the brush fades them and leaves the brow's edge as
// it was, without a halo.
TEST_F(RetouchTest, WrinklesFadeAndTheBrowBesideThemKeepsItsEdge)
{
    // Colours are in BGR order, as imwrite expects, so this is a light, reddish skin and not a
    // bluish one.
    cv::Mat photo(200, 300, CV_8UC3, cv::Scalar(170, 190, 225));
    // The brow fills the rows 0 to 63, which puts its edge between 63 and 64.
    photo.rowRange(0, 64).setTo(cv::Scalar(50, 60, 80));
    for (const int y : {100, 112, 124})
        cv::line(photo, {60, y}, {240, y}, cv::Scalar(140, 158, 190), 2, cv::LINE_AA);
    const QString path = Folder() + "/wrinkles.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), photo));
    // Opened before the setting is made, so that the brush works on this photo.
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
    auto& wrinkles = Make<WrinklesRemoveSetting>(WrinklesParams());
    Activate(PaintTools::RETOUCH_WRINKLES_REMOVE);
    // The stroke at y 60 runs along the brow's edge on purpose; without it the brow would keep its
    // edge simply by not being touched.
    for (const double y : {60.0, 76.0, 92.0, 106.0, 122.0})
        Stroke({{60, y}, {240, y}});
    EXPECT_TRUE(wrinkles.HasChanges());
    const cv::Mat before = Grey(original), after = Grey(Image());
    // The brightness of clear skin below the last wrinkle, from which the depth of each wrinkle is
    // measured.
    const double level = cv::mean(before(cv::Rect(100, 130, 100, 4)))[0];
    for (const int row : {100, 112, 124}) {
        SCOPED_TRACE(row);
        const cv::Rect line(100, row, 100, 1);
        // The depth has to fall by more than half. The skin's grey is about 198 and the line's
        // full colour about 166, so a wrinkle some 33 levels deep may keep about 16 of them.
        EXPECT_LT(level - cv::mean(after(line))[0], 0.5 * (level - cv::mean(before(line))[0])) << "the wrinkle fades";
    }
    // The rows just below the brow's edge keep their brightness, the rows above it their dark.
    for (const int row : {60, 68}) {
        SCOPED_TRACE(row);
        // Row 60 lies in the brow and row 68 on the skin just below it. A halo would darken the
        // one or lighten the other, and more than 6 levels of either fails.
        EXPECT_NEAR(cv::mean(after(cv::Rect(100, row, 100, 1)))[0], cv::mean(before(cv::Rect(100, row, 100, 1)))[0],
                    6.0);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelRetouch::Test
