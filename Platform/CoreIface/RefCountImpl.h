#pragma once

#include <atomic>

namespace Zantro {

// The count an IRefCountable implementation embeds. Atomic: references are taken and dropped
// on worker threads as well as on the GUI thread.
class RefCountImpl
{
public:
    RefCountImpl() = default;
    // A copied object starts unreferenced: references belong to one object, not to its value.
    RefCountImpl(const RefCountImpl&) {}
    RefCountImpl& operator=(const RefCountImpl&) { return *this; }

    unsigned int AddRefImpl() const { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }
    unsigned int GetRefCountImpl() const { return count_.load(std::memory_order_acquire); }
    unsigned int ReleaseImpl() const { return count_.fetch_sub(1, std::memory_order_acq_rel) - 1; }

private:
    mutable std::atomic<unsigned int> count_{0};
};

} // namespace Zantro
