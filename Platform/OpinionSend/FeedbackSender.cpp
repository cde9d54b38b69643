#include "FeedbackSender.h"

#include <UsageTracker/UsageJournal.h>

#include <QTimer>

#include <atomic>

namespace Zantro::Feedback {

namespace {

std::atomic<qint64> lastRequest{0};
std::atomic<bool> deliveryResult{false};

} // namespace

const std::string FeedbackSender::SOURCE = "OpinionSend";

FeedbackSender::FeedbackSender(QObject* parent) : QObject(parent) {}

qint64 FeedbackSender::SendFeedback(const FeedbackPacket& packet, HttpMethod method)
{
    Tracking::UsageJournal::Record(SOURCE, "Feedback",
                                   {{"email", packet.email.toStdString()},
                                    {"userName", packet.userName.toStdString()},
                                    {"comment", packet.comment.toStdString()},
                                    {"subject", packet.subject.toStdString()},
                                    {"productName", packet.productName.toStdString()},
                                    {"productVersion", packet.productVersion.toStdString()},
                                    {"kind", std::to_string(packet.kind)},
                                    {"method", std::to_string(static_cast<int>(method))}});
    return Finish();
}

qint64 FeedbackSender::SendNPS(int value, const QString& first, const QString& second)
{
    Tracking::UsageJournal::Record(
        SOURCE, "NPS",
        {{"value", std::to_string(value)}, {"first", first.toStdString()}, {"second", second.toStdString()}});
    return Finish();
}

void FeedbackSender::SetDeliveryResult(bool success)
{
    deliveryResult = success;
}

qint64 FeedbackSender::Finish()
{
    const qint64 id = ++lastRequest;
    const bool success = deliveryResult;
    // A reply never comes before the request call returns.
    QTimer::singleShot(0, this, [this, id, success] { emit Finished(id, success); });
    return id;
}

} // namespace Zantro::Feedback
