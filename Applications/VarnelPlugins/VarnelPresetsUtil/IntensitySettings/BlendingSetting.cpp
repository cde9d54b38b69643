/*
 * Keeps a user-facing intensity value and converts it to and from a package's blend amount.
 * LoadValue and SaveValue pass through SetValueFromCore and ValueToCore, which share mapping_;
 * that mapping is derived from the two ranges and has to be rebuilt whenever one changes. Value,
 * SetValue and serialization handle value_ unconverted.
 */
#include "BlendingSetting.h"

#include <PictureCore/EffectsSettings.h>
#include <PictureUtilInt/ISerializer.h>

namespace Zantro::Varnel::VarnelPresets {

namespace {

const std::string KEY_VALUE = "value";
const std::string KEY_BEGIN = "begin";
const std::string KEY_END = "end";

IntToIntMapping MakeMapping(const std::pair<int, int>& core, const std::pair<int, int>& user)
{
    // The core ends are swapped because more intensity means less of the unprocessed image: with
    // core 0..80 and user 0..100, user 0 gives blend 80 and user 100 gives blend 0.
    return IntToIntMapping(user.first, user.second, core.second, core.first);
}

} // namespace

const std::string BlendingSetting::CLASS_ID = "blendSetting";

BlendingSetting::BlendingSetting(const std::pair<int, int>& coreRange, const std::pair<int, int>& userRange)
    : coreRange_(coreRange), userRange_(userRange), mapping_(MakeMapping(coreRange, userRange)),
      value_(coreRange.second)
{}

BlendingSetting::BlendingSetting(const BlendingSetting&) = default;
BlendingSetting::BlendingSetting(BlendingSetting&&) noexcept = default;
BlendingSetting& BlendingSetting::operator=(const BlendingSetting&) = default;
BlendingSetting& BlendingSetting::operator=(BlendingSetting&&) noexcept = default;
BlendingSetting::~BlendingSetting() = default;

std::string BlendingSetting::GetClassId() const
{
    return CLASS_ID;
}

void BlendingSetting::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    node->Set(KEY_VALUE, value_);
    node->Set(KEY_BEGIN, coreRange_.first);
    node->Set(KEY_END, coreRange_.second);
}

void BlendingSetting::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    value_ = node->Get(KEY_VALUE, value_);
    coreRange_.first = node->Get(KEY_BEGIN, coreRange_.first);
    coreRange_.second = node->Get(KEY_END, coreRange_.second);
    // Without this rebuild, conversions would go on using the core range from before the read. The
    // user range is not in the record and stays as constructed.
    mapping_ = MakeMapping(coreRange_, userRange_);
}

std::unique_ptr<IIntensitySetting> BlendingSetting::Clone() const
{
    return std::make_unique<BlendingSetting>(*this);
}

IntensitySettingType BlendingSetting::GetType() const
{
    return IntensitySettingType::Blending;
}

int BlendingSetting::Min() const
{
    return userRange_.first;
}

int BlendingSetting::Max() const
{
    return userRange_.second;
}

int BlendingSetting::Value() const
{
    return value_;
}

void BlendingSetting::SetValue(int value)
{
    value_ = value;
}

void BlendingSetting::LoadValue(const PictureCore::EffectsSettings& settings)
{
    SetValueFromCore(settings.GetBlendAmount());
}

void BlendingSetting::SaveValue(PictureCore::EffectsSettings& settings) const
{
    settings.SetBlendAmount(ValueToCore());
}

int BlendingSetting::ValueToCore() const
{
    // SetValue stores out-of-range numbers, so the clamping happens here: with user 0..100 and
    // core 0..80, a value of 130 gives blend 0, just as 100 does.
    return mapping_.GetForward(value_);
}

void BlendingSetting::SetValueFromCore(int blend)
{
    value_ = mapping_.GetBackward(blend);
}

} // namespace Zantro::Varnel::VarnelPresets
