#pragma once

#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <VarnelUtil/UI/IntToIntMapping.h>

#include <string>
#include <utility>

namespace Zantro::Varnel::VarnelPresets {

// An intensity that sets the blend amount of the whole package (how much of the unprocessed
// image is mixed back): the user range's minimum maps onto the core range's end and its maximum
// onto the core range's begin, both directions clamping to the ends of their range.
class VARNELPRESETSUTIL_EXPORT BlendingSetting : public virtual IIntensitySetting
{
public:
    static const std::string CLASS_ID; // "blendSetting"

    // The value starts at coreRange.second (it is a core value until a user value is set).
    BlendingSetting(const std::pair<int, int>& coreRange, const std::pair<int, int>& userRange);
    BlendingSetting(const BlendingSetting&);
    BlendingSetting(BlendingSetting&&) noexcept;
    BlendingSetting& operator=(const BlendingSetting&);
    BlendingSetting& operator=(BlendingSetting&&) noexcept;
    ~BlendingSetting() override;

    std::string GetClassId() const override;
    // "value", "begin", "end" (the core range); reading keeps the current field for an absent key.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    std::unique_ptr<IIntensitySetting> Clone() const override;
    IntensitySettingType GetType() const override;
    int Min() const override;
    int Max() const override;
    int Value() const override;
    void SetValue(int value) override;
    void LoadValue(const PictureCore::EffectsSettings& settings) override;
    void SaveValue(PictureCore::EffectsSettings& settings) const override;

    // The blend amount of the current value.
    int ValueToCore() const;
    void SetValueFromCore(int blend);

private:
    std::pair<int, int> coreRange_;
    std::pair<int, int> userRange_;
    IntToIntMapping mapping_;
    int value_;
};

} // namespace Zantro::Varnel::VarnelPresets
