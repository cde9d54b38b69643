#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Zantro::Core {

// A dotted product version such as 3.1.0.112; the first number is the major version.
class COREIFACE_EXPORT Version
{
public:
    Version() = default;
    Version(std::initializer_list<int> numbers) : numbers_(numbers) {}
    explicit Version(std::vector<int> numbers) : numbers_(std::move(numbers)) {}

    const std::vector<int>& GetNumbers() const { return numbers_; }
    // The number at index, 0 past the end: 3.1 and 3.1.0 name the same release.
    int Get(std::size_t index) const { return index < numbers_.size() ? numbers_[index] : 0; }
    int Major() const { return Get(0); }
    bool IsEmpty() const { return numbers_.empty(); }

    // The numbers joined by separator: "3.1.0.112".
    std::string ToString(const std::string& separator = ".") const;

    // Compares the first count numbers, missing ones read as 0.
    int Compare(const Version& other, std::size_t count) const;

    friend bool operator==(const Version& a, const Version& b) { return a.numbers_ == b.numbers_; }
    friend bool operator!=(const Version& a, const Version& b) { return !(a == b); }

private:
    std::vector<int> numbers_;
};

namespace Util {

// "9.8.7.6" with separator "." gives 9.8.7.6. A part that is not a decimal number ends the
// version there, so "2.x" gives 2 and text without a leading number gives an empty version.
COREIFACE_EXPORT Version VersionFromString(const std::string& text, const std::string& separator);

} // namespace Util

} // namespace Zantro::Core
