/*
 * Keeps a process-wide list of shape types with their creators and builds scene items from it.
 * Registrators append to the list, and CreateShape searches it from the front. The list has no
 * lock, so registering must not overlap with a lookup.
 */
#include "SceneItemFactory.h"

#include <glog/logging.h>

#include <utility>
#include <vector>

namespace Zantro::Varnel::SceneItemFactory {

namespace {

// Built on first use, so a module's static registrators find it whatever the load order.
std::vector<std::pair<PictureCore::ShapeType, ShapeCreator>>& Registry()
{
    static std::vector<std::pair<PictureCore::ShapeType, ShapeCreator>> registry;
    return registry;
}

} // namespace

ShapeRegistrator::ShapeRegistrator(PictureCore::ShapeType type, const ShapeCreator& creator)
{
    Registry().emplace_back(type, creator);
}

ISceneItem* CreateShape(const PictureCore::ShapeInfo& info, ISceneItem* parent)
{
    if (info.IsEmpty()) {
        LOG(ERROR) << "No scene item for an empty shape";
        return nullptr;
    }
    const int type = info->GetType();
    // The search runs in order of registration and stops at the first match, so a later entry for
    // the same type is never reached.
    for (const auto& entry : Registry()) {
        if (entry.first == type)
            return entry.second(info, parent);
    }
    LOG(ERROR) << "No scene item is registered for shape type " << type;
    return nullptr;
}

} // namespace Zantro::Varnel::SceneItemFactory
