/*
 * Reports which codecs the linked FFmpeg can encode or decode. One kind of query groups
 * implementation names by codec for a media type; the other starts from an implementation name and
 * returns its codecs. Encoder and decoder methods differ only in a flag given to shared static
 * helpers, and each call walks FFmpeg's codec list afresh, so the class keeps no results between
 * calls.
 */
#include "CodecFactory.h"

#include <CoreIface/RefCounted.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>

namespace Zantro::Core {
namespace {

AVMediaType ToAvMediaType(int mediaType)
{
    switch (mediaType) {
    case Proc::MEDIA_VIDEO:
        return AVMEDIA_TYPE_VIDEO;
    case Proc::MEDIA_AUDIO:
        return AVMEDIA_TYPE_AUDIO;
    case Proc::MEDIA_TEXT_SUBTITLES:
        return AVMEDIA_TYPE_SUBTITLE;
    // An unlisted kind is not an error; it simply matches no audio, video or subtitle codec.
    default:
        return AVMEDIA_TYPE_UNKNOWN;
    }
}

template <class Visit>
void ForEachCodec(bool encoders, Visit visit)
{
    // Iteration state owned by FFmpeg's iterator: it must start as null, and the walk ends when a
    // null codec is returned.
    void* state = nullptr;
    while (const AVCodec* codec = av_codec_iterate(&state)) {
        if ((encoders ? av_codec_is_encoder(codec) : av_codec_is_decoder(codec)) != 0)
            visit(*codec);
    }
}

// A codec the library cannot make a context for is not usable; devices are not probed.
bool IsUsable(const AVCodec& codec)
{
    // The context is allocated but not opened. Freeing is fine after a failed allocation too, as
    // avcodec_free_context accepts a null context.
    AVCodecContext* context = avcodec_alloc_context3(&codec);
    const bool usable = context != nullptr;
    avcodec_free_context(&context);
    return usable;
}

class CodecFactory : public RefCounted<Proc::ICodecFactory>
{
public:
    ImplementationsByCodec GetEncoderImplementations(int mediaType) const override
    {
        return Implementations(true, mediaType);
    }
    ImplementationsByCodec GetDecoderImplementations(int mediaType) const override
    {
        return Implementations(false, mediaType);
    }
    std::vector<std::string> GetEncoderCodecs(const std::string& implementation, bool onlyUsable,
                                              bool withExperimental) const override
    {
        return Codecs(true, implementation, onlyUsable, withExperimental);
    }
    std::vector<std::string> GetDecoderCodecs(const std::string& implementation, bool onlyUsable,
                                              bool withExperimental) const override
    {
        return Codecs(false, implementation, onlyUsable, withExperimental);
    }

private:
    static ImplementationsByCodec Implementations(bool encoders, int mediaType)
    {
        ImplementationsByCodec result;
        const AVMediaType type = ToAvMediaType(mediaType);
        // The key is the codec's name and the values are implementations: an encoder such as
        // libx264, where the build has it, is listed under h264.
        ForEachCodec(encoders, [&](const AVCodec& codec) {
            if (codec.type == type)
                result[avcodec_get_name(codec.id)].push_back(codec.name);
        });
        return result;
    }

    static std::vector<std::string> Codecs(bool encoders, const std::string& implementation, bool onlyUsable,
                                           bool withExperimental)
    {
        // Stays empty when no codec has this implementation name.
        std::vector<std::string> result;
        ForEachCodec(encoders, [&](const AVCodec& codec) {
            if (implementation != codec.name)
                return;
            if (!withExperimental && (codec.capabilities & AV_CODEC_CAP_EXPERIMENTAL) != 0)
                return;
            // Tested last, because it allocates a context while the checks above only compare
            // fields.
            if (onlyUsable && !IsUsable(codec))
                return;
            const std::string id = avcodec_get_name(codec.id);
            // Keeps each codec name once, in the order in which the walk first met it.
            if (std::find(result.begin(), result.end(), id) == result.end())
                result.push_back(id);
        });
        return result;
    }
};

} // namespace

boost::intrusive_ptr<const Proc::ICodecFactory> CreateCodecFactory()
{
    return boost::intrusive_ptr<const Proc::ICodecFactory>(new CodecFactory);
}

} // namespace Zantro::Core
