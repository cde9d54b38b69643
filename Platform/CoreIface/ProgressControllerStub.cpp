/*
 * Supplies a progress controller with empty report methods, visible to callers only as the
 * interface.
 */
#include "ProgressControllerStub.h"

#include "RefCounted.h"

namespace Zantro::Core {

namespace {

class Stub final : public RefCounted<IProgressController>
{
public:
    void Notify(NotifyEvent) override {}
    void SetMaximum(long long) override {}
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override { return false; }
};

} // namespace

boost::intrusive_ptr<IProgressController> ProgressControllerStub::Create()
{
    // The count starts at zero; the returned intrusive_ptr takes the first reference, and dropping
    // the last one deletes the object.
    return new Stub;
}

} // namespace Zantro::Core
