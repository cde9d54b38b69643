#pragma once

// One cubic Hermite segment between two keys: the radial profile of the implode remapping, the
// closeness curve of ReplaceChroma, the ramp of the shape mask and the strength curve of pixelate. K is the key type, V
// the value type; the parameter and the tangents are double.

namespace Zantro::Proc {

template <class K, class V>
struct HermiteSegment
{
    K startKey{};
    K endKey{};
    V startValue{};
    V endValue{};
    K domainStart{};
    K domainEnd{};
    double parameterStart = 0;
    double parameterEnd = 1;
    double startTangent = 0;
    double endTangent = 0;

    HermiteSegment() = default;
    // The domain is the keys' range, the parameter 0 to 1, both tangents 0.
    HermiteSegment(K k0, V v0, K k1, V v1)
        : startKey(k0), endKey(k1), startValue(v0), endValue(v1), domainStart(k0), domainEnd(k1)
    {}

    // The curve at v. The differences with the domain are taken in the key type.
    double operator()(K v) const
    {
        const double t =
            (parameterEnd - parameterStart) * double(K(v - domainStart)) / double(K(domainEnd - domainStart)) +
            parameterStart;
        const double u = t + t;
        const double h00 = ((u - 3) * t) * t + 1;
        const double h10 = ((t - 2) * t) * t + t;
        const double h01 = ((3 - u) * t) * t;
        const double h11 = ((t - 1) * t) * t;
        return ((h00 * double(startValue) + h10 * startTangent) + h01 * double(endValue)) + h11 * endTangent;
    }

    // The curve held flat outside the keys: the start value below the start key, the end value
    // above the end key.
    double Clamped(K v) const
    {
        if (startKey > v)
            return double(startValue);
        if (v > endKey)
            return double(endValue);
        return (*this)(v);
    }
};

} // namespace Zantro::Proc
