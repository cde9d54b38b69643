#include "TestSupport.h"

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/ResetSettings.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>
#include <TestSupport/StepCounter.h>

#include <ConfIface/PixFmtDescription.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <Paramstore/SettingsEffectColorBalance.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

using Patch = IPictureCoreDrawerPainter::PaintPatch;
const int MAX = IPictureCoreDrawerPainter::MAX_POS;

class PaintingTest : public ::testing::Test
{
public:
    cv::Mat Zeros() const { return cv::Mat::zeros(photo.rows, photo.cols, CV_8U); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(PHOTO)) << PHOTO;
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        photo = MatOf(core->GetCurrentImage());
        core->RegisterDrawerEventHandler(&events);
    }
    void TearDown() override { core->UnregisterDrawerEventHandler(&events); }

    // The engine on the astronaut enlarged to `size`, as a camera's photo.
    void OpenEnlarged(const cv::Size& size)
    {
        cv::Mat large;
        cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png"), large, size, 0, 0, cv::INTER_CUBIC);
        const std::string path = dir.filePath("enlarged.png").toStdString();
        ASSERT_TRUE(cv::imwrite(path, large, {cv::IMWRITE_PNG_COMPRESSION, 1}));
        core = IPictureCore::Create(MakeInitializer(dir, path));
        photo = MatOf(core->GetCurrentImage());
    }

    void UseBrush(unsigned int size, unsigned int smooth, int index = IPictureCoreBrush::INDEX_OPAQUE)
    {
        SettingsBrush brush;
        brush.SetSize(size);
        brush.SetSmooth(smooth);
        brush.SetIndex(index);
        core->SetBrushSettings(brush);
    }

    // One stroke through the points, ended at the last one.
    std::vector<Patch> Stroke(const boost::intrusive_ptr<ISettingsPainter>& painter,
                              const std::vector<cv::Point>& points)
    {
        core->SetPainter(painter);
        std::vector<Patch> patches{core->BeginPaint(points.front().x, points.front().y)};
        for (std::size_t i = 1; i < points.size(); ++i)
            patches.push_back(core->Paint(points[i].x, points[i].y));
        core->EndPaint(points.back().x, points.back().y, 0);
        return patches;
    }

    cv::Mat Mask(int position = -1) const
    {
        const auto mask = core->GetSelectionMask(position);
        return mask ? MatOf(mask) : cv::Mat::zeros(photo.rows, photo.cols, CV_8U);
    }
    // The photo as 3 colour channels in its own byte order.
    cv::Mat Colour() const
    {
        cv::Mat colour;
        if (photo.channels() == 4)
            cv::cvtColor(photo, colour, cv::COLOR_BGRA2BGR);
        else
            colour = photo.clone();
        return colour;
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
    cv::Mat photo;
    EventRecorder events;
};

TEST_F(PaintingTest, SelectionStrokesMatchOpenCvDrawings)
{
    const std::vector<cv::Point> outline = {{50, 40}, {320, 60}, {280, 330}, {90, 250}, {50, 40}};
    struct Case
    {
        const char* name;
        std::function<boost::intrusive_ptr<ISettingsPainter>()> painter;
        unsigned int size;
        unsigned int smooth;
        std::vector<cv::Point> points;
        std::function<cv::Mat(const PaintingTest&)> expected;
        // Largest difference allowed per pixel, and how many pixels may differ.
        double tolerance;
        int outliers;
    };
    const Case cases[] = {
        {"hard brush: a disc of the brush size",
         [] { return SettingsPainterOneInputEffectBrush::Create(); },
         40,
         0,
         {{100, 100}},
         [](const PaintingTest& t) {
             cv::Mat m = t.Zeros();
             cv::circle(m, {100, 100}, 20, cv::Scalar(255), cv::FILLED, cv::LINE_8);
             return m;
         },
         0,
         0},
        {"soft brush: the disc blurred by its softness",
         [] { return SettingsPainterOneInputEffectBrush::Create(); },
         60,
         50,
         {{200, 200}},
         [](const PaintingTest& t) {
             cv::Mat m = t.Zeros();
             cv::circle(m, {200, 200}, 30, cv::Scalar(255), cv::FILLED, cv::LINE_8);
             cv::GaussianBlur(m, m, cv::Size(0, 0), 30 * 50 / 300.0);
             return m;
         },
         2,
         0},
        {"brush drag: a band of discs",
         [] { return SettingsPainterOneInputEffectBrush::Create(); },
         20,
         0,
         {{100, 300}, {400, 300}},
         [](const PaintingTest& t) {
             cv::Mat m = t.Zeros();
             // Discs at every pixel of the way. The stroke's discs lie 2.5 pixels apart, so
             // only the band's outermost rows (2 x 301 pixels) may be dotted between them.
             for (int x = 100; x <= 400; ++x)
                 cv::circle(m, {x, 300}, 10, cv::Scalar(255), cv::FILLED, cv::LINE_8);
             return m;
         },
         0,
         602},
        {"lasso: the filled outline", [] { return SettingsPainterOneInputEffectLasso::Create(); }, 10, 0, outline,
         [&outline](const PaintingTest& t) {
             cv::Mat m = t.Zeros();
             cv::fillPoly(m, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255), cv::LINE_8);
             return m;
         },
         0, 0},
        {"polygon, feathered by smooth", [] { return SettingsPainterOneInputEffectPolygon::Create(); }, 10, 30, outline,
         [&outline](const PaintingTest& t) {
             cv::Mat m = t.Zeros();
             cv::fillPoly(m, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255), cv::LINE_8);
             cv::GaussianBlur(m, m, cv::Size(0, 0), 3.0);
             return m;
         },
         0, 0},
        {"rectangle with square corners",
         [] {
             auto rectangle = SettingsPainterOneInputEffectRectangle::Create();
             rectangle->SetRadius(0);
             return rectangle;
         },
         10,
         0,
         {{420, 80}, {500, 150}, {560, 200}},
         [](const PaintingTest& t) {
             cv::Mat m = t.Zeros();
             cv::rectangle(m, cv::Point(420, 80), cv::Point(560, 200), cv::Scalar(255), cv::FILLED);
             return m;
         },
         0,
         0},
        {"rectangle rounded to half its shorter side",
         [] {
             auto rectangle = SettingsPainterOneInputEffectRectangle::Create();
             rectangle->SetRadius(100);
             return rectangle;
         },
         10,
         0,
         {{100, 100}, {300, 180}},
         [](const PaintingTest& t) {
             // A stadium: the shorter side (80) ends in half circles of radius 40.
             cv::Mat m = t.Zeros();
             cv::rectangle(m, cv::Point(140, 100), cv::Point(260, 180), cv::Scalar(255), cv::FILLED);
             cv::circle(m, {140, 140}, 40, cv::Scalar(255), cv::FILLED, cv::LINE_8);
             cv::circle(m, {260, 140}, 40, cv::Scalar(255), cv::FILLED, cv::LINE_8);
             return m;
         },
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core->Reset(ResetSettings());
        UseBrush(c.size, c.smooth);
        Stroke(c.painter(), c.points);
        ASSERT_EQ(core->GetHistoryCount(), 1);
        const cv::Mat expected = c.expected(*this);
        const cv::Mat mask = Mask();
        cv::Mat diff;
        cv::absdiff(mask, expected, diff);
        EXPECT_LE(cv::countNonZero(diff > c.tolerance), c.outliers);
        // The stroke selects; it leaves the pixels alone.
        EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0);
    }
}

// A wall of grain, a shaded surface beside it and a white disc on that: a click takes the thing
// it lands on, its grain or shading included, and the outline lies on the thing's edge, with the
// morphology the adjust and object-removal tools give the wand (grown twice by 5 x 5). The same
// scene six times as large is worked on a copy of a quarter its size, whose outline is fitted to
// the photo's edges at the full size.
TEST_F(PaintingTest, TheWandTakesTheClickedThingUpToItsEdges)
{
    for (const int times : {1, 6}) {
        SCOPED_TRACE(times);
        const cv::Size size(400 * times, 300 * times);
        // The photo pixels a pixel of the working copy, the 2 of them the grown outline may pass
        // the edge by, and how far inside the edge the outline may lie (2 photo pixels, or one of
        // the working copy where that is more).
        const int scale = (size.width + 767) / 768;
        const int fringe = 2 * scale;
        const int slack = std::max(2, scale);
        cv::Mat scene(size, CV_8UC3), noise(size, CV_16SC3);
        cv::RNG(7).fill(noise, cv::RNG::NORMAL, 0, 3);
        const cv::Point centre(300 * times, 150 * times);
        cv::Mat wall = cv::Mat::zeros(size, CV_8U), surface = wall.clone(), disc = wall.clone();
        wall(cv::Rect(0, 0, 200 * times, size.height)).setTo(255);
        cv::circle(disc, centre, 50 * times, cv::Scalar(255), cv::FILLED);
        surface = ~wall & ~disc;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const double shade = 0.75 + 0.25 * (x - size.width / 2) / double(size.width / 2);
                const cv::Vec3d colour = wall.at<std::uint8_t>(y, x)   ? cv::Vec3d(120, 120, 120)
                                         : disc.at<std::uint8_t>(y, x) ? cv::Vec3d(245, 245, 245)
                                                                       : cv::Vec3d(40, 110, 230) * shade;
                const cv::Vec3s n = noise.at<cv::Vec3s>(y, x);
                for (int c = 0; c < 3; ++c)
                    scene.at<cv::Vec3b>(y, x)[c] = cv::saturate_cast<std::uint8_t>(colour[c] + n[c]);
            }
        const std::string path = dir.filePath("scene.png").toStdString();
        ASSERT_TRUE(cv::imwrite(path, scene));
        core = IPictureCore::Create(MakeInitializer(dir, path));
        auto wand = SettingsPainterSelWand::Create();
        wand->SetSensitivity(20);
        wand->SetMorphologySettings(Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Operation(2), 2,
                                                                   Proc::SettingsEffectMorphology::Kernel(0), 2));
        const struct
        {
            const char* what;
            cv::Point click;
            const cv::Mat& truth;
        } clicks[] = {{"the wall", {60 * times, 150 * times}, wall},
                      {"the shaded surface", {390 * times, 20 * times}, surface},
                      {"the disc", centre, disc}};
        for (const auto& c : clicks) {
            SCOPED_TRACE(c.what);
            core->Reset(ResetSettings());
            UseBrush(30, 0);
            Stroke(wand, {c.click});
            const cv::Mat mask = Mask() != 0;
            // The outline lies on the edge: none of the thing left out but along it, and nothing
            // taken in farther than its fringe.
            cv::Mat inner, edge, outer;
            const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * slack + 1, 2 * slack + 1));
            cv::erode(c.truth, inner, square, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
            cv::dilate(c.truth, edge, square);
            cv::dilate(c.truth, outer,
                       cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * fringe + 1, 2 * fringe + 1)));
            const cv::Mat missed = c.truth & ~mask;
            EXPECT_EQ(cv::countNonZero(missed & inner), 0) << "the thing whole";
            EXPECT_LE(cv::countNonZero(missed), cv::countNonZero(edge & ~inner) / 8) << "up to its edge";
            EXPECT_EQ(cv::countNonZero(mask & ~outer), 0) << "nothing past its fringe";
        }
    }

    // A lower sensitivity selects more.
    auto wide = SettingsPainterSelWand::Create();
    wide->SetSensitivity(10);
    auto narrow = SettingsPainterSelWand::Create();
    narrow->SetSensitivity(100);
    EXPECT_GT(wide->GetColorDistance(), narrow->GetColorDistance());
    EXPECT_EQ(EmptySettings::CLASS_ID, Proc::SettingsEffectEmpty::CLASS_ID);
}

// The first click's region becomes the mask at once, the next ones merge into it; each click's
// patch is the box of what it changed and an opacity below full scales the region.
TEST_F(PaintingTest, WandClicksAddTheirRegionsWithTheBrushOpacity)
{
    auto wand = SettingsPainterOneInputEffectWand::Create();
    wand->SetSensitivity(29);
    // Each click's region alone.
    const auto flood = [&](cv::Point seed) {
        core->Reset(ResetSettings());
        UseBrush(30, 0);
        Stroke(wand, {seed});
        return cv::Mat(Mask() != 0);
    };
    const cv::Mat first = flood({300, 200}), second = flood({40, 350});
    ASSERT_GT(cv::countNonZero(second & ~first), 0) << "the seeds lie in different regions";
    for (const int index : {int(IPictureCoreBrush::INDEX_OPAQUE), 100}) {
        SCOPED_TRACE(index);
        core->Reset(ResetSettings());
        UseBrush(30, 0, index);
        const std::vector<Patch> one = Stroke(wand, {{300, 200}});
        ASSERT_TRUE(one.front().frame);
        EXPECT_EQ(one.front().GetArea(), std::uint64_t(photo.total())) << "the first region shades the whole photo";
        const std::vector<Patch> two = Stroke(wand, {{40, 350}});
        ASSERT_TRUE(two.front().frame);
        const cv::Rect box = cv::boundingRect(second & ~first);
        EXPECT_EQ(
            std::vector<std::uint32_t>({two.front().left, two.front().top, two.front().right, two.front().bottom}),
            std::vector<std::uint32_t>(
                {std::uint32_t(box.x), std::uint32_t(box.y), std::uint32_t(box.br().x), std::uint32_t(box.br().y)}));
        cv::Mat expected = first | second;
        expected.setTo(index, expected);
        EXPECT_EQ(Differing(Mask(), expected), 0);
    }
}

TEST_F(PaintingTest, IndexedPaintersWriteMarksAndErasersTakeThemAway)
{
    UseBrush(40, 50, IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    Stroke(SettingsPainterSelBrush::Create(), {{100, 100}, {200, 100}});
    const cv::Mat mask = Mask();
    EXPECT_EQ(cv::countNonZero((mask != 0) & (mask != IPictureCoreBrush::INDEX_SELECT_BACKGROUND)), 0)
        << "marks are written whole, softness or not";
    EXPECT_TRUE(core->HasMarks({IPictureCoreBrush::INDEX_SELECT_BACKGROUND}));
    EXPECT_FALSE(core->HasMarks({IPictureCoreBrush::INDEX_SELECT_FOREGROUND}));

    Stroke(SettingsPainterSelEraser::Create(), {{100, 100}, {200, 100}});
    EXPECT_FALSE(core->HasMarks({IPictureCoreBrush::INDEX_SELECT_BACKGROUND}));
    std::vector<boost::intrusive_ptr<const Proc::IDataVideo>> masks;
    EXPECT_FALSE(core->HasSelection(masks));
    EXPECT_TRUE(masks.empty());

    // The soft eraser subtracts its coverage.
    UseBrush(40, 0);
    Stroke(SettingsPainterOneInputEffectBrush::Create(), {{300, 200}});
    UseBrush(40, 0, 100);
    Stroke(SettingsPainterOneInputEffectEraser::Create(), {{300, 200}});
    EXPECT_EQ(Mask().at<std::uint8_t>(200, 300), 155);
    EXPECT_TRUE(core->HasSelection(masks));
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(Differing(MatOf(masks.front()), Mask()), 0);
}

// The object-removal brush dragged at a slant, as the window sends it: many small moves or one
// jump, with the brush and move sizes of a 1:1 view and of a 24 MP photo fitted into the window.
TEST_F(PaintingTest, ASlantedSelectionDragMarksItsWholeWay)
{
    struct Case
    {
        const char* name;
        cv::Point from;
        cv::Point to;
        unsigned int size;
        // Pixels per move; 0: one jump from the press to the release.
        int step;
    };
    const Case cases[] = {
        {"down right, small moves", {40, 30}, {360, 350}, 25, 4},
        {"up right, small moves", {60, 370}, {380, 50}, 25, 4},
        {"shallow, small moves", {30, 100}, {570, 260}, 25, 3},
        {"steep, one jump", {500, 20}, {430, 380}, 25, 0},
        {"down left, one jump", {560, 40}, {80, 330}, 25, 0},
        {"a 24 MP photo's brush and moves", {120, 110}, {470, 290}, 217, 35},
        {"a 24 MP photo's brush, one jump", {480, 120}, {130, 280}, 217, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core->Reset(ResetSettings());
        UseBrush(c.size, 0, IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
        std::vector<cv::Point> points{c.from};
        const cv::Point2d way = cv::Point2d(c.to - c.from);
        const int moves = c.step == 0 ? 1 : std::max(1, int(std::ceil(cv::norm(way) / c.step)));
        for (int i = 1; i <= moves; ++i)
            points.push_back(c.from + cv::Point(cv::Point2d(way * (double(i) / moves))));
        Stroke(SettingsPainterSelBrush::Create(), points);
        // Each pixel's distance to the way: those well inside the brush's reach are marked, those
        // past it are not. The discs lie an eighth of the brush apart, so the band's edge is
        // scalloped by up to a pixel between them.
        cv::Mat off = cv::Mat(photo.rows, photo.cols, CV_8U, cv::Scalar(255));
        cv::line(off, c.from, c.to, cv::Scalar(0), 1, cv::LINE_8);
        cv::Mat distance;
        cv::distanceTransform(off, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
        const double radius = c.size / 2.0;
        const cv::Mat marked = Mask() == IPictureCoreBrush::INDEX_SELECT_BACKGROUND;
        EXPECT_EQ(cv::countNonZero((distance <= radius - 2.5) & ~marked), 0);
        EXPECT_EQ(cv::countNonZero((distance > radius + 1.5) & marked), 0);
    }
}

TEST_F(PaintingTest, PatchesAreTheBoxOfWhatEachStepChanged)
{
    UseBrush(41, 0);
    auto brush = SettingsPainterOneInputEffectBrush::Create();
    brush->Initialize(
        Blender::IBlender::Initializer(Blender::IBlender::MASK_TYPE_OVERLAY, Color(255, 0, 0, 120), true));
    core->SetPainter(brush);

    const Patch first = core->BeginPaint(100, 100);
    ASSERT_TRUE(first.frame);
    // Over the photo shown without a selection the first step shades all it leaves out: the patch
    // is the whole frame, the disc as it is and the rest at half, as the canvas shows a selection.
    EXPECT_EQ(std::vector<std::uint32_t>({first.left, first.top, first.right, first.bottom}),
              std::vector<std::uint32_t>({0, 0, std::uint32_t(photo.cols), std::uint32_t(photo.rows)}));
    const PixFmtDescription* d = PixFmtDescription::Find(first.frame->GetPixFmt());
    const cv::Mat shown = MatOf(first.frame);
    const auto red = [&](const cv::Mat& pixels, int x, int y) {
        return int(pixels.ptr<std::uint8_t>(y)[x * pixels.channels() + d->GetRed().offset]);
    };
    EXPECT_EQ(red(shown, 100, 100), red(photo, 100, 100));
    EXPECT_NEAR(red(shown, 300, 300), red(photo, 300, 300) * 128 / 255.0, 1.0);

    EXPECT_FALSE(core->Paint(100, 100).frame) << "a step that changes nothing has no patch";
    const Patch step = core->Paint(130, 100);
    ASSERT_TRUE(step.frame);
    EXPECT_EQ(std::vector<std::uint32_t>({step.left, step.top, step.right, step.bottom}),
              std::vector<std::uint32_t>({105, 80, 151, 121}));
    const Patch corner = core->Paint(0, 0);
    ASSERT_TRUE(corner.frame);
    EXPECT_EQ(corner.left, 0u);
    EXPECT_EQ(corner.top, 0u);
    core->EndPaint(0, 0, 0);

    // Every changed pixel lies in some patch, and the patches cover nothing more.
    const cv::Rect all = cv::boundingRect(Mask());
    EXPECT_EQ(all, cv::Rect(0, 0, 151, 121));
}

TEST_F(PaintingTest, UndoRedoAndResetGiveBackPixelsAndMasksExactly)
{
    UseBrush(50, 40);
    Stroke(SettingsPainterOneInputEffectBrush::Create(), {{100, 100}, {200, 150}});
    const cv::Mat first = Mask();
    Stroke(SettingsPainterOneInputEffectLasso::Create(), {{300, 50}, {500, 60}, {450, 300}, {300, 50}});
    const cv::Mat second = Mask();
    ASSERT_GT(Differing(first, second), 0);
    EXPECT_EQ(core->GetHistoryCount(), 2);

    core->Undo();
    EXPECT_EQ(Differing(Mask(), first), 0);
    core->Undo();
    EXPECT_FALSE(core->GetSelectionMask(-1));
    core->Redo();
    core->Redo();
    EXPECT_EQ(Differing(Mask(), second), 0);
    EXPECT_EQ(Differing(Mask(1), first), 0);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0);

    ResetSettings keep(1);
    keep.SetKeepCurrentMask(true);
    core->Reset(keep);
    EXPECT_EQ(core->GetHistoryPosition(), 1);
    EXPECT_EQ(Differing(Mask(), second), 0) << "the current mask stays";
    core->Reset(ResetSettings(0));
    EXPECT_FALSE(core->GetSelectionMask(-1)) << "without keep, the state's own mask";
}

TEST_F(PaintingTest, ClearAndInvertChangeTheMaskAsOneEntry)
{
    core->SetPainter(SettingsPainterOneInputEffectStub::Create());
    core->BeginPaint(MAX, MAX);
    core->InvertMask();
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(cv::countNonZero(Mask() != 255), 0);
    EXPECT_EQ(core->GetHistoryCount(), 1);

    core->BeginPaint(MAX, MAX);
    core->ClearMask();
    core->EndPaint(MAX, MAX, 0);
    EXPECT_FALSE(core->GetSelectionMask(-1));
    EXPECT_EQ(core->GetHistoryCount(), 2);

    EXPECT_THROW(core->InvertMask(), PictureCoreException) << "only inside a run";
    EXPECT_EQ(core->GetHistoryCount(), 2);
}

// The adjust tool's package: brightness in a mask blender on the selection.
EffectsSettings AdjustEntry(int brightness, unsigned int backgroundFrame = EffectsSettings::FRAME_INDEX_CURRENT,
                            int strength = 0)
{
    SettingsEffectMaskBlender blender;
    blender.SetEffectImpl(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(brightness)), true);
    blender.SetUseExternalMask(true);
    blender.SetSwapFramesIfMaskFound(true);
    blender.SetBackgroundFrameIndex(backgroundFrame);
    blender.SetBlendingStrength(strength);
    EffectsSettings settings(
        EffectSettingsImpl<SettingsEffectMaskBlender, EffectsPackageWithBrushSettings>::Create(blender));
    settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
    return settings;
}

TEST_F(PaintingTest, TheMaskBlenderChangesOnlySelectedPixels)
{
    UseBrush(120, 0);
    Stroke(SettingsPainterOneInputEffectBrush::Create(), {{300, 200}});
    const cv::Mat mask = Mask();

    core->SetPainter(SettingsPainterOneInputEffectStub::Create());
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(AdjustEntry(60), false);
    core->EndPaint(MAX, MAX, 0);
    const cv::Mat adjusted = MatOf(core->GetCurrentImage());

    cv::Mat changed;
    cv::absdiff(adjusted, photo, changed);
    cv::Mat anyChange;
    cv::cvtColor(changed.channels() == 4 ? changed : changed, anyChange,
                 changed.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    EXPECT_EQ(cv::countNonZero((anyChange != 0) & (mask == 0)), 0) << "no unselected pixel changes";
    EXPECT_GT(cv::countNonZero((anyChange != 0) & (mask != 0)), cv::countNonZero(mask) / 2);
    EXPECT_EQ(Differing(Mask(), mask), 0) << "the entry keeps the selection";

    // Full strength keeps the photo; a strength drag reuses the chain rendered before.
    core->Undo();
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(AdjustEntry(60, EffectsSettings::FRAME_INDEX_CURRENT, SettingsEffectMaskBlender::STRENGTH_MAX),
                         false);
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0);

    // The empty effect alone keeps the pixels and drops the selection.
    EffectsSettings clear(EffectSettingsImpl<Proc::SettingsEffectEmpty, EmptySettings>::Create());
    core->ApplyEffectsSettings(clear, {});
    EXPECT_FALSE(core->GetSelectionMask(-1));
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0);
}

TEST_F(PaintingTest, ALivePreviewRendersTheRunOnTheReducedPhotoAndLeavesTheRunAsItWas)
{
    UseBrush(160, 0);
    Stroke(SettingsPainterOneInputEffectBrush::Create(), {{300, 200}});
    const cv::Size small(150, 100);
    cv::Mat reducedPhoto, reducedMask;
    cv::resize(photo, reducedPhoto, small, 0, 0, cv::INTER_AREA);
    cv::resize(Mask(), reducedMask, small, 0, 0, cv::INTER_AREA);
    const int position = core->GetHistoryPosition();

    core->SetPainter(SettingsPainterOneInputEffectStub::Create());
    core->BeginPaint(MAX, MAX);
    events.Take();
    boost::intrusive_ptr<Proc::IDataVideo> preview;
    for (int value : {30, 60}) {
        preview = core->RenderRunPreview(AdjustEntry(value), Conf::FrameInfo(150, 100));
        ASSERT_TRUE(preview);
    }
    EXPECT_TRUE(events.Take().empty()) << "a preview publishes nothing";
    EXPECT_EQ(core->GetHistoryPosition(), position);
    EXPECT_TRUE(core->IsPainting());

    // Inside the reduced selection the effect on the reduced photo, outside the reduced photo.
    const cv::Mat shown = MatOf(preview);
    ASSERT_EQ(shown.size(), small);
    ASSERT_EQ(shown.type(), photo.type());
    SettingsCore direct;
    direct.Effects() = {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(60))};
    std::vector<ShapeInfo> shapes;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{preview->Clone(Proc::IDataVideo::CLONE_DEEP)};
    cv::Mat(reducedPhoto)
        .copyTo(cv::Mat(small, photo.type(), frames.front()->GetPlane(0).GetData(),
                        std::size_t(frames.front()->GetPlane(0).GetPitch())));
    core->ProcessFrame(shapes, frames, direct, 0);
    const cv::Mat brightened = MatOf(frames.front());
    ASSERT_GT(cv::countNonZero(reducedMask == 255), 100);
    ASSERT_GT(cv::countNonZero(reducedMask == 0), 100);
    const auto only = [](const cv::Mat& image, const cv::Mat& where) {
        cv::Mat kept = cv::Mat::zeros(image.size(), image.type());
        image.copyTo(kept, where);
        return kept;
    };
    EXPECT_EQ(Differing(only(shown, reducedMask == 255), only(brightened, reducedMask == 255)), 0);
    EXPECT_EQ(Differing(only(shown, reducedMask == 0), only(reducedPhoto, reducedMask == 0)), 0);

    // The run renders and commits exactly what it would have without the previews.
    core->UpdateSettings(AdjustEntry(60), false);
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(core->GetHistoryPosition(), position + 1);
    const cv::Mat committed = MatOf(core->GetCurrentImage());
    core->Undo();
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(AdjustEntry(60), false);
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), committed), 0);
}

// The HDR intensity's run: a blender on an earlier state's frame with a new strength, whose chain
// the run's first render ran there.
TEST_F(PaintingTest, ALivePreviewOfABlenderOnAnEarlierStateBlendsTheReducedStateAndChainResult)
{
    const cv::Size small(150, 100);
    core->SetPainter(SettingsPainterOneInputEffectStub::Create());
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(AdjustEntry(60, 0), false);
    const cv::Mat full = MatOf(core->GetCurrentImage());
    EffectsSettings weaker = AdjustEntry(60, 0);
    {
        auto blender = dynamic_cast<const SettingsEffectMaskBlender&>(weaker.Effects().front()->GetSettings());
        blender.SetBlendingStrength(128);
        weaker.Effects().front()->SetSettings(blender);
    }
    const boost::intrusive_ptr<Proc::IDataVideo> preview = core->RenderRunPreview(weaker, Conf::FrameInfo(150, 100));
    ASSERT_TRUE(preview);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), full), 0) << "the run is as it was";

    // The state and the chain's result scaled down, mixed by the strength: 128 of 255 the state.
    cv::Mat state, brightened, expected;
    cv::resize(photo, state, small, 0, 0, cv::INTER_AREA);
    SettingsCore direct;
    direct.Effects() = {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(60))};
    std::vector<ShapeInfo> shapes;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{
        core->GetCurrentImage()->Clone(Proc::IDataVideo::CLONE_DEEP)};
    cv::Mat(photo).copyTo(cv::Mat(photo.size(), photo.type(), frames.front()->GetPlane(0).GetData(),
                                  std::size_t(frames.front()->GetPlane(0).GetPitch())));
    core->ProcessFrame(shapes, frames, direct, 0);
    cv::resize(MatOf(frames.front()), brightened, small, 0, 0, cv::INTER_AREA);
    cv::addWeighted(state, 128.0 / 255, brightened, 127.0 / 255, 0.0, expected);
    const cv::Mat shown = MatOf(preview);
    ASSERT_EQ(shown.size(), small);
    cv::Mat difference;
    cv::absdiff(shown, expected, difference);
    double worst = 0;
    cv::minMaxLoc(difference.reshape(1), nullptr, &worst);
    EXPECT_LE(worst, 1.0);
    core->CancelPaint(0);
}

TEST_F(PaintingTest, ALivePreviewIsDeclinedWhereOnlyTheFullRenderIsRight)
{
    const Conf::FrameInfo small(150, 100);
    EXPECT_FALSE(core->RenderRunPreview(AdjustEntry(40), small)) << "no open run";

    core->SetPainter(SettingsPainterOneInputEffectStub::Create());
    core->BeginPaint(MAX, MAX);
    EXPECT_FALSE(core->RenderRunPreview(AdjustEntry(40), Conf::FrameInfo(600, 400))) << "the photo's own size";
    EXPECT_FALSE(core->RenderRunPreview(AdjustEntry(40), Conf::FrameInfo(1200, 800))) << "larger than the photo";
    EXPECT_FALSE(core->RenderRunPreview(AdjustEntry(40, 0), small))
        << "a blender on a state's frame whose chain never rendered there";
    EXPECT_TRUE(core->RenderRunPreview(AdjustEntry(40), small));
    core->CancelPaint(0);

    UseBrush(40, 0);
    core->SetPainter(SettingsPainterOneInputEffectBrush::Create());
    core->BeginPaint(100, 100);
    EXPECT_FALSE(core->RenderRunPreview(AdjustEntry(40), small)) << "a stroke";
    core->CancelPaint(0);
}

TEST_F(PaintingTest, InpaintingFillsOnlyTheSelectionEndsItAndUndoesExactly)
{
    // A selection of the object-removal brush on the wooden table.
    UseBrush(50, 0, IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    Stroke(SettingsPainterSelBrush::Create(), {{120, 330}, {180, 340}});
    const cv::Mat mask = Mask();
    ASSERT_GT(cv::countNonZero(mask), 1000);
    const int position = core->GetHistoryPosition();
    events.Take();

    const auto removal = [] {
        Proc::SettingsEffectInpaint inpaint;
        inpaint.SetLookupSize(15.0);
        EffectsSettings settings(EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>::Create(inpaint));
        settings.SetWaitApply(false);
        return settings;
    };
    core->ApplyEffectsSettings(removal(), {});
    const cv::Mat removed = MatOf(core->GetCurrentImage());
    EXPECT_EQ(core->GetHistoryPosition(), position + 1) << "one undo step";
    EXPECT_FALSE(core->GetSelectionMask(-1)) << "the filled selection is gone";
    const std::vector<std::string> log = events.Take();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& e) { return e.rfind("Frame:", 0) == 0; }))
        << "a frame event tells the panels";

    cv::Mat changed;
    cv::absdiff(removed, photo, changed);
    changed = changed.reshape(1, changed.rows * changed.cols);
    cv::Mat anyChange;
    cv::reduce(changed, anyChange, 1, cv::REDUCE_MAX);
    anyChange = anyChange.reshape(1, photo.rows);
    EXPECT_EQ(cv::countNonZero((anyChange != 0) & (mask == 0)), 0) << "pixels and alpha outside stay";
    EXPECT_GT(cv::countNonZero((anyChange != 0) & (mask != 0)), cv::countNonZero(mask) / 4);

    // The same input fills the same way; undo gives the photo and the selection back.
    core->Undo();
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0);
    EXPECT_EQ(Differing(Mask(), mask), 0);
    core->ApplyEffectsSettings(removal(), {});
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), removed), 0) << "deterministic";

    // Without a selection there is nothing to fill.
    core->ApplyEffectsSettings(removal(), {});
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), removed), 0);
}

// The object fill reports its steps to the progress window; a stop between two leaves the photo
// and its marking as they were, with no step in the history, and a later fill goes through.
TEST_F(PaintingTest, AStoppedObjectFillLeavesThePhotoAndItsMarking)
{
    UseBrush(30, 0, IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    Stroke(SettingsPainterSelBrush::Create(), {{60, 300}, {300, 340}});
    const cv::Mat mask = Mask();
    const int position = core->GetHistoryPosition();
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15.0);
    EffectsSettings removal(EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>::Create(inpaint));

    Zantro::Testing::StepCounter stop(2);
    core->SetProgressController(&stop);
    EXPECT_ANY_THROW(core->ApplyEffectsSettings(removal, {}));
    EXPECT_GT(stop.Maximum(), 2) << "a bar of several steps";
    EXPECT_EQ(stop.Steps(), 2);
    EXPECT_EQ(core->GetHistoryPosition(), position);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0) << "the photo as it was";
    EXPECT_EQ(Differing(Mask(), mask), 0) << "the marking as it was";

    Zantro::Testing::StepCounter never;
    core->SetProgressController(&never);
    core->ApplyEffectsSettings(removal, {});
    core->SetProgressController(nullptr);
    EXPECT_EQ(never.Steps(), never.Maximum()) << "every step reported";
    EXPECT_EQ(core->GetHistoryPosition(), position + 1);
    EXPECT_GT(Differing(MatOf(core->GetCurrentImage()), photo), 0);
}

TEST_F(PaintingTest, TheBackgroundFrameIndexBlendsFromThatState)
{
    SettingsEffectMaskBlender blender;
    blender.SetEffectImpl(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(60)), true);
    auto entry = [&](unsigned int index, int strength) {
        SettingsEffectMaskBlender copy(blender);
        copy.SetBackgroundFrameIndex(index);
        copy.SetBlendingStrength(strength);
        return EffectsSettings(IEffectSettings::CreateEffectSettings(copy));
    };
    core->ApplyEffectsSettings(entry(EffectsSettings::FRAME_INDEX_CURRENT, 0), {});
    const cv::Mat once = MatOf(core->GetCurrentImage());
    // From state 0 again: the look is replaced, not applied twice.
    core->ApplyEffectsSettings(entry(0, 0), {});
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), once), 0);
    core->ApplyEffectsSettings(entry(0, SettingsEffectMaskBlender::STRENGTH_MAX), {});
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0);
    EXPECT_THROW(core->ApplyEffectsSettings(entry(99, 0), {}), PictureCoreException);
}

TEST_F(PaintingTest, CloneCopiesFromTheOffsetAndClipsOutsideReads)
{
    UseBrush(21, 0);
    auto clone = SettingsPainterClone::Create();
    clone->SetOffsetX(100);
    clone->SetOffsetY(0);
    Stroke(clone, {{300, 200}});
    const cv::Mat painted = MatOf(core->GetCurrentImage());
    cv::Mat disc = Zeros();
    cv::circle(disc, {300, 200}, 10, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    for (int y = 185; y < 215; ++y) {
        for (int x = 285; x < 315; ++x) {
            const cv::Mat target = painted(cv::Rect(x, y, 1, 1));
            const cv::Mat expected =
                disc.at<std::uint8_t>(y, x) ? photo(cv::Rect(x - 100, y, 1, 1)) : photo(cv::Rect(x, y, 1, 1));
            ASSERT_EQ(Differing(target, expected), 0) << x << ", " << y;
        }
    }
    EXPECT_FALSE(core->GetSelectionMask(-1)) << "the clone paints pixels, not the selection";

    // A source off the image copies nothing there; the stroke still makes no half entry.
    auto outside = SettingsPainterClone::Create();
    outside->SetOffsetX(1000);
    const int before = core->GetHistoryCount();
    Stroke(outside, {{20, 20}});
    EXPECT_EQ(core->GetHistoryCount(), before);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), painted), 0);
}

TEST_F(PaintingTest, ASessionKeepsEveryMaskExactly)
{
    UseBrush(60, 70);
    Stroke(SettingsPainterOneInputEffectBrush::Create(), {{100, 100}, {300, 200}});
    Stroke(SettingsPainterOneInputEffectWand::Create(), {{500, 300}});
    const cv::Mat first = Mask(1);
    const cv::Mat second = Mask(2);
    core->Undo();
    core->GetIO().SaveSession();
    const std::string id = core->GetIO().GetSessionId();
    core.reset();

    core = IPictureCore::Create(MakeInitializer(dir, "", id));
    EXPECT_EQ(core->GetHistoryCount(), 2);
    EXPECT_EQ(core->GetHistoryPosition(), 1);
    EXPECT_EQ(Differing(Mask(), first), 0);
    EXPECT_EQ(Differing(Mask(2), second), 0);
    EXPECT_FALSE(core->GetSelectionMask(0));
    core->Redo();
    EXPECT_EQ(Differing(Mask(), second), 0);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0);
}

TEST_F(PaintingTest, PaintersAndBrushesRaiseNoEventsAndRunsStayWhole)
{
    events.Take();
    core->SetPainter(SettingsPainterOneInputEffectBrush::Create());
    UseBrush(30, 0);
    EXPECT_TRUE(events.Take().empty());

    core->BeginPaint(100, 100);
    EXPECT_THROW(core->SetPainter(SettingsPainterOneInputEffectLasso::Create()), PictureCoreException);
    EXPECT_FALSE(core->IsPainting()) << "the open stroke was cancelled";
    core->EndPaint(120, 100, 0);
    EXPECT_EQ(core->GetHistoryCount(), 0) << "no half entry";
    EXPECT_FALSE(core->GetSelectionMask(-1));

    // Tools refresh their painter on frame events while a whole-image run is open: the run
    // goes on with the painter it began with, the new one serves the next run.
    auto first = SettingsPainterOneInputEffectStub::Create();
    first->SetPaintModeName("first");
    core->SetPainter(first);
    core->BeginPaint(MAX, MAX);
    core->InvertMask();
    auto second = SettingsPainterOneInputEffectBrush::Create();
    second->SetPaintModeName("second");
    EXPECT_NO_THROW(core->SetPainter(second));
    core->EndPaint(MAX, MAX, 0);
    ASSERT_EQ(core->GetHistoryCount(), 1);
    EXPECT_EQ(core->GetPaintSettings(-1)->GetPaintModeName(), "first");
    EXPECT_EQ(core->GetPainter()->GetPaintModeName(), "second");
    // The entry keeps its own copy: changing the installed painter never changes it.
    core->GetPainter()->SetPaintModeName("changed");
    EXPECT_EQ(core->GetPaintSettings(-1)->GetPaintModeName(), "first");
}

TEST_F(PaintingTest, RunQueries)
{
    UseBrush(30, 0);
    struct Case
    {
        boost::intrusive_ptr<ISettingsPainter> painter;
        bool longEnd;
    };
    const Case cases[] = {{SettingsPainterOneInputEffectBrush::Create(), false},
                          {SettingsPainterClone::Create(), false},
                          {SettingsPainterOneInputEffectLasso::Create(), true},
                          {SettingsPainterSelWand::Create(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.painter->GetClassId());
        core->SetPainter(c.painter);
        core->BeginPaint(10, 20);
        core->Paint(30, 40);
        EXPECT_EQ(core->IsLongOperation(), c.longEnd);
        std::vector<IPictureCoreDrawerPainter::PaintStroke> strokes;
        ASSERT_TRUE(core->GetStrokes(strokes));
        ASSERT_EQ(strokes.size(), 1u);
        ASSERT_EQ(strokes[0].points.size(), 2u);
        EXPECT_EQ(strokes[0].points[1].x, 30);
        EXPECT_EQ(strokes[0].brush.GetSize(), 30u);
        core->CancelPaint(0);
    }
    std::vector<IPictureCoreDrawerPainter::PaintStroke> none;
    EXPECT_FALSE(core->GetStrokes(none));

    const QImage image(PHOTO);
    const QRgb expected = image.pixel(123, 45);
    const Color colour = core->GetPixelColor(123, 45);
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}),
              std::vector<int>({qRed(expected), qGreen(expected), qBlue(expected)}));
    EXPECT_THROW(core->GetPixelColor(600, 0), PictureCoreException);

    const auto mask = core->CreateMask();
    EXPECT_EQ(mask->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(cv::countNonZero(MatOf(mask)), 0);
    EXPECT_EQ(MatOf(mask).size(), photo.size());

    auto painter = SettingsPainterOneInputEffectBrush::Create();
    painter->Initialize(Blender::IBlender::Initializer(1, Color(255, 0, 0, 120), true));
    core->SetPainter(painter);
    EXPECT_EQ(core->GetPainter()->GetColor(), Color(255, 0, 0, 120));
}

// The processor time this process had spent when each step of a piece of work went out, from the
// start, and a stop asked once `stopAfter` steps had. Processor time, not the clock's: a loaded
// machine that holds the work up between two steps adds none.
class TimedSteps : public Zantro::Testing::StepCounter
{
public:
    using StepCounter::StepCounter;

    static double Now() { return double(std::clock()) / CLOCKS_PER_SEC; }

    void IncProgress(long long delta) override
    {
        StepCounter::IncProgress(delta);
        times.push_back(Now() - start);
    }

    const double start = Now();
    std::vector<double> times;
};

// On a photo of a camera's scale a thin stroke's fill spends a good share of its time before its
// search begins: finding the hole's width, taking the picture to BGR, building its pyramid. The
// bar shows its first step at once, so that its Cancel answers from the start, and a stop asked
// then ends the fill within those stages, the photo, its marking and the history as they were.
TEST_F(PaintingTest, AnObjectFillOnALargePhotoShowsAStepAtOnceAndStopsBeforeItsSearch)
{
    ASSERT_NO_FATAL_FAILURE(OpenEnlarged(cv::Size(4000, 3000)));
    UseBrush(40, 0, IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    Stroke(SettingsPainterSelBrush::Create(), {{300, 300}, {1300, 2700}, {2300, 300}, {3300, 2700}});
    const cv::Mat mask = Mask();
    const int position = core->GetHistoryPosition();
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15.0);
    EffectsSettings removal(EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>::Create(inpaint));

    TimedSteps stop(1);
    core->SetProgressController(&stop);
    EXPECT_ANY_THROW(core->ApplyEffectsSettings(removal, {}));
    const double stopped = TimedSteps::Now() - stop.start;
    EXPECT_EQ(core->GetHistoryPosition(), position);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0) << "the photo as it was";
    EXPECT_EQ(Differing(Mask(), mask), 0) << "the marking as it was";

    TimedSteps whole;
    core->SetProgressController(&whole);
    core->ApplyEffectsSettings(removal, {});
    const double took = TimedSteps::Now() - whole.start;
    core->SetProgressController(nullptr);
    ASSERT_EQ(std::int64_t(whole.times.size()), whole.Maximum());
    EXPECT_LE(whole.times.front(), took / 50) << "the first step out after " << whole.times.front() << " s of " << took;
    EXPECT_LE(stopped, took / 30) << "a stop asked at the first step ended the fill after " << stopped << " s of "
                                  << took;
}

// Asks a stop from the step `stopAfter` on, and tells the processor time (as TimedSteps counts it)
// when it was last asked whether to stop.
class StopAtStep : public Zantro::Testing::StepCounter
{
public:
    using StepCounter::StepCounter;

    bool CheckForStop() const override
    {
        lastPoll = TimedSteps::Now();
        return StepCounter::CheckForStop();
    }

    mutable std::atomic<double> lastPoll{0};
};

// A stop asked at any stage of an object's fill ends it with the photo, its marking and the
// history as they were; the erase asked again then lands. Its last question whether to stop
// comes once its result is written: a Cancel pressed while the fill still works is answered.
TEST_F(PaintingTest, AStopAskedAtAnyStageOfAnObjectFillIsNeverCommitted)
{
    ASSERT_NO_FATAL_FAILURE(OpenEnlarged(cv::Size(3000, 2000)));
    UseBrush(200, 0, IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    Stroke(SettingsPainterSelBrush::Create(), {{600, 500}, {1400, 1400}, {2000, 700}});
    const cv::Mat mask = Mask();
    const int position = core->GetHistoryPosition();
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15.0);
    EffectsSettings removal(EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>::Create(inpaint));

    for (const long long stopAfter : {1, 50, 100}) {
        SCOPED_TRACE("a stop from step " + std::to_string(stopAfter));
        StopAtStep stop(stopAfter);
        core->SetProgressController(&stop);
        EXPECT_ANY_THROW(core->ApplyEffectsSettings(removal, {}));
        core->SetProgressController(nullptr);
        EXPECT_EQ(core->GetHistoryPosition(), position);
        EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), photo), 0) << "the photo as it was";
        EXPECT_EQ(Differing(Mask(), mask), 0) << "the marking as it was";
    }
    StopAtStep whole;
    core->SetProgressController(&whole);
    const double start = TimedSteps::Now();
    core->ApplyEffectsSettings(removal, {});
    const double end = TimedSteps::Now();
    core->SetProgressController(nullptr);
    EXPECT_EQ(core->GetHistoryPosition(), position + 1);
    EXPECT_GT(Differing(MatOf(core->GetCurrentImage()), photo), 0) << "the erase asked again lands";
    const double took = end - start;
    const double unanswered = end - whole.lastPoll.load();
    EXPECT_LE(unanswered, took / 200) << "a stop asked in the last " << unanswered << " s of " << took
                                      << " would not have been answered";
}

} // namespace
