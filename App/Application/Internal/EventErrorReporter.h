#pragma once

#include <PictureCore/ICoreEventHandler.h>

#include <QObject>

namespace Zantro::App::Internal {

// Reports a failure that escaped event delivery: through the connector event the program names
// when it listens to it, else in an error box. Reports run later on the GUI thread, never inside
// the delivery that failed.
class EventErrorReporter : public QObject
{
    Q_OBJECT

public:
    explicit EventErrorReporter(QObject* parent);

    // The connector id of the program's failure event; empty: every report shows its box.
    void SetConnectorId(const QString& id);

    // Any thread.
    void Report(boost::exception_ptr error, const QString& text);

signals:
    void throwError(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private:
    void Show(const boost::exception_ptr& error, const QString& text);

    QString connectorId_;
    bool reporting_ = false;
};

} // namespace Zantro::App::Internal
