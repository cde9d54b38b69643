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
#include <mutex>
#include <utility>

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

namespace {

// One frame's conversion, shared with the pool. It takes its frame when it starts, so a job
// superseded before that converts nothing, and a superseded one drops its image where it ran.
struct Conversion
{
    explicit Conversion(boost::intrusive_ptr<Proc::IDataVideo> toConvert) : frame(std::move(toConvert)) {}

    void Run(const Util::ImageUtils& utils)
    {
        boost::intrusive_ptr<Proc::IDataVideo> taken;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            taken = std::move(frame);
        }
        if (!taken)
            return;
        QImage image = ScreenImage(utils, taken);
        // The frame goes back to its owner before anything else is done.
        taken.reset();
        const std::lock_guard<std::mutex> lock(mutex);
        if (wanted) {
            made = std::move(image);
            done = true;
        }
    }

    // Lets the frame go now if the job has not taken it; an image made after this is dropped.
    void Supersede()
    {
        boost::intrusive_ptr<Proc::IDataVideo> released;
        const std::lock_guard<std::mutex> lock(mutex);
        wanted = false;
        released = std::move(frame);
    }

    bool IsDone()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return done;
    }

    std::mutex mutex;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    // Written here rather than into a future's result store, which the watcher would go on
    // sharing: a shared image would be copied whole when the pixmap takes it.
    QImage made;
    bool wanted = true;
    bool done = false;
};

} // namespace

// One conversion at a time: a 24 MP one holds its frame and fresh pages for a good part of a
// second, and a drag asks for frames faster than that. A newer request replaces one waiting.
struct FramePixmap::Impl
{
    Impl(const Util::ImageUtils& imageUtils, Ready whenReady) : utils(imageUtils), ready(std::move(whenReady))
    {
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &watcher, [this] { Ended(); });
    }

    ~Impl()
    {
        if (newest)
            newest->Supersede();
    }

    void Start(const std::shared_ptr<Conversion>& conversion)
    {
        running = conversion;
        // Copies only: the job may outlive its owner.
        watcher.setFuture(QtConcurrent::run([utils = utils, conversion] { conversion->Run(utils); }));
    }

    void Ended()
    {
        const bool ranNewest = running == newest;
        running.reset();
        if (!newest)
            return;
        if (!ranNewest && !newest->IsDone()) {
            Start(newest);
            return;
        }
        QImage image;
        {
            const std::lock_guard<std::mutex> lock(newest->mutex);
            image = std::move(newest->made);
        }
        newest.reset();
        ready(QPixmap::fromImage(std::move(image)));
    }

    Util::ImageUtils utils;
    Ready ready;
    // The conversion of the frame asked for last, not yet delivered; it runs or waits for `running`.
    std::shared_ptr<Conversion> newest;
    std::shared_ptr<Conversion> running;
    // Destroyed with the owner, so that a job that ends after it finds no one to tell.
    QFutureWatcher<void> watcher;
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
    d->newest = std::make_shared<Conversion>(frame);
    if (!d->running)
        d->Start(d->newest);
}

void FramePixmap::Drop()
{
    if (!d->newest)
        return;
    d->newest->Supersede();
    d->newest.reset();
}

bool FramePixmap::IsPending() const
{
    return bool(d->newest);
}

QImage FramePixmap::PendingImage() const
{
    // Needed now: made here if it still waits for an older job, else waited for.
    if (d->running == d->newest)
        d->watcher.waitForFinished();
    else
        d->newest->Run(d->utils);
    const std::lock_guard<std::mutex> lock(d->newest->mutex);
    return d->newest->made;
}

} // namespace Zantro::Varnel
