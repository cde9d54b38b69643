#include "PhotoPlugin.h"

namespace Zantro::Varnel::VarnelBorder {

// The border panel is not part of the plug-in yet: no tab.
PhotoPlugin::PhotoPlugin() : IPhotoPlugin({}) {}

PhotoPlugin::~PhotoPlugin() = default;

unsigned int PhotoPlugin::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int PhotoPlugin::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int PhotoPlugin::Release() const
{
    const unsigned int left = refCount_.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

} // namespace Zantro::Varnel::VarnelBorder
