/*
 * Checks a container that builds tool pages from registered factories, and a manager that lets
 * listeners refuse a tool change. A page is registered under a tool id and built when it is first
 * shown, which the tests observe through build counters, the container's signals and the object
 * name of the current page. UserPanel records the controller it is handed and can throw when that
 * controller is taken away; Fixture joins the container to its page stack and signal spies. Some
 * tests call the container directly, while others drive it through signals registered with the
 * objects connector.
 */
#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/Tools/ToolsSelectorRequestManager.h>
#include <VarnelUI/UI/Tools/ToolsWidget.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PhotoPluginItem.h>
#include <ZQtUtil/ObjectsConnector.h>

#include "ConnectorPeers.h"
#include "DrawingTools/tests/Fakes.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Zantro::Varnel {
namespace {

// A panel that works on the image, remembering the controller it was last given.
class UserPanel : public QLabel, public virtual IWorkspaceUser
{
public:
    explicit UserPanel(const QString& name, bool refuseEmpty = false) : refuseEmpty_(refuseEmpty)
    {
        setObjectName(name);
    }
    // The base class and the counter come before the throw, so a panel that refuses has already
    // let go of the old controller.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override
    {
        IWorkspaceUser::SetWorkspaceController(controller);
        ++calls;
        // An unset and an expired weak pointer both lock to null, so either one counts as having
        // no image.
        if (refuseEmpty_ && !controller.lock())
            throw std::logic_error("needs an image");
    }
    // With false the lookup gives null when no controller is set, and the reset tests compare
    // against that null.
    std::shared_ptr<IWorkspaceController> Controller() const { return GetWorkspaceController(false); }

    int calls = 0;

private:
    bool refuseEmpty_;
};

struct Fixture
{
    // Must stay the first member: the stack lookup and both spies below are initialised from it.
    ToolsWidget tools;
    QStackedWidget* stack = tools.findChild<QStackedWidget*>("toolsTabs");
    QSignalSpy changes{&tools, &ToolsWidget::changeTool};
    QSignalSpy created{&tools, &ToolsWidget::widgetCreated};

    // Registers a panel factory for toolId that counts its calls in *builds.
    void Register(int toolId, const QString& name, int* builds, bool user = true)
    {
        // The lambda copies the pointer and not the count, so the caller's int has to live for as
        // long as the factory may run.
        tools.RegisterTabPanel({toolId, name, [=]() -> QWidget* {
                                    ++*builds;
                                    // Without user the page is a plain label that is no
                                    // IWorkspaceUser, which covers pages that cannot take a
                                    // controller.
                                    if (user)
                                        return new UserPanel(name);
                                    auto* label = new QLabel(name);
                                    label->setObjectName(name);
                                    return label;
                                }});
    }
    // Gives an empty name while the stack holds no page.
    QString Shown() const { return stack->currentWidget() ? stack->currentWidget()->objectName() : QString(); }
};

TEST(ToolsWidgetTest, PanelsAreBuiltOnceOnFirstShowAndEveryShowIsAnnounced)
{
    Fixture f;
    int cropBuilds = 0, otherBuilds = 0, adjustBuilds = 0;
    f.Register(4, "crop", &cropBuilds);
    f.Register(4, "crop again", &otherBuilds);
    f.Register(0, "adjust", &adjustBuilds);
    // Registering alone builds nothing, so the stack is still empty and has no current page.
    EXPECT_EQ(f.stack->count(), 0);
    EXPECT_EQ(f.stack->currentIndex(), -1);

    f.tools.SetCurrentIndex(4);
    f.tools.SetCurrentIndex(0);
    f.tools.SetCurrentIndex(4);
    // Three shows, 4 then 0 then 4, give three changeTool signals but two widgetCreated ones,
    // because the second visit to 4 reuses its page.
    EXPECT_EQ(cropBuilds, 1);
    EXPECT_EQ(otherBuilds, 0) << "the first registration of a tool id wins";
    EXPECT_EQ(adjustBuilds, 1);
    EXPECT_EQ(f.Shown(), "crop");
    ASSERT_EQ(f.changes.count(), 3);
    EXPECT_EQ(f.changes.at(2).at(0).toInt(), 4);
    EXPECT_EQ(f.created.count(), 2);

    // A tool nobody registered builds and shows nothing.
    f.tools.SetCurrentIndex(9);
    EXPECT_EQ(f.Shown(), "crop");
    EXPECT_EQ(f.changes.count(), 3);
}

TEST(ToolsWidgetTest, AnExplicitDefaultIsNotReplacedByAnAutomaticOne)
{
    struct Step
    {
        int toolId;
        bool explicitDefault; // SetDefaultTab, else RegisterDefaultImpl with inner
        bool inner;
        int expectedDefault;
        QString expectedShown;
    };
    // The steps run in order on one container, so each starts from the default left by the one
    // before. Step three, for instance, only means something because step two made 4 the explicit
    // default.
    const Step steps[] = {
        {0, false, true, 0, "adjust"},  // automatic default while none was given
        {4, true, false, 4, "crop"},    // explicit default from the plug-ins controller
        {0, false, true, 4, "crop"},    // automatic default ignored
        {0, false, false, 0, "adjust"}, // a non-inner default replaces it
    };
    Fixture f;
    int builds = 0;
    f.Register(0, "adjust", &builds);
    f.Register(4, "crop", &builds);
    for (const Step& step : steps) {
        if (step.explicitDefault)
            f.tools.SetDefaultTab(step.toolId);
        else
            f.tools.RegisterDefaultImpl(static_cast<PictureCore::IToolsId::Value>(step.toolId), step.inner);
        EXPECT_EQ(f.tools.GetDefaultTabId(), step.expectedDefault) << step.toolId;
        EXPECT_EQ(f.Shown(), step.expectedShown) << step.toolId;
    }
}

TEST(ToolsWidgetTest, ConnectorEventsShowPagesAndTheDefaultPage)
{
    using Util::ObjectsConnector;
    Fixture f;
    int builds = 0;
    f.Register(0, "adjust", &builds);
    f.Register(4, "crop", &builds);
    ToolEventsEmitter bar;
    // The leading 2 is the code Qt's SIGNAL macro puts before a signature; slots get a 1, as in
    // the listener test below.
    ObjectsConnector::registerEmitter(IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, &bar, "2changeTool(int)");
    ObjectsConnector::registerEmitter(VarnelInt::IObjectsConnectorID::WORKSPACECONTROLLER_EMPTY, &bar,
                                      "2workspacecontrollerEmpty()");
    ObjectsConnector::registerEmitter(IObjectsConnectorID::CHANGE_TAB_PANEL_DEFAULT, &bar,
                                      "2changeTabDefault(PictureCore::IToolsId::Value, bool)");

    emit bar.changeTabDefault(PictureCore::IToolsId::ADJUST, true);
    EXPECT_EQ(f.tools.GetDefaultTabId(), 0);
    emit bar.changeTool(4);
    EXPECT_EQ(f.Shown(), "crop");
    // Crop is on show at this point, so seeing adjust afterwards proves that the event leads back
    // to the default page.
    emit bar.workspacecontrollerEmpty();
    EXPECT_EQ(f.Shown(), "adjust");
}

TEST(ToolsSelectorRequestManagerTest, TheChangeHappensOnlyWhenNoListenerRefuses)
{
    struct Case
    {
        std::vector<bool> listeners;
        bool allowed;
    };
    // With no listeners the change is allowed. The two mixed rows put the refusal last and then
    // first, so a later yes must not outweigh an earlier no.
    const Case cases[] = {{{}, true}, {{true}, true}, {{true, false}, false}, {{false, true}, false}};
    for (const Case& c : cases) {
        ToolsSelectorRequestManager manager;
        // The connector is given raw addresses, and holding the listeners by pointer keeps these
        // fixed while the vector grows.
        std::vector<std::unique_ptr<RequestListener>> listeners;
        for (bool allow : c.listeners) {
            listeners.push_back(std::make_unique<RequestListener>(allow));
            Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE,
                                                     listeners.back().get(), "1OnRequestToolChange(RequestResponse&)");
        }
        RequestResponse request{4, 0, true};
        EXPECT_EQ(manager.RequestToolChange(request), c.allowed) << c.listeners.size();
        // Listeners after a refusal are still asked: in the row {false, true} the second one sees
        // tool 4 as well.
        for (const auto& listener : listeners)
            EXPECT_EQ(listener->seenToolId, 4);
    }
}

TEST(ToolsWidgetTest, PanelsGetTheControllerWhenSetOrWhenBuiltLater)
{
    Fixture f;
    int builds = 0;
    f.Register(0, "adjust", &builds);
    f.Register(4, "crop", &builds);
    f.Register(7, "plain", &builds, false);
    f.tools.SetCurrentIndex(0);

    auto controller = std::make_shared<Varnel::Test::FakeController>(nullptr);
    f.tools.SetWorkspaceController(controller);
    // Stack positions follow the order of building, not the tool id; adjust was built first and is
    // page 0.
    auto* adjust = dynamic_cast<UserPanel*>(f.stack->widget(0));
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(adjust->Controller(), controller);

    // Crop is built only now, after the controller was set, so it has to receive it while being
    // built.
    f.tools.SetCurrentIndex(4);
    auto* crop = dynamic_cast<UserPanel*>(f.stack->currentWidget());
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->Controller(), controller);

    f.tools.SetCurrentIndex(7);
    EXPECT_EQ(f.Shown(), "plain");

    // The plain page is current here, so the reset must also reach the two panels that are hidden.
    f.tools.ResetPanelsWorkspace();
    EXPECT_EQ(adjust->Controller(), nullptr);
    EXPECT_EQ(crop->Controller(), nullptr);
}

TEST(ToolsWidgetTest, ResettingGoesOnPastAPanelThatRefuses)
{
    ToolsWidget tools;
    tools.RegisterTabPanel({0, "stubborn", [] {
                                return new UserPanel("stubborn", true);
                            }});
    tools.RegisterTabPanel({4, "crop", [] {
                                return new UserPanel("crop");
                            }});
    auto controller = std::make_shared<Varnel::Test::FakeController>(nullptr);
    // Set before any page exists, so the stubborn panel first meets a valid controller and does
    // not throw while being built.
    tools.SetWorkspaceController(controller);
    tools.SetCurrentIndex(0);
    tools.SetCurrentIndex(4);

    EXPECT_NO_THROW(tools.ResetPanelsWorkspace());
    auto* stack = tools.findChild<QStackedWidget*>("toolsTabs");
    // Page 1 is crop, built after the stubborn panel, so its cleared controller shows that the
    // exception did not end the loop.
    EXPECT_EQ(dynamic_cast<UserPanel*>(stack->widget(1))->Controller(), nullptr);
}

TEST(ToolsWidgetTest, AFailingPanelStaysUnbuiltAndIsTriedAgain)
{
    Fixture f;
    int attempts = 0;
    f.tools.RegisterTabPanel({4, "crop", [&attempts]() -> QWidget* {
                                  if (++attempts == 1)
                                      throw std::runtime_error("no resources yet");
                                  return new QLabel("crop");
                              }});
    // A registration without a factory is expected to act like a failing one: no page and no
    // signal.
    f.tools.RegisterTabPanel({5, "empty", {}});

    f.tools.SetCurrentIndex(5);
    f.tools.SetCurrentIndex(4);
    EXPECT_EQ(f.stack->count(), 0);
    EXPECT_EQ(f.changes.count(), 0);

    // The first failure must not be remembered: the second attempt runs the factory again and adds
    // the page.
    f.tools.SetCurrentIndex(4);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(f.stack->count(), 1);
    EXPECT_EQ(f.changes.count(), 1);
}

} // namespace
} // namespace Zantro::Varnel
