/*
 * Builds the message from file and reason and attaches the file as TagFilename, so handlers need
 * not parse the text.
 */
#include "ConfigException.h"

namespace Zantro::ConfStore {

ConfigException::ConfigException(const std::string& file, const std::string& reason)
    : JsonException("Bad configuration " + file + ": " + reason)
{
    *this << TagFilename(file);
}

ConfigException::~ConfigException() noexcept = default;

} // namespace Zantro::ConfStore
