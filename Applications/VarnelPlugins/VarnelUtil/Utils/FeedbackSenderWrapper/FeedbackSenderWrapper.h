#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QString>

#include <functional>

namespace Zantro::Feedback {
struct FeedbackPacket;
}

namespace Zantro::Varnel {

// A comment with the address to answer to.
class VARNELUTIL_EXPORT IFeedbackSender
{
public:
    // Told once whether the comment was delivered, on the GUI thread.
    using Delivered = std::function<void(bool delivered)>;

    virtual ~IFeedbackSender() = default;
    virtual void Send(const QString& email, const QString& comment, Delivered delivered) = 0;
};

// A net-promoter vote from 0 to 10 with an optional comment.
class VARNELUTIL_EXPORT INPSSender
{
public:
    virtual ~INPSSender() = default;
    virtual void Send(int value, const QString& comment) = 0;
};

// Sends user feedback and survey votes; each call returns at once and its outcome is logged,
// never the user's address or text, and told to the feedback's caller. A delivered comment with an address sets the
// product setting "FEEDBACK_WAS_LEFT". The wrapper may go before its requests end. GUI thread.
class VARNELUTIL_EXPORT FeedbackSenderWrapper : public QObject, public IFeedbackSender, public INPSSender
{
public:
    FeedbackSenderWrapper();
    ~FeedbackSenderWrapper() override;

    void Send(const QString& email, const QString& comment, Delivered delivered) override;
    void Send(int value, const QString& comment) override;

private:
    using Callback = std::function<void(bool success)>;
    static void SendFeedback(const Feedback::FeedbackPacket& packet, Callback callback);
    static void SendNPS(int value, Callback callback);
};

} // namespace Zantro::Varnel
