#pragma once

#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <PictureCore/IEffectSettings.h>

#include <QMetaType>

#include <set>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelPresets {

// A slider whose value is spread linearly over named parameters of effects ("variables"): the
// slider's begin..end maps onto each variable's own begin..end. Serves as a preset's intensity
// and as a named slider of its parameter page; tools derive their own sliders from it and fill
// the range and variables with the protected setters.
//
// Slider errors are std::invalid_argument: a variable naming a parameter its effect lacks (read),
// an empty range (read), and, for a strict slider, an effect missing from the list (load, save).
class VARNELPRESETSUTIL_EXPORT SliderSetting : public virtual IIntensitySetting
{
public:
    using List = std::vector<SliderSetting>;

    struct Variable
    {
        // The CLASS_ID of the effect settings class.
        std::string effectId;
        // The parameter's name as InvokeEffectHelper knows it.
        std::string setting;
        double begin = 0.0;
        double end = 0.0;
    };

    static const std::string CLASS_ID; // "sliderSetting"

    // strict: a missing effect or parameter is an error instead of being skipped.
    explicit SliderSetting(bool strict);
    SliderSetting(const SliderSetting&);
    SliderSetting(SliderSetting&&) noexcept;
    SliderSetting& operator=(const SliderSetting&);
    SliderSetting& operator=(SliderSetting&&) noexcept;
    ~SliderSetting() override;

    std::string GetClassId() const override;
    // Writes "effectID", "title", "begin", "end" and the "variables"; the value is not written.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    // Appends the variables read to those already held.
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    std::unique_ptr<IIntensitySetting> Clone() const override;
    IntensitySettingType GetType() const override;
    // begin / end truncated toward zero.
    int Min() const override;
    int Max() const override;
    int Value() const override;
    void SetValue(int value) override;
    void LoadValue(const PictureCore::EffectsSettings& settings) override;
    void SaveValue(PictureCore::EffectsSettings& settings) const override;

    // Reads the value from the first variable's parameter; true when its effect is in the list.
    bool LoadValue(const PictureCore::EffectSettingsConstList& effects);
    bool LoadValue(const PictureCore::EffectSettingsList& effects);
    // Writes the value into every variable's parameter; true when the last variable's effect was
    // found (also for a slider without variables).
    bool SaveValue(const PictureCore::EffectSettingsList& effects) const;

    // The distinct effect ids of the variables, in ascending order.
    std::set<std::string> GetEffectIDs() const;
    const std::string& EffectID() const;
    const std::string& Title() const;
    double Begin() const;
    double End() const;
    const std::vector<Variable>& Variables() const;
    bool IsStrict() const;

    // Title and strict flag are not compared.
    bool operator==(const SliderSetting& other) const;
    bool operator!=(const SliderSetting& other) const { return !(*this == other); }

protected:
    void SetRange(double begin, double end);
    void SetEffectID(const std::string& effectId);
    void SetTitle(const std::string& title);
    void AddVariable(const Variable& variable);

private:
    std::vector<Variable> variables_;
    double begin_ = 0.0;
    double end_ = 0.0;
    std::string effectId_;
    std::string title_;
    int value_ = 0;
    bool strict_ = false;
};

} // namespace Zantro::Varnel::VarnelPresets

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelPresets::SliderSetting::List)
