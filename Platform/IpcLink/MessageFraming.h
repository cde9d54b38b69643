#pragma once

#include <IpcLink/IpcLinkExport.h>

#include <QByteArray>

#include <optional>

namespace Zantro::App {

// Messages travel as a 4-byte big-endian length followed by that many bytes, so two messages
// never run together and a reader knows where one ends.
class IPCLINK_EXPORT MessageFraming
{
public:
    explicit MessageFraming(int maxMessageSize);

    QByteArray Frame(const QByteArray& message) const;
    // Applies to the messages not read yet.
    void SetMaxMessageSize(int maxMessageSize) { maxMessageSize_ = maxMessageSize; }

    // Appends received bytes; Next then hands out each complete message in order.
    void Append(const QByteArray& bytes);
    std::optional<QByteArray> Next();
    // A length beyond the limit was announced: the stream cannot be trusted any more.
    bool IsBroken() const { return broken_; }

private:
    int maxMessageSize_;
    QByteArray buffer_;
    bool broken_ = false;
};

} // namespace Zantro::App
