/*
 * Runs a text block on the canvas as a group whose box is the natural size stored in the text
 * item's record. That one record is shared state: the group edits it in place through GetInfo()
 * and has no copy of its own. Records enter through SetShapeInfo, while dragging a handle ends in
 * Resize or Rotate, which change the record and emit shapeItemPreview. Resize lets the text item
 * refit its font and then turns the group to make up for any change in the box's proportions.
 */
#include "TextGroupItem.h"

#include "TextItem.h"
#include "TextMetrics.h"
#include "TextToolConstants.h"

#include <VarnelDrawingTools/SceneItems/IPositionable.h>

#include <PictureCore/IPictureCoreShape.h>
#include <PictureCore/TextInfo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <glog/logging.h>

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace Zantro::Varnel::VarnelText {

namespace {

constexpr double EPSILON = 1e-5;

bool IsZero(double value)
{
    return value >= -EPSILON && value <= EPSILON;
}

} // namespace

double NormalizedAngle(double angle, double delta)
{
    // 170 + 30 = 200 becomes fmod(380, 360) - 180 = -160, and -170 - 30 = -200 is first lifted to
    // 160. The small tolerance leaves exactly 180 alone, which the fmod step would turn into -180.
    double result = angle + delta;
    if (!(result > -180.00001 && result < 180.00001)) {
        while (result < -180)
            result += 360;
        result = std::fmod(result + 180, 360) - 180;
    }
    return result;
}

TextGroupItem::TextGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape,
                             const PictureCore::TextInfo& info, QGraphicsItem* parent)
    : ShapeGroupBase(view, shape, parent), text_(new TextItem(info, this, parent))
{
    SetSnapToEdges(false);
    const bool unsized = IsZero(info.rendering.naturalWidth) || IsZero(info.rendering.naturalHeight);
    AddItem(SceneItemShape, text_);

    AddCornerHandles();

    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::TEXT_ITEM_PREVIEW_TO_TAB, this,
                                            &ShapeGroupBase::shapeItemPreview);
    if (unsized) {
        // The canvas tool measures the text when the engine reports the record back.
        boost::intrusive_ptr<IRefCountable> handle;
        GetCoreShape().UpdateShape(PictureCore::ShapeInfo(info), handle);
    }
    // This comes last because it needs the text item added above, and it applies the record's
    // visibility, stacking and position.
    SetShapeInfo(info);
}

TextGroupItem::~TextGroupItem()
{
    // The text item must drop its pointer while this group is still whole.
    text_->ForgetGroup();
}

TextItem& TextGroupItem::GetTextItem() const
{
    return *text_;
}

QRectF TextGroupItem::boundingRect() const
{
    const auto& r = text_->GetInfo().rendering;
    return QRectF(0, 0, r.naturalWidth, r.naturalHeight);
}

const IMetrics& TextGroupItem::GetMetrics() const
{
    return text_->GetMetrics();
}

void TextGroupItem::Rotate(double delta)
{
    PictureCore::TextInfo& info = text_->GetInfo();
    PictureCore::PositionType position = info.GetPosition();
    // The new angle is absolute, and RotateGroup receives it as such, not as the step. A step too
    // small to matter returns early, so no preview is emitted for it.
    const double angle = NormalizedAngle(position.angle, delta);
    if (std::abs(position.angle - angle) <= EPSILON)
        return;
    position.angle = angle;
    info.SetPosition(position);
    RotateGroup(angle);
    emit shapeItemPreview(info);
}

// Text has no free stretching of width and height; only the overload that keeps the aspect resizes
// it.
void TextGroupItem::Resize(QSizeF, QPointF) {}

void TextGroupItem::Resize(double delta, QPointF)
{
    PictureCore::TextInfo& info = text_->GetInfo();
    auto& r = info.rendering;
    // An empty box has no aspect to keep.
    if (!(r.naturalWidth > EPSILON) || !(r.naturalHeight > EPSILON) || !std::isfinite(delta))
        return;
    prepareGeometryChange();
    const double a = r.naturalHeight / r.naturalWidth;
    // Lengthens the diagonal by 2 * delta at a fixed aspect: 300 x 400 with delta 25 becomes 330 x
    // 440, and the diagonal goes from 500 to 550.
    const double width = 2 * delta / std::sqrt(a * a + 1) + r.naturalWidth;
    if (!(width > EPSILON))
        return;
    const double height = width * a;
    r.naturalWidth = width;
    r.naturalHeight = height;
    // The diagonal's slope has to be taken before FitToSize(), which may leave a box of other
    // proportions.
    const double before = std::atan2(height, width);
    const int fontSize = r.fontSize;
    text_->FitToSize();
    if (r.fontSize != fontSize)
        emit shapeItemPreview(info);
    const QRectF box = boundingRect();
    const double after = std::atan2(box.height(), box.width());
    r.naturalWidth = box.width();
    r.naturalHeight = box.height();
    // Turning by the difference keeps the diagonal pointing the same way on the canvas. If its
    // slope falls from 45 to 30 degrees, the group is turned by 15.
    Rotate((before - after) * 180 / M_PI);
    SetPosition();
}

void TextGroupItem::Close()
{
    CloseShape();
}

void TextGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& source)
{
    const auto* text = source.As<PictureCore::TextInfo>();
    if (!text) {
        LOG(ERROR) << "A text group was given a record of type " << source.GetType();
        return;
    }
    prepareGeometryChange();
    PictureCore::TextInfo& info = text_->GetInfo();
    // The source may be this group's own record, edited in place; then there is nothing to copy.
    if (text != &info)
        info = *text;
    setVisible(info.IsVisible());
    // A hidden record has already been stored at this point, but its text, stacking and position
    // are not applied until a visible one arrives.
    if (!isVisible())
        return;
    text_->SetShapeInfo(info);
    SetStackOrder(info.GetZValue());
    SetPosition();
}

PictureCore::ShapeInfoBase* TextGroupItem::GetShapeInfo()
{
    return &text_->GetInfo();
}

const PictureCore::ShapeInfoBase* TextGroupItem::GetShapeInfo() const
{
    return &text_->GetInfo();
}

void TextGroupItem::SetEnabled(bool enabled)
{
    ShapeGroupBase::SetEnabled(enabled);
    text_->SetEnabled(enabled);
    // Asks for the resulting state instead of using the argument, so the cursor follows what the
    // base class settled on.
    if (IsEnabled())
        text_->setCursor(Qt::SizeAllCursor);
    else
        text_->unsetCursor();
}

void TextGroupItem::SetOpacity(int opacity)
{
    text_->SetOpacity(opacity);
}

void TextGroupItem::SetRotation(int degrees)
{
    SetRecordAngle(degrees);
}

void TextGroupItem::SetChildrenPosition()
{
    const QRectF group = boundingRect();
    ForeachItem([&](SceneItemType type, ISceneItem* item) {
        if (type == SceneItemShape) {
            // Centres the text in the group: an item of 180 x 90 in a group of 200 x 100 goes to
            // (10, 5).
            QGraphicsItem* graphics = item->ToGraphicsItem()->GetGraphics();
            const QRectF own = graphics->boundingRect();
            graphics->setPos((group.width() - own.width()) / 2, (group.height() - own.height()) / 2);
        }
        // Items that can place themselves do so; a content item answers null here and keeps the
        // centred position.
        if (IPositionable* positionable = item->ToPositionable())
            positionable->SetPosition();
    });
}

void TextGroupItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (IsActive() && event->button() == Qt::LeftButton)
        text_->Edit();
    QGraphicsItem::mouseDoubleClickEvent(event);
}

ISceneItem* CreateTextGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape,
                                const PictureCore::ShapeInfo& info)
{
    // An empty holder is ruled out before it is dereferenced, and it yields null just as another
    // kind of record does.
    const auto* text = info.IsEmpty() ? nullptr : info->As<PictureCore::TextInfo>();
    return text ? new TextGroupItem(view, shape, *text) : nullptr;
}

} // namespace Zantro::Varnel::VarnelText
