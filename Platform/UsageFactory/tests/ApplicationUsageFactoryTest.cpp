/*
 * Follows the register from empty through two additions and back to empty, checking which wrapper
 * is current and who still holds a reference.
 */
#include <UsageFactory/ApplicationUsageFactory.h>

#include <UsageTracker/ApplicationTrackerWrapperDefault.h>

#include <CoreIface/RefCounted.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Tracking;

namespace {

class Wrapper final : public RefCounted<ApplicationTrackerWrapperDefault>
{};

} // namespace

TEST(ApplicationUsageFactoryTest, TheLastWrapperAddedIsTheApplicationTracker)
{
    // The register belongs to the process, so wrappers left by another test must go first.
    ApplicationUsageFactory::RemoveAll();
    EXPECT_FALSE(ApplicationUsageFactory::GetApplicationTracker());

    boost::intrusive_ptr<IApplicationTrackerWrapper> bridge(new Wrapper);
    boost::intrusive_ptr<IApplicationTrackerWrapper> program(new Wrapper);
    ApplicationUsageFactory::AddWrapper(bridge);
    // A null wrapper is ignored; were it stored, it would become the last entry and hide `bridge`.
    ApplicationUsageFactory::AddWrapper(nullptr);
    EXPECT_EQ(ApplicationUsageFactory::GetApplicationTracker(), bridge);
    ApplicationUsageFactory::AddWrapper(program);
    EXPECT_EQ(ApplicationUsageFactory::GetApplicationTracker(), program);
    // One reference is the local pointer's and one the register's; after RemoveAll only the local
    // one remains.
    EXPECT_EQ(program->GetRefCount(), 2u);

    ApplicationUsageFactory::RemoveAll();
    EXPECT_FALSE(ApplicationUsageFactory::GetApplicationTracker());
    EXPECT_EQ(program->GetRefCount(), 1u);
}
