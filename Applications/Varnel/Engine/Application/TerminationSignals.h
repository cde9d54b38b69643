#pragma once

#include <QObject>

class QSocketNotifier;

namespace Zantro::Varnel {

// Turns SIGTERM and SIGINT into the end of the event loops on the GUI thread, without a prompt:
// the program then ends as after a quit, and the main window saves the session as it goes.
// One per process.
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
