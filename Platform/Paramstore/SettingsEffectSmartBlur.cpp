/*
 * Keeps a radius, a blur amount and a sharpen amount for luma and again for chroma; the amounts
 * switch the effect on, the radii only scale it.
 */
#include "SettingsEffectSmartBlur.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectSmartBlur::CLASS_ID = "EFFECT_SMARTBLUR";

// The radii start at one pixel and the amounts at 0, so setting one amount is enough to get an
// effect.
SettingsEffectSmartBlur::SettingsEffectSmartBlur()
    : lumaRadius_(100), chromaRadius_(100), lumaBlur_(0), chromaBlur_(0), lumaSharpen_(0), chromaSharpen_(0)
{}

SettingsEffectSmartBlur::~SettingsEffectSmartBlur() = default;

const std::string& SettingsEffectSmartBlur::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectSmartBlur::Clone() const
{
    return new SettingsEffectSmartBlur(*this);
}

bool SettingsEffectSmartBlur::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectSmartBlur::IsEmpty() const
{
    // Changing only a radius leaves the settings empty, but operator== then sees a difference.
    return lumaBlur_ == 0 && chromaBlur_ == 0 && lumaSharpen_ == 0 && chromaSharpen_ == 0;
}

bool SettingsEffectSmartBlur::operator==(const SettingsEffectSmartBlur& other) const
{
    return lumaRadius_ == other.lumaRadius_ && chromaRadius_ == other.chromaRadius_ && lumaBlur_ == other.lumaBlur_ &&
           chromaBlur_ == other.chromaBlur_ && lumaSharpen_ == other.lumaSharpen_ &&
           chromaSharpen_ == other.chromaSharpen_;
}

} // namespace Zantro::Proc
