/*
 * Builds catalogue JSON by nesting text: members go into an effect, effects into a settings node,
 * and Node parses the result. Pieces are pasted in unescaped, so callers supply valid JSON and put
 * the commas between several effects themselves.
 */
#pragma once

#include <VarnelEffects/ModelEffectPreset/Item/ItemModelEffectPresetFactory.h>

#include <PictureUtilInt/SerializerString.h>

#include <QFile>

#include <string>

namespace Zantro::Varnel::VarnelEffects::Test {

const char CATALOGUE[] = ":/VarnelEffects/configs/Filters-utf8-photo.json";

// Gives an empty string when the resource cannot be opened, so callers should check for that
// before parsing.
inline std::string CatalogueText()
{
    QFile file(CATALOGUE);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

inline PictureUtil::ConstSerializerPtr Node(const std::string& json)
{
    return PictureUtil::SerializerString::Create(json);
}

// A catalogue object: {"name": classId, "data": members}.
inline std::string Stored(const std::string& classId, const std::string& members)
{
    return R"({"name": ")" + classId + R"(", "data": {)" + members + "}}";
}

// A settings node holding effects (each a Stored text).
inline std::string Effects(const std::string& effects)
{
    return Stored("", R"("keyEffectsCollection": [)" + effects + "]");
}

inline std::string Effect(const std::string& classId, const std::string& members)
{
    return R"({"keyEffectItem": )" + Stored(classId, members) + "}";
}

} // namespace Zantro::Varnel::VarnelEffects::Test
