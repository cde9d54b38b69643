#pragma once

#include <MediaKinds/MediaKindsExport.h>

#include <ProcIface/IBlob.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>

struct AVBufferRef;

namespace Zantro::Proc {

// Blobs over FFmpeg's reference-counted buffers (AVBufferRef).
class MEDIAKINDS_EXPORT BlobFF
{
public:
    // size bytes, uninitialised; null when the memory cannot be had.
    static boost::intrusive_ptr<IBlob> Create(std::size_t size);
    // A copy of size bytes at data; null when the memory cannot be had.
    static boost::intrusive_ptr<IBlob> Create(const void* data, std::size_t size);
    // The size bytes at data inside buffer, sharing it (one more reference on the buffer).
    static boost::intrusive_ptr<IBlob> Create(const AVBufferRef* buffer, std::uint8_t* data, std::size_t size);
};

} // namespace Zantro::Proc
