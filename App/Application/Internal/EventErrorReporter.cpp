/*
 * Takes failures from any thread and shows them later on the thread of this object. Report queues
 * a call to Show, which emits throwError if something is connected to it and opens an error box
 * otherwise.
 */
#include "EventErrorReporter.h"

#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QMetaMethod>

#include <glog/logging.h>

namespace Zantro::App::Internal {

EventErrorReporter::EventErrorReporter(QObject* parent) : QObject(parent) {}

void EventErrorReporter::SetConnectorId(const QString& id)
{
    // The old id is needed to unregister, so this comes before the assignment.
    if (!connectorId_.isEmpty())
        Util::ObjectsConnector::UnregisterEmitter(connectorId_, this, &EventErrorReporter::throwError);
    connectorId_ = id;
    if (!connectorId_.isEmpty())
        Util::ObjectsConnector::RegisterEmitter(connectorId_, this, &EventErrorReporter::throwError);
}

void EventErrorReporter::Report(boost::exception_ptr error, const QString& text)
{
    // The lambda copies its arguments because they must outlive the caller. With this object as
    // context, the call is dropped if the reporter is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, error, text]() { Show(error, text); }, Qt::QueuedConnection);
}

void EventErrorReporter::Show(const boost::exception_ptr& error, const QString& text)
{
    // A report that fails again while shown is only logged, so reports never loop.
    if (reporting_)
        return;
    reporting_ = true;
    try {
        // Real connections decide, not the id.
        if (isSignalConnected(QMetaMethod::fromSignal(&EventErrorReporter::throwError))) {
            emit throwError(PictureCore::ICoreEventHandler::ThrowEvent(error, "", {}));
        } else {
            Util::AlertBox box(Util::AlertBox::Error, tr("Error"),
                               tr("An error has occurred. The program goes on; please save your work.") + "\n\n" + text,
                               QMessageBox::Ok);
            box.Exec();
        }
    } catch (...) {
        LOG(ERROR) << "The report of a failed event failed too";
    }
    reporting_ = false;
}

} // namespace Zantro::App::Internal
