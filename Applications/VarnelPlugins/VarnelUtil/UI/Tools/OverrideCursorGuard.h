#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QCursor;

namespace Zantro::Varnel {

// Shows cursor as the application override cursor for the guard's scope, exceptions included.
class VARNELUTIL_EXPORT OverrideCursorGuard
{
public:
    explicit OverrideCursorGuard(const QCursor& cursor);
    OverrideCursorGuard(const OverrideCursorGuard&) = delete;
    OverrideCursorGuard& operator=(const OverrideCursorGuard&) = delete;
    ~OverrideCursorGuard();
};

} // namespace Zantro::Varnel
