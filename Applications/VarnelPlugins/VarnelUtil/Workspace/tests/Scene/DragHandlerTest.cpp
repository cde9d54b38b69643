/*
 * Checks that a DragHandler finds the drop handler of the existing WorkspaceView, gives null when
 * there is no view, and picks up the handler of a later view.
 */
#include <VarnelUtil/Workspace/DragAndDropBase.h>
#include <VarnelUtil/Workspace/DragHandler.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Zantro::Varnel;

namespace {

// Makes GetDrag callable from the test.
struct Handler : DragHandler
{
    using DragHandler::GetDrag;
};

} // namespace

TEST(DragHandlerTest, FindsTheViewsDropHandlerAndForgetsItWithTheView)
{
    Handler handler;
    EXPECT_EQ(handler.GetDrag(), nullptr);

    auto view = std::make_unique<WorkspaceView>();
    DragAndDropBase* expected = nullptr;
    // The view writes its handler into the reference, which gives the pointer to compare with.
    view->OnGetDrag(expected);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(handler.GetDrag(), expected);

    // A scene outlives its views: a handler that is gone is never handed out.
    view.reset();
    EXPECT_EQ(handler.GetDrag(), nullptr);
    WorkspaceView next;
    DragAndDropBase* replacement = nullptr;
    next.OnGetDrag(replacement);
    EXPECT_EQ(handler.GetDrag(), replacement);
}
