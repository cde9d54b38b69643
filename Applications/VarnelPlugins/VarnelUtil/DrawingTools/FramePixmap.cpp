#include "FramePixmap.h"

#include "ScreenResample.h"

#include <ProcIface/IDataVideo.h>

#include <ZQtMediaUtil/ImageUtils.h>

#include <QFutureWatcher>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPixmap>
#include <QThreadPool>
#include <QtConcurrent>

#include <cstdint>
#include <memory>

namespace Zantro::Varnel {

QImage ScreenImage(const Util::ImageUtils& utils, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    const QImage image = utils.FrameToImage(frame);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

void ReplacePixmap(QGraphicsPixmapItem& item, const QPixmap& pixmap)
{
    QPixmap previous = item.pixmap();
    item.setPixmap(pixmap);
    if (std::uint64_t(previous.width()) * std::uint64_t(previous.height()) <= BACKGROUND_RESAMPLE_PIXELS)
        return;
    // A raster pixmap's image shares its pixels: the pixmap goes here, the pixels on the pool,
    // moved all the way so that no copy stays behind on this thread.
    QImage pixels = previous.toImage();
    previous = QPixmap();
    QThreadPool::globalInstance()->start([pixels = std::move(pixels)]() mutable { pixels = QImage(); });
}

struct FramePixmap::Impl
{
    Impl(const Util::ImageUtils& imageUtils, Ready whenReady) : utils(imageUtils), ready(std::move(whenReady)) {}

    Util::ImageUtils utils;
    Ready ready;
    // The watchers' parent: a job that ends after the owner finds no one to tell.
    QObject context;
    // The job writes its image here rather than into its future, whose result store the watcher
    // would go on sharing: a shared image would be copied whole when the pixmap takes it.
    std::shared_ptr<QImage> made;
    QFuture<void> pending;
    bool isPending = false;
    // Bumped by each request, so that only the newest job's image is taken.
    std::uint64_t generation = 0;
};

FramePixmap::FramePixmap(const Util::ImageUtils& utils, Ready ready)
    : d(std::make_unique<Impl>(utils, std::move(ready)))
{}

FramePixmap::~FramePixmap() = default;

void FramePixmap::Make(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    Drop();
    if (!frame) {
        d->ready(QPixmap());
        return;
    }
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    if (std::uint64_t(info.width) * info.height <= BACKGROUND_RESAMPLE_PIXELS) {
        d->ready(d->utils.FrameToPixmap(frame));
        return;
    }
    d->isPending = true;
    d->made = std::make_shared<QImage>();
    // Copies only: the job may outlive its owner.
    d->pending = QtConcurrent::run([utils = d->utils, frame, made = d->made] { *made = ScreenImage(utils, frame); });
    auto* watcher = new QFutureWatcher<void>(&d->context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, &d->context,
                     [this, watcher, generation = d->generation] {
                         watcher->deleteLater();
                         if (generation != d->generation)
                             return;
                         QImage image = std::move(*d->made);
                         d->made.reset();
                         d->pending = {};
                         d->isPending = false;
                         d->ready(QPixmap::fromImage(std::move(image)));
                     });
    watcher->setFuture(d->pending);
}

void FramePixmap::Drop()
{
    ++d->generation;
    d->isPending = false;
    d->made.reset();
    d->pending = {};
}

bool FramePixmap::IsPending() const
{
    return d->isPending;
}

QImage FramePixmap::PendingImage() const
{
    d->pending.waitForFinished();
    return *d->made;
}

} // namespace Zantro::Varnel
