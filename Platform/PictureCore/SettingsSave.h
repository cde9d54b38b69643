#pragma once

#include <PictureCore/MetadataSettings.h>
#include <PictureCore/PictureCoreExport.h>

#include <FormatHelper/FormatSettings.h>

#include <string>

namespace Zantro::PictureCore {

// How the document is written: file, format, format options and metadata.
class PICTURECORE_EXPORT SettingsSave
{
public:
    SettingsSave();
    SettingsSave(const SettingsSave& other);
    SettingsSave& operator=(const SettingsSave& other);
    ~SettingsSave();

    // The destination, UTF-8.
    const std::string& GetFileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    // The format's extension without the dot; it selects the writer.
    const std::string& GetFileExt() const { return fileExt_; }
    void SetFileExt(const std::string& ext) { fileExt_ = ext; }
    const std::string& GetCodecID() const { return codecId_; }
    void SetCodecID(const std::string& codecId) { codecId_ = codecId; }
    // Replace the file name's suffix by the extension's when they differ.
    bool IsForceSuffix() const { return forceSuffix_; }
    void SetForceSuffix(bool force) { forceSuffix_ = force; }
    // Publish the busy state while saving.
    bool IsWaitMode() const { return waitMode_; }
    void SetWaitMode(bool wait) { waitMode_ = wait; }
    // True when an image is written, false for a photo project (the whole session in one file).
    bool IsEncodeMode() const;

    // The per-format options (JPEG quality, TIFF compression); a format without an entry is
    // written with its defaults.
    const PictureUtil::FormatSettingsList& GetFormatSettings() const { return formatSettings_; }
    void SetFormatSettings(const PictureUtil::FormatSettingsList& settings) { formatSettings_ = settings; }

    // The metadata written with the image (a copy).
    const MetadataSettings& GetMetadataSettings() const { return metadata_; }
    void SetMetadataSettings(const MetadataSettings& metadata) { metadata_ = metadata; }

private:
    std::string fileName_;
    std::string fileExt_;
    std::string codecId_;
    bool forceSuffix_ = false;
    bool waitMode_ = false;
    PictureUtil::FormatSettingsList formatSettings_;
    MetadataSettings metadata_;
};

} // namespace Zantro::PictureCore
