/*
 * Turns messages into length-prefixed frames and cuts a received byte stream back into messages,
 * keeping an incomplete tail in the buffer until more bytes arrive.
 */
#include "MessageFraming.h"

#include <QtEndian>

namespace Zantro::App {
namespace {
constexpr int HEADER_SIZE = 4;
}

MessageFraming::MessageFraming(int maxMessageSize) : maxMessageSize_(maxMessageSize) {}

QByteArray MessageFraming::Frame(const QByteArray& message) const
{
    QByteArray frame(HEADER_SIZE, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(message.size()), frame.data());
    return frame + message;
}

void MessageFraming::Append(const QByteArray& bytes)
{
    if (!broken_)
        buffer_ += bytes;
}

std::optional<QByteArray> MessageFraming::Next()
{
    if (broken_ || buffer_.size() < HEADER_SIZE)
        return std::nullopt;
    const quint32 size = qFromBigEndian<quint32>(buffer_.constData());
    // Compared unsigned, before the casts to int below: with a non-negative limit, an announced
    // 0xffffffff stops here and never becomes a negative size. The stream stays broken, and Append
    // ignores what follows.
    if (size > static_cast<quint32>(maxMessageSize_)) {
        broken_ = true;
        buffer_.clear();
        return std::nullopt;
    }
    if (buffer_.size() - HEADER_SIZE < static_cast<int>(size))
        return std::nullopt;
    QByteArray message = buffer_.mid(HEADER_SIZE, static_cast<int>(size));
    buffer_.remove(0, HEADER_SIZE + static_cast<int>(size));
    return message;
}

} // namespace Zantro::App
