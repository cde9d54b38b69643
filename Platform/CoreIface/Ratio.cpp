#include "Ratio.h"

#include <charconv>
#include <limits>

namespace Zantro::Core {

namespace {

// The whole text as one signed decimal; INT64_MIN is refused, since reducing or normalising a
// ratio that holds it negates it.
bool ReadInteger(const char* first, const char* last, std::int64_t& value)
{
    if (first == last || *first == '+')
        return false;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && value != std::numeric_limits<std::int64_t>::min();
}

} // namespace

bool RatioFromString(const std::string& text, Ratio& ratio)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto slash = text.find('/');
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    if (slash == std::string::npos) {
        if (!ReadInteger(begin, end, numerator))
            return false;
    } else if (!ReadInteger(begin, begin + slash, numerator) || !ReadInteger(begin + slash + 1, end, denominator) ||
               denominator == 0) {
        return false;
    }
    ratio.assign(numerator, denominator);
    return true;
}

std::string StringFromRatio(const Ratio& ratio)
{
    return std::to_string(ratio.numerator()) + "/" + std::to_string(ratio.denominator());
}

} // namespace Zantro::Core
