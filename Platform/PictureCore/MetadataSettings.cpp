#include "MetadataSettings.h"

#include "Internal/ExivImageMetadata.h"

namespace Zantro::PictureCore {

struct MetadataSettings::Impl
{
    boost::intrusive_ptr<Internal::ExivImageMetadata> metadata{new Internal::ExivImageMetadata()};
    PictureUtil::FormatSettingsList formatSettings;
};

MetadataSettings::MetadataSettings() : impl_(std::make_unique<Impl>()) {}

MetadataSettings::MetadataSettings(const MetadataSettings& other) : impl_(std::make_unique<Impl>())
{
    impl_->metadata = other.impl_->metadata->Copy();
    impl_->formatSettings = other.impl_->formatSettings;
}

MetadataSettings& MetadataSettings::operator=(const MetadataSettings& other)
{
    if (this != &other) {
        impl_->metadata = other.impl_->metadata->Copy();
        impl_->formatSettings = other.impl_->formatSettings;
    }
    return *this;
}

MetadataSettings::~MetadataSettings() = default;

void MetadataSettings::CreateMetadata(const ioPath& path, const InputCodec*)
{
    auto metadata = boost::intrusive_ptr<Internal::ExivImageMetadata>(new Internal::ExivImageMetadata());
    metadata->Read(path);
    impl_->metadata = metadata;
}

boost::intrusive_ptr<Proc::IImageMetadata> MetadataSettings::GetMetadata() const
{
    return impl_->metadata;
}

void MetadataSettings::ClearMetadata(const std::vector<std::string>& keep)
{
    impl_->metadata->Keep(keep);
}

const PictureUtil::FormatSettingsList& MetadataSettings::GetFormatSettings() const
{
    return impl_->formatSettings;
}

void MetadataSettings::SetFormatSettings(const PictureUtil::FormatSettingsList& settings)
{
    impl_->formatSettings = settings;
}

} // namespace Zantro::PictureCore
