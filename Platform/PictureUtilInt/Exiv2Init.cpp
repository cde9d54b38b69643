/*
 * Sets up exiv2's XMP toolkit once per process, handing it a callback that locks one shared mutex.
 */
#include "Exiv2Init.h"

#include <exiv2/exiv2.hpp>

#include <glog/logging.h>

#include <mutex>

namespace Zantro::PictureUtil {

namespace {

std::mutex& XmpMutex()
{
    static std::mutex mutex;
    return mutex;
}

void LockXmp(void*, bool lock)
{
    if (lock)
        XmpMutex().lock();
    else
        XmpMutex().unlock();
}

} // namespace

void InitializeExiv2()
{
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished; a failure is logged and not
    // retried.
    std::call_once(once, [] {
        if (!Exiv2::XmpParser::initialize(LockXmp, nullptr))
            LOG(WARNING) << "The XMP toolkit of exiv2 cannot be initialised; XMP metadata is not read";
    });
}

} // namespace Zantro::PictureUtil
