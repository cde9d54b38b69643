#pragma once

#include <EffectParams/EffectParamsExport.h>

#include <cstdint>

namespace Zantro::Proc::RAW {

// The values of these enumerations belong to the raw decoder.
enum WhiteBalance : std::int32_t
{
};

enum OutputColorSpace : std::int32_t
{
};

// The parameters of decoding a camera raw file; its users read the members directly.
struct EFFECTPARAMS_EXPORT RawDecoderParameters
{
    WhiteBalance whiteBalance = WhiteBalance(1);
    // Colour temperature in kelvin.
    int customWhiteBalance = 6500;
    float customWhiteBalanceGreen = 1.0f;
    bool useAutoBrightness = true;
    float brightness = 1.0f;
    bool useNoiseReduction = false;
    int noiseThreshold = 0;
    bool useExposure = false;
    float exposureShift = 1.0f;
    OutputColorSpace outputColorSpace = OutputColorSpace(1);

    bool operator==(const RawDecoderParameters& other) const;
    bool operator!=(const RawDecoderParameters& other) const { return !(*this == other); }
};

} // namespace Zantro::Proc::RAW
