/*
 * Runs UndoWidget against a fake engine and compares the order of what happens. The widget's lock
 * and focus signals and the engine's calls all append to one log in the fixture, so a single
 * comparison covers the whole sequence. Buttons and menu actions take their state from the
 * engine's step counts, which are read when the engine is set or an undo event is handled. Where a
 * test depends on an event handler's result, it runs the event loop before checking.
 */
#include <VarnelUtil/UI/UndoWidget.h>

#include <CoreIface/RefCountImpl.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/ResetSettings.h>

#include <TestSupport/WaitUntil.h>

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zantro::Varnel {
namespace {

// Counts its own references and deletes itself at the last Release, so it must be made with new
// and held by a counting pointer. The log belongs to the fixture and is only referred to here.
// Changing the step counts from a test notifies nobody; the widget has to be made to read them
// again.
class FakeUndo : public PictureCore::IPictureCoreUndoBase
{
public:
    FakeUndo(std::vector<std::string>& log) : log_(log) {}
    unsigned int AddRef() const override { return count_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return count_.GetRefCountImpl(); }
    unsigned int Release() const override
    {
        // The count is kept in a local because the member is gone after the delete.
        const unsigned int left = count_.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }
    bool CanUndo() const override { return undoSteps > 0; }
    bool CanRedo() const override { return redoSteps > 0; }
    void Undo() override
    {
        // Logged before the failure, so a failed undo still shows in the log while the step counts
        // stay as they were.
        log_.push_back("undo");
        if (failUndo)
            throw std::runtime_error("undo failed");
        --undoSteps;
        ++redoSteps;
    }
    void Redo() override
    {
        log_.push_back("redo");
        --redoSteps;
        ++undoSteps;
    }
    void Reset(const PictureCore::ResetSettings&) override {}
    std::uint64_t GetMemorySize() const override { return 0; }

    int undoSteps = 1;
    int redoSteps = 0;
    bool failUndo = false;

private:
    std::vector<std::string>& log_;
    RefCountImpl count_;
};

class UndoWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&widget, &UndoWidget::setCoreDrawerLock,
                         [this](bool on) { log.push_back(on ? "lock" : "unlock"); });
        QObject::connect(&widget, &UndoWidget::setWorkspaceFocus, [this](bool) { log.push_back("focus"); });
        engine = new FakeUndo(log);
        // Set after the signals are connected, with one undo step and no redo step, which is the
        // state the tests start from.
        widget.SetUndoEngine(engine);
    }

    QToolButton* Button(const char* name) { return widget.findChild<QToolButton*>(name); }
    QAction* Action(const char* name) { return widget.findChild<QAction*>(name); }

    UndoWidget widget;
    std::vector<std::string> log;
    boost::intrusive_ptr<FakeUndo> engine;
};

TEST_F(UndoWidgetTest, ButtonsAndActionsFollowTheEngine)
{
    EXPECT_TRUE(Button("undoButton")->isEnabled());
    EXPECT_FALSE(Button("redoButton")->isEnabled());
    EXPECT_TRUE(Action("MenuActionUndo")->isEnabled());
    EXPECT_FALSE(Action("MenuActionRedo")->isEnabled());
    EXPECT_EQ("undo", Action("MenuActionUndo")->property("hotkeyTag").toString());

    // An empty engine is accepted and leaves the undo button enabled as it was.
    widget.SetUndoEngine({});
    EXPECT_TRUE(Button("undoButton")->isEnabled());
}

TEST_F(UndoWidgetTest, UndoLocksTheDrawerAroundItAndRedoDoesNot)
{
    Button("undoButton")->click();
    EXPECT_EQ((std::vector<std::string>{"lock", "focus", "undo", "unlock"}), log);
    log.clear();
    // The fake sends no undo event, so the button is enabled by hand; a disabled button would
    // ignore the click. The engine itself has one redo step by now, from the undo above.
    Button("redoButton")->setEnabled(true);
    Button("redoButton")->click();
    EXPECT_EQ((std::vector<std::string>{"focus", "redo"}), log);
}

TEST_F(UndoWidgetTest, FailedUndoStillUnlocks)
{
    engine->failUndo = true;
    // The exception is caught inside the functor, so it does not travel out through invokeMethod.
    // "unlock" standing before "thrown" shows that the drawer is released before the exception
    // leaves click().
    QMetaObject::invokeMethod(&widget, [this] {
        try {
            Button("undoButton")->click();
        } catch (const std::runtime_error&) {
            log.push_back("thrown");
        }
    });
    EXPECT_EQ((std::vector<std::string>{"lock", "focus", "undo", "unlock", "thrown"}), log);
}

TEST_F(UndoWidgetTest, RedoCanBeSwitchedOff)
{
    engine->redoSteps = 1;
    // Setting the same engine again makes the widget read the changed redo count.
    widget.SetUndoEngine(engine);
    ASSERT_TRUE(Button("redoButton")->isEnabled());
    // Called by name without an argument, the slot uses its default, which switches redo off;
    // passing false below switches it on again.
    QMetaObject::invokeMethod(&widget, "OnRedoDisable");
    EXPECT_FALSE(Button("redoButton")->isEnabled());
    EXPECT_FALSE(Action("MenuActionRedo")->isEnabled());
    QMetaObject::invokeMethod(&widget, "OnRedoDisable", Q_ARG(bool, false));
    EXPECT_TRUE(Button("redoButton")->isEnabled());
}

TEST_F(UndoWidgetTest, TemporaryFramesAndForegroundsSwitchRedoOffUntilTheNextUndoEvent)
{
    using Drawer = PictureCore::IDrawerEventHandler;
    const std::function<void()> events[] = {
        [this] { widget.HandleFrameTemporary(Drawer::DrawerEventFrameTemporary()); },
        [this] { widget.HandleForeground(Drawer::DrawerEventForeground()); },
    };
    engine->redoSteps = 1;
    for (const auto& event : events) {
        // In the second round this also proves the recovery: redo was switched off by the first
        // event and must be back on before the next one is tried.
        widget.HandleUndo(Drawer::DrawerEventUndo());
        QCoreApplication::processEvents();
        ASSERT_TRUE(Button("redoButton")->isEnabled());
        ASSERT_TRUE(Action("MenuActionRedo")->isEnabled());
        event();
        QCoreApplication::processEvents();
        EXPECT_FALSE(Button("redoButton")->isEnabled());
        EXPECT_FALSE(Action("MenuActionRedo")->isEnabled());
        // The undo side is left alone.
        EXPECT_TRUE(Button("undoButton")->isEnabled());
        EXPECT_TRUE(Action("MenuActionUndo")->isEnabled());
    }
}

TEST_F(UndoWidgetTest, TheHotkeysActionAnimatesAClickThatRunsTheButtonsPath)
{
    Action("MenuActionUndo")->trigger();
    // The button shows as pressed first; the click comes when the animation ends.
    EXPECT_TRUE(Button("undoButton")->isDown());
    EXPECT_TRUE(log.empty());
    // The click's whole sequence runs in one call, so once the log has any entry it has all four.
    ASSERT_TRUE(Testing::WaitUntil([this] { return !log.empty(); }, 2000));
    EXPECT_EQ((std::vector<std::string>{"lock", "focus", "undo", "unlock"}), log);

    log.clear();
    // The undo above left one redo step. The widget learns of it through this event, and until
    // then the redo action is disabled and ignores its trigger.
    widget.HandleUndo(PictureCore::IDrawerEventHandler::DrawerEventUndo());
    QCoreApplication::processEvents();
    Action("MenuActionRedo")->trigger();
    ASSERT_TRUE(Testing::WaitUntil([this] { return !log.empty(); }, 2000));
    EXPECT_EQ((std::vector<std::string>{"focus", "redo"}), log);
}

} // namespace
} // namespace Zantro::Varnel
