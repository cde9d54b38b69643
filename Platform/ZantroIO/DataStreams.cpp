/*
 * Implements byte streams over strings, memory blocks and files, and makes up names for temporary
 * files. The Create functions hide the concrete classes behind reference-counted interface
 * pointers. The inputs keep their own position and signal the end by returning fewer bytes than
 * asked, then 0, so callers loop until Read gives 0. What must outlive a stream differs: the
 * string output and the plain memory input refer to the caller's storage, while the string input
 * holds a copy.
 */
#include "DataStreams.h"

#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>
#include <CoreIface/RefCounted.h>
#include <PathTools/PathTools.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>

namespace Zantro::Core {

namespace {

class StringOutput : public RefCounted<IDataOutput>
{
public:
    explicit StringOutput(std::string& target) : target_(target) {}

    void Write(const void* data, std::size_t size) override { target_.append(static_cast<const char*>(data), size); }
    ioPath GetPath() const override { return {}; }
    // Counts the text the target held before this output was made, as well as what was appended.
    std::uint64_t GetSize() const override { return target_.size(); }
    std::int64_t GetStatus() const override { return 0; }

private:
    std::string& target_;
};

// Reads from a block of memory that it may or may not own.
class MemoryInput : public RefCounted<IDataInput>
{
public:
    MemoryInput(const void* data, std::size_t size) : data_(static_cast<const char*>(data)), size_(size) {}
    // data_ points into owned_, so owned_ must stay declared before data_ and size_: members are
    // initialised in declaration order, whatever this list says.
    explicit MemoryInput(std::string owned) : owned_(std::move(owned)), data_(owned_.data()), size_(owned_.size()) {}

    ioPath GetPath() const override { return {}; }
    std::size_t Read(void* data, std::size_t size) override
    {
        // position_ never passes size_, so the unsigned subtraction cannot wrap. With 2 bytes
        // left, a request for 3 copies 2, and the next one copies 0.
        const std::size_t count = std::min(size, size_ - position_);
        std::memcpy(data, data_ + position_, count);
        position_ += count;
        return count;
    }
    std::uint64_t GetSize() const override { return size_; }
    std::uint64_t GetPosition() const override { return position_; }

private:
    std::string owned_;
    const char* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

class FileInput : public RefCounted<IDataInput>
{
public:
    explicit FileInput(const ioPath& path) : path_(path), file_(path.native(), std::ios::binary)
    {
        if (!file_)
            throw Exception() << TagDescription("Cannot open " + path.utf8string() + ": " + std::strerror(errno))
                              << TagFilename(path.utf8string()) << TagCallStack(GetCallStack());
        // Taken once at opening; a file that grows later still reports this size.
        size_ = path.file_size();
    }

    ioPath GetPath() const override { return path_; }
    std::size_t Read(void* data, std::size_t size) override
    {
        file_.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
        // At the end of the file read sets the stream's fail state, yet gcount still gives the
        // bytes that arrived, so a short last block is not lost.
        const auto count = static_cast<std::size_t>(file_.gcount());
        position_ += count;
        return count;
    }
    std::uint64_t GetSize() const override { return size_; }
    std::uint64_t GetPosition() const override { return position_; }

private:
    ioPath path_;
    std::ifstream file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

} // namespace

DataOutputPtr DataOutputString::Create(std::string& target)
{
    return new StringOutput(target);
}

DataInputPtr DataInputString::Create(const std::string& text)
{
    // Picks the constructor that takes a string by value, so the caller's text may go away after
    // this call.
    return new MemoryInput(text);
}

DataInputPtr DataInputMemory::Create(const void* data, std::size_t size)
{
    return new MemoryInput(data, size);
}

DataInputPtr DataInputFile::Create(const ioPath& path)
{
    return new FileInput(path);
}

std::string GenerateTempFileName()
{
    // 128 random bits: no two names meet, and the folder is private, so no one else takes one first.
    std::random_device random;
    std::ostringstream name;
    // The fill and hex settings last for the whole stream, but setw holds for one number and is
    // therefore repeated in the loop. A draw of 0x2A adds 0000002a, which keeps the random part at
    // 32 digits.
    name << PictureUtil::GetPrivateTempPath() << "/tmp" << std::hex << std::setfill('0');
    for (int i = 0; i < 4; ++i)
        name << std::setw(8) << static_cast<std::uint32_t>(random());
    name << ".tmp";
    return name.str();
}

} // namespace Zantro::Core
