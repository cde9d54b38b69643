#pragma once

#include <QObject>

class QSocketNotifier;

namespace Zantro::Varnel {

// Turns SIGTERM and SIGINT into the application's own quit request on the GUI thread, so a
// signal ends the program through the path that saves the session. One per process.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent);
    ~TerminationSignals() override;

private:
    void OnSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace Zantro::Varnel
