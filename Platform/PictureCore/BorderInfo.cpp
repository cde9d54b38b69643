#include "BorderInfo.h"

#include "Internal/RecordFields.h"

namespace Zantro::PictureCore {

using Internal::ClampFinite;

const char* BorderInfo::CLASS_ID = "BorderInfo";

namespace {
const int META_TYPE_ID = qRegisterMetaType<BorderInfo>("PictureCore::BorderInfo");
}

BorderInfo::BorderInfo(int toolId) : ShapeInfoKind(toolId) {}

void BorderInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    renderingType = std::clamp(renderingType, 0, RENDERING_TYPE_MAX);
    radius = ClampFinite(radius, 0.0, 1.0, 0.0);
    width = ClampFinite(width, 0.0, 1.0, 0.0);
    widthExtra = ClampFinite(widthExtra, 0.0, 1.0, 0.0);
}

void BorderInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("name", name);
    node->Set("renderingType", renderingType);
    node->Set("radius", radius);
    node->Set("width", width);
    node->Set("widthExtra", widthExtra);
    node->Set("color", std::int64_t(color));
    node->Set("colorOutline", std::int64_t(colorOutline));
}

void BorderInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    const BorderInfo defaults;
    name = node->Get("name", "");
    renderingType = node->Get("renderingType", 0);
    radius = node->Get("radius", 0.0);
    width = node->Get("width", 0.0);
    widthExtra = node->Get("widthExtra", 0.0);
    color = Internal::GetColor(node, "color", defaults.color);
    colorOutline = Internal::GetColor(node, "colorOutline", defaults.colorOutline);
}

} // namespace Zantro::PictureCore
