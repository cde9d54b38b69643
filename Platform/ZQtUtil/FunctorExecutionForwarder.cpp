#include "FunctorExecutionForwarder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <atomic>
#include <mutex>

namespace Zantro::Util {
namespace {

const QEvent::Type FunctorEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class FunctorEvent : public QEvent
{
public:
    explicit FunctorEvent(FunctorExecutionForwarder::Functor functor)
        : QEvent(FunctorEventType), functor(std::move(functor))
    {}
    FunctorExecutionForwarder::Functor functor;
};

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

// Lives on the constructing thread and receives the posted functors there.
class Target : public QObject
{
public:
    explicit Target(const std::atomic<bool>& alive) : alive_(alive) {}

    bool event(QEvent* event) override
    {
        if (event->type() != FunctorEventType)
            return QObject::event(event);
        if (alive_.load()) {
            ++dispatching;
            RunGuarded(static_cast<FunctorEvent*>(event)->functor);
            --dispatching;
        }
        return true;
    }

    // How many functors are running (a modal loop inside one runs the next); any of them may
    // destroy the forwarder that owns this target.
    int dispatching = 0;

private:
    const std::atomic<bool>& alive_;
};

} // namespace

struct FunctorExecutionForwarder::Impl
{
    std::mutex mutex; // keeps Forward and destruction apart
    std::atomic<bool> alive{true};
    Target* target = nullptr;
};

FunctorExecutionForwarder::FunctorExecutionForwarder() : impl_(std::make_shared<Impl>())
{
    impl_->target = new Target(impl_->alive);
}

FunctorExecutionForwarder::~FunctorExecutionForwarder()
{
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->alive = false;
    }
    Target* target = impl_->target;
    if (target->thread() == QThread::currentThread() && target->dispatching == 0) {
        // Deleting the receiver also deletes its pending events and the functors they hold.
        delete target;
    } else {
        // Not now (another thread, or inside one of its own functors): the target goes later on
        // its own thread, and the flag it reads lives until then.
        std::shared_ptr<Impl> keep = impl_;
        QObject::connect(target, &QObject::destroyed, [keep] {});
        target->deleteLater();
    }
}

void FunctorExecutionForwarder::Forward(Functor functor) const
{
    if (!functor)
        return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (!impl_->alive)
        return;
    QCoreApplication::postEvent(impl_->target, new FunctorEvent(std::move(functor)));
}

} // namespace Zantro::Util
