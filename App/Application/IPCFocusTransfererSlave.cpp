/*
 * Holds the channel to the launching program and, when asked, activates the window whose id that
 * program sends back. Instance creates the object and connects it through IPCManager, which hands
 * over the channel first and the process id second. The id starts a watcher on a pool thread,
 * which waits for that process to end or for the stop event. When the watcher finishes,
 * OnMasterDied marks the channel unusable.
 */
#include "IPCFocusTransfererSlave.h"

#include "IPCManager.h"

#include <CoreIface/IOException.h>

#include <QFutureWatcher>
#include <QThreadPool>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <glog/logging.h>

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

namespace Zantro::App {

const QString IPCFocusTransfererSlave::APPLICATION_CLOSE_MESSAGE = "applicationClosed";
const QString IPCFocusTransfererSlave::RETURN_YES = "yes";
const QString IPCFocusTransfererSlave::RETURN_NO = "no";

namespace {

// Filled only once Instance has made the object, so that Shutdown can look for it without creating
// it.
std::atomic<IPCFocusTransfererSlave*> instance{nullptr};

bool ProcessRuns(long long pid)
{
    // Signal 0 sends nothing and only tests that the process exists; EPERM also means that it
    // exists. Zero and negative ids are kept out because kill would take them as process groups.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

struct IPCFocusTransfererSlave::Impl
{
    RefCountImpl refCount;
    boost::intrusive_ptr<Core::IDataChannel> channel;
    // Atomic because the watcher reads it on a pool thread.
    std::atomic<long long> master{0};
    // Nothing reads this counter, so after one write it stays readable, and a watcher started
    // later also stops at its first poll.
    int stopEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    QFuture<bool> watcherTask;
    QFutureWatcher<bool> watcher;
    bool channelUsable = false;
    bool channelSet = false;
    bool focusGiven = false;
};

IPCFocusTransfererSlave::IPCFocusTransfererSlave() : d(std::make_unique<Impl>())
{
    connect(&d->watcher, &QFutureWatcher<bool>::finished, this, &IPCFocusTransfererSlave::OnMasterDied);
}

IPCFocusTransfererSlave::~IPCFocusTransfererSlave()
{
    // The watcher uses this object and polls the descriptor, so it must have ended before the
    // descriptor is closed.
    StopWatcher();
    if (d->stopEvent >= 0)
        close(d->stopEvent);
}

IPCFocusTransfererSlave& IPCFocusTransfererSlave::Instance()
{
    // Made once and never freed: it may be asked for until the very end of the process. The
    // reference held here keeps Release from ever destroying it.
    static IPCFocusTransfererSlave* const created = [] {
        auto* slave = new IPCFocusTransfererSlave;
        slave->AddRef();
        instance = slave;
        return slave;
    }();
    // A failed connection is tried again at each call. channelSet stays true after ChannelClosed,
    // so a channel once received is not replaced here.
    if (!created->d->channelSet)
        IPCManager::SetUpSlaveClient(*created, false);
    return *created;
}

void IPCFocusTransfererSlave::Shutdown()
{
    if (IPCFocusTransfererSlave* slave = instance.load())
        slave->StopWatcher();
}

void IPCFocusTransfererSlave::StopWatcher()
{
    if (d->stopEvent >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(d->stopEvent, &one, sizeof(one));
    }
    // Returns at once when no watcher was ever started.
    d->watcherTask.waitForFinished();
}

void IPCFocusTransfererSlave::SetCommunicationChannel(boost::intrusive_ptr<Core::IDataChannel> channel)
{
    d->channel = std::move(channel);
    d->channelUsable = true;
    d->channelSet = true;
}

void IPCFocusTransfererSlave::SetAppHandler(long long handle)
{
    d->master = handle;
    d->watcherTask = QtConcurrent::run(QThreadPool::globalInstance(), [this]() { return RunningProcessesWatcher(); });
    if (d->watcher.future() != d->watcherTask)
        d->watcher.setFuture(d->watcherTask);
}

bool IPCFocusTransfererSlave::RunningProcessesWatcher()
{
    const long long master = d->master;
    if (master <= 0)
        return false;
    // The descriptor becomes readable when the process ends. A negative result, as on a kernel
    // without this call, selects the timed polling below.
    const int processFd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(master), 0));
    std::vector<pollfd> waits{{d->stopEvent, POLLIN, 0}};
    if (processFd >= 0)
        waits.push_back({processFd, POLLIN, 0});
    // Without a process descriptor the master is looked at a few times a second.
    while (ProcessRuns(master)) {
        // A positive result means that the master ended or a stop was asked for; a timeout or an
        // interrupted call goes back to ProcessRuns.
        const int ready = poll(waits.data(), waits.size(), processFd >= 0 ? -1 : 250);
        if (ready > 0)
            break;
        if (ready < 0 && errno != EINTR)
            break;
    }
    if (processFd >= 0)
        close(processFd);
    // The value carries nothing; only the end of the task counts.
    return false;
}

void IPCFocusTransfererSlave::OnMasterDied()
{
    // Reached after a requested stop too, so the channel then counts as unusable even if the
    // master still runs.
    d->channelUsable = false;
}

void IPCFocusTransfererSlave::ChannelClosed()
{
    d->channel.reset();
}

bool IPCFocusTransfererSlave::IsChannelUsable() const
{
    return d->channel && d->channelUsable;
}

void IPCFocusTransfererSlave::GiveFocusToParent()
{
    if (d->focusGiven)
        return;
    // Set before anything can fail, so the launching program is asked at most once.
    d->focusGiven = true;
    if (!IsChannelUsable())
        return;
    try {
        const QByteArray message = APPLICATION_CLOSE_MESSAGE.toLatin1();
        d->channel->Write(message.constData(), static_cast<std::size_t>(message.size()));
        // The size has to be fetched first: it allocates the buffer, and LocalSocketChannel
        // accepts a Read of exactly that size only.
        QByteArray reply(static_cast<int>(d->channel->GetNextMessageSize()), '\0');
        d->channel->Read(reply.data(), static_cast<std::size_t>(reply.size()));
        const QStringList parts = QString::fromUtf8(reply).split('=');
        bool isNumber = false;
        // A reply "yes=4194311" gives window 4194311. Any other first part, a missing second part
        // or a text that is not a decimal number activates nothing.
        const WId window = parts.size() > 1 && parts[0] == RETURN_YES ? parts[1].toULongLong(&isNumber) : 0;
        if (isNumber && window != 0) {
            std::unique_ptr<QWindow> foreign(QWindow::fromWinId(window));
            if (foreign)
                foreign->requestActivate();
        }
    } catch (const Core::IOException& error) {
        LOG(WARNING) << "The launching program gave no window to return to: " << error.what();
    }
    // The exchange is over, with or without a window, so the watcher is told to end.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(d->stopEvent, &one, sizeof(one));
}

unsigned int IPCFocusTransfererSlave::AddRef() const
{
    return d->refCount.AddRefImpl();
}

unsigned int IPCFocusTransfererSlave::GetRefCount() const
{
    return d->refCount.GetRefCountImpl();
}

unsigned int IPCFocusTransfererSlave::Release() const
{
    const unsigned int left = d->refCount.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

} // namespace Zantro::App
