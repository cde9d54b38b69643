/*
 * Puts the collage frame on the canvas as a shape group whose main item is a CollageItem. Both
 * draw on the helper passed in, so the group keeps no description of its own: SetShapeInfo takes
 * over just the visibility, and UpdateShapeGroup makes the frame reread its state before the
 * children are placed.
 */
#include "CollageGroupItem.h"

#include <VarnelCollage/Helpers/CollagePainter.h>
#include <VarnelCollage/Helpers/ICollageHelper.h>
#include <VarnelCollage/SceneItems/CollageItem.h>
#include <VarnelCollage/SceneItems/SceneItemSupport.h>

#include <PictureCore/CollageInfo.h>

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QPainter>

namespace Zantro::Varnel::VarnelCollage {

CollageGroupItem::CollageGroupItem(QGraphicsScene* scene, PictureCore::IPictureCoreShape& shape, ICollageHelper* helper,
                                   QGraphicsItem* parent)
    : ShapeGroupBase(FirstView(scene), shape, parent), helper_(helper)
{
    AddItem(SceneItemShape, new CollageItem(scene, helper));
    const PictureCore::CollageInfo* info = helper->GetInfo();
    setVisible(info && info->IsPresent() && info->IsVisible());
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsFocusable, false);
}

CollageGroupItem::~CollageGroupItem() = default;

// Null if the main item is not a CollageItem. Callers here dereference the result unchecked, so
// the item added by the constructor must remain the main one.
CollageItem* CollageGroupItem::Frame() const
{
    return dynamic_cast<CollageItem*>(MainItem());
}

void CollageGroupItem::PaintOutput(QPainter& painter) const
{
    // As the frame paints while the canvas renders for output.
    CollagePainter output(scene()->views().value(0), helper_);
    output.SetRenderingStarted(true);
    painter.save();
    painter.setWorldTransform(Frame()->sceneTransform(), true);
    output.Paint(&painter);
    painter.restore();
}

void CollageGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& info)
{
    setVisible(info.IsPresent() && info.IsVisible());
}

PictureCore::ShapeInfoBase* CollageGroupItem::GetShapeInfo()
{
    return helper_->GetInfo();
}

const PictureCore::ShapeInfoBase* CollageGroupItem::GetShapeInfo() const
{
    return helper_->GetInfo();
}

void CollageGroupItem::SetEnabled(bool enabled)
{
    ShapeGroupBase::SetEnabled(enabled);
    // Asks IsEnabled() instead of trusting the argument, so the cursor follows the state the base
    // settled on. The flags are cleared again last, so that nothing the base sets can make the
    // frame movable or focusable.
    if (IsEnabled())
        Frame()->setCursor(Qt::ArrowCursor);
    else
        Frame()->unsetCursor();
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsFocusable, false);
}

// Opacity and rotation requests are accepted and dropped, unlike Rotate and Resize below, which
// throw.
void CollageGroupItem::SetOpacity(int) {}

void CollageGroupItem::SetRotation(int) {}

void CollageGroupItem::SetViewScale(double scale)
{
    ShapeGroupBase::SetViewScale(scale);
    SetChildrenPosition();
}

void CollageGroupItem::SetRenderingStarted(bool started)
{
    Frame()->SetRenderingStarted(started);
}

void CollageGroupItem::UpdateShapeGroup()
{
    Frame()->UpdateShapeItem();
    SetChildrenPosition();
}

const IMetrics& CollageGroupItem::GetMetrics() const
{
    // Needs no return statement because this call throws.
    NotImplemented();
}

void CollageGroupItem::Rotate(double)
{
    NotImplemented();
}

void CollageGroupItem::Resize(QSizeF, QPointF)
{
    NotImplemented();
}

void CollageGroupItem::Resize(double, QPointF)
{
    NotImplemented();
}

void CollageGroupItem::Close() {}

bool CollageGroupItem::IsSelected() const
{
    return false;
}

bool CollageGroupItem::NeedBorder() const
{
    return false;
}

void CollageGroupItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // An ignored event is passed on by Qt to the items beneath and then to the view.
    event->ignore();
}

} // namespace Zantro::Varnel::VarnelCollage
