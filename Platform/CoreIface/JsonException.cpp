/*
 * Attaches one reason text under both TagParseError and TagDescription.
 */
#include "JsonException.h"

namespace Zantro {

JsonException::JsonException(const std::string& reason)
{
    *this << TagParseError(reason) << TagDescription(reason);
}

JsonException::~JsonException() noexcept = default;

} // namespace Zantro
