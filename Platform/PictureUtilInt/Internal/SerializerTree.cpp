/*
 * Implements the handles through which callers read and write a shared tree. Serializer stands on
 * a node and Collection on an array, and both keep the Document alive. Reads find an entry and
 * convert it to the type asked for; writes change the tree and then mark the document dirty.
 * Handles below the root are counted in the document, and storing waits until that count is zero,
 * so constructors, destructors and Touch must stay in step.
 */
#include "SerializerTree.h"

#include <CoreIface/RefCounted.h>
#include <PictureUtilInt/ISerializable.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Zantro::PictureUtil::Internal {

// A linear search. The pointer points into entries and is valid only until an entry is added.
const Value* Node::Find(const std::string& key) const
{
    for (const auto& [name, value] : entries) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// An existing key keeps its place and is overwritten by the caller; a new one starts empty at the
// end. The reference must be used before the next Put of a new key, which may move the entries.
Value& Node::Put(const std::string& key)
{
    for (auto& [name, value] : entries) {
        if (name == key)
            return value;
    }
    entries.emplace_back(key, Value());
    return entries.back().second;
}

// Nodes, arrays and the empty value all give an empty text, so callers have to sort those out
// first.
std::string ScalarToText(const Value& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) {
        // The shortest exact form of a double takes at most 24 characters, as in
        // -2.2250738585072014e-308, so the conversion cannot run out of room.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *real);
        return std::string(buffer, result.ptr);
    }
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

namespace {

[[noreturn]] void ThrowWrongType(const std::string& key, const char* expected)
{
    throw JsonException("value of \"" + key + "\" is not " + expected);
}

// A missing key and a stored null count as the same thing, which is why the getters answer both
// with the fallback.
bool IsNull(const Value* value)
{
    return !value || std::holds_alternative<std::monostate>(*value);
}

// Accepts text as well, because a tree loaded from properties holds its plain values as text. The
// whole text has to be the number: "12" gives 12, while "12px", " 12" and "12.0" throw. Flags are
// not taken as integers.
std::int64_t ToInt64(const std::string& key, const Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value)) {
        // 2^63 itself is not representable, hence the strict upper bound.
        if (std::trunc(*real) == *real && *real >= -9223372036854775808.0 && *real < 9223372036854775808.0)
            return static_cast<std::int64_t>(*real);
        ThrowWrongType(key, "an integer");
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::int64_t result = 0;
        const char* end = text->data() + text->size();
        const auto [ptr, error] = std::from_chars(text->data(), end, result);
        if (!text->empty() && error == std::errc() && ptr == end)
            return result;
    }
    ThrowWrongType(key, "an integer");
}

// Text goes through from_chars, which also takes "inf" and "nan"; that is how non-finite numbers
// written to JSON as strings become numbers again.
double ToDouble(const std::string& key, const Value& value)
{
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* text = std::get_if<std::string>(&value)) {
        double result = 0;
        const char* end = text->data() + text->size();
        const auto [ptr, error] = std::from_chars(text->data(), end, result);
        if (!text->empty() && error == std::errc() && ptr == end)
            return result;
    }
    ThrowWrongType(key, "a number");
}

// Numbers count as flags only when they are exactly 0 or 1, so 2 throws. Text is matched exactly,
// so "True" throws too.
bool ToBool(const std::string& key, const Value& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value)) {
        const double number = ToDouble(key, value);
        if (number == 0 || number == 1)
            return number == 1;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (*text == "true" || *text == "1")
            return true;
        if (*text == "false" || *text == "0")
            return false;
    }
    ThrowWrongType(key, "a flag");
}

class Collection;

// Copying a Value copies just the pointer of a node or array, so a later write to one tree would
// show in the other. Rebuilding each level keeps them apart; plain values need no more than the
// ordinary copy.
Value DeepCopy(const Value& value)
{
    if (const auto* node = std::get_if<NodePtr>(&value)) {
        auto copy = std::make_shared<Node>();
        copy->classId = (*node)->classId;
        for (const auto& [key, entry] : (*node)->entries)
            copy->entries.emplace_back(key, DeepCopy(entry));
        return copy;
    }
    if (const auto* array = std::get_if<ArrayPtr>(&value)) {
        auto copy = std::make_shared<Array>();
        for (const Value& item : (*array)->items)
            copy->items.push_back(DeepCopy(item));
        return copy;
    }
    return value;
}

class Serializer : public RefCounted<ISerializer>
{
public:
    // The root test reads the members, not the moved-from parameters, so document_ and node_ must
    // stay declared before isRoot_. A root handle is not counted, since holding it would otherwise
    // block every store.
    Serializer(std::shared_ptr<Document> document, NodePtr node)
        : document_(std::move(document)), node_(std::move(node)), isRoot_(node_ == document_->root)
    {
        if (!isRoot_)
            ++document_->handlesBelowRoot;
    }
    // The count drops before Flush, or this handle would hold back the very store it should
    // release.
    ~Serializer() override
    {
        if (!isRoot_)
            --document_->handlesBelowRoot;
        document_->Flush();
    }

    bool HasKey(const std::string& key) const override { return !IsNull(node_->Find(key)); }

    // This getter and the next two use the fallback only for a missing or null value; a value of
    // the wrong kind throws.
    bool GetBool(const std::string& key, bool fallback) const override
    {
        const Value* value = node_->Find(key);
        return IsNull(value) ? fallback : ToBool(key, *value);
    }
    std::int64_t GetInt64(const std::string& key, std::int64_t fallback) const override
    {
        const Value* value = node_->Find(key);
        return IsNull(value) ? fallback : ToInt64(key, *value);
    }
    double GetDouble(const std::string& key, double fallback) const override
    {
        const Value* value = node_->Find(key);
        return IsNull(value) ? fallback : ToDouble(key, *value);
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override
    {
        const Value* value = node_->Find(key);
        if (IsNull(value))
            return fallback;
        // Refused here because ScalarToText would turn a node or array into an empty text.
        if (std::holds_alternative<NodePtr>(*value) || std::holds_alternative<ArrayPtr>(*value))
            ThrowWrongType(key, "a text");
        return ScalarToText(*value);
    }

    void SetBool(const std::string& key, bool value) override { Store(key, value); }
    void SetInt64(const std::string& key, std::int64_t value) override { Store(key, value); }
    void SetDouble(const std::string& key, double value) override { Store(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Store(key, value); }

    std::string GetClassId() const override { return node_->classId; }
    const NodePtr& GetNode() const { return node_; }

    // The handle shares the stored node and does not copy it. For an empty text it stands on a
    // fresh node that is not attached to the tree.
    ConstSerializerPtr GetChild(const std::string& key) const override
    {
        const Value* value = node_->Find(key);
        if (IsNull(value))
            return nullptr;
        if (const auto* child = std::get_if<NodePtr>(value))
            return new Serializer(document_, *child);
        // A tree kept as properties cannot tell an empty node from an empty text.
        if (const auto* text = std::get_if<std::string>(value); text && text->empty())
            return new Serializer(document_, std::make_shared<Node>());
        ThrowWrongType(key, "a node");
    }

    ConstSerializerCollectionPtr GetCollection(const std::string& key) const override;

    bool ReadObject(const std::string& key, ISerializableBase& object) const override
    {
        ConstSerializerPtr child = GetChild(key);
        if (!child)
            return false;
        object.Deserialize(child);
        return true;
    }

    // A node already under key is reused with its entries, unlike in CreateCollection and
    // WriteObject, which start afresh. A value of another kind is replaced.
    SerializerPtr CreateChild(const std::string& key) override
    {
        Value& value = node_->Put(key);
        if (const auto* child = std::get_if<NodePtr>(&value))
            return new Serializer(document_, *child);
        auto child = std::make_shared<Node>();
        value = child;
        // From a root with no other handles alive, this stores the child while still empty; what
        // is written into it follows when its handle goes.
        document_->Touch();
        return new Serializer(document_, child);
    }

    SerializerCollectionPtr CreateCollection(const std::string& key) override;

    void WriteObject(const std::string& key, const ISerializableBase& object) override
    {
        auto child = std::make_shared<Node>();
        child->classId = object.GetClassId();
        node_->Put(key) = child;
        // Touch could store the unfinished child at once. The flag is still needed when the object
        // writes nothing, so that its class id gets stored.
        document_->dirty = true;
        // Stored when the handle given to the object goes, after everything it wrote.
        object.Serialize(new Serializer(document_, child));
    }

private:
    // T is exactly one of the alternatives of Value, so the assignment keeps the type given.
    // Overwriting a node or array detaches it: older handles still work on it, but their writes no
    // longer reach the tree.
    template <class T>
    void Store(const std::string& key, T value)
    {
        node_->Put(key) = std::move(value);
        document_->Touch();
    }

    std::shared_ptr<Document> document_;
    NodePtr node_;
    bool isRoot_;
};

// A handle on one array, counted as below the root even when the array sits directly in it. The
// key serves only for error messages.
class Collection : public RefCounted<ISerializerCollection>
{
public:
    Collection(std::shared_ptr<Document> document, ArrayPtr array, std::string key)
        : document_(std::move(document)), array_(std::move(array)), key_(std::move(key))
    {
        ++document_->handlesBelowRoot;
    }
    ~Collection() override
    {
        --document_->handlesBelowRoot;
        document_->Flush();
    }

    std::size_t GetCount() const override { return array_->items.size(); }

    ConstSerializerPtr GetItem(std::size_t index) const override
    {
        if (index >= array_->items.size())
            throw JsonException("element " + std::to_string(index) + " of \"" + key_ + "\" is past the end");
        if (const auto* node = std::get_if<NodePtr>(&array_->items[index]))
            return new Serializer(document_, *node);
        throw JsonException("element " + std::to_string(index) + " of \"" + key_ + "\" is not a node");
    }

    SerializerPtr AddItem() override
    {
        auto node = std::make_shared<Node>();
        array_->items.emplace_back(node);
        // Only marks the document, because this collection is itself a counted handle; adding 1000
        // items therefore leads to one store at the end.
        document_->Touch();
        return new Serializer(document_, node);
    }

    // The source may belong to another document, since the copy shares nothing with it. The copy
    // is complete before the array grows, so even a node that contains this array can be added.
    void AddCopy(const ISerializer& node) override
    {
        const auto* source = dynamic_cast<const Serializer*>(&node);
        if (!source)
            throw JsonException("a node of another serializer cannot be copied into \"" + key_ + "\"");
        array_->items.push_back(DeepCopy(source->GetNode()));
        document_->Touch();
    }

private:
    std::shared_ptr<Document> document_;
    ArrayPtr array_;
    std::string key_;
};

ConstSerializerCollectionPtr Serializer::GetCollection(const std::string& key) const
{
    const Value* value = node_->Find(key);
    if (IsNull(value))
        return nullptr;
    if (const auto* array = std::get_if<ArrayPtr>(value))
        return new Collection(document_, *array, key);
    ThrowWrongType(key, "a collection");
}

// Any earlier value under key is dropped, so the result starts empty, whereas GetCollection shares
// the stored array.
SerializerCollectionPtr Serializer::CreateCollection(const std::string& key)
{
    auto array = std::make_shared<Array>();
    node_->Put(key) = array;
    document_->Touch();
    return new Collection(document_, array, key);
}

} // namespace

SerializerPtr MakeSerializer(std::shared_ptr<Document> document)
{
    // Copied out first, because document is moved from in the next statement.
    NodePtr root = document->root;
    return new Serializer(std::move(document), std::move(root));
}

} // namespace Zantro::PictureUtil::Internal
