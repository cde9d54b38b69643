#pragma once

#include <AvBridge/AvBridgeExport.h>

#include <cstdint>
#include <string>

struct AVCodecParameters;
struct AVFormatContext;
struct AVIOContext;

namespace Zantro::Proc {

// Owners of FFmpeg objects. A failed allocation throws Core::MemoryException carrying the
// bytes asked for.

class AVBRIDGE_EXPORT SafeCodecParameters
{
public:
    // Takes parameters over, or allocates fresh ones when it is null.
    explicit SafeCodecParameters(AVCodecParameters* parameters = nullptr);
    ~SafeCodecParameters();
    SafeCodecParameters(const SafeCodecParameters&) = delete;
    SafeCodecParameters& operator=(const SafeCodecParameters&) = delete;

    AVCodecParameters* get() const { return parameters_; }

private:
    AVCodecParameters* parameters_;
};

using ReadCallback = int (*)(void* opaque, std::uint8_t* data, int size);
using SeekCallback = std::int64_t (*)(void* opaque, std::int64_t offset, int whence);

// An I/O context over one 4096-byte buffer, for reading or for writing.
class AVBRIDGE_EXPORT SafeIOContext
{
public:
    static constexpr int BUFFER_SIZE = 4096;

    // Exactly one of read and write; otherwise Exception.
    SafeIOContext(void* opaque, ReadCallback read, ReadCallback write, SeekCallback seek);
    ~SafeIOContext();
    SafeIOContext(const SafeIOContext&) = delete;
    SafeIOContext& operator=(const SafeIOContext&) = delete;

    AVIOContext* get() const { return context_; }

private:
    AVIOContext* context_ = nullptr;
};

// An output format context chosen by muxer name.
class AVBRIDGE_EXPORT SafeFormatContextOutput
{
public:
    // For a file: the muxer by name, else the one FFmpeg guesses from the file name.
    SafeFormatContextOutput(const std::string& container, const std::string& fileName);
    // For custom I/O: the muxer by name, writing into io (which stays the caller's).
    SafeFormatContextOutput(const std::string& container, AVIOContext* io);
    ~SafeFormatContextOutput();
    SafeFormatContextOutput(const SafeFormatContextOutput&) = delete;
    SafeFormatContextOutput& operator=(const SafeFormatContextOutput&) = delete;

    AVFormatContext* get() const { return context_; }
    AVFormatContext* operator->() const { return context_; }

private:
    AVFormatContext* context_ = nullptr;
};

} // namespace Zantro::Proc
