#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// What the settings of every neural-network effect share: the path of the model, a model file
// or the folder of the model files.
class EFFECTPARAMS_EXPORT BaseSettingsNeural : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    BaseSettingsNeural(const BaseSettingsNeural&) = default;
    BaseSettingsNeural& operator=(const BaseSettingsNeural&) = default;

    const std::string& GetModelPath() const { return modelPath_; }
    void SetModelPath(const std::string& modelPath) { modelPath_ = modelPath; }
    // The model file name.dat in the model folder. Empty when there is no model folder, or when
    // the name is not a plain file name (it holds a path separator or ".."), so a name cannot
    // lead outside the folder.
    std::string GetModelPath(const std::string& name) const;
    bool IsValid() const { return !modelPath_.empty(); }

    bool operator==(const BaseSettingsNeural& other) const { return modelPath_ == other.modelPath_; }
    bool operator!=(const BaseSettingsNeural& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;

protected:
    BaseSettingsNeural() = default;
    explicit BaseSettingsNeural(const std::string& modelPath) : modelPath_(modelPath) {}

private:
    std::string modelPath_;
};

} // namespace Zantro::Proc
