#pragma once

#include <EffectParams/BaseSettingsNeural.h>

namespace Zantro::Proc {

// Settings of the generic neural processor: the model, the colour channels it processes and the
// largest picture it handles. Channels and limits take no part in comparisons.
class EFFECTPARAMS_EXPORT SettingsEffectDeepNeuralProcessor : public BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepNeuralProcessor() = default;
    explicit SettingsEffectDeepNeuralProcessor(const std::string& modelPath) : BaseSettingsNeural(modelPath) {}
    SettingsEffectDeepNeuralProcessor(int channels, int widthLimit, int heightLimit, const std::string& modelPath)
        : BaseSettingsNeural(modelPath), channels_(channels), widthLimit_(widthLimit), heightLimit_(heightLimit)
    {}

    int GetChannels() const { return channels_; }
    void SetChannels(int channels) { channels_ = channels; }
    int GetWidthLimit() const { return widthLimit_; }
    void SetWidthLimit(int limit) { widthLimit_ = limit; }
    int GetHeightLimit() const { return heightLimit_; }
    void SetHeightLimit(int limit) { heightLimit_ = limit; }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    int channels_ = 3;
    int widthLimit_ = 3072;
    int heightLimit_ = 3072;
};

} // namespace Zantro::Proc
