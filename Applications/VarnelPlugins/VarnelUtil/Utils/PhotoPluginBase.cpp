/*
 * Reference counting for a plug-in created with new: every count operation goes to refCount_, and
 * the Release that reaches zero destroys the object.
 */
#include "PhotoPluginBase.h"

namespace Zantro::Varnel {

PhotoPluginBase::PhotoPluginBase(const std::vector<PhotoPluginItem>& items) : IPhotoPlugin(items) {}

PhotoPluginBase::~PhotoPluginBase() = default;

unsigned int PhotoPluginBase::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int PhotoPluginBase::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int PhotoPluginBase::Release() const
{
    // Kept in a local, since no member may be read after the delete.
    const unsigned int left = refCount_.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

} // namespace Zantro::Varnel
