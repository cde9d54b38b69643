#include "ShapeInfo.h"

#include <PictureUtilInt/ISerializer.h>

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

void ShapeInfoBase::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    node->Set("id", id_);
    node->Set("toolId", toolId_);
    node->Set("visible", visible_);
    node->Set("zValue", zValue_);
    node->Set("x", position_.x);
    node->Set("y", position_.y);
    node->Set("angle", position_.angle);
}

void ShapeInfoBase::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    id_ = node->Get("id", -1);
    toolId_ = node->Get("toolId", -1);
    visible_ = node->Get("visible", true);
    zValue_ = node->Get("zValue", ZValueMin);
    position_.x = node->Get("x", 0.5);
    position_.y = node->Get("y", 0.5);
    position_.angle = node->Get("angle", 0.0);
}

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

void ShapeInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& parent, const std::string& name) const
{
    if (impl_)
        parent->WriteObject(name, *impl_);
}

bool ShapeInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& parent, const std::string& name)
{
    impl_.reset();
    const auto node = parent->GetChild(name);
    if (!node)
        return false;
    ShapeInfo shape = Create(node->GetClassId());
    if (shape.IsEmpty())
        return false;
    shape.impl_->Deserialize(node);
    *this = std::move(shape);
    return true;
}

} // namespace Zantro::PictureCore
