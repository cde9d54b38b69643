/*
 * Implements ioPath on top of std::filesystem::path. The queries use the error_code overloads, so
 * failures come back as false or 0 and not as exceptions.
 */
#include "IoPath.h"

#include <chrono>
#include <system_error>

namespace Zantro {

ioPath::ioPath(const std::string& utf8) : path_(utf8) {}

// Null becomes the empty path, as std::filesystem::path cannot be built from a null pointer.
ioPath::ioPath(const char* utf8) : path_(utf8 ? utf8 : "") {}

ioPath::ioPath(std::filesystem::path path) : path_(std::move(path)) {}

ioPath& ioPath::operator/=(const ioPath& other)
{
    path_ /= other.path_;
    return *this;
}

std::string ioPath::utf8string() const
{
    return path_.string();
}

// Works on a copy: unlike the std member of the same name, it leaves this path unchanged.
ioPath ioPath::replace_extension(const std::string& extension) const
{
    std::filesystem::path copy = path_;
    copy.replace_extension(extension);
    return copy;
}

bool ioPath::exists() const
{
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

bool ioPath::is_directory() const
{
    std::error_code error;
    return std::filesystem::is_directory(path_, error);
}

std::uintmax_t ioPath::file_size() const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // On error the library returns the largest uintmax_t, which would pass for a huge file.
    return error ? 0 : size;
}

std::int64_t ioPath::last_write_time() const
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path_, error);
    if (error)
        return 0;
    // C++17 has no clock conversion: shift by the distance between the two clocks' "now".
    using namespace std::chrono;
    // A file written 10 seconds ago gives -10 s for the difference, hence the system time less 10
    // s.
    const auto system = time - std::filesystem::file_time_type::clock::now() + system_clock::now();
    return duration_cast<seconds>(system.time_since_epoch()).count();
}

} // namespace Zantro
