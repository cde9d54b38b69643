/*
 * Translates between the processing layer and FFmpeg: time stamps, stream descriptions, metadata,
 * error texts and output callbacks. Failures are reported in the manner of the side that called:
 * functions used from C++ throw when memory runs out, while the callbacks run inside FFmpeg's C
 * code and answer with negative error codes. Memory placed in FFmpeg's structures comes from
 * FFmpeg's own allocator, because FFmpeg frees it.
 */
#include "Bridge.h"

#include <ConfIface/IFormatCodec.h>

#include <ProcIface/IBlob.h>

#include <CoreIface/CallStack.h>
#include <CoreIface/IDataOutput.h>
#include <CoreIface/MemoryException.h>

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avio.h>
#include <libavutil/avutil.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

#include <cerrno>
#include <cstring>

namespace Zantro::Proc {

AVRational GlobalTimeBase()
{
    return AVRational{1, AV_TIME_BASE};
}

std::int64_t global_to_stream(std::int64_t value, AVRational streamTimeBase)
{
    if (value == AV_NOPTS_VALUE || streamTimeBase.num <= 0 || streamTimeBase.den <= 0)
        return value;
    // Rounds to the nearest unit, halves away from zero: 1500000 in a 1/90000 time base gives
    // 135000, and 100000 in 1/25 is 2.5 and gives 3. The pass flag leaves the extreme 64-bit
    // values as they are instead of scaling them.
    return av_rescale_q_rnd(value, GlobalTimeBase(), streamTimeBase,
                            static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

void FormatCodecToCodecParameters(const Conf::IFormatCodec& codec, AVCodecParameters* parameters)
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get_by_name(codec.GetCodecID().c_str());
    parameters->codec_id = descriptor ? descriptor->id : AV_CODEC_ID_NONE;
    switch (codec.GetMediaType()) {
    case 1:
        parameters->codec_type = AVMEDIA_TYPE_VIDEO;
        break;
    case 2:
        parameters->codec_type = AVMEDIA_TYPE_AUDIO;
        break;
    case 4:
        parameters->codec_type = AVMEDIA_TYPE_SUBTITLE;
        break;
    default:
        // For other media types the type comes from FFmpeg's description of the codec, if it knows
        // the name.
        parameters->codec_type = descriptor ? descriptor->type : AVMEDIA_TYPE_UNKNOWN;
    }
    parameters->codec_tag = static_cast<std::uint32_t>(codec.GetCodecTag());
    parameters->bit_rate = codec.GetBitRate();

    // The interface the codec implements decides which fields are filled, not the media type set
    // above.
    if (const auto* video = dynamic_cast<const Conf::IFormatCodecVideo*>(&codec)) {
        parameters->width = static_cast<int>(video->GetWidth());
        parameters->height = static_cast<int>(video->GetHeight());
        const std::string pixFmt = video->GetString(Conf::IFormatCodecVideo::TAG_PIX_FMT);
        parameters->format = pixFmt.empty() ? AV_PIX_FMT_NONE : av_get_pix_fmt(pixFmt.c_str());
        const auto aspect = video->GetSampleAspect();
        // An aspect with a zero or negative side is ignored, and the value already in parameters
        // stays.
        if (aspect.first > 0 && aspect.second > 0)
            parameters->sample_aspect_ratio = AVRational{int(aspect.first), int(aspect.second)};
    }
    if (const auto* audio = dynamic_cast<const Conf::IFormatCodecAudio*>(&codec)) {
        parameters->sample_rate = static_cast<int>(audio->GetSampleRate());
        av_channel_layout_default(&parameters->ch_layout, audio->GetChannels());
        const std::string sampleFmt = audio->GetString(Conf::IFormatCodecAudio::TAG_SAMPLE_FMT);
        // The same format field holds a pixel format for video and a sample format here, so its
        // meaning depends on the codec type.
        parameters->format = sampleFmt.empty() ? AV_SAMPLE_FMT_NONE : av_get_sample_fmt(sampleFmt.c_str());
        parameters->frame_size = audio->GetFrameSize();
    }

    // Parameters may be filled a second time: the old block is freed and the pointer and size
    // reset together, so a codec without private data does not keep stale bytes or a size without
    // a buffer.
    av_freep(&parameters->extradata);
    parameters->extradata_size = 0;
    if (const auto privateData = codec.GetPrivateData(); privateData && privateData->GetSize() > 0) {
        const std::size_t size = privateData->GetSize();
        // FFmpeg's readers may run past the end of the data, so it wants zeroed padding behind it.
        // The padding is not counted in extradata_size.
        parameters->extradata = static_cast<std::uint8_t*>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!parameters->extradata)
            BOOST_THROW_EXCEPTION(Core::MemoryException() << TagDescription("Unable to allocate memory")
                                                          << TagAllocationSize(size) << TagCallStack(GetCallStack()));
        std::memcpy(parameters->extradata, privateData->GetConstData(), size);
        parameters->extradata_size = static_cast<int>(size);
    }
}

void PutMetadata(AVDictionary** dictionary, const std::string& key, const std::string& value)
{
    // FFmpeg copies both strings, so the caller's may go away. The size reported on failure counts
    // their terminating zeros: a key of 5 and a value of 3 characters give 10.
    if (av_dict_set(dictionary, key.c_str(), value.c_str(), 0) < 0)
        BOOST_THROW_EXCEPTION(Core::MemoryException()
                              << TagDescription("Unable to allocate memory")
                              << TagAllocationSize(key.size() + value.size() + 2) << TagCallStack(GetCallStack()));
}

std::string GetErrorDescriptionFFMPEG(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // A negative result means FFmpeg has no text for this code, so the number itself is given.
    if (av_strerror(error, text, sizeof(text)) < 0)
        return "FFmpeg error " + std::to_string(error);
    return text;
}

int FFWriteCallback(void* opaque, std::uint8_t* data, int size)
{
    auto* output = static_cast<Core::IDataOutput*>(opaque);
    // An exception must not pass through FFmpeg's C frames, so each one is turned into an error
    // code here. If the output has no positive status to explain it, the answer is EIO.
    try {
        output->Write(data, static_cast<std::size_t>(size));
    } catch (...) {
        const std::int64_t status = output->GetStatus();
        return status > 0 ? AVERROR(int(status)) : AVERROR(EIO);
    }
    // An output may also fail without throwing, so its status is read after a normal return too.
    // Only a status of 0 lets the full size be reported as written.
    if (const std::int64_t status = output->GetStatus(); status != 0)
        return status > 0 ? AVERROR(int(status)) : AVERROR(EIO);
    return size;
}

std::int64_t FFSeekWCallback(void* opaque, std::int64_t, int whence)
{
    // FFmpeg asks for the size through the seek callback; the request is a flag bit, so it is
    // tested with a mask. Real seeks are refused.
    if (whence & AVSEEK_SIZE)
        return static_cast<std::int64_t>(static_cast<Core::IDataOutput*>(opaque)->GetSize());
    return AVERROR(ENOSYS);
}

} // namespace Zantro::Proc
