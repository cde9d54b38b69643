/*
 * Keeps a photo scaled to cover a collage cell, together with the point of the scaled image that
 * sits at the cell's middle. Update and SetCellRect store new input, render the image again where
 * needed and then fit the centre to it; that order matters because the centre is measured in
 * pixels of the rendered image. The operations that propose a placement work on a copy of the held
 * one, while MoveCenter changes the held centre directly. Clamped is the shared rule that keeps
 * the cell's window within the image.
 */
#include "CollageImageHelper.h"

#include <ConfIface/ImplNames.h>
#include <Paramstore/SettingsResizer.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <cmath>
#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage {

ICollageImageHelper::~ICollageImageHelper() = default;

namespace {

constexpr int COLLAGE_TOOL_ID = 25;

double RoundHalfAway(double value)
{
    return std::round(value);
}

} // namespace

struct CollageImageHelper::Impl
{
    // The centre in here counts pixels of the scaled image below, not of the source photo, so it
    // has to be converted whenever the image changes size.
    PictureCore::TranscalableImageInfo placement{COLLAGE_TOOL_ID};
    QRectF cell;
    QImage image;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer;
    QColor background;
    Frame source;

    QPointF Centre() const { return {placement.centerX, placement.centerY}; }
    void SetCentre(const QPointF& c)
    {
        placement.centerX = c.x();
        placement.centerY = c.y();
    }
};

CollageImageHelper::CollageImageHelper() : d(std::make_unique<Impl>())
{
    d->resizer = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsResizer::CLASS_ID,
                                                                               ImplNames::DEFAULT);
    if (!d->resizer)
        throw std::runtime_error("The resizer that collage cells need is not available");
}

CollageImageHelper::~CollageImageHelper() = default;

Conf::FrameInfo CollageImageHelper::CoverSize(std::uint32_t width, std::uint32_t height, const QRectF& cell,
                                              double scaling)
{
    // A zero size tells the callers that there is nothing to render, and the test keeps the
    // divisions below from dividing by zero.
    if (width == 0 || height == 0 || cell.height() <= 0)
        return Conf::FrameInfo(0, 0);
    // The larger of the two side ratios wins, so both sides reach the cell. A 400 x 200 photo in a
    // 100 x 100 cell gets the factor 0.5 and becomes 200 x 100; with scaling 1.5 it becomes 300 x
    // 150. Fractions of a pixel are dropped.
    const double factor =
        cell.width() / cell.height() > double(width) / height ? cell.width() / width : cell.height() / height;
    const double s = scaling * factor;
    return Conf::FrameInfo(std::uint32_t(width * s), std::uint32_t(height * s));
}

PictureCore::TranscalableImageInfo& CollageImageHelper::GetInfo()
{
    return d->placement;
}

const PictureCore::TranscalableImageInfo& CollageImageHelper::GetInfo() const
{
    return d->placement;
}

const PictureCore::TranscalableImageInfo& CollageImageHelper::GetImageInfo() const
{
    return d->placement;
}

bool CollageImageHelper::HasImage() const
{
    return bool(d->source);
}

QRectF CollageImageHelper::GetCellRect() const
{
    return d->cell;
}

QRectF CollageImageHelper::GetImageRect() const
{
    return QRectF(d->image.rect());
}

QImage CollageImageHelper::GetImage() const
{
    return d->image;
}

Frame& CollageImageHelper::GetFrame()
{
    return d->source;
}

QImage CollageImageHelper::RenderImage(const QRectF& cell) const
{
    // Without a photo the result is a transparent image of the cell's size, so the image rectangle
    // still has a usable size for the centre arithmetic.
    if (!d->source) {
        QImage empty(qRound(cell.width()), qRound(cell.height()), QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }
    // The resizer reads its input and hands back a new frame, so a copy sharing the pixels
    // keeps the held photo as it is without copying all of it.
    Frame copy = d->source->Clone(Proc::IDataVideo::CLONE_SHARED);
    const Conf::FrameInfo& info = copy->GetFrameInfo();
    const Conf::FrameInfo size = CoverSize(info.width, info.height, cell, d->placement.scaling);
    // A very small result can be cut down to zero pixels on one side; the caller then gets a null
    // image and the resizer isn't run.
    if (size.width == 0 || size.height == 0)
        return QImage();
    Proc::SettingsResizer settings;
    settings.SetOutputFrameInfo(Conf::FrameInfo(size.width, size.height, 1, 1));
    settings.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    settings.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
    d->resizer->SetSettings(settings);
    d->resizer->Process(copy);
    return Util::ImageUtils().FrameToImage(copy);
}

// A window of the cell's size around the centre stays inside the image.
QPointF CollageImageHelper::Clamped(QPointF centre, const QRectF& image) const
{
    // With a cell 100 wide and an image 200 wide, x may lie between 50 and 150, so 170 becomes
    // 150. Only a coordinate that has to move is rounded. If the image is narrower than the cell,
    // the lower limit is tested first and wins for a centre below it.
    const double halfW = d->cell.width() / 2, halfH = d->cell.height() / 2;
    if (centre.x() < halfW)
        centre.setX(RoundHalfAway(halfW));
    else if (centre.x() > image.width() - halfW)
        centre.setX(RoundHalfAway(image.width() - halfW));
    if (centre.y() < halfH)
        centre.setY(RoundHalfAway(halfH));
    else if (centre.y() > image.height() - halfH)
        centre.setY(RoundHalfAway(image.height() - halfH));
    return centre;
}

// Proposes the placement for a new photo without rendering it: the held scaling stays and the
// centre goes to the middle of the size the photo will cover, (100, 50) for 200 x 100. The frame
// must not be null.
PictureCore::TranscalableImageInfo CollageImageHelper::MakeInfoForFrame(const Frame& frame) const
{
    PictureCore::TranscalableImageInfo info = d->placement;
    info.rendering.ResetImageModifications();
    const Conf::FrameInfo& source = frame->GetFrameInfo();
    const Conf::FrameInfo size = CoverSize(source.width, source.height, d->cell, info.scaling);
    const QPoint centre = QRectF(0, 0, size.width, size.height).center().toPoint();
    info.centerX = centre.x();
    info.centerY = centre.y();
    return info;
}

// Scales the centre with the image and clamps it to the predicted image size. With a 100 x 100
// cell, going from scaling 1.5 to 1 shrinks a 300 x 150 image to 200 x 100; the centre (250, 100)
// becomes (167, 67) and is clamped to (150, 50). The held scaling is the divisor and must not be
// zero.
QPointF CollageImageHelper::GetCenterForScale(double scaling) const
{
    const double ratio = scaling / d->placement.scaling;
    const QPointF centre(RoundHalfAway(d->placement.centerX * ratio), RoundHalfAway(d->placement.centerY * ratio));
    const QRectF image = GetImageRect();
    return Clamped(centre, QRectF(image.left(), image.top(), image.width() * ratio, image.height() * ratio));
}

PictureCore::TranscalableImageInfo CollageImageHelper::MakeScaledInfo(double scaling) const
{
    PictureCore::TranscalableImageInfo info = d->placement;
    const QPointF centre = GetCenterForScale(scaling);
    info.scaling = scaling;
    info.centerX = centre.x();
    info.centerY = centre.y();
    return info;
}

PictureCore::TranscalableImageInfo CollageImageHelper::MakeRotatedInfo(bool clockwise) const
{
    // The angle is 90 degrees for clockwise and -90 otherwise; with y pointing down, a positive
    // angle turns clockwise.
    const double a = ((clockwise ? 180 : 0) - 90) * M_PI / 180;
    const double w = d->image.width(), h = d->image.height();
    const auto turn = [a](QPointF p) {
        return QPointF(p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a));
    };
    double mx = 0, my = 0;
    bool first = true;
    // The turned corners land partly at negative coordinates, so their minimum gives the shift
    // back to a zero origin. For a 200 x 100 image and the centre (150, 50), a clockwise turn
    // gives (-50, 150) and the minimum (-100, 0), so the new centre is (50, 150).
    for (const QPointF& corner : {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h), d->Centre()}) {
        const QPointF p = turn(corner);
        mx = first ? p.x() : std::min(mx, p.x());
        my = first ? p.y() : std::min(my, p.y());
        first = false;
    }
    PictureCore::TranscalableImageInfo info = d->placement;
    const QPointF centre = turn(d->Centre()) - QPointF(mx, my);
    info.centerX = centre.x();
    info.centerY = centre.y();
    return info;
}

PictureCore::TranscalableImageInfo CollageImageHelper::MakeFlippedInfo(bool horizontal) const
{
    const QPointF c = d->Centre();
    const double w = d->image.width(), h = d->image.height();
    // Mirrors one coordinate and leaves the other: in an image 200 wide, x 150 becomes 50.
    const QPointF centre = Clamped(horizontal ? QPointF(w - c.x(), c.y()) : QPointF(c.x(), h - c.y()), GetImageRect());
    PictureCore::TranscalableImageInfo info = d->placement;
    info.centerX = centre.x();
    info.centerY = centre.y();
    return info;
}

void CollageImageHelper::MoveCenter(const QPointF& delta)
{
    // The delta is subtracted because moving the photo right brings a point further left to the
    // cell's middle: a drag of 10 takes x from 100 to 90.
    d->SetCentre(Clamped(d->Centre() - delta, GetImageRect()));
}

void CollageImageHelper::Update(const PictureCore::TranscalableImageInfo& info, const Frame& frame, bool frameChanged)
{
    d->placement.SetId(info.GetId());
    d->placement.SetPresent(info.IsPresent());
    d->placement.SetVisible(info.IsVisible());
    d->placement.cellIndex = info.cellIndex;
    // An absent or hidden shape updates just its identity, flags and cell index; the last image,
    // scaling and centre stay.
    if (!info.IsPresent() || !info.IsVisible())
        return;
    bool changed = false;
    if (std::abs(d->placement.scaling - info.scaling) >= 1e-7) {
        d->placement.scaling = info.scaling;
        changed = true;
    }
    if (frameChanged)
        d->source = frame;
    // RenderImage reads the held scaling and source, so both are stored before this, and the
    // centre is clamped afterwards against the new image.
    if (changed || frameChanged)
        d->image = RenderImage(d->cell);
    d->SetCentre(Clamped(QPointF(info.centerX, info.centerY), GetImageRect()));
    // A default centre overrides the one just clamped and puts the middle of the image in the
    // cell.
    if (d->placement.rendering.IsDefaultCenter())
        d->SetCentre(QRectF(d->image.rect()).center().toPoint());
}

void CollageImageHelper::SetCellRect(const QRectF& cell, const QColor& background)
{
    const bool changed = cell != d->cell || background != d->background;
    d->cell = cell;
    d->background = background;
    if (!changed)
        return;
    const QRectF before = GetImageRect();
    d->image = RenderImage(d->cell);
    const QRectF after = GetImageRect();
    if (after == before && std::abs(after.width() - after.height()) >= 1e-7)
        return;
    // There was no earlier image whose centre could be carried over, and its zero width would be
    // the divisor below.
    if (before.width() <= 0)
        return;
    // Keeps the same part of the photo in the middle: when the image grows from 200 to 300 wide, x
    // 100 becomes 150. One factor serves both axes because covering keeps the photo's proportions,
    // and the clamp already uses the new cell.
    const double k = after.width() / before.width();
    d->SetCentre(
        Clamped(QPointF(RoundHalfAway(d->placement.centerX * k), RoundHalfAway(d->placement.centerY * k)), after));
}

} // namespace Zantro::Varnel::VarnelCollage
