#pragma once

#include <ConfIface/IFormat.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Zantro::Proc {
class IBlob;
}

namespace Zantro::Conf {

// The description of one stream of a file: its codec, what travels with it and whether it is
// the file's main stream. Codec ids are FFmpeg's codec names; the tree holds the codec
// parameters under the tags below.
class ZANTRO_DECL_EXPORT IFormatCodec : public virtual IFormat
{
public:
    // One of Proc::MediaType: 1 video, 2 audio, 4 subtitles.
    inline static const std::string TAG_MEDIA_TYPE = "mediaType";
    inline static const std::string TAG_LOSSLESS = "lossless";
    // The four-character code, as a decimal number.
    inline static const std::string TAG_CODEC_TAG = "codecTag";
    inline static const std::string TAG_BIT_RATE = "bitRate";

    virtual std::string GetCodecID() const = 0;
    // Metadata of the stream: children with dotted names and string values.
    virtual const Core::Property& GetStreamMetadata() const = 0;
    // The codec private data (the decoder configuration), or null when the encoder gave none.
    virtual boost::intrusive_ptr<const Proc::IBlob> GetPrivateData() const = 0;

    bool ExistsMainStream() const { return mainStream_.has_value(); }
    // Whether this stream is the file's main one; false when that was never said.
    bool GetMainStream() const { return mainStream_.value_or(false); }
    bool ExistsStreamMetadata() const { return !GetStreamMetadata().GetChildren().empty(); }

    int GetMediaType() const { return ReadInt(TAG_MEDIA_TYPE, 0); }
    bool ExistsLossless() const { return ChildExists(TAG_LOSSLESS); }
    bool GetLossless() const { return GetBool(TAG_LOSSLESS); }
    std::uint64_t GetCodecTag() const { return static_cast<std::uint64_t>(ReadInt(TAG_CODEC_TAG, 0)); }
    std::int64_t GetBitRate() const { return ReadInt(TAG_BIT_RATE, 0); }

protected:
    ~IFormatCodec() override = default;
    void SetMainStream(bool main) { mainStream_ = main; }

    std::int64_t ReadInt(const std::string& tag, std::int64_t fallback) const
    {
        const std::string value = GetString(tag);
        try {
            return value.empty() ? fallback : std::stoll(value);
        } catch (const std::exception&) {
            return fallback;
        }
    }

private:
    std::optional<bool> mainStream_;
};

class ZANTRO_DECL_EXPORT IFormatCodecVideo : public virtual IFormatCodec
{
public:
    inline static const std::string CODEC_ID_H264 = "h264";
    inline static const std::string CODEC_ID_H265 = "hevc";
    inline static const std::string CODEC_ID_UTVIDEO = "utvideo";
    inline static const std::string CODEC_ID_HAP = "hap";

    // FFmpeg's pixel format name.
    inline static const std::string TAG_PIX_FMT = "pixFmt";
    // "num/den" each.
    inline static const std::string TAG_FRAME_RATE = "frameRate";
    inline static const std::string TAG_SAMPLE_ASPECT = "sampleAspect";
    // The stream is the file's cover picture (boolean).
    inline static const std::string TAG_COVER = "cover";
    // A 360-degree picture: "yaw,pitch,roll" in FFmpeg's 16.16 fixed point.
    inline static const std::string TAG_SPHERICAL = "spherical";

    virtual unsigned GetWidth() const = 0;
    virtual unsigned GetHeight() const = 0;

    std::pair<std::int64_t, std::int64_t> GetFrameRate() const { return ReadRatio(TAG_FRAME_RATE); }
    std::pair<std::int64_t, std::int64_t> GetSampleAspect() const { return ReadRatio(TAG_SAMPLE_ASPECT); }
    bool ExistsCover() const { return ChildExists(TAG_COVER); }
    bool GetCover() const { return GetBool(TAG_COVER); }
    bool ExistsSphericalInfo() const { return ChildExists(TAG_SPHERICAL); }
    std::array<std::int32_t, 3> GetSphericalInfo() const
    {
        std::array<std::int32_t, 3> angles{};
        const std::string text = GetString(TAG_SPHERICAL);
        std::size_t start = 0;
        for (std::int32_t& angle : angles) {
            const std::size_t end = text.find(',', start);
            try {
                angle = static_cast<std::int32_t>(std::stol(text.substr(start, end - start)));
            } catch (const std::exception&) {
                angle = 0;
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return angles;
    }

protected:
    ~IFormatCodecVideo() override = default;

private:
    // 0/1 when absent or malformed.
    std::pair<std::int64_t, std::int64_t> ReadRatio(const std::string& tag) const
    {
        const std::string text = GetString(tag);
        const std::size_t slash = text.find('/');
        try {
            if (slash != std::string::npos)
                return {std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1))};
        } catch (const std::exception&) {
        }
        return {0, 1};
    }
};

class ZANTRO_DECL_EXPORT IFormatCodecAudio : public virtual IFormatCodec
{
public:
    inline static const std::string TAG_CHANNELS = "channels";
    // FFmpeg's sample format name.
    inline static const std::string TAG_SAMPLE_FMT = "sampleFmt";
    // Samples per coded frame.
    inline static const std::string TAG_FRAME_SIZE = "frameSize";

    virtual unsigned GetSampleRate() const = 0;

    int GetChannels() const { return static_cast<int>(ReadInt(TAG_CHANNELS, 0)); }
    bool ExistsFrameSize() const { return ChildExists(TAG_FRAME_SIZE); }
    int GetFrameSize() const { return static_cast<int>(ReadInt(TAG_FRAME_SIZE, 0)); }

protected:
    ~IFormatCodecAudio() override = default;
};

} // namespace Zantro::Conf
