/*
 * Checks the traffic between the scale widget and its view in both directions, with a fake view in
 * place of a real one. The fixture attaches the view before each test. ViewScaled plays the view
 * changing its own zoom, while button clicks and SetState calls play the user. Requests reaching
 * the view pile up in its asked list, so a test clears that list before the step it wants to
 * measure.
 */
#include <VarnelUtil/UI/WorkspaceScaleWidget.h>

#include <VarnelUtil/Workspace/IScalableView.h>

#include <Interfaces/ScalableViewEmitter.h>

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Zantro::Varnel {
namespace {

// A view that keeps its zoom inside 5 to 1000 percent and records what it was asked.
class FakeView : public IScalableView
{
public:
    // A fit request is logged as -1, which no percentage used here equals, and leaves scale as it
    // was.
    void ScaleToFit(bool) override { asked.push_back(-1); }
    void ScaleToPercent(double percent) override
    {
        // The raw request is logged before clamping, so a test can see 2 asked for while scale
        // ends at 5.
        asked.push_back(percent);
        scale = std::clamp(percent, 5.0, 1000.0);
    }
    double GetCurrentScalePercent() const override { return scale; }
    ScalePolicy CanScale() const override
    {
        // At 1000 just ScaleDown remains, at 5 just ScaleUp, and in between both flags are set.
        return ScalePolicy((scale < 1000.0 ? ScaleUp : 0) | (scale > 5.0 ? ScaleDown : 0));
    }
    bool SetRestrictionForScale(ScalePolicy, double) override { return true; }
    double GetRestrictionForScale(ScalePolicy) const override { return -1; }
    void SetScaleStep(double percent) override { step = percent; }
    double GetScaleStep() const override { return step; }
    void SetDragMode(bool) override {}
    void EnableDragTip(bool) override {}
    ScalableViewEmitter* GetEmitter() const override { return const_cast<ScalableViewEmitter*>(&emitter); }
    QRectF GetSceneRect() const override { return sceneRect; }
    QRect GetViewRect() const override { return viewRect; }
    void HandleWheelEvent(QWheelEvent*) override {}

    double scale = 100.0;
    double step = 0.0;
    std::vector<double> asked;
    ScalableViewEmitter emitter{nullptr};
    QRectF sceneRect;
    QRect viewRect;
};

class WorkspaceScaleWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { bar.SetView(&view); }
    template <class T>
    T* Child(const char* name)
    {
        return bar.findChild<T*>(QString::fromLatin1(name));
    }
    void ViewScaled(double scale)
    {
        // The scale is stored before the signal, so a slot that asks the view back reads the new
        // value.
        view.scale = scale;
        emit view.emitter.scaleChanged(scale);
    }

    // Declared before bar, so it is destroyed after bar and outlives the widget that points to it.
    FakeView view;
    WorkspaceScaleWidget bar;
};

TEST_F(WorkspaceScaleWidgetTest, TheViewsOwnZoomIsShownWithoutBeingSentBack)
{
    ViewScaled(99.9);
    // For 99.9 the slider drops the fraction and gives 99, while the label rounds to 100%.
    EXPECT_EQ(Child<QSlider>("scaleSlider")->value(), 99);
    EXPECT_EQ(Child<QLabel>("zoomLabel")->text(), "100%");
    EXPECT_TRUE(view.asked.empty());

    ViewScaled(1000.0);
    EXPECT_FALSE(Child<QToolButton>("zoomInButton")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>("zoomOutButton")->isEnabled());
    ViewScaled(5.0);
    EXPECT_TRUE(Child<QToolButton>("zoomInButton")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>("zoomOutButton")->isEnabled());
}

TEST_F(WorkspaceScaleWidgetTest, ZoomButtonsStepTenPointsAndReleaseTheMode)
{
    EXPECT_EQ(view.step, 10.0);
    bar.SetState(WorkspaceScaleWidget::FitToScreen);
    Child<QToolButton>("zoomInButton")->click();
    // The fake's fit left scale at 100, so one step of 10 asks for 110.
    EXPECT_EQ(view.asked.back(), 110.0);
    EXPECT_FALSE(Child<QToolButton>("fitSizeButton")->isChecked());
    view.scale = 12.0;
    Child<QToolButton>("zoomOutButton")->click();
    // 12 - 10 = 2 is passed on unclamped; the view itself stops at 5.
    EXPECT_EQ(view.asked.back(), 2.0);
    EXPECT_EQ(view.scale, 5.0);
}

TEST_F(WorkspaceScaleWidgetTest, FitWithoutEnlargingComparesSceneAndViewport)
{
    struct Case
    {
        QSizeF scene;
        bool fits;
    };
    view.viewRect = QRect(0, 0, 1000, 700);
    // Here fits means that a fit is requested. One side larger than the 1000x700 viewport is
    // enough (1200 wide or 800 high); an equal size counts as not larger and gets 100 percent.
    for (const Case& c :
         {Case{{800, 600}, false}, Case{{1200, 600}, true}, Case{{800, 800}, true}, Case{{1000, 700}, false}}) {
        view.sceneRect = QRectF(QPointF(0, 0), c.scene);
        view.asked.clear();
        bar.SetState(WorkspaceScaleWidget::FitNoIncrease);
        ASSERT_EQ(view.asked.size(), 1u);
        EXPECT_EQ(view.asked[0], c.fits ? -1.0 : 100.0) << c.scene.width() << "x" << c.scene.height();
    }
}

TEST_F(WorkspaceScaleWidgetTest, RestoreGoesBackToTheSavedModeOrScale)
{
    // No mode has been set yet, so the bare scale of 37 is what gets saved and asked for again.
    view.scale = 37.0;
    bar.SaveState();
    bar.SetState(WorkspaceScaleWidget::FitToScreen);
    view.asked.clear();
    bar.RestoreState();
    EXPECT_EQ(view.asked, (std::vector<double>{37.0}));

    bar.SetState(WorkspaceScaleWidget::ActualSize);
    bar.SaveState();
    bar.SetState(WorkspaceScaleWidget::FitToScreen);
    view.asked.clear();
    bar.RestoreState();
    // This time a mode was saved, and restoring ActualSize asks for 100 percent.
    EXPECT_EQ(view.asked, (std::vector<double>{100.0}));
}

} // namespace
} // namespace Zantro::Varnel
