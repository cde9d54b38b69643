#pragma once

#include <QtGlobal>

namespace Zantro::Social {

// Identifies one asynchronous request; never 0.
using OperationId = quint64;

// How a request ended. Callers treat everything but Success as a failure; Cancelled tells a
// request ended by cancelOperation apart from one the service or the network refused.
enum RequestResult : int
{
    Success = 0,
    Error = 1,
    Cancelled = 2,
};

} // namespace Zantro::Social
