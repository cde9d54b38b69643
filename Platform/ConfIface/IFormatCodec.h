#pragma once

#include <CoreIface/IRefCountable.h>
#include <CoreIface/Property.h>

#include <boost/intrusive_ptr.hpp>

#include <optional>
#include <string>

namespace Zantro::Proc {
class IBlob;
}

namespace Zantro::Conf {

// The description of one stream of a file: its codec, what travels with it and whether it is
// the file's main stream.
class ZANTRO_DECL_EXPORT IFormatCodec : public virtual IRefCountable
{
public:
    virtual std::string GetCodecID() const = 0;
    // Metadata of the stream: children with dotted names and string values.
    virtual const Core::Property& GetStreamMetadata() const = 0;
    // The codec private data (the decoder configuration), or null when the encoder gave none.
    virtual boost::intrusive_ptr<const Proc::IBlob> GetPrivateData() const = 0;

    bool ExistsMainStream() const { return mainStream_.has_value(); }
    // Whether this stream is the file's main one; false when that was never said.
    bool GetMainStream() const { return mainStream_.value_or(false); }
    bool ExistsStreamMetadata() const { return !GetStreamMetadata().GetChildren().empty(); }

protected:
    ~IFormatCodec() override = default;
    void SetMainStream(bool main) { mainStream_ = main; }

private:
    std::optional<bool> mainStream_;
};

class ZANTRO_DECL_EXPORT IFormatCodecVideo : public virtual IFormatCodec
{
public:
    inline static const std::string CODEC_ID_H264 = "h264";
    inline static const std::string CODEC_ID_H265 = "hevc";

    virtual unsigned GetWidth() const = 0;
    virtual unsigned GetHeight() const = 0;

protected:
    ~IFormatCodecVideo() override = default;
};

class ZANTRO_DECL_EXPORT IFormatCodecAudio : public virtual IFormatCodec
{
public:
    virtual unsigned GetSampleRate() const = 0;

protected:
    ~IFormatCodecAudio() override = default;
};

} // namespace Zantro::Conf
