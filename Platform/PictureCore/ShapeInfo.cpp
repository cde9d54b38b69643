#include "ShapeInfo.h"

#include <mutex>
#include <utility>

namespace Zantro::PictureCore {

namespace {

struct KindRegistry
{
    std::mutex mutex;
    std::vector<std::pair<std::string, ShapeInfo::Creator>> kinds;
};

KindRegistry& Registry()
{
    static KindRegistry registry;
    return registry;
}

} // namespace

ShapeInfoBase::ShapeInfoBase(int toolId) : toolId_(toolId) {}

ShapeInfoBase::~ShapeInfoBase() = default;

ShapeInfo::ShapeInfo() = default;

ShapeInfo::ShapeInfo(const ShapeInfoBase& record) : impl_(record.Clone()) {}

ShapeInfo::ShapeInfo(const ShapeInfo& other) : impl_(other.impl_ ? other.impl_->Clone() : nullptr) {}

ShapeInfo::ShapeInfo(ShapeInfo&& other) noexcept = default;

ShapeInfo& ShapeInfo::operator=(const ShapeInfo& other)
{
    if (this != &other)
        impl_ = other.impl_ ? other.impl_->Clone() : nullptr;
    return *this;
}

ShapeInfo& ShapeInfo::operator=(ShapeInfo&& other) noexcept = default;

ShapeInfo::~ShapeInfo() = default;

void ShapeInfo::RegisterKind(const std::string& classId, Creator creator)
{
    KindRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    for (auto& kind : registry.kinds) {
        if (kind.first == classId) {
            kind.second = std::move(creator);
            return;
        }
    }
    registry.kinds.emplace_back(classId, std::move(creator));
}

std::vector<std::string> ShapeInfo::GetSerializableClassIdList()
{
    KindRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    std::vector<std::string> ids;
    for (const auto& kind : registry.kinds)
        ids.push_back(kind.first);
    return ids;
}

ShapeInfo ShapeInfo::Create(const std::string& classId)
{
    Creator creator;
    {
        KindRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        for (const auto& kind : registry.kinds) {
            if (kind.first == classId)
                creator = kind.second;
        }
    }
    ShapeInfo shape;
    if (creator)
        shape.impl_ = creator();
    return shape;
}

} // namespace Zantro::PictureCore
