/*
 * Checks intrusive reference counting: when an object deletes itself, what AddRef and Release
 * return, and that the count stays exact across threads. Deaths are counted outside the object,
 * since it cannot be asked once it is gone.
 */
#include <CoreIface/RefCounted.h>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Zantro;

namespace {

class ICounted : public virtual IRefCountable
{};

class Counted final : public RefCounted<ICounted>
{
public:
    explicit Counted(std::atomic<int>& deaths) : deaths_(deaths) {}
    ~Counted() override { ++deaths_; }

private:
    std::atomic<int>& deaths_;
};

} // namespace

TEST(RefCount, DeletesItselfOnLastRelease)
{
    std::atomic<int> deaths{0};
    {
        boost::intrusive_ptr<ICounted> first(new Counted(deaths));
        EXPECT_EQ(first->GetRefCount(), 1u);
        boost::intrusive_ptr<ICounted> second = first;
        EXPECT_EQ(first->GetRefCount(), 2u);
        second.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(RefCount, ReleaseReturnsTheCountLeft)
{
    std::atomic<int> deaths{0};
    // A new object starts at zero references, so the first AddRef returns 1.
    auto* object = new Counted(deaths);
    EXPECT_EQ(object->AddRef(), 1u);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    // This release deletes the object, so the pointer must not be used afterwards.
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(deaths, 1);
}

TEST(RefCount, CountStaysExactAcrossThreads)
{
    std::atomic<int> deaths{0};
    boost::intrusive_ptr<ICounted> shared(new Counted(deaths));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Capturing by value gives each thread a reference of its own. These end with the threads,
        // which leaves the count at 1 after the joins.
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; ++i) {
                boost::intrusive_ptr<ICounted> copy = shared;
                copy.reset();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(shared->GetRefCount(), 1u);
    EXPECT_EQ(deaths, 0);
    shared.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(RefCount, CopyOfImplStartsUnreferenced)
{
    RefCountImpl count;
    count.AddRefImpl();
    count.AddRefImpl();
    // Existing references point to the original, so a copy must not take over its count of 2.
    RefCountImpl copy(count);
    EXPECT_EQ(copy.GetRefCountImpl(), 0u);
    EXPECT_EQ(count.GetRefCountImpl(), 2u);
}
