#pragma once

#include "LoopbackServer.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <AppTools/NetworkCheck.h>

#include <functional>

namespace Zantro::Varnel::Testing {

// For its lifetime the content server is a loopback server, "<folder>/<name>.<extension>" below
// its root, and the network counts as up: the downloads of a test reach nothing else.
class LoopbackContent
{
public:
    LoopbackContent()
    {
        ApplicationServices services = ApplicationServices::Get();
        previousUrl_ = services.url;
        services.url = [this](int) {
            return server.Url("/").toString() + "%1/%2.%3";
        };
        ApplicationServices::Set(services);
        App::SetInternetConnectionCheck([] { return true; });
    }
    ~LoopbackContent()
    {
        App::SetInternetConnectionCheck({});
        ApplicationServices services = ApplicationServices::Get();
        services.url = previousUrl_;
        ApplicationServices::Set(services);
    }
    LoopbackContent(const LoopbackContent&) = delete;
    LoopbackContent& operator=(const LoopbackContent&) = delete;

    LoopbackServer server;

private:
    std::function<QString(int)> previousUrl_;
};

} // namespace Zantro::Varnel::Testing
