#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <FormatHelper/FormatSettings.h>

#include <QObject>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
class MetadataSettings;
} // namespace Zantro::PictureCore

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel {

class PreviewLabel;

// Shows the save dialog's file size and preview of the encoded image. Results are cached by
// everything that changes the file (format, options, metadata), so returning to earlier choices
// shows them at once; until a result is there, waiting animations run.
class VARNELUI_EXPORT PreviewUpdater : public QObject
{
    Q_OBJECT

public:
    // Throws PictureCoreException when the drawer has no image.
    PreviewUpdater(QLabel* sizeLabel, PreviewLabel* previewLabel,
                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~PreviewUpdater() override;

    // The image to encode: what a save of the document writes. The scene renders it, on the
    // window's thread and at the whole image's size, at the first call only.
    boost::intrusive_ptr<Proc::IDataVideo> GetFrame();

    // Caches one finished encoding of fileSize bytes; its preview shows decoded, the encoding as
    // read back so that its losses show, or the frame when that is null. Shows nothing.
    void AddResult(std::uint64_t fileSize, const boost::intrusive_ptr<const Proc::IDataVideo>& decoded,
                   const std::string& formatName, const PictureUtil::FormatSettingsPtr& options,
                   const PictureCore::MetadataSettings& metadata, bool transparency);
    // Shows the cached result of these choices and returns true, or shows the waiting state.
    bool ShowResult(const std::string& formatName, const PictureUtil::FormatSettingsPtr& options,
                    const PictureCore::MetadataSettings& metadata, bool transparency, bool showWaitLabel);
    // The size waits for a new result.
    void StartSizeAnimation();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
