#include "DrawingToolBaseBrushEffect.h"

#include <VarnelDrawingTools/IObjectsConnectorID.h>

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/Utils/BorderUtils.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPointer>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cmath>
#include <optional>

namespace Zantro::Varnel::VarnelAdjust {

struct DrawingToolBaseBrushEffect::Queue
{
    std::optional<PictureCore::SettingsEffectMaskBlender> change;
    bool finish = false;
    bool rendering = false;
    // The settings the live preview shows, which the photo has not rendered yet.
    std::optional<PictureCore::SettingsEffectMaskBlender> previewed;
    // The live preview's item; the scene deletes it when the scene goes first.
    QGraphicsPixmapItem* preview = nullptr;
    QPointer<QGraphicsScene> previewScene;
};

DrawingToolBaseBrushEffect::DrawingToolBaseBrushEffect(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
    const std::string& paintTool)
    : VarnelDrawingTools::DrawingToolBaseBrushEffect(view, drawer, paintTool), queue_(std::make_unique<Queue>())
{
    // The library's tool paints each change where it arrives, on the window's thread: this one
    // takes the changes and the end of the run in its place.
    using Connector = Util::ObjectsConnector;
    using Ids = VarnelDrawingTools::IObjectsConnectorID;
    Connector::UnregisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGING, this,
                                  &DrawingToolBaseBrushEffect::OnEffectProcessing);
    Connector::UnregisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, this,
                                  &DrawingToolBaseBrushEffect::OnEffectFinished);
    Connector::RegisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGING, this,
                                &DrawingToolBaseBrushEffect::OnAdjustmentChanging);
    Connector::RegisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, this,
                                &DrawingToolBaseBrushEffect::OnAdjustmentFinished);
    Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                               &DrawingToolBaseBrushEffect::getWorkspaceController);
}

DrawingToolBaseBrushEffect::~DrawingToolBaseBrushEffect()
{
    HideLivePreview();
}

QColor DrawingToolBaseBrushEffect::FillColor(unsigned int index)
{
    return Color::toQColor(Zantro::Color(255, 0, 0, static_cast<unsigned char>(index * 64 / 255)));
}

QColor DrawingToolBaseBrushEffect::GetCursorFillColor() const
{
    return FillColor(GetSettings()->GetIndex());
}

void DrawingToolBaseBrushEffect::OnClearSelection()
{
    // A connector slot: nothing may escape into Qt's event loop.
    try {
        PictureCore::EffectsSettings settings;
        settings.Effects().push_back(
            PictureCore::EffectSettingsImpl<Proc::SettingsEffectEmpty, PictureCore::EmptySettings>::Create());
        settings.SetPackageName(
            GetDrawer()->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT).GetPackageName());
        GetDrawer()->ApplyEffectsSettings(settings, {});
    } catch (...) {
        LOG(ERROR) << "Clearing the selection failed: " << boost::current_exception_diagnostic_information();
    }
}

void DrawingToolBaseBrushEffect::OnAdjustmentChanging(const PictureCore::SettingsEffectMaskBlender& settings)
{
    queue_->change = settings;
    RenderQueued();
}

void DrawingToolBaseBrushEffect::OnAdjustmentFinished()
{
    queue_->finish = true;
    RenderQueued();
}

void DrawingToolBaseBrushEffect::RenderQueued()
{
    if (queue_->rendering)
        return;
    queue_->rendering = true;
    std::weak_ptr<IWorkspaceController> weak;
    emit getWorkspaceController(weak);
    const std::shared_ptr<IWorkspaceController> controller = weak.lock();
    try {
        while (queue_->change || queue_->finish) {
            // The steps of a drag follow the pointer at once (the progress window would take the
            // pointer from the slider); everything else renders beside the window.
            const bool dragging = QGuiApplication::mouseButtons() != Qt::NoButton;
            std::function<void()> work;
            if (queue_->change) {
                const PictureCore::SettingsEffectMaskBlender change = *queue_->change;
                queue_->change.reset();
                if (dragging && controller && ShowLivePreview(change, *controller))
                    continue;
                work = [this, change] {
                    OnEffectProcessing(change);
                };
            } else {
                queue_->finish = false;
                // The photo takes the value the live preview showed last, then the run ends.
                work = [this, pending = queue_->previewed] {
                    if (pending)
                        OnEffectProcessing(*pending);
                    OnEffectFinished();
                };
            }
            queue_->previewed.reset();
            if (controller && !dragging)
                RunLongOperation(*controller, work);
            else
                work();
            // The canvas shows the rendered photo now.
            HideLivePreview();
        }
    } catch (const LongOperationCancelled&) {
        CancelRun();
    } catch (...) {
        LOG(ERROR) << "Painting the adjustment failed: " << boost::current_exception_diagnostic_information();
        CancelRun();
    }
    queue_->rendering = false;
}

void DrawingToolBaseBrushEffect::CancelRun()
{
    // The photo goes back to where the run began; the changes still queued belong to it.
    queue_->change.reset();
    queue_->finish = false;
    queue_->previewed.reset();
    HideLivePreview();
    try {
        GetDrawer()->CancelPaint(0);
    } catch (...) {
        LOG(ERROR) << "Cancelling the adjustment failed: " << boost::current_exception_diagnostic_information();
    }
}

Conf::FrameInfo DrawingToolBaseBrushEffect::LivePreviewSize() const
{
    const Conf::FrameInfo image = GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const QWidget* viewport = GetView().viewport();
    const double ratio = viewport->devicePixelRatioF();
    const double viewPixels = double(viewport->width()) * viewport->height() * ratio * ratio;
    double width = image.width * GetScaleFactor() * ratio;
    double height = image.height * GetScaleFactor() * ratio;
    if (width * height > viewPixels) {
        const double shrink = std::sqrt(viewPixels / (width * height));
        width *= shrink;
        height *= shrink;
    }
    // Scaling a photo of less than twice the pixels would save little and blur the steps.
    if (width < 1.0 || height < 1.0 || width * height * 2.0 > double(image.width) * image.height)
        return {};
    return Conf::FrameInfo(std::uint32_t(std::lround(width)), std::uint32_t(std::lround(height)), image.aspectNum,
                           image.aspectDen);
}

bool DrawingToolBaseBrushEffect::ShowLivePreview(const PictureCore::SettingsEffectMaskBlender& settings,
                                                 IWorkspaceController& controller)
{
    QGraphicsScene* scene = GetView().scene();
    const Conf::FrameInfo size = LivePreviewSize();
    if (!scene || size.width == 0)
        return false;
    PictureCore::IPictureCoreDrawer& drawer = *GetDrawer();
    const boost::intrusive_ptr<Proc::IDataVideo> frame = drawer.RenderRunPreview(MaskedPackage(settings), size);
    // Transparent pixels would show the canvas's older look beneath.
    if (!frame || drawer.GetAlphaStatistics(frame).minAlpha < 255)
        return false;
    if (queue_->preview && queue_->previewScene != scene)
        HideLivePreview();
    if (!queue_->preview) {
        queue_->preview = new QGraphicsPixmapItem;
        queue_->preview->setTransformationMode(Qt::SmoothTransformation);
        // Above the canvas, below everything placed on the photo.
        queue_->preview->setZValue(
            std::nextafter(UIDefaultValue::ZValue::Default, UIDefaultValue::ZValue::ForegroundItem));
        scene->addItem(queue_->preview);
        queue_->previewScene = scene;
    }
    const Conf::FrameInfo image = drawer.GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    queue_->preview->setPixmap(controller.GetImageUtils().FrameToPixmap(frame));
    queue_->preview->setTransform(
        QTransform::fromScale(double(image.width) / size.width, double(image.height) / size.height));
    queue_->previewed = settings;
    return true;
}

void DrawingToolBaseBrushEffect::HideLivePreview()
{
    if (queue_->previewScene)
        delete queue_->preview;
    queue_->preview = nullptr;
    queue_->previewScene = nullptr;
}

} // namespace Zantro::Varnel::VarnelAdjust
