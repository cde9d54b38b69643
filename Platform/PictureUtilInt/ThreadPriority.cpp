#include "ThreadPriority.h"

#include <pthread.h>
#include <sched.h>

namespace Zantro::PictureUtil {

bool SetThreadLowPriority(std::thread& thread)
{
    if (!thread.joinable())
        return false;
    // Lowering the policy needs no privilege, unlike raising it.
    sched_param parameters{};
    parameters.sched_priority = 0;
    return pthread_setschedparam(thread.native_handle(), SCHED_IDLE, &parameters) == 0;
}

} // namespace Zantro::PictureUtil
