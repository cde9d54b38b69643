#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <string>

namespace Zantro::Varnel {

// Objects that keep their state in the application settings.
class VARNELPLUGINSINT_EXPORT IRestorable
{
public:
    IRestorable() = default;
    IRestorable(const IRestorable&) = default;
    IRestorable& operator=(const IRestorable&) = default;
    virtual ~IRestorable();

protected:
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() const = 0;

    // The key under which an implementer stores a single value.
    static const std::string VALUE;
};

} // namespace Zantro::Varnel
