/*
 * Checks how a workspace user gets at a controller it does not own. The user is given a shared
 * pointer, watches it weakly, and hands it out again while somebody else keeps the controller
 * alive. Without one, the flag passed to GetWorkspaceController chooses between a null result and
 * an exception, and the last test takes that exception apart.
 */
#include <Interfaces/IWorkspaceUser.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Zantro::Varnel;

namespace {

// The user never calls the controller, so any owned object can stand in for it: the aliasing
// constructor gives the controller pointer the object's lifetime.
std::shared_ptr<IWorkspaceController> MakeController()
{
    auto owner = std::make_shared<int>();
    return std::shared_ptr<IWorkspaceController>(owner, reinterpret_cast<IWorkspaceController*>(owner.get()));
}

// Makes the inherited getter public, so that the tests can call it.
class User : public IWorkspaceUser
{
public:
    using IWorkspaceUser::GetWorkspaceController;
};

void ExpectNoController(const User& user)
{
    EXPECT_EQ(user.GetWorkspaceController(false), nullptr);
    EXPECT_THROW(user.GetWorkspaceController(true), std::logic_error);
}

} // namespace

TEST(WorkspaceUser, FreshUserHasNoController)
{
    ExpectNoController(User());
}

TEST(WorkspaceUser, ExpiredControllerIsLikeNone)
{
    User user;
    auto controller = MakeController();
    user.SetWorkspaceController(controller);
    EXPECT_EQ(user.GetWorkspaceController(true), controller);
    // This drops the last owner; a user that held a strong pointer would keep the controller and
    // fail the next check.
    controller.reset();
    ExpectNoController(user);
}

TEST(WorkspaceUser, CopiesWatchTheSameController)
{
    User user;
    auto controller = MakeController();
    user.SetWorkspaceController(controller);
    User copy(user);
    User assigned;
    assigned = user;
    EXPECT_EQ(copy.GetWorkspaceController(false), controller);
    EXPECT_EQ(assigned.GetWorkspaceController(false), controller);
    // Clearing one user must not reach its copy, as each has a pointer of its own.
    user.SetWorkspaceController({});
    EXPECT_EQ(copy.GetWorkspaceController(false), controller);
}

TEST(WorkspaceUser, MissingControllerErrorCarriesMessageStackAndLocation)
{
    try {
        User().GetWorkspaceController(true);
        FAIL() << "no error raised";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        const std::string head = "The WorkspaceController is not defined.\n";
        // Only the head is compared, because the call stack after it varies.
        EXPECT_EQ(message.substr(0, head.size()), head);
        EXPECT_GT(message.size(), head.size()) << "no call stack";
        // The thrown object is expected to be both a std::logic_error and a boost::exception, two
        // unrelated bases, so the cast goes sideways and needs dynamic_cast.
        const auto* location = dynamic_cast<const boost::exception*>(&error);
        ASSERT_NE(location, nullptr);
        EXPECT_NE(std::string(*boost::get_error_info<boost::throw_function>(*location)).find("GetWorkspaceController"),
                  std::string::npos);
    }
}
