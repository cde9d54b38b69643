/*
 * Checks that a Hotkeyable passes its parse requests to the receivers registered for actions,
 * menus and widgets, and that its implementation object has a single owner through moves,
 * assignment and the death of a parent. The ownership tests watch the object through QPointer,
 * which turns null when its object is destroyed.
 */
#include <VarnelUtil/UI/Hotkey/Hotkeyable.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class ParseReceiver : public QObject
{
    Q_OBJECT
public:
    ParseReceiver()
    {
        Util::ObjectsConnector::RegisterReceiver(Hotkey::IObjectsConnectorID::PARSE_ACTION, this,
                                                 &ParseReceiver::onAction, false);
        Util::ObjectsConnector::RegisterReceiver(Hotkey::IObjectsConnectorID::PARSE_MENU, this, &ParseReceiver::onMenu,
                                                 false);
        Util::ObjectsConnector::RegisterReceiver(Hotkey::IObjectsConnectorID::PARSE_WIDGET, this,
                                                 &ParseReceiver::onWidget, false);
    }
    // Kept only to compare addresses; null means that the request has not arrived.
    QObject* action = nullptr;
    QObject* menu = nullptr;
    QObject* widget = nullptr;

public slots:
    void onAction(QAction* a) { action = a; }
    void onMenu(QMenu* m) { menu = m; }
    void onWidget(QWidget* w) { widget = w; }
};

class HotkeyableTest : public ::testing::Test
{
protected:
};

TEST_F(HotkeyableTest, ParseRequestsReachTheirReceivers)
{
    ParseReceiver receiver;
    Hotkeyable hotkeyable;
    QAction action(nullptr);
    QMenu menu;
    QWidget widget;
    emit hotkeyable.impl()->parse(&action);
    emit hotkeyable.impl()->parse(&menu);
    emit hotkeyable.impl()->parse(&widget);
    EXPECT_EQ(receiver.action, &action);
    EXPECT_EQ(receiver.menu, &menu);
    EXPECT_EQ(receiver.widget, &widget);
    EXPECT_STREQ(Hotkeyable::HOTKEY_TAG_STR, "hotkeyTag");
}

TEST_F(HotkeyableTest, MovingHandsTheObjectOverAndAssignmentFreesTheOldOne)
{
    Hotkeyable first;
    QPointer<HotkeyableImpl> moved = first.impl();
    Hotkeyable second(std::move(first));
    EXPECT_EQ(second.impl(), moved);
    // A moved-from Hotkeyable holds no implementation, so its impl() must not be used without a
    // check.
    EXPECT_EQ(first.impl(), nullptr);

    Hotkeyable third;
    QPointer<HotkeyableImpl> replaced = third.impl();
    third = std::move(second);
    // The assignment has deleted the object that third was made with, and third now holds the one
    // that began in first.
    EXPECT_FALSE(replaced);
    EXPECT_EQ(third.impl(), moved);
}

TEST_F(HotkeyableTest, AParentThatGoesFirstLeavesNothingToDeleteTwice)
{
    auto* parent = new QObject();
    Hotkeyable hotkeyable(parent);
    // Takes the implementation with it. The Hotkeyable itself is destroyed later, at the end of
    // the test, and must then find nothing left to delete.
    delete parent;
    EXPECT_EQ(hotkeyable.impl(), nullptr);
}

} // namespace
} // namespace Zantro::Varnel

#include "HotkeyableTest.moc"
