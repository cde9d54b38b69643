#include "ImplodeFunction.h"

#include "HermiteSegment.h"

#include <cmath>

namespace Zantro::Proc {

RemappingFunction MakeImplodeFunction(std::uint32_t width, std::uint32_t height, double strength, int mode)
{
    const float cx = float(width) * 0.5f;
    const float cy = float(height) * 0.5f;
    const float m = mode == 0 ? 1.0f : -0.5f;
    const float k = float(double(m) * strength / 100.0);
    const HermiteSegment<float, float> profile(0, 1, 1, 0);
    // The target keeps copies of everything it reads: it outlives this call inside the
    // remapping settings, and may be called from several threads at once.
    return [cx, cy, profile, k](int x, int y) {
        const float xf = float(x);
        const float yf = float(y);
        const float a = xf / cx - 1;
        const float b = yf / cy - 1;
        const float q = a * a + b * b;
        const float d = float(std::sqrt(double(q)));
        if (d >= 1)
            return std::make_pair(xf, yf);
        const float f = float(profile(d)) * k + 1;
        return std::make_pair((a * f + 1) * cx, (b * f + 1) * cy);
    };
}

} // namespace Zantro::Proc
