#pragma once

// The in-memory tree behind every serializer of this library; the string and property
// serializers differ only in how they load it and where they write it back after a change.

#include <PictureUtilInt/ISerializer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zantro::PictureUtil::Internal {

struct Node;
struct Array;
using NodePtr = std::shared_ptr<Node>;
using ArrayPtr = std::shared_ptr<Array>;
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, NodePtr, ArrayPtr>;

struct Node
{
    std::string classId;
    // In writing order; keys are unique.
    std::vector<std::pair<std::string, Value>> entries;

    const Value* Find(const std::string& key) const;
    Value& Put(const std::string& key);
};

struct Array
{
    std::vector<Value> items;
};

// Shared by every handle into one tree. The owner's store (the caller's text or property) is
// brought up to date whenever a write leaves no handle below the root alive, or the last such
// handle goes: storing after every write would make writing a long list cost the square of its
// length, and while a handle below the root is held its owner is still writing.
struct Document
{
    NodePtr root = std::make_shared<Node>();
    std::function<void(const Node& root)> store;
    int handlesBelowRoot = 0;
    bool dirty = false;

    void Touch()
    {
        dirty = true;
        Flush();
    }
    void Flush()
    {
        if (!dirty || handlesBelowRoot > 0)
            return;
        dirty = false;
        if (store)
            store(*root);
    }
};

// A plain value as text: numbers in their shortest exact form, flags as "true"/"false".
std::string ScalarToText(const Value& value);

SerializerPtr MakeSerializer(std::shared_ptr<Document> document);

} // namespace Zantro::PictureUtil::Internal
