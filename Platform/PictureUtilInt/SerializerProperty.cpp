#include "SerializerProperty.h"

#include "Internal/SerializerTree.h"

#include <CoreIface/Property.h>

namespace Zantro::PictureUtil {

namespace {

using namespace Internal;

// The value of a property that holds a collection; its children are the elements.
const std::string COLLECTION_MARK = "#collection";
const std::string ITEM_NAME = "item";

Core::Property ToProperty(const std::string& name, const Node& node);

Core::Property ToProperty(const std::string& name, const Value& value)
{
    if (const auto* node = std::get_if<NodePtr>(&value))
        return ToProperty(name, **node);
    if (const auto* array = std::get_if<ArrayPtr>(&value)) {
        Core::Property property(name, COLLECTION_MARK);
        for (const Value& item : (*array)->items)
            property.AddChild(ToProperty(ITEM_NAME, item));
        return property;
    }
    return Core::Property(name, ScalarToText(value));
}

Core::Property ToProperty(const std::string& name, const Node& node)
{
    Core::Property property(name, node.classId);
    for (const auto& [key, value] : node.entries)
        property.AddChild(ToProperty(key, value));
    return property;
}

NodePtr ToNode(const Core::Property& property)
{
    auto node = std::make_shared<Node>();
    node->classId = property.GetValue();
    for (const Core::Property& child : property.GetChildren()) {
        Value& value = node->Put(child.GetName());
        if (child.GetValue() == COLLECTION_MARK) {
            auto array = std::make_shared<Array>();
            for (const Core::Property& item : child.GetChildren())
                array->items.emplace_back(ToNode(item));
            value = array;
        } else if (!child.GetChildren().empty()) {
            value = ToNode(child);
        } else {
            value = child.GetValue();
        }
    }
    return node;
}

} // namespace

SerializerPtr SerializerProperty::Create(Core::Property& property)
{
    auto document = std::make_shared<Document>();
    document->root = ToNode(property);
    document->store = [&property](const Node& root) {
        property = ToProperty(property.GetName(), root);
    };
    return MakeSerializer(std::move(document));
}

} // namespace Zantro::PictureUtil
