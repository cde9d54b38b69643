/*
 * Converts between the serializer tree and JSON text. WriteJson and WriteValue call each other
 * down the tree and append to one output string. Reading runs in two stages: Qt parses the whole
 * text, then a TreeReader copies the result into nodes and arrays, checking depth and value count
 * as it goes. Numbers read from JSON become doubles, integers included, and the tree's typed
 * getters are built to accept that.
 */
#include "SerializerJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>

namespace Zantro::PictureUtil::Internal {

namespace {

// Beside the values of a node that was written with its class id.
const QString CLASS_ID_KEY = QStringLiteral("@class");

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i)
{
    // Plain char may be signed, and a byte such as 0xE2 would then compare as a negative number
    // with the ranges below.
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(text[k]);
    };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t point = 0;
    // Leads 0xC0 and 0xC1 could only spell points below 0x80. Shutting them out here leaves
    // overlong forms to be checked for three and four bytes only.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop reads on, as the text may end inside a sequence.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82 and ends as
        // 0x20AC.
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    // E0 80 80 would spell point 0 in three bytes, so it is overlong; ED A0 80 gives the surrogate
    // 0xD800, and F4 90 80 80 gives 0x110000, past the last point.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return overlong || surrogate || point > 0x10FFFF ? 0 : length;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD, so the text always reads back.
void WriteString(const std::string& text, std::string& out)
{
    static const char* const hex = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

// Node and array pointers are followed without a check, so a Value must not hold a null one; an
// absent value is the empty alternative, written as null.
void WriteValue(const Value& value, std::string& out)
{
    if (const auto* real = std::get_if<double>(&value)) {
        // JSON has no NaN or infinity: they travel as text, which reads back as the number.
        if (std::isfinite(*real))
            out += ScalarToText(value);
        else
            WriteString(ScalarToText(value), out);
    } else if (std::holds_alternative<bool>(value) || std::holds_alternative<std::int64_t>(value)) {
        out += ScalarToText(value);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        WriteString(*text, out);
    } else if (const auto* node = std::get_if<NodePtr>(&value)) {
        WriteJson(**node, out);
    } else if (const auto* array = std::get_if<ArrayPtr>(&value)) {
        out += '[';
        for (std::size_t i = 0; i < (*array)->items.size(); ++i) {
            if (i)
                out += ',';
            WriteValue((*array)->items[i], out);
        }
        out += ']';
    } else {
        out += "null";
    }
}

// Builds the tree of a parsed document, counting what it builds against the limits.
class TreeReader
{
public:
    explicit TreeReader(const SerializerString::Limits& limits) : limits_(limits) {}

    // depth is the level of this object itself. A class id key whose value is not a string is kept
    // as an ordinary entry. Entries are appended without a search for duplicates, because a
    // QJsonObject holds each key once.
    NodePtr ReadObject(const QJsonObject& object, int depth)
    {
        Enter(depth);
        auto node = std::make_shared<Node>();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == CLASS_ID_KEY && it.value().isString()) {
                node->classId = it.value().toString().toStdString();
            } else {
                Count();
                node->entries.emplace_back(it.key().toStdString(), ReadValue(it.value(), depth));
            }
        }
        return node;
    }

private:
    Value ReadValue(const QJsonValue& json, int depth)
    {
        switch (json.type()) {
        case QJsonValue::Bool:
            return json.toBool();
        case QJsonValue::Double:
            return json.toDouble();
        case QJsonValue::String:
            return json.toString().toStdString();
        case QJsonValue::Object:
            return ReadObject(json.toObject(), depth + 1);
        case QJsonValue::Array: {
            // Arrays take a level of their own: in {"a":[{}]} the root is level 1, the array 2 and
            // the inner object 3.
            Enter(depth + 1);
            auto array = std::make_shared<Array>();
            for (const QJsonValue& item : json.toArray()) {
                Count();
                array->items.push_back(ReadValue(item, depth + 1));
            }
            return array;
        }
        default:
            return {};
        }
    }

    void Enter(int depth) const
    {
        if (depth > limits_.maxDepth)
            throw JsonException("the JSON document nests deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }

    // Counts entries and array elements over the whole tree, containers included but not the root
    // or a class id. With maxValues 2 the third value throws, before it is built.
    void Count()
    {
        if (++values_ > limits_.maxValues)
            throw JsonException("the JSON document holds more than " + std::to_string(limits_.maxValues) + " values");
    }

    // Held by reference, so the limits must outlive the reader.
    const SerializerString::Limits& limits_;
    std::size_t values_ = 0;
};

} // namespace

// The class id goes first and is left out when empty; entries follow in their stored order.
// Nothing is cleared, so a caller reusing out must empty it beforehand.
void WriteJson(const Node& node, std::string& out)
{
    out += '{';
    bool first = true;
    if (!node.classId.empty()) {
        WriteString(CLASS_ID_KEY.toStdString(), out);
        out += ':';
        WriteString(node.classId, out);
        first = false;
    }
    for (const auto& [key, value] : node.entries) {
        if (!first)
            out += ',';
        first = false;
        WriteString(key, out);
        out += ':';
        WriteValue(value, out);
    }
    out += '}';
}

std::shared_ptr<Document> ParseJson(const std::string& text, const SerializerString::Limits& limits)
{
    auto document = std::make_shared<Document>();
    if (text.empty())
        return document;
    // Size is tested before Qt sees the text; depth and count can be tested only on the parsed
    // result.
    if (text.size() > limits.maxBytes)
        throw JsonException("the JSON document is larger than " + std::to_string(limits.maxBytes) + " bytes");
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonException("malformed JSON at offset " + std::to_string(error.offset) + ": " +
                            error.errorString().toStdString());
    if (!json.isObject())
        throw JsonException("the JSON document is not an object");
    document->root = TreeReader(limits).ReadObject(json.object(), 1);
    return document;
}

} // namespace Zantro::PictureUtil::Internal
