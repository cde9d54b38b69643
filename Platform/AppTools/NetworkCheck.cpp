/*
 * Answers whether a connection is available, from a replaceable check or else from the machine's
 * interfaces. The check is shared by the whole process and guarded by checkMutex.
 */
#include "NetworkCheck.h"

#include <QNetworkInterface>

#include <mutex>

namespace Zantro::App {
namespace {

std::mutex checkMutex;
InternetConnectionCheck& CurrentCheck()
{
    static InternetConnectionCheck check;
    return check;
}

bool HasRoutableInterface()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // An address in a private network passes as well, so true does not prove that the
            // internet answers.
            if (!address.isLoopback() && !address.isLinkLocal() && !address.isNull())
                return true;
        }
    }
    return false;
}

} // namespace

bool IsInternetConnectionAvailable()
{
    InternetConnectionCheck check;
    {
        // Only the copy is made under the lock: a check may take long, or call
        // SetInternetConnectionCheck itself, which would deadlock on this mutex.
        std::lock_guard<std::mutex> lock(checkMutex);
        check = CurrentCheck();
    }
    return check ? check() : HasRoutableInterface();
}

void SetInternetConnectionCheck(InternetConnectionCheck check)
{
    std::lock_guard<std::mutex> lock(checkMutex);
    CurrentCheck() = std::move(check);
}

} // namespace Zantro::App
