/*
 * Pairs the name of a raw file with its decoder parameters. The parameters can be replaced as a
 * whole or changed one member at a time.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <EffectParams/RawDecoderParameters.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of decoding a camera raw file.
class EFFECTPARAMS_EXPORT SettingsEffectRawDecoder : public SettingsBase
{
public:
    // Built during static initialisation, so initialisers of statics in other source files must
    // not rely on it being ready.
    static const std::string CLASS_ID;

    explicit SettingsEffectRawDecoder(const std::string& fileName = std::string(),
                                      const RAW::RawDecoderParameters& parameters = RAW::RawDecoderParameters())
        : fileName_(fileName), parameters_(parameters)
    {}

    const std::string& GetFileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    // The reference stays bound to the member, so later setter calls show through it; copy the
    // parameters to keep a snapshot.
    const RAW::RawDecoderParameters& GetParameters() const { return parameters_; }
    // Overwrites the whole set, so call this before the single-member setters, or their values are
    // lost.
    void SetParameters(const RAW::RawDecoderParameters& parameters) { parameters_ = parameters; }

    // Each writes one member of the parameters.
    void SetWhiteBalance(RAW::WhiteBalance mode) { parameters_.whiteBalance = mode; }
    // Leaves the white balance mode as it is; the mode changes only through SetWhiteBalance or
    // SetParameters.
    void SetCustomWhiteBalance(int temperature) { parameters_.customWhiteBalance = temperature; }
    void SetCustomWhiteBalanceGreen(float green) { parameters_.customWhiteBalanceGreen = green; }
    void SetUseAutoBrightness(bool use) { parameters_.useAutoBrightness = use; }
    void SetBrightness(float brightness) { parameters_.brightness = brightness; }
    void SetUseNoiseReduction(bool use) { parameters_.useNoiseReduction = use; }
    void SetNoiseTreshold(int threshold) { parameters_.noiseThreshold = threshold; }
    void SetUseExposure(bool use) { parameters_.useExposure = use; }
    void SetExposureShift(float shift) { parameters_.exposureShift = shift; }
    void SetOutputColorSpace(RAW::OutputColorSpace colorSpace) { parameters_.outputColorSpace = colorSpace; }

    bool operator==(const SettingsEffectRawDecoder& other) const
    {
        // File names are compared as text, so two spellings of the same path are unequal.
        return fileName_ == other.fileName_ && parameters_ == other.parameters_;
    }
    bool operator!=(const SettingsEffectRawDecoder& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;

private:
    std::string fileName_;
    RAW::RawDecoderParameters parameters_;
};

} // namespace Zantro::Proc
