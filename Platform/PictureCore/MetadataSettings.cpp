/*
 * Holds a document's metadata and save options behind a private Impl. The metadata pointer is used
 * without a null check, so whatever replaces it must be an object, empty if need be. Copying
 * settings duplicates the metadata, whereas GetMetadata hands out the live object.
 */
#include "MetadataSettings.h"

#include "Internal/ExivImageMetadata.h"

namespace Zantro::PictureCore {

struct MetadataSettings::Impl
{
    boost::intrusive_ptr<Internal::ExivImageMetadata> metadata{new Internal::ExivImageMetadata()};
    PictureUtil::FormatSettingsList formatSettings;
};

MetadataSettings::MetadataSettings() : d(std::make_unique<Impl>()) {}

MetadataSettings::MetadataSettings(const MetadataSettings& other) : d(std::make_unique<Impl>())
{
    d->metadata = other.d->metadata->Copy();
    d->formatSettings = other.d->formatSettings;
}

MetadataSettings& MetadataSettings::operator=(const MetadataSettings& other)
{
    if (this != &other) {
        d->metadata = other.d->metadata->Copy();
        d->formatSettings = other.d->formatSettings;
    }
    return *this;
}

MetadataSettings::~MetadataSettings() = default;

void MetadataSettings::CreateMetadata(const ioPath& path, const InputCodec*)
{
    // Reads into a new object, so pointers obtained earlier from GetMetadata keep the old
    // metadata, and an exception while reading would leave the current one in place.
    auto metadata = boost::intrusive_ptr<Internal::ExivImageMetadata>(new Internal::ExivImageMetadata());
    metadata->Read(path);
    d->metadata = metadata;
}

boost::intrusive_ptr<Proc::IImageMetadata> MetadataSettings::GetMetadata() const
{
    return d->metadata;
}

void MetadataSettings::SetMetadata(const boost::intrusive_ptr<const Proc::IImageMetadata>& metadata)
{
    // The cast gives null for a null pointer as well as for another implementation, so both end in
    // empty metadata.
    const auto* own = dynamic_cast<const Internal::ExivImageMetadata*>(metadata.get());
    d->metadata =
        own ? own->Copy() : boost::intrusive_ptr<Internal::ExivImageMetadata>(new Internal::ExivImageMetadata());
}

void MetadataSettings::ClearMetadata(const std::vector<std::string>& keep)
{
    // Works on the shared object, so holders of a pointer from GetMetadata see the entries
    // disappear too.
    d->metadata->Keep(keep);
}

const PictureUtil::FormatSettingsList& MetadataSettings::GetFormatSettings() const
{
    return d->formatSettings;
}

void MetadataSettings::SetFormatSettings(const PictureUtil::FormatSettingsList& settings)
{
    d->formatSettings = settings;
}

} // namespace Zantro::PictureCore
