// A stroke the user begins while the faces are searched for beside the window is painted once
// they are known, as the press began it, instead of being lost.
#include "RetouchParams.h"
#include "RetouchTestSupport.h"

#include "../ColorBrushSetting.h"

#include <VarnelDrawingTools/tests/ControllerAnswer.h>

#include <Interfaces/PaintTools.h>

#include <CoreIface/IProgressController.h>
#include <CoreIface/RefCounted.h>

#include <QTimer>

#include <atomic>

namespace Zantro::Varnel::VarnelRetouch::Test {
namespace {

using VarnelDrawingTools::Test::ControllerAnswer;
using Zantro::Testing::WaitUntil;

// Tells when the detector has begun its steps.
class BegunProgress : public RefCounted<Core::IProgressController>
{
public:
    void Notify(NotifyEvent) override {}
    // The flag latches: once a positive maximum has been seen, a later maximum of zero does not
    // clear it, so the sign cannot be missed between two looks.
    void SetMaximum(long long maximum) override { begun = begun || maximum > 0; }
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override { return false; }
    // Atomic, as the detector may report from another thread than the one whose timer reads it.
    std::atomic<bool> begun{false};
};

TEST_F(RetouchTest, AColourStrokeBegunDuringTheFaceSearchIsPaintedWithinItsPartOfTheFace)
{
    ControllerAnswer answer;
    answer.current = controller;
    const boost::intrusive_ptr<BegunProgress> progress(new BegunProgress);
    controller->SetProgressController(progress);
    Make<ColorBrushSetting>(LipstickParams(), true);
    view->setTransform(QTransform());
    view->centerOn(256, 256);
    Settle();
    // Over the lips, and past them onto the skin.
    const std::vector<QPointF> stroke{{205, 146}, {230, 147}, {250, 146}, {250, 175}};
    bool drawn = false;
    bool searching = false;
    QTimer tick;
    // With a zero interval the timer fires whenever the event loop is idle, so the stroke comes at
    // the first turn after the detector's first report, not after a guessed delay.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (drawn || !progress->begun)
            return;
        // Set before the mouse events are sent: should their handling run the event loop, this
        // handler would otherwise begin a second stroke.
        drawn = true;
        // Read before the press, so that the assertion below proves the faces were still unknown
        // when the stroke began.
        searching = !FacesCache::GetCache().IsValidFor(*controller);
        Press(stroke.front());
        for (const QPointF& p : stroke)
            Move(p);
        Release(stroke.back());
    });
    tick.start();
    const int position = Position();
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    ASSERT_TRUE(WaitUntil([&] { return drawn && FacesCache::GetCache().IsValidFor(*controller); }, 30000));
    tick.stop();
    ASSERT_TRUE(searching) << "the stroke came while the detector ran";
    ASSERT_TRUE(WaitUntil([&] { return Position() == position + 1; }, 10000)) << "the stroke is in the history";
    const cv::Mat painted = Image();
    EXPECT_GT(Differing(painted(cv::Rect(200, 135, 55, 20)), original(cv::Rect(200, 135, 55, 20))), 100)
        << "on the lips";
    // The stroke's last leg, from (250, 146) down to (250, 175), crosses this area, so paint not
    // held to the lips would show here.
    EXPECT_EQ(Differing(painted(cv::Rect(240, 165, 20, 15)), original(cv::Rect(240, 165, 20, 15))), 0)
        << "and not on the skin below them: the faces were known when it was painted";
}

} // namespace
} // namespace Zantro::Varnel::VarnelRetouch::Test
