/*
 * Pairs a launching and a launched process over a local socket. LaunchSlave listens on an unused
 * channel number and passes that number and its own process id on the command line;
 * SetUpSlaveClient finds both there and connects. On both sides the client gets the channel before
 * the process id, and false reports a failure.
 */
#include "IPCManager.h"

#include "IIPCClient.h"
#include "Internal/LocalSocketChannel.h"
#include "Internal/UserFolders.h"

#include <CoreIface/IOException.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <limits>

namespace Zantro::App {

QString IPCManager::ChannelPath(const QString& id)
{
    return Internal::RuntimeFolder() + "/ZantroIPC" + id;
}

bool IPCManager::LaunchSlave(IIPCClient& client, const QString& executable, const QString& arguments, bool)
{
    QString path = QDir(QCoreApplication::applicationDirPath()).filePath(executable);
    // An empty name would resolve to the program folder itself, which exists, so it is tested
    // separately. A name not found beside the program is used as given.
    if (executable.isEmpty() || !QFileInfo::exists(path))
        path = QDir::toNativeSeparators(executable);
    if (path.isEmpty() || Internal::RuntimeFolder().isEmpty())
        return false;
    const QString workingFolder = QFileInfo(path).absolutePath();

    QString id;
    do {
        // The upper bound is exclusive, so the number has at most ten digits, as SetUpSlaveClient
        // requires.
        id = QString::number(QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max()));
    } while (QFileInfo::exists(ChannelPath(id)));
    boost::intrusive_ptr<Internal::LocalSocketChannel> channel;
    try {
        // The socket must be listening before the program starts, or its connection attempt could
        // come too early.
        channel = Internal::LocalSocketChannel::Listen(ChannelPath(id));
    } catch (const Core::IOException&) {
        return false;
    }
    client.SetCommunicationChannel(channel);

    QStringList list = QProcess::splitCommand(arguments);
    list << PIPE_ID_OPTION + id << PROCESS_ID_OPTION + QString::number(QCoreApplication::applicationPid());
    qint64 processId = 0;
    // On failure the client already holds the channel but never receives a process id.
    if (!QProcess::startDetached(path, list, workingFolder, &processId))
        return false;
    client.SetAppHandler(processId);
    return true;
}

bool IPCManager::SetUpSlaveClient(IIPCClient& client, bool)
{
    QString id;
    long long masterId = 0;
    for (const QString& argument : QCoreApplication::arguments()) {
        // "/MasterPipeId=1234" leaves "1234". The last match wins, and LaunchSlave appends its
        // options at the end, so they override the same options in the caller's arguments.
        if (argument.contains(PIPE_ID_OPTION))
            id = QString(argument).remove(PIPE_ID_OPTION);
        if (argument.contains(PROCESS_ID_OPTION))
            masterId = QString(argument).remove(PROCESS_ID_OPTION).toLongLong();
    }
    // The number becomes part of a socket path: nothing but digits may reach it.
    static const QRegularExpression decimal("^[0-9]{1,10}$");
    if (!decimal.match(id).hasMatch() || masterId <= 0)
        return false;
    boost::intrusive_ptr<Internal::LocalSocketChannel> channel;
    try {
        channel = Internal::LocalSocketChannel::Connect(ChannelPath(id));
    } catch (const Core::IOException&) {
        return false;
    }
    client.SetCommunicationChannel(channel);
    client.SetAppHandler(masterId);
    return true;
}

} // namespace Zantro::App
