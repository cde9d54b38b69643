/*
 * Bundles the numbers of a bokeh blur with a nested settings object for the highlight picture.
 * Callers fill it through the setters, which neither check nor clamp. The nested object takes part
 * in both equality and emptiness, so changing the picture alone makes two settings differ.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the bokeh blur, with the picture that shapes the bokeh highlights.
class EFFECTPARAMS_EXPORT SettingsEffectBlurBokeh : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Declared for the member initialisers below, which supply the whole starting state.
    SettingsEffectBlurBokeh() = default;

    const SettingsEffectVideoGenerator& GetBokeh() const { return bokeh_; }
    // Assigns into the member, so the caller's object stays its own and can be changed afterwards
    // without effect here.
    void SetBokeh(const SettingsEffectVideoGenerator& bokeh) { bokeh_ = bokeh; }
    double GetSize() const { return size_; }
    void SetSize(double size) { size_ = size; }
    double GetBokehGain() const { return bokehGain_; }
    void SetBokehGain(double gain) { bokehGain_ = gain; }
    double GetImageGain() const { return imageGain_; }
    void SetImageGain(double gain) { imageGain_ = gain; }
    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }
    double GetThreshold() const { return threshold_; }
    void SetThreshold(double threshold) { threshold_ = threshold; }
    double GetBokehThreshold() const { return bokehThreshold_; }
    void SetBokehThreshold(double threshold) { bokehThreshold_ = threshold; }
    double GetImageThreshold() const { return imageThreshold_; }
    void SetImageThreshold(double threshold) { imageThreshold_ = threshold; }

    bool operator==(const SettingsEffectBlurBokeh& other) const;
    bool operator!=(const SettingsEffectBlurBokeh& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No bokeh picture, or size or strength within the tolerance of 0.
    bool IsEmpty() const override;

private:
    // Built with the generator's Bokeh value, so a fresh object has it without a call to SetBokeh.
    SettingsEffectVideoGenerator bokeh_{SettingsEffectVideoGenerator::Bokeh};
    double size_ = 0.05;
    double bokehGain_ = 5.0;
    double imageGain_ = 5.0;
    // With 0.0 a fresh object is empty until SetStrength is called, even once a picture is set.
    double strength_ = 0.0;
    double threshold_ = 0.5;
    double bokehThreshold_ = 0.75;
    double imageThreshold_ = 0.75;
};

} // namespace Zantro::Proc
