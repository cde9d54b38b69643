// The automatic red-eye and glare removal on the real engine and the real face detector: every
// face of the photo in one entry, the detection tip, and the missing or damaged model.
#include "RetouchParams.h"
#include "RetouchTestSupport.h"

#include "../FacesCache.h"
#include "../GlareRemoveSetting.h"
#include "../RedEyeSetting.h"
#include "../UI/IControlPane.h"

#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <TestSupport/CancelledProgress.h>

#include <QTimer>
#include <QToolButton>

#include <opencv2/imgproc.hpp>

namespace Zantro::Varnel::VarnelRetouch::Test {
namespace {

using Zantro::Testing::CancelledProgress;
using Zantro::Testing::WaitUntil;

// Compared letter by letter with the tip's text, so a change of wording in the retouch has to be
// made here too.
const QString WAITING = "Please wait while faces are being detected.";
const QString FAILED = "Face recognition failed. Please use the manual mode";

// Makes the two automatic retouches on the open photo and works them through the button in their
// control pane. A test opens its photo first, then makes one retouch, whose paint mode is active
// when the helper returns.
class AutomaticTest : public RetouchTest
{
protected:
    RedEyeSetting& RedEye()
    {
        auto& setting = Make<RedEyeSetting>(
            Params(RetouchConstants::RED_EYES, {&PaintTools::RETOUCH_REDEYE_BRUSH}, 40, 100, 15, 100, 0),
            PictureCore::EffectSettingsList{
                PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorReduce())});
        Activate(PaintTools::RETOUCH_REDEYE_BRUSH);
        return setting;
    }

    GlareRemoveSetting& Glare()
    {
        auto& setting = Make<GlareRemoveSetting>(
            Params(RetouchConstants::GLARE_REMOVE, {&PaintTools::RETOUCH_GLARE_REMOVE}, 50, 100, 15, 100, 0));
        Activate(PaintTools::RETOUCH_GLARE_REMOVE);
        return setting;
    }

    // Finds the button by its object name and gives null when the pane has none, which
    // PressAutomatic checks before the click.
    static QToolButton* AutomaticButton(const IRetouchSetting& setting)
    {
        return setting.GetControlPane()->findChild<QToolButton*>(QStringLiteral("processAutomaticallyButton"));
    }

    // Presses the automatic button and waits until the detection has run.
    void PressAutomatic(AutomaticallySetting& setting)
    {
        // An ASSERT in here leaves just this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop their own test as well.
        QToolButton* button = AutomaticButton(setting);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        // The retouch is not transparent for the UI while it detects, so the return of that state
        // marks the end, whether faces were found, the model failed or the user cancelled.
        ASSERT_TRUE(WaitUntil([&] { return setting.IsTransparentForUI(); }, 30000));
        Settle();
    }

    // Reports a missing mask with EXPECT, as ASSERT cannot be used in a function that returns a
    // value. The empty picture returned then fails the caller's size check. The clone gives the
    // caller pixels of its own.
    static cv::Mat
    MaskOf(const boost::intrusive_ptr<const PictureCore::IPictureCoreDrawerPainter::HistoryStroke>& stroke)
    {
        EXPECT_TRUE(stroke && stroke->GetMask());
        if (!stroke || !stroke->GetMask())
            return {};
        return MatOf(boost::const_pointer_cast<Proc::IDataVideo>(stroke->GetMask())).clone();
    }
};

TEST_F(AutomaticTest, RedEyesOfTwoFacesAreTreatedInOneEntryOverAMaskOfFourFilledEyes)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
    RedEyeSetting& redEye = RedEye();
    EXPECT_TRUE(redEye.IsDownloadable());
    EXPECT_EQ(redEye.GetResourceName(), "FaceDetectionDLib");
    ASSERT_NO_FATAL_FAILURE(PressAutomatic(redEye));
    ASSERT_EQ(Position(), 1) << "one entry for both faces";
    const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(-1);
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::RED_EYES, entry));
    // The recorded entry carries the automatic mode, while the live painter checked next still has
    // the brush's.
    EXPECT_EQ(drawer->GetPaintSettings(-1)->GetPaintModeName(), RetouchConstants::AUTOMATIC_RECOGNITION);
    EXPECT_EQ(drawer->GetPainter()->GetPaintModeName(), PaintTools::RETOUCH_REDEYE_BRUSH)
        << "the brush's own clicks keep their mode";
    EXPECT_TRUE(TipText().isEmpty()) << TipText().toStdString();

    const cv::Mat mask = MaskOf(drawer->GetHistoryStroke(-1));
    ASSERT_EQ(mask.size(), original.size());
    cv::Mat labels, stats, centres;
    // Label 0 is the background, so four eyes give a count of 5 and the loops below start at 1.
    const int count = cv::connectedComponentsWithStats(mask > 0, labels, stats, centres, 8);
    ASSERT_EQ(count - 1, 4) << "four eyes";
    int left = 0;
    for (int i = 1; i < count; ++i) {
        const cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                           stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        // Adds 1 for a box that ends in the left copy of the photo, which is 300 wide: x 120 with
        // width 30 ends at 150 and counts, x 420 does not.
        left += box.x + box.width <= 300;
        // Filled, not outlined: most of the eye's box is marked.
        EXPECT_GT(stats.at<int>(i, cv::CC_STAT_AREA), box.area() / 3) << i;
        EXPECT_GT(box.width, 8) << i;
    }
    EXPECT_EQ(left, 2) << "two eyes in each face";
    // The eyes of the two copies lie one crop width apart.
    std::vector<cv::Point> eyes;
    for (int i = 1; i < count; ++i)
        eyes.emplace_back(int(centres.at<double>(i, 0)), int(centres.at<double>(i, 1)));
    // Labels do not follow the order from left to right. Once sorted by x, entries 0 and 1 are the
    // left face's eyes and 2 and 3 the right one's, so 0 pairs with 2 and 1 with 3.
    std::sort(eyes.begin(), eyes.end(), [](const cv::Point& a, const cv::Point& b) { return a.x < b.x; });
    EXPECT_NEAR(eyes[2].x - eyes[0].x, 300, 3);
    EXPECT_NEAR(eyes[3].x - eyes[1].x, 300, 3);

    // Nothing outside the eyes changed.
    cv::Mat diff;
    cv::absdiff(Image(), original, diff);
    cv::Mat channels[4];
    cv::split(diff, channels);
    // The comparison gives 255 outside the mask and 0 inside, so what is left are colour
    // differences outside the eyes. The fourth channel is not looked at.
    EXPECT_EQ(cv::countNonZero((channels[0] | channels[1] | channels[2]) & (mask == 0)), 0);

    // The newest entry is the automatic stroke: a second press does not treat the eyes twice.
    AutomaticButton(redEye)->click();
    Settle();
    EXPECT_EQ(Position(), 1);
    redEye.Reset();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0) << "reset restores the photo byte for byte";
}

TEST_F(AutomaticTest, ASecondPressWhileDetectingIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
    RedEyeSetting& redEye = RedEye();
    AutomaticButton(redEye)->click();
    EXPECT_FALSE(redEye.IsTransparentForUI()) << "the panel disables the retouch while it detects";
    EXPECT_EQ(TipText(), WAITING);
    // Calls the slot itself, so that the refusal has to come from the setting and not from a
    // disabled button that swallows the click.
    redEye.OnProcessAutomatically();
    ASSERT_TRUE(WaitUntil([&] { return redEye.IsTransparentForUI(); }, 30000));
    // A condition that never holds just turns the event loop for 300 ms, time for a second
    // treatment to show up if one had been queued.
    WaitUntil([] { return false; }, 300);
    EXPECT_EQ(Position(), 1) << "one treatment";

    // Known faces paint at once, without the waiting tip.
    controller->GetUndoEngine()->Undo();
    Settle();
    ASSERT_EQ(Position(), 0);
    // Undoing the treatment takes back the entry but keeps the faces, which is what lets the next
    // call paint without a search.
    ASSERT_TRUE(FacesCache::GetCache().IsValidFor(*controller));
    redEye.OnProcessAutomatically();
    // Read without any wait: with known faces the entry is there when the call returns.
    EXPECT_EQ(Position(), 1);
    EXPECT_NE(TipText(), WAITING);
}

TEST_F(AutomaticTest, APhotoWithoutFacesShowsTheFailureForThreeSecondsAndRecordsNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(SKIMAGE_DATA_DIR "/chelsea.png"));
    RedEyeSetting& redEye = RedEye();
    AutomaticButton(redEye)->click();
    EXPECT_EQ(TipText(), WAITING);
    ASSERT_TRUE(WaitUntil([&] { return TipText() == FAILED; }, 30000)) << TipText().toStdString();
    EXPECT_EQ(Position(), 0) << "no entry";
    EXPECT_EQ(Differing(Image(), original), 0);
    // Together the two waits bracket the three seconds: the tip must outlast the first 1.5 s, then
    // be gone within another 6 s, which leaves room for a slow machine.
    EXPECT_FALSE(WaitUntil([&] { return TipText() != FAILED; }, 1500)) << "shown for a while";
    EXPECT_TRUE(WaitUntil([&] { return TipText().isEmpty(); }, 6000)) << "and gone after its three seconds";
}

TEST_F(AutomaticTest, GlareOfTwoFacesIsOneEntryOfTwoRemovalsThatResetTakesBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
    GlareRemoveSetting& glare = Glare();
    ASSERT_NO_FATAL_FAILURE(PressAutomatic(glare));
    ASSERT_EQ(Position(), 1);
    EXPECT_GT(Differing(Image(), original), 50) << "the shine of the faces is toned down";
    const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(-1);
    EXPECT_EQ(entry.GetPackageName(), PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    EXPECT_EQ(entry.GetPresetName(), RetouchConstants::GLARE_REMOVE);
    // The entry holds one effect for each face, and each effect carries the face it was made for,
    // so the two lists can be compared index by index.
    const auto& faces = FacesCache::GetCache().GetDetection().GetFaces();
    ASSERT_EQ(faces.size(), 2u);
    ASSERT_EQ(entry.EffectsConst().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(
            dynamic_cast<const Proc::SettingsEffectAutoGlareRemove&>(entry.EffectsConst()[i]->GetSettings()).GetFace(),
            faces[i])
            << "in the cache's order";

    // A second run joins the same edit: reset goes back before the first.
    glare.OnProcessAutomatically();
    Settle();
    // Here a repeated run is recorded, unlike the second press of the red-eye test. Reset
    // therefore has two entries to take back, from position 2 to 0.
    ASSERT_EQ(Position(), 2);
    EXPECT_TRUE(glare.HasChanges());
    glare.Reset();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0);
    EXPECT_EQ(Position(), 0);
}

TEST_F(AutomaticTest, TheWindowGoesOnWhileTheGlareIsRemovedAndTheSameResultComesAsOneEntry)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
    GlareRemoveSetting& glare = Glare();
    ASSERT_NO_FATAL_FAILURE(PressAutomatic(glare));
    const cv::Mat first = Image().clone();
    controller->GetUndoEngine()->Undo();
    Settle();
    ASSERT_EQ(Position(), 0);

    // The faces are known now, so the press removes the glare at once; the window's own timer
    // must keep firing meanwhile.
    int ticks = 0;
    QTimer tick;
    // An interval of 0 fires on every turn of the event loop, so the count tells whether the loop
    // turned at all.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start();
    glare.OnProcessAutomatically();
    // Read before anything else can turn the event loop; a Settle in between would add ticks that
    // say nothing about the removal.
    const int during = ticks;
    tick.stop();
    EXPECT_GT(during, 0) << "the window's event loop ran while the glare was removed";
    EXPECT_EQ(Position(), 1) << "one entry, there once the press returns";
    EXPECT_EQ(Differing(Image(), first), 0) << "the same picture as the first removal";
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0) << "one undo takes it all back";
}

TEST_F(AutomaticTest, ACancelledUnglareLeavesThePhotoTheHistoryAndThePanelAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
    GlareRemoveSetting& glare = Glare();
    // Kept so that the runs between the cancelled ones can have the normal progress display back.
    const auto idle = controller->GetProgressController();
    const boost::intrusive_ptr<CancelledProgress> cancelled(new CancelledProgress);
    // What has to hold after a cancel in either phase. The step count shows that the work did
    // reach the progress display, so an untouched photo is not just a run that never began.
    const auto expectAsBefore = [&](const char* when) {
        EXPECT_GT(cancelled->steps, 0) << when << ": the work reports its steps, so the display offers Cancel";
        EXPECT_EQ(Position(), 0) << when << ": no entry";
        EXPECT_EQ(Differing(Image(), original), 0) << when;
        EXPECT_FALSE(glare.HasChanges()) << when;
        EXPECT_TRUE(glare.IsTransparentForUI()) << when;
        EXPECT_TRUE(AutomaticButton(glare)->isEnabled()) << when;
        EXPECT_TRUE(TipText().isEmpty()) << when << ": " << TipText().toStdString();
    };

    // Cancel while the faces are searched for: nothing is found, and nothing is said to have failed.
    controller->SetProgressController(cancelled);
    ASSERT_NO_FATAL_FAILURE(PressAutomatic(glare));
    expectAsBefore("while detecting");
    EXPECT_FALSE(FacesCache::GetCache().IsValidFor(*controller)) << "the next press searches again";

    controller->SetProgressController(idle);
    // One full run in between gives the picture to compare with at the end and fills the faces
    // cache; the undo then leaves the photo untreated with its faces known.
    ASSERT_NO_FATAL_FAILURE(PressAutomatic(glare));
    ASSERT_EQ(Position(), 1);
    const cv::Mat treated = Image().clone();
    controller->GetUndoEngine()->Undo();
    Settle();
    ASSERT_EQ(Position(), 0);
    ASSERT_TRUE(FacesCache::GetCache().IsValidFor(*controller));

    // Cancel while the glare of the known faces is removed.
    cancelled->steps = 0;
    controller->SetProgressController(cancelled);
    // With the faces cached no search runs, so the steps counted from zero now come from the
    // removal.
    glare.OnProcessAutomatically();
    Settle();
    expectAsBefore("while removing the glare");

    // And the next press runs to its end, as the first did.
    controller->SetProgressController(idle);
    glare.OnProcessAutomatically();
    Settle();
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(Differing(Image(), treated), 0);
    EXPECT_TRUE(glare.HasChanges());
}

TEST_F(AutomaticTest, WithoutTheModelTheButtonIsOffAndADamagedModelFails)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
    RedEyeSetting& redEye = RedEye();
    // The path names a file that does not exist, which turns the button off; the slot is then
    // called directly to show that it refuses as well.
    redEye.SetResourcePath((Folder() + "/absent.dat").toStdString());
    EXPECT_FALSE(AutomaticButton(redEye)->isEnabled());
    redEye.OnProcessAutomatically();
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(TipText().isEmpty()) << "no detection, no tip";
    EXPECT_FALSE(FacesCache::GetCache().IsValidFor(*controller));
    EXPECT_EQ(Position(), 0);

    const QString corrupt = Folder() + "/corrupt.dat";
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a landmark model");
    // Closed before the path is handed over, so that the bytes are on disk when the detector reads
    // them.
    file.close();
    redEye.SetResourcePath(corrupt.toStdString());
    // The file exists, so the button is enabled again and a detection starts. The damage shows
    // when the model is loaded, and the user gets the failure tip.
    ASSERT_NO_FATAL_FAILURE(PressAutomatic(redEye));
    EXPECT_EQ(TipText(), FAILED);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Differing(Image(), original), 0);
}

} // namespace
} // namespace Zantro::Varnel::VarnelRetouch::Test
