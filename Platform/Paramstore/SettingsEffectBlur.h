#pragma once

#include <Paramstore/SettingsBase.h>

#include <cstdint>

namespace Zantro::Proc {

// Blurs the planes of a frame.
class PARAMSTORE_EXPORT SettingsEffectBlur : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    enum Algorithm : int
    {
        ALGORITHM_BOX = 0,      // a box of DevX (DevY) pixels on each side of the centre
        ALGORITHM_GAUSSIAN = 1, // a Gaussian of deviation DevX (DevY) pixels
        // Smooths what varies little within a quarter of DevX (DevY) pixels (skin grain, fine
        // lines) and keeps edges (eyes, lips, hair) as they are, without halos.
        ALGORITHM_SURFACE = 2,
    };

    enum ScaleType : int
    {
        SCALE_NONE = 0,
        // Blur a copy reduced by ScaleX, ScaleY (deviations reduced alike) and enlarge the
        // result back: faster, and close enough for soft masks.
        SCALE_REDUCED = 1,
    };

    explicit SettingsEffectBlur(Algorithm algorithm = ALGORITHM_GAUSSIAN);
    SettingsEffectBlur(const SettingsEffectBlur&) = default;
    SettingsEffectBlur& operator=(const SettingsEffectBlur&) = default;
    ~SettingsEffectBlur() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No deviation above 0.
    bool IsEmpty() const override;

    Algorithm GetAlgorithm() const { return algorithm_; }
    void SetAlgorithm(Algorithm algorithm) { algorithm_ = algorithm; }
    // Horizontal deviation in pixels; 0 by default.
    double GetDevX() const { return devX_; }
    void SetDevX(double dev) { devX_ = dev; }
    // Vertical deviation; 0 (the default) takes DevX.
    double GetDevY() const { return devY_; }
    void SetDevY(double dev) { devY_ = dev; }
    // How many deviations the Gaussian kernel reaches on each side; 3 by default.
    int GetKernelLength() const { return kernelLength_; }
    void SetKernelLength(int length) { kernelLength_ = length; }
    // Bit n set: plane n is blurred. All planes by default.
    std::uint32_t GetPlanesMask() const { return planesMask_; }
    void SetPlanesMask(std::uint32_t mask) { planesMask_ = mask; }
    ScaleType GetScaleType() const { return scaleType_; }
    void SetScaleType(ScaleType type) { scaleType_ = type; }
    double GetScaleX() const { return scaleX_; }
    void SetScaleX(double scale) { scaleX_ = scale; }
    double GetScaleY() const { return scaleY_; }
    void SetScaleY(double scale) { scaleY_ = scale; }

    bool operator==(const SettingsEffectBlur& other) const;
    bool operator!=(const SettingsEffectBlur& other) const { return !(*this == other); }

private:
    Algorithm algorithm_;
    double devX_;
    double devY_;
    int kernelLength_;
    std::uint32_t planesMask_;
    ScaleType scaleType_;
    double scaleX_;
    double scaleY_;
};

} // namespace Zantro::Proc
