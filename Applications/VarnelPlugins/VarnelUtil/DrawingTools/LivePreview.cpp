#include <VarnelUtil/DrawingTools/LivePreview.h>

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <Interfaces/IWorkspaceController.h>

#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <cmath>

namespace Zantro::Varnel {

namespace {

// The size a step renders at: the photo's pixels on the screen, at most those of the view; zero
// where the photo is not much larger.
Conf::FrameInfo LivePreviewSize(const QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer)
{
    const Conf::FrameInfo image = drawer.GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const QWidget* viewport = view.viewport();
    const double ratio = viewport->devicePixelRatioF();
    const double viewPixels = double(viewport->width()) * viewport->height() * ratio * ratio;
    const double scale = view.transform().m11();
    double width = image.width * scale * ratio;
    double height = image.height * scale * ratio;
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

} // namespace

LiveTarget TargetOf(std::shared_ptr<IWorkspaceController> controller)
{
    LiveTarget target;
    if (!controller)
        return target;
    target.drawer = controller->GetVarnelDrawer();
    const QGraphicsScene* scene = controller->GetScene();
    target.view = scene && !scene->views().isEmpty() ? scene->views().front() : nullptr;
    target.controller = std::move(controller);
    return target;
}

LivePreview::~LivePreview()
{
    Hide();
}

bool LivePreview::Show(const PictureCore::EffectsSettings& settings, const LiveTarget& where)
{
    QGraphicsScene* scene = where.view ? where.view->scene() : nullptr;
    if (!scene || !where.controller || !where.drawer)
        return false;
    PictureCore::IPictureCoreDrawer& drawer = *where.drawer;
    const Conf::FrameInfo size = LivePreviewSize(*where.view, drawer);
    if (size.width == 0)
        return false;
    const boost::intrusive_ptr<Proc::IDataVideo> frame = drawer.RenderRunPreview(settings, size);
    // Transparent pixels would show the canvas's older look beneath.
    if (!frame || drawer.GetAlphaStatistics(frame).minAlpha < 255)
        return false;
    if (item_ && scene_ != scene)
        Hide();
    if (!item_) {
        item_ = new QGraphicsPixmapItem;
        item_->setTransformationMode(Qt::SmoothTransformation);
        // Above the canvas, below everything placed on the photo.
        item_->setZValue(std::nextafter(UIDefaultValue::ZValue::Default, UIDefaultValue::ZValue::ForegroundItem));
        scene->addItem(item_);
        scene_ = scene;
    }
    const Conf::FrameInfo image = drawer.GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const QPixmap look = where.controller->GetImageUtils().FrameToPixmap(frame);
    if (look.isNull())
        return false;
    item_->setPixmap(look);
    // The look covers the photo: a step that makes the photo smaller (a turn cut to its largest
    // upright rectangle) shows as the view will show it once refitted.
    item_->setTransform(
        QTransform::fromScale(double(image.width) / look.width(), double(image.height) / look.height()));
    return true;
}

void LivePreview::Hide()
{
    if (scene_)
        delete item_;
    item_ = nullptr;
    scene_ = nullptr;
}

} // namespace Zantro::Varnel
