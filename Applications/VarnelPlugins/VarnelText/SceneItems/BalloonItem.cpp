/*
 * Draws a speech balloon from an SVG preset and keeps its pixel size in step with a record that
 * stores sizes as fractions of the group's frame. A record arrives through SetShapeInfo, which
 * reloads the preset if its name changed, recolours the SVG and then sizes it. The resize methods
 * turn the fractions into pixels, adjust them and pass them to SetSvgSize, which writes the new
 * fractions back. The frame is asked of the group each time and is never cached here.
 */
#include "BalloonItem.h"

#include "TextToolConstants.h"

#include <VarnelUtil/DrawingTools/IShapeGroup.h>

#include <SvgRender/TinySvgItem.h>

#include <ConfIface/FrameInfo.h>

#include <glog/logging.h>

#include <QFile>

#include <cmath>

namespace Zantro::Varnel::VarnelText {

namespace {

constexpr double EPSILON = 1e-5;

bool IsUnsized(double relative)
{
    return std::abs(relative + 1) <= EPSILON;
}

} // namespace

QString LoadBalloonSvg(const std::string& name)
{
    // The name comes from records of projects and the clipboard; only the shipped shapes load.
    const QString preset = QString::fromStdString(name);
    // The check must come before the name is put into the resource path, so that an unknown name
    // never reaches QFile.
    if (!BalloonNames.contains(preset))
        return QString();
    QFile file(BalloonResourcePath.arg(preset));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Holds the SVG item by value, so it is destroyed with the record; the destructor of BalloonItem
// must take it out of the group first.
struct BalloonItem::Record
{
    explicit Record(const PictureCore::BalloonInfo& record)
        : svg(LoadBalloonSvg(record.presetName)), info(record), loadedName(record.presetName)
    {}

    SvgRender::TinySvgItem svg;
    PictureCore::BalloonInfo info;
    // The preset whose SVG is loaded. It is kept apart from info.presetName because GetInfo() lets
    // callers edit the record in place.
    std::string loadedName;
};

BalloonItem::BalloonItem(const PictureCore::BalloonInfo& info, ISceneItem* group, QGraphicsItem* parent)
    : QGraphicsItemGroup(parent), SceneItem(group), d(std::make_unique<Record>(info))
{
    d->svg.setAcceptHoverEvents(false);
    addToGroup(&d->svg);
}

BalloonItem::~BalloonItem()
{
    // The SVG item belongs to the record, not to the item tree.
    removeFromGroup(&d->svg);
}

QRectF BalloonItem::boundingRect() const
{
    // If either fraction is still -1, the product with the frame would be negative, so the SVG's
    // own rectangle stands in.
    const auto& r = d->info.rendering;
    if (IsUnsized(r.relativeWidth) || IsUnsized(r.relativeHeight))
        return d->svg.boundingRect();
    const QSizeF frame = Frame();
    return QRectF(0, 0, frame.width() * r.relativeWidth, frame.height() * r.relativeHeight);
}

IGraphicsItem* BalloonItem::ToGraphicsItem()
{
    return this;
}

const IGraphicsItem* BalloonItem::ToGraphicsItem() const
{
    return this;
}

QGraphicsItem* BalloonItem::GetGraphics()
{
    return this;
}

const QGraphicsItem* BalloonItem::GetGraphics() const
{
    return this;
}

void BalloonItem::SetShapeInfo(const PictureCore::ShapeInfoBase& info)
{
    // A caller may pass this item's own record after editing it through GetInfo(); it is then
    // applied without being copied onto itself.
    if (&info != &d->info && !d->info.Assign(info)) {
        LOG(ERROR) << "A balloon item was given a record of type " << info.GetType();
        return;
    }
    prepareGeometryChange();
    const bool changed = d->info.presetName != d->loadedName;
    d->loadedName = d->info.presetName;
    if (changed)
        d->svg.setContent(LoadBalloonSvg(d->loadedName));
    // The lowest byte is red, then green, blue and opacity: 0x80FF0000 gives pure blue at opacity
    // 128.
    const std::uint32_t fill = d->info.rendering.fillColor;
    d->svg.setFillColor(QColor(int(fill & 0xFF), int((fill >> 8) & 0xFF), int((fill >> 16) & 0xFF)));
    d->svg.setFillOpacity(int(fill >> 24));
    d->svg.setContent(d->svg.toSvgText());
    const QSizeF frame = Frame();
    SetSvgSize(frame.width() * d->info.rendering.relativeWidth, frame.height() * d->info.rendering.relativeHeight);
}

const PictureCore::ShapeInfoBase* BalloonItem::GetShapeInfo() const
{
    return &d->info;
}

void BalloonItem::ResizeBy(double delta)
{
    const auto& r = d->info.rendering;
    const QSizeF frame = Frame();
    const double w = frame.width() * r.relativeWidth;
    const double h = frame.height() * r.relativeHeight;
    // An unsized or empty balloon has no aspect to keep; it keeps its size.
    if (!(w > EPSILON) || !(h > EPSILON) || !std::isfinite(delta)) {
        SetSvgSize(w, h);
        return;
    }
    // With a = h / w the diagonal is w * sqrt(a * a + 1), so this width lengthens it by 2 * delta.
    // For 300 x 400 and delta 25, the width grows by 50 / (5 / 3) = 30 to 330, the height becomes
    // 440 and the diagonal goes from 500 to 550.
    const double a = h / w;
    const double width = 2 * delta / std::sqrt(a * a + 1) + w;
    if (width > EPSILON)
        SetSvgSize(width, width * a);
}

void BalloonItem::SetOpacity(int value)
{
    // Only the record changes here. The value is cut to one byte, so 256 becomes 0.
    std::uint32_t& fill = d->info.rendering.fillColor;
    fill = (fill & 0x00FFFFFFu) | (std::uint32_t(value & 0xFF) << 24);
}

PictureCore::BalloonInfo& BalloonItem::GetInfo()
{
    return d->info;
}

int BalloonItem::AdjustablePointCount() const
{
    return d->svg.adjustablePointCount();
}

QPointF BalloonItem::AdjustablePointPos(int index) const
{
    return d->svg.adjustablePointPos(index);
}

QRectF BalloonItem::SvgBoundingRect() const
{
    return d->svg.boundingRect();
}

void BalloonItem::ResizeByDelta(double dw, double dh)
{
    const auto& r = d->info.rendering;
    const QSizeF frame = Frame();
    SetSvgSize(frame.width() * r.relativeWidth + dw, frame.height() * r.relativeHeight + dh);
}

void BalloonItem::SetSvgSize(double width, double height)
{
    prepareGeometryChange();
    const QTransform t = d->svg.transform();
    // The item's transform scales the SVG as well, so its scale is divided out: 200 pixels at a
    // scale of 2 need an SVG width of 100.
    d->svg.setSize(width / t.m11(), height / t.m22());
    const QSizeF frame = Frame();
    // A frame of no size, or a request that the SVG refuses, keeps the record's size.
    if (frame.width() > 0 && frame.height() > 0 && width > 0 && height > 0 && std::isfinite(width) &&
        std::isfinite(height)) {
        d->info.rendering.relativeWidth = width / frame.width();
        d->info.rendering.relativeHeight = height / frame.height();
    }
}

// Empty when there is no group, as after ForgetGroup(), or when the group is not a shape group.
QSizeF BalloonItem::Frame() const
{
    const ISceneItem* group = GetGroupItem();
    const IShapeGroup* shapeGroup = group ? group->ToShapeGroup() : nullptr;
    if (!shapeGroup)
        return {};
    const Conf::FrameInfo frame = shapeGroup->GetFrameInfo();
    return QSizeF(frame.width, frame.height);
}

ISceneItem* CreateBalloonItem(const PictureCore::ShapeInfo& info, ISceneItem* parent)
{
    const auto* balloon = info.IsEmpty() ? nullptr : info->As<PictureCore::BalloonInfo>();
    if (!balloon)
        return nullptr;
    auto* item = new BalloonItem(*balloon, parent, nullptr);
    // The constructor only loads the SVG; colour and size are applied by this call.
    item->SetShapeInfo(*balloon);
    return item;
}

} // namespace Zantro::Varnel::VarnelText
