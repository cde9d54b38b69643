#include <IpcProtocol/IpcProtocol.h>

#include <IpcProtocol/IpcProtocolEvents.h>

#include <CoreIface/EventHandlerList.h>

#include <glog/logging.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace Zantro::App {

namespace {

const QString OPEN_BRACKET = QStringLiteral("<");
const QString SEPARATOR = QStringLiteral(":");
const QString CLOSE_BRACKET = QStringLiteral(">");

const QString ADD_FILES = QStringLiteral("ADD_FILES");
const QString AVAILABLE_STATE = QStringLiteral("AVAILABLE_STATE");
const QString LOCALES_CHANGED = QStringLiteral("LOCALES_CHANGED");
const QString OPEN_PROJECT = QStringLiteral("OPEN_PROJECT");
const QString PREPARE_TO_CAPTURE = QStringLiteral("PREPARE_TO_CAPTURE");
const QString REQUEST_AVAILABILITY = QStringLiteral("REQUEST_AVAILABILITY");
const QString SWITCH_PRESET_TAB = QStringLiteral("SWITCH_PRESET_TAB");

// Not a command: the flag word that may close the argument of "ADD_FILES".
const QString PREVENT_SWITCH_TAB = QStringLiteral("PREVENT_SWITCH_TAB");

constexpr int RAW_MESSAGE_LOG_LEVEL = 30;

// The argument of a whole-message match of "<command:" + argument + ">", read in one pass.
// Only the bytes before the first zero byte form the message.
std::optional<QByteArray> ExtractArgument(const QByteArray& head, const QByteArray& message)
{
    if (message.size() > IpcProtocol::MAX_MESSAGE_SIZE)
        return std::nullopt;
    const int zero = message.indexOf('\0');
    const QByteArray subject = zero < 0 ? message : message.left(zero);
    if (subject.size() <= head.size() || !subject.startsWith(head) || !subject.endsWith('>'))
        return std::nullopt;
    QByteArray argument = subject.mid(head.size(), subject.size() - head.size() - 1);
    if (argument.contains('\n') || argument.contains('\r'))
        return std::nullopt;
    return argument;
}

const QChar LIST_SEPARATOR = QLatin1Char(';');
constexpr int LOGGED_MESSAGE_PREFIX = 80;

// The exact inverse of AddFiles: only ":PREVENT_SWITCH_TAB" with its colon is the flag, nothing
// is trimmed, an empty argument is an empty list, and a closing ";" (which the builder adds when
// the last path itself ends like the flag) ends the list.
QStringList DecodeFileList(const QString& argument, bool& preventSwitchTab)
{
    const QString flag = SEPARATOR + PREVENT_SWITCH_TAB;
    preventSwitchTab = argument.endsWith(flag);
    QString files = preventSwitchTab ? argument.left(argument.size() - flag.size()) : argument;
    if (files.endsWith(LIST_SEPARATOR))
        files.chop(1);
    if (files.isEmpty())
        return {};
    return files.split(LIST_SEPARATOR, Qt::KeepEmptyParts);
}

bool CanCarryFileName(const QString& path)
{
    return !path.contains(LIST_SEPARATOR) && !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r')) &&
           !path.contains(QChar(0));
}

// Keeps outside text on one short log line.
std::string ForLog(QString text, int limit = -1)
{
    const bool cut = limit >= 0 && text.size() > limit;
    if (cut)
        text.truncate(limit);
    return (text.replace(QLatin1Char('\n'), QLatin1String("\\n"))
                .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                .replace(QChar(0), QLatin1String("\\0")) +
            (cut ? QStringLiteral("...") : QString()))
        .toStdString();
}

// Malformed messages come from peers, as many as they like: a burst of them is logged, then
// nothing until the minute is over, when one line tells how many were left out.
class MalformedMessageLog
{
public:
    static constexpr int BURST = 10;
    static constexpr std::chrono::seconds WINDOW{60};

    // Whether this message is logged.
    bool Admit()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        if (logged_ == 0 || now - windowStart_ >= WINDOW) {
            if (skipped_ > 0)
                LOG(WARNING) << skipped_ << " more malformed messages from sibling applications were not logged";
            windowStart_ = now;
            logged_ = 0;
            skipped_ = 0;
        }
        if (logged_ < BURST) {
            ++logged_;
            return true;
        }
        if (skipped_++ == 0)
            LOG(WARNING) << "Further malformed messages from sibling applications are not logged for a minute";
        return false;
    }

    void Forget()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        logged_ = 0;
        skipped_ = 0;
    }

private:
    std::mutex mutex_;
    std::chrono::steady_clock::time_point windowStart_;
    int logged_ = 0;
    std::uint64_t skipped_ = 0;
};

MalformedMessageLog& MalformedMessages()
{
    static MalformedMessageLog log;
    return log;
}

} // namespace

class IpcProtocol::Handlers : public Core::EventHandlerList<IpcProtocolEvents, Core::SyncExecutePolicy>
{};

IpcProtocol::IpcProtocol() : handlers_(std::make_unique<Handlers>()) {}

IpcProtocol::~IpcProtocol() = default;

void IpcProtocol::RegisterEventHandler(IpcProtocolEvents* handler)
{
    handlers_->RegisterEventHandler(handler);
}

void IpcProtocol::UnregisterEventHandler(IpcProtocolEvents* handler)
{
    handlers_->UnregisterEventHandler(handler);
}

void IpcProtocol::NewApplication(const QString& name)
{
    handlers_->Publish(&IpcProtocolEvents::OnNewApplication, name);
}

void IpcProtocol::ApplicationQuit(const QString& name)
{
    handlers_->Publish(&IpcProtocolEvents::OnApplicationQuit, name);
}

void IpcProtocol::ParseMessageAndExecCallBack(const QString&, const QByteArray& message)
{
    VLOG(RAW_MESSAGE_LOG_LEVEL) << ForLog(QString::fromUtf8(message.left(4 * LOGGED_MESSAGE_PREFIX)),
                                          LOGGED_MESSAGE_PREFIX);

    struct Reader
    {
        const QString& command;
        // Null for "ADD_FILES", whose argument is decoded into a file list.
        void (IpcProtocolEvents::*handler)(const QString&);
    };
    // The order is part of the protocol: a message goes to the first command that reads it.
    static const Reader readers[] = {
        {LOCALES_CHANGED, &IpcProtocolEvents::OnChangedLocale},
        {REQUEST_AVAILABILITY, &IpcProtocolEvents::OnRequestAvailability},
        {AVAILABLE_STATE, &IpcProtocolEvents::OnAvailableState},
        {OPEN_PROJECT, &IpcProtocolEvents::OnOpenProject},
        {ADD_FILES, nullptr},
        {PREPARE_TO_CAPTURE, &IpcProtocolEvents::OnPrepareToCapture},
        {SWITCH_PRESET_TAB, &IpcProtocolEvents::OnSwitchPresetsTab},
    };
    for (const Reader& reader : readers) {
        QString argument;
        if (!ParsingMessage(reader.command, message, argument))
            continue;
        if (reader.handler) {
            handlers_->Publish(reader.handler, argument);
        } else {
            bool preventSwitchTab = false;
            const QStringList paths = DecodeFileList(argument, preventSwitchTab);
            handlers_->Publish(&IpcProtocolEvents::OnAddFiles, paths, preventSwitchTab);
        }
        return;
    }
    handlers_->Publish(&IpcProtocolEvents::OnErrorMessage, message);
}

QByteArray IpcProtocol::Command(const QString& name, const QString& argument)
{
    return (OPEN_BRACKET + name + SEPARATOR + argument + CLOSE_BRACKET).toUtf8();
}

void IpcProtocol::ForgetMalformedMessages()
{
    MalformedMessages().Forget();
}

bool IpcProtocol::ParsingMessage(const QString& command, const QByteArray& message, QString& argument)
{
    const QByteArray head = (OPEN_BRACKET + command).toUtf8();
    if (!message.startsWith(head))
        return false;
    const std::optional<QByteArray> value = ExtractArgument(head + SEPARATOR.toUtf8(), message);
    if (!value) {
        if (MalformedMessages().Admit())
            LOG(ERROR) << "Zantro::App::IpcProtocol::ParsingMessage: Cannot parsing command (command, message) "
                       << command.toStdString() << " , "
                       << ForLog(QString::fromUtf8(message.left(4 * LOGGED_MESSAGE_PREFIX)), LOGGED_MESSAGE_PREFIX);
        return false;
    }
    argument = QString::fromUtf8(*value);
    return true;
}

QByteArray IpcProtocol::AddFiles(const QStringList& paths, bool preventSwitchTab)
{
    QStringList sent;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        if (!CanCarryFileName(path)) {
            LOG(ERROR) << "A file name that holds \";\", a line break or a zero cannot be sent to another application: "
                       << ForLog(path);
            continue;
        }
        sent.append(path);
    }
    QString argument = sent.join(LIST_SEPARATOR);
    // Without the flag, a last path that ends like it is closed by ";" so that it reads back whole.
    if (!preventSwitchTab && argument.endsWith(SEPARATOR + PREVENT_SWITCH_TAB))
        argument += LIST_SEPARATOR;
    if (preventSwitchTab)
        argument += SEPARATOR + PREVENT_SWITCH_TAB;
    return Command(ADD_FILES, argument);
}

QByteArray IpcProtocol::AvailableState(const QString& state)
{
    return Command(AVAILABLE_STATE, state);
}

QByteArray IpcProtocol::ChangeLocale(const QString& locale)
{
    return Command(LOCALES_CHANGED, locale);
}

QByteArray IpcProtocol::OpenProject(const QString& project)
{
    return Command(OPEN_PROJECT, project);
}

QByteArray IpcProtocol::PrepareToStartCapture(const QString& argument)
{
    return Command(PREPARE_TO_CAPTURE, argument);
}

QByteArray IpcProtocol::RequestAvailability(const QString& argument)
{
    return Command(REQUEST_AVAILABILITY, argument);
}

QByteArray IpcProtocol::SwitchPresetTab(const QString& tab)
{
    return Command(SWITCH_PRESET_TAB, tab);
}

} // namespace Zantro::App
