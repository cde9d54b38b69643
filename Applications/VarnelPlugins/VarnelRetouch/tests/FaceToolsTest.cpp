/*
 * Checks how the faces of a photo are found, kept and chosen, and how the face retouches use them.
 * The first tests fill the cache by hand or call static functions and need no detector. Those
 * after them make settings outside any panel, and the last ones click through the retouch tab. The
 * settings share the cache behind FacesCache::GetCache, whose faces belong to one controller, so
 * validity is asked for a given controller. Activating a paint mode starts a search that ends
 * later, so tests turn the event loop with WaitUntil until a state, a tip or the cache shows the
 * outcome.
 */
#include "RetouchParams.h"
#include "RetouchTestSupport.h"

#include "../ColorBrushSetting.h"
#include "../DrawingTools/DrawingToolFaceEffects.h"
#include "../FaceToolsSettings.h"
#include "../FacesCache.h"
#include "../GlareRemoveSetting.h"
#include "../RetouchConstants.h"
#include "../UI/IControlPane.h"
#include "../UI/RetouchList.h"
#include "../UI/RetouchToolsWidget.h"

#include <VarnelUtil/DrawingTools/tests/Fakes.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBar.h>

#include <Interfaces/PaintTools.h>

#include <CoreIface/RefCounted.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsEffectFacePackage.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace Zantro::Varnel::VarnelRetouch::Test {
namespace {

using PictureCore::IDrawerEventHandler;
using PictureCore::IToolsId;
using Zantro::Testing::WaitUntil;

// The last two columns are the tool's own flag and the expected answer. Crop, rotate and
// background removal drop the faces with the flag off, and so do opening, a history reset and a
// restored session under the retouch tool. Elsewhere the flag counts for undo and redo: adjust
// with undo and true gives true, while denoise with apply and true gives false.
TEST(FacesCacheTest, EditsThatMayMoveTheFacesDropThem)
{
    struct Case
    {
        int toolId;
        int reason;
        bool toolResetsFaces;
        bool reset;
    };
    const Case cases[] = {
        {IToolsId::CROP, IDrawerEventHandler::FRAME_REASON_APPLY, false, true},
        {IToolsId::ROTATE, IDrawerEventHandler::FRAME_REASON_PAINT, false, true},
        {IToolsId::BACKGROUND_REMOVE, IDrawerEventHandler::FRAME_REASON_NONE, false, true},
        {IToolsId::ADJUST, IDrawerEventHandler::FRAME_REASON_APPLY, false, false},
        {IToolsId::RETOUCH, IDrawerEventHandler::FRAME_REASON_PAINT, false, false},
        {IToolsId::DENOISE, IDrawerEventHandler::FRAME_REASON_APPLY, true, false},
        {IToolsId::ADJUST, IDrawerEventHandler::FRAME_REASON_UNDO, true, true},
        {IToolsId::ADJUST, IDrawerEventHandler::FRAME_REASON_REDO, true, true},
        {IToolsId::ADJUST, IDrawerEventHandler::FRAME_REASON_UNDO, false, false},
        {IToolsId::RETOUCH, IDrawerEventHandler::FRAME_REASON_OPEN, false, true},
        {IToolsId::RETOUCH, IDrawerEventHandler::FRAME_REASON_HISTORY_RESET, false, true},
        {IToolsId::RETOUCH, IDrawerEventHandler::FRAME_REASON_SESSION_RESTORED, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacesCache::ResetsFaces(c.toolId, c.reason, c.toolResetsFaces), c.reset)
            << c.toolId << " " << c.reason << " " << c.toolResetsFaces;
}

// The faces belong to the open image itself, not to an address: an image opened where a closed
// one's controller lived, handing out the closed one's drawer, starts without faces.
TEST(FacesCacheTest, AnImageOpenedWhereAClosedOneLivedNeverGetsItsFaces)
{
    FacesCache::Cache& cache = FacesCache::GetCache();
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer(new Varnel::Test::FakeDrawer);
    // Raw, aligned bytes on the stack, so that two controllers can be built one after the other at
    // exactly the same address, which the heap would not promise.
    alignas(Varnel::Test::FakeController) unsigned char storage[sizeof(Varnel::Test::FakeController)];
    // Destroyed in place, so that the next image takes the same address.
    const auto Open = [&] {
        // The deleter runs the destructor and frees nothing, since the bytes are not from the
        // heap. The shared pointer's control block is allocated apart, so each call starts a new
        // ownership even at a reused address.
        return std::shared_ptr<IWorkspaceController>(new (storage) Varnel::Test::FakeController(drawer),
                                                     [](IWorkspaceController* c) { c->~IWorkspaceController(); });
    };
    std::shared_ptr<IWorkspaceController> closed = Open();
    const IWorkspaceController* const address = closed.get();
    const auto other = std::make_shared<Varnel::Test::FakeController>(drawer);
    cache.SetFaces({Proc::Face()}, closed);
    EXPECT_TRUE(cache.IsValidFor(*closed));
    EXPECT_FALSE(cache.IsValidFor(*other)) << "another open image of the same drawer";
    // Has to destroy the first controller before the next is built in its bytes. That works
    // because the cache does not own the controller; a strong reference in it would keep the old
    // object alive here.
    closed.reset();
    const std::shared_ptr<IWorkspaceController> next = Open();
    // Without equal addresses the check after it would prove nothing.
    ASSERT_EQ(next.get(), address);
    EXPECT_FALSE(cache.IsValidFor(*next));
    // An empty list is a result as well: the cache is then valid and says that the image has no
    // faces.
    cache.SetFaces({}, next);
    EXPECT_TRUE(cache.IsValidFor(*next)) << "its own faces";
    cache.Clear();
    EXPECT_FALSE(cache.IsValidFor(*next));
}

// The result is an index into the list, or -1 when there is nothing to choose: an empty list, or a
// frame whose two corners coincide.
TEST(FaceChoiceTest, TheLongestDiagonalWinsAndTheEarlierOfEqualOnes)
{
    EXPECT_EQ(DrawingToolFaceEffects::LargestFace({}), -1);
    EXPECT_EQ(DrawingToolFaceEffects::LargestFace({QRect(QPoint(5, 5), QPoint(5, 5))}), -1) << "a zero diagonal";
    // Squared diagonals are 10² + 10² = 200, 30² + 5² = 925 and again 200, so the flat, wide frame
    // at index 1 wins.
    EXPECT_EQ(
        DrawingToolFaceEffects::LargestFace({QRect(QPoint(0, 0), QPoint(10, 10)), QRect(QPoint(0, 0), QPoint(30, 5)),
                                             QRect(QPoint(50, 50), QPoint(60, 60))}),
        1);
    // The corners lie 3 by 4 and 4 by 3 apart, so both diagonals are 5 and the first one stays
    // chosen.
    EXPECT_EQ(
        DrawingToolFaceEffects::LargestFace({QRect(QPoint(0, 0), QPoint(3, 4)), QRect(QPoint(10, 10), QPoint(14, 13))}),
        0)
        << "equal diagonals: the earlier";
}

// An eye-widening retouch of its own on the open photo, outside any panel.
class FaceSettingTest : public RetouchTest
{
protected:
    // The fixture keeps the setting, so the reference serves until the test clears `settings`.
    FaceToolsSettings& EyeWidening()
    {
        return Make<FaceToolsSettings>(
            Params(RetouchConstants::EYE_WIDENING, {&PaintTools::RETOUCH_EYE_WIDENING}, 40, 25, 0, 100, 2),
            PictureCore::EffectSettingsList{
                PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEyeExtending())},
            nullptr);
    }
};

// One setting goes through all rows. Each row opens its photo, names a model, activates the
// retouch, waits for the detection to end, runs its extra steps and then compares state and tip.
TEST_F(FaceSettingTest, TheDetectionStatesAndTheirTips)
{
    using S = FaceToolsSettings;
    auto& setting =
        Make<S>(Params(RetouchConstants::EYE_WIDENING, {&PaintTools::RETOUCH_EYE_WIDENING}, 40, 25, 0, 100, 2),
                PictureCore::EffectSettingsList{
                    PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEyeExtending())},
                nullptr);
    const QString corrupt = Folder() + "/corrupt.dat";
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a landmark model");
    file.close();
    const QString astronaut = SKIMAGE_DATA_DIR "/astronaut.png";
    const QString chelsea = SKIMAGE_DATA_DIR "/chelsea.png";
    const QString pair;
    const QString found = "The face has been successfully found.";
    const QString choose = "Please choose the face you want to retouch.";
    const struct
    {
        const char* what;
        // Refers to the strings declared above, which outlive the table.
        const QString& photo;
        QString model;
        // Run in order once the detection has come to rest and before the state and the tip are
        // checked.
        std::vector<std::function<void(S&)>> then;
        int state;
        QString tip;
    } rows[] = {
        {"one face", astronaut, {}, {}, S::OneFace, found},
        {"two faces", pair, {}, {}, S::SeveralFaces, choose},
        {"no face",
         chelsea,
         {},
         {},
         S::NoFaces,
         "No faces has been detected on this photo. Please try another picture."},
        {"a damaged model",
         astronaut,
         corrupt,
         {},
         S::DetectionFailed,
         "Downloadable resource file corrupted. Check your internet connection, restart program and try again"},
        {"a missing model", astronaut, Folder() + "/absent.dat", {}, S::Idle, {}},
        {"the canvas tool goes",
         astronaut,
         {},
         {[](S& s) {
             // With 0 the setting becomes Inactive and its tip goes, although a face had been
             // found.
             s.UpdateFaceChoiceTip(0);
         }},
         S::Inactive,
         {}},
        {"the retouch is closed",
         astronaut,
         {},
         {[](S& s) {
             // Closing the retouch ends in the same state as losing the canvas tool, by another
             // call.
             s.OnActivated(0);
         }},
         S::Inactive,
         {}},
        {"the pointer leaves the image",
         pair,
         {},
         {[](S& s) {
             // With 2 the tip alone goes; the state stays SeveralFaces, so the choice is still
             // open.
             s.UpdateFaceChoiceTip(2);
         }},
         S::SeveralFaces,
         {}},
        {"and comes back",
         pair,
         {},
         {[](S& s) { s.UpdateFaceChoiceTip(2); },
          [](S& s) {
              // With 1 the request to choose comes back after the 2 before it had hidden it.
              s.UpdateFaceChoiceTip(1);
          }},
         S::SeveralFaces,
         choose},
        {"one face among none to choose",
         astronaut,
         {},
         {[](S& s) {
             // The same 1 leaves the found text standing, because a single face needs no choice.
             s.UpdateFaceChoiceTip(1);
         }},
         S::OneFace,
         found},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Closes the retouch of the row before, so that the Activate further down opens it anew.
        paintTools->ActivateMode(PaintTools::EMPTY);
        if (row.photo.isEmpty())
            ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
        else
            ASSERT_NO_FATAL_FAILURE(OpenPhoto(row.photo));
        // The controller and the model path go in before the activation, because that is what
        // starts the detection.
        setting.SetWorkspaceController(controller);
        setting.SetResourcePath(row.model.toStdString());
        Activate(PaintTools::RETOUCH_EYE_WIDENING);
        // Idle is also the state before any detection, so there is no change to wait for. The 400
        // ms give a detection started by mistake the time to show.
        if (row.state == S::Idle)
            WaitUntil([] { return false; }, 400);
        else
            ASSERT_TRUE(WaitUntil(
                [&] { return setting.GetDetectionState() != S::Idle && setting.GetDetectionState() != S::Detecting; },
                30000));
        for (const auto& step : row.then)
            step(setting);
        EXPECT_EQ(setting.GetDetectionState(), row.state);
        EXPECT_EQ(TipText(), row.tip);
    }
}

TEST_F(FaceSettingTest, OverlappingFramesGiveTheEarlierFaceAndIndicesOutsideChooseNone)
{
    FaceToolsSettings& setting = EyeWidening();
    // Builds a face whose features are all blank and whose frame alone has meaning, which is
    // enough for choosing by size or by click.
    const auto FaceIn = [](int x1, int y1, int x2, int y2) {
        using F = Proc::Face;
        const F::FaceItemBase none;
        return F(F::Outline(none), F::Eyebrows(none, none), F::Nose(none, none),
                 F::Eyes(F::Eye(none, F::Pupil()), F::Eye(none, F::Pupil())), F::Mouth(none, none),
                 {{x1, y1}, {x2, y2}});
    };
    // Two frames of 200 by 200 that share the square from 100 to 250. Stored before the
    // activation, they spare the test a detector run.
    FacesCache::GetCache().SetFaces({FaceIn(50, 50, 250, 250), FaceIn(100, 100, 300, 300)}, controller);
    Activate(PaintTools::RETOUCH_EYE_WIDENING);
    ASSERT_EQ(setting.GetDetectionState(), FaceToolsSettings::SeveralFaces) << "the cached faces, at once";
    EXPECT_EQ(setting.GetActiveFace(), 0) << "equal diagonals: the earlier";
    const auto ClickAt = [this](const QPointF& p) {
        Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Click(p);
    };
    // 280 lies beyond the first frame's end at 250 but before the second's at 300.
    ClickAt({280, 280});
    EXPECT_EQ(setting.GetActiveFace(), 1) << "inside the second frame only";
    // 150 lies in both frames. The choice stood at 1, so the return to 0 shows that the earlier
    // face wins and not the one chosen last.
    ClickAt({150, 150});
    EXPECT_EQ(setting.GetActiveFace(), 0) << "inside both: the earlier";
    ClickAt({20, 400});
    EXPECT_EQ(setting.GetActiveFace(), 0) << "outside every frame keeps the choice";

    // Indices come from stored history and may name a face the list lacks.
    for (const int index : {2, -2, 1000}) {
        // With two faces the valid indices are 0 and 1. The tries are the first one past the end,
        // one below the -1 that means no face, and one far outside; each has to leave -1.
        setting.SetActiveFace(index);
        EXPECT_EQ(setting.GetActiveFace(), -1) << index;
    }
}

TEST_F(FaceSettingTest, TheCacheHearsOnlyItsCurrentControllerAndNoneOnceGone)
{
    FaceToolsSettings& setting = EyeWidening();
    const std::shared_ptr<IWorkspaceController> first = controller;
    const QString copy = Folder() + "/second.png";
    // Gives the second controller a file of its own, so that two images are open side by side.
    ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/astronaut.png", copy));
    const auto second = WorkspaceController::Create(provider, ioPath(copy.toStdString()), "");
    ASSERT_TRUE(second);
    // From here on the setting belongs to the second image, while `first` keeps the earlier
    // controller alive to send its own events.
    setting.SetWorkspaceController(second);
    const auto ResetHistory = [](IWorkspaceController& owner) {
        // Puts an entry into the history first, so that the reset has something to drop.
        owner.GetVarnelDrawer()->ApplyEffect(
            PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEyeExtending()), {});
        owner.GetUndoEngine()->Reset(PictureCore::ResetSettings(0));
        Settle();
    };
    // An empty list makes the cache valid without a detector, and losing that validity is the sign
    // that an event reached it.
    FacesCache::GetCache().SetFaces({}, second);
    ResetHistory(*first);
    EXPECT_TRUE(FacesCache::GetCache().IsValidFor(*second)) << "the previous image's reset does not reach the cache";
    ResetHistory(*second);
    EXPECT_FALSE(FacesCache::GetCache().IsValidFor(*second)) << "the current image's does";

    // Destroys the setting, so `setting` must not be used below this line.
    settings.clear();
    // Filled again, since the reset just before had emptied the cache; otherwise the last check
    // could not tell a heard event from an unheard one.
    FacesCache::GetCache().SetFaces({}, second);
    ResetHistory(*second);
    EXPECT_TRUE(FacesCache::GetCache().IsValidFor(*second)) << "a destroyed setting hears nothing";
}

TEST_F(FaceSettingTest, ADetectionWhoseImageWentAwayFails)
{
    FaceToolsSettings& setting = EyeWidening();
    Activate(PaintTools::RETOUCH_EYE_WIDENING);
    // Takes the image away right after the activation asked for its faces. The search must end as
    // failed instead of waiting for ever, and must not store faces for the old controller.
    setting.SetWorkspaceController({});
    ASSERT_TRUE(WaitUntil([&] { return setting.GetDetectionState() == FaceToolsSettings::DetectionFailed; }, 5000));
    EXPECT_FALSE(FacesCache::GetCache().IsValidFor(*controller));
}

// The image's progress display as a face search sees it: whether the detector has begun its
// steps, and whether Cancel is pressed. While `held`, the detector waits at its first question.
class SearchProgress : public RefCounted<Core::IProgressController>
{
public:
    explicit SearchProgress(bool cancelled, bool hold = false) : held(hold), cancelled(cancelled) {}
    void Notify(NotifyEvent) override {}
    // A maximum above zero is taken as the sign that the detector has steps to do; a call with 0
    // does not count as a beginning.
    void SetMaximum(long long maximum) override
    {
        if (maximum > 0)
            begun = true;
    }
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override
    {
        // Holds back the detector's thread but lets the window's thread through. The timer that
        // clears `held` runs on the window's thread, so waiting there would never end.
        while (held && QThread::currentThread() != qApp->thread())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return cancelled;
    }
    // Atomic, because the detector's thread and the test's thread both use these while the search
    // runs.
    std::atomic<bool> begun{false};
    std::atomic<bool> held;
    std::atomic<bool> cancelled;
};

// Choosing a face retouch or a make-up colour on a photo whose faces are not known yet searches
// for them beside the window: its event loop goes on while the detector runs, behind the waiting
// tip, and the face is found. Cancel in the progress display leaves the faces unknown and tells
// of no failure.
TEST_F(FaceSettingTest, TheWindowGoesOnWhileARetouchSearchesForTheFaces)
{
    const QString waiting = QString::fromUtf8(FacesCache::DETECTING_TIP);
    const struct
    {
        const char* what;
        std::function<void()> choose;
    } rows[] = {
        {"eye widening",
         [this] {
             EyeWidening();
             Activate(PaintTools::RETOUCH_EYE_WIDENING);
         }},
        {"lipstick",
         [this] {
             Make<ColorBrushSetting>(LipstickParams(), true);
             Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
         }},
    };
    const QString photo = Folder() + "/astronaut.png";
    for (const auto& row : rows) {
        for (const bool cancel : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (cancel ? ", cancelled" : ""));
            paintTools->ActivateMode(PaintTools::EMPTY);
            ASSERT_NO_FATAL_FAILURE(OpenPhoto(photo));
            // Made anew for each run, so that `begun` starts as false, and set on the controller
            // before the retouch is chosen so that the search reports to it.
            const boost::intrusive_ptr<SearchProgress> progress(new SearchProgress(cancel));
            controller->SetProgressController(progress);
            int during = 0;
            bool behindTip = true;
            QTimer tick;
            tick.setInterval(0);
            // Counts the turns of the event loop that fall between the detector's first steps and
            // the arrival of the faces. Turns before or after that would say nothing about a
            // blocked window.
            QObject::connect(&tick, &QTimer::timeout, [&] {
                if (!progress->begun || FacesCache::GetCache().IsValidFor(*controller))
                    return;
                ++during;
                // Once false it stays false, so a tip that vanishes for a single turn is still
                // noticed.
                behindTip = behindTip && TipText() == waiting;
            });
            tick.start();
            row.choose();
            // A cancelled search never makes the cache valid, so its end is seen by the waiting
            // tip going away.
            const bool ended = WaitUntil(
                [&] {
                    return progress->begun &&
                           (cancel ? TipText() != waiting : FacesCache::GetCache().IsValidFor(*controller));
                },
                30000);
            tick.stop();
            ASSERT_TRUE(ended);
            if (cancel) {
                Settle();
                // A cancel leaves the faces unknown, which differs from a valid cache with an
                // empty list: that one would keep the next choice from searching.
                EXPECT_FALSE(FacesCache::GetCache().IsValidFor(*controller)) << "the next choice searches again";
                EXPECT_TRUE(TipText().isEmpty()) << TipText().toStdString();
                continue;
            }
            EXPECT_GT(during, 0) << "the window's event loop ran while the detector did";
            EXPECT_TRUE(behindTip) << "the waiting tip stood meanwhile";
            EXPECT_EQ(FacesCache::GetCache().GetDetection().GetFacesCount(), 1u);
        }
    }
}

// The waiting tip over the canvas and the progress window, which the window centres over the
// canvas once a search takes a moment, both stay readable: the tip's picture and text lie clear
// of the window.
TEST_F(RetouchTest, TheWaitingTipStandsClearOfTheProgressWindow)
{
    // As the window makes its progress display.
    ProgressBar progress(view.get(), {});
    QObject context;
    // The callback is empty because this test needs the tip and no search after it.
    FacesCache::DetectAfterWaitingTip(view.get(), &context, [] {});
    progress.OnStarted();
    Settle();
    ASSERT_TRUE(progress.isVisible());
    ASSERT_EQ(TipText().toStdString(), FacesCache::DETECTING_TIP);
    const auto* tip = view->findChild<DropDownTip*>();
    for (const char* name : {"imgLabel", "textLabel"}) {
        SCOPED_TRACE(name);
        const auto* label = tip->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(label && label->isVisible());
        // The label is placed within the tip and the progress display is a window of its own, so
        // both are brought to screen coordinates before they are compared.
        const QRect onScreen(label->mapToGlobal(QPoint()), label->size());
        EXPECT_TRUE(view->viewport()->rect().translated(view->viewport()->mapToGlobal(QPoint())).contains(onScreen))
            << "over the canvas";
        EXPECT_FALSE(onScreen.intersects(progress.frameGeometry()))
            << "the tip's " << name << " at " << onScreen.y() << ".." << onScreen.bottom() << ", the window at "
            << progress.frameGeometry().y() << ".." << progress.frameGeometry().bottom();
    }
    progress.hide();
}

// A retouch that needs the faces while another's search runs waits for that search and takes its
// outcome: found, the faces serve it and the waiting tip stands until then; cancelled, it stops
// too, with no search of its own after it, and a retouch the user has left stays left.
TEST_F(FaceSettingTest, ARetouchChosenDuringAnothersSearchTakesItsOutcome)
{
    const QString waiting = QString::fromUtf8(FacesCache::DETECTING_TIP);
    const struct
    {
        const char* what;
        // Chooses the second retouch; then whether it got what the search's end gives it.
        std::function<std::function<bool(bool cancelled)>()> choose;
    } rows[] = {
        {"face shape",
         [this] {
             auto& shape = Make<FaceToolsSettings>(
                 Params(RetouchConstants::FACE_SHAPE, {&PaintTools::RETOUCH_FACE_SHAPE}, 40, 25, 0, 100, 2),
                 PictureCore::EffectSettingsList{
                     PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEyeExtending())},
                 nullptr);
             Activate(PaintTools::RETOUCH_FACE_SHAPE);
             // The check is asked later, when the search is over. A cancel has to leave the second
             // retouch at Idle and not at DetectionFailed, so that it can search when chosen
             // again.
             return [&shape](bool cancelled) {
                 return shape.GetDetectionState() == (cancelled ? FaceToolsSettings::Idle : FaceToolsSettings::OneFace);
             };
         }},
        {"lipstick",
         [this] {
             Make<ColorBrushSetting>(LipstickParams(), true);
             Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
             // Has nothing of its own to ask; the shared checks on the cache and the tip below
             // cover this row.
             return [](bool) {
                 return true;
             };
         }},
        {"automatic unglare",
         [this] {
             auto& glare = Make<GlareRemoveSetting>(
                 Params(RetouchConstants::GLARE_REMOVE, {&PaintTools::RETOUCH_GLARE_REMOVE}, 50, 100, 15, 100, 0));
             Activate(PaintTools::RETOUCH_GLARE_REMOVE);
             // Here the button asks for the faces, not the activation of the mode.
             glare.GetControlPane()->findChild<QToolButton*>(QStringLiteral("processAutomaticallyButton"))->click();
             return [this, &glare](bool cancelled) {
                 // Found faces are treated at once as one entry; after a cancel the history stays
                 // empty. In both cases the retouch has to be usable again.
                 return glare.IsTransparentForUI() && Position() == (cancelled ? 0 : 1);
             };
         }},
    };
    const QString photo = Folder() + "/astronaut.png";
    for (const auto& row : rows) {
        for (const bool cancel : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (cancel ? ", cancelled" : ""));
            paintTools->ActivateMode(PaintTools::EMPTY);
            // Not the last row's tip, whose "found" still counts down.
            FacesCache::DeleteTip();
            ASSERT_NO_FATAL_FAILURE(OpenPhoto(photo));
            // Starts held and not cancelled: the detector stops at its first question, which keeps
            // the search open until the second retouch has joined it.
            const boost::intrusive_ptr<SearchProgress> progress(new SearchProgress(false, true));
            controller->SetProgressController(progress);
            FaceToolsSettings& first = EyeWidening();
            std::function<bool(bool)> served;
            bool firstLeft = false;
            bool behindTip = true;
            bool released = false;
            // Each retouch names its model to the faces cache just before it asks for the faces;
            // the search under way read its own when it began. A name once none is there says that
            // the second has asked, and so joined that search, however late its timers fired.
            bool asked = false;
            int turnsJoined = 0;
            // Only so that a retouch that never asks fails rather than holding the search for ever.
            QElapsedTimer sinceChosen;
            QTimer tick;
            tick.setInterval(0);
            // Moves on by one stage at a time: wait for the first search to begin, choose the
            // second retouch, wait until that has asked for the faces, let some turns pass, then
            // release the detector.
            QObject::connect(&tick, &QTimer::timeout, [&] {
                if (!progress->begun || released)
                    return;
                // `served` is empty until the second retouch has been chosen, so it also serves as
                // the mark that this stage is done.
                if (!served) {
                    FacesCache::SetModelPath(std::string());
                    served = row.choose();
                    sinceChosen.start();
                    return;
                }
                asked = asked || !FacesCache::GetCache().GetDetection().GetFaceModelPath().empty();
                if (!asked && sinceChosen.elapsed() < 30000)
                    return;
                // Leaving the first hides its tip; the second's stands while the search it joined
                // runs: a few turns of the event loop with the search still held.
                behindTip = behindTip && TipText() == waiting;
                // Turns 1 to 19 return here and the 20th goes on to the release, so the tip is
                // looked at over several turns with both retouches waiting.
                if (asked && ++turnsJoined < 20)
                    return;
                // Read before the release, because the end of the search may change the state.
                firstLeft = first.GetDetectionState() == FaceToolsSettings::Inactive;
                released = true;
                // Set before `held` is cleared: the detector reads `cancelled` as soon as it stops
                // waiting, and in the other order it could still see false and run to the end.
                progress->cancelled = cancel;
                progress->held = false;
            });
            tick.start();
            Activate(PaintTools::RETOUCH_EYE_WIDENING);
            const bool ended = WaitUntil(
                [&] {
                    // Before the search starts the tip is not the waiting one either, so without
                    // `released` a cancelled run would count as ended at once.
                    return released && (cancel ? TipText() != waiting : FacesCache::GetCache().IsValidFor(*controller));
                },
                30000);
            tick.stop();
            ASSERT_TRUE(asked) << "the second retouch asked for the faces";
            ASSERT_TRUE(ended);
            // Cleared after the joined search has ended, so if it turns true again another search
            // has begun.
            progress->begun = false;
            EXPECT_TRUE(WaitUntil([&] { return served(cancel); }, 30000));
            EXPECT_TRUE(behindTip) << "the waiting tip stood while the search ran";
            if (!cancel)
                continue;
            // Time for a search the other retouch would start on its own.
            WaitUntil([&] { return bool(progress->begun); }, 1000);
            EXPECT_FALSE(progress->begun) << "no search of its own after the cancelled one";
            EXPECT_FALSE(FacesCache::GetCache().IsValidFor(*controller));
            EXPECT_TRUE(TipText().isEmpty()) << TipText().toStdString();
            if (firstLeft) {
                EXPECT_EQ(first.GetDetectionState(), FaceToolsSettings::Inactive) << "the left retouch stays left";
            }
        }
    }
}

// Works the face retouches through the whole tab, with its list, back button and retouch buttons,
// where the fixture above makes single settings outside any panel.
class FaceToolsTest : public RetouchTabTest
{
protected:
    // Back to the list; the panel hides the retouch from the event loop.
    void Back()
    {
        widget->findChild<QAbstractButton*>(QStringLiteral("backButton"))->click();
        // The first wait is for the paint mode to be closed. The short one after it lets the event
        // loop deliver what is still queued.
        WaitUntil([this] { return paintTools->GetActiveMode() == PaintTools::EMPTY; }, 2000);
        WaitUntil([] { return false; }, 50);
    }

    // Opens a face retouch and waits until its face is found.
    FaceToolsSettings& OpenFaceTool(const std::string& name)
    {
        int group = -1;
        auto* setting = dynamic_cast<FaceToolsSettings*>(list->FindRetouchSetting(name, group).get());
        EXPECT_TRUE(setting);
        // The list's button bears the retouch's name as its object name. The helper only settles
        // after the click, so callers wait for the face themselves.
        list->findChild<QPushButton*>(QString::fromStdString(name))->click();
        Settle();
        return *setting;
    }
};

TEST_F(FaceToolsTest, EyeWideningFindsTheFaceAndWidensTheEyesLive)
{
    Open();
    FaceToolsSettings& setting = OpenFaceTool(RetouchConstants::EYE_WIDENING);
    EXPECT_EQ(paintTools->GetActiveMode(), PaintTools::RETOUCH_EYE_WIDENING);
    // The waiting tip has to be seen before the found tip, which shows that a detection ran and
    // the faces did not come from the cache.
    ASSERT_TRUE(WaitUntil([&] { return TipText() == "Please wait while faces are being detected."; }, 5000))
        << TipText().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return TipText() == "The face has been successfully found."; }, 20000))
        << TipText().toStdString();
    EXPECT_EQ(setting.GetDetectionState(), FaceToolsSettings::OneFace);
    ASSERT_EQ(setting.GetFaces().size(), 1u);
    ASSERT_TRUE(WaitUntil([&] { return setting.GetActiveFace() == 0; }, 2000)) << "the only face is chosen";
    EXPECT_TRUE(setting.IsTransparentForUI());

    const int start = Position();
    // Shows the effect while the slider would still be moving; FinishIntensityChange further down
    // is what the recorded entry is checked after.
    setting.SetIntensity(50);
    Settle();
    const cv::Mat widened = Image();
    const auto& frame = setting.GetFaces().front().GetFullFramePoints();
    const cv::Rect face(cv::Point(frame.first.x, frame.first.y), cv::Point(frame.second.x, frame.second.y));
    ASSERT_GT(Differing(widened, original), 50) << "the eyes widen while the slider moves";
    cv::Mat outside = cv::Mat::ones(original.size(), CV_8U);
    // Clipped to the picture, because a face's frame may reach past its edge and OpenCV throws for
    // a region outside the matrix.
    outside(face & cv::Rect(0, 0, original.cols, original.rows)).setTo(0);
    cv::Mat diff;
    cv::absdiff(widened, original, diff);
    cv::Mat channels[4];
    cv::split(diff, channels);
    cv::Mat changed = channels[0] | channels[1] | channels[2];
    EXPECT_EQ(cv::countNonZero(changed & outside), 0) << "only inside the face";

    setting.FinishIntensityChange();
    Settle();
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::EYE_WIDENING, drawer->GetEffectsSettings(-1)));
    // The entry is searched for the effect that carries the faces, which also stores the index of
    // the chosen one.
    const auto package = PictureCore::IEffectSettings::Find(drawer->GetEffectsSettings(-1).EffectsConst(),
                                                            PictureCore::SettingsEffectFacePackage::CLASS_ID);
    ASSERT_TRUE(package);
    EXPECT_EQ(dynamic_cast<const PictureCore::SettingsEffectFacePackage&>(package->GetSettings()).GetActiveFace(), 0);
    EXPECT_EQ(setting.GetIntensity(), 50) << "the slider reads the stored strength back";

    setting.Apply();
    Settle();
    const cv::Mat applied = Image();
    EXPECT_EQ(Differing(applied, widened), 0);
    // Undoes back to the position noted before the slider moved, however many entries the change
    // and Apply have made.
    while (Position() > start)
        controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0) << "undo restores the photo byte for byte";
    controller->GetUndoEngine()->Redo();
    Settle();
    EXPECT_GT(Differing(Image(), original), 50) << "redo brings the widening back";

    // Saved, and read back by ImageMagick: every changed pixel lies inside the face's box.
    const QString saved = Folder() + "/widened.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QString changes = Folder() + "/changes.png";
    QProcess compare;
    // ImageMagick counts the differing pixels and prints the number to standard error. The colours
    // make the third file white where the pictures differ and black elsewhere. Its exit code is 0
    // for equal files, 1 for different ones and 2 for an error.
    compare.start("compare", {"-metric", "AE", "-fuzz", "0", "-compose", "src", "-highlight-color", "white",
                              "-lowlight-color", "black", Folder() + "/astronaut.png", saved, changes});
    ASSERT_TRUE(compare.waitForFinished(60000));
    EXPECT_EQ(compare.exitCode(), 1) << "the files differ";
    EXPECT_GT(QString::fromUtf8(compare.readAllStandardError()).trimmed().toDouble(), 50.0);
    QProcess trim;
    // The format %@ prints the box that trimming would leave, here the bounds of the white pixels.
    trim.start("convert", {changes, "-format", "%@", "info:"});
    ASSERT_TRUE(trim.waitForFinished(60000));
    const QString box = QString::fromUtf8(trim.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch geometry = QRegularExpression(R"((\d+)x(\d+)\+(\d+)\+(\d+))").match(box);
    ASSERT_TRUE(geometry.hasMatch()) << box.toStdString();
    // The text reads width, height, x, y while the rectangle takes x, y, width, height, hence the
    // order 3, 4, 1, 2. "60x20+210+110" becomes a box at 210, 110 that is 60 wide and 20 high.
    const cv::Rect differing(geometry.captured(3).toInt(), geometry.captured(4).toInt(), geometry.captured(1).toInt(),
                             geometry.captured(2).toInt());
    EXPECT_FALSE(differing.empty());
    // A box equals its intersection with the face only if it lies wholly inside it.
    EXPECT_EQ(differing & face, differing) << box.toStdString() << " outside the face " << face;
}

TEST_F(FaceToolsTest, FaceShapeSlimsTheFoundFaceLive)
{
    Open();
    FaceToolsSettings& shape = OpenFaceTool(RetouchConstants::FACE_SHAPE);
    EXPECT_EQ(paintTools->GetActiveMode(), PaintTools::RETOUCH_FACE_SHAPE);
    // Waits for the chosen face and not just for the end of the detection, since the strength set
    // next works on that face.
    ASSERT_TRUE(WaitUntil([&] { return shape.GetActiveFace() == 0; }, 20000));
    shape.SetIntensity(80);
    Settle();
    EXPECT_GT(Differing(Image(), original), 50) << "the outline moves in";
    shape.FinishIntensityChange();
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::FACE_SHAPE, drawer->GetEffectsSettings(-1)));
}

TEST_F(FaceToolsTest, TheOtherFaceToolTakesTheFacesFoundOnce)
{
    Open();
    FaceToolsSettings& eyes = OpenFaceTool(RetouchConstants::EYE_WIDENING);
    ASSERT_TRUE(WaitUntil([&] { return eyes.GetDetectionState() == FaceToolsSettings::OneFace; }, 20000));
    // Leaves the first retouch but not the photo, so the faces stay valid for the controller.
    Back();

    FaceToolsSettings& shape = OpenFaceTool(RetouchConstants::FACE_SHAPE);
    // Read with no wait for a detection in between: faces from the cache have to be there by the
    // time the tool is open.
    EXPECT_EQ(shape.GetDetectionState(), FaceToolsSettings::OneFace) << "the cached faces, no second detection";
    EXPECT_NE(TipText(), "Please wait while faces are being detected.");
    EXPECT_EQ(shape.GetFaces(), eyes.GetFaces());
}

TEST_F(FaceToolsTest, AMissingModelRunsNoDetectionAndACorruptOneFails)
{
    Open();
    int group = -1;
    auto* setting =
        dynamic_cast<FaceToolsSettings*>(list->FindRetouchSetting(RetouchConstants::EYE_WIDENING, group).get());
    ASSERT_TRUE(setting);
    // Set before the retouch is opened, as opening it is what would start the detection.
    setting->SetResourcePath((Folder() + "/absent.dat").toStdString());
    OpenFaceTool(RetouchConstants::EYE_WIDENING);
    // There is no state change to wait for, so this gives a detection that should not run the time
    // to show itself.
    WaitUntil([] { return false; }, 400);
    EXPECT_NE(setting->GetDetectionState(), FaceToolsSettings::Detecting) << "no detection without the model";
    EXPECT_FALSE(setting->IsTransparentForUI());
    EXPECT_FALSE(FacesCache::GetCache().IsValidFor(*controller));
    Back();

    const QString corrupt = Folder() + "/corrupt.dat";
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a landmark model");
    file.close();
    // The same setting gets the damaged file after the missing one, so a refused detection must
    // not keep a later one from starting.
    setting->SetResourcePath(corrupt.toStdString());
    OpenFaceTool(RetouchConstants::EYE_WIDENING);
    ASSERT_TRUE(WaitUntil([&] { return setting->GetDetectionState() == FaceToolsSettings::DetectionFailed; }, 5000));
    EXPECT_EQ(TipText(), "Downloadable resource file corrupted. Check your internet connection, restart program and "
                         "try again");
    // A failed detection leaves the retouch closed to the user, with no faces and the photo
    // unchanged.
    EXPECT_FALSE(setting->IsTransparentForUI());
    EXPECT_TRUE(setting->GetFaces().empty());
    EXPECT_EQ(Differing(Image(), original), 0);
}

} // namespace
} // namespace Zantro::Varnel::VarnelRetouch::Test
