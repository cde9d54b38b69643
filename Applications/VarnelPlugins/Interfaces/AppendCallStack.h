#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <stdexcept>

namespace Zantro {

// How the framework raises a programming error: the message gets a line feed and the current
// call stack appended, and the result is thrown with boost's throw function so that it also
// carries the throw location:
//     BOOST_THROW_EXCEPTION(AppendCallStack(std::logic_error("The WorkspaceController is not defined.")));
VARNELPLUGINSINT_EXPORT std::logic_error AppendCallStack(const std::logic_error& error);

} // namespace Zantro
