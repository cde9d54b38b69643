#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/IRefCountable.h>
#include <CoreIface/Property.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc {

// The metadata of one image file, addressed by domain, block and tag; an entry reads as a
// property whose TEXT_VALUE child holds its text. Backed by exiv2 in the engine.
class PICTURECORE_EXPORT IImageMetadata : public virtual IRefCountable
{
public:
    static const std::string EXIF;
    static const std::string BLOCK_IMAGE;
    static const std::string BLOCK_PHOTO;
    static const std::string BLOCK_GPS;
    static const std::string BLOCK_THUMBNAIL;
    static const std::string TAG_ARTIST;
    static const std::string TAG_USER_COMMENT;
    static const std::string TAG_IMAGE_DESCRIPTION;
    static const std::string TAG_ORIENTATION;
    static const std::string TAG_SOFTWARE;
    static const std::string TAG_DATE_TIME_ORIGINAL;
    static const std::string VAL_ORIENTATION_NORMAL;
    static const std::string TEXT_VALUE;
    // The file's own information (format, size), outside the metadata domains.
    static const std::string BASE_INFO_MAIN;
    static const std::string BASE_INFO;
    static const std::string TAG_FILE_SIZE;
    // The file's times, a group of the file information beside BASE_INFO_MAIN and EXIF.
    static const std::string BASE_INFO_FILE_TIME;
    // The children of one entry of the file information: its tag and its raw value.
    static const std::string TAG_NAME;
    static const std::string VALUE;

    // The entry (domain, block, tag); an empty property when there is none.
    virtual Core::Property Get(const std::string& domain, const std::string& block, const std::string& tag) const = 0;
    virtual void Set(const std::string& domain, const std::string& block, const std::string& tag,
                     const std::string& value) = 0;
    // Removes the entry, or the whole block when `tag` is empty; `removed` receives the keys.
    virtual void Remove(const std::string& domain, const std::string& block, const std::string& tag,
                        std::vector<std::string>& removed) = 0;
    // Every entry: domain, block and tag as nested children.
    virtual Core::Property GetProperty() const = 0;
    // The embedded thumbnail as stored (usually JPEG bytes); empty when there is none.
    virtual std::vector<std::uint8_t> GetThumbnail() const = 0;

protected:
    ~IImageMetadata() override;
};

} // namespace Zantro::Proc
