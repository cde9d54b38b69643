#include "Logging.h"

#include <glog/logging.h>

#include <mutex>

namespace Zantro::Core {

void InitLogging(const char* programName)
{
    static std::once_flag once;
    std::call_once(once, [programName] {
        FLAGS_logtostderr = true;
        google::InitGoogleLogging(programName ? programName : "Solvari");
    });
}

} // namespace Zantro::Core
