#pragma once

#include <Application/ApplicationExport.h>

class QString;

namespace Zantro::App {

class IIPCClient;

// Starts a program with a private message channel to it, over a per-user local socket in the
// user's runtime folder. Reads on the channel always wait a bounded time and take messages of a
// bounded size, whatever channelFlag asks, so a silent peer can never hang its partner.
class APPLICATION_EXPORT IPCManager
{
public:
    static constexpr const char* PIPE_ID_OPTION = "/MasterPipeId=";
    static constexpr const char* PROCESS_ID_OPTION = "/ProcessId=";

    // executable is looked up beside the running program first; arguments are split as a shell
    // would and passed as a list, followed by the two options of the channel.
    static bool LaunchSlave(IIPCClient& client, const QString& executable, const QString& arguments, bool channelFlag);
    // The launched side: connects to the channel its command line names. Only a decimal channel
    // number is accepted.
    static bool SetUpSlaveClient(IIPCClient& client, bool channelFlag);

    // The socket of channel number id.
    static QString ChannelPath(const QString& id);
};

} // namespace Zantro::App
