/*
 * Keeps finished encodings of the image in a map and shows the one that fits the current choices.
 * The caller encodes the picture from GetFrame and hands the outcome to AddResult, which only
 * stores it; ShowResult then has to be called to put it on the labels. Both build a PreviewKey
 * from the same choices, so a result is found only if its format, options and metadata are passed
 * alike. When nothing is found, ShowResult starts the waiting animations and returns false, which
 * tells the caller that an encoding is needed.
 */
#include "PreviewUpdater.h"

#include <VarnelUI/UI/Constants.h>

#include <VarnelUtil/UI/Widgets/GifLabel.h>
#include <VarnelUtil/UI/Widgets/PreviewLabel.h>
#include <VarnelUtil/Workspace/WorkspaceMetadata.h>

#include <CoreIface/CallStack.h>
#include <CoreIface/Property.h>
#include <PictureCore/IDrawable.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/MetadataSettings.h>
#include <PictureCore/PictureCoreException.h>
#include <ProcIface/IDataVideo.h>

#include <QLabel>
#include <QLocale>
#include <QMovie>
#include <QPointer>

#include <boost/throw_exception.hpp>

#include <cstdint>
#include <map>
#include <tuple>

namespace Zantro::Varnel {

namespace {

using PictureUtil::FormatSettingsPtr;

// Options of one format in a fixed order: by class, then by their values.
int CompareOptions(const FormatSettingsPtr& a, const FormatSettingsPtr& b)
{
    // Missing options sort before present ones (0 - 1 = -1), and two missing ones are equal.
    if (!a || !b)
        return int(bool(a)) - int(bool(b));
    if (a->GetClassId() != b->GetClassId())
        return a->GetClassId() < b->GetClassId() ? -1 : 1;
    // The class ids are equal from here on, so b is taken to have the type found for a. Qualities
    // 5 and 8 give -3, which puts 5 first.
    if (const auto* qualityA = dynamic_cast<const PictureUtil::QualityFormatSettings*>(a.get())) {
        const int qualityB = dynamic_cast<const PictureUtil::QualityFormatSettings&>(*b).GetQuality();
        return qualityA->GetQuality() - qualityB;
    }
    if (const auto* tiffA = dynamic_cast<const PictureUtil::TiffFormatSettings*>(a.get()))
        return tiffA->GetCompression().compare(
            static_cast<const PictureUtil::TiffFormatSettings&>(*b).GetCompression());
    // Options of other classes count as equal. A new class whose values change the file needs a
    // branch above, or its different settings would share one cached result.
    return 0;
}

// Counts the leaves below a property and not the branches: a node with two plain values and a
// child holding three gives 5.
std::uint64_t CountValues(const Core::Property& property)
{
    if (property.GetChildren().empty())
        return 1;
    std::uint64_t count = 0;
    for (const Core::Property& child : property.GetChildren())
        count += CountValues(child);
    return count;
}

// Identifies a result by the choices it was made with. Of the metadata it compares the number of
// values and the texts of author and comment.
struct PreviewKey
{
    std::string formatName;
    FormatSettingsPtr formatSettings;
    std::uint64_t metadataCount = 0;
    std::string author;
    std::string comment;

    // The options are cloned because the dialog edits them in place. A shared object would change
    // inside a stored key and break the order of the map.
    PreviewKey(const std::string& format, const FormatSettingsPtr& options,
               const PictureCore::MetadataSettings& metadata)
        : formatName(format), formatSettings(options ? options->CloneSettings() : nullptr),
          author(WorkspaceMetadata::GetAuthor(metadata).toUtf8().toStdString()),
          comment(WorkspaceMetadata::GetComment(metadata).toUtf8().toStdString())
    {
        if (const auto values = metadata.GetMetadata()) {
            const Core::Property root = values->GetProperty();
            // Starts at the root's children because CountValues gives 1 for a node without any;
            // empty metadata thus counts 0, the same as none.
            for (const Core::Property& child : root.GetChildren())
                metadataCount += CountValues(child);
        }
    }

    bool operator<(const PreviewKey& other) const
    {
        // The plain fields decide first, in this order; the options are compared only when all of
        // them are equal, as pointers need CompareOptions to be ordered by content.
        const auto fields = std::tie(formatName, metadataCount, author, comment);
        const auto otherFields = std::tie(other.formatName, other.metadataCount, other.author, other.comment);
        if (fields != otherFields)
            return fields < otherFields;
        return CompareOptions(formatSettings, other.formatSettings) < 0;
    }
};

struct PreviewEntry
{
    std::uint64_t fileSize = 0;
    boost::intrusive_ptr<Proc::IDataVideo> preview;
};

} // namespace

struct PreviewUpdater::Impl
{
    // Both labels belong to the caller and must still exist whenever a result is added or shown.
    QLabel* sizeLabel = nullptr;
    PreviewLabel* previewLabel = nullptr;
    // The waiting label and the movie are children of the caller's labels and are deleted with
    // them; the guarded pointers then turn null.
    QPointer<GifLabel> waitLabel;
    QPointer<QMovie> sizeMovie;
    // Rendered when first asked for; the engine's image stands in when the scene renders nothing.
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    // Never null once the constructor has finished, so GetFrame has something to fall back on.
    boost::intrusive_ptr<Proc::IDataVideo> currentImage;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    std::map<PreviewKey, PreviewEntry> cache;
};

PreviewUpdater::PreviewUpdater(QLabel* sizeLabel, PreviewLabel* previewLabel,
                               const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : d(std::make_unique<Impl>())
{
    d->sizeLabel = sizeLabel;
    d->previewLabel = previewLabel;
    d->sizeMovie = new QMovie(VarnelUI::Constants::SAVE_SIZE_ANIMATION, QByteArray(), sizeLabel);
    d->waitLabel = new GifLabel(previewLabel);
    d->waitLabel->setObjectName(QStringLiteral("previewLoadLabel"));
    d->waitLabel->hide();
    d->waitLabel->Init(VarnelUI::Constants::SAVE_PREVIEW_ANIMATION, false);
    d->drawer = drawer;
    // A null drawer leaves the image null and so ends in the exception below, which is why
    // GetFrame can use the drawer unchecked.
    if (drawer)
        d->currentImage = drawer->GetCurrentImage();
    // Without an image the engine could not render one, which is what its memory code tells the user.
    if (!d->currentImage)
        BOOST_THROW_EXCEPTION(PictureCore::PictureCoreException()
                              << PictureCore::TagPictureCoreErrorCode(PictureCore::PICTURE_CORE_ERROR_NOT_ENOUGH_MEMORY)
                              << PictureCore::TagLevelID(PictureCore::MESSAGE_LEVEL_INFO)
                              << TagCallStack(GetCallStack()));
}

PreviewUpdater::~PreviewUpdater() = default;

boost::intrusive_ptr<Proc::IDataVideo> PreviewUpdater::GetFrame()
{
    // Once set, the frame is kept for the life of the object, so later changes to the scene do not
    // reach it.
    if (d->frame)
        return d->frame;
    // The picture the save writes: the scene with its items where the engine draws on one.
    if (PictureCore::IDrawable* drawable = d->drawer->GetDrawable())
        d->frame = drawable->Render({});
    // Reached with a null frame both when there is no drawable and when it rendered nothing.
    if (!d->frame)
        d->frame = d->currentImage;
    return d->frame;
}

void PreviewUpdater::AddResult(std::uint64_t fileSize, const boost::intrusive_ptr<const Proc::IDataVideo>& decoded,
                               const std::string& formatName, const FormatSettingsPtr& options,
                               const PictureCore::MetadataSettings& metadata, bool transparency)
{
    PreviewEntry entry;
    // The preview is generated once, here, so that ShowResult only has to hand it to the label.
    // Without a decoded picture this may trigger the full render in GetFrame.
    entry.preview = d->previewLabel->GeneratePreview(decoded ? decoded : GetFrame(), transparency);
    entry.fileSize = fileSize;
    // A second result for the same choices replaces the first.
    d->cache.insert_or_assign(PreviewKey(formatName, options, metadata), entry);
}

bool PreviewUpdater::ShowResult(const std::string& formatName, const FormatSettingsPtr& options,
                                const PictureCore::MetadataSettings& metadata, bool transparency, bool showWaitLabel)
{
    const auto found = d->cache.find(PreviewKey(formatName, options, metadata));
    if (found != d->cache.end()) {
        // The movie stops before the text is set, since setText takes it off the label and it
        // would otherwise run on unseen.
        if (d->sizeMovie)
            d->sizeMovie->stop();
        // The traditional format divides by 1024 but writes kB: 1536 bytes show as 1.50 kB in an
        // English locale.
        d->sizeLabel->setText(
            QLocale().formattedDataSize(qint64(found->second.fileSize), 2, QLocale::DataSizeTraditionalFormat));
        if (d->waitLabel && d->waitLabel->isVisible())
            d->waitLabel->hide();
        d->previewLabel->SetPreview(found->second.preview, transparency);
        return true;
    }
    // The previous preview stays in place while the new result is awaited. The size always changes
    // to its animation; the label over the preview appears only if the caller asks for it.
    StartSizeAnimation();
    if (showWaitLabel && d->waitLabel)
        d->waitLabel->show();
    return false;
}

void PreviewUpdater::StartSizeAnimation()
{
    // Removes the old size first, so the label is blank rather than outdated when there is no
    // movie to show.
    d->sizeLabel->clear();
    if (!d->sizeMovie)
        return;
    // Needed on every call, because showing a size or clearing the label detaches the movie.
    d->sizeLabel->setMovie(d->sizeMovie);
    d->sizeMovie->start();
}

} // namespace Zantro::Varnel
