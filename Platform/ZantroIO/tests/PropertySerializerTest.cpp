/*
 * Writes a property tree to text and reads it back through in-memory streams, then feeds the
 * reader text it must reject. The last argument of Deserialize chooses how a failure shows: true
 * throws JsonException, false returns false.
 */
#include <ZantroIO/PropertySerializer.h>

#include <CoreIface/JsonException.h>
#include <CoreIface/Property.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Core;

namespace {

// Two children share the name "item" and two share "empty", one of them without a value. Merging
// by name, or losing the quotes or the non-ASCII letter, would make the comparison fail.
Property SampleTree()
{
    Property root("cache");
    Property items("items");
    for (const char* sid : {"s1", "s2"}) {
        Property item("item");
        item.SetChild("name", std::string("/home/u/Ärger \"1\".JPG"));
        item.SetChild("sid", sid);
        items.AddChild(item);
    }
    root.AddChild(items);
    root.AddChild(Property("empty"));
    root.AddChild(Property("empty", "twin with a value"));
    return root;
}

} // namespace

TEST(PropertySerializerTest, RoundTripKeepsNamesValuesOrderAndRepeats)
{
    for (bool indented : {true, false}) {
        std::string text;
        PropertySerializer::Serialize(SampleTree(), DataOutputString::Create(text), indented);
        Property read;
        EXPECT_TRUE(PropertySerializer::Deserialize(read, DataInputString::Create(text), true));
        EXPECT_EQ(read, SampleTree()) << text;
    }
}

TEST(PropertySerializerTest, MalformedTextThrowsWhenStrictAndLeavesThePropertyOtherwise)
{
    const char* cases[] = {
        "",
        "not json",
        "[]",
        R"({"name": 5})",
        R"({"name": "a", "children": {}})",
        R"({"name": "a", "children": [1]})",
        R"({"name": "a", "value": ["x"]})",
        R"({"name": "a", "children": [{"name": "b")",
    };
    for (const char* text : cases) {
        // The same property goes through both calls, so the last comparison covers the throwing
        // call too.
        Property kept("kept", "value");
        EXPECT_THROW(PropertySerializer::Deserialize(kept, DataInputString::Create(text), true), JsonException) << text;
        EXPECT_FALSE(PropertySerializer::Deserialize(kept, DataInputString::Create(text), false)) << text;
        EXPECT_EQ(kept, Property("kept", "value")) << text;
    }
}
