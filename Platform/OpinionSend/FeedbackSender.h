#pragma once

#include <OpinionSend/OpinionSendExport.h>

#include <QObject>
#include <QString>

#include <string>

namespace Zantro::Feedback {

// One message from a user.
struct FeedbackPacket
{
    QString email;
    QString userName;
    QString comment;
    QString subject;
    QString productName;
    QString productVersion;
    int kind = 0;
};

enum class HttpMethod
{
    Post = 0,
    Get = 1,
};

// Stands in for the sender of user feedback: every request is recorded in the UsageJournal
// (source "OpinionSend") and the log without the user's address, name or words, nothing leaves
// the machine, and Finished follows from the
// event loop with the delivery result, which is false unless a test says otherwise: a request
// that went nowhere is not reported as delivered.
class OPINIONSEND_EXPORT FeedbackSender : public QObject
{
    Q_OBJECT

public:
    static const std::string SOURCE;

    explicit FeedbackSender(QObject* parent = nullptr);

    // Each returns the request's id, unique in the process.
    qint64 SendFeedback(const FeedbackPacket& packet, HttpMethod method);
    qint64 SendNPS(int value, const QString& first, const QString& second);

    // What Finished reports for later requests (tests).
    static void SetDeliveryResult(bool success);

signals:
    void Finished(qint64 requestId, bool success);

private:
    qint64 Finish();
};

} // namespace Zantro::Feedback
