#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <boost/rational.hpp>

#include <cstdint>
#include <string>

namespace Zantro::Core {

using Ratio = boost::rational<std::int64_t>;

// Reads "n/d" or a bare integer "n" (as Exif writes rationals) into a reduced ratio. False, and
// `ratio` untouched, for anything else: a zero denominator, text that is not two decimal integers,
// more than one slash, a number beyond 64 bits, or the one value whose negation overflows.
COREIFACE_EXPORT bool RatioFromString(const std::string& text, Ratio& ratio);

// "n/d" of the ratio as it is held (reduced, denominator positive); "n/1" for an integer.
COREIFACE_EXPORT std::string StringFromRatio(const Ratio& ratio);

} // namespace Zantro::Core
