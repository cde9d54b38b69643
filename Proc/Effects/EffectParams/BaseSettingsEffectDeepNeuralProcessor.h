#pragma once

#include <EffectParams/BaseSettingsNeural.h>
#include <Paramstore/CropInfo.h>

namespace Zantro::Proc {

// How a picture is cut into overlapping tiles and cropped around the processing.
class EFFECTPARAMS_EXPORT BaseSettingsEffectDeepNeuralProcessor : public virtual BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    BaseSettingsEffectDeepNeuralProcessor() = default;
    BaseSettingsEffectDeepNeuralProcessor(int overlapX, int overlapY, const CropInfo& cropInfo)
        : overlapX_(overlapX), overlapY_(overlapY), cropInfo_(cropInfo)
    {}
    // Takes the model path of the given settings.
    explicit BaseSettingsEffectDeepNeuralProcessor(const BaseSettingsNeural& neural) : BaseSettingsNeural(neural) {}
    BaseSettingsEffectDeepNeuralProcessor(const BaseSettingsEffectDeepNeuralProcessor&) = default;
    BaseSettingsEffectDeepNeuralProcessor& operator=(const BaseSettingsEffectDeepNeuralProcessor&) = default;

    int GetOverlapX() const { return overlapX_; }
    void SetOverlapX(int overlap) { overlapX_ = overlap; }
    int GetOverlapY() const { return overlapY_; }
    void SetOverlapY(int overlap) { overlapY_ = overlap; }
    const CropInfo& GetCropInfo() const { return cropInfo_; }
    void SetCropInfo(const CropInfo& cropInfo) { cropInfo_ = cropInfo; }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths only: overlaps and crop take no part.
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    int overlapX_ = 0;
    int overlapY_ = 0;
    CropInfo cropInfo_;
};

} // namespace Zantro::Proc
