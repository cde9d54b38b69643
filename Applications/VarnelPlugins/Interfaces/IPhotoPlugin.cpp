/*
 * Keeps the panel list given at construction and lends it to callers by reference, so the list is
 * valid only while the plug-in lives.
 */
#include "IPhotoPlugin.h"

namespace Zantro::Varnel {

IPhotoPlugin::IPhotoPlugin(const std::vector<PhotoPluginItem>& items) : items_(items) {}

// IRefCountable is a virtual base, so when a derived class is copied, that class's own constructor
// initialises it and the initialiser here is skipped.
IPhotoPlugin::IPhotoPlugin(const IPhotoPlugin& other) : IRefCountable(other), items_(other.items_) {}

IPhotoPlugin& IPhotoPlugin::operator=(const IPhotoPlugin& other)
{
    if (this != &other)
        items_ = other.items_;
    return *this;
}

IPhotoPlugin::~IPhotoPlugin() = default;

const std::vector<PhotoPluginItem>& IPhotoPlugin::GetPluginItems() const
{
    return items_;
}

} // namespace Zantro::Varnel
