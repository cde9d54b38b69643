#include "IEffectVideoIO.h"

namespace Zantro::Proc {

// The interface holds no state: copies only rebuild the base links.
IEffectVideoIO::IEffectVideoIO() = default;
IEffectVideoIO::IEffectVideoIO(const IEffectVideoIO&) = default;
IEffectVideoIO::IEffectVideoIO(IEffectVideoIO&&) = default;

IEffectVideoIO& IEffectVideoIO::operator=(const IEffectVideoIO& other)
{
    IOneInputEffectVideo::operator=(other);
    return *this;
}

IEffectVideoIO& IEffectVideoIO::operator=(IEffectVideoIO&& other)
{
    IOneInputEffectVideo::operator=(other);
    return *this;
}

IEffectVideoIO::~IEffectVideoIO() = default;

} // namespace Zantro::Proc
