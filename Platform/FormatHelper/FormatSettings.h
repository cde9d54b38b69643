#pragma once

#include <FormatHelper/FormatHelperExport.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Zantro::PictureUtil {

// The save options of one format.
class ZANTRO_DECL_EXPORT IFormatSettings : public virtual IRefCountable
{
public:
    virtual std::string GetClassId() const = 0;
    // A deep copy: the copy's options change apart from the original's.
    virtual boost::intrusive_ptr<IFormatSettings> CloneSettings() const = 0;
};

using FormatSettingsPtr = boost::intrusive_ptr<IFormatSettings>;
using FormatSettingsList = std::vector<FormatSettingsPtr>;

// The quality of a lossy format, on the engine's scale: 1 is the best quality, 32 the poorest.
class FORMATHELPER_EXPORT QualityFormatSettings : public IFormatSettings
{
public:
    static constexpr int DEFAULT_QUALITY = 4;

    int GetQuality() const { return quality_; }
    // Clamped to 1..32.
    void SetQuality(int quality);

protected:
    QualityFormatSettings() = default;

private:
    int quality_ = DEFAULT_QUALITY;
};

class FORMATHELPER_EXPORT JpegFormatSettings : public QualityFormatSettings
{
public:
    static const std::string CLASS_ID;
    static boost::intrusive_ptr<JpegFormatSettings> Create();
};

class FORMATHELPER_EXPORT WebpFormatSettings : public QualityFormatSettings
{
public:
    static const std::string CLASS_ID;
    static boost::intrusive_ptr<WebpFormatSettings> Create();
};

class FORMATHELPER_EXPORT HeifFormatSettings : public QualityFormatSettings
{
public:
    static const std::string CLASS_ID;
    static boost::intrusive_ptr<HeifFormatSettings> Create();
};

namespace Tiff {
FORMATHELPER_EXPORT extern const std::string TAG_COMPRESSION_ALGORITHM;
FORMATHELPER_EXPORT extern const std::string VAL_COMPRESSION_ALGORITHM_PACKBITS;
FORMATHELPER_EXPORT extern const std::string VAL_COMPRESSION_ALGORITHM_RAW;
FORMATHELPER_EXPORT extern const std::string VAL_COMPRESSION_ALGORITHM_LZW;
FORMATHELPER_EXPORT extern const std::string VAL_COMPRESSION_ALGORITHM_DEFLATE;
} // namespace Tiff

class FORMATHELPER_EXPORT TiffFormatSettings : public IFormatSettings
{
public:
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<TiffFormatSettings> Create();

    // One of the Tiff::VAL_COMPRESSION_ALGORITHM_ values; LZW unless set.
    const std::string& GetCompression() const { return compression_; }
    void SetCompression(const std::string& compression) { compression_ = compression; }

protected:
    TiffFormatSettings();

private:
    std::string compression_;
};

} // namespace Zantro::PictureUtil
