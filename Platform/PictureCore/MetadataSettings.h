#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/IoPath.h>
#include <FormatHelper/FormatSettings.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Proc {
class IImageMetadata;
}

namespace Zantro::PictureCore {

class InputCodec;

// The metadata of the document and how it is written on save. Copies are deep.
class PICTURECORE_EXPORT MetadataSettings
{
public:
    MetadataSettings();
    MetadataSettings(const MetadataSettings& other);
    MetadataSettings& operator=(const MetadataSettings& other);
    ~MetadataSettings();

    // Reads the metadata of `path`; a file without readable metadata gives empty metadata.
    void CreateMetadata(const ioPath& path, const InputCodec* codec = nullptr);
    boost::intrusive_ptr<Proc::IImageMetadata> GetMetadata() const;
    // Takes a copy of metadata the engine made (one GetMetadata gave); null or any other kind
    // leaves the settings without metadata.
    void SetMetadata(const boost::intrusive_ptr<const Proc::IImageMetadata>& metadata);
    // Drops every entry whose exiv2 key does not start with one of `keep` (a key or a block
    // such as "Exif.GPSInfo").
    void ClearMetadata(const std::vector<std::string>& keep);
    // The save options the file was written with, as far as they are known.
    const PictureUtil::FormatSettingsList& GetFormatSettings() const;
    void SetFormatSettings(const PictureUtil::FormatSettingsList& settings);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::PictureCore
