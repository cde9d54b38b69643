#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IShapeRenderer.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/PixmapInfo.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QPainter>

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
    (void)renderer;
}

} // namespace Zantro::PictureCore::Internal
