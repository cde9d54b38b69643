/*
 * Tests a tip that drops into a panel's layout, and the controller base that carries an enabled
 * flag. Each tip is a child of a panel on the stack, and its state is read from outside: label
 * children for the text, spacer items in the layout for the stretch, and isVisibleTo, which
 * answers although the panel itself is not shown. The reset test reaches the tip through an
 * ObjectsConnector signal and not through a direct call.
 */
#include <VarnelUtil/Workspace/DragTipController.h>
#include <VarnelUtil/Workspace/DropDownTip.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

// Relies on the tip having exactly two labels with the message in the second; any other number
// gives an empty string, which fails the comparisons below.
QString ShownText(const DropDownTip& tip)
{
    const auto labels = tip.findChildren<QLabel*>();
    return labels.size() == 2 ? labels[1]->text() : QString();
}

int Stretches(const QLayout* layout)
{
    // itemAt keeps ownership with the layout, and spacerItem is null for widgets and nested
    // layouts, so just the stretches are counted.
    int count = 0;
    for (int i = 0; i < layout->count(); ++i)
        count += layout->itemAt(i)->spacerItem() ? 1 : 0;
    return count;
}

class ResetEmitter : public QObject
{
    Q_OBJECT
public:
    ResetEmitter()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                                &ResetEmitter::beforeReset, false);
    }
signals:
    void beforeReset();
};

} // namespace

TEST(DropDownTipTest, RepeatedShowsKeepOneStretchAndLeaveOthersAlone)
{
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    layout->addWidget(new QLabel("header"));
    layout->addStretch(3);
    auto* tip = new DropDownTip(&panel);
    EXPECT_FALSE(tip->isVisibleTo(&panel));

    tip->ShowHeaderTip("Ctx", "No horizon found!", DropDownTip::AddStretch, 0);
    tip->ShowHeaderTip("Ctx", "Ideal horizon!", DropDownTip::AddStretch, 0);
    EXPECT_EQ(Stretches(layout), 2) << "the panel's own stretch and one of the tip's";
    EXPECT_EQ(ShownText(*tip), "Ideal horizon!");
    // Without the AddStretch flag the tip takes its own stretch out again: 2 spacers become 1, the
    // panel's.
    tip->ShowHeaderTip({}, {}, 0, 0);
    EXPECT_EQ(Stretches(layout), 1) << "only the tip's stretch went";
    EXPECT_EQ(ShownText(*tip), "Ideal horizon!") << "empty texts show the previous message";
    EXPECT_TRUE(tip->isVisibleTo(&panel));
}

TEST(DropDownTipTest, TimeoutHidesAndZeroKeepsShown)
{
    QWidget panel;
    auto* tip = new DropDownTip(&panel);
    EXPECT_NE(panel.layout(), nullptr) << "a panel without layout gets one";
    tip->ShowHeaderTip("Ctx", "text", 0, 30);
    EXPECT_TRUE(tip->isVisibleTo(&panel));
    // qWait runs the event loop, and 100 ms is well past the 30 ms timeout, so the hide has its
    // chance to happen.
    QTest::qWait(100);
    EXPECT_FALSE(tip->isVisibleTo(&panel));
    tip->ShowHeaderTip("Ctx", "text", 0, 0);
    QTest::qWait(100);
    EXPECT_TRUE(tip->isVisibleTo(&panel));

    // A tip shown for good while a timed one still counts down stays: it has no timeout of its own.
    tip->ShowHeaderTip("Ctx", "found", 0, 30);
    tip->ShowHeaderTip("Ctx", "wait", 0, 0);
    QTest::qWait(100);
    EXPECT_TRUE(tip->isVisibleTo(&panel));
}

TEST(DropDownTipTest, ControllerResetDestroysTheTip)
{
    ResetEmitter reset;
    QWidget panel;
    QPointer<DropDownTip> tip = new DropDownTip(&panel);
    tip->ShowHeaderTip("Ctx", "text", 0, 0);
    emit reset.beforeReset();
    EXPECT_FALSE(tip->isVisibleTo(&panel));
    // The reset hides the tip at once but leaves its deletion to the event loop, which does not
    // run here. The deferred deletes are therefore delivered by hand, a null receiver meaning
    // those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tip.isNull());
}

TEST(DragTipControllerTest, CopiesKeepTheEnabledState)
{
    struct Tip : DragTipController
    {
        void ShowTip(bool) override {}
    } tip;
    EXPECT_TRUE(tip.IsEnabled());
    tip.SetEnabled(false);
    Tip copy(tip);
    EXPECT_FALSE(copy.IsEnabled());
}

#include "DropDownTipTest.moc"
