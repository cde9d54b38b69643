/*
 * Reads and writes border records, and also reads entries of the border catalogue, which use other
 * key names and describe the style as text. Deserialize prefers the record's own keys and turns
 * the catalogue's text into a style number through a table. Serialize writes only the record's own
 * keys, so a catalogue entry that is read and saved comes out as a plain record. Ranges are
 * enforced in Normalize, not while reading.
 */
#include "BorderInfo.h"

#include "Internal/RecordFields.h"

#include <glog/logging.h>

#include <iterator>

namespace Zantro::PictureCore {

using Internal::ClampFinite;

const char* BorderInfo::CLASS_ID = "BorderInfo";

namespace {
// Registers the type during static initialisation, under a name without the outer namespace.
const int META_TYPE_ID = qRegisterMetaType<BorderInfo>("PictureCore::BorderInfo");

const struct
{
    const char* shape;
    int renderingType;
} BORDER_SHAPES[] = {
    {"Border2D", 0}, {"BorderDouble", 1}, {"BorderSimple", 2},      {"Corner", 3}, {"Polaroid", 4}, {"PostageStamp", 5},
    {"Rect", 6},     {"RectDouble", 7},   {"RectDoubleCrossed", 8},
};

// The record's own key, else the catalogue's.
template <class T>
T GetEither(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node, const std::string& own,
            const std::string& catalogue, const T& fallback)
{
    // The catalogue's value serves as the fallback for the own key: with "Width" alone that value
    // is used, with "width" also present "width" wins.
    return node->Get(own, node->Get(catalogue, fallback));
}

} // namespace

// The match is exact, including case.
int BorderInfo::RenderingTypeOf(const std::string& borderShape)
{
    for (const auto& entry : BORDER_SHAPES) {
        if (borderShape == entry.shape)
            return entry.renderingType;
    }
    return -1;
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
    const std::string shape = node->Get("BorderShape", "");
    // A record with only "BorderShape" set to "Polaroid" gets the name "Polaroid" and, below,
    // style 4.
    name = GetEither<std::string>(node, "name", "PresetID", shape);
    renderingType = node->Get("renderingType", defaults.renderingType);
    // A stored style number wins over the shape text, so the text is looked up only when the
    // number is missing.
    if (!node->HasKey("renderingType") && !shape.empty()) {
        const int type = RenderingTypeOf(shape);
        // The -1 of an unknown text must not reach renderingType, which keeps its default of 0.
        if (type < 0)
            LOG(ERROR) << "Unknown border shape \"" << shape << "\"; the border is drawn as style 0";
        else
            renderingType = type;
    }
    radius = GetEither(node, "radius", "Radius", defaults.radius);
    width = GetEither(node, "width", "Width", defaults.width);
    widthExtra = GetEither(node, "widthExtra", "WidthExtra", defaults.widthExtra);
    // GetColor takes a single key, so the choice between own and catalogue key is made before the
    // call.
    color = Internal::GetColor(node, node->HasKey("color") ? "color" : "Color", defaults.color);
    colorOutline =
        Internal::GetColor(node, node->HasKey("colorOutline") ? "colorOutline" : "OutlineColor", defaults.colorOutline);
}

} // namespace Zantro::PictureCore
