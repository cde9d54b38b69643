// Background removal on the real engine and the real cut-out effects: a cat pasted through a
// known soft mask onto a coffee cup, marked with scribbles inside and outside.
#include "TestSupport.h"

#include <PictureCore/CoreUtil.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/LassoInfo.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <Neural/DownloadableResourse.h>
#include <Paramstore/SettingsEffectFlip.h>

#include <TestSupport/CutProgress.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <filesystem>
#include <optional>

namespace Zantro::PictureCore::Test {
namespace {

using Points = std::vector<cv::Point>;
using Brush = IPictureCoreBrush;

// The points of an ellipse around the subject's centre, its axes scaled by `scale`.
Points Loop(double scale)
{
    // Steps of 5 degrees give 73 points, the last one back at the first, so the stroke closes.
    // Scale 1 is the rim of the ellipse that SetUp draws: 0.9 starts at x = 300 + 153 = 453,
    // inside the subject, and 1.1 at x = 487, outside it.
    Points points;
    for (int i = 0; i <= 72; ++i) {
        const double a = i * 2 * M_PI / 72;
        points.emplace_back(int(std::lround(300 + 170 * scale * std::cos(a))),
                            int(std::lround(200 + 120 * scale * std::sin(a))));
    }
    return points;
}

// No frame becomes an empty matrix, so that a test can tell "no selection" from a selection
// without pixels.
cv::Mat Plane(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    return frame ? MatOf(frame) : cv::Mat();
}

// Intersection over union: 90 shared pixels in a union of 100 give 0.9. Both masks must hold 0 and
// 255, because the operators work on bits and two different non-zero values could share none. Two
// empty masks give NaN, which fails the comparisons made with it.
double IoU(const cv::Mat& a, const cv::Mat& b)
{
    const double both = cv::countNonZero(a & b);
    return both / cv::countNonZero(a | b);
}

// A plain subtraction of bytes stops at 0 and would hide the pixels where the second picture is
// the brighter one.
cv::Mat Difference(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat d;
    cv::absdiff(a, b, d);
    return d;
}

// The largest channel of each pixel.
cv::Mat Gray(const cv::Mat& colours)
{
    std::vector<cv::Mat> channels;
    cv::split(colours, channels);
    // The maximum stays above zero if any colour channel differs, where a weighted grey could
    // round a small difference away. The loop stops after three channels, so a fourth one, alpha,
    // does not count, and a picture with fewer channels also works.
    cv::Mat most = channels[0];
    for (std::size_t c = 1; c < 3 && c < channels.size(); ++c)
        most = cv::max(most, channels[c]);
    return most;
}

// The sum of absolute differences in units of whole pixels: 255 against 0 counts as 1, and 128
// against 255 as about a half. Soft and hard masks can so be compared by one number, where smaller
// is closer.
double Sad(const cv::Mat& a, const cv::Mat& b)
{
    return cv::norm(a, b, cv::NORM_L1) / 255.0;
}

using Testing::CutProgress;

// Each test gets its own folder, composite picture and engine. Members are destroyed in reverse
// order: the engine goes before the folder its files lie in, but `events` goes before the engine,
// which is why TearDown has to unregister it. A test that replaces the engine must do the same for
// the old one and register `events` with the new one before it ends.
class RemoveBackgroundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const cv::Mat cat = cv::imread(SKIMAGE_DATA_DIR "/chelsea.png");
        const cv::Mat cup = cv::imread(SKIMAGE_DATA_DIR "/coffee.png");
        ASSERT_FALSE(cat.empty());
        ASSERT_EQ(cup.size(), cv::Size(600, 400));
        // The known soft mask: an ellipse inside the cat's picture with a blurred rim.
        cv::Mat hard(cup.size(), CV_8U, cv::Scalar(0));
        // The ellipse covers x from 130 to 470 and y from 80 to 320. The tests check the
        // selection's box against these numbers, and Loop scales the same axes.
        cv::ellipse(hard, cv::Point(300, 200), cv::Size(170, 120), 0, 0, 360, cv::Scalar(255), cv::FILLED);
        // With a kernel size of 0 OpenCV derives the size from the deviation of 2.5. The rim then
        // holds values between 0 and 255, which is what the edge stage is measured against.
        cv::GaussianBlur(hard, truth, cv::Size(0, 0), 2.5);
        cv::Mat placed = cup.clone();
        // The cat's rectangle must lie inside the cup's picture, or OpenCV throws, and it must
        // contain the ellipse, or the mask would let through cup where cat is expected.
        cat.copyTo(placed(cv::Rect(75, 50, cat.cols, cat.rows)));
        cv::Mat composite(cup.size(), CV_8UC3);
        for (int y = 0; y < cup.rows; ++y) {
            for (int x = 0; x < cup.cols; ++x) {
                // A linear mix by the mask: with a mask value of 128, a cat pixel of 200 over a
                // cup pixel of 100 gives 150. Because the mix is known exactly, `truth` is the
                // right answer for a matting result.
                const double a = truth.at<std::uint8_t>(y, x) / 255.0;
                for (int c = 0; c < 3; ++c)
                    composite.at<cv::Vec3b>(y, x)[c] = cv::saturate_cast<std::uint8_t>(
                        placed.at<cv::Vec3b>(y, x)[c] * a + cup.at<cv::Vec3b>(y, x)[c] * (1 - a));
            }
        }
        path = dir.filePath("composite.png").toStdString();
        ASSERT_TRUE(cv::imwrite(path, composite));
        // The picture must be on disk before the engine is created, since the engine is given its
        // path. The event handlers go in before the first stroke, so that a test can look at the
        // events of its own calls.
        core = IPictureCore::Create(MakeInitializer(dir, path));
        core->RegisterCoreEventHandler(&events);
        core->RegisterDrawerEventHandler(&events);
        SettingsBrush brush;
        brush.SetSize(12);
        core->SetBrushSettings(brush);
    }
    void TearDown() override
    {
        core->UnregisterCoreEventHandler(&events);
        core->UnregisterDrawerEventHandler(&events);
    }

    // The tool id is set here for each painter, as later checks read it back from the mask info.
    // The common return type also lets two different painters stand in one conditional expression.
    template <class Painter>
    static boost::intrusive_ptr<ISettingsPainter> Make()
    {
        auto painter = Painter::Create();
        painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
        return painter;
    }

    // `flags` as EndPaint takes them: 0 waits for the selection, as a script does; the window's
    // marking tools leave it to beside the window.
    static void StrokeOn(IPictureCore& engine, const boost::intrusive_ptr<ISettingsPainter>& painter,
                         const Points& points, int flags = 0)
    {
        // A stroke has a fixed order: painter, BeginPaint, Paint, EndPaint. The first point goes
        // to BeginPaint, and the last one is both painted and ended on, so a list of one point is
        // still a stroke. The list must not be empty, because its front and back are read.
        engine.SetPainter(painter);
        engine.BeginPaint(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i)
            engine.Paint(points[i].x, points[i].y);
        engine.EndPaint(points.back().x, points.back().y, flags);
    }
    void Stroke(const boost::intrusive_ptr<ISettingsPainter>& painter, const Points& points)
    {
        StrokeOn(*core, painter, points);
    }
    // Returns without waiting for the selection. A test that goes on to look at the result has to
    // wait for it first, which GetCutoutFrame does.
    void StrokeBeside(const boost::intrusive_ptr<ISettingsPainter>& painter, const Points& points)
    {
        StrokeOn(*core, painter, points, IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE);
    }

    // The marks of the three strokes of MarkThreeStrokes on a new engine, each waited for: after
    // the second and after the third.
    std::pair<cv::Mat, cv::Mat> WaitedMarks() const
    {
        // The reference engine opens the same picture but gets no event handlers and no progress
        // controller, so its cuts run undisturbed. Its brush size and its three loops must stay
        // equal to those of the tests that compare with it, or the marks differ for a reason that
        // has nothing to do with waiting.
        const boost::intrusive_ptr<IPictureCore> reference = IPictureCore::Create(MakeInitializer(dir, path));
        SettingsBrush brush;
        brush.SetSize(12);
        reference->SetBrushSettings(brush);
        StrokeOn(*reference, Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.9));
        StrokeOn(*reference, Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Loop(1.1));
        // The clone keeps the state after the second stroke in pixels of its own, before the third
        // stroke goes on top.
        const cv::Mat second = Plane(reference->GetCurrentImage({-1, 0})).clone();
        StrokeOn(*reference, Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.95));
        return {second, Plane(reference->GetCurrentImage({-1, 0})).clone()};
    }

    // After MarkThreeStrokes' strokes however their cuts went: the marks shown, and those one undo
    // back, are the ones each stroke gives when waited for.
    void ExpectTheMarksOfEachStepAsWaitedFor()
    {
        // The newest marks are read first, because Undo then moves the document one stroke back.
        const cv::Mat newest = Marks().clone();
        core->Undo();
        // The returned frame is not used: the call is made to wait for the marks of the step just
        // returned to.
        core->GetCutoutFrame({});
        const cv::Mat older = Marks().clone();
        const auto [olderWaited, newestWaited] = WaitedMarks();
        // Without found pixels in the reference, two selections that both found nothing would be
        // equal and the test would prove nothing.
        ASSERT_GT(cv::countNonZero(olderWaited == Brush::INDEX_SELECT_FOUND), 0);
        EXPECT_EQ(cv::countNonZero(older != olderWaited), 0);
        EXPECT_EQ(cv::countNonZero(newest != newestWaited), 0);
    }

    // The foreground stroke gives one kind of mark, with which nothing is found yet. The
    // background stroke outside the rim makes the first cut possible, and the third stroke, closer
    // to the rim, narrows down where the edge can run. Each stroke is waited for and is one
    // history entry.
    void MarkThreeStrokes()
    {
        Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.9));
        Stroke(Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Loop(1.1));
        Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.95));
    }

    // Begins and ends a refine stroke at MAX_POS instead of at a point of the picture, which takes
    // the document from STATE_MARKS to STATE_EDGE. From then on the mask frame holds soft alpha
    // instead of mark indices, so a test that needs the hard selection must take it before this
    // call.
    void SetUpEdges()
    {
        core->SetPainter(Make<SettingsPainterSelBrushRefineRemoveBackground>());
        core->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
        core->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 1);
    }

    // What the values mean depends on the stage: brush indices while marking, alpha from 0 to 255
    // in the edge stage. The matrix is empty when there is no selection.
    cv::Mat Marks() const { return Plane(core->GetCurrentImage({-1, 0})); }
    // The selected pixels of the marking stage: foreground marked or found.
    cv::Mat Selected() const
    {
        // A comparison of matrices gives 255 where it holds and 0 elsewhere, so the result is a
        // mask that can be combined by bits and compared with the alpha. It has a meaning in the
        // marking stage only, as later the frame holds no indices.
        const cv::Mat marks = Marks();
        return (marks == Brush::INDEX_SELECT_FOREGROUND) | (marks == Brush::INDEX_SELECT_FOUND);
    }

    // The background step over `colour`, or over the image `file` when one is named.
    void ReplaceBackground(const Color& colour, const std::string& file = {})
    {
        // The cut-out is placed by its centre as a fraction of the picture. A box from 130 to 470
        // across gives (130 + 470) * 0.5 / 600 = 0.5. The divisors are the size of the composite,
        // so this helper does not fit the tests that open an enlarged picture.
        const MaskInfo& info = core->GetMaskInfo(-1);
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetPositionX((info.crop.left + info.crop.right) * 0.5 / 600);
        effect.SetPositionY((info.crop.top + info.crop.bottom) * 0.5 / 400);
        SettingsCore settings;
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
        boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
        background->SetColor(colour);
        background->SetBgFileName(file);
        settings.SetBackgroundSettings(background);
        // The effect and the background travel in one package, so that cutting out and laying the
        // background under it are one step. If the effect cannot be made, the call throws and the
        // history stays as it was.
        core->ApplyEngineSettings(settings, {});
    }

    // The alpha of a saved PNG as ImageMagick reads it.
    cv::Mat SavedAlpha(const std::string& name)
    {
        // Another program reads the file back, so an error in the engine's own idea of alpha
        // cannot cancel itself out. Callers check for the tool first. The checks are EXPECT and
        // not ASSERT because ASSERT can only be used in functions that return nothing; after a
        // failure the matrix may be empty.
        SettingsSave save = core->GetIO().GetSaveSettings(true);
        save.SetFileName(dir.filePath(QString::fromStdString(name)).toStdString());
        EXPECT_EQ(core->GetIO().Save(save), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        const QString alpha = dir.filePath("alpha.pgm");
        int code = -1;
        RunTool("convert", {dir.filePath(QString::fromStdString(name)), "-alpha", "extract", alpha}, &code);
        EXPECT_EQ(code, 0);
        return cv::imread(alpha.toStdString(), cv::IMREAD_GRAYSCALE);
    }

    QTemporaryDir dir;
    std::string path;
    cv::Mat truth;
    boost::intrusive_ptr<IPictureCore> core;
    EventRecorder events;
};

TEST_F(RemoveBackgroundTest, TheSelectionFollowsTheSubjectAfterEachStroke)
{
    Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.9));
    EXPECT_TRUE(core->HasMarks({Brush::INDEX_SELECT_FOREGROUND}));
    EXPECT_FALSE(core->HasMarks({Brush::INDEX_SELECT_FOUND})) << "without background marks nothing is found";

    Stroke(Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Loop(1.1));
    // Cutting the soft mask at half its range gives the hard outline that a selection without soft
    // edges can reach at best.
    const cv::Mat known = truth >= 128;
    EXPECT_GE(IoU(Selected(), known), 0.9);
    Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.95));
    EXPECT_GE(IoU(Selected(), known), 0.95);

    const MaskInfo& info = core->GetMaskInfo(-1);
    EXPECT_EQ(info.state, MaskInfo::STATE_MARKS);
    ASSERT_TRUE(info.ex.painter);
    EXPECT_EQ(info.ex.painter->GetToolId(), IToolsId::BACKGROUND_REMOVE);
    // The box of the selection is compared with the ellipse: its left end is 300 - 170 = 130 and
    // its lower end 200 + 120 = 320. Six pixels of slack allow for the blurred rim.
    EXPECT_NEAR(info.crop.left, 130, 6);
    EXPECT_NEAR(info.crop.bottom, 320, 6);
    // The mask info also keeps the point where the newest stroke ended.
    EXPECT_EQ(cv::Point(info.x, info.y), Loop(0.95).back());
}

// A newer stroke's end stops the cut of older marks, so that its own marks are cut first; a cut
// that had made its mask when the stop came is kept for the step it belongs to, not made again.
TEST_F(RemoveBackgroundTest, ACutDoneBeforeANewerStrokeEndsIsKept)
{
    // The controller holds a cut at a chosen moment, which turns a race between the cut and the
    // next stroke into a fixed order of events. It must be set before the first stroke whose cut
    // is to be held.
    const boost::intrusive_ptr<CutProgress> progress(new CutProgress(1));
    core->SetProgressController(progress);
    StrokeBeside(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.9));
    StrokeBeside(Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Loop(1.1));
    ASSERT_TRUE(progress->WaitHeld()) << "the older marks' cut made its mask";
    StrokeBeside(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.95));
    // The release comes after the newer stroke has ended. Released earlier, the older cut could
    // finish before that stroke's end, and the case under test would not arise.
    progress->Release();
    // Waits until the outstanding cuts are done, so that the counts below are final. The
    // controller is taken off after that, and the cuts caused by the later comparison are neither
    // held nor counted.
    core->GetCutoutFrame({});
    core->SetProgressController(nullptr);
    // Three strokes make two cuts: the first stroke has foreground marks alone and needs none. A
    // third cut would mean that the finished mask was thrown away.
    EXPECT_EQ(progress->Cuts(), 2) << "the older marks were cut again";
    EXPECT_EQ(progress->Done(), 2);

    ExpectTheMarksOfEachStepAsWaitedFor();
}

// A marking stroke that begins while the cut of older marks runs stops that cut: nothing of it
// is kept, and the older marks are cut again when a reader needs them or after the stroke's own.
TEST_F(RemoveBackgroundTest, AStrokeThatBeginsStopsTheCutOfOlderMarks)
{
    // Held before the maximum flow, the cut has no mask yet when the new stroke begins, unlike in
    // the test above, where the mask was already made.
    const boost::intrusive_ptr<CutProgress> progress(new CutProgress(1, CutProgress::Hold::BeforeTheMaxFlow));
    core->SetProgressController(progress);
    StrokeBeside(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.9));
    StrokeBeside(Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Loop(1.1));
    ASSERT_TRUE(progress->WaitHeld()) << "the older marks are being cut";
    // The stroke is spelled out instead of using StrokeBeside, because the release and the read
    // have to fall between BeginPaint and EndPaint.
    const Points ear = Loop(0.95);
    core->SetPainter(Make<SettingsPainterSelBrushForegroundRemoveBackground>());
    core->BeginPaint(ear.front().x, ear.front().y);
    for (std::size_t i = 1; i < ear.size(); ++i)
        core->Paint(ear[i].x, ear[i].y);
    progress->Release();
    // A reader during the stroke waits for the older marks: they are cut anew.
    core->GetCutoutFrame({});
    EXPECT_FALSE(progress->MadeItsMask(1)) << "the older marks' cut went on under the new stroke";
    // One cut that was stopped and one made anew for the reader. The end of the stroke then adds
    // the third, for the newest marks.
    EXPECT_EQ(progress->Cuts(), 2);
    core->EndPaint(ear.back().x, ear.back().y, IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE);
    core->GetCutoutFrame({});
    core->SetProgressController(nullptr);
    EXPECT_EQ(progress->Cuts(), 3) << "the newest marks are cut once";

    ExpectTheMarksOfEachStepAsWaitedFor();
}

// Past 1024 pixels a side the cut runs on a reduced copy of the photo, made once per photo: after
// the photo changed and changed back, strokes are cut on the photo they mark.
TEST_F(RemoveBackgroundTest, ALargePhotoIsCutOnItsOwnPixelsAfterAnEditIsUndone)
{
    // Three times the composite's size, so its 1800 pixels are past the limit of 1024. Brush and
    // points are scaled by 3 as well, which keeps the strokes at the same places relative to the
    // subject.
    cv::Mat large;
    cv::resize(cv::imread(path), large, cv::Size(1800, 1200), 0, 0, cv::INTER_CUBIC);
    const std::string largePath = dir.filePath("large.png").toStdString();
    ASSERT_TRUE(cv::imwrite(largePath, large));
    SettingsBrush brush;
    brush.SetSize(36);
    const auto open = [&] {
        // The handlers come off the old engine before the assignment lets go of it, and go onto
        // the new one at once, so that the fixture's TearDown finds them registered.
        core->UnregisterCoreEventHandler(&events);
        core->UnregisterDrawerEventHandler(&events);
        core = IPictureCore::Create(MakeInitializer(dir, largePath));
        core->RegisterCoreEventHandler(&events);
        core->RegisterDrawerEventHandler(&events);
        core->SetBrushSettings(brush);
    };
    const auto mark = [&] {
        for (const auto& [scale, foreground] : {std::pair(0.9, true), std::pair(1.1, false)}) {
            Points points = Loop(scale);
            for (cv::Point& p : points)
                p *= 3;
            Stroke(foreground ? Make<SettingsPainterSelBrushForegroundRemoveBackground>()
                              : Make<SettingsPainterSelBrushBackgroundRemoveBackground>(),
                   points);
        }
    };
    open();
    mark();
    // The reference comes from an engine whose photo was not edited before the strokes.
    const cv::Mat expected = Marks().clone();
    ASSERT_GT(cv::countNonZero(expected == Brush::INDEX_SELECT_FOUND), 0);

    open();
    core->ApplyEffect(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    mark();
    // The strokes are the same but the picture under them is mirrored. If both photos were cut
    // alike, a reduced copy left over from the wrong photo would go unnoticed in the last
    // comparison.
    ASSERT_GT(cv::countNonZero(Marks() != expected), 0) << "the mirrored photo is cut differently";
    // Two strokes and the flip are three entries, so this returns to the photo as it was opened.
    for (int i = 0; i < 3; ++i)
        core->Undo();
    mark();
    EXPECT_EQ(cv::countNonZero(Marks() != expected), 0);
}

// The canvas shows the photo at its brightness with the marks halfway to their brushes' colours
// (which the brush cursor also shows); the edge stage shades what the soft selection leaves out.
TEST_F(RemoveBackgroundTest, TheCanvasShowsTheMarksInTheirColoursOverThePhotoAtItsBrightness)
{
    MarkThreeStrokes();
    FrameRequest masked;
    masked.flags = FrameRequest::FLAG_WITH_MASK;
    const boost::intrusive_ptr<Proc::IDataVideo> plain = core->GetCurrentImage();
    const cv::Mat shown = MatOf(core->GetCurrentImage(masked));
    const cv::Mat photo = MatOf(plain);
    const cv::Mat marks = Marks();
    // Size and type must match before the loop below, since it steps through both frames with the
    // channel count of the plain one.
    ASSERT_EQ(shown.size(), photo.size());
    ASSERT_EQ(shown.type(), photo.type());
    ASSERT_GE(photo.channels(), 3);
    // The byte order of the photo's colours.
    const bool blueFirst = plain->GetPixFmt() == PIX_FMT_BGR24 || plain->GetPixFmt() == PIX_FMT_BGRA;
    ASSERT_TRUE(blueFirst || plain->GetPixFmt() == PIX_FMT_RGB24 || plain->GetPixFmt() == PIX_FMT_RGBA);
    const Color fore = SettingsPainterSelBrushForegroundRemoveBackground::MARK_COLOUR;
    const Color back = SettingsPainterSelBrushBackgroundRemoveBackground::MARK_COLOUR;
    EXPECT_EQ(Make<SettingsPainterSelBrushForegroundRemoveBackground>()->GetColor(), fore);
    EXPECT_EQ(Make<SettingsPainterSelBrushBackgroundRemoveBackground>()->GetColor(), back);
    // `wrong` counts channel values, not pixels. The other two counters make sure that enough
    // marked pixels of either kind were looked at.
    int wrong = 0, foreground = 0, background = 0;
    for (int y = 0; y < photo.rows; ++y)
        for (int x = 0; x < photo.cols; ++x) {
            const std::uint8_t mark = marks.at<std::uint8_t>(y, x);
            const std::uint8_t* p = photo.ptr<std::uint8_t>(y) + x * photo.channels();
            const std::uint8_t* q = shown.ptr<std::uint8_t>(y) + x * photo.channels();
            const bool marked = mark == Brush::INDEX_SELECT_FOREGROUND || mark == Brush::INDEX_SELECT_BACKGROUND;
            const Color& c = mark == Brush::INDEX_SELECT_FOREGROUND ? fore : back;
            // The conditional picks one of the two counters itself, not its value, so the
            // increment reaches the variable.
            if (marked)
                ++(mark == Brush::INDEX_SELECT_FOREGROUND ? foreground : background);
            // The mark's colour is put into the byte order of the photo, so that index k means the
            // same channel in p, q and colour.
            const int colour[3] = {blueFirst ? c.b : c.r, c.g, blueFirst ? c.r : c.b};
            for (int k = 0; k < photo.channels(); ++k) {
                // Halfway with halves rounded up: a photo value of 100 under a mark value of 255
                // gives (100 + 255 + 1) / 2 = 178. The fourth channel, if there is one, stays as
                // it is even under a mark.
                const int expected = marked && k < 3 ? (p[k] + colour[k] + 1) / 2 : p[k];
                wrong += q[k] != expected;
            }
        }
    EXPECT_GT(foreground, 1000);
    EXPECT_GT(background, 1000);
    EXPECT_EQ(wrong, 0) << "found and unmarked pixels at their brightness, marks in their colours";

    // The edge stage shades what its soft selection leaves out and keeps the rest.
    SetUpEdges();
    const cv::Mat edged = MatOf(core->GetCurrentImage(masked));
    const cv::Mat alpha = Marks();
    // Fully selected pixels must be untouched in each colour channel. Of the fully unselected ones
    // nine in ten must differ, not all of them, because a pixel may already have the value that
    // the shading gives it.
    EXPECT_EQ(cv::countNonZero(Gray(Difference(edged, photo)) & (alpha == 255)), 0);
    EXPECT_GT(cv::countNonZero(Gray(Difference(edged, photo)) & (alpha == 0)), cv::countNonZero(alpha == 0) * 9 / 10);

    // Over a new background nothing is shaded: white shows white.
    ReplaceBackground(Color(255, 255, 255, 255));
    // The frame asked for with the mask and the one without it must be the same now. Reading four
    // bytes per pixel relies on the picture having an alpha channel once the background is
    // replaced.
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage(masked)), MatOf(core->GetCurrentImage())), 0);
    EXPECT_EQ(MatOf(core->GetCurrentImage(masked)).at<cv::Vec4b>(0, 0), cv::Vec4b(255, 255, 255, 255));
}

TEST_F(RemoveBackgroundTest, EraserAndStrokesOffTheImageLeaveMarksAsTheyShould)
{
    MarkThreeStrokes();
    // Taken before the stroke outside the picture, which must leave the history as long as it is.
    const int count = core->GetHistoryCount();
    const cv::Mat before = Marks();
    // Outside the image: no dab, no entry.
    Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), {{-50, -50}, {-40, -60}});
    EXPECT_EQ(core->GetHistoryCount(), count);
    // Ending a marking stroke segments the image: the canvas shows the busy state meanwhile.
    core->SetPainter(Make<SettingsPainterSelBrushForegroundRemoveBackground>());
    core->BeginPaint(300, 200);
    EXPECT_TRUE(core->IsLongOperation());
    // The stroke is given up, so its dab in the middle of the subject does not get into the
    // comparison with `before`.
    core->CancelPaint(0);
    // The eraser takes the background marks away; the cut then has one kind of mark only, so
    // what was found stays.
    Stroke(Make<SettingsPainterSelEraserRemoveBackground>(), Loop(1.1));
    // The eraser ran along the loop of the background stroke with the same brush size, so it
    // covered that stroke completely.
    EXPECT_FALSE(core->HasMarks({Brush::INDEX_SELECT_BACKGROUND}));
    EXPECT_EQ(cv::countNonZero(Marks() == Brush::INDEX_SELECT_FOUND),
              cv::countNonZero(before == Brush::INDEX_SELECT_FOUND));
}

TEST_F(RemoveBackgroundTest, TheEdgeStageMattesTheRimCloserThanTheHardSelection)
{
    MarkThreeStrokes();
    // Must be read before the edge stage is set up, because Selected looks for mark indices and
    // the frame holds alpha afterwards.
    const cv::Mat hard = Selected();
    SetUpEdges();
    const MaskInfo& info = core->GetMaskInfo(-1);
    EXPECT_EQ(info.state, MaskInfo::STATE_EDGE);
    const cv::Mat alpha = Marks();
    // The hard selection is wrong by a part of a pixel all along the blurred rim. Matting has to
    // bring that sum down, which shows that the alpha follows the known mask and is not just some
    // softened edge.
    EXPECT_LT(Sad(alpha, truth), Sad(hard, truth));

    // The set-up runs once: a second one changes nothing.
    const int count = core->GetHistoryCount();
    SetUpEdges();
    EXPECT_EQ(core->GetHistoryCount(), count);
    // The mask brushes add and take soft selection; marks are refused in this stage.
    Stroke(Make<SettingsPainterSelSmoothRemoveBackgroundErase>(), {{300, 200}, {310, 200}});
    // The matrix is addressed by row and then column: row 200, column 305, the middle of the short
    // stroke.
    EXPECT_EQ(Marks().at<std::uint8_t>(200, 305), 0);
    Stroke(Make<SettingsPainterSelSmoothRemoveBackgroundSelect>(), {{300, 200}, {310, 200}});
    EXPECT_EQ(Marks().at<std::uint8_t>(200, 305), 255);
    // Counted after the two mask strokes. The refused mark must leave the number alone, and the
    // refine stroke below must raise it by exactly one.
    const int edgeCount = core->GetHistoryCount();
    Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), {{50, 50}, {60, 60}});
    EXPECT_EQ(core->GetHistoryCount(), edgeCount);
    // A refine stroke along the rim mattes it anew.
    Points rim;
    // Eleven points at the right end of the ellipse, 3 degrees apart: 0 degrees is (470, 200) and
    // 15 degrees is (464, 231). The stroke thus follows the rim, where the alpha is in question.
    for (int degrees = -15; degrees <= 15; degrees += 3)
        rim.emplace_back(int(std::lround(300 + 170 * std::cos(degrees * M_PI / 180))),
                         int(std::lround(200 + 120 * std::sin(degrees * M_PI / 180))));
    Stroke(Make<SettingsPainterSelBrushRefineRemoveBackground>(), rim);
    EXPECT_EQ(core->GetHistoryCount(), edgeCount + 1);
    EXPECT_EQ(core->GetMaskInfo(-1).state, MaskInfo::STATE_EDGE);
}

// Past the matting size the band is built and matted reduced: the rim still comes closer to the
// known mask than the hard selection, and away from the band the selection stays exactly as it was.
TEST_F(RemoveBackgroundTest, ALargePhotosRimIsMattedWhileTheRestKeepsTheHardSelection)
{
    // The picture becomes 2400 by 1600. Brush and loops are scaled by the same factor, so the
    // marks lie as they do on the small composite.
    constexpr int kScale = 4;
    cv::Mat large;
    cv::resize(cv::imread(path), large, cv::Size(600 * kScale, 400 * kScale), 0, 0, cv::INTER_CUBIC);
    const std::string largePath = dir.filePath("large.png").toStdString();
    ASSERT_TRUE(cv::imwrite(largePath, large));
    core->UnregisterCoreEventHandler(&events);
    core->UnregisterDrawerEventHandler(&events);
    core = IPictureCore::Create(MakeInitializer(dir, largePath));
    core->RegisterCoreEventHandler(&events);
    core->RegisterDrawerEventHandler(&events);
    SettingsBrush brush;
    brush.SetSize(12 * kScale);
    core->SetBrushSettings(brush);
    for (const auto& [scale, foreground] : {std::pair(0.9, true), std::pair(1.1, false), std::pair(0.95, true)}) {
        Points points = Loop(scale);
        for (cv::Point& p : points)
            p *= kScale;
        Stroke(foreground ? Make<SettingsPainterSelBrushForegroundRemoveBackground>()
                          : Make<SettingsPainterSelBrushBackgroundRemoveBackground>(),
               points);
    }
    const cv::Mat hard = Selected().clone();
    SetUpEdges();
    ASSERT_EQ(core->GetMaskInfo(-1).state, MaskInfo::STATE_EDGE);
    const cv::Mat alpha = Marks();
    ASSERT_EQ(alpha.size(), hard.size());
    cv::Mat known;
    cv::resize(truth, known, hard.size(), 0, 0, cv::INTER_LINEAR);
    // Asks for an error at least a fifth smaller than that of the hard selection, so a gain by
    // chance along the long rim is not enough. The known mask is enlarged to the size of the photo
    // first.
    EXPECT_LT(Sad(alpha, known), 0.8 * Sad(hard, known));

    // The band reaches BandRadius (1/120 of the longer side) from the edge; beyond it, with a
    // pixel of the reduction's rounding, nothing changed.
    const int reach = 2400 / 120 + kScale;
    cv::Mat inside, outside;
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * reach + 1, 2 * reach + 1));
    // After the erosion those pixels are left whose whole disc is selected; outside the dilation
    // lie those whose disc touches no selected pixel. Together they are the pixels farther than
    // `reach` from the edge, where the alpha must equal the hard mask's 0 or 255. The last check
    // makes sure that the band in between did change.
    cv::erode(hard, inside, disc);
    cv::dilate(hard, outside, disc);
    const cv::Mat away = inside | ~outside;
    EXPECT_EQ(cv::countNonZero((alpha != hard) & away), 0);
    EXPECT_GT(cv::countNonZero((alpha != hard) & ~away), 1000) << "the rim was matted";
}

TEST_F(RemoveBackgroundTest, TheCutOutOverTransparencySavesItsAlpha)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    MarkThreeStrokes();
    SetUpEdges();
    // The alpha is kept now because applying the background ends the selection: afterwards the
    // selection mask is gone and nothing is left to compare the file with.
    const cv::Mat alpha = Marks();
    ReplaceBackground(Color(0, 0, 0, 0));
    EXPECT_TRUE(core->FindEffect(Proc::SettingsEffectRemoveBackground::CLASS_ID));
    // Until it is applied, the cut-out is a shape of its own over the background, with a frame
    // that has alpha. Applying it flattens the shape into the picture, so the shape and the effect
    // are both gone afterwards.
    const std::vector<ShapeInfo> shapes = core->GetShapes(SHAPE_TYPE_FOREGROUND);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->GetToolId(), IToolsId::BACKGROUND_REMOVE);
    const boost::intrusive_ptr<Proc::IDataVideo> cutout = core->GetShapeFrame(shapes[0]->GetId(), -1);
    ASSERT_TRUE(cutout);
    EXPECT_EQ(cutout->GetPixFmt(), PIX_FMT_BGRA);

    core->CommitBackground();
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_FOREGROUND), 0);
    EXPECT_FALSE(core->FindEffect(Proc::SettingsEffectRemoveBackground::CLASS_ID));
    EXPECT_FALSE(core->GetSelectionMask(-1));
    const cv::Mat saved = SavedAlpha("cutout.png");
    ASSERT_EQ(saved.size(), alpha.size());
    cv::Mat diff;
    cv::absdiff(saved, alpha, diff);
    // The largest difference over the whole picture, so a single wrong pixel fails the test. One
    // level is allowed for rounding.
    double worst = 0;
    cv::minMaxLoc(diff, nullptr, &worst);
    EXPECT_LE(worst, 1) << "the file's alpha is the edge stage's selection";
}

TEST_F(RemoveBackgroundTest, TheCutOutOverAColourIsOpaqueAndTheColourShowsOutside)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    MarkThreeStrokes();
    // Away from the cut-out's edge every pixel is the colour: the background frame is filled whole.
    cv::Mat outside;
    // The unselected area shrunk by four rounds of a 3 by 3 square, which keeps 4 pixels of
    // distance from the cut-out. This test skips the edge stage, so the background step also has
    // to work straight from the marks.
    cv::erode(Selected() == 0, outside, cv::Mat(), cv::Point(-1, -1), 4);
    ReplaceBackground(Color(0, 0, 255, 255));
    core->CommitBackground();
    const cv::Mat image = MatOf(core->GetCurrentImage());
    EXPECT_EQ(image.at<cv::Vec4b>(10, 10), cv::Vec4b(255, 0, 0, 255)) << "blue in BGRA";
    cv::Mat blue;
    cv::inRange(image, cv::Scalar(255, 0, 0, 255), cv::Scalar(255, 0, 0, 255), blue);
    // Makes sure that the area to be checked is at least a quarter of the picture. An empty
    // `outside` would pass the next check without looking at a pixel.
    EXPECT_GT(cv::countNonZero(outside), int(outside.total() / 4));
    EXPECT_EQ(cv::countNonZero(outside & ~blue), 0);
    const cv::Mat saved = SavedAlpha("colour.png");
    EXPECT_EQ(cv::countNonZero(saved != 255), 0);
}

TEST_F(RemoveBackgroundTest, UndoBringsBackEveryStepExactly)
{
    // Entry 0 is the state before the first stroke, where the marks are empty. `keep` appends to
    // both lists, so one index means the same step in each.
    std::vector<cv::Mat> marks = {Marks()};
    std::vector<cv::Mat> frames = {MatOf(core->GetCurrentImage())};
    const auto keep = [&] {
        marks.push_back(Marks());
        frames.push_back(MatOf(core->GetCurrentImage()));
    };
    Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.9));
    keep();
    Stroke(Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Loop(1.1));
    keep();
    SetUpEdges();
    keep();
    ReplaceBackground(Color(0, 255, 0, 255));
    keep();
    core->CommitBackground();
    keep();
    // Six states were kept and five steps are undone. The condition lowers i before the body runs,
    // so the body sees 4 down to 0, each the state that the undo just made should return to.
    for (std::size_t i = marks.size() - 1; i-- > 0;) {
        core->Undo();
        const cv::Mat now = Marks();
        // Whether a selection exists has to match first, since two empty matrices have no pixels
        // to compare.
        ASSERT_EQ(now.empty(), marks[i].empty()) << "step " << i;
        if (!now.empty()) {
            EXPECT_EQ(Differing(now, marks[i]), 0) << "step " << i;
        }
        EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), frames[i]), 0) << "step " << i;
    }
    EXPECT_EQ(core->GetMaskInfo(-1).state, MaskInfo::STATE_MARKS);
}

// The cut-out moved, resized and put over another colour, then applied: each undo step shows
// that step's photo, with the cut-out where and as large as it was then, still in the background
// step, and the colour chosen after the move is laid under the cut-out of the photo.
TEST_F(RemoveBackgroundTest, EachUndoStepAfterApplyShowsThatStepsPhotoAndCutOut)
{
    MarkThreeStrokes();
    SetUpEdges();
    ReplaceBackground(Color(255, 255, 255, 255));
    // Kept from the first placement over white. After the colour has been replaced, the new
    // cut-out must have the same pixels.
    const cv::Mat firstCutout = MatOf(core->GetShapeFrame(core->GetShapes(SHAPE_TYPE_FOREGROUND).at(0)->GetId(), -1));
    // One state as a user would see it: the picture, the cut-out with its place and size, whether
    // the background step is still open, and its colour. The colour is absent when the current
    // step has no background settings.
    struct Step
    {
        cv::Mat image, cutout;
        PositionType at;
        ScaleType scale;
        bool replaced;
        std::optional<Color> colour;
    };
    const auto now = [this] {
        Step step{MatOf(core->GetCurrentImage()),
                  {},
                  {},
                  {},
                  bool(core->FindEffect(Proc::SettingsEffectRemoveBackground::CLASS_ID)),
                  {}};
        // The list stays alive while the record is read, because the pointer taken from it refers
        // to a record that the list holds.
        const std::vector<ShapeInfo> foregrounds = core->GetShapes(SHAPE_TYPE_FOREGROUND);
        if (!foregrounds.empty()) {
            const auto* record = foregrounds.front()->As<ForegroundInfo>();
            step.cutout = MatOf(core->GetShapeFrame(record->GetId(), -1));
            step.at = record->GetPosition();
            step.scale = record->scale;
        }
        const SettingsCore current = core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        if (current.GetBackgroundSettings())
            step.colour = current.GetBackgroundSettings()->GetColor();
        return step;
    };
    std::vector<Step> steps = {now()};
    const auto change = [this](double dx, double scale) {
        // The record is copied with its id, so applying it changes the placed cut-out instead of
        // adding another one. The move is a fraction of the picture: -0.1 shifts it left by 60 of
        // 600 pixels.
        ForegroundInfo placed = *core->GetShapes(SHAPE_TYPE_FOREGROUND).at(0)->As<ForegroundInfo>();
        placed.MoveTo(placed.GetPosition().x + dx, placed.GetPosition().y);
        placed.scale = {scale, scale};
        boost::intrusive_ptr<IRefCountable> handle;
        core->ApplyShape(ShapeInfo(placed), handle);
    };
    change(-0.1, 1.0);
    steps.push_back(now());
    change(0.0, 0.8);
    steps.push_back(now());
    // Black under the moved cut-out, as the panel asks for it: at the cut-out's new place.
    {
        // The reference stays valid inside this block because nothing is appended to `steps` until
        // the block has ended.
        const Step& moved = steps.back();
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetPositionX(moved.at.x);
        effect.SetPositionY(moved.at.y);
        effect.SetScaleX(moved.scale.x);
        effect.SetScaleY(moved.scale.y);
        SettingsCore settings;
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
        boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
        background->SetColor(Color(0, 0, 0, 255));
        settings.SetBackgroundSettings(background);
        core->ApplyEngineSettings(settings, {});
    }
    steps.push_back(now());
    EXPECT_EQ(Differing(steps.back().cutout, firstCutout), 0) << "cut out of the photo, not of the white";
    // The steps are 0 placed, 1 moved, 2 resized, 3 black background and 4 applied. Choosing the
    // colour must leave the cut-out where step 2 had it.
    EXPECT_DOUBLE_EQ(steps.back().at.x, steps[2].at.x) << "where the cut-out was moved to";
    core->CommitBackground();
    steps.push_back(now());
    EXPECT_FALSE(steps.back().replaced) << "applied";

    // Starts at the state before the last one and undoes four times, each time comparing with the
    // state that was recorded on the way forward.
    for (std::size_t i = steps.size() - 1; i-- > 0;) {
        SCOPED_TRACE(testing::Message() << "undo to step " << i);
        core->Undo();
        const Step back = now();
        const Step& was = steps[i];
        EXPECT_TRUE(back.replaced) << "still the background step";
        EXPECT_EQ(Differing(back.image, was.image), 0);
        ASSERT_FALSE(back.cutout.empty());
        EXPECT_EQ(Differing(back.cutout, was.cutout), 0);
        EXPECT_DOUBLE_EQ(back.at.x, was.at.x);
        EXPECT_DOUBLE_EQ(back.scale.x, was.scale.x);
        ASSERT_TRUE(back.colour.has_value());
        EXPECT_TRUE(*back.colour == *was.colour);
        if (i > 0) {
            // Two neighbouring states must differ in picture, place or size. Otherwise an undo
            // would seem to do nothing to the user.
            EXPECT_TRUE(Differing(back.image, steps[i - 1].image) > 0 || back.at.x != steps[i - 1].at.x ||
                        back.scale.x != steps[i - 1].scale.x)
                << "no empty step";
        }
    }
}

TEST_F(RemoveBackgroundTest, SelectionResetReturnsToAnEarlierSelectionAndItsStage)
{
    MarkThreeStrokes();
    // The position is noted while the document is still in the marking stage. Going back to it
    // later has to restore that stage together with the marks, not just the pixels of the mask.
    const int marked = core->GetSelectionPosition();
    const cv::Mat before = Marks();
    SetUpEdges();
    core->ResetSelection(marked);
    EXPECT_EQ(core->GetMaskInfo(-1).state, MaskInfo::STATE_MARKS);
    EXPECT_EQ(Differing(Marks(), before), 0);
    // Position 0 lies before the first stroke, so neither kind of mark may be left. Asking for it
    // a second time must not add an entry.
    core->ResetSelection(0);
    EXPECT_FALSE(core->HasMarks({Brush::INDEX_SELECT_FOREGROUND, Brush::INDEX_SELECT_BACKGROUND}));
    const int count = core->GetHistoryCount();
    core->ResetSelection(0);
    EXPECT_EQ(core->GetHistoryCount(), count) << "the selection is that one already";
}

TEST_F(RemoveBackgroundTest, AHalfDoneRemovalSurvivesASessionRoundTrip)
{
    MarkThreeStrokes();
    SetUpEdges();
    const cv::Mat alpha = Marks();
    const int count = core->GetHistoryCount();
    core->GetIO().SaveSession();
    // Called by hand to take the handlers off before this engine goes. The fixture calls TearDown
    // again after the test, which is why the handlers are registered with the last engine at the
    // end.
    TearDown();
    core.reset();

    // The same folder and picture let the new engine find the saved session. It starts in the edge
    // stage with the full history, so Undo has to bring back marks that were made by the engine
    // before it.
    core = IPictureCore::Create(MakeInitializer(dir, path));
    EXPECT_EQ(core->GetHistoryCount(), count);
    EXPECT_EQ(core->GetMaskInfo(-1).state, MaskInfo::STATE_EDGE);
    EXPECT_EQ(Differing(Marks(), alpha), 0);
    core->Undo();
    EXPECT_EQ(core->GetMaskInfo(-1).state, MaskInfo::STATE_MARKS);
    EXPECT_TRUE(core->HasMarks({Brush::INDEX_SELECT_FOUND}));
    core->Redo();
    // Redo runs on entries read from the session. The painter must have been stored with them,
    // tool id included, not just the mask.
    ASSERT_TRUE(core->GetMaskInfo(-1).ex.painter);
    EXPECT_EQ(core->GetMaskInfo(-1).ex.painter->GetToolId(), IToolsId::BACKGROUND_REMOVE);

    // The replaced background comes back with its settings too.
    ReplaceBackground(Color(10, 20, 30, 255));
    core->GetIO().SaveSession();
    core.reset();
    core = IPictureCore::Create(MakeInitializer(dir, path));
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_FOREGROUND), 1);
    const auto background = core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetBackgroundSettings();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->GetColor(), Color(10, 20, 30, 255));
    EXPECT_TRUE(core->FindEffect(Proc::SettingsEffectRemoveBackground::CLASS_ID));
    core->RegisterCoreEventHandler(&events);
    core->RegisterDrawerEventHandler(&events);
}

TEST_F(RemoveBackgroundTest, ApplyMaskRecomputesWithThePainterAndRefusesAForeignFrame)
{
    MarkThreeStrokes();
    const int count = core->GetHistoryCount();
    const cv::Mat before = Marks();
    // The events so far are taken out first, so that the list read below tells what ApplyMask
    // caused.
    events.Take();
    // A frame of the wrong size is refused through a ThrowEvent; nothing changes.
    auto painter = Make<SettingsPainterSelBrushForegroundRemoveBackground>();
    // Make returns the general painter interface; the smoothing belongs to the common class of
    // this tool's painters, hence the cast.
    static_cast<SettingsPainterSelCommonRemoveBackground&>(*painter).SetSmoothBoundary(3);
    MaskInfo info(CropInfo(), MaskInfo::MaskInfoEx(painter, {}));
    // 10 by 10 pixels cannot be the mask of a 600 by 400 picture.
    auto small = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, {10, 10});
    core->ApplyMask(small, info);
    EXPECT_EQ(core->GetHistoryCount(), count);
    const std::vector<std::string> seen = events.Take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Throw:" + IStatisticsEventHandler::NAME_BACKGROUND_RM), seen.end());
    // The marking frame itself with a new smoothing makes one entry with that painter.
    core->ApplyMask(core->GetCurrentImage({-1, 0})->Clone(Proc::IDataVideo::CLONE_DEEP), info);
    // The refused call left no entry, so the count is exactly one higher after the accepted one.
    // The frame handed in was a deep copy, with pixels separate from those of the document.
    EXPECT_EQ(core->GetHistoryCount(), count + 1);
    const auto* made =
        dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(core->GetMaskInfo(-1).ex.painter.get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetSmoothBoundary(), 3);
    // A new smoothing may move the rim a little but must leave the selection essentially the same.
    EXPECT_GE(IoU(Selected(), (before == Brush::INDEX_SELECT_FOREGROUND) | (before == Brush::INDEX_SELECT_FOUND)),
              0.97);
}

TEST_F(RemoveBackgroundTest, AFailingEffectLeavesTheDocumentAsItWas)
{
    // An engine whose effect factory lacks the matting and background removal effects; the next
    // test of the process finds the whole set again.
    struct WholeSetAfterwards
    {
        // Runs when the test body is left, also when an ASSERT leaves it early, so the reduced set
        // of effects does not stay for later tests.
        ~WholeSetAfterwards() { Core::ServiceHub::Instance().Uninitialize(); }
    } restore;
    // The order matters: handlers off, engine released, and only then the hub shut down and
    // started with the smaller set. The new engine is made from that set, so it can still cut by
    // marks, as the two strokes below show, but lacks the later steps.
    TearDown();
    core.reset();
    Core::ServiceHub::Instance().Uninitialize();
    Core::ServiceHub::Instance().Initialize({"EngineEffects"});
    core = IPictureCore::Create(MakeInitializer(dir, path, "without"));
    core->RegisterCoreEventHandler(&events);
    core->RegisterDrawerEventHandler(&events);
    SettingsBrush brush;
    brush.SetSize(12);
    core->SetBrushSettings(brush);
    Stroke(Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Loop(0.9));
    Stroke(Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Loop(1.1));
    const int count = core->GetHistoryCount();
    const cv::Mat before = Marks();
    events.Take();
    // A painter's failure comes back as an event and not as an exception, so the call itself
    // returns normally. The settings call further down throws instead. In both cases history,
    // stage and marks must be as before.
    SetUpEdges();
    EXPECT_EQ(core->GetHistoryCount(), count);
    EXPECT_EQ(core->GetMaskInfo(-1).state, MaskInfo::STATE_MARKS);
    EXPECT_EQ(Differing(Marks(), before), 0);
    const std::vector<std::string> seen = events.Take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Throw:" + IStatisticsEventHandler::NAME_BACKGROUND_RM), seen.end());
    EXPECT_THROW(ReplaceBackground(Color(0, 0, 0, 0)), PictureCoreException);
    EXPECT_EQ(core->GetHistoryCount(), count);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_FOREGROUND), 0);
}

// The automatic selection on tiny constant models: a map below the threshold finds nothing, one
// above it finds the whole picture.
TEST_F(RemoveBackgroundTest, TheAutomaticSelectionNamesWhatItFound)
{
    // The model to use, the reason expected with the frame event, and the number of history
    // entries the run should add.
    struct Case
    {
        const char* model;
        int reason;
        int entries;
    };
    const Case cases[] = {{"map-0900", IDrawerEventHandler::FRAME_REASON_NOTHING_FOUND, 0},
                          {"map-0902", IDrawerEventHandler::FRAME_REASON_SELECTION_FOUND, 1}};
    // The model that finds nothing comes first, while the document has no selection yet, so
    // HasMarks can tell the two results apart.
    for (const Case& c : cases) {
        const std::string folder = dir.filePath(c.model).toStdString();
        const std::string target =
            Proc::DownloadableResourse::GetResourcePath(folder, Proc::DownloadableResourse::RiriDuzavavid512);
        // The copy does not create folders, so they are made first. The model is then stored under
        // the path where the engine looks for this resource, in a folder separate for each case.
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        std::filesystem::copy_file(std::string(SEGMENTATION_TEST_MODELS_DIR) + "/" + c.model + ".onnx", target);
        Proc::SettingsEffectSegmentation segmentation;
        segmentation.SetAlgorithm(Proc::SettingsEffectSegmentation::Algorithm(0));
        segmentation.SetModelPath(folder);
        SettingsCore settings;
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(segmentation));
        const int count = core->GetHistoryCount();
        events.Take();
        core->ApplyEngineSettings(settings, {});
        const std::vector<std::string> seen = events.Take();
        EXPECT_NE(std::find(seen.begin(), seen.end(), "Frame:" + std::to_string(c.reason)), seen.end()) << c.model;
        EXPECT_EQ(core->GetHistoryCount(), count + c.entries) << c.model;
        EXPECT_EQ(core->HasMarks({Brush::INDEX_SELECT_FOUND}), c.entries == 1) << c.model;
    }
    // After the second model all 240000 pixels of the picture are selected.
    EXPECT_EQ(cv::countNonZero(Selected()), 600 * 400);
}

TEST_F(RemoveBackgroundTest, LassoOutlinesAddAndTakeAwayArea)
{
    using LassoInfoDetails::Lasso;
    // The four corners of a square; the outline closes by itself, without repeating the first
    // corner.
    const auto square = [](int left, int top, int side, bool minus) {
        return Lasso{{{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}}, minus};
    };
    // The argument decides what counts as ready: false is content with outlines, true also wants
    // selected pixels. The last lines of this test separate the two.
    EXPECT_FALSE(core->IsLassoSelectionReady(false)) << "no outline yet";
    LassoInfo lasso(IToolsId::BACKGROUND_REMOVE);
    lasso.lassos = {square(100, 100, 100, false)};
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(lasso), handle);
    // The outline itself belongs to the area: from 100 to 200 there are 101 columns and 101 rows,
    // 10201 pixels in all.
    EXPECT_EQ(cv::countNonZero(Selected()), 101 * 101);
    EXPECT_TRUE(core->IsLassoSelectionReady(true));
    const int id = core->GetShapes(SHAPE_TYPE_LASSO).at(0)->GetId();

    // With the id of the stored shape the call replaces its outlines. The inner square takes away
    // 21 by 21 pixels, because its own edge is taken away too, which leaves 10201 - 441 = 9760.
    lasso.SetId(id);
    lasso.lassos.push_back(square(140, 140, 20, true));
    core->ApplyShape(ShapeInfo(lasso), handle);
    const cv::Mat selected = Selected();
    EXPECT_EQ(cv::countNonZero(selected), 101 * 101 - 21 * 21);
    EXPECT_EQ(selected.at<std::uint8_t>(150, 150), 0);
    EXPECT_EQ(selected.at<std::uint8_t>(120, 120), 255);
    EXPECT_EQ(core->GetMaskInfo(-1).ex.painter->GetToolId(), IToolsId::BACKGROUND_REMOVE);

    // Another tool's outline is no selection of background removal.
    LassoInfo other(IToolsId::EFFECTS);
    other.lassos = {square(300, 300, 50, false)};
    core->ApplyShape(ShapeInfo(other), handle);
    EXPECT_EQ(cv::countNonZero(Selected()), 101 * 101 - 21 * 21);

    // The first undo removes the other tool's outline and the second the minus square, so the full
    // area is back. One more removes the selection itself, and the mask frame is then empty.
    core->Undo();
    core->Undo();
    EXPECT_EQ(cv::countNonZero(Selected()), 101 * 101);
    core->Undo();
    EXPECT_TRUE(Marks().empty());
    EXPECT_FALSE(core->IsLassoSelectionReady(false));

    // A minus outline over the whole area leaves outlines but nothing selected.
    LassoInfo cancelled(IToolsId::BACKGROUND_REMOVE);
    // The minus square runs from 90 to 210 and covers the plus square, which runs from 100 to 200,
    // completely.
    cancelled.lassos = {square(100, 100, 100, false), square(90, 90, 120, true)};
    core->ApplyShape(ShapeInfo(cancelled), handle);
    EXPECT_TRUE(core->IsLassoSelectionReady(false));
    EXPECT_FALSE(core->IsLassoSelectionReady(true));
}

// The outlines the marking tools draw: painted back filled, they cover the selection.
TEST_F(RemoveBackgroundTest, TheSelectionsContoursPaintBackToTheSelection)
{
    MarkThreeStrokes();
    const auto marks = core->GetCurrentImage({-1, 0});
    // Both indices together are the selection, as in Selected. A contour around one of them alone
    // would also follow the border between marked and found pixels.
    const std::vector<std::uint8_t> selecting = {Brush::INDEX_SELECT_FOUND, Brush::INDEX_SELECT_FOREGROUND};
    const auto contours = CoreUtil::FindContours(*marks, selecting, 0);
    ASSERT_FALSE(contours.empty());
    const auto painted = core->CreateMask();
    CoreUtil::PaintContours(contours, *painted, true);
    const cv::Mat selected = Selected();
    // Half a percent of the selected pixels may differ, since an outline is drawn through pixels
    // and need not return each one of them.
    EXPECT_LE(Differing(MatOf(painted), selected), cv::countNonZero(selected) / 200);

    // A ring gives its outer outline and its hole's; filled, the hole stays clear.
    cv::Mat ring(50, 50, CV_8U, cv::Scalar(0));
    // A filled disc of radius 20 with another of radius 8 inside it. The inner one carries an
    // index that is not asked for, so it is a hole for the search although its pixels are not
    // zero.
    cv::circle(ring, {25, 25}, 20, cv::Scalar(Brush::INDEX_SELECT_FOUND), cv::FILLED);
    cv::circle(ring, {25, 25}, 8, cv::Scalar(Brush::INDEX_SELECT_BACKGROUND), cv::FILLED);
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, {50, 50});
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    // Copied row by row, because the rows of a frame may lie farther apart in memory than their 50
    // bytes of pixels.
    for (int y = 0; y < 50; ++y)
        std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), ring.ptr(y), 50);
    EXPECT_EQ(CoreUtil::FindContours(*frame, selecting, 0).size(), 2u);
    EXPECT_EQ(CoreUtil::FindContours(*frame, {Brush::INDEX_SELECT_FOREGROUND}, 0).size(), 0u);
    auto filled = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, {50, 50});
    filled->Fill(Color::Black());
    CoreUtil::PaintContours(CoreUtil::FindContours(*frame, selecting, 3), *filled, true);
    // The centre lies in the hole. The point at column 10 is 15 pixels from the centre, between
    // the radii 8 and 20, so it belongs to the ring.
    EXPECT_EQ(MatOf(filled).at<std::uint8_t>(25, 25), 0);
    EXPECT_EQ(MatOf(filled).at<std::uint8_t>(25, 10), 255);
}

TEST_F(RemoveBackgroundTest, TheCutOutFrameHoldsTheSelectionAsAlpha)
{
    MarkThreeStrokes();
    const auto all = core->GetCutoutFrame({});
    ASSERT_TRUE(all);
    EXPECT_EQ(all->GetPixFmt(), PIX_FMT_BGRA);
    const MaskInfo& info = core->GetMaskInfo(-1);
    // The frame is cut to the box of the selection, whose right end is exclusive, so the width is
    // a plain difference.
    EXPECT_EQ(all->GetFrameInfo().width, info.crop.right - info.crop.left);
    const auto marked = core->GetCutoutFrame({{Brush::INDEX_SELECT_FOREGROUND}});
    ASSERT_TRUE(marked);
    // With the marked pixels alone the box follows the strokes inside the subject and is narrower
    // than the whole selection. An index that no pixel has gives no frame at all.
    EXPECT_LT(marked->GetFrameInfo().width, all->GetFrameInfo().width);
    EXPECT_FALSE(core->GetCutoutFrame({{Brush::INDEX_SELECT_REFINE_EDGE}}));
}

// Applying flattens the cut-out over its background by the straight-alpha rule: over an opaque
// colour, a half-transparent one and transparency (where clear over clear stays all zero).
TEST_F(RemoveBackgroundTest, ApplyingComposesTheCutOutOverTheBackground)
{
    MarkThreeStrokes();
    SetUpEdges();
    const Color colours[] = {Color(0, 0, 255, 255), Color(40, 200, 90, 128), Color(0, 0, 0, 0)};
    for (const Color& colour : colours) {
        SCOPED_TRACE(testing::Message() << "background alpha " << int(colour.a));
        ReplaceBackground(colour);
        const ShapeInfo shape = core->GetShapes(SHAPE_TYPE_FOREGROUND).at(0);
        const cv::Mat cutout = MatOf(core->GetShapeFrame(shape->GetId(), -1));
        const cv::Mat back = MatOf(core->GetCurrentImage());
        // The position is the centre of the cut-out as a fraction of the picture. At 0.5 of 600
        // pixels, a cut-out 340 wide starts at 300 - 170 = 130.
        const cv::Point origin(int(std::lround(shape->GetPosition().x * back.cols - cutout.cols * 0.5)),
                               int(std::lround(shape->GetPosition().y * back.rows - cutout.rows * 0.5)));
        cv::Mat expected = back.clone();
        for (int y = 0; y < cutout.rows; ++y) {
            for (int x = 0; x < cutout.cols; ++x) {
                const cv::Vec4b f = cutout.at<cv::Vec4b>(y, x);
                cv::Vec4b& b = expected.at<cv::Vec4b>(y + origin.y, x + origin.x);
                // The cut-out's alpha counts first and the background fills what it leaves. Two
                // alphas of 128 give 0.502 + 0.502 * 0.498 = 0.752, stored as 192; colours of 200
                // over 40 give (200 * 0.502 + 40 * 0.25) / 0.752, about 147. If both are clear, a
                // is 0 and the division has to be skipped.
                const double af = f[3] / 255.0;
                const double ab = b[3] / 255.0 * (1 - af);
                const double a = af + ab;
                for (int c = 0; c < 3; ++c)
                    b[c] = a > 0 ? cv::saturate_cast<std::uint8_t>((f[c] * af + b[c] * ab) / a) : 0;
                b[3] = cv::saturate_cast<std::uint8_t>(a * 255);
            }
        }
        core->CommitBackground();
        const cv::Mat composed = MatOf(core->GetCurrentImage());
        ASSERT_EQ(composed.size(), expected.size());
        cv::Mat diff;
        cv::absdiff(composed, expected, diff);
        double worst = 0;
        // One channel is needed to search for the extremes, so the four are laid out side by side.
        // Alpha is checked along with the colours.
        cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
        EXPECT_LE(worst, 1);
        // Returns to the state before the flattening, so that the next colour starts with a
        // cut-out that is still separate.
        core->Undo();
    }
}

// An adapted move re-runs the cut-out through ProcessFrame on the source image: each result is a
// foreground record with its frame.
TEST_F(RemoveBackgroundTest, ProcessingTheCutOutGivesAPlacedForegroundWithItsFrame)
{
    // ProcessFrame writes to all three: the photo goes in through `frames` and the cut-out comes
    // back in its place, the records go to `results`, and the effect in `package` is updated. The
    // lambda therefore returns them together.
    const auto run = [this](int adapt, double x) {
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetAdaptValue(adapt);
        effect.SetPositionX(x);
        effect.SetPositionY(0.25);
        SettingsCore package;
        package.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{core->GetSourceImage()};
        std::vector<ShapeInfo> results;
        core->ProcessFrame(results, frames, package, 0);
        return std::make_tuple(results, frames, package);
    };
    {
        const auto [results, frames, package] = run(0, 0.3);
        EXPECT_TRUE(results.empty()) << "nothing is selected yet";
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_FALSE(frames[0]);
    }
    MarkThreeStrokes();
    // Read before the background is replaced, as the current picture is the background from then
    // on.
    const cv::Mat photo = MatOf(core->GetCurrentImage());
    ReplaceBackground(Color(0, 0, 255, 255));
    EXPECT_EQ(Differing(MatOf(core->GetSourceImage()), photo), 0)
        << "the photo the cut-out came from, not the blue background";
    const int id = core->GetShapes(SHAPE_TYPE_FOREGROUND).at(0)->GetId();
    const cv::Mat placed = MatOf(core->GetShapeFrame(id, -1));

    const auto [results, frames, package] = run(0, 0.3);
    ASSERT_EQ(results.size(), 1u);
    const auto* record = results[0]->As<ForegroundInfo>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetId(), id);
    EXPECT_DOUBLE_EQ(record->GetPosition().x, 0.3) << "placed where the caller put it";
    EXPECT_DOUBLE_EQ(record->GetPosition().y, 0.25);
    ASSERT_TRUE(results[0].GetFrame());
    // The record and the list hold the same frame, not two equal ones.
    EXPECT_EQ(results[0].GetFrame(), frames[0]);
    EXPECT_EQ(Differing(MatOf(frames[0]), placed), 0) << "the same cut-out as the placed one";
    const MaskInfo& info = core->GetMaskInfo(-1);
    // The effect in the package reports the centre of the selection's box, while the record above
    // keeps the position 0.3 that the caller gave. The two must not be mixed up.
    const auto& written =
        dynamic_cast<const Proc::SettingsEffectRemoveBackground&>(package.EffectsConst()[0]->GetSettings());
    EXPECT_DOUBLE_EQ(written.GetPositionX(), (info.crop.left + info.crop.right) * 0.5 / 600) << "the box centre";
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_FOREGROUND), 1) << "the document is not touched";
    EXPECT_FALSE(core->GetShape(id, -1).GetFrame()) << "stored records carry no frame";

    // Over a colour there is nothing to adapt to; over an image the adaptation changes colours.
    const auto [overColour, colourFrames, colourPackage] = run(100, 0.3);
    ASSERT_EQ(overColour.size(), 1u);
    EXPECT_EQ(Differing(MatOf(colourFrames[0]), placed), 0);
    ReplaceBackground(Color(0, 0, 0, 0), SKIMAGE_DATA_DIR "/astronaut.png");
    const auto [adapted, adaptedFrames, adaptedPackage] = run(100, 0.3);
    ASSERT_EQ(adapted.size(), 1u);
    const cv::Mat colours = MatOf(adaptedFrames[0]);
    ASSERT_EQ(colours.size(), placed.size());
    EXPECT_GT(Differing(colours, placed), int(colours.total() / 10)) << "matched to the astronaut";
}

// A move or resize of the cut-out is a shape entry over the cut-out's: what the cut-out is
// rendered from again is still the photo, not the background under it.
TEST_F(RemoveBackgroundTest, AResizedCutOutKeepsItsContent)
{
    MarkThreeStrokes();
    const cv::Mat photo = MatOf(core->GetCurrentImage());
    ReplaceBackground(Color(0, 0, 0, 0), SKIMAGE_DATA_DIR "/astronaut.png");
    const ShapeInfo shape = core->GetShapes(SHAPE_TYPE_FOREGROUND).at(0);
    const cv::Mat placed = MatOf(core->GetShapeFrame(shape->GetId(), -1));
    // Both rounds start from the record of the first placement, so the moves and scales do not add
    // up.
    for (const double scale : {1.5, 0.75}) {
        SCOPED_TRACE(scale);
        ForegroundInfo resized = *shape->As<ForegroundInfo>();
        resized.scale = {scale, scale};
        resized.MoveTo(resized.GetPosition().x + 0.05, resized.GetPosition().y + 0.02);
        boost::intrusive_ptr<IRefCountable> handle;
        core->ApplyShape(ShapeInfo(resized), handle);
        EXPECT_EQ(Differing(MatOf(core->GetSourceImage()), photo), 0) << "the photo, not the astronaut";
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetPositionX(resized.GetPosition().x);
        effect.SetPositionY(resized.GetPosition().y);
        effect.SetScaleX(scale);
        effect.SetScaleY(scale);
        SettingsCore package;
        package.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{core->GetSourceImage()};
        std::vector<ShapeInfo> results;
        core->ProcessFrame(results, frames, package, 0);
        ASSERT_EQ(results.size(), 1u) << "the selection is still found";
        ASSERT_TRUE(frames[0]);
        // The frame has the pixels and the size of the first placement although the scale is 1.5
        // or 0.75: scaling is kept in the record and is not worked into the cut-out.
        EXPECT_EQ(Differing(MatOf(frames[0]), placed), 0) << "the same cut-out";
    }
}

// The edge sliders' live preview: a two-input run renders the cut-out anew from the photo and the
// selection, flattened over the background it starts on, and its end places that cut-out.
class CutoutPreviewTest : public RemoveBackgroundTest
{
protected:
    // The base set-up has to come first, because it creates the engine and the picture. The
    // selection is read after the edge stage is set up, so it is the soft alpha that the expected
    // results are worked out from.
    void SetUp() override
    {
        RemoveBackgroundTest::SetUp();
        MarkThreeStrokes();
        SetUpEdges();
        selection = MatOf(core->GetSelectionMask(-1));
    }
    // Needs a placed cut-out, since the position comes from its record; without one `at` throws.
    // ReplaceBackground must therefore have run before Update or Preview.
    Proc::SettingsEffectRemoveBackground Edges(int smooth, int morph, int adapt) const
    {
        // The record lives in the list: keep the list while the record is read.
        const std::vector<ShapeInfo> shapes = core->GetShapes(SHAPE_TYPE_FOREGROUND);
        const auto* record = shapes.at(0)->As<ForegroundInfo>();
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetSmooth(smooth);
        effect.SetMorph(morph);
        effect.SetAdaptValue(adapt);
        effect.SetPositionX(record->GetPosition().x);
        effect.SetPositionY(record->GetPosition().y);
        return effect;
    }
    // Opens the preview run, as the panel's first slider move does.
    void Begin()
    {
        auto painter = SettingsPainterEffectsPackageTwoInput::Create();
        painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
        core->SetPainter(painter);
        core->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    }
    // Valid between Begin and the end or cancelling of the run. It can be called repeatedly, as a
    // slider does while it moves.
    cv::Mat Update(int smooth, int morph, int adapt)
    {
        EffectsSettings settings;
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(Edges(smooth, morph, adapt)));
        // Rendered on the call, so that the preview can be read back at once.
        core->UpdateSettings(settings, true);
        return MatOf(core->GetCurrentImage());
    }
    // A complete run that is cancelled, so several settings can be tried one after another from
    // the same document.
    cv::Mat Preview(int smooth, int morph, int adapt)
    {
        Begin();
        const cv::Mat shown = Update(smooth, morph, adapt);
        core->CancelPaint(0);
        return shown;
    }
    static cv::Mat Alpha(const cv::Mat& bgra)
    {
        cv::Mat alpha;
        cv::extractChannel(bgra, alpha, 3);
        return alpha;
    }
    // The selection's alpha as the effect shapes it, inside the selection's box: OpenCV's
    // dilation or erosion with the 5 x 5 square, `morph` times.
    cv::Mat ShiftedAlpha(int morph) const
    {
        // One round with the 5 by 5 square moves an edge by 2 pixels: a shift of -3 takes 6 pixels
        // off the rim and a shift of 2 adds 4. For 0 the clone stays as it is. The result is then
        // cut to the box of the original selection, so growth stops at the box.
        cv::Mat shifted = selection.clone();
        const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
        if (morph > 0)
            cv::dilate(selection, shifted, square, cv::Point(-1, -1), morph, cv::BORDER_REPLICATE);
        else if (morph < 0)
            cv::erode(selection, shifted, square, cv::Point(-1, -1), -morph, cv::BORDER_REPLICATE);
        cv::Mat expected(selection.size(), CV_8U, cv::Scalar(0));
        const cv::Rect box = cv::boundingRect(selection);
        shifted(box).copyTo(expected(box));
        return expected;
    }
    static int Worst(const cv::Mat& a, const cv::Mat& b)
    {
        cv::Mat diff;
        cv::absdiff(a, b, diff);
        double worst = 0;
        cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
        return int(worst);
    }

    cv::Mat selection;
};

TEST_F(CutoutPreviewTest, ShiftingTheEdgesGrowsAndShrinksTheCutOutAsOpenCvDoes)
{
    // Over a transparent background the flattened preview keeps the cut-out's own alpha. Over an
    // opaque colour its alpha would be 255 throughout and say nothing about the edges.
    ReplaceBackground(Color(0, 0, 0, 0));
    const cv::Mat background = MatOf(core->GetCurrentImage());
    const int position = core->GetHistoryPosition();
    events.Take();
    for (int morph : {-3, -1, 0, 2}) {
        SCOPED_TRACE(testing::Message() << "shift " << morph);
        EXPECT_EQ(Worst(Alpha(Preview(0, morph, 0)), ShiftedAlpha(morph)), 0);
    }
    // Four previews have been cancelled by now. Neither the history nor the picture may show a
    // trace of them.
    EXPECT_EQ(core->GetHistoryPosition(), position) << "a cancelled preview adds no step";
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), background), 0) << "and shows the background again";
    const std::vector<std::string> heard = events.Take();
    EXPECT_NE(
        std::find(heard.begin(), heard.end(), "Shape:" + std::to_string(IDrawerEventHandler::CHANGE_CANVAS_RESET)),
        heard.end())
        << "the placed cut-out, hidden by the preview, shows again";
}

TEST_F(CutoutPreviewTest, BlurringTheEdgesAveragesErosionsAndBlursAsOpenCvDoes)
{
    ReplaceBackground(Color(0, 0, 0, 0));
    for (int smooth : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "blur " << smooth);
        // The selection and `smooth` successive erosions by the 5 x 5 square, averaged, then a
        // Gaussian of deviation 1 over the box with a black rim of 2 pixels.
        const cv::Rect box = cv::boundingRect(selection);
        // Works on the box alone. The sum needs more than a byte per pixel: with a blur of 4, five
        // maps of up to 255 are added.
        cv::Mat step = selection(box).clone();
        cv::Mat sum;
        step.convertTo(sum, CV_32S);
        for (int i = 0; i < smooth; ++i) {
            cv::erode(step, step, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)), cv::Point(-1, -1), 1,
                      cv::BORDER_REPLICATE);
            cv::Mat add;
            step.convertTo(add, CV_32S);
            sum += add;
        }
        cv::Mat average;
        // Near a straight hard edge, the fifth pixel inwards survives two erosions of 2 pixels
        // each but not the third. With a blur of 4 it counts in 3 of 5 maps and gets 255 * 3 / 5 =
        // 153, so the rim becomes a staircase that the Gaussian then smooths.
        sum.convertTo(average, CV_8U, 1.0 / (smooth + 1));
        cv::Mat padded;
        cv::copyMakeBorder(average, padded, 2, 2, 2, 2, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::GaussianBlur(padded, padded, cv::Size(0, 0), 1.0);
        cv::Mat expected(selection.size(), CV_8U, cv::Scalar(0));
        // Leaves the added rim out again, so the result falls back on the box it was taken from.
        padded(cv::Rect(2, 2, box.width, box.height)).copyTo(expected(box));
        const cv::Mat shown = Alpha(Preview(smooth, 0, 0));
        EXPECT_LE(Worst(shown, expected), 2);
        EXPECT_GT(cv::countNonZero((shown > 0) & (shown < 255)), cv::countNonZero((selection > 0) & (selection < 255)))
            << "a wider soft rim than the selection's";
    }
}

TEST_F(CutoutPreviewTest, AdaptingPullsTheCutOutsColoursTowardsTheBackgroundImage)
{
    const std::string file = dir.filePath("back.png").toStdString();
    // A reddish picture in blue, green, red order, whose upper half is random within a range
    // around similar colours. That gives the background both a clear mean colour and some spread.
    cv::Mat warm(400, 600, CV_8UC3, cv::Scalar(30, 90, 220));
    cv::randu(warm(cv::Rect(0, 0, 600, 200)), cv::Scalar(0, 60, 180), cv::Scalar(60, 120, 255));
    ASSERT_TRUE(cv::imwrite(file, warm));
    ReplaceBackground(Color(0, 0, 0, 0), file);
    const cv::Mat plain = Preview(0, 0, 0);
    const cv::Mat adapted = Preview(0, 0, 100);
    // Fully selected pixels alone: at the rim the flattened picture already contains background
    // colour, which would pull the mean towards the target without any adapting.
    const cv::Mat inside = selection == 255;
    EXPECT_EQ(Worst(Alpha(adapted), Alpha(plain)), 0) << "adapting changes colours, not the edges";
    cv::Mat plainBgr;
    cv::Mat adaptedBgr;
    cv::cvtColor(plain, plainBgr, cv::COLOR_BGRA2BGR);
    cv::cvtColor(adapted, adaptedBgr, cv::COLOR_BGRA2BGR);
    const cv::Scalar target = cv::mean(warm);
    // The distance between two mean colours, taken over the channels together. Adapting must
    // shorten it by at least a fifth.
    const double before = cv::norm(cv::mean(plainBgr, inside) - target);
    const double after = cv::norm(cv::mean(adaptedBgr, inside) - target);
    EXPECT_LT(after, before * 0.8) << "the cat's mean colour moves towards the background's";
}

TEST_F(CutoutPreviewTest, ApplyCommitsWhatThePreviewShowedAndUndoGoesBack)
{
    ReplaceBackground(Color(40, 200, 90, 255));
    const cv::Mat background = MatOf(core->GetCurrentImage());
    // Kept as a value, so that its id and frame can still be compared after the later steps.
    const ShapeInfo placed = core->GetShapes(SHAPE_TYPE_FOREGROUND).at(0);
    const cv::Mat placedCutout = MatOf(core->GetShapeFrame(placed->GetId(), -1));
    const int position = core->GetHistoryPosition();
    events.Take();

    Begin();
    // The first values are overtaken by the next update. The run has to end with the last ones, 3
    // and 1, and not add the two up.
    Update(2, 0, 0);
    const cv::Mat shown = Update(3, 1, 0);
    const std::vector<std::string> heard = events.Take();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Shape:" + std::to_string(IDrawerEventHandler::CHANGE_PAINT)),
              heard.end())
        << "the placed cut-out is hidden under the flattened preview";
    EXPECT_GT(Differing(shown, background), 1000);
    core->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
    EXPECT_EQ(core->GetHistoryPosition(), position + 1) << "the slider's release is one step";
    // Ending the run takes the flattened preview away again. What is committed is the new cut-out
    // as a shape, under the id it had before, while the picture below stays the plain background.
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), background), 0) << "the background stays below";
    const ShapeInfo moved = core->GetShapes(SHAPE_TYPE_FOREGROUND).at(0);
    const auto* record = moved->As<ForegroundInfo>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetId(), placed->GetId());
    EXPECT_TRUE(record->IsVisible());
    EXPECT_EQ(std::make_tuple(record->smooth, record->morph, record->adapt), std::make_tuple(3, 1, 0));
    EXPECT_GT(Differing(MatOf(core->GetShapeFrame(moved->GetId(), -1)), placedCutout), 0);
    const auto effect = core->FindEffect(Proc::SettingsEffectRemoveBackground::CLASS_ID);
    ASSERT_TRUE(effect);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectRemoveBackground&>(effect->GetSettings()).GetSmooth(), 3)
        << "the next preview starts from the values applied";

    core->CommitBackground();
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), shown), 0) << "Apply gives what the preview showed";

    // The flattening and the slider's change are one step each, so two undos return to the cut-out
    // as it was first placed.
    core->Undo();
    core->Undo();
    EXPECT_EQ(core->GetHistoryPosition(), position);
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), background), 0);
    EXPECT_EQ(Differing(MatOf(core->GetShapeFrame(placed->GetId(), -1)), placedCutout), 0);
}

TEST_F(CutoutPreviewTest, APreviewWithoutAReplacedBackgroundFailsAndChangesNothing)
{
    const int position = core->GetHistoryPosition();
    Begin();
    EffectsSettings settings;
    // Default settings are used because Edges reads a placed cut-out, and here there is none.
    settings.Effects().push_back(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectRemoveBackground()));
    EXPECT_THROW(core->UpdateSettings(settings, false), PictureCoreException);
    // The run is ended as usual after the failed update. As nothing was rendered, it must not
    // leave a step.
    core->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
    EXPECT_EQ(core->GetHistoryPosition(), position);
}

} // namespace
} // namespace Zantro::PictureCore::Test
