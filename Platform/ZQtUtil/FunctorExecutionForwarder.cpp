#include "FunctorExecutionForwarder.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <atomic>
#include <mutex>

namespace Zantro::Util {
namespace {

void RunGuarded(const FunctorExecutionForwarder::Functor& functor)
{
    try {
        functor();
    } catch (const boost::exception& e) {
        LOG(ERROR) << "Forwarded call failed: " << boost::diagnostic_information(e);
    } catch (const std::exception& e) {
        LOG(ERROR) << "Forwarded call failed: " << e.what();
    } catch (...) {
        LOG(ERROR) << "Forwarded call failed with an unknown exception";
    }
}

} // namespace

struct FunctorExecutionForwarder::Impl
{
    std::mutex mutex; // keeps Forward and destruction apart
    std::atomic<bool> alive{true};
    // Lives on the constructing thread; the queued calls run there and die with it.
    QObject* context = nullptr;
    // How many functors are running (a modal loop inside one runs the next); any of them may
    // destroy the forwarder.
    int dispatching = 0;
};

FunctorExecutionForwarder::FunctorExecutionForwarder() : d(std::make_shared<Impl>())
{
    d->context = new QObject;
}

FunctorExecutionForwarder::~FunctorExecutionForwarder()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->alive = false;
    }
    QObject* context = d->context;
    if (context->thread() == QThread::currentThread() && d->dispatching == 0) {
        // Deleting the context also deletes its pending calls and the functors they hold.
        delete context;
    } else {
        // Not now (another thread, or inside one of its own functors): the context goes later on
        // its own thread, and the state its calls read lives until then.
        std::shared_ptr<Impl> keep = d;
        QObject::connect(context, &QObject::destroyed, [keep] {});
        context->deleteLater();
    }
}

void FunctorExecutionForwarder::Forward(Functor functor) const
{
    if (!functor)
        return;
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->alive)
        return;
    Impl* impl = d.get();
    QMetaObject::invokeMethod(
        d->context,
        [impl, functor = std::move(functor)] {
            if (!impl->alive.load())
                return;
            ++impl->dispatching;
            RunGuarded(functor);
            --impl->dispatching;
        },
        Qt::QueuedConnection);
}

} // namespace Zantro::Util
