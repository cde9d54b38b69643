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

// Shared by every handle into one tree; Changed runs after each write so the owner can store
// it. Writes made while an object serializes itself are stored once, when it is done.
struct Document
{
    NodePtr root = std::make_shared<Node>();
    std::function<void(const Node& root)> store;
    int batchDepth = 0;

    void Changed() const
    {
        if (store && batchDepth == 0)
            store(*root);
    }
};

// A plain value as text: numbers in their shortest exact form, flags as "true"/"false".
std::string ScalarToText(const Value& value);

SerializerPtr MakeSerializer(std::shared_ptr<Document> document);

} // namespace Zantro::PictureUtil::Internal
