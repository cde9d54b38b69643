/*
 * Shows one balloon on the canvas and lets the user move, rotate and resize it. The record lives
 * in the balloon item, and the group edits it in place through GetInfo, so a change there is at
 * once seen by both. Sizes and positions in the record are fractions of the frame, while the items
 * work in scene units. Fitting turns a text size into a balloon size, marks the record as fitted
 * and stores it in the core shape; rotating only emits a preview.
 */
#include "BalloonGroupItem.h"

#include "BalloonItem.h"
#include "TextGroupItem.h"

#include <VarnelDrawingTools/SceneItems/BorderResizer.h>

#include <VarnelUtil/Utils/Metrics.h>

#include <PictureCore/BalloonInfo.h>
#include <PictureCore/IPictureCoreShape.h>

#include <ConfIface/FrameInfo.h>

#include <glog/logging.h>

#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>
#include <cmath>

namespace Zantro::Varnel::VarnelText {

namespace {

constexpr double EPSILON = 1e-5;
constexpr double MIN_SIDE = 20;

} // namespace

class BalloonGroupItem::Metrics : public MetricsBase
{
public:
    Metrics() { minSize_ = QSizeF(MIN_SIDE, MIN_SIDE); }
    double minDiagonal() const override { return calculateDiagonal(QSizeF(MIN_SIDE, MIN_SIDE)); }
    void SetSize(const QSizeF& size) { size_ = size; }
};

// Scales the drawing so that its inner area takes the text, then bends the result into the allowed
// range of height to width. For a text of 200 by 50, an inner area of 100 by 50 and an outer one
// of 150 by 100, the factors are 2 and 1 and the size is 300 by 100. With a lower limit of 0.5 the
// height becomes 150. The limits only ever enlarge a side, so the text still fits.
QSizeF FitBalloonSize(const QSizeF& text, const QRectF& outer, const QRectF& inner, const QPointF* ratio,
                      QPointF* scale)
{
    // Written as a negated comparison so that NaN is refused too. The default size returned counts
    // as empty, which the caller tests.
    if (!(inner.width() > EPSILON) || !(inner.height() > EPSILON))
        return {};
    const double kx = text.width() / inner.width();
    const double ky = text.height() / inner.height();
    double width = (outer.width() - inner.width()) * kx + text.width();
    double height = (outer.height() - inner.height()) * ky + text.height();
    if (ratio && width > EPSILON) {
        if (ratio->x() > height / width)
            height = width * ratio->x();
        else if (ratio->y() > EPSILON && height / width > ratio->y())
            width = height / ratio->y();
    }
    if (scale)
        *scale = QPointF(kx, ky);
    return {width, height};
}

BalloonGroupItem::BalloonGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape,
                                   const PictureCore::BalloonInfo& info, QGraphicsItem* parent)
    : ShapeGroupBase(view, shape, parent), metrics_(std::make_unique<Metrics>()),
      balloon_(new BalloonItem(info, this, parent))
{
    SetSnapToEdges(false);
    AddItem(SceneItemShape, balloon_);

    AddCornerHandles();
    VarnelDrawingTools::BorderResizer::AddSideResizers(this);
    setFlag(ItemIsMovable);

    SetShapeInfo(info);
    balloon_->ResizeBy(0);
    // Called directly because SetShapeInfo fits only when the preset name changes, and the balloon
    // may already hold this one.
    FitBalloon();
}

BalloonGroupItem::~BalloonGroupItem()
{
    // The balloon was handed this group in the constructor, so it is told while the group's
    // members still exist.
    balloon_->ForgetGroup();
}

BalloonItem& BalloonGroupItem::GetBalloonItem() const
{
    return *balloon_;
}

QRectF BalloonGroupItem::boundingRect() const
{
    return balloon_->boundingRect();
}

QPainterPath BalloonGroupItem::shape() const
{
    QPainterPath path;
    // The whole rectangle takes the mouse, one unit beyond the bounds, so clear parts of the
    // drawing can be grabbed as well.
    path.addRect(boundingRect().adjusted(-1, -1, 1, 1));
    return path;
}

const IMetrics& BalloonGroupItem::GetMetrics() const
{
    return *metrics_;
}

void BalloonGroupItem::Rotate(double delta)
{
    PictureCore::BalloonInfo& info = balloon_->GetInfo();
    PictureCore::PositionType position = info.GetPosition();
    position.angle = NormalizedAngle(position.angle, delta);
    info.SetPosition(position);
    RotateGroup(position.angle);
    emit shapeItemPreview(info);
}

void BalloonGroupItem::Resize(double delta, QPointF)
{
    // Qt needs this before the bounds change, and the bounds come from the balloon that the next
    // call resizes.
    prepareGeometryChange();
    balloon_->ResizeBy(delta);
    SetPosition();
}

void BalloonGroupItem::Resize(QSizeF delta, QPointF anchor)
{
    prepareGeometryChange();
    balloon_->ResizeByDelta(delta.width(), delta.height());
    PictureCore::BalloonInfo& info = balloon_->GetInfo();
    const double a = info.GetPosition().angle * M_PI / 180;
    const double c = std::cos(a);
    const double s = std::sin(a);
    QPointF at = scenePos();
    // Turns the anchor from the item's own axes to the scene's. At 90 degrees, an item at (100,
    // 50) with anchor (10, 0) gives (100, 60). The resized balloon is then centred on that point.
    const QPointF rotationPoint(at.x() + anchor.x() * c - anchor.y() * s, at.y() + anchor.x() * s + anchor.y() * c);
    SetRotationPointValue(rotationPoint);
    const QSizeF half = boundingRect().size() * 0.5;
    setTransformOriginPoint(half.width(), half.height());
    setPos(rotationPoint - QPointF(half.width(), half.height()));
    // Read again because the origin and position have just changed. Adding the rotated half size
    // leads from the item's corner to its centre, which the record stores as a fraction of the
    // scene; without a usable scene the record keeps its position.
    at = scenePos();
    const QRectF scene = GetView().scene() ? GetView().scene()->sceneRect() : QRectF();
    if (scene.width() > 0 && scene.height() > 0)
        info.MoveTo((at.x() + half.width() * c - half.height() * s) / scene.width(),
                    (at.y() + half.width() * s + half.height() * c) / scene.height());
    SetPosition();
}

void BalloonGroupItem::Close()
{
    CloseShape();
}

void BalloonGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& source)
{
    const auto* balloon = source.As<PictureCore::BalloonInfo>();
    if (!balloon) {
        LOG(ERROR) << "A balloon group was given a record of type " << source.GetType();
        return;
    }
    prepareGeometryChange();
    PictureCore::BalloonInfo& info = balloon_->GetInfo();
    // A copy, since the assignment below overwrites the name it is compared with.
    const std::string previous = info.presetName;
    // GetShapeInfo hands out this very record, so a caller may pass it back.
    if (balloon != &info)
        info = *balloon;
    setVisible(info.IsVisible());
    // Asks the item and not the record: Qt keeps a child hidden while its parent is hidden.
    if (!isVisible())
        return;
    balloon_->SetShapeInfo(info);
    if (info.presetName != previous)
        FitBalloon();
    SetStackOrder(info.GetZValue());
    SetPosition();
}

PictureCore::ShapeInfoBase* BalloonGroupItem::GetShapeInfo()
{
    return &balloon_->GetInfo();
}

const PictureCore::ShapeInfoBase* BalloonGroupItem::GetShapeInfo() const
{
    return &balloon_->GetInfo();
}

void BalloonGroupItem::SetEnabled(bool enabled)
{
    ShapeGroupBase::SetEnabled(enabled);
    // Asks for the resulting state and not the argument, so the cursor follows what the base class
    // settled on.
    if (IsEnabled())
        balloon_->setCursor(Qt::SizeAllCursor);
    else
        balloon_->unsetCursor();
}

void BalloonGroupItem::SetOpacity(int opacity)
{
    balloon_->SetOpacity(opacity);
}

void BalloonGroupItem::SetRotation(int degrees)
{
    SetRecordAngle(degrees);
}

void BalloonGroupItem::SetPosition(const Conf::FrameInfo& frame)
{
    balloon_->ResizeBy(0);
    ShapeGroupBase::SetPosition(frame);
    // Twice the centre leaves out an even margin: bounds from (-5, -5) to (105, 55) have their
    // centre at (50, 25) and give 100 by 50.
    metrics_->SetSize(QSizeF(boundingRect().center().x() * 2, boundingRect().center().y() * 2));
}

// Gives the record its size once. A record with a size is grown around its text if it asks for
// that and otherwise left alone; one without a size gets a default from the drawing's aspect.
void BalloonGroupItem::FitBalloon()
{
    PictureCore::BalloonInfo& info = balloon_->GetInfo();
    auto& r = info.rendering;
    const Conf::FrameInfo frame = GetFrameInfo();
    const double W = frame.width;
    const double H = frame.height;
    if (!(W > 0) || !(H > 0))
        return;
    if (r.relativeWidth > 0 && r.relativeHeight > 0) {
        if (!r.fitToText)
            return;
        const int points = balloon_->AdjustablePointCount();
        // Points 0 and 1 span the text area and an optional third holds the ratio limits. Without
        // a text area the size just grows by a tenth.
        if (points < 2) {
            r.relativeWidth *= 1.1;
            r.relativeHeight *= 1.1;
        } else {
            const QRectF outer = balloon_->SvgBoundingRect();
            const QRectF inner = QRectF(balloon_->AdjustablePointPos(0), balloon_->AdjustablePointPos(1)).normalized();
            const QPointF limits = balloon_->AdjustablePointPos(2);
            QPointF k;
            const QSizeF size = FitBalloonSize(QSizeF(W * r.relativeWidth, H * r.relativeHeight), outer, inner,
                                               points > 2 ? &limits : nullptr, &k);
            if (size.isEmpty())
                return;
            r.relativeWidth = size.width() / W;
            r.relativeHeight = size.height() / H;
            // The text area's centre lands where the record's centre was.
            const double a = info.GetPosition().angle * M_PI / 180;
            const QPointF delta = inner.center() - outer.center();
            const double rx = delta.x() * std::cos(a) - delta.y() * std::sin(a);
            const double ry = delta.x() * std::sin(a) + delta.y() * std::cos(a);
            info.MoveTo(info.GetPosition().x - rx * k.x() / W, info.GetPosition().y - ry * k.y() / H);
        }
    } else {
        const QRectF own = balloon_->boundingRect();
        const double fx = own.width() / W;
        const double fy = own.height() / H;
        const double m = 4 * std::max(fx, fy);
        // A balloon without a drawing has no aspect; it keeps its record.
        if (!(m > EPSILON))
            return;
        // The larger fraction becomes a quarter: a drawing of 200 by 50 in a frame of 1000 by 500
        // has fractions 0.2 and 0.1, m is 0.8, and the record gets 0.25 and 0.125.
        r.relativeWidth = fx / m;
        r.relativeHeight = fy / m;
    }
    // Cleared before the record is stored, so that fitting it again returns early and does not
    // enlarge it twice.
    r.fitToText = false;
    balloon_->ResizeBy(0);
    boost::intrusive_ptr<IRefCountable> handle;
    GetCoreShape().UpdateShape(PictureCore::ShapeInfo(info), handle);
}

ISceneItem* CreateBalloonGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape,
                                   const PictureCore::ShapeInfo& info)
{
    // Emptiness is tested before the record is read; an empty or different record gives null.
    const auto* balloon = info.IsEmpty() ? nullptr : info->As<PictureCore::BalloonInfo>();
    return balloon ? new BalloonGroupItem(view, shape, *balloon) : nullptr;
}

} // namespace Zantro::Varnel::VarnelText
