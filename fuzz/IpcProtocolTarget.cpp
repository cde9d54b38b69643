/*
 * Tests the protocol in both directions with one input. The raw bytes are first parsed as a
 * message, then a file list derived from them is built into a message and parsed again. LastFiles
 * records what the second parse delivers, for comparison with what was built.
 */
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <IpcProtocol/IpcProtocol.h>
#include <IpcProtocol/IpcProtocolEvents.h>

#include <QStringList>

namespace Zantro::Fuzz {
namespace {

class LastFiles : public App::IpcProtocolEvents
{
public:
    void OnAddFiles(const QStringList& paths, bool preventSwitchTab) override
    {
        files = paths;
        flag = preventSwitchTab;
        ++calls;
    }
    QStringList files;
    bool flag = false;
    int calls = 0;
};

} // namespace

int FuzzIpcProtocol(const std::uint8_t* data, std::size_t size)
{
    App::IpcProtocol protocol;
    LastFiles events;
    protocol.RegisterEventHandler(&events);
    const QByteArray bytes = Bytes(data, size);
    protocol.ParseMessageAndExecCallBack(QStringLiteral("fuzz"), bytes);

    // The same bytes as a list of paths, one a line, the first byte choosing the flag.
    const bool flag = size > 0 && (data[0] & 1) != 0;
    // For the bytes "1a\nb" the first byte, 0x31, is odd and sets the flag; the paths are "a" and
    // "b".
    QStringList paths;
    for (const QByteArray& line : bytes.mid(size > 0 ? 1 : 0).split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (!path.isEmpty() && !path.contains(';') && !path.contains('\r') && !path.contains(QChar(0)))
            paths << path;
    }
    // The first parse may already have delivered a file list, which must not count below.
    events.calls = 0;
    protocol.ParseMessageAndExecCallBack(QStringLiteral("fuzz"), App::IpcProtocol::AddFiles(paths, flag));
    Check(events.calls == 1, "a built file list is not read as one");
    Check(events.files == paths && events.flag == flag, "a file list does not read back as built");
    protocol.UnregisterEventHandler(&events);
    return 0;
}

} // namespace Zantro::Fuzz
