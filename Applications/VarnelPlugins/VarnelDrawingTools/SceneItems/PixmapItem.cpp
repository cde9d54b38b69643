#include "PixmapItem.h"

#include <VarnelUtil/DrawingTools/BackgroundJob.h>
#include <VarnelUtil/DrawingTools/FramePixmap.h>
#include <VarnelUtil/DrawingTools/ScreenResample.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <QtPixmapUtil/ImageUtils.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <glog/logging.h>

#include <cmath>
#include <optional>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

// Beyond 45 degrees from upright the scale is read from the other diagonal.
constexpr double COS_45 = 0.7071067811865476;
constexpr int MIN_RESAMPLED_SIDE = 10;

boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateResizer()
{
    try {
        return Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsResizer::CLASS_ID,
                                                                             ImplNames::DEFAULT, nullptr);
    } catch (const std::exception& error) {
        // Without the resizer Qt scales the pixmap on every paint: coarser, never wrong.
        LOG(ERROR) << "The pixmap item has no resize effect: " << error.what();
        return {};
    }
}

struct ScreenCopy
{
    // Null when the resizer failed.
    QImage image;
    // The pixmap as a frame, kept while the pixmap stays: a zoom then costs the resize alone.
    boost::intrusive_ptr<Proc::IDataVideo> source;
};

// Any thread may run it: `image` and `source` are only read, and one caller at a time has the
// resizer. `image` is used only when there is no `source` yet.
ScreenCopy MakeScreenCopy(const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& resizer,
                          boost::intrusive_ptr<Proc::IDataVideo> source, const QImage& image, const QSize& target)
{
    ScreenCopy copy;
    copy.source = source ? std::move(source) : PictureUtil::ImageUtils::ImageToFrame(image);
    if (!copy.source)
        return copy;
    try {
        copy.image = Util::ImageUtils().FrameToImage(ResampleForScreen(*resizer, copy.source, target));
    } catch (const std::exception& error) {
        LOG(ERROR) << "Resampling a pixmap item failed: " << error.what();
    }
    return copy;
}

} // namespace

struct PixmapItem::Impl
{
    // What the screen copy was made of: a new pixmap or size makes it stale. A null copy of the
    // current pixmap and size means Qt paints it.
    struct Made
    {
        std::uint64_t generation = 0;
        qint64 key = 0;
        QSize target;
        double ratio = 1.0;

        bool operator==(const Made& other) const
        {
            return generation == other.generation && key == other.key && target == other.target;
        }
    };

    // A copy that comes after the item is gone is dropped.
    explicit Impl(PixmapItem& owner)
        : job([this, &owner](const Made& copyMade, const ScreenCopy& copy) { Take(owner, copyMade, copy); })
    {}

    // A copy made in the background, taken while it is still for the item's pixmap.
    void Take(PixmapItem& owner, const Made& copyMade, const ScreenCopy& copy)
    {
        const qint64 current = owner.pixmap().cacheKey();
        if (copyMade.key == current) {
            sourceFrame = copy.source;
            sourceKey = copyMade.key;
        }
        if (copyMade.generation == generation && copyMade.key == current) {
            made = copyMade;
            screenCopy = QPixmap::fromImage(copy.image);
            screenCopy.setDevicePixelRatio(made.ratio);
        }
        // The next paint shows this copy or asks for the one it now needs.
        owner.update();
    }

    QPixmap screenCopy;
    Made made;
    boost::intrusive_ptr<Proc::IDataVideo> sourceFrame;
    qint64 sourceKey = 0;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer = CreateResizer();
    // Bumped by SetPixmap, so that the same pixmap set again gets a new copy too.
    std::uint64_t generation = 1;
    bool fastPaint = false;
    std::optional<QPainterPath> hitShape;
    // The copy being made off the GUI thread, at most one at a time: it has the resizer.
    BackgroundJob<Made, ScreenCopy> job;
};

PixmapItem::PixmapItem(ISceneItem* group, const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent), SceneGraphicsItemT<QGraphicsPixmapItem>(group, parent),
      d(std::make_unique<Impl>(*this))
{
    setPixmap(pixmap);
}

PixmapItem::~PixmapItem()
{
    ReplacePixmap(*this, QPixmap());
}

void PixmapItem::SetPixmap(const QPixmap& pixmap)
{
    ++d->generation;
    d->hitShape.reset();
    ReplacePixmap(*this, pixmap);
}

void PixmapItem::SetHitShape(const QPainterPath& path)
{
    d->hitShape = path;
}

void PixmapItem::SetFastPaint(bool on)
{
    d->fastPaint = on;
}

QRectF PixmapItem::GetTransformedBoundingRect() const
{
    return transform().mapRect(boundingRect());
}

QPainterPath PixmapItem::shape() const
{
    return transform().map(d->hitShape ? *d->hitShape : QGraphicsPixmapItem::shape());
}

void PixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!scene() || d->fastPaint || !d->resizer) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QTransform t = painter->transform();
    const double diagonal = std::hypot(t.m21(), t.m22());
    const double c = diagonal > 0.0 ? t.m22() / diagonal : 1.0;
    const double s = diagonal > 0.0 ? t.m21() / diagonal : 0.0;
    const double ratio = GetPrimaryScreenPixelRatio();
    double sx = std::abs(c) < COS_45 ? -t.m12() / s : t.m11() / c;
    double sy = std::abs(c) < COS_45 ? t.m21() / s : t.m22() / c;
    sx *= ratio;
    sy *= ratio;

    const QPixmap& source = pixmap();
    const QList<QGraphicsView*> views = scene()->views();
    if ((sx == 1.0 && sy == 1.0) || source.width() < MIN_RESAMPLED_SIDE || source.height() < MIN_RESAMPLED_SIDE ||
        views.isEmpty()) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QSize target(qRound(sx * source.width()), qRound(sy * source.height()));
    const QSize viewport = views.first()->viewport()->size();
    if (sx >= 1.0 && sy >= 1.0 && target.width() > viewport.width() && target.height() > viewport.height()) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }

    const Impl::Made wanted{d->generation, source.cacheKey(), target, ratio};
    // Only the rotation stays in the painter: the copy is drawn pixel for pixel.
    const QTransform upright(c, -s, s, c, t.dx(), t.dy());
    if (!(d->made == wanted)) {
        if (std::uint64_t(source.width()) * std::uint64_t(source.height()) <= BACKGROUND_RESAMPLE_PIXELS) {
            Resample(target, ratio);
        } else {
            ResampleInBackground(target, ratio);
            if (d->made.generation != wanted.generation || d->made.key != wanted.key || d->screenCopy.isNull()) {
                QGraphicsPixmapItem::paint(painter, option, widget);
                return;
            }
            // Another zoom of the same pixmap: the last copy stretched until the new one is there.
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->setTransform(upright);
            painter->drawPixmap(QRectF(QPointF(0.0, 0.0), QSizeF(target) / ratio), d->screenCopy,
                                QRectF(d->screenCopy.rect()));
            painter->restore();
            return;
        }
    }
    if (d->screenCopy.isNull()) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setTransform(upright);
    painter->drawPixmap(0, 0, d->screenCopy);
    painter->restore();
}

void PixmapItem::Resample(const QSize& target, double ratio)
{
    const QPixmap& source = pixmap();
    // The background copy has the resizer; waited for only when a large pixmap gave way to a small one.
    d->job.Wait();
    if (d->sourceKey != source.cacheKey()) {
        d->sourceFrame.reset();
        d->sourceKey = source.cacheKey();
    }
    const ScreenCopy copy =
        MakeScreenCopy(d->resizer, d->sourceFrame, d->sourceFrame ? QImage() : source.toImage(), target);
    d->sourceFrame = copy.source;
    d->made = {d->generation, source.cacheKey(), target, ratio};
    d->screenCopy = QPixmap::fromImage(copy.image);
    d->screenCopy.setDevicePixelRatio(ratio);
}

void PixmapItem::ResampleInBackground(const QSize& target, double ratio)
{
    const QPixmap& source = pixmap();
    boost::intrusive_ptr<Proc::IDataVideo> frame = d->sourceKey == source.cacheKey() ? d->sourceFrame : nullptr;
    // The pixmap's own image, shared: a raster pixmap gives it without a copy, and painting
    // into the pixmap later detaches it.
    const QImage image = frame ? QImage() : source.toImage();
    d->job.Start({d->generation, source.cacheKey(), target, ratio},
                 [resizer = d->resizer, frame = std::move(frame), image, target] {
                     return MakeScreenCopy(resizer, frame, image, target);
                 });
}

} // namespace Zantro::Varnel::VarnelDrawingTools
