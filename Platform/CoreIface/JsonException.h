#pragma once

#include <CoreIface/Exception.h>

namespace Zantro {

// Where a JSON document or a node read from one does not hold what the reader expects.
using TagParseError = boost::error_info<struct TagParseErrorId, std::string>;

// Malformed JSON text, a missing required node or a value of the wrong type. The reason travels
// as TagParseError and, so that what() shows it, as TagDescription.
class COREIFACE_EXPORT JsonException : public Exception
{
public:
    JsonException() = default;
    explicit JsonException(const std::string& reason);
    ~JsonException() noexcept override;
};

} // namespace Zantro
