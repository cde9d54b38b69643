/*
 * Turns feedback and survey votes into requests, each with a sender object of its own. Those
 * objects have no parent and delete themselves once finished, so they don't depend on the
 * wrapper's lifetime. Both public Send methods go through SendFeedback; a vote also starts a
 * second, separate request through SendNPS.
 */
#include "FeedbackSenderWrapper.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <OpinionSend/FeedbackSender.h>
#include <PrefsHub/ISettingsManager.h>

#include <glog/logging.h>

namespace Zantro::Varnel {

namespace {

// Marks the comments that come from the survey rather than from a user's address.
const char* const NPS_SENDER = "nps-survey@feedback.solvari.invalid";
constexpr int PACKET_KIND = 3;

Feedback::FeedbackPacket Packet(const QString& email, const QString& comment)
{
    Feedback::FeedbackPacket packet;
    packet.email = email;
    packet.comment = comment;
    packet.kind = PACKET_KIND;
    return packet;
}

// Ties the callback and the sender's deletion to its Finished signal. Call it before the request
// starts, or an early result could be missed. deleteLater is used because the sender is still
// emitting the signal when the lambda runs.
void Start(Feedback::FeedbackSender* sender, std::function<void(bool)> callback)
{
    QObject::connect(
        sender, &Feedback::FeedbackSender::Finished, sender,
        [sender, callback = std::move(callback)](qint64, bool success) {
            callback(success);
            sender->deleteLater();
        },
        Qt::DirectConnection);
}

} // namespace

FeedbackSenderWrapper::FeedbackSenderWrapper() = default;

FeedbackSenderWrapper::~FeedbackSenderWrapper() = default;

void FeedbackSenderWrapper::SendFeedback(const Feedback::FeedbackPacket& packet, Callback callback)
{
    auto* sender = new Feedback::FeedbackSender(nullptr);
    Start(sender, std::move(callback));
    sender->SendFeedback(packet, Feedback::HttpMethod::Post);
}

void FeedbackSenderWrapper::SendNPS(int value, Callback callback)
{
    auto* sender = new Feedback::FeedbackSender(nullptr);
    Start(sender, std::move(callback));
    sender->SendNPS(value, QString(), QString());
}

void FeedbackSenderWrapper::Send(const QString& email, const QString& comment, Delivered delivered)
{
    // The outcome is logged; the user's address and words stay out of the log.
    SendFeedback(Packet(email, comment), [delivered = std::move(delivered)](bool success) {
        // The setting is written before the caller is told, so the caller already finds it set.
        if (success) {
            ApplicationServices::ProductSettings().SetBool("FEEDBACK_WAS_LEFT", true);
            LOG(INFO) << "Feedback has been successfully sent";
        } else {
            LOG(INFO) << "Feedback sending has failed due to the error";
        }
        // The caller may pass an empty function, and calling that would throw.
        if (delivered)
            delivered(success);
    });
}

void FeedbackSenderWrapper::Send(int value, const QString& comment)
{
    // The comment is appended after arg, so a "%1" typed by the user stays as written. Vote 9 with
    // "Good" gives "FEEDBACK_FROM_NPS_DIALOG, NPS: 9 - Good".
    const QString text = QString("FEEDBACK_FROM_NPS_DIALOG, NPS: %1 - ").arg(value) + comment;
    SendFeedback(Packet(QString::fromLatin1(NPS_SENDER), text), [](bool success) {
        LOG(INFO) << (success ? "Feedback has been successfully sent" : "Feedback sending has failed due to the error");
    });
    // Does not wait for the comment's request: either one can fail while the other succeeds.
    SendNPS(value, [value](bool success) {
        if (success)
            LOG(INFO) << "NPS has been successfully sent: value: " << value;
        else
            LOG(INFO) << "NPS sending has failed due to the error";
    });
}

} // namespace Zantro::Varnel
