#include "SerializerString.h"

#include "Internal/SerializerTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace Zantro::PictureUtil {

namespace {

using namespace Internal;

// Beside the values of a node that was written with its class id.
const QString CLASS_ID_KEY = QStringLiteral("@class");

QJsonValue ToJson(const Value& value);

QJsonObject ToJson(const Node& node)
{
    QJsonObject object;
    if (!node.classId.empty())
        object.insert(CLASS_ID_KEY, QString::fromStdString(node.classId));
    for (const auto& [key, value] : node.entries)
        object.insert(QString::fromStdString(key), ToJson(value));
    return object;
}

QJsonValue ToJson(const Value& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return qint64(*integer);
    if (const auto* real = std::get_if<double>(&value)) {
        // JSON has no NaN or infinity: they travel as text, which reads back as the number.
        if (!std::isfinite(*real))
            return QString::fromStdString(ScalarToText(value));
        return *real;
    }
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    if (const auto* node = std::get_if<NodePtr>(&value))
        return ToJson(**node);
    if (const auto* array = std::get_if<ArrayPtr>(&value)) {
        QJsonArray items;
        for (const Value& item : (*array)->items)
            items.append(ToJson(item));
        return items;
    }
    return QJsonValue::Null;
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
        text = QJsonDocument(ToJson(root)).toJson(QJsonDocument::Compact).toStdString();
    };
    return MakeSerializer(std::move(document));
}

SerializerPtr SerializerString::Create(const std::string& text)
{
    return MakeSerializer(Parse(text));
}

} // namespace Zantro::PictureUtil
