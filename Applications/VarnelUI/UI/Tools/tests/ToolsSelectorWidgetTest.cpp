/*
 * Drives a real ToolsSelectorWidget with a scripted request manager and test settings, and reads
 * the outcome back from the widget tree by object name. A typical test builds a bar with Bar,
 * calls PlaceRegisteredButtons, sends a click, drop or resize, and then compares Row and Hidden
 * with the expected names. The bar writes its order to the settings when it is destroyed, so a
 * second bar in the same test starts from what the first one left. Tests that measure geometry
 * show the bar and process events first, because the layout is not settled before that.
 */
#include <VarnelUI/UI/Constants.h>
#include <VarnelUI/UI/Tools/MoreButtonsWidget.h>
#include <VarnelUI/UI/Tools/ToolSelectorButton.h>
#include <VarnelUI/UI/Tools/ToolsSelectorWidget.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IRequestManager.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include "ConnectorPeers.h"
#include "DrawingTools/tests/Fakes.h"
#include "Utils/tests/TestServices.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Zantro::Varnel {
namespace {

using ::testing::ElementsAre;

// Answers every request as told and remembers the last one.
class Requests : public IRequestManager
{
public:
    bool RequestToolChange(RequestResponse& response) override
    {
        // Copied and counted before the throw below, so a failing request is recorded too.
        last = response;
        ++count;
        if (fail)
            throw std::runtime_error("a panel failed");
        return allow;
    }
    bool allow = true;
    // Takes precedence over allow: while it is set, no answer is returned at all.
    bool fail = false;
    RequestResponse last;
    // Lets a test prove that no request was made, which last alone cannot show.
    int count = 0;
};

class ToolsSelectorWidgetTest : public ::testing::Test
{
protected:
    static std::string OrderKey()
    {
        // Has to equal the key the bar uses itself; otherwise StoreOrder would have no effect on
        // the bar and StoredOrder would not see what it wrote.
        return PictureUtil::Settings::Name(VarnelUI::Constants::SERIALIZE_BTNS_ORDER, "Value",
                                           "Zantro::Varnel::ToolsSelectorWidget");
    }
    void StoreOrder(const std::string& order) { services.Services().userSettings->SetString(OrderKey(), order); }
    std::string StoredOrder() { return services.Services().userSettings->GetString(OrderKey(), "<none>"); }

    // A bar with one button per name, tool ids 0, 1, 2, ... in the given order.
    std::unique_ptr<ToolsSelectorWidget> Bar(const std::vector<QString>& names)
    {
        // Placing is left to the caller, who can first attach a spy or set a default button. The
        // bar does not own requests, so it must not outlive the fixture.
        auto bar = std::make_unique<ToolsSelectorWidget>();
        bar->SetRequestManager(&requests);
        for (std::size_t i = 0; i < names.size(); ++i)
            bar->RegisterButton(names[i], int(i), 0);
        return bar;
    }
    // Reads the layout, whose order is the order on screen, and not the child list. Items that are
    // not tool buttons are skipped: a spacer has no widget, and the cast of a null pointer gives
    // null.
    static std::vector<std::string> Row(const ToolsSelectorWidget& bar)
    {
        std::vector<std::string> names;
        auto* center = bar.findChild<QWidget*>("centerContainer");
        for (int i = 0; i < center->layout()->count(); ++i)
            if (auto* button = qobject_cast<ToolSelectorButton*>(center->layout()->itemAt(i)->widget()))
                names.push_back(button->objectName().toStdString());
        return names;
    }
    static std::vector<std::string> Hidden(const ToolsSelectorWidget& bar)
    {
        std::vector<std::string> names;
        for (const auto& button : bar.findChild<MoreButtonsWidget*>("moreInstrumentsWidget")->HiddenButtons())
            names.push_back(button->objectName().toStdString());
        return names;
    }
    // Everything in the row, the More button too while it is shown, lies inside the bar.
    static void ExpectRowInside(const ToolsSelectorWidget& bar, const std::string& where)
    {
        // The buttons sit in nested containers, so their corners are mapped to the bar's
        // coordinates before the comparison. A button that just touches the bar's edge still
        // counts as inside.
        const auto inside = [&bar](const QWidget& widget) {
            return bar.rect().contains(QRect(widget.mapTo(&bar, QPoint(0, 0)), widget.size()));
        };
        for (const std::string& name : Row(bar))
            EXPECT_TRUE(inside(*bar.findChild<QWidget*>(QString::fromStdString(name)))) << name << " " << where;
        const auto* more = bar.findChild<QWidget*>("moreInstrumentsButton");
        // A hidden More button may keep an old position, so it is measured only while it shows.
        if (more->isVisible()) {
            EXPECT_TRUE(inside(*more)) << where;
        }
    }
    // Straight to the bar: the application delivers drops only during a real drag.
    static void Deliver(ToolsSelectorWidget& bar, QEvent& event) { static_cast<QObject&>(bar).event(&event); }
    // A button's object name is its registered name with TabButton added, the same name that the
    // stored order uses. A name that was not registered gives null, which callers do not check.
    static ToolSelectorButton* Button(const ToolsSelectorWidget& bar, const QString& name)
    {
        return bar.findChild<ToolSelectorButton*>(name + "TabButton");
    }

    // A bar of 16 buttons t0 ... t15, the last one in the More menu.
    std::unique_ptr<ToolsSelectorWidget> SixteenButtons()
    {
        // Sixteen is the smallest number that fills the row of 15 and leaves one button over. No
        // default is given, so t0 becomes the checked button, which later tests rely on.
        std::vector<QString> many;
        for (int i = 0; i < 16; ++i)
            many.push_back(QString("t%1").arg(i));
        auto bar = Bar(many);
        bar->PlaceRegisteredButtons();
        return bar;
    }

    // Bars are locals of the test bodies, so each is destroyed, and stores its order, while the
    // settings and the request manager still exist.
    TestServices services;
    Requests requests;
};

TEST_F(ToolsSelectorWidgetTest, ButtonsFollowTheStoredOrderAndNewOnesKeepTheirPlace)
{
    struct Case
    {
        std::string stored;
        std::vector<QString> registered;
        std::vector<std::string> row;
    };
    // An entry is a button name and its place, separated by a comma. In the second case the
    // unstored button follows the stored ones. In the third, place 5 lies beyond a row of four and
    // retouch simply ends last, behind the three unstored buttons. In the fourth, only the crop
    // entry is well formed; the broken entries are passed over without disturbing it, and adjust
    // counts as unstored.
    const Case cases[] = {
        {"", {"adjust", "crop", "retouch"}, {"adjustTabButton", "cropTabButton", "retouchTabButton"}},
        {"cropTabButton,0;adjustTabButton,1",
         {"adjust", "crop", "new"},
         {"cropTabButton", "adjustTabButton", "newTabButton"}},
        {"retouchTabButton,5",
         {"adjust", "retouch", "crop", "border"},
         {"adjustTabButton", "borderTabButton", "cropTabButton", "retouchTabButton"}},
        {"junk;cropTabButton,0;;adjustTabButton,x", {"adjust", "crop"}, {"adjustTabButton", "cropTabButton"}},
    };
    for (const Case& c : cases) {
        // Set anew in each round, because the previous round's bar wrote its own order when it
        // went out of scope.
        StoreOrder(c.stored);
        auto bar = Bar(c.registered);
        bar->PlaceRegisteredButtons();
        EXPECT_EQ(Row(*bar), c.row) << c.stored;
    }
}

TEST_F(ToolsSelectorWidgetTest, TheFirstButtonIsTheDefaultUnlessOneWasGiven)
{
    struct Case
    {
        // -1 means that SetDefaultButton is not called.
        int explicitDefault;
        int checked;
        int defaultSignals;
    };
    // Without a given default, tool 0 is checked and announced once. With SetDefaultButton(2),
    // effects is checked and changeTabDefault is not emitted.
    for (const Case& c : {Case{-1, 0, 1}, Case{2, 2, 0}}) {
        auto bar = Bar({"adjust", "crop", "effects"});
        // Attached before the default is set, so a signal from either of the following calls would
        // be counted.
        QSignalSpy defaults(bar.get(), &ToolsSelectorWidget::changeTabDefault);
        if (c.explicitDefault >= 0)
            bar->SetDefaultButton(c.explicitDefault);
        bar->PlaceRegisteredButtons();
        const QStringList names = {"adjust", "crop", "effects"};
        EXPECT_TRUE(Button(*bar, names[c.checked])->isChecked()) << c.explicitDefault;
        // Has to stop the test on a mismatch, since the next check reads the first recorded
        // signal.
        ASSERT_EQ(defaults.count(), c.defaultSignals);
        if (c.defaultSignals) {
            EXPECT_EQ(defaults.at(0).at(1).toBool(), true) << "an automatic default is inner";
        }
    }
}

TEST_F(ToolsSelectorWidgetTest, TheOrderOfRowAndMoreMenuIsStoredOnDestruction)
{
    {
        auto bar = Bar({"adjust", "crop"});
        bar->PlaceRegisteredButtons();
    }
    // The block above ends the bar's life, and its destructor writes this value.
    EXPECT_EQ(StoredOrder(), "adjustTabButton,0;cropTabButton,1");

    std::vector<QString> many;
    std::vector<std::string> expectedRow;
    for (int i = 0; i < 17; ++i) {
        many.push_back(QString("tool%1").arg(i));
        if (i < 15)
            expectedRow.push_back(QString("tool%1TabButton").arg(i).toStdString());
    }
    {
        auto bar = Bar(many);
        bar->PlaceRegisteredButtons();
        EXPECT_EQ(Row(*bar), expectedRow) << "the standard style keeps 15 buttons in the row";
        // Of 17 buttons, tool0 to tool14 fill the row, and the last two go to the menu in their
        // registered order.
        EXPECT_THAT(Hidden(*bar), ElementsAre("tool15TabButton", "tool16TabButton"));
    }
    const std::string stored = StoredOrder();
    // The numbering runs on from the row into the menu: the row ends at 14 and the hidden buttons
    // get 15 and 16. A later session can therefore rebuild both from one list.
    EXPECT_THAT(stored, ::testing::EndsWith("tool14TabButton,14;tool15TabButton,15;tool16TabButton,16"));
}

TEST_F(ToolsSelectorWidgetTest, AToolChangesOnlyWhenNoPanelRefuses)
{
    auto bar = Bar({"adjust", "crop"});
    bar->PlaceRegisteredButtons();
    auto drawer = boost::intrusive_ptr<Varnel::Test::FakeDrawer>(new Varnel::Test::FakeDrawer);
    auto controller = std::make_shared<Varnel::Test::FakeController>(drawer);
    bar->SetWorkspaceController(controller);
    EXPECT_TRUE(controller->IsRegistered(bar.get()));
    QSignalSpy changes(bar.get(), &ToolsSelectorWidget::changeTool);

    // The steps build on each other. adjust stays current through the refusal and the failure, so
    // the first accepted request is the one that makes crop current.
    requests.allow = false;
    Button(*bar, "crop")->click();
    EXPECT_TRUE(Button(*bar, "adjust")->isChecked());
    EXPECT_EQ(changes.count(), 0);

    // allow is still false here, but the throw comes first, so this step tests the exception and
    // not the answer. It must not escape from the click.
    requests.fail = true;
    Button(*bar, "crop")->click();
    EXPECT_TRUE(Button(*bar, "adjust")->isChecked()) << "a failing panel counts as a refusal";
    EXPECT_EQ(changes.count(), 0);
    requests.fail = false;

    requests.allow = true;
    // Id 1 is crop, the second name given to Bar. The 7 is an arbitrary reason that has to reach
    // the request manager unchanged.
    bar->ClickButtonById(1, 7);
    EXPECT_EQ(requests.last.reason, 7);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);

    // crop is current by now, so a click on it must not even ask the panels.
    const int asked = requests.count;
    Button(*bar, "crop")->click();
    EXPECT_EQ(requests.count, asked) << "the current tool's button does nothing";

    PictureCore::IDrawerEventHandler::DrawerEventToolIdChange engineChange;
    engineChange.toolId = 0;
    // Called through the engine's interface, as the engine would do it. Events are processed
    // afterwards, so that work the bar may have posted is done before the checks.
    static_cast<PictureCore::IDrawerEventHandler*>(bar.get())->HandleToolIdChange(engineChange);
    QApplication::processEvents();
    // The panels are asked about an engine change too, and such a request carries the reason 3.
    EXPECT_EQ(requests.last.reason, 3);
    EXPECT_TRUE(Button(*bar, "adjust")->isChecked());

    // An empty weak pointer detaches the bar without giving it a new controller.
    bar->SetWorkspaceController({});
    EXPECT_FALSE(controller->IsRegistered(bar.get()));
}

TEST_F(ToolsSelectorWidgetTest, TheBarLeavesItsControllerWhenReboundOrDestroyed)
{
    auto bar = Bar({"adjust", "crop"});
    bar->PlaceRegisteredButtons();
    // Each call makes its own drawer, so the two controllers share nothing and a registration with
    // one cannot show up in the other.
    const auto controller = [] {
        return std::make_shared<Varnel::Test::FakeController>(
            boost::intrusive_ptr<Varnel::Test::FakeDrawer>(new Varnel::Test::FakeDrawer));
    };
    const auto first = controller();
    const auto second = controller();
    bar->SetWorkspaceController(first);
    bar->SetWorkspaceController(second);
    EXPECT_FALSE(first->IsRegistered(bar.get()));
    EXPECT_TRUE(second->IsRegistered(bar.get()));
    // Taken while the bar lives, because converting to a virtual base needs a living object and
    // bar.get() is null after the reset. Afterwards the pointer is only passed to IsRegistered.
    const PictureCore::IDrawerEventHandler* handler = bar.get();
    bar.reset();
    EXPECT_FALSE(second->IsRegistered(handler)) << "no event may reach a destroyed bar";
}

TEST_F(ToolsSelectorWidgetTest, OnlyTheBarsOwnDragIsTakenAsAToolButton)
{
    auto bar = Bar({"adjust", "crop"});
    bar->PlaceRegisteredButtons();
    struct Case
    {
        bool own;
        bool accepted;
    };
    // Both kinds of data offer the same format and name the same button. Only the C++ type of the
    // data differs, so that is what the bar has to go by.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        std::unique_ptr<QMimeData> data;
        if (c.own) {
            data = std::make_unique<ToolSelectorButton::MimeData>(Button(*bar, "crop"));
        } else {
            // Another program offering the same format.
            data = std::make_unique<QMimeData>();
            data->setData(VarnelUI::Constants::TOOL_BUTTON_MIME_TYPE, "cropTabButton");
        }
        EXPECT_TRUE(data->hasFormat(VarnelUI::Constants::TOOL_BUTTON_MIME_TYPE));
        QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.own;
        // The row stays as it was in both cases: the foreign data is not taken, and the bar's own
        // data has been given no target to move to.
        QDropEvent drop(QPointF(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        Deliver(*bar, drop);
        EXPECT_THAT(Row(*bar), ElementsAre("adjustTabButton", "cropTabButton"));
    }
}

TEST_F(ToolsSelectorWidgetTest, DroppingMovesTheButtonBeforeItsTarget)
{
    auto bar = Bar({"adjust", "crop", "effects"});
    bar->PlaceRegisteredButtons();
    ToolSelectorButton::MimeData data(Button(*bar, "effects"));
    // Set by hand here; during a real drag the move events fill it in. The drop goes by this
    // target and not by its position, which is the same point (1, 1) in tests with different
    // results.
    data.SetTarget(Button(*bar, "adjust"));
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Deliver(*bar, drop);
    EXPECT_THAT(Row(*bar), ElementsAre("effectsTabButton", "adjustTabButton", "cropTabButton"));
}

TEST_F(ToolsSelectorWidgetTest, DroppingOntoMoreSwapsWithTheFirstHiddenButton)
{
    auto bar = SixteenButtons();
    ASSERT_THAT(Hidden(*bar), ElementsAre("t15TabButton"));

    ToolSelectorButton::MimeData data(Button(*bar, "t3"));
    data.SetTarget(bar->findChild<MoreButtonsWidget*>("moreInstrumentsWidget"));
    // More as a target has two meanings: without this flag the button would go just before More in
    // the row, with it the button goes into the menu.
    data.SetIntoMore(true);
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Deliver(*bar, drop);
    EXPECT_THAT(Hidden(*bar), ElementsAre("t3TabButton"));
    const auto row = Row(*bar);
    // t3 leaves and 14 buttons remain; t15 comes out of the menu to the end of the row, which
    // makes 15 again.
    ASSERT_EQ(row.size(), 15u);
    EXPECT_EQ(row.back(), "t15TabButton");

    // A hidden button dropped before a target takes the target's place.
    ToolSelectorButton::MimeData back(Button(*bar, "t3"));
    back.SetTarget(Button(*bar, "t0"));
    QDropEvent dropBack(QPointF(1, 1), Qt::MoveAction, &back, Qt::LeftButton, Qt::NoModifier);
    Deliver(*bar, dropBack);
    EXPECT_EQ(Row(*bar).front(), "t3TabButton");
    // With t3 back at the front the row would hold 16, so its last button, t15, returns to the
    // menu.
    EXPECT_THAT(Hidden(*bar), ElementsAre("t15TabButton"));
}

TEST_F(ToolsSelectorWidgetTest, ADragShowsWhereTheButtonWouldGoOnlyWhereItWouldMove)
{
    auto bar = SixteenButtons();
    // Just wide enough for the fifteen buttons of the row and the More button; the sixteenth,
    // wider than More, does not fit.
    Button(*bar, "t15")->setMinimumWidth(300);
    bar->resize(bar->sizeHint().width(), bar->sizeHint().height());
    bar->show();
    // The positions used below exist only once the shown bar has been laid out.
    QApplication::processEvents();
    auto* more = bar->findChild<MoreButtonsWidget*>("moreInstrumentsWidget");
    auto* dropLine = bar->findChild<QFrame*>("dropLine");
    ASSERT_TRUE(more->HasHiddenButtons());

    enum Shown
    {
        // The move is refused: neither the line nor the tint appears.
        IGNORED,
        LINE,
        TINT
    };
    struct Case
    {
        QString source;
        QString over;    // a button, or "more"
        double fraction; // across the widget, from its left edge
        Shown shown;
        bool intoMore;
    };
    // Dropping means placing before the target, so t3 over t4 would change nothing, while t3 over
    // t1 moves it two places to the left. The same point on More gives a tint for t3 but a line
    // for t0, because t0 is the checked button.
    const Case cases[] = {
        {"t3", "t3", 0.5, IGNORED, false},    {"t3", "t4", 0.5, IGNORED, false}, // would stay where it is
        {"t3", "t1", 0.5, LINE, false},       {"t3", "more", 0.9, TINT, true},
        {"t3", "more", 0.1, LINE, false},     // the left quarter is before More
        {"t0", "more", 0.9, LINE, false},     // the checked tool never goes into the menu
        {"t14", "more", 0.1, IGNORED, false}, // already just before More
    };
    for (const Case& c : cases) {
        QWidget* over = c.over == "more" ? static_cast<QWidget*>(more) : Button(*bar, c.over);
        // The point is chosen within the target and then mapped to the bar, which receives the
        // event. On a widget 100 pixels wide, 0.9 gives x = 90 and 0.1 gives x = 10.
        const QPoint p = over->mapTo(bar.get(), QPoint(int(over->width() * c.fraction), over->height() / 2));
        ToolSelectorButton::MimeData data(Button(*bar, c.source));
        QDragMoveEvent move(p, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        Deliver(*bar, move);
        const std::string label = (c.source + " over " + c.over).toStdString();
        EXPECT_EQ(move.isAccepted(), c.shown != IGNORED) << label;
        const auto* line = qobject_cast<QGraphicsOpacityEffect*>(dropLine->graphicsEffect());
        ASSERT_NE(line, nullptr);
        // The line is shown and hidden through its opacity, so isVisible would not tell the two
        // states apart.
        EXPECT_EQ(line->opacity(), c.shown == LINE ? 1.0 : 0.0) << label;
        // The cast gives null both for no effect and for an effect of another kind, and either
        // counts as not tinted.
        EXPECT_EQ(qobject_cast<QGraphicsColorizeEffect*>(more->graphicsEffect()) != nullptr, c.shown == TINT) << label;
        if (c.shown != IGNORED) {
            // The move leaves its decision in the dragged data, where the later drop reads it.
            // After a refused move these values say nothing and are not checked.
            EXPECT_EQ(data.GetTarget().data(), over) << label;
            EXPECT_EQ(data.IsIntoMore(), c.intoMore) << label;
        }
    }

    // Another program's drag that names the format is not the bar's.
    QMimeData foreign;
    foreign.setData(VarnelUI::Constants::TOOL_BUTTON_MIME_TYPE, "t3TabButton");
    // Held over t1, where the bar's own t3 was accepted above, so the refusal comes from the kind
    // of data and not from the place.
    QDragMoveEvent move(Button(*bar, "t1")->mapTo(bar.get(), QPoint(2, 2)), Qt::MoveAction, &foreign, Qt::LeftButton,
                        Qt::NoModifier);
    Deliver(*bar, move);
    EXPECT_FALSE(move.isAccepted());
}

TEST_F(ToolsSelectorWidgetTest, AReorderedBarAndItsMenuComeBackInTheNextSession)
{
    std::vector<std::string> row;
    std::vector<std::string> hidden;
    {
        auto bar = SixteenButtons();
        // The row becomes t0, t5, t1, t2, t3, t4, t6 and so on. Then t8 changes places with the
        // hidden t15, which joins at the end of the row.
        ToolSelectorButton::MimeData before(Button(*bar, "t5"));
        before.SetTarget(Button(*bar, "t1"));
        QDropEvent dropBefore(QPointF(1, 1), Qt::MoveAction, &before, Qt::LeftButton, Qt::NoModifier);
        Deliver(*bar, dropBefore);
        ToolSelectorButton::MimeData into(Button(*bar, "t8"));
        into.SetTarget(bar->findChild<MoreButtonsWidget*>("moreInstrumentsWidget"));
        into.SetIntoMore(true);
        QDropEvent dropInto(QPointF(1, 1), Qt::MoveAction, &into, Qt::LeftButton, Qt::NoModifier);
        Deliver(*bar, dropInto);
        // Recorded before the block ends, since the bar is gone afterwards.
        row = Row(*bar);
        hidden = Hidden(*bar);
        ASSERT_THAT(hidden, ElementsAre("t8TabButton"));
        ASSERT_EQ(row.at(1), "t5TabButton");
        ASSERT_EQ(row.back(), "t15TabButton");
    }
    // Registers t0 to t15 in the plain order again, so a match can only come from the stored
    // settings.
    auto next = SixteenButtons();
    EXPECT_EQ(Row(*next), row);
    EXPECT_EQ(Hidden(*next), hidden);
}

TEST_F(ToolsSelectorWidgetTest, WhatDoesNotFitTheBarIsInTheMoreMenu)
{
    auto bar = SixteenButtons();
    bar->show();
    QApplication::processEvents();
    auto* more = bar->findChild<QWidget*>("moreInstrumentsButton");

    // The width of the whole row, as wide as the bar must be to hold every button.
    bar->resize(20000, bar->height());
    QApplication::processEvents();
    // Read while the bar is wide enough to hold all 16 buttons in the row. With some of them in
    // the menu the hint could be that of a shorter row.
    const int whole = bar->sizeHint().width();

    struct Step
    {
        int width;
        bool hidden; // whether some buttons are in the menu
    };
    // The limit is exact: at whole everything fits, and one pixel less already needs the menu. The
    // last two steps widen the bar again to show that hidden buttons return to the row.
    const Step steps[] = {{whole, false}, {whole - 1, true}, {whole / 2, true},
                          {150, true},    {whole, false},    {20000, false}};
    for (const Step& step : steps) {
        bar->resize(step.width, bar->height());
        QApplication::processEvents();
        const auto row = Row(*bar);
        // No button is lost or counted twice while buttons move between the row and the menu.
        EXPECT_EQ(row.size() + Hidden(*bar).size(), 16u) << step.width;
        EXPECT_EQ(!Hidden(*bar).empty(), step.hidden) << step.width;
        EXPECT_EQ(more->isVisible(), step.hidden) << step.width;
        ExpectRowInside(*bar, "at width " + std::to_string(step.width));
    }
    // Checked after the narrowest step, 150, has also been passed: t0 is still first, and the
    // other buttons came and went around it.
    EXPECT_TRUE(Button(*bar, "t0")->isChecked()) << "the checked button never leaves the row";
    EXPECT_EQ(Row(*bar).front(), "t0TabButton");
}

TEST_F(ToolsSelectorWidgetTest, TheMoreMenuOpensBelowTheBarCoveringNoTab)
{
    auto bar = SixteenButtons();
    // Too narrow for the whole row, so the More button has to be shown.
    bar->resize(400, bar->sizeHint().height());
    bar->show();
    QApplication::processEvents();
    auto* more = bar->findChild<QWidget*>("moreInstrumentsButton");
    ASSERT_TRUE(more->isVisible());
    more->findChild<QToolButton*>("menuIndicator")->click();
    QApplication::processEvents();
    auto* menu = more->findChild<QFrame*>("menu");
    ASSERT_TRUE(menu->isVisible());
    // Everything is compared in screen coordinates, because the menu's frame geometry is not
    // relative to the bar.
    const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
    EXPECT_GE(menu->frameGeometry().top(), more->mapToGlobal(QPoint(0, more->height())).y());
    for (const std::string& name : Row(*bar)) {
        const auto* tab = bar->findChild<QWidget*>(QString::fromStdString(name));
        const QRect shown(tab->mapToGlobal(QPoint(0, 0)), tab->size());
        EXPECT_FALSE(menu->frameGeometry().intersects(shown)) << name << " lies under the menu";
    }
    // Together with the lower bound above, this pins the menu's top between the bottom of the More
    // button and two pixels below the bar.
    EXPECT_LE(menu->frameGeometry().top(), barBottom + 2) << "and right under it";
    // Closed here so that it is not still open when the bar is destroyed.
    menu->hide();
}

// Under a theme that paints held and hovered tool buttons, the More button keeps its picture
// while its menu is open.
TEST_F(ToolsSelectorWidgetTest, TheMoreButtonShowsItsPictureWhileItsMenuIsOpen)
{
    auto bar = SixteenButtons();
    // Gives tool buttons a dark, opaque background in the very states that the indicator takes
    // while the menu opens.
    bar->setStyleSheet("QToolButton:hover, QToolButton:pressed, QToolButton:checked { background-color: #283c50; }");
    bar->resize(400, bar->sizeHint().height());
    bar->show();
    QApplication::processEvents();
    auto* more = bar->findChild<QToolButton*>("moreInstrumentsButton");
    ASSERT_TRUE(more->isVisible());
    // A plain white picture, so that the brightness of one pixel tells whether it is covered.
    QPixmap dots(16, 16);
    dots.fill(Qt::white);
    more->setIcon(QIcon(dots));
    auto* indicator = more->findChild<QToolButton*>("menuIndicator");
    // The indicator held and hovered, as while the user opens the menu.
    indicator->setDown(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(indicator, &enter);
    indicator->click();
    QApplication::processEvents();
    auto* menu = more->findChild<QFrame*>("menu");
    ASSERT_TRUE(menu->isVisible());
    // click() ends by releasing the button, so it is pressed again to be painted in the held
    // state.
    indicator->setDown(true);
    QImage shown(more->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    // Draws the button with its children but without the window background. The indicator is a
    // child, so anything it paints over the picture ends up in the image.
    more->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb middle = shown.pixel(shown.width() / 2, shown.height() / 2);
    // White has a gray value of 255. The theme's #283c50 is 40, 60, 80, which qGray turns into
    // (40*11 + 60*16 + 80*5) / 32 = 56, so 200 clearly separates a visible picture from a covered
    // one.
    EXPECT_GT(qGray(middle), 200) << "the picture is covered: " << std::hex << middle;
    indicator->setDown(false);
    menu->hide();
}

TEST_F(ToolsSelectorWidgetTest, InEveryShippedLanguageEveryButtonIsInTheBarOrItsMenu)
{
    const std::vector<QString> tools = {"adjust", "retouch", "objectErase", "crop",         "backgroundErase",
                                        "text",   "border",  "denoise",     "autoRestorer", "copyPaste",
                                        "rotate", "effects", "resize",      "collage"};
    auto bar = Bar(tools);
    bar->PlaceRegisteredButtons();
    // About what the bar has beside the undo buttons and the comparison buttons of a window of
    // the smallest size.
    bar->resize(900, bar->sizeHint().height());
    bar->show();
    QApplication::processEvents();
    auto* more = bar->findChild<QWidget*>("moreInstrumentsButton");

    const QStringList catalogues = QDir(LOCALES_DIR).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Without this an empty directory would let the test pass with no language tried.
    ASSERT_FALSE(catalogues.isEmpty()) << LOCALES_DIR;
    for (const QString& locale : catalogues) {
        QTranslator translator;
        // %2 occurs twice and both places take the locale: de gives de/Varnel_de.qm below
        // LOCALES_DIR.
        ASSERT_TRUE(translator.load(QString("%1/%2/Varnel_%2.qm").arg(LOCALES_DIR, locale))) << locale.toStdString();
        // Installing a translator sends a language change to the widgets. The new texts have other
        // widths, so the bar has to fit its row again, which the processed events allow before
        // anything is measured.
        QApplication::installTranslator(&translator);
        QApplication::processEvents();
        const auto row = Row(*bar);
        EXPECT_EQ(row.size() + Hidden(*bar).size(), tools.size()) << locale.toStdString();
        EXPECT_EQ(more->isVisible(), !Hidden(*bar).empty()) << locale.toStdString();
        ExpectRowInside(*bar, "in " + locale.toStdString());
        // In the row or in the menu, a tool's tip is its translated name, never its key.
        for (const QString& tool : tools) {
            // Buttons in the menu are found as well, since findChild searches the whole tree below
            // the bar.
            const QAbstractButton* button = Button(*bar, tool);
            EXPECT_EQ(button->toolTip().toStdString(), button->text().toStdString()) << locale.toStdString();
        }
        // The translator lives only for this round. Removing it brings back the source texts, so
        // each language starts from the same state.
        QApplication::removeTranslator(&translator);
        QApplication::processEvents();
    }
}

} // namespace
} // namespace Zantro::Varnel
