/*
 * Provides blobs whose memory is an FFmpeg reference-counted buffer, either newly allocated or
 * shared with an existing one.
 */
#include "BlobFF.h"

#include <CoreIface/RefCounted.h>

extern "C" {
#include <libavutil/buffer.h>
}

#include <cstring>
#include <limits>

namespace Zantro::Proc {
namespace {

// Owns one reference to the buffer and gives it back on destruction; the bytes are freed when the
// last reference goes. data_ may point inside the buffer, and size_ may be smaller than it.
class BlobImpl final : public RefCounted<IBlob>
{
public:
    BlobImpl(AVBufferRef* buffer, std::uint8_t* data, std::size_t size) : buffer_(buffer), data_(data), size_(size) {}
    ~BlobImpl() override { av_buffer_unref(&buffer_); }

    const std::uint8_t* GetConstData() const override { return data_; }
    std::uint8_t* GetData() override { return data_; }
    std::size_t GetSize() const override { return size_; }

private:
    AVBufferRef* buffer_;
    std::uint8_t* data_;
    std::size_t size_;
};

} // namespace

boost::intrusive_ptr<IBlob> BlobFF::Create(std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    // av_buffer_alloc gives null for 0 bytes on some versions; an empty blob still needs a buffer.
    AVBufferRef* buffer = av_buffer_alloc(size == 0 ? 1 : size);
    if (!buffer)
        return nullptr;
    return new BlobImpl(buffer, buffer->data, size);
}

boost::intrusive_ptr<IBlob> BlobFF::Create(const void* data, std::size_t size)
{
    auto blob = Create(size);
    // The check for zero lets an empty blob be made from a null pointer.
    if (blob && size > 0)
        std::memcpy(blob->GetData(), data, size);
    return blob;
}

// Shares the bytes without copying and leaves the caller's reference alone. The data must lie
// within the buffer, as the new reference keeps only that memory alive.
boost::intrusive_ptr<IBlob> BlobFF::Create(const AVBufferRef* buffer, std::uint8_t* data, std::size_t size)
{
    AVBufferRef* reference = buffer ? av_buffer_ref(buffer) : nullptr;
    if (!reference)
        return nullptr;
    return new BlobImpl(reference, data, size);
}

} // namespace Zantro::Proc
