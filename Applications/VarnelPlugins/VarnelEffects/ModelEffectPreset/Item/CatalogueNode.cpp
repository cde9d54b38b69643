/*
 * Lays a translating view over serializer nodes. Wrap chooses between a view of the "data" child
 * of a stored object, which carries the class id from "name", and a view straight onto the node.
 * Reads pass their key through CatalogueKey, and children and list items are wrapped on the way
 * out, so a reader that starts with a view stays among views. Colour numbers are translated in
 * GetString, with the engine's reflection telling which members are colours.
 */
#include "CatalogueNode.h"

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/Reflection/MetaClass.h>
#include <PictureUtilInt/ISerializable.h>

#include <CoreIface/RefCounted.h>

#include <cstdint>
#include <string>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using PictureUtil::ConstSerializerCollectionPtr;
using PictureUtil::ConstSerializerPtr;

const std::string KEY_CLASS = "name";
const std::string KEY_DATA = "data";
const std::string KEY_EFFECTS = "keyEffectsCollection";
const std::string KEY_EFFECT = "keyEffectItem";

// The result may be a reference to the argument itself, so it must not outlive the key passed in.
const std::string& CatalogueKey(const std::string& key)
{
    if (key == PictureCore::IEffectSettings::EFFECTS)
        return KEY_EFFECTS;
    if (key == PictureCore::IEffectSettings::EFFECT)
        return KEY_EFFECT;
    return key;
}

// Being noreturn lets the writers that have a return type consist of this call alone.
[[noreturn]] void ReadOnly()
{
    throw JsonException("The effects catalogue is read only");
}

// Whether member `key` of class `classId` is a colour, told by the text of its default value.
bool IsColourMember(const std::string& classId, const std::string& key)
{
    const auto metaClass = PictureCore::GetReflectionContainer()->GetMetaClass(classId);
    if (!metaClass || metaClass->GetMemberKind(key) != Reflection::MEMBER_KIND_TEXT)
        return false;
    // A default text that is no colour makes ColorFromText throw, which here just means an
    // ordinary text member.
    try {
        Reflection::ColorFromText(metaClass->GetText(*metaClass->Create(), key));
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

class Collection;

// For a stored object inner_ is the "data" child, and the class id, which lies outside it, is
// carried in classId_. For any other node inner_ is the node itself and classId_ stays unused.
class Node final : public RefCounted<PictureUtil::ISerializer>
{
public:
    Node(ConstSerializerPtr inner, std::string classId, bool wrapped)
        : inner_(std::move(inner)), classId_(std::move(classId)), wrapped_(wrapped)
    {}

    bool HasKey(const std::string& key) const override { return inner_->HasKey(CatalogueKey(key)); }
    bool GetBool(const std::string& key, bool fallback) const override
    {
        return inner_->GetBool(CatalogueKey(key), fallback);
    }
    std::int64_t GetInt64(const std::string& key, std::int64_t fallback) const override
    {
        return inner_->GetInt64(CatalogueKey(key), fallback);
    }
    double GetDouble(const std::string& key, double fallback) const override
    {
        return inner_->GetDouble(CatalogueKey(key), fallback);
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override
    {
        std::string text = inner_->GetString(CatalogueKey(key), fallback);
        // The largest 32-bit number, 4294967295, has ten digits, so longer texts cannot be
        // colours; the length and digit tests also keep std::stoull from throwing. They come
        // before IsColourMember because that creates a default object on each call that reaches a
        // text member.
        if (!wrapped_ || text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
            return text;
        const std::uint64_t argb = std::stoull(text);
        if (argb > 0xFFFFFFFFu || !IsColourMember(classId_, key))
            return text;
        // The alpha byte moves from the front to the end: 2148540464 is 0x80102030, so red is
        // 0x10, green 0x20, blue 0x30 and alpha 0x80, and the text is "#10203080".
        return Reflection::ColorToText(
            Color(std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)));
    }

    void SetBool(const std::string&, bool) override { ReadOnly(); }
    void SetInt64(const std::string&, std::int64_t) override { ReadOnly(); }
    void SetDouble(const std::string&, double) override { ReadOnly(); }
    void SetString(const std::string&, const std::string&) override { ReadOnly(); }

    std::string GetClassId() const override { return wrapped_ ? classId_ : inner_->GetClassId(); }
    // Wrap passes null through, so a missing child stays null, which ReadObject relies on.
    ConstSerializerPtr GetChild(const std::string& key) const override
    {
        return CatalogueNode::Wrap(inner_->GetChild(CatalogueKey(key)));
    }
    ConstSerializerCollectionPtr GetCollection(const std::string& key) const override;
    bool ReadObject(const std::string& key, PictureUtil::ISerializableBase& object) const override
    {
        const ConstSerializerPtr child = GetChild(key);
        if (!child)
            return false;
        // The object is given the wrapped child, so its own reads are translated too.
        object.Deserialize(child);
        return true;
    }

    PictureUtil::SerializerPtr CreateChild(const std::string&) override { ReadOnly(); }
    PictureUtil::SerializerCollectionPtr CreateCollection(const std::string&) override { ReadOnly(); }
    void WriteObject(const std::string&, const PictureUtil::ISerializableBase&) override { ReadOnly(); }

private:
    ConstSerializerPtr inner_;
    std::string classId_;
    bool wrapped_;
};

// The elements of a catalogue list, each as a view.
class Collection final : public RefCounted<PictureUtil::ISerializerCollection>
{
public:
    explicit Collection(ConstSerializerCollectionPtr inner) : inner_(std::move(inner)) {}

    std::size_t GetCount() const override { return inner_->GetCount(); }
    ConstSerializerPtr GetItem(std::size_t index) const override { return CatalogueNode::Wrap(inner_->GetItem(index)); }
    PictureUtil::SerializerPtr AddItem() override { ReadOnly(); }
    void AddCopy(const PictureUtil::ISerializer&) override { ReadOnly(); }

private:
    ConstSerializerCollectionPtr inner_;
};

// Defined below Collection because creating one needs the complete class. A missing list stays
// null and is not turned into an empty one.
ConstSerializerCollectionPtr Node::GetCollection(const std::string& key) const
{
    const ConstSerializerCollectionPtr list = inner_->GetCollection(CatalogueKey(key));
    return list ? new Collection(list) : nullptr;
}

} // namespace

ConstSerializerPtr CatalogueNode::Wrap(const ConstSerializerPtr& node)
{
    if (!node)
        return nullptr;
    // Already a view: the keys are translated once.
    if (dynamic_cast<const Node*>(node.get()))
        return node;
    // Both keys are required: a node with a "name" but no "data" object gets the plain view, where
    // its "name" can still be read as a member.
    if (node->HasKey(KEY_DATA) && node->HasKey(KEY_CLASS)) {
        ConstSerializerPtr data;
        try {
            data = node->GetChild(KEY_DATA);
        } catch (const JsonException&) {
            // "data" is a plain value: no stored object.
        }
        if (data)
            return new Node(data, node->GetString(KEY_CLASS, {}), true);
    }
    return new Node(node, {}, false);
}

} // namespace Zantro::Varnel::VarnelEffects
