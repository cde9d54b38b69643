#include "WandClicks.h"

#include <VarnelUtil/DrawingTools/Constants/ErrorMessages.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <CoreIface/Exception.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <boost/exception_ptr.hpp>

#include <algorithm>

namespace Zantro::Varnel::VarnelObjectRemove {

// The application's input passes through it while clicks are queued.
class WandClicks::InputHold final : public QObject
{
public:
    explicit InputHold(WandClicks& clicks) : QObject(&clicks), clicks_(clicks)
    {
        setObjectName(QStringLiteral("wandClicksInputHold"));
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHold() override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        clicks_.Hold(watched, event);
        return false;
    }

private:
    WandClicks& clicks_;
};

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
    if (!hold_ && QCoreApplication::instance())
        hold_ = new InputHold(*this);
    worker_.start([this, job = std::move(job)] {
        const auto ran = qScopeGuard([this] {
            if (--pending_ == 0)
                QMetaObject::invokeMethod(
                    this, [this] { Drained(); }, Qt::QueuedConnection);
        });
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
    Wait();
}

void WandClicks::Wait()
{
    const QScopedValueRollback<bool> settling(settling_, true);
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    // The window paints meanwhile; the user's input stays in its queue and comes after, in its
    // order: a Ctrl+Z comes as a Ctrl press, then a Z press.
    QEventLoop landed;
    Post([&landed] { QMetaObject::invokeMethod(&landed, &QEventLoop::quit, Qt::QueuedConnection); });
    landed.exec(QEventLoop::ExcludeUserInputEvents);
}

void WandClicks::Hold(QObject* watched, QEvent* event)
{
    if (pending_ == 0 || settling_)
        return;
    switch (event->type()) {
    case QEvent::KeyPress:
    // A shortcut (Ctrl+Z) fires from its override, before any key press.
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        break;
    // The user closing a window (it may ask about the changes) or dropping a file on it.
    case QEvent::Close:
    case QEvent::Drop:
        if (!event->spontaneous())
            return;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A right press on the canvas asks whether it lies inside the selection.
        if (OnCanvas(watched) && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
            return;
        break;
    default:
        return;
    }
    Wait();
}

bool WandClicks::OnCanvas(const QObject* watched) const
{
    const QList<QGraphicsView*> views = static_cast<const QGraphicsScene*>(parent())->views();
    return std::any_of(views.begin(), views.end(),
                       [watched](const QGraphicsView* view) { return view->viewport() == watched; });
}

void WandClicks::Drained()
{
    if (pending_ != 0 || !hold_)
        return;
    // Later: this may run inside the hold's own filter, waiting.
    QCoreApplication::instance()->removeEventFilter(hold_);
    hold_->deleteLater();
    hold_ = nullptr;
}

} // namespace Zantro::Varnel::VarnelObjectRemove
