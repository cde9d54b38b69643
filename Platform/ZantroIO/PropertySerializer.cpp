/*
 * Converts a property tree to JSON text and back. ToJson and FromJson walk the tree recursively,
 * one JSON object for each property, and the public methods add the stream handling around them.
 * Deserialize gathers the whole text before parsing, then builds a complete new tree before
 * touching the caller's property. Errors in the text travel as JsonException up to Deserialize,
 * where strict decides whether they go on to the caller.
 */
#include "PropertySerializer.h"

#include <CoreIface/JsonException.h>
#include <CoreIface/Property.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Zantro::Core {

namespace {

const QString NAME = QStringLiteral("name");
const QString VALUE = QStringLiteral("value");
const QString CHILDREN = QStringLiteral("children");
// Settings and stream descriptions are small; this keeps a wrong file from filling memory.
constexpr int MAX_TEXT_SIZE = 64 << 20;

QJsonObject ToJson(const Property& property)
{
    QJsonObject object;
    object.insert(NAME, QString::fromStdString(property.GetName()));
    // A property named "a" without value or children becomes {"name":"a"}. FromJson reads a
    // missing value as an empty text, so leaving it out loses nothing.
    if (!property.GetValue().empty())
        object.insert(VALUE, QString::fromStdString(property.GetValue()));
    if (!property.GetChildren().empty()) {
        // An array keeps the order of the children and allows equal names, which an object keyed
        // by name could not.
        QJsonArray children;
        for (const Property& child : property.GetChildren())
            children.append(ToJson(child));
        object.insert(CHILDREN, children);
    }
    return object;
}

Property FromJson(const QJsonObject& object)
{
    // Undefined means that the key is absent, which is allowed. A value of another type, null
    // included, is refused instead of silently turning into an empty text: {"name":"a","value":5}
    // throws.
    if (!object.value(NAME).isString() && !object.value(NAME).isUndefined())
        throw JsonException("property \"name\" is not a text");
    if (!object.value(VALUE).isString() && !object.value(VALUE).isUndefined())
        throw JsonException("property \"value\" of \"" + object.value(NAME).toString().toStdString() +
                            "\" is not a text");
    Property property(object.value(NAME).toString().toStdString(), object.value(VALUE).toString().toStdString());
    const QJsonValue children = object.value(CHILDREN);
    if (!children.isArray() && !children.isUndefined())
        throw JsonException("property \"children\" is not a list");
    for (const QJsonValue& child : children.toArray()) {
        if (!child.isObject())
            throw JsonException("a child of property \"" + property.GetName() + "\" is not an object");
        property.AddChild(FromJson(child.toObject()));
    }
    return property;
}

} // namespace

void PropertySerializer::Serialize(const Property& property, const DataOutputPtr& output, bool indented)
{
    const QByteArray text =
        QJsonDocument(ToJson(property)).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact);
    output->Write(text.constData(), static_cast<std::size_t>(text.size()));
}

bool PropertySerializer::Deserialize(Property& property, const DataInputPtr& input, bool strict)
{
    try {
        QByteArray text;
        char buffer[16384];
        // Ends when Read returns 0, so the input is used up to its end and nothing may follow the
        // property text in the same stream.
        while (const std::size_t count = input->Read(buffer, sizeof buffer)) {
            if (text.size() > MAX_TEXT_SIZE)
                throw JsonException("property text is larger than " + std::to_string(MAX_TEXT_SIZE) + " bytes");
            text.append(buffer, static_cast<int>(count));
        }
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(text, &error);
        // Checked before isObject, because a failed parse gives a null document and the offset of
        // the error would be lost.
        if (error.error != QJsonParseError::NoError)
            throw JsonException("malformed property text at offset " + std::to_string(error.offset) + ": " +
                                error.errorString().toStdString());
        if (!json.isObject())
            throw JsonException("property text is not a JSON object");
        // FromJson finishes before the assignment, so an error deep in the tree leaves the old
        // property whole.
        property = FromJson(json.object());
        return true;
    } catch (const JsonException&) {
        // Other exceptions, such as an IOException from a pipe, pass through even when strict is
        // false.
        if (strict)
            throw;
        return false;
    }
}

} // namespace Zantro::Core
