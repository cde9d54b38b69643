#include "PixmapItem.h"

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

#include <algorithm>
#include <cmath>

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

} // namespace

struct PixmapItem::Impl
{
    QPixmap screenCopy;
    // The pixmap as a frame, kept while the pixmap stays: a zoom then costs the resize alone.
    boost::intrusive_ptr<Proc::IDataVideo> sourceFrame;
    qint64 sourceKey = 0;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer = CreateResizer();
    bool pixmapChanged = false;
    bool fastPaint = false;
};

PixmapItem::PixmapItem(ISceneItem* group, const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent), SceneGraphicsItemT<QGraphicsPixmapItem>(group, parent), d(std::make_unique<Impl>())
{
    setPixmap(pixmap);
}

PixmapItem::~PixmapItem() = default;

void PixmapItem::SetPixmap(const QPixmap& pixmap)
{
    d->pixmapChanged = true;
    setPixmap(pixmap);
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
    return transform().map(QGraphicsPixmapItem::shape());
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

    if ((d->pixmapChanged || d->screenCopy.size() != target) && !Resample(target, ratio)) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    painter->save();
    // Only the rotation stays in the painter: the copy is drawn pixel for pixel.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setTransform(QTransform(c, -s, s, c, t.dx(), t.dy()));
    painter->drawPixmap(0, 0, d->screenCopy);
    painter->restore();
}

bool PixmapItem::Resample(const QSize& target, double ratio)
{
    d->pixmapChanged = false;
    const QPixmap& source = pixmap();
    if (!d->sourceFrame || d->sourceKey != source.cacheKey()) {
        d->sourceFrame = PictureUtil::ImageUtils::ImageToFrame(source.toImage());
        d->sourceKey = source.cacheKey();
    }
    if (!d->sourceFrame)
        return false;
    Proc::SettingsResizer settings;
    settings.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    const Conf::FrameInfo& info = d->sourceFrame->GetFrameInfo();
    settings.SetOutputFrameInfo(Conf::FrameInfo(std::uint32_t(std::max(1, target.width())),
                                                std::uint32_t(std::max(1, target.height())), info.aspectNum,
                                                info.aspectDen));
    settings.SetOddWidthAllowed(true);
    settings.SetOddHeightAllowed(true);
    settings.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
    try {
        // A view: the resizer replaces it and leaves the source frame as it is.
        boost::intrusive_ptr<Proc::IDataVideo> frame = d->sourceFrame->Clone(Proc::IDataVideo::CLONE_VIEW);
        d->resizer->SetSettings(settings);
        d->resizer->Process(frame);
        d->screenCopy = Util::ImageUtils().FrameToPixmap(frame);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Resampling a pixmap item failed: " << error.what();
        d->screenCopy = QPixmap();
        return false;
    }
    d->screenCopy.setDevicePixelRatio(ratio);
    return !d->screenCopy.isNull();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
