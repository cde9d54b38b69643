#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <IpcLink/MessageFraming.h>

namespace Zantro::Fuzz {

int FuzzMessageFraming(const std::uint8_t* data, std::size_t size)
{
    constexpr int LIMIT = 4096;
    const QByteArray bytes = Bytes(data, size);

    // The bytes as a received stream, cut into chunks of 1 to 16 bytes as its own bytes say.
    App::MessageFraming reader(LIMIT);
    int at = 0;
    while (at < bytes.size()) {
        const int chunk = 1 + (static_cast<unsigned char>(bytes[at]) & 15);
        reader.Append(bytes.mid(at, chunk));
        at += chunk;
        while (const auto message = reader.Next())
            Check(message->size() <= LIMIT, "a message beyond the limit was handed out");
    }

    // The bytes as one message: framed and read back whole, or refused when too long.
    App::MessageFraming writer(LIMIT);
    App::MessageFraming back(LIMIT);
    back.Append(writer.Frame(bytes));
    const auto message = back.Next();
    if (bytes.size() <= LIMIT)
        Check(message && *message == bytes && !back.Next(), "a framed message does not read back");
    else
        Check(!message && back.IsBroken(), "a message beyond the limit was read");
    return 0;
}

} // namespace Zantro::Fuzz
