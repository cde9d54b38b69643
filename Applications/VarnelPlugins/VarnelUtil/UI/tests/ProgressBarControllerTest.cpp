/*
 * Checks which progress bar an engine reports to as ProgressBarController is told to switch
 * between dialog, compact, panel and no bar. A fake engine stores the progress controller it is
 * handed, and the tests find the matching bar by comparing that pointer with those of the bars
 * among the view's children. The fixture wires scene, view, engine and controller together before
 * each test. Bar lifetimes are watched through QPointer, which turns null when its widget is
 * deleted.
 */
#include <VarnelUtil/UI/ProgressBar/CompactProgressBar.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBar.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBarController.h>

#include "../../DrawingTools/tests/Fakes.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Stands in for the engine: it offers whatever scene the test sets and records the last progress
// controller it was given.
class SceneController : public Test::FakeController
{
public:
    SceneController() : FakeController(nullptr) {}
    QGraphicsScene* GetScene() const override { return scene; }
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        engineProgress = controller;
    }

    // Not owned; a test may point it at another scene to change which views are found.
    QGraphicsScene* scene = nullptr;
    boost::intrusive_ptr<Core::IProgressController> engineProgress;
};

class ProgressBarControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scene is set first, so the engine is complete when the controller receives it.
        engine->scene = &scene;
        controller.SetWorkspaceController(engine);
    }

    // The bar whose controller the engine reports to, among the view's children.
    template <class Bar>
    Bar* EngineBar()
    {
        for (Bar* bar : view.findChildren<Bar*>())
            if (bar->GetProgressController() == engine->engineProgress)
                return bar;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the controller goes first, while engine, view and
    // scene still exist.
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    std::shared_ptr<SceneController> engine = std::make_shared<SceneController>();
    ProgressBarController controller;
};

TEST_F(ProgressBarControllerTest, EachDialogSelectionReplacesTheBarAfterTheNewOneExists)
{
    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Dialog);
    QPointer<ProgressBar> first = EngineBar<ProgressBar>();
    ASSERT_TRUE(first);

    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Dialog);
    // No events are processed in between, so the old bar must be gone by the time the call
    // returns; a deleteLater() would fail here.
    EXPECT_FALSE(first);
    ProgressBar* second = EngineBar<ProgressBar>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(view.findChildren<ProgressBar*>().size(), 1);
}

TEST_F(ProgressBarControllerTest, NoneSilencesTheEngineAndAnUnknownTypeHandsTheBarBack)
{
    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Compact);
    QPointer<CompactProgressBar> popup = EngineBar<CompactProgressBar>();
    ASSERT_TRUE(popup);

    controller.OnSetProgressBarWidget(ProgressBarWidgetType::None);
    EXPECT_TRUE(popup);
    // For None the engine still gets a controller, just not the popup's; the popup itself stays
    // alive.
    ASSERT_TRUE(engine->engineProgress);
    EXPECT_NE(engine->engineProgress, popup->GetProgressController());

    // A value outside the named types: the engine is expected to report to the existing popup
    // again.
    controller.OnSetProgressBarWidget(static_cast<ProgressBarWidgetType>(7));
    EXPECT_EQ(engine->engineProgress, popup->GetProgressController());
}

TEST_F(ProgressBarControllerTest, PanelBarServesUntilTheNextSelection)
{
    // Owned by the test, on the stack, so the controller must not delete it when the dialog takes
    // over.
    ProgressBar panelBar;
    controller.OnSetProgressBar(&panelBar);
    EXPECT_EQ(engine->engineProgress, panelBar.GetProgressController());

    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Dialog);
    EXPECT_NE(engine->engineProgress, panelBar.GetProgressController());
    EXPECT_NE(EngineBar<ProgressBar>(), nullptr);
}

TEST_F(ProgressBarControllerTest, WithoutAnImageNothingHappens)
{
    // Drops the fixture's reference. If the controller kept the engine alive, a bar would still
    // turn up in the view.
    engine.reset();
    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Dialog);
    EXPECT_TRUE(view.findChildren<ProgressBar*>().isEmpty());
}

TEST_F(ProgressBarControllerTest, ABarDeletedWithItsViewIsNotDeletedAgain)
{
    QGraphicsScene otherScene;
    engine->scene = &otherScene;
    // Created with new so that the test can delete it midway, and with it the bar that is its
    // child.
    auto* onlyView = new QGraphicsView(&otherScene);
    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Dialog);
    ASSERT_EQ(onlyView->findChildren<ProgressBar*>().size(), 1);
    delete onlyView;

    // No view left: nothing is created, and neither this call nor the controller's destructor
    // touches the bar its view took along.
    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Dialog);
    // The fixture's view shows a different scene, so it must not receive the bar instead.
    EXPECT_TRUE(view.findChildren<ProgressBar*>().isEmpty());
}

} // namespace
} // namespace Zantro::Varnel
