// Event delivery of the application object: held-back timers during drags, touch scrolling of
// scroll areas, the splash on activation, and failures that escape a handler.
#include "Application.h"

#include "Internal/ApplicationData.h"

#include "GestureScroller.h"
#include "Internal/EventErrorReporter.h"

#include <Splash/ISplash.h>

#include <QAbstractScrollArea>
#include <QMetaEnum>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception_ptr.hpp>

#include <glog/logging.h>

#include <atomic>
#include <typeinfo>

namespace Zantro::App {

namespace {

// Shared by all calls of notify(), which Qt also makes for objects living in other threads, hence
// the atomics. A press sets the first flag, a move while it is set starts a drag, and a release
// clears both.
std::atomic<bool> mouseButtonDown{false};
std::atomic<bool> dragInProgress{false};

std::string Describe(QObject* receiver, QEvent* event, const std::string& details)
{
    const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
    // Null for a type outside Qt's enumeration, such as a program's own event; the text then ends
    // after "QEvent::".
    const char* typeName = types.valueToKey(event->type());
    std::string text = "Exception has been caught in event processing\n";
    text += "\tReceiver: " + std::string(receiver ? typeid(*receiver).name() : "<NULL>") + "\n";
    text += "\tEvent class: " + std::string(typeid(*event).name()) +
            ". Event type: QEvent::" + (typeName ? typeName : "") + "\n";
    text += "\tException details: " + details;
    return text;
}

} // namespace

// Every event passes here before delivery, so the work ahead of the try block must stay cheap and
// must not throw: only the delivery itself is guarded.
bool Application::notify(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Timer:
        // The event is dropped, not queued. The class is compared by name through the meta-object,
        // so its type need not be known here.
        if (dragInProgress && receiver && qstrcmp(receiver->metaObject()->className(), "WebCore::SharedTimerQt") == 0)
            return false;
        break;
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it has to count as a button going
    // down as well.
    case QEvent::MouseButtonDblClick:
        mouseButtonDown = true;
        break;
    case QEvent::MouseButtonRelease:
        dragInProgress = false;
        mouseButtonDown = false;
        break;
    case QEvent::MouseMove:
        if (mouseButtonDown)
            dragInProgress = true;
        break;
    default:
        break;
    }

    if (event->type() == QEvent::Show) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(receiver)) {
            // A widget can be shown many times, and this keeps it to one scroller. The search
            // covers direct children only, so that the scroller of a nested scroll area is not
            // taken for this one's.
            if (!area->findChild<Gesture::Scroller*>(QString(), Qt::FindDirectChildrenOnly))
                new Gesture::Scroller(area);
        }
    }
    // Applies only until Start() has run, which hides the splash itself.
    if (event->type() == QEvent::ApplicationStateChange && !d->started && applicationState() == Qt::ApplicationActive &&
        d->splash)
        d->splash->Hide();

    // A failure in one handler must not end the program and lose the user's edits: it is logged
    // and reported, and the event counts as not handled.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportEventException(receiver, event, boost::diagnostic_information(error));
    } catch (...) {
        ReportEventException(receiver, event, boost::current_exception_diagnostic_information());
    }
    return false;
}

// Call it only from inside a catch block: boost::current_exception() returns the exception being
// handled there and would be empty elsewhere.
void Application::ReportEventException(QObject* receiver, QEvent* event, const std::string& details)
{
    const std::string text = Describe(receiver, event, details);
    LOG(ERROR) << text;
    d->errorReporter->Report(boost::current_exception(), QString::fromStdString(details));
}

} // namespace Zantro::App
