#pragma once

#include <cmath>

namespace Zantro::Proc {

// The Euclidean length of (a, b, c): the colour distance of three channel differences. The
// sum of squares must fit a signed 32-bit integer (8-bit differences always do).
inline double VectorLength(int a, int b, int c)
{
    return std::sqrt(double(a * a + b * b + c * c));
}

} // namespace Zantro::Proc
