#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <string>

namespace Zantro {
class Exception;
}

namespace Zantro::Varnel {

// The sentence the user sees for a failed operation: the text of its transcoding, engine,
// effect-library or neural-network error code (in that order), else the exception's own
// description, else "Unknown error" with unknown set. A caller that shows a text with %1 fills it
// in. The result lives as long as the exception.
VARNELUTIL_EXPORT const std::string& GetExceptionUserDescription(const Exception& exception, bool& unknown);
VARNELUTIL_EXPORT const std::string& GetNotEnoughMemoryUserDescription();
VARNELUTIL_EXPORT const std::string& GetUnknownErrorMinorUpdateUserDescription();

} // namespace Zantro::Varnel
