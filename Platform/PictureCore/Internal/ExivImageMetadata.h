#pragma once

#include <PictureCore/IImageMetadata.h>

#include <CoreIface/IoPath.h>
#include <CoreIface/RefCounted.h>

#include <boost/intrusive_ptr.hpp>

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::PictureCore::Internal {

// IImageMetadata over exiv2: Exif, IPTC and XMP of one file, read once and written on save.
// Entries are addressed as exiv2 keys: domain "Exif", block "Image", tag "Artist".
class ExivImageMetadata final : public RefCounted<Proc::IImageMetadata>
{
public:
    ExivImageMetadata();
    ExivImageMetadata(const ExivImageMetadata& other);
    ~ExivImageMetadata() override;

    // Reads what exiv2 finds in `path`; a file without readable metadata leaves it empty.
    void Read(const ioPath& path);
    boost::intrusive_ptr<ExivImageMetadata> Copy() const;

    Core::Property Get(const std::string& domain, const std::string& block, const std::string& tag) const override;
    void Set(const std::string& domain, const std::string& block, const std::string& tag,
             const std::string& value) override;
    void Remove(const std::string& domain, const std::string& block, const std::string& tag,
                std::vector<std::string>& removed) override;
    Core::Property GetProperty() const override;
    std::vector<std::uint8_t> GetThumbnail() const override;

    // Drops every entry whose key does not start with one of `keep`.
    void Keep(const std::vector<std::string>& keep);
    // Replaces the embedded thumbnail with `jpeg`, or drops it when `jpeg` is empty.
    void SetThumbnail(const std::vector<std::uint8_t>& jpeg);
    bool HasThumbnail() const;
    // Sets every orientation entry in Exif's sense (Exif's own, its thumbnail's and XMP's
    // tiff:Orientation) that is present to normal, the Exif one in any case.
    void ResetOrientation();
    // Writes the entries into the image file held in `file` (replacing its own); false, `file`
    // unchanged, when the format carries no metadata that exiv2 can write.
    bool WriteInto(QByteArray& file) const;
    // The Exif entries as an Exif block in TIFF form, little-endian ("II*\0..."); empty when
    // there is none or exiv2 cannot encode them.
    std::vector<std::uint8_t> EncodeExif() const;
    void SetFileSize(std::uint64_t size);
    std::uint64_t GetFileSize() const;
    bool IsEmpty() const;
    // The entries as a metadata file of their own (exiv2's .exv), so that a session or project
    // carries them without the file they came from; empty when there are none.
    QByteArray ToExv() const;
    // Takes the entries of an .exv written by ToExv; false, leaving none, when `exv` is not one.
    bool FromExv(const QByteArray& exv);

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

} // namespace Zantro::PictureCore::Internal
