#include "WandClicks.h"

#include <VarnelUtil/DrawingTools/Constants/ErrorMessages.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <CoreIface/Exception.h>
#include <CoreIface/IProgressController.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <boost/exception_ptr.hpp>

#include <algorithm>

namespace Zantro::Varnel::VarnelObjectRemove {

WandClicks& WandClicks::Of(QGraphicsScene& scene)
{
    if (auto* found = scene.findChild<WandClicks*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new WandClicks(scene);
}

WandClicks::WandClicks(QGraphicsScene& scene) : QObject(&scene)
{
    // One thread: the clicks land in the order they came.
    worker_.setMaxThreadCount(1);
    // Kept between clicks: a new thread each time would only cost.
    worker_.setExpiryTimeout(-1);
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this, &WandClicks::throwEvent,
                                            false);
}

WandClicks::~WandClicks()
{
    Finish();
}

void WandClicks::Post(std::function<void()> job)
{
    ++pending_;
    worker_.start([this, job = std::move(job)] {
        const auto ran = qScopeGuard([this] { --pending_; });
        try {
            job();
        } catch (...) {
            // The cause goes to the log; the user is told that the click selected nothing.
            CurrentFailure("A wand click");
            const PictureCore::ICoreEventHandler::ThrowEvent failure(
                boost::copy_exception(Exception() << TagDescription(ErrorMessages::UNLUCKY_SELECTION)), {}, {});
            QMetaObject::invokeMethod(
                this, [this, failure] { emit throwEvent(failure); }, Qt::QueuedConnection);
        }
    });
}

void WandClicks::Finish()
{
    worker_.waitForDone();
}

void WandClicks::Settle()
{
    if (pending_ == 0 || settling_)
        return;
    const QScopedValueRollback<bool> settling(settling_, true);
    RunLongOperation(nullptr, [this] { Finish(); });
}

bool WandClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (pending_ == 0 || settling_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    // A shortcut (Ctrl+Z) fires from its override, before any key press.
    case QEvent::ShortcutOverride:
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (OnCanvas(watched))
            return false;
        break;
    default:
        return false;
    }
    // The window paints meanwhile; the input waits in its queue, none of it dropped: a Ctrl+Z
    // comes as a Ctrl press, then a Z press.
    const QScopedValueRollback<bool> settling(settling_, true);
    QEventLoop landed;
    Post([&landed] { QMetaObject::invokeMethod(&landed, &QEventLoop::quit, Qt::QueuedConnection); });
    landed.exec(QEventLoop::ExcludeUserInputEvents);
    return false;
}

bool WandClicks::OnCanvas(const QObject* watched) const
{
    const QList<QGraphicsView*> views = static_cast<const QGraphicsScene*>(parent())->views();
    return std::any_of(views.begin(), views.end(),
                       [watched](const QGraphicsView* view) { return view->viewport() == watched; });
}

} // namespace Zantro::Varnel::VarnelObjectRemove
