/*
 * Checks how hotkeys reach actions and buttons, and which control wins when several share a key.
 * The fixtures show a real window and send key presses to it, so the tests need a running
 * QApplication and a window that becomes active. Controls carry their hotkey name as a dynamic
 * property, a handler is given the control, and a map from names to key sequences decides the
 * keys. Clicks and triggers are collected in lists, which grow over a test and are compared whole
 * or by their last entry.
 */
#include <AppTools/ActionParser.h>
#include <AppTools/HotkeyActionHandler.h>
#include <AppTools/HotkeyButtonHandler.h>
#include <AppTools/PlatformActionHandler.h>
#include <AppTools/Tags.h>
#include <AppTools/WidgetControlsParser.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zantro::App;

namespace {

// Stands at the receiving end of the announcement. The slot is named by a string when it is
// registered, so it has to be in the meta-object: hence Q_OBJECT and the moc include at the end.
class HotkeyListener : public QObject
{
    Q_OBJECT
public:
    QStringList applied;
    std::function<void()> onApplied;
public slots:
    void OnHotkeyApplied(const QString& name)
    {
        applied.append(name);
        if (onApplied)
            onApplied();
    }
};

TEST(HotkeyActionHandler, GivesActionsTheirHotkeysAndContexts)
{
    QAction undo("Undo");
    undo.setProperty(Tags::HOTKEY, "undo");
    undo.setProperty(Tags::HOTKEY_CONTEXT, "application");
    QAction plain("Plain");

    HotkeyActionHandler handler;
    EXPECT_TRUE(handler.handle(&undo));
    EXPECT_FALSE(handler.handle(&plain));
    // The map arrives after the action was handled, so the handler has to remember its actions and
    // give them keys later.
    handler.setHotkeyMap({{"undo", {QKeySequence(), QKeySequence("Ctrl+Z")}}});
    EXPECT_EQ(undo.shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")}) << "an empty primary is skipped";
    EXPECT_EQ(undo.shortcutContext(), Qt::ApplicationShortcut);

    // The second table replaces the first: Ctrl+Z must be gone, not kept beside the new keys.
    handler.setHotkeyMap({{"undo", {QKeySequence("Ctrl+Y"), QKeySequence("Alt+Backspace")}}});
    EXPECT_EQ(undo.shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Alt+Backspace")}));
    EXPECT_TRUE(plain.shortcuts().isEmpty());
}

TEST(HotkeyHandlers, AreFoundAmongAParsersHandlersAsHotkeyEditors)
{
    ActionParser parser;
    PlatformActionHandler platform;
    HotkeyActionHandler actions;
    HotkeyButtonHandler buttons;
    for (AbstractHandler* handler : std::initializer_list<AbstractHandler*>{&platform, &actions, &buttons})
        parser.addHandler(handler);
    // The list compares in order, so this also checks that handlers() keeps the order of adding;
    // the platform handler drops out because it is no IHotkeyEditor.
    QList<IHotkeyEditor*> editors;
    for (AbstractHandler* handler : parser.handlers()) {
        if (auto* editor = dynamic_cast<IHotkeyEditor*>(handler))
            editors.append(editor);
    }
    EXPECT_EQ(editors, (QList<IHotkeyEditor*>{&actions, &buttons}));
}

class HotkeyButtonHandlerTest : public ::testing::Test
{
protected:
    // Both buttons get Ctrl+B under different hotkey names. The parser reaches first_ before
    // second_ because they join the layout in that order, and the tests rely on first_ being bound
    // first.
    HotkeyButtonHandlerTest()
    {
        auto* layout = new QHBoxLayout(&window_);
        for (QPushButton* button : {&first_, &second_}) {
            layout->addWidget(button);
            button->setProperty(Tags::HOTKEY, button == &first_ ? "crop" : "cropToo");
            QObject::connect(button, &QPushButton::clicked, [this, button] { clicked_.append(button); });
        }
        parser_.addHandler(&handler_);
        parser_.parse(&window_);
        handler_.setHotkeyMap({{"crop", {QKeySequence("Ctrl+B")}}, {"cropToo", {QKeySequence("Ctrl+B")}}});
        window_.show();
        QApplication::setActiveWindow(&window_);
        // A constructor cannot use the ASSERT macros, which return from the function, so a window
        // that never becomes active is reported here and the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void Press() { QTest::keyClick(&window_, Qt::Key_B, Qt::ControlModifier); }

    // The window is declared before the buttons, so they are destroyed first and leave their
    // parent. The other way round the window would delete children that are members, not heap
    // objects.
    QWidget window_;
    QPushButton first_{"first"};
    QPushButton second_{"second"};
    QList<QPushButton*> clicked_;
    HotkeyButtonHandler handler_;
    WidgetControlsParser parser_;
};

TEST_F(HotkeyButtonHandlerTest, TheFirstBoundButtonGetsASharedKey)
{
    Press();
    EXPECT_EQ(clicked_, QList<QPushButton*>{&first_});
    // Disabling needs no new parse or map: the next press has to pass to second_ by itself.
    first_.setEnabled(false);
    Press();
    EXPECT_EQ(clicked_, (QList<QPushButton*>{&first_, &second_}));
}

TEST_F(HotkeyButtonHandlerTest, AHiddenButtonLeavesTheKeyToTheOther)
{
    first_.hide();
    Press();
    EXPECT_EQ(clicked_, QList<QPushButton*>{&second_});
}

TEST_F(HotkeyButtonHandlerTest, AnnouncesTheHotkeyBeforeTheClick)
{
    HotkeyListener listener;
    // Tells three outcomes apart: -1 if nothing was announced, 0 if the announcement came before
    // the click, 1 if it came after.
    int clicksWhenAnnounced = -1;
    listener.onApplied = [&] {
        clicksWhenAnnounced = clicked_.size();
    };
    // The leading 1 is the mark Qt's SLOT macro puts before a signature.
    Zantro::Util::ObjectsConnector::registerReceiver(Tags::HOTKEY_APPLIED_EVENT, &listener,
                                                     "1OnHotkeyApplied(QString)");
    handler_.setHotkeyMap({{"crop", {QKeySequence("Ctrl+B")}}});
    Press();
    EXPECT_EQ(listener.applied, QStringList{"crop"});
    EXPECT_EQ(clicksWhenAnnounced, 0);
    EXPECT_EQ(clicked_, QList<QPushButton*>{&first_});
}

TEST_F(HotkeyButtonHandlerTest, ANewTableReplacesTheKeys)
{
    handler_.setHotkeyMap({{"crop", {QKeySequence("Ctrl+K")}}});
    Press();
    EXPECT_TRUE(clicked_.isEmpty());
    QTest::keyClick(&window_, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(clicked_, QList<QPushButton*>{&first_});
}

class SharedKeyTest : public ::testing::Test
{
protected:
    // No control is handed to a handler here. Each test does that itself, and so chooses the order
    // of binding.
    SharedKeyTest()
    {
        for (QAction* action : {&firstAction_, &secondAction_}) {
            action->setProperty(Tags::HOTKEY, action == &firstAction_ ? "one" : "two");
            window_.addAction(action);
            QObject::connect(action, &QAction::triggered, [this, action] { triggered_.append(action->text()); });
        }
        new QHBoxLayout(&window_);
        window_.layout()->addWidget(&button_);
        button_.setProperty(Tags::HOTKEY, "three");
        QObject::connect(&button_, &QPushButton::clicked, [this] { triggered_.append("button"); });
        window_.show();
        QApplication::setActiveWindow(&window_);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void Press() { QTest::keyClick(&window_, Qt::Key_J, Qt::ControlModifier); }

    QWidget window_;
    QAction firstAction_{"first"};
    QAction secondAction_{"second"};
    QPushButton button_{"button"};
    QStringList triggered_;
    HotkeyActionHandler actions_;
    HotkeyButtonHandler buttons_;
    const HotkeyMap map_ = {
        {"one", {QKeySequence("Ctrl+J")}}, {"two", {QKeySequence("Ctrl+J")}}, {"three", {QKeySequence("Ctrl+J")}}};
};

TEST_F(SharedKeyTest, TwoActionsOnOneKeyGoToTheFirstBoundLiveOne)
{
    // Here the map is set before the actions are handled, the reverse of the first test, so handle
    // must apply a table that is already there.
    actions_.setHotkeyMap(map_);
    actions_.handle(&firstAction_);
    actions_.handle(&secondAction_);
    // One press would not show a choice that moves from one action to the other; three must all
    // reach the first.
    for (int i = 0; i < 3; ++i)
        Press();
    EXPECT_EQ(triggered_, (QStringList{"first", "first", "first"}));
    firstAction_.setEnabled(false);
    Press();
    EXPECT_EQ(triggered_.last(), "second");
}

TEST_F(SharedKeyTest, AButtonAndAnActionFollowTheSameRule)
{
    actions_.setHotkeyMap(map_);
    buttons_.setHotkeyMap(map_);
    // The button is bound before the action, through a different handler, so the order has to hold
    // across both handlers. firstAction_ is never handled and takes no part.
    buttons_.handle(&button_);
    actions_.handle(&secondAction_);
    for (int i = 0; i < 4; ++i)
        Press();
    EXPECT_EQ(triggered_, (QStringList{"button", "button", "button", "button"}));
    button_.hide();
    Press();
    EXPECT_EQ(triggered_.last(), "second");
}

} // namespace

#include "HotkeyHandlersTest.moc"
