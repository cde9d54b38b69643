/*
 * Builds the property tree from two sources: what the file system says about the path at the time
 * of the call, and the metadata and pixel size handed in by the caller. Each group is filled
 * through AddEntry and moved into the root once complete.
 */
#include "WorkspaceFileInfo.h"

#include <ConfIface/FormatTags.h>
#include <PictureCore/IImageMetadata.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace Zantro::Varnel {

namespace {

using Proc::IImageMetadata;

// The tag serves both as the entry's own name and as its TAG_NAME child, so an entry can be found
// either way.
void AddEntry(Core::Property& group, const std::string& tag, const std::string& text, const std::string& value)
{
    Core::Property entry(tag);
    entry.SetChild(IImageMetadata::TAG_NAME, tag);
    entry.SetChild(IImageMetadata::TEXT_VALUE, text);
    entry.SetChild(IImageMetadata::VALUE, value);
    group.AddChild(std::move(entry));
}

// Text and raw value differ here: in UTC, the time with raw value "0" reads "1970-01-01 00:00:00".
void AddTime(Core::Property& group, const std::string& tag, const QDateTime& time)
{
    // Some file systems record no birth time: the entry is left out rather than shown as a date.
    if (!time.isValid())
        return;
    AddEntry(group, tag, time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(),
             std::to_string(time.toSecsSinceEpoch()));
}

} // namespace

Core::Property MakeFileInfo(const QString& file, const Core::Property& metadata, std::uint32_t width,
                            std::uint32_t height)
{
    using Tags = Conf::FormatFileTags;
    Core::Property root("FileInfo");
    const QFileInfo info(file);
    if (!file.isEmpty()) {
        Core::Property main(IImageMetadata::BASE_INFO_MAIN);
        // A path that does not exist still gets its main group, with size "0"; only the time group
        // is left out.
        const std::string size = std::to_string(info.exists() ? info.size() : 0);
        AddEntry(main, Tags::TAG_FILENAME, info.fileName().toStdString(), info.fileName().toStdString());
        // Only the part after the last dot: "a.tar.gz" gives "gz".
        AddEntry(main, Tags::TAG_FILE_EXTENSION, info.suffix().toStdString(), info.suffix().toStdString());
        const std::string folder = QDir::toNativeSeparators(info.absolutePath()).toStdString();
        AddEntry(main, Tags::TAG_FILE_PATH, folder, folder);
        AddEntry(main, Tags::TAG_FORMAT_FILE_SIZE, size, size);
        // Both sides must be known; if one is zero, neither is shown.
        if (width != 0 && height != 0) {
            AddEntry(main, Conf::FormatCodecVideoTags::TAG_WIDTH, std::to_string(width), std::to_string(width));
            AddEntry(main, Conf::FormatCodecVideoTags::TAG_HEIGHT, std::to_string(height), std::to_string(height));
        }
        root.AddChild(std::move(main));
        if (info.exists()) {
            Core::Property times(IImageMetadata::BASE_INFO_FILE_TIME);
            AddTime(times, Tags::TAG_FILE_CREATE_TIME, info.birthTime());
            AddTime(times, Tags::TAG_FILE_MODIFY_TIME, info.lastModified());
            root.AddChild(std::move(times));
        }
    }
    // The metadata nests its Exif entries by block ("Image", "Photo", "Thumbnail"); the dialog
    // reads them by tag, so a tag of two blocks appears twice and the first one wins there.
    if (const Core::Property* exif = metadata.GetChild(IImageMetadata::EXIF)) {
        Core::Property group(IImageMetadata::EXIF);
        for (const Core::Property& block : exif->GetChildren())
            for (const Core::Property& tag : block.GetChildren()) {
                // Only the readable text is taken over, so TEXT_VALUE and VALUE are the same for
                // Exif entries.
                const std::string text = tag.GetChildValue(IImageMetadata::TEXT_VALUE);
                AddEntry(group, tag.GetName(), text, text);
            }
        // Blocks without tags would otherwise leave an empty Exif group.
        if (!group.GetChildren().empty())
            root.AddChild(std::move(group));
    }
    return root;
}

} // namespace Zantro::Varnel
