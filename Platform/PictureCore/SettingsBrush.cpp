/*
 * Counts the references to a brush in its RefCountImpl member and deletes the brush when the count
 * reaches zero.
 */
#include "SettingsBrush.h"

namespace Zantro::PictureCore {

SettingsBrush::SettingsBrush() = default;

SettingsBrush::SettingsBrush(const SettingsBrush& other) = default;
SettingsBrush& SettingsBrush::operator=(const SettingsBrush& other) = default;
SettingsBrush::~SettingsBrush() = default;

unsigned int SettingsBrush::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int SettingsBrush::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int SettingsBrush::Release() const
{
    // Kept in a local because no member may be read after `delete this`.
    const unsigned int left = refCount_.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

} // namespace Zantro::PictureCore
