#pragma once

#include <PictureCore/IEffectSettings.h>

#include <QJsonObject>

#include <stdexcept>

namespace Zantro::PictureCore::Internal {

// An effect list as sessions and projects keep it: each effect by its class id with every
// member the reflection container describes, nested settings and effect lists included, and its
// helper setting. An effect of a class not described whole keeps only its class id (its entry's
// pixels stay exact) and is left out when read back.
class EffectJson
{
public:
    // Thrown for a record this engine cannot have written: an unknown class id, a member
    // missing, of the wrong kind, not a finite number or outside its member's range.
    class Damaged : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static QJsonObject ToJson(const IEffectSettings& effect);
    // Null for an effect kept without its settings.
    static boost::intrusive_ptr<IEffectSettings> FromJson(const QJsonObject& object);
};

} // namespace Zantro::PictureCore::Internal
