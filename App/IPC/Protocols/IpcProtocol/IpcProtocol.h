#pragma once

#include <IpcProtocol/IpcProtocolExport.h>

#include <IpcLink/IIpcMessageHandler.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace Zantro::App {

class IpcProtocolEvents;

// The messages exchanged with sibling applications: the UTF-8 text "<COMMAND:argument>", with no
// escaping. The builders return the bytes to send; ParseMessageAndExecCallBack reads one received
// message and calls the matching handler of every registered IpcProtocolEvents. Protocols with
// commands of their own derive from this class, build and read them with Command and
// ParsingMessage, and hand every message they do not recognise to the base.
class IPCPROTOCOL_EXPORT IpcProtocol : public IIpcMessageHandler
{
public:
    // Longer messages are refused unread; give it to the link that carries the messages.
    static constexpr int MAX_MESSAGE_SIZE = 8 * 1024 * 1024;

    IpcProtocol();
    IpcProtocol(const IpcProtocol&) = delete;
    IpcProtocol& operator=(const IpcProtocol&) = delete;
    ~IpcProtocol() override;

    // Handlers are not owned; each is listed once, in registration order.
    virtual void RegisterEventHandler(IpcProtocolEvents* handler);
    virtual void UnregisterEventHandler(IpcProtocolEvents* handler);
    // `sender` names the peer; the commands of this class do not use it.
    void ParseMessageAndExecCallBack(const QString& sender, const QByteArray& message) override;

    // Tell every handler that the peer application `name` appeared or left; nothing is sent.
    void NewApplication(const QString& name) override;
    void ApplicationQuit(const QString& name) override;

    // "ADD_FILES": the non-empty paths joined by ";", then ":PREVENT_SWITCH_TAB" when asked; without
    // the flag, a last path that ends in ":PREVENT_SWITCH_TAB" is closed by ";". Every list reads
    // back exactly. A path holding ";", a line break or a zero cannot be carried; it is logged
    // and left out.
    static QByteArray AddFiles(const QStringList& paths, bool preventSwitchTab);
    static QByteArray AvailableState(const QString& state);
    static QByteArray ChangeLocale(const QString& locale);
    static QByteArray OpenProject(const QString& project);
    static QByteArray PrepareToStartCapture(const QString& argument);
    static QByteArray RequestAvailability(const QString& argument);
    static QByteArray SwitchPresetTab(const QString& tab);

protected:
    // The bytes of "<name:argument>"; nothing is checked or escaped.
    static QByteArray Command(const QString& name, const QString& argument);
    // True when `message` is exactly one well-formed message of `command`: it starts with
    // "<command:", ends with ">" (bytes after a zero byte do not count) and holds no line break.
    // The argument runs to the last ">", so it may hold ":", "<" and ">" itself. On false,
    // `argument` is left as it was; a message that starts with "<command" but is malformed is
    // logged on one line with a short prefix of it, the first ten of a minute only (a line tells
    // how many more were left out).
    static bool ParsingMessage(const QString& command, const QByteArray& message, QString& argument);
    // Starts the minute of that log afresh, as if no malformed message had come yet.
    static void ForgetMalformedMessages();

private:
    class Handlers;
    std::unique_ptr<Handlers> handlers_;
};

} // namespace Zantro::App
