/*
 * Reads the description entry attached to an exception; without one, what() gives a fixed text and
 * GetDescription an empty string.
 */
#include "Exception.h"

#include <boost/exception/get_error_info.hpp>

namespace Zantro {

Exception::~Exception() noexcept = default;

const char* Exception::what() const noexcept
{
    // The returned text belongs to the entry and lives no longer than it.
    if (const std::string* description = boost::get_error_info<TagDescription>(*this))
        return description->c_str();
    return "Zantro::Exception";
}

std::string GetDescription(const boost::exception& e)
{
    const std::string* description = boost::get_error_info<TagDescription>(e);
    return description ? *description : std::string();
}

} // namespace Zantro
