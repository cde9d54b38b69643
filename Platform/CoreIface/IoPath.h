#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Zantro {

// The file-path type used wherever a file crosses an interface. Text going in and out is UTF-8.
class COREIFACE_EXPORT ioPath
{
public:
    ioPath() = default;
    ioPath(const std::string& utf8);
    ioPath(const char* utf8);
    ioPath(std::filesystem::path path);

    ioPath& operator/=(const ioPath& other);
    friend ioPath operator/(ioPath lhs, const ioPath& rhs) { return lhs /= rhs; }
    friend bool operator==(const ioPath& a, const ioPath& b) { return a.path_ == b.path_; }
    friend bool operator!=(const ioPath& a, const ioPath& b) { return a.path_ != b.path_; }
    friend bool operator<(const ioPath& a, const ioPath& b) { return a.path_ < b.path_; }

    bool empty() const { return path_.empty(); }
    std::string utf8string() const;
    std::string string() const { return utf8string(); }
    const std::filesystem::path& native() const { return path_; }

    ioPath filename() const { return path_.filename(); }
    ioPath stem() const { return path_.stem(); }
    // With the leading dot, as std::filesystem gives it (".jpg"), or empty.
    std::string extension() const { return path_.extension().string(); }
    ioPath parent_path() const { return path_.parent_path(); }
    ioPath replace_extension(const std::string& extension) const;

    // File-system queries; they do not throw: a missing file is not there, has size 0 and time 0.
    bool exists() const;
    bool is_directory() const;
    std::uintmax_t file_size() const;
    // Seconds since the epoch.
    std::int64_t last_write_time() const;

private:
    std::filesystem::path path_;
};

} // namespace Zantro
