#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <FormatHelper/FormatSettings.h>

#include <QString>

#include <map>
#include <string>

namespace Zantro::PictureCore {
class MetadataSettings;
class SettingsSave;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

// The editable metadata of the open image and the save options that concern it: author,
// comment, removal of metadata or GPS data, per-format options and extra statistics.
class VARNELUTIL_EXPORT WorkspaceMetadata
{
public:
    // Works on `settings`, the controller's copy of the open image's metadata, which must outlive this object.
    explicit WorkspaceMetadata(PictureCore::MetadataSettings& settings);
    WorkspaceMetadata(const WorkspaceMetadata& other);
    ~WorkspaceMetadata();

    static QString GetAuthor(const PictureCore::MetadataSettings& settings);
    // The user comment, or the image description when there is none.
    static QString GetComment(const PictureCore::MetadataSettings& settings);

    QString GetAuthor() const;
    QString GetComment() const;
    // An empty text removes the entry.
    void SetAuthor(const QString& author);
    void SetComment(const QString& comment);

    const PictureUtil::FormatSettingsList& GetFormatReplaceSettings() const { return formatReplaceSettings; }
    const PictureUtil::FormatSettingsList& GetFormatSettings() const;
    void SetFormatReplaceSettings(const PictureUtil::FormatSettingsList& settings);

    void SetRemoveGPS(bool remove) { removeGps = remove; }
    void SetRemoveMetadata(bool remove) { removeMetadata = remove; }
    void SetStatisticsParameters(const std::map<std::string, std::string>& parameters);

    // Writes the program's name as the software that made the image.
    void WriteZantroSoftware();

    // The format options and the metadata to write, on a copy: the open image keeps its own.
    void FillSaveSettings(PictureCore::SettingsSave& save) const;
    // Adds the metadata choices to the save statistics; keys already in `params` stay.
    void UpdateStatisticsParameters(std::map<std::string, std::string>& params) const;

private:
    PictureCore::MetadataSettings& settings;
    PictureUtil::FormatSettingsList formatReplaceSettings;
    QString initialAuthor;
    QString initialComment;
    bool removeMetadata = false;
    bool removeGps = false;
    std::map<std::string, std::string> statisticsParameters;
};

} // namespace Zantro::Varnel
