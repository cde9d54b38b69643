/*
 * Implements the histogram picture settings. The three size setters pass their argument through
 * ToEven before storing it, so the getters and operator== see the rounded sizes.
 */
#include "SettingsEffectHistogram.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

namespace {

std::uint32_t ToEven(std::uint32_t size)
{
    // The lowest bit marks an odd size: 50 is kept, 255 becomes 256, and 4294967295 becomes
    // 4294967294.
    if ((size & 1u) == 0) {
        return size;
    }
    return size == UINT32_MAX ? size - 1 : size + 1;
}

} // namespace

const std::string SettingsEffectHistogram::CLASS_ID = "EFFECT_HISTOGRAM";

const std::string& SettingsEffectHistogram::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectHistogram::Clone() const
{
    return new SettingsEffectHistogram(*this);
}

bool SettingsEffectHistogram::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

void SettingsEffectHistogram::SetWidth(std::uint32_t width)
{
    width_ = ToEven(width);
}

void SettingsEffectHistogram::SetHeightLevel(std::uint32_t height)
{
    heightLevel_ = ToEven(height);
}

void SettingsEffectHistogram::SetHeightScale(std::uint32_t height)
{
    heightScale_ = ToEven(height);
}

bool SettingsEffectHistogram::operator==(const SettingsEffectHistogram& other) const
{
    // Since sizes are rounded when set, widths given as 255 and 256 compare equal. All the fields
    // are compared exactly.
    return width_ == other.width_ && heightLevel_ == other.heightLevel_ && heightScale_ == other.heightScale_ &&
           sharpen_ == other.sharpen_ && pixelFormat_ == other.pixelFormat_ && flags_ == other.flags_;
}

} // namespace Zantro::Proc
