// The workspace view's rich tool tips: one tip at a time, hidden while disabled, and the wheel
// over a tip still reaching the view.
#include "TestServices.h"

#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <Interfaces/IToolTip.h>
#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/ScalableViewEmitter.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Gives the same text every time. Only the name differs between instances, which lets a test
// replace one tip by another.
class Provider : public IToolTipProvider
{
public:
    explicit Provider(std::string name) : name_(std::move(name)) {}
    QString GetToolTipText() override { return "<b>Drag to move</b>"; }
    std::string GetToolTipName() override { return name_; }

private:
    std::string name_;
};

// Shows a real view in an active window for each test. The view belongs to the window, which
// deletes it, and the manager is reached by reference through the view, so neither is deleted
// here.
class ToolTipManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        services.Services().mainWindow = [this] {
            return &window;
        };
        // Publishes the main window callback before the window is shown and any tip is requested.
        services.Apply();
        window.resize(600, 400);
        view->setGeometry(0, 0, 600, 400);
        window.show();
        window.activateWindow();
        // The tests check whether tips are visible, so setup stops here if the window does not
        // become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The tips alive under the view once deferred deletions have run.
    QList<InfoTipWidget*> Tips()
    {
        // A widget passed to deleteLater() stays a child until this event is delivered, and would
        // still be counted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view->findChildren<InfoTipWidget*>();
    }

    // Members are built in this order and destroyed in reverse, so the services exist before the
    // view and outlive it.
    TestServices services;
    QWidget window;
    WorkspaceView* view = new WorkspaceView(&window);
    IToolTip& tips = view->GetToolTipManager();
    Provider hand{"HandTip"};
    Provider brush{"BrushTip"};
};

TEST_F(ToolTipManagerTest, ShowsOneTipAtATimeAndNoneForANullProvider)
{
    EXPECT_TRUE(tips.IsEnabled());
    tips.SetToolTipProvider(&hand);
    ASSERT_EQ(Tips().size(), 1);
    QPointer<InfoTipWidget> first = Tips().first();
    EXPECT_TRUE(first->isVisible());

    tips.SetToolTipProvider(&brush);
    // Has to come before the null check: Tips() runs the deferred deletion that clears the first
    // pointer.
    const auto afterReplace = Tips();
    EXPECT_TRUE(first.isNull()) << "the replaced tip is deleted";
    ASSERT_EQ(afterReplace.size(), 1);
    EXPECT_TRUE(afterReplace.first()->isVisible());

    tips.SetToolTipProvider(nullptr);
    EXPECT_TRUE(Tips().isEmpty());
}

TEST_F(ToolTipManagerTest, DisablingHidesTheTipAndIgnoresNewOnes)
{
    tips.SetToolTipProvider(&hand);
    ASSERT_EQ(Tips().size(), 1);
    QPointer<InfoTipWidget> tip = Tips().first();

    tips.SetEnabled(false);
    EXPECT_FALSE(tips.IsEnabled());
    ASSERT_FALSE(tip.isNull()) << "hidden, not deleted";
    EXPECT_FALSE(tip->isVisible());
    tips.SetToolTipProvider(&brush);
    ASSERT_EQ(Tips().size(), 1);
    // While disabled, the request for the brush tip does not even replace the hidden one: the same
    // widget is still there.
    EXPECT_EQ(Tips().first(), tip.data());
    EXPECT_FALSE(tip->isVisible());

    tips.SetEnabled(true);
    // The provider is set again after enabling, as the request made while disabled was ignored.
    tips.SetToolTipProvider(&brush);
    ASSERT_EQ(Tips().size(), 1);
    EXPECT_TRUE(Tips().first()->isVisible());
}

TEST_F(ToolTipManagerTest, WheelOverATipZoomsTheView)
{
    tips.SetToolTipProvider(&hand);
    ASSERT_EQ(Tips().size(), 1);
    InfoTipWidget* tip = Tips().first();
    QSignalSpy zoomed(view->GetEmitter(), &ScalableViewEmitter::scaledByWheel);
    // An angle delta of 120 is one notch of an ordinary wheel, so exactly one zoom signal is
    // expected.
    QWheelEvent wheel(QPointF(5, 5), tip->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered directly to the tip and handled before the call returns, so the spy can be read at
    // once.
    QApplication::sendEvent(tip, &wheel);
    EXPECT_EQ(zoomed.count(), 1);
}

} // namespace
} // namespace Zantro::Varnel
