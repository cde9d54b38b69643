#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of splitting an image into foreground and background.
class EFFECTPARAMS_EXPORT SettingsEffectSegmentation : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The values are the segmentation effect's; 2 is the default.
    enum Algorithm : std::int32_t
    {
    };

    Algorithm GetAlgorithm() const { return algorithm_; }
    void SetAlgorithm(Algorithm algorithm) { algorithm_ = algorithm; }
    // Mask values that mark foreground and background.
    int GetForeground() const { return foreground_; }
    void SetForeground(int value) { foreground_ = value; }
    int GetBackground() const { return background_; }
    void SetBackground(int value) { background_ = value; }
    int GetAlpha() const { return alpha_; }
    void SetAlpha(int alpha) { alpha_ = alpha; }
    // 0 means no smoothing step.
    int GetSmooth() const { return smooth_; }
    void SetSmooth(int smooth) { smooth_ = smooth; }
    bool GetKeepSelection() const { return keepSelection_; }
    void SetKeepSelection(bool keep) { keepSelection_ = keep; }
    // Whether the effect reports progress while it runs.
    bool ShowProgress() const { return showProgress_; }
    void SetShowProgress(bool show) { showProgress_ = show; }
    // The model file of the model-based algorithms.
    const std::string& GetModelPath() const { return modelPath_; }
    void SetModelPath(const std::string& path) { modelPath_ = path; }

    bool operator==(const SettingsEffectSegmentation& other) const;
    bool operator!=(const SettingsEffectSegmentation& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    Algorithm algorithm_ = Algorithm(2);
    int foreground_ = 255;
    int background_ = 0;
    int alpha_ = 255;
    int smooth_ = 0;
    bool keepSelection_ = false;
    bool showProgress_ = true;
    std::string modelPath_;
};

} // namespace Zantro::Proc
