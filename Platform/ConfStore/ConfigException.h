#pragma once

#include <CoreIface/JsonException.h>

namespace Zantro::ConfStore {

// A configuration file that is there but cannot be used: not JSON, not an object, a "config"
// node that is no object, or a reader that found missing keys or wrong types. The file travels as
// TagFilename; a JsonException is one too, so readers that catch that catch this.
class ZANTRO_DECL_EXPORT ConfigException : public JsonException
{
public:
    ConfigException(const std::string& file, const std::string& reason);
    ~ConfigException() noexcept override;
};

} // namespace Zantro::ConfStore
