#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QFrame>

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class QPlainTextEdit;

namespace Zantro::Varnel {

class CheckBoxEmu;
class IFeedbackSender;

// The form in which the user writes to the makers: a comment, an address for the answer and
// consent to the privacy terms. Checks the fields and hands them to the sender; emits sent once
// they were delivered, and says so when they were not, keeping what the user wrote.
class VARNELUTIL_EXPORT FeedbackWidget : public QFrame
{
    Q_OBJECT

public:
    explicit FeedbackWidget(QWidget* parent);
    ~FeedbackWidget() override;

    void SetSender(std::shared_ptr<IFeedbackSender> sender);

signals:
    void sent();

private slots:
    void OnSend();

private:
    bool CheckValid() const;
    void ShowMessage(const char* text, QWidget* widget) const;
    void OnSupportLink(const QString& link);
    void OnDelivered(bool delivered);

    QLineEdit* email_;
    QPlainTextEdit* comment_;
    CheckBoxEmu* privacy_;
    QLabel* support_;
    QToolButton* send_;
    std::shared_ptr<IFeedbackSender> sender_;
};

} // namespace Zantro::Varnel
