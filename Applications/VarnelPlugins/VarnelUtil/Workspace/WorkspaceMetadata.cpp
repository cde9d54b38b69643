/*
 * Holds the metadata choices for saving an image and applies them to the save settings. The
 * constructor notes the author and comment as they were, the setters write changes into the
 * metadata, and FillSaveSettings prepares a copy with the requested removals for the save.
 * UpdateStatisticsParameters compares the present texts with the noted ones to report what was
 * changed.
 */
#include "WorkspaceMetadata.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <AppBase/ICustomizationManager.h>

#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/MetadataSettings.h>
#include <PictureCore/SettingsSave.h>

#include <FormatHelper/FormatHelperQt.h>

#include <vector>

namespace Zantro::Varnel {

using PictureCore::IStatisticsEventHandler;
using Proc::IImageMetadata;

namespace {

// Structural tags every image needs, and the thumbnail; kept when metadata is removed.
const std::vector<std::string>& StructuralKeys()
{
    // Built once on first use and returned by reference; FillSaveSettings copies the list before
    // adding to it.
    static const std::vector<std::string> keys = {
        "Exif.Image.NewSubfileType",
        "Exif.Image.ImageWidth",
        "Exif.Image.ImageLength",
        "Exif.Image.BitsPerSample",
        "Exif.Image.FillOrder",
        "Exif.Image.StripOffsets",
        "Exif.Image.SamplesPerPixel",
        "Exif.Image.RowsPerStrip",
        "Exif.Image.StripByteCounts",
        "Exif.Image.ColorMap",
        "Exif.Image.Orientation",
        "Exif.Image.XResolution",
        "Exif.Image.YResolution",
        "Exif.Image.ResolutionUnit",
        "Exif.Image.Compression",
        "Exif.Image.CompressedBitsPerPixel",
        "Exif.Image.PlanarConfiguration",
        "Exif.Image.ExtraSamples",
        "Exif.Image.SampleFormat",
        "Exif.Image.SMinSampleValue",
        "Exif.Image.SMaxSampleValue",
        "Exif.Image.TileWidth",
        "Exif.Image.TileLength",
        "Exif.Image.TileOffsets",
        "Exif.Image.TileByteCounts",
        "Exif.Image.Indexed",
        "Exif.Image.JPEGTables",
        "Exif.Image.JPEGProc",
        "Exif.Image.JPEGInterchangeFormat",
        "Exif.Image.JPEGInterchangeFormatLength",
        "Exif.Image.JPEGRestartInterval",
        "Exif.Image.JPEGLosslessPredictors",
        "Exif.Image.JPEGPointTransforms",
        "Exif.Image.JPEGQTables",
        "Exif.Image.JPEGDCTables",
        "Exif.Image.JPEGACTables",
        "Exif.Photo.ColorSpace",
        "Exif.Photo.PixelXDimension",
        "Exif.Photo.PixelYDimension",
        "Exif.Thumbnail",
    };
    return keys;
}

// Settings without metadata give an empty text, the same result as a missing tag, so callers need
// no check of their own.
QString TextOf(const PictureCore::MetadataSettings& settings, const std::string& block, const std::string& tag)
{
    const auto metadata = settings.GetMetadata();
    if (!metadata)
        return {};
    return QString::fromStdString(
        metadata->Get(IImageMetadata::EXIF, block, tag).GetChildValue(IImageMetadata::TEXT_VALUE));
}

void Remove(IImageMetadata& metadata, const std::string& block, const std::string& tag)
{
    std::vector<std::string> removed;
    metadata.Remove(IImageMetadata::EXIF, block, tag, removed);
}

// Equality is tested first, so two empty texts count as no change. After that, "" to "x" is an
// addition, "x" to "" a deletion and "x" to "y" an edit.
const std::string& ChangeOf(const QString& initial, const QString& current)
{
    if (initial == current)
        return IStatisticsEventHandler::VAL_NO;
    if (initial.isEmpty())
        return IStatisticsEventHandler::VAL_SAVING_IMAGE_METADATA_CHANGED_ADD;
    return current.isEmpty() ? IStatisticsEventHandler::VAL_SAVING_IMAGE_METADATA_CHANGED_DELETE
                             : IStatisticsEventHandler::VAL_SAVING_IMAGE_METADATA_CHANGED_EDIT;
}

// Copies each element through CloneSettings instead of copying the list as it is. Null elements
// are dropped, so positions in the clone may not match those in the source.
PictureUtil::FormatSettingsList Clone(const PictureUtil::FormatSettingsList& list)
{
    PictureUtil::FormatSettingsList clone;
    for (const auto& settings : list)
        if (settings)
            clone.push_back(settings->CloneSettings());
    return clone;
}

} // namespace

// The initial texts are read from the argument, not from the settings member, so they do not
// depend on the order in which the members are initialized.
WorkspaceMetadata::WorkspaceMetadata(PictureCore::MetadataSettings& metadataSettings)
    : settings(metadataSettings), formatReplaceSettings(Clone(metadataSettings.GetFormatSettings())),
      initialAuthor(GetAuthor(metadataSettings)), initialComment(GetComment(metadataSettings))
{}

WorkspaceMetadata::WorkspaceMetadata(const WorkspaceMetadata& other) = default;

WorkspaceMetadata::~WorkspaceMetadata() = default;

QString WorkspaceMetadata::GetAuthor(const PictureCore::MetadataSettings& settings)
{
    return TextOf(settings, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ARTIST);
}

// The user comment wins, and the image description is used only when it is empty: "" and "Sunset"
// give "Sunset".
QString WorkspaceMetadata::GetComment(const PictureCore::MetadataSettings& settings)
{
    const QString comment = TextOf(settings, IImageMetadata::BLOCK_PHOTO, IImageMetadata::TAG_USER_COMMENT);
    return comment.isEmpty() ? TextOf(settings, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_IMAGE_DESCRIPTION)
                             : comment;
}

QString WorkspaceMetadata::GetAuthor() const
{
    return GetAuthor(settings);
}

QString WorkspaceMetadata::GetComment() const
{
    return GetComment(settings);
}

// An empty author removes the tag instead of storing an empty text. The settings must hold a
// metadata object, since it is used here without the check that TextOf makes.
void WorkspaceMetadata::SetAuthor(const QString& author)
{
    const auto metadata = settings.GetMetadata();
    if (author.isEmpty())
        Remove(*metadata, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ARTIST);
    else
        metadata->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ARTIST,
                      author.toStdString());
}

// Both tags are written together so that readers of either one see the same text. Both must also
// go together: if only the user comment were removed, GetComment would fall back to the old
// description.
void WorkspaceMetadata::SetComment(const QString& comment)
{
    const auto metadata = settings.GetMetadata();
    if (comment.isEmpty()) {
        Remove(*metadata, IImageMetadata::BLOCK_PHOTO, IImageMetadata::TAG_USER_COMMENT);
        Remove(*metadata, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_IMAGE_DESCRIPTION);
        return;
    }
    metadata->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_PHOTO, IImageMetadata::TAG_USER_COMMENT,
                  comment.toStdString());
    metadata->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_IMAGE_DESCRIPTION,
                  comment.toStdString());
}

const PictureUtil::FormatSettingsList& WorkspaceMetadata::GetFormatSettings() const
{
    return settings.GetFormatSettings();
}

// Takes the place of the clones made in the constructor; the next FillSaveSettings uses this list.
void WorkspaceMetadata::SetFormatReplaceSettings(const PictureUtil::FormatSettingsList& list)
{
    formatReplaceSettings = list;
}

void WorkspaceMetadata::SetStatisticsParameters(const std::map<std::string, std::string>& parameters)
{
    statisticsParameters = parameters;
}

// The software tag is not on the keep list of FillSaveSettings, so it is not among the tags
// protected when metadata is removed.
void WorkspaceMetadata::WriteZantroSoftware()
{
    settings.GetMetadata()->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_SOFTWARE,
                                ApplicationServices::Customization().GetApplicationBaseTitle());
}

// The save settings must already have their file extension, because the format settings are chosen
// by it. The metadata steps also have an order: GPS removal, then the general clearing, then the
// orientation.
void WorkspaceMetadata::FillSaveSettings(PictureCore::SettingsSave& save) const
{
    save.SetFormatSettings(PictureUtil::FormatHelperQt::SetSaveSettings(save.GetFileExt(), formatReplaceSettings));
    PictureCore::MetadataSettings copy(settings);
    const auto metadata = copy.GetMetadata();
    if (removeGps)
        Remove(*metadata, IImageMetadata::BLOCK_GPS, "");
    if (removeMetadata) {
        // Author, comment and GPS data are kept unless they are empty or, for GPS, removed by
        // their own option. Removing metadata alone therefore leaves the position in the file.
        std::vector<std::string> keep = StructuralKeys();
        if (!GetAuthor(settings).isEmpty())
            keep.push_back("Exif.Image.Artist");
        if (!GetComment(settings).isEmpty()) {
            keep.push_back("Exif.Photo.UserComment");
            keep.push_back("Exif.Image.ImageDescription");
        }
        if (!removeGps)
            keep.push_back("Exif.GPSInfo");
        copy.ClearMetadata(keep);
    }
    // Set last because the clearing keeps the orientation tag with its old value. Programs that
    // follow the tag then show the saved pixels without turning them. The metadata is fetched
    // again because the clearing came in between.
    copy.GetMetadata()->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION,
                            IImageMetadata::VAL_ORIENTATION_NORMAL);
    save.SetMetadataSettings(copy);
}

// Neither insert nor emplace overwrites, so an entry already in params wins over one from
// SetStatisticsParameters, which in turn wins over the values worked out here.
void WorkspaceMetadata::UpdateStatisticsParameters(std::map<std::string, std::string>& params) const
{
    params.insert(statisticsParameters.begin(), statisticsParameters.end());
    const auto yesNo = [](bool value) {
        return value ? IStatisticsEventHandler::VAL_YES : IStatisticsEventHandler::VAL_NO;
    };
    params.emplace(IStatisticsEventHandler::KEY_SAVING_IMAGE_DEL_METADATA_CHHANGED, yesNo(removeMetadata));
    // Reported only when metadata is not removed as a whole; otherwise the key is not added here.
    if (!removeMetadata)
        params.emplace(IStatisticsEventHandler::KEY_SAVING_IMAGE_DEL_GPS_DATA_CHANGED, yesNo(removeGps));
    // Compared with the text noted at construction, so an author that was changed and then set
    // back counts as unchanged.
    params.emplace(IStatisticsEventHandler::KEY_SAVING_IMAGE_AUTHOR_CHANGED,
                   ChangeOf(initialAuthor, GetAuthor(settings)));
    params.emplace(IStatisticsEventHandler::KEY_SAVING_IMAGE_DESCRIPTION_CHANGED,
                   ChangeOf(initialComment, GetComment(settings)));
}

} // namespace Zantro::Varnel
