/*
 * Ties the lifetime of FFmpeg codec parameters, I/O contexts and output format contexts to C++
 * objects. Each constructor either leaves a non-null pointer or throws, so get() needs no null
 * check. A format context only borrows its I/O context, so the two are released separately.
 */
#include "SafeTypes.h"

#include "Bridge.h"

#include <CoreIface/CallStack.h>
#include <CoreIface/MemoryException.h>

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavcodec/codec_par.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

namespace Zantro::Proc {
namespace {

[[noreturn]] void ThrowNoMemory(const char* message, std::size_t bytes)
{
    BOOST_THROW_EXCEPTION(Core::MemoryException()
                          << TagDescription(message) << TagAllocationSize(bytes) << TagCallStack(GetCallStack()));
}

} // namespace

SafeCodecParameters::SafeCodecParameters(AVCodecParameters* parameters)
    : parameters_(parameters ? parameters : avcodec_parameters_alloc())
{
    if (!parameters_)
        ThrowNoMemory("Unable to allocate memory", sizeof(AVCodecParameters));
}

SafeCodecParameters::~SafeCodecParameters()
{
    avcodec_parameters_free(&parameters_);
}

SafeIOContext::SafeIOContext(void* opaque, ReadCallback read, ReadCallback write, SeekCallback seek)
{
    // The two null tests agree when both callbacks are given or neither is, so either case throws
    // before anything is allocated.
    if ((read == nullptr) == (write == nullptr))
        BOOST_THROW_EXCEPTION(Exception() << TagDescription("Can't create IO context both for writing and reading")
                                          << TagCallStack(GetCallStack()));
    auto* buffer = static_cast<unsigned char*>(av_malloc(BUFFER_SIZE));
    if (!buffer)
        ThrowNoMemory("Can't allocate IO context buffer", BUFFER_SIZE);
    context_ = avio_alloc_context(buffer, BUFFER_SIZE, write ? 1 : 0, opaque, read, write, seek);
    if (!context_) {
        // The buffer has no owner yet, and the destructor does not run when a constructor throws,
        // so it is freed by hand.
        av_free(buffer);
        ThrowNoMemory("Can't allocate IO context", sizeof(AVIOContext));
    }
}

SafeIOContext::~SafeIOContext()
{
    if (context_) {
        // avio_context_free does not free the buffer. It is reached through the context because
        // FFmpeg may have replaced the one allocated in the constructor.
        av_freep(&context_->buffer);
        avio_context_free(&context_);
    }
}

SafeFormatContextOutput::SafeFormatContextOutput(const std::string& container, const std::string& fileName)
{
    // FFmpeg leaves context_ null on failure, so the second try starts afresh and the check after
    // it needs no return code.
    if (avformat_alloc_output_context2(&context_, nullptr, container.c_str(), fileName.c_str()) < 0 || !context_)
        avformat_alloc_output_context2(&context_, nullptr, nullptr, fileName.c_str());
    if (!context_)
        ThrowNoMemory("Can't allocate output context", sizeof(AVFormatContext));
}

SafeFormatContextOutput::SafeFormatContextOutput(const std::string& container, AVIOContext* io)
{
    avformat_alloc_output_context2(&context_, nullptr, container.c_str(), nullptr);
    if (!context_)
        ThrowNoMemory("Can't allocate output context", sizeof(AVFormatContext));
    context_->pb = io;
    // The muxer must neither open nor close files by name for this output.
    context_->flags |= AVFMT_FLAG_CUSTOM_IO;
}

SafeFormatContextOutput::~SafeFormatContextOutput()
{
    // The I/O context, whoever opened it, is closed by its owner before this.
    if (context_)
        context_->pb = nullptr;
    avformat_free_context(context_);
}

} // namespace Zantro::Proc
