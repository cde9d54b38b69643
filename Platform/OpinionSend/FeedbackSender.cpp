/*
 * Both request calls write one journal record and then pass through Finish, which numbers the
 * request and queues its Finished signal. The id counter and the delivery result belong to the
 * process, not to a sender, and are atomic, so ids stay distinct across senders and threads.
 */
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
    // The journal goes to the log: what the user wrote and who they are stay out of it.
    Tracking::UsageJournal::Record(SOURCE, "Feedback",
                                   {{"hasEmail", packet.email.isEmpty() ? "0" : "1"},
                                    {"commentLength", std::to_string(packet.comment.size())},
                                    {"productName", packet.productName.toStdString()},
                                    {"productVersion", packet.productVersion.toStdString()},
                                    {"kind", std::to_string(packet.kind)},
                                    {"method", std::to_string(static_cast<int>(method))}});
    return Finish();
}

qint64 FeedbackSender::SendNPS(int value, const QString& first, const QString& second)
{
    Tracking::UsageJournal::Record(SOURCE, "NPS",
                                   {{"value", std::to_string(value)},
                                    {"firstLength", std::to_string(first.size())},
                                    {"secondLength", std::to_string(second.size())}});
    return Finish();
}

void FeedbackSender::SetDeliveryResult(bool success)
{
    deliveryResult = success;
}

// The timer has the sender as its context, so a sender destroyed before the event loop runs emits
// nothing.
qint64 FeedbackSender::Finish()
{
    // The increment comes first, so the first id is 1.
    const qint64 id = ++lastRequest;
    // The result is read at request time and captured; a SetDeliveryResult call between a request
    // and its reply affects later requests only.
    const bool success = deliveryResult;
    // A reply never comes before the request call returns.
    QTimer::singleShot(0, this, [this, id, success] { emit Finished(id, success); });
    return id;
}

} // namespace Zantro::Feedback
