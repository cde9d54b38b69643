#pragma once

#include <CoreIface/IRefCountable.h>

#include <map>
#include <string>
#include <vector>

namespace Zantro::Proc {

// Media type codes of the codec queries.
enum MediaType : int
{
    MEDIA_VIDEO = 1,
    MEDIA_AUDIO = 2,
    MEDIA_TEXT_SUBTITLES = 4,
};

// The codecs the processing back end knows, and which implementation serves which codec.
class ZANTRO_DECL_EXPORT ICodecFactory : public virtual IRefCountable
{
public:
    // Codec id to the names of the implementations that claim it, codec ids in ascending order.
    using ImplementationsByCodec = std::map<std::string, std::vector<std::string>>;

    virtual ImplementationsByCodec GetEncoderImplementations(int mediaType) const = 0;
    virtual ImplementationsByCodec GetDecoderImplementations(int mediaType) const = 0;
    // The codecs an implementation serves in this build; onlyUsable drops those the back end
    // cannot set up a codec context for, withExperimental keeps those it marks experimental.
    // Whether a hardware device is present is not probed.
    virtual std::vector<std::string> GetEncoderCodecs(const std::string& implementation, bool onlyUsable,
                                                      bool withExperimental) const = 0;
    virtual std::vector<std::string> GetDecoderCodecs(const std::string& implementation, bool onlyUsable,
                                                      bool withExperimental) const = 0;

protected:
    ~ICodecFactory() override = default;
};

} // namespace Zantro::Proc
