#pragma once

#include <IpcLink/AppInfo.h>

namespace Zantro::App::AppHub {

// Orders installations of one application when a caller wants a preferred one first.
class ZANTRO_DECL_EXPORT CompareFunction
{
public:
    virtual ~CompareFunction() = default;
    virtual bool operator()(const AppInfo& a, const AppInfo& b) const = 0;
};

} // namespace Zantro::App::AppHub
