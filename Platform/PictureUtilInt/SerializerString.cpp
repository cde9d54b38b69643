#include "SerializerString.h"

#include "Internal/SerializerTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>

namespace Zantro::PictureUtil {

namespace {

using namespace Internal;

// Beside the values of a node that was written with its class id.
const QString CLASS_ID_KEY = QStringLiteral("@class");

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(text[k]);
    };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t point = 0;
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
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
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

void WriteJson(const Node& node, std::string& out);

void WriteJson(const Value& value, std::string& out)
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
            WriteJson((*array)->items[i], out);
        }
        out += ']';
    } else {
        out += "null";
    }
}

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
        WriteJson(value, out);
    }
    out += '}';
}

NodePtr FromJson(const QJsonObject& object);

Value FromJson(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        return json.toString().toStdString();
    case QJsonValue::Object:
        return FromJson(json.toObject());
    case QJsonValue::Array: {
        auto array = std::make_shared<Array>();
        for (const QJsonValue& item : json.toArray())
            array->items.push_back(FromJson(item));
        return array;
    }
    default:
        return {};
    }
}

NodePtr FromJson(const QJsonObject& object)
{
    auto node = std::make_shared<Node>();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == CLASS_ID_KEY && it.value().isString())
            node->classId = it.value().toString().toStdString();
        else
            node->entries.emplace_back(it.key().toStdString(), FromJson(it.value()));
    }
    return node;
}

std::shared_ptr<Document> Parse(const std::string& text)
{
    auto document = std::make_shared<Document>();
    if (text.empty())
        return document;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonException("malformed JSON at offset " + std::to_string(error.offset) + ": " +
                            error.errorString().toStdString());
    if (!json.isObject())
        throw JsonException("the JSON document is not an object");
    document->root = FromJson(json.object());
    return document;
}

} // namespace

SerializerPtr SerializerString::Create(std::string& text)
{
    std::shared_ptr<Document> document = Parse(text);
    document->store = [&text](const Node& root) {
        text.clear();
        WriteJson(root, text);
    };
    return MakeSerializer(std::move(document));
}

SerializerPtr SerializerString::Create(const std::string& text)
{
    return MakeSerializer(Parse(text));
}

} // namespace Zantro::PictureUtil
