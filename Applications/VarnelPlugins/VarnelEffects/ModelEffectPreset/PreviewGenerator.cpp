/*
 * Renders a preset's thumbnail by having the open workspace's drawer apply the settings to a small
 * frame, which is then converted to a pixmap. The generator keeps no state between calls, and
 * failures end in the placeholder picture.
 */
#include "PreviewGenerator.h"

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <glog/logging.h>

#include <exception>

namespace Zantro::Varnel::VarnelEffects {

using PictureCore::IPictureCoreDrawer;

const QSize PreviewGenerator::PREVIEW_SIZE(210, 140);
const char PreviewGenerator::PLACEHOLDER[] = ":/VarnelEffects/Background/Presets/customPreset.png";

PreviewGenerator::PreviewGenerator(QObject* parent) : QObject(parent) {}

PreviewGenerator::~PreviewGenerator() = default;

QPixmap PreviewGenerator::GetPreview(const PictureCore::EffectsSettings& settings,
                                     const PictureCore::PreviewParams& params) const
{
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return QPixmap(PLACEHOLDER);
    // Covers fetching the drawer and converting the frame as well as rendering, so a standard
    // exception from any of these steps gives the placeholder.
    try {
        const auto drawer = controller->GetVarnelDrawer();
        const std::string& package = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;
        // Thumbnails show what a preview would replace: the image below the tool's pending entry.
        const PictureCore::SettingsCore newest = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        // Both tests are needed: an effects entry already applied, or a pending entry of another
        // package, is part of the image to render on, so the current position is used. A pending
        // effects entry is passed over by using its package's position.
        const int position = newest.GetPackageName() == package && newest.IsWaitApply()
                                 ? drawer->FindPackagePosition(package)
                                 : IPictureCoreDrawer::POSITION_CURRENT;
        // Starts empty and is filled by RenderPreview, then read by the conversion.
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        drawer->RenderPreview(
            frame, settings, Conf::FrameInfo(std::uint32_t(PREVIEW_SIZE.width()), std::uint32_t(PREVIEW_SIZE.height())),
            params, position);
        return controller->GetImageUtils().FrameToPixmap(frame);
    } catch (const std::exception& error) {
        // A view asks for thumbnails while it paints: an error must not leave it.
        LOG(WARNING) << "A preset's thumbnail cannot be rendered: " << error.what();
        return QPixmap(PLACEHOLDER);
    }
}

QSize PreviewGenerator::GetPreviewSize() const
{
    return PREVIEW_SIZE;
}

} // namespace Zantro::Varnel::VarnelEffects
