#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <glog/logging.h>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Zantro::Varnel {

namespace {

// A handler may only write to a descriptor; the GUI thread reads the other end.
int signalPipe[2] = {-1, -1};

extern "C" void WriteSignal(int number)
{
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        LOG(ERROR) << "Cannot watch termination signals";
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::OnSignal);
    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::OnSignal()
{
    char byte = 0;
    if (::read(signalPipe[1], &byte, 1) != 1)
        return;
    LOG(INFO) << "Signal " << static_cast<int>(byte) << " received, saving the session and quitting";
    // Nobody is there to answer a prompt: every event loop ends at once, and the main window
    // keeps the edits in the session as it goes.
    QCoreApplication::exit(0);
}

} // namespace Zantro::Varnel
