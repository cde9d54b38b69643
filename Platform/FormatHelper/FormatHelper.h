#pragma once

#include <FormatHelper/FormatHelperExport.h>

#include <string>
#include <utility>
#include <vector>

namespace Zantro::PictureUtil {

// The formats the engine opens and saves: names, codec ids, extensions and what each keeps.
// Extensions are matched in any case, with or without a leading dot.
class FORMATHELPER_EXPORT FormatHelper
{
public:
    struct FormatRecord
    {
        std::string codecId;
        // Without dot; the first is the format's default.
        std::vector<std::string> extensions;
        bool supportsTransparency = false;
        bool supportsMetadata = false;
        // Names of the save options the format has; empty when it has none.
        std::vector<std::string> options;
        // Opened but not offered for saving.
        bool hidden = false;
    };
    // The format's name (empty when unknown) and its record.
    using FormatDescription = std::pair<std::string, FormatRecord>;

    static const std::string FORMAT_JPEG;
    static const std::string FORMAT_PNG;
    static const std::string FORMAT_BMP;
    static const std::string FORMAT_TIFF;
    static const std::string FORMAT_HEIF;
    static const std::string FORMAT_WEBP;
    static const std::string FORMAT_GIF;
    static const std::string FORMAT_RAW;
    static const std::string FORMAT_PROJECT;
    // The files that hold a saved selection; not an image format.
    static const std::string SELECTION_EXTENTION;
    // Every format that opens as an image (the project excluded), as a group name.
    static const std::string GROUP_ALL_IMAGES;

    static const std::vector<FormatDescription>& Formats();

    // savable true looks only among the formats offered for saving. An unknown one gives a
    // description with an empty name.
    static const FormatDescription& GetFormatDescription(const std::string& name, bool savable);
    static const FormatDescription& GetFormatDescriptionForExtension(const std::string& extension, bool savable);
    static const FormatDescription& GetFormatDescriptionForCodec(const std::string& codecId, bool savable);
    // Any format, saved or only opened; empty when unknown.
    static std::string GetFormatNameForExtension(const std::string& extension);
};

} // namespace Zantro::PictureUtil
