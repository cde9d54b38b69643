/*
 * Stores the tile side, joint width and joint colour unchecked, so the ranges named in the header
 * are up to the caller.
 */
#include "SettingsEffectTileStub.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectTileStub::CLASS_ID = "effectSettingsTileStub";

// By default 16-pixel tiles are parted by dark grey joints one pixel wide.
SettingsEffectTileStub::SettingsEffectTileStub() : tileSize_(16), gap_(1), gapColor_(Color(40, 40, 40)) {}

SettingsEffectTileStub::~SettingsEffectTileStub() = default;

const std::string& SettingsEffectTileStub::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectTileStub::Clone() const
{
    return new SettingsEffectTileStub(*this);
}

bool SettingsEffectTileStub::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectTileStub::IsEmpty() const
{
    // Even with a joint width of 0 the tiles still flatten the picture.
    return false;
}

bool SettingsEffectTileStub::operator==(const SettingsEffectTileStub& other) const
{
    return tileSize_ == other.tileSize_ && gap_ == other.gap_ && gapColor_ == other.gapColor_;
}

} // namespace Zantro::Proc
