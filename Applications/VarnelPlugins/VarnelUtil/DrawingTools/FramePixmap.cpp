#include "FramePixmap.h"

#include "ScreenResample.h"

#include <ProcIface/IDataVideo.h>

#include <ZQtMediaUtil/ImageUtils.h>

#include <QFutureWatcher>
#include <QImage>
#include <QPixmap>
#include <QtConcurrent>

#include <cstdint>

namespace Zantro::Varnel {

QImage ScreenImage(const Util::ImageUtils& utils, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    const QImage image = utils.FrameToImage(frame);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

struct FramePixmap::Impl
{
    Impl(const Util::ImageUtils& imageUtils, Ready whenReady) : utils(imageUtils), ready(std::move(whenReady)) {}

    Util::ImageUtils utils;
    Ready ready;
    // The watchers' parent: a job that ends after the owner finds no one to tell.
    QObject context;
    QFuture<QImage> pending;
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
    // Copies only: the job may outlive its owner.
    d->pending = QtConcurrent::run(&ScreenImage, d->utils, frame);
    auto* watcher = new QFutureWatcher<QImage>(&d->context);
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, &d->context,
                     [this, watcher, generation = d->generation] {
                         watcher->deleteLater();
                         if (generation != d->generation)
                             return;
                         QImage image = d->pending.result();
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
    d->pending = {};
}

bool FramePixmap::IsPending() const
{
    return d->isPending;
}

QImage FramePixmap::PendingImage() const
{
    return d->pending.result();
}

} // namespace Zantro::Varnel
