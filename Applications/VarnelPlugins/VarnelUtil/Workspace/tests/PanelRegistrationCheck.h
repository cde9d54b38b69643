#pragma once

// A panel's engine registration seen from two stand-in controllers: for the tool panels that
// keep it through WorkspaceEventRegistration.
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <Interfaces/IWorkspaceUser.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Zantro::Varnel::Test {

// Expects `panel` to hear the drawer events of the controller it was given last, registered
// once, of none when given none, and of none once it is destroyed.
template <class Panel>
void ExpectListensToOneControllerAtATime(std::unique_ptr<Panel> panel)
{
    PictureCore::IDrawerEventHandler* const handler = panel.get();
    IWorkspaceUser& user = *panel;
    const boost::intrusive_ptr<FakeDrawer> drawer(new FakeDrawer);
    const auto first = std::make_shared<FakeController>(drawer);
    const auto second = std::make_shared<FakeController>(drawer);
    const std::vector<PictureCore::IDrawerEventHandler*> only{handler};

    user.SetWorkspaceController(first);
    user.SetWorkspaceController(first);
    EXPECT_EQ(first->handlers, only) << "registered once";
    user.SetWorkspaceController(second);
    EXPECT_TRUE(first->handlers.empty()) << "the previous image no longer reaches the panel";
    EXPECT_EQ(second->handlers, only);
    user.SetWorkspaceController({});
    EXPECT_TRUE(second->handlers.empty()) << "no image, no events";
    user.SetWorkspaceController(first);
    ASSERT_EQ(first->handlers, only);
    panel.reset();
    EXPECT_TRUE(first->handlers.empty()) << "a destroyed panel is not reached";
}

} // namespace Zantro::Varnel::Test
