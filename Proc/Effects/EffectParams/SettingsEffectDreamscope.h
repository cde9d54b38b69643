#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the style-transfer effect: the model file and its working values.
class EFFECTPARAMS_EXPORT SettingsEffectDreamscope : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    std::string GetModelsPath() const { return modelsPath_; }
    void SetModelsPath(const std::string& path) { modelsPath_ = path; }
    // Without suffix.
    std::string GetModelName() const { return modelName_; }
    void SetModelName(const std::string& name) { modelName_ = name; }
    std::string GetModelSuffix() const { return modelSuffix_; }
    void SetModelSuffix(const std::string& suffix) { modelSuffix_ = suffix; }
    bool GetModel64Bit() const { return model64Bit_; }
    void SetModel64Bit(bool is64Bit) { model64Bit_ = is64Bit; }
    int GetWorkingSize() const { return workingSize_; }
    void SetWorkingSize(int size) { workingSize_ = size; }
    int GetDenoiseChroma() const { return denoiseChroma_; }
    void SetDenoiseChroma(int amount) { denoiseChroma_ = amount; }
    double GetDenoiseBlurRadius() const { return denoiseBlurRadius_; }
    void SetDenoiseBlurRadius(double radius) { denoiseBlurRadius_ = radius; }
    int GetDenoiseBlurSigma() const { return denoiseBlurSigma_; }
    void SetDenoiseBlurSigma(int sigma) { denoiseBlurSigma_ = sigma; }

    // Models path, "/", model name and suffix, joined as they are.
    std::string GetFullPath() const { return modelsPath_ + "/" + modelName_ + modelSuffix_; }

    // The full paths, the 64-bit flag and the working size; the denoise values take no part.
    bool operator==(const SettingsEffectDreamscope& other) const;
    bool operator!=(const SettingsEffectDreamscope& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No model name, or a working size of 0.
    bool IsEmpty() const override;

private:
    std::string modelsPath_;
    std::string modelName_;
    std::string modelSuffix_ = ".t7";
    bool model64Bit_ = true;
    int workingSize_ = 768;
    int denoiseChroma_ = 30;
    double denoiseBlurRadius_ = 5.0;
    int denoiseBlurSigma_ = 10;
};

} // namespace Zantro::Proc
