/*
 * Compares two sets of raw decoding parameters, taking floating-point members through FuzzyEqual
 * and integers, flags and enumerations exactly.
 */
#include "RawDecoderParameters.h"

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc::RAW {

bool RawDecoderParameters::operator==(const RawDecoderParameters& other) const
{
    // Values count even when their flag is off: with useNoiseReduction false on both sides,
    // noiseThreshold 0 and 5 still compare unequal.
    return FuzzyEqual(brightness, other.brightness) && customWhiteBalance == other.customWhiteBalance &&
           FuzzyEqual(customWhiteBalanceGreen, other.customWhiteBalanceGreen) &&
           FuzzyEqual(exposureShift, other.exposureShift) && noiseThreshold == other.noiseThreshold &&
           outputColorSpace == other.outputColorSpace && useAutoBrightness == other.useAutoBrightness &&
           useExposure == other.useExposure && useNoiseReduction == other.useNoiseReduction &&
           whiteBalance == other.whiteBalance;
}

} // namespace Zantro::Proc::RAW
