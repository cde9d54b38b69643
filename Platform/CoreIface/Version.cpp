/*
 * Converts between text and a list of version numbers and compares such lists by their leading
 * numbers. Reading keeps the parts before the first unusable one and reports no error.
 */
#include "Version.h"

#include <algorithm>
#include <charconv>

namespace Zantro::Core {

int Version::Compare(const Version& other, std::size_t count) const
{
    for (std::size_t i = 0; i < count; ++i) {
        if (Get(i) != other.Get(i))
            return Get(i) < other.Get(i) ? -1 : 1;
    }
    return 0;
}

std::string Version::ToString(const std::string& separator) const
{
    std::string text;
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        text += (i ? separator : std::string()) + std::to_string(numbers_[i]);
    return text;
}

namespace Util {

Version VersionFromString(const std::string& text, const std::string& separator)
{
    std::vector<int> numbers;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        // An empty separator would match at begin and yield an empty part, so the whole text is
        // taken as one number.
        std::size_t end = separator.empty() ? std::string::npos : text.find(separator, begin);
        if (end == std::string::npos)
            end = text.size();
        int number = 0;
        const char* first = text.data() + begin;
        const char* last = text.data() + end;
        const auto [ptr, error] = std::from_chars(first, last, number);
        // Refuses an empty part, a number too large for int, and a part with characters left over,
        // such as "2x".
        if (first == last || error != std::errc() || ptr != last)
            break;
        numbers.push_back(number);
        if (end == text.size())
            break;
        begin = end + separator.size();
    }
    return Version(std::move(numbers));
}

} // namespace Util

} // namespace Zantro::Core
