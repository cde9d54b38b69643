#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IDrawable.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IShapeRenderer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/PixmapInfo.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

namespace {

// How a shape's picture sits on the image: centred on the shape's position, turned by its
// angle and scaled by its scale, with its opacity.
void DrawPicture(QImage& target, const QImage& picture, const ShapeInfoBase& shape)
{
    ScaleType scale;
    double opacity = 1.0;
    if (const auto* pixmap = shape.As<PixmapInfo>()) {
        scale = pixmap->scale;
        opacity = pixmap->rendering.opacity / 255.0;
    } else if (const auto* foreground = shape.As<ForegroundInfo>()) {
        scale = foreground->scale;
    }
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    painter.translate(shape.GetPosition().x * target.width(), shape.GetPosition().y * target.height());
    painter.rotate(shape.GetPosition().angle);
    painter.scale(scale.x, scale.y);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::RenderScene() const
{
    IDrawable* drawable = GetDrawable();
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    if (drawable) {
        // The scene paints with Qt's widgets classes: it renders on the GUI thread only.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application || QThread::currentThread() == application->thread())
            frame = drawable->Render({});
        else
            QMetaObject::invokeMethod(
                application, [&] { frame = drawable->Render({}); }, Qt::BlockingQueuedConnection);
    }
    return frame ? frame : GetCurrentImage({});
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetSceneImage(const FrameRegion& region) const
{
    const boost::intrusive_ptr<Proc::IDataVideo> scene = RenderScene();
    const Conf::FrameInfo size = scene->GetFrameInfo();
    const bool whole =
        region == FrameRegion() || (region.x == 0 && region.y == 0 && std::uint32_t(region.width) == size.width &&
                                    std::uint32_t(region.height) == size.height);
    if (whole)
        return scene->Clone(Proc::IDataVideo::CLONE_DEEP);
    const QRect cut =
        QRect(region.x, region.y, region.width, region.height) & QRect(0, 0, int(size.width), int(size.height));
    if (cut.isEmpty())
        throw PictureCoreException() << TagDescription("The region lies outside the image")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
    return runner_.ImageToFrame(runner_.FrameToImage(scene).copy(cut), scene->GetPixFmt());
}

void PictureCoreImpl::CreateCustomFrame(const CustomFrameSettings& settings, const std::vector<ShapeInfo>& shapes)
{
    const Conf::FrameInfo& size = settings.frameInfo;
    if (size.width == 0 || size.height == 0 || size.width > CustomFrameSettings::SIDE_MAX ||
        size.height > CustomFrameSettings::SIDE_MAX)
        throw PictureCoreException() << TagDescription("A custom frame of " + std::to_string(size.width) + " x " +
                                                       std::to_string(size.height) + " pixels cannot be made")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
    QImage image(int(size.width), int(size.height), QImage::Format_ARGB32);
    const std::uint32_t c = settings.background;
    image.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)));
    boost::intrusive_ptr<Proc::IDataVideo> frame = runner_.ImageToFrame(image, static_cast<PixFmt>(settings.pixFmt));
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        std::vector<StateShape> placed;
        for (const ShapeInfo& shape : shapes) {
            if (!shape.IsEmpty())
                PutShape(placed, shape, nullptr);
        }
        EffectsSettings entry;
        entry.SetPackageName(settings.settingsName);
        SessionState state = MakeState(entry, unsigned(position_), std::move(frame));
        state.settings.GeneralSettings().SetFileName(ioPath(settings.fileName));
        state.shapes = std::move(placed);
        state.customFrame = settings.settingsName;
        PushState(position_, std::move(state));
    }
    PublishHistoryChanged(
        IDrawerEventHandler::CHANGE_APPLY,
        {IDrawerEventHandler::CHANGE_OPEN, IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_REMOVED});
    TrimHistory();
}

int PictureCoreImpl::FindCustomFrameStep(const std::string& settingsName) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (std::size_t i = position_ + 1; i-- > 0;) {
        if (!states_[i].customFrame.empty() && states_[i].customFrame == settingsName)
            return int(i);
    }
    return -1;
}

void PictureCoreImpl::MergeShape(const ShapeInfo& shape)
{
    if (shape.IsEmpty())
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<StateShape> shapes = CurrentShapes();
        const auto it = std::find_if(shapes.begin(), shapes.end(),
                                     [&](const StateShape& s) { return s.info->GetId() == shape->GetId(); });
        if (it == shapes.end() || !it->frame)
            return;
        DropRun();
        const boost::intrusive_ptr<Proc::IDataVideo>& current = FrameAt(position_);
        // The record given is the one shown: it may be newer than the stored one.
        QImage image = runner_.FrameToImage(current).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        DrawPicture(image, runner_.FrameToImage(it->frame).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                    *shape.GetImpl());
        shapes.erase(it);
        EffectsSettings settings;
        settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE);
        SessionState state =
            MakeState(settings, unsigned(position_), runner_.ImageToFrame(image, current->GetPixFmt()));
        state.mask = states_[position_].mask;
        state.maskId = states_[position_].maskId;
        state.shapes = std::move(shapes);
        PushState(position_, std::move(state));
    }
    PublishHistoryChanged(
        IDrawerEventHandler::CHANGE_APPLY,
        {IDrawerEventHandler::CHANGE_OPEN, IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_RENDERED});
    TrimHistory();
}

void PictureCoreImpl::RenderShapes(IShapeRenderer& renderer)
{
    std::uint64_t stateId = 0;
    std::vector<StateShape> shapes;
    boost::intrusive_ptr<Proc::IDataVideo> picture;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        stateId = states_[position_].id;
        shapes = CurrentShapes();
        // A view: the renderer may paint into it without reaching the history's frame.
        picture = FrameAt(position_)->Clone(Proc::IDataVideo::CLONE_VIEW);
    }
    const Conf::FrameInfo before = picture->GetFrameInfo();
    std::vector<StateShape> kept;
    bool rendered = false;
    // The renderers run without the engine's lock: they may ask the engine for frames.
    try {
        for (StateShape& shape : shapes) {
            IShapeRenderer::Result result;
            if (shape.info->IsPresent())
                result = renderer.Render(picture, shape.info);
            if (!result.frame) {
                kept.push_back(std::move(shape));
                continue;
            }
            const Conf::FrameInfo size = picture->GetFrameInfo();
            // The shapes left are placed on the new picture where they were on the old one.
            if (result.region.x != 0 || result.region.y != 0 || std::uint32_t(result.region.width) != size.width ||
                std::uint32_t(result.region.height) != size.height) {
                // Those already kept were moved out of `shapes`, which leaves them empty there.
                for (StateShape& other : shapes) {
                    if (!other.info.IsEmpty()) {
                        other.info.Crop(size, result.region);
                        other.revision = 0;
                    }
                }
                for (StateShape& other : kept) {
                    other.info.Crop(size, result.region);
                    other.revision = 0;
                }
            }
            picture = result.frame;
            rendered = true;
        }
    } catch (...) {
        LOG(ERROR) << "Rendering the shapes failed: " << boost::current_exception_diagnostic_information();
        PublishFailure(std::current_exception(), IStatisticsEventHandler::NAME_PROGRAM_ERROR, {});
        return;
    }
    if (!rendered)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (states_[position_].id != stateId) {
            LOG(WARNING) << "The document changed while its shapes were rendered; the rendering is dropped";
            return;
        }
        const boost::intrusive_ptr<Proc::IDataVideo> frame = runner_.ToWorkingFormat(picture);
        const Conf::FrameInfo after = frame->GetFrameInfo();
        // Shapes the new picture moved are changed records.
        for (StateShape& shape : kept) {
            if (shape.revision == 0)
                shape.revision = nextShapeRevision_++;
        }
        EffectsSettings settings;
        settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE);
        SessionState state = MakeState(settings, unsigned(position_), frame);
        // A selection of the old size does not fit a bigger picture.
        if (after.width == before.width && after.height == before.height) {
            state.mask = states_[position_].mask;
            state.maskId = states_[position_].maskId;
        }
        state.shapes = std::move(kept);
        PushState(position_, std::move(state));
    }
    PublishHistoryChanged(
        IDrawerEventHandler::CHANGE_APPLY,
        {IDrawerEventHandler::CHANGE_OPEN, IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_RENDERED});
    TrimHistory();
}

} // namespace Zantro::PictureCore::Internal
