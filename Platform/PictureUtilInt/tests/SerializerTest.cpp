/*
 * Checks that values written through the serializer interface read back unchanged from its two
 * backends, JSON text and a property tree. WriteTree and CheckTree are shared, so both backends
 * must pass the same expectations. The remaining tests cover what is particular to one backend:
 * malformed text, type mismatches, escaping and when the text is current for JSON, and several
 * writers, conversion to text and limits for properties.
 */
#include <PictureUtilInt/ISerializable.h>
#include <PictureUtilInt/SerializerProperty.h>
#include <PictureUtilInt/SerializerString.h>

#include <CoreIface/Property.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Zantro;
using namespace Zantro::PictureUtil;

namespace {

// A record with one value of each kind, a child record, a collection and a stored object.
struct Shape : ISerializable
{
    std::string name;
    int id = 0;
    bool visible = false;
    double angle = 0;
    unsigned color = 0;

    // WriteObject stores this id beside the fields; CheckTree reads it back from the child node.
    std::string GetClassId() const override { return "SHAPE_ELLIPSE"; }
    void Serialize(const SerializerPtr& node) const override
    {
        node->SetString("name", name);
        node->Set("id", id);
        node->SetBool("visible", visible);
        node->SetDouble("angle", angle);
        node->Set("color", color);
    }
    void Deserialize(const ConstSerializerPtr& node) override
    {
        name = node->Get("name", "");
        // The fallback differs from the field's initial 0, so an id lost on the way does not look
        // like an untouched Shape.
        id = node->Get("id", -1);
        visible = node->GetBool("visible", false);
        angle = node->GetDouble("angle", 0);
        // The unsigned fallback selects an unsigned read, needed for colors above the largest int.
        color = node->Get("color", 0u);
    }
    bool operator==(const Shape& o) const
    {
        // The angle is compared exactly, so a backend that rounds doubles when storing them fails
        // the round trip.
        return name == o.name && id == o.id && visible == o.visible && angle == o.angle && color == o.color;
    }
};

// Values picked to be easily damaged: non-ASCII letters and quotes, a negative id, a color beyond
// the int range, and 0.1 + 0.2, which is 0.30000000000000004 and needs 17 significant digits to
// come back exactly.
Shape SampleShape()
{
    Shape shape;
    shape.name = "Ünïcode \"quoted\"";
    shape.id = -7;
    shape.visible = true;
    shape.angle = 0.1 + 0.2;
    shape.color = 0xFF3E97FFu;
    return shape;
}

// Writes the tree that CheckTree expects; the two must be changed together. Child handles are
// temporaries or local to a loop pass, so all are released by the time it returns.
void WriteTree(const SerializerPtr& root)
{
    root->Set("version", 3);
    // The minimum is -2^63, a power of two, which a double holds exactly.
    root->SetInt64("big", std::numeric_limits<std::int64_t>::min());
    root->CreateChild("window")->Set("width", 640u);
    SerializerCollectionPtr items = root->CreateCollection("items");
    for (const char* sid : {"s1", "s2"}) {
        SerializerPtr item = items->AddItem();
        item->SetString("name", std::string("/home/u/Photo.JPG#") + sid);
        item->SetString("sid", sid);
    }
    root->WriteObject("shape", SampleShape());
}

// Leaves "big" out; the text test reads that one itself. A failed ASSERT returns from this helper
// only, and the calling test goes on.
void CheckTree(const ConstSerializerPtr& root)
{
    EXPECT_EQ(root->Get("version", 0), 3);
    // A missing key gives the caller's fallback, while a missing child or collection gives a null
    // pointer.
    EXPECT_EQ(root->Get("missing", 42), 42);
    EXPECT_EQ(root->GetString("missing", "fallback"), "fallback");
    // ASSERT rather than EXPECT, because the next line dereferences the child.
    ASSERT_TRUE(root->GetChild("window"));
    EXPECT_EQ(root->GetChild("window")->Get("width", 0u), 640u);
    EXPECT_FALSE(root->GetChild("nowhere"));
    EXPECT_FALSE(root->GetCollection("nowhere"));
    ConstSerializerCollectionPtr items = root->GetCollection("items");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->GetCount(), 2u);
    EXPECT_EQ(items->GetItem(0)->GetString("name", ""), "/home/u/Photo.JPG#s1");
    EXPECT_EQ(items->GetItem(1)->GetString("sid", ""), "s2");
    Shape shape;
    EXPECT_TRUE(root->ReadObject("shape", shape));
    EXPECT_EQ(shape, SampleShape());
    EXPECT_EQ(root->GetChild("shape")->GetClassId(), "SHAPE_ELLIPSE");
    // Reading an object that was never stored reports false instead of throwing.
    Shape absent;
    EXPECT_FALSE(root->ReadObject("absent", absent));
}

} // namespace

TEST(SerializerStringTest, RoundTripThroughText)
{
    std::string text;
    // The writer is a temporary, destroyed at the end of this statement, so the text is complete
    // before it is examined.
    WriteTree(SerializerString::Create(text));
    ASSERT_FALSE(text.empty());
    const std::string& stored = text;
    ConstSerializerPtr reader = SerializerString::Create(stored);
    CheckTree(reader);
    // JSON numbers are doubles: integers beyond 2^53 are not promised, but the minimum is exact.
    EXPECT_EQ(reader->GetInt64("big", 0), std::numeric_limits<std::int64_t>::min());
}

// Hand-written files may be loose about types: the number 1 reads as true and the string "1.5" as
// a double. Keys, however, are matched with their case.
TEST(SerializerStringTest, ReadsHandWrittenConfiguration)
{
    const std::string text =
        R"({"config": {"items": [{"name": "a.ttf"}, {"name": "b.ttf"}], "enabled": 1, "scale": "1.5"}})";
    ConstSerializerPtr root = SerializerString::Create(text);
    ASSERT_TRUE(root->HasKey("config"));
    ConstSerializerPtr config = root->GetChild("config");
    EXPECT_EQ(config->GetCollection("items")->GetItem(1)->Get("name", ""), "b.ttf");
    EXPECT_TRUE(config->GetBool("enabled", false));
    EXPECT_DOUBLE_EQ(config->GetDouble("scale", 0), 1.5);
    EXPECT_FALSE(root->HasKey("Config"));
}

// The cases are an unclosed object, a missing value, a root that is an array or a string, a
// trailing comma, and bytes that are not UTF-8. Each must throw JsonException with "JSON" in its
// message.
TEST(SerializerStringTest, MalformedTextThrowsWithReason)
{
    const char* cases[] = {
        "{", "{\"a\": }", "[1, 2]", "\"text\"", "{\"a\": 1,}", "\xff\xfe{}",
    };
    for (const char* text : cases) {
        try {
            SerializerString::Create(std::string(text));
            // Non-fatal, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << text;
        } catch (const JsonException& e) {
            EXPECT_NE(std::string(e.what()).find("JSON"), std::string::npos) << e.what();
        }
    }
}

// A key that exists with an unsuitable value must throw; the fallback serves only for missing
// keys. Besides wrong kinds, the cases include an index past the end, a negative number read as
// unsigned, and 2.5 read as an integer.
TEST(SerializerStringTest, WrongTypesThrowInsteadOfGuessing)
{
    const std::string text = R"({"n": "abc", "o": {}, "a": [1], "neg": -1, "f": 2.5, "s": 7})";
    ConstSerializerPtr root = SerializerString::Create(text);
    const std::function<void()> cases[] = {
        [&] { root->GetInt64("n", 0); },
        [&] { root->GetBool("n", false); },
        [&] { root->GetString("o", ""); },
        [&] { root->GetChild("s"); },
        [&] { root->GetCollection("o"); },
        [&] { root->GetCollection("a")->GetItem(0); },
        [&] { root->GetCollection("a")->GetItem(5); },
        [&] { root->Get("neg", 0u); },
        [&] { root->GetInt64("f", 0); },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THROW(cases[i](), JsonException) << "case " << i;
    // The opposite direction is allowed: a number can be read as a string.
    EXPECT_EQ(root->GetString("s", ""), "7");
}

TEST(SerializerStringTest, TextFollowsEveryWrite)
{
    std::string text;
    SerializerPtr root = SerializerString::Create(text);
    root->SetString("a", "1");
    // The writer is still held here, so the text must be updated by the write itself, not when
    // root is destroyed.
    EXPECT_EQ(SerializerString::Create(std::as_const(text))->GetString("a", ""), "1");
    root->CreateChild("c")->SetBool("b", true);
    EXPECT_TRUE(SerializerString::Create(std::as_const(text))->GetChild("c")->GetBool("b", false));
}

TEST(SerializerStringTest, TextsSurviveEscapingAndBrokenUtf8IsReplaced)
{
    // Bytes that are not valid UTF-8 are each replaced by U+FFFD, the bytes EF BF BD: the cut
    // sequence E6 97 gives two of them, the encoded surrogate ED A0 80 three. The string with an
    // embedded NUL needs its length given, or it would end there.
    const struct
    {
        std::string written;
        std::string read;
    } cases[] = {
        {"plain", "plain"},
        {"quote \" and \\ backslash", "quote \" and \\ backslash"},
        {"line\nbreak\ttab\r", "line\nbreak\ttab\r"},
        {std::string("nul\0and\x01", 9), std::string("nul\0and\x01", 9)},
        {"Ärger 😀 日本", "Ärger 😀 日本"},
        {"bad \xff byte", "bad \xef\xbf\xbd byte"},
        {"cut \xe6\x97", "cut \xef\xbf\xbd\xef\xbf\xbd"},
        {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        std::string text;
        // The string serves as key and value at once, so both go through the escaping.
        SerializerString::Create(text)->SetString(c.written, c.written);
        ConstSerializerPtr read = SerializerString::Create(std::as_const(text));
        EXPECT_EQ(read->GetString(c.read, "missing"), c.read) << text;
    }
}

TEST(SerializerStringTest, TextIsCurrentOnceNoChildNodeIsHeld)
{
    std::string text;
    SerializerPtr root = SerializerString::Create(text);
    {
        SerializerCollectionPtr items = root->CreateCollection("items");
        for (int i = 0; i < 3; ++i)
            items->AddItem()->Set("i", i);
        // Written through root while the collection handle is still open; neither write may lose
        // the other.
        root->SetString("title", "list");
    }
    ConstSerializerPtr read = SerializerString::Create(std::as_const(text));
    EXPECT_EQ(read->GetCollection("items")->GetCount(), 3u);
    EXPECT_EQ(read->GetCollection("items")->GetItem(2)->Get("i", 0), 2);
    EXPECT_EQ(read->GetString("title", ""), "list");
    // root outlives the inner handles and must go on updating the text after the first read.
    root->SetBool("done", true);
    EXPECT_TRUE(SerializerString::Create(std::as_const(text))->GetBool("done", false));
}

// JSON has no notation for NaN or infinity, so the serializer must store them in some other form
// and recognize it when reading.
TEST(SerializerStringTest, NonFiniteNumbersSurviveTheText)
{
    std::string text;
    SerializerPtr root = SerializerString::Create(text);
    root->SetDouble("nan", std::numeric_limits<double>::quiet_NaN());
    root->SetDouble("inf", -std::numeric_limits<double>::infinity());
    ConstSerializerPtr read = SerializerString::Create(std::as_const(text));
    // NaN is unequal even to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(read->GetDouble("nan", 0)));
    EXPECT_EQ(read->GetDouble("inf", 0), -std::numeric_limits<double>::infinity());
}

TEST(SerializerStringTest, StoredObjectIsInTheTextOnceWritten)
{
    std::string text;
    SerializerPtr root = SerializerString::Create(text);
    // The collection and item handles are temporaries that end with this statement, while root
    // stays open.
    root->CreateCollection("items")->AddItem()->WriteObject("shape", SampleShape());
    Shape shape;
    ConstSerializerPtr read = SerializerString::Create(std::as_const(text));
    EXPECT_TRUE(read->GetCollection("items")->GetItem(0)->ReadObject("shape", shape));
    EXPECT_EQ(shape, SampleShape());
}

// Copies a node with a class id, a mixed array and a nested child into another document, and
// compares the whole text so that nothing can be dropped or change type.
TEST(SerializerStringTest, CopiedNodesComeAcrossWhole)
{
    const std::string source = R"({"items": [{"name": "kept", "@class": "SHAPE_ELLIPSE", "n": [1, 2.5, "x"],
        "child": {"deep": true}}]})";
    ConstSerializerPtr read = SerializerString::Create(source);
    std::string text;
    {
        SerializerPtr root = SerializerString::Create(text);
        SerializerCollectionPtr items = root->CreateCollection("items");
        items->AddCopy(*read->GetCollection("items")->GetItem(0));
    }
    // The expected text has no spaces and has its keys sorted, unlike the source, where "name"
    // comes first.
    EXPECT_EQ(text, R"({"items":[{"@class":"SHAPE_ELLIPSE","child":{"deep":true},"n":[1,2.5,"x"],"name":"kept"}]})");
    EXPECT_EQ(SerializerString::Create(text)->GetCollection("items")->GetItem(0)->GetClassId(), "SHAPE_ELLIPSE");
}

TEST(SerializerPropertyTest, RoundTripThroughPropertyTree)
{
    Core::Property property("cache");
    WriteTree(SerializerProperty::Create(property));
    EXPECT_EQ(property.GetName(), "cache");
    ASSERT_NE(property.GetChild("items"), nullptr);
    EXPECT_EQ(property.GetChild("items")->GetChildren().size(), 2u);
    EXPECT_EQ(property.GetChild("items")->GetChildren()[0].GetChildValue("sid"), "s1");

    // Reading from a copy shows that the values live in the property itself, not in the serializer
    // that wrote them.
    Core::Property copy = property;
    CheckTree(SerializerProperty::Create(copy));
}

// Both nodes are created before either writes. If engine kept a snapshot and wrote it back, the
// child added by panel would vanish.
TEST(SerializerPropertyTest, NodesOverOnePropertyDoNotUndoEachOther)
{
    Core::Property state;
    SerializerPtr engine = SerializerProperty::Create(state);
    SerializerPtr panel = SerializerProperty::Create(state);
    panel->CreateChild("EraseBackgroundToolsWidget")->Set("brushSize", 40);
    engine->SetString("version", "2");
    EXPECT_EQ(state.GetChildValue("version"), "2");
    ASSERT_NE(state.GetChild("EraseBackgroundToolsWidget"), nullptr);
    EXPECT_EQ(state.GetChild("EraseBackgroundToolsWidget")->GetChildValue("brushSize"), "40");
}

TEST(SerializerPropertyTest, TextRoundTripKeepsTheTree)
{
    Core::Property state;
    {
        const SerializerPtr root = SerializerProperty::Create(state);
        WriteTree(root);
        const SerializerPtr panel = root->CreateChild("panel");
        panel->SetDouble("ratio", 0.1 + 0.2);
        panel->SetString("file", "/home/ü/\"bg\".png");
        // An empty collection must come back as an existing collection of no items, not as a
        // missing one.
        panel->CreateCollection("empty");
        panel->CreateChild("deeper")->CreateCollection("points")->AddItem()->Set("x", -3);
    }
    const std::string text = SerializerProperty::ToText(state);
    // The root's name is passed in again so that the result can be compared with the original; the
    // empty braces stand for the default limits.
    const Core::Property back = SerializerProperty::FromText(text, state.GetName(), {});
    // JSON objects keep no order of their keys: the tree comes back in an order of its own,
    // which holds from then on.
    EXPECT_EQ(SerializerProperty::FromText(SerializerProperty::ToText(back), state.GetName(), {}), back) << text;

    Core::Property copy = back;
    const ConstSerializerPtr root = SerializerProperty::Create(copy);
    CheckTree(root);
    const ConstSerializerPtr panel = root->GetChild("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetDouble("ratio", 0), 0.1 + 0.2);
    EXPECT_EQ(panel->GetString("file", ""), "/home/ü/\"bg\".png");
    ASSERT_TRUE(panel->GetCollection("empty"));
    EXPECT_EQ(panel->GetCollection("empty")->GetCount(), 0u);
    EXPECT_EQ(panel->GetChild("deeper")->GetCollection("points")->GetItem(0)->Get("x", 0), -3);
}

// Tests both sides of the limits. nested(1) gives {"a":{"a":1}} and list(2) gives {"a":[{},{}]}.
TEST(SerializerPropertyTest, TextBeyondTheLimitsIsRefused)
{
    // The root and depth objects below it.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "{\"a\":";
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += "}";
        return "{\"a\":" + text + "}";
    };
    const auto list = [](int items) {
        std::string text = "{\"a\":[";
        for (int i = 0; i < items; ++i)
            text += i ? ",{}" : "{}";
        return text + "]}";
    };
    // At most 1000 bytes, 8 levels and 50 values. nested(7) has 8 objects and passes, nested(8)
    // has 9; eight arrays inside the root object make 9 levels too. 49 list items pass but 50 do
    // not, as values around them count as well. The long string comes to 1008 bytes with its
    // wrapping.
    const SerializerString::Limits limits{1000, 8, 50};
    struct Case
    {
        const char* name;
        std::string text;
        SerializerString::Limits limits;
        bool refused;
    } cases[] = {
        {"within every limit", nested(7), limits, false},
        {"nests too deep", nested(8), limits, true},
        {"arrays nest too deep", "{\"a\":[[[[[[[[1]]]]]]]]}", limits, true},
        {"holds too many values", list(50), limits, true},
        {"holds as many values as allowed", list(49), limits, false},
        {"is too large", "{\"a\":\"" + std::string(1000, 'x') + "\"}", limits, true},
        {"nests deeper than the JSON reader goes", nested(5000), {}, true},
        {"is no object", "[1]", limits, true},
        {"is malformed", "{\"a\":", limits, true},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.name);
        if (c.refused) {
            EXPECT_THROW(SerializerProperty::FromText(c.text, "state", c.limits), JsonException);
        } else {
            EXPECT_FALSE(SerializerProperty::FromText(c.text, "state", c.limits).IsEmpty());
        }
    }
}
