/*
 * Maps property trees to serializer trees and back. Create loads a property into a Document whose
 * store rebuilds the whole property after changes, while ToText and FromText join the same
 * conversions to the JSON functions. Plain values become text in a property, so their types are
 * recovered only when a typed getter reads them.
 */
#include "SerializerProperty.h"

#include "Internal/SerializerJson.h"

#include <CoreIface/Property.h>

#include <map>
#include <mutex>

namespace Zantro::PictureUtil {

namespace {

using namespace Internal;

// The value of a property that holds a collection; its children are the elements.
const std::string COLLECTION_MARK = "#collection";
// Elements are told apart by order alone; ToNode does not look at this name.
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
        // Of several children with one name the last wins. The reference stays valid below, as the
        // recursion fills other nodes.
        Value& value = node->Put(child.GetName());
        // The mark is tested before the children, because an empty collection has none and would
        // otherwise be read as text.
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
    // Nodes made over one property at the same time share one tree, so that one of them storing
    // its copy cannot undo what another wrote.
    static std::mutex mutex;
    // Weak pointers let a tree die with its last handle; entries left behind are swept on each
    // call. The mutex guards this map, not later reads and writes through the handles.
    static std::map<const Core::Property*, std::weak_ptr<Document>> live;
    const std::lock_guard<std::mutex> lock(mutex);
    for (auto it = live.begin(); it != live.end();)
        it = it->second.expired() ? live.erase(it) : std::next(it);
    // An unknown property gets an empty entry here, whose lock gives null just as an expired one
    // does.
    std::shared_ptr<Document> document = live[&property].lock();
    if (!document) {
        document = std::make_shared<Document>();
        document->root = ToNode(property);
        document->store = [&property](const Node& root) {
            property = ToProperty(property.GetName(), root);
        };
        live[&property] = document;
    }
    return MakeSerializer(std::move(document));
}

std::string SerializerProperty::ToText(const Core::Property& property)
{
    std::string text;
    WriteJson(*ToNode(property), text);
    return text;
}

Core::Property SerializerProperty::FromText(const std::string& text, const std::string& name,
                                            const SerializerString::Limits& limits)
{
    return ToProperty(name, *ParseJson(text, limits)->root);
}

} // namespace Zantro::PictureUtil
