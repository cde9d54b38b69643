/*
 * Implements the class id, copying and comparison for an overlay's position, opacity and alpha
 * mode.
 */
#include "SettingsEffectImageBlender.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectImageBlender::CLASS_ID = "EFFECT_IMAGE_BLENDER";

// Values are stored unchecked; a negative x or y is a valid position.
SettingsEffectImageBlender::SettingsEffectImageBlender(int x, int y, int alpha, BlendAlphaMode mode)
    : x_(x), y_(y), alpha_(alpha), mode_(mode)
{}

SettingsEffectImageBlender::~SettingsEffectImageBlender() = default;

const std::string& SettingsEffectImageBlender::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectImageBlender::Clone() const
{
    return new SettingsEffectImageBlender(*this);
}

bool SettingsEffectImageBlender::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectImageBlender::operator==(const SettingsEffectImageBlender& other) const
{
    // The mode counts too: the same position and opacity with KEEP and OVER are different
    // settings.
    return x_ == other.x_ && y_ == other.y_ && alpha_ == other.alpha_ && mode_ == other.mode_;
}

} // namespace Zantro::Proc
