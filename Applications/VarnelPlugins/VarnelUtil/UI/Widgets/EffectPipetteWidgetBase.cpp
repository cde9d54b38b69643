/*
 * Adds a preview label as the pipette's second row and fills it on demand with a rendering of the
 * current image. The drawer is not stored: each MakePreview asks for the workspace controller by
 * signal, takes the drawer from it, works out a target size, renders and shows the result. The
 * label's width should be settled before the call, because the target size is derived from it.
 */
#include <VarnelUtil/UI/Widgets/EffectPipetteWidgetBase.h>

#include <VarnelUtil/UI/Widgets/PreviewLabel.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/Preview.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace Zantro::Varnel {

namespace {
// The strip above the preview and the widget's margins.
constexpr int STRIP_HEIGHT = 29;
} // namespace

struct EffectPipetteWidgetBase::Impl
{
    PictureCore::PreviewPolicy previewPolicy;
    // Becomes null if the label is deleted first, which MakePreview checks.
    QPointer<PreviewLabel> previewLabel;
};

EffectPipetteWidgetBase::EffectPipetteWidgetBase(const PictureCore::PreviewPolicy& policy, QWidget* parent)
    : PipetteWidget(parent), d(std::make_unique<Impl>())
{
    d->previewPolicy = policy;
    d->previewLabel = new PreviewLabel(this);
    d->previewLabel->setObjectName("EffectPipetteWidgetBasePreviewLabel");
    setObjectName("EffectPipetteWidgetBase");
    AddSecondRow(d->previewLabel);
    // Lets a workspace answer the signal; unanswered, the weak pointer stays empty and no preview
    // is made.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                            &EffectPipetteWidgetBase::getWorkspaceController, false);
}

// Defaulted here, where Impl is complete, as the unique_ptr needs to delete it.
EffectPipetteWidgetBase::~EffectPipetteWidgetBase() = default;

void EffectPipetteWidgetBase::MakePreview(const PictureCore::EffectsSettings& settings)
{
    std::weak_ptr<IWorkspaceController> weak;
    emit getWorkspaceController(weak);
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    if (auto controller = weak.lock())
        drawer = controller->GetVarnelDrawer();
    if (!drawer || !d->previewLabel)
        return;

    const Conf::FrameInfo image = drawer->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    // The width is the divisor below.
    if (image.width == 0)
        return;
    const auto labelWidth = static_cast<std::uint32_t>(std::max(d->previewLabel->width(), 1));
    // The product is taken in 64 bits because 32 could overflow. A label 200 wide and an image of
    // 4000 x 3000 give 150; a 10000 x 10 image gives 0, which is raised to 1.
    const std::uint64_t height = std::uint64_t(labelWidth) * image.height / image.width;
    Conf::FrameInfo target(labelWidth, height == 0 ? 1 : static_cast<std::uint32_t>(height), 1, 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int cap = screen->geometry().height() / 6;
        // Only the height is cut: on a screen 1080 high the cap is 180, and the width stays.
        if (cap > 0 && target.height > static_cast<std::uint32_t>(cap))
            target.height = static_cast<std::uint32_t>(cap);
    }

    d->previewLabel->SetResizeMode(static_cast<Proc::SettingsResizer::CustomModes>(2));
    d->previewLabel->SetPreviewFrameInfo(target);
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    drawer->RenderPreview(frame, settings, target, PictureCore::PreviewParams(),
                          PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    // Without a frame, the heights set by an earlier preview stay.
    if (!frame)
        return;
    d->previewLabel->UpdatePreview(frame, false);
    d->previewLabel->setFixedHeight(static_cast<int>(target.height));
    setFixedHeight(d->previewLabel->height() + STRIP_HEIGHT);
    update();
}

} // namespace Zantro::Varnel
