#pragma once

#include <ConfStore/ConfStoreExport.h>

#include <CoreIface/IoPath.h>

#include <functional>

namespace Zantro::Core {
class Property;
}

namespace Zantro::ConfStore {

// A configuration that is an ordered list of named properties. The configuration node (see
// BaseConfig) holds "items", an array of objects with "name" and an optional text "value".
class CONFSTORE_EXPORT SimplePropertyConfig
{
public:
    using Visitor = std::function<bool(const Core::Property&)>;

    explicit SimplePropertyConfig(const ioPath& file);

    // Calls visitor once for every property, in file order, whatever it returns (its answer is
    // for callers that stop caring, not a request to stop). Returns false when the file is missing
    // or unreadable; throws ConfigException for bad content.
    bool Parse(const Visitor& visitor) const;

private:
    ioPath file_;
};

} // namespace Zantro::ConfStore
