#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

namespace Zantro::Varnel {

// Marks canvas tools of cached paint modes: built once per controller, kept between activations
// and left registered as drawer listeners when the paint tool switches away.
class VARNELPLUGINSINT_EXPORT INeedsCaching
{
public:
    INeedsCaching() = default;
    INeedsCaching(const INeedsCaching&) = default;
    INeedsCaching& operator=(const INeedsCaching&) = default;
    virtual ~INeedsCaching();
};

} // namespace Zantro::Varnel
