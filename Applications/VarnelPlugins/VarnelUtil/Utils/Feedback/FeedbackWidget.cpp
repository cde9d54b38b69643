/*
 * Shows a feedback form with an e-mail address, a comment and a consent box, and hands the input
 * to an IFeedbackSender. The constructor builds the layout, fills in the texts and ties the send
 * button to the consent box. A click runs OnSend, which validates the fields and starts the
 * sending; the answer arrives in OnDelivered, which emits sent() or shows an error. The
 * application services must be set before the widget is created, and a sender must be given before
 * a message can go out.
 */
#include "FeedbackWidget.h"

#include <VarnelUtil/UI/Widgets/CheckBoxEmu.h>
#include <VarnelUtil/UI/Widgets/CustomSelectionTextEdit.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/FeedbackSenderWrapper/FeedbackSenderWrapper.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <AppBase/ICustomizationManager.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

// The application's URL key of the privacy policy.
constexpr int PRIVACY_POLICY_URL = 51;
const char* const SUPPORT_ADDRESS = "support@solvari.invalid";

// Adds an empty label without indent to layout and returns it for the caller to fill. The object
// name lets style sheets and findChild address it.
QLabel* AddLabel(QBoxLayout* layout, QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setIndent(0);
    layout->addWidget(label);
    return label;
}

// Adds a nested column whose single margin is at the top, so top is the gap to whatever stands
// above it. The parent layout takes ownership.
QVBoxLayout* Column(QBoxLayout* parent, int spacing, int top)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(spacing);
    column->setContentsMargins(0, top, 0, 0);
    parent->addLayout(column);
    return column;
}

} // namespace

FeedbackWidget::FeedbackWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FeedbackWidget"));
    resize(793, 442);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QString());
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    outer->addWidget(content);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(content);
    frame->setObjectName(QStringLiteral("frameFeedback"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    contentLayout->addWidget(frame);
    auto* main = new QVBoxLayout(frame);
    main->setSpacing(0);
    main->setContentsMargins(24, 16, 24, 16);

    QLabel* feedback = AddLabel(main, frame, "labelFeedback");
    feedback->setWordWrap(true);
    feedback->setProperty("manageTag", QStringLiteral("mainText"));

    QVBoxLayout* emailColumn = Column(main, 4, 12);
    AddLabel(emailColumn, frame, "labelEmail")->setText(tr("Email"));
    email_ = new QLineEdit(frame);
    email_->setObjectName(QStringLiteral("lineEditEmail"));
    emailColumn->addWidget(email_);

    QVBoxLayout* commentColumn = Column(main, 4, 12);
    AddLabel(commentColumn, frame, "labelComment")->setText(tr("Comment"));
    comment_ = new CustomSelectionTextEdit(frame);
    comment_->setObjectName(QStringLiteral("textEditComment"));
    commentColumn->addWidget(comment_);

    auto* privacyFrame = new QFrame(frame);
    privacyFrame->setObjectName(QStringLiteral("privacyFrame"));
    main->addWidget(privacyFrame);
    auto* privacyLayout = new QVBoxLayout(privacyFrame);
    privacyLayout->setObjectName(QStringLiteral("privacyLayout"));
    privacyLayout->setSpacing(0);
    privacyLayout->setContentsMargins(0, 9, 0, 0);
    privacy_ = new CheckBoxEmu(privacyFrame);
    privacy_->setObjectName(QStringLiteral("privacyCheckBox"));
    privacyLayout->addWidget(privacy_);
    privacyLayout->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(0, 0, -1, -1);
    privacyLayout->addLayout(linkRow);
    QLabel* privacyLink = AddLabel(linkRow, privacyFrame, "privacyLinkLabel");
    // The label opens this link itself. The support label leaves the option off, as QLabel would
    // otherwise not emit linkActivated and OnSupportLink would not run.
    privacyLink->setOpenExternalLinks(true);
    privacyLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);

    auto* supportRow = new QHBoxLayout;
    supportRow->setContentsMargins(0, 16, 0, 0);
    main->addLayout(supportRow);
    support_ = AddLabel(supportRow, frame, "supportLabel");
    support_->setWordWrap(true);
    // Takes up the spare width and pushes the send button to the right edge.
    supportRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* sendColumn = new QVBoxLayout;
    supportRow->addLayout(sendColumn);
    // This spacer and its twin below the button share the spare height and keep the button
    // vertically centred.
    sendColumn->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Expanding));
    send_ = new QToolButton(frame);
    send_->setObjectName(QStringLiteral("toolButtonSend"));
    send_->setText(tr("Send"));
    send_->setProperty("styleTag", QStringLiteral("greenButtonOnDialog"));
    sendColumn->addWidget(send_);
    sendColumn->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Expanding));

    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // The validator is what hasAcceptableInput in CheckValid relies on; without one, a line edit
    // with no input mask accepts any text.
    email_->setValidator(Util::GetEmailValidator(email_));
    email_->setFocus(Qt::OtherFocusReason);
    connect(send_, &QToolButton::clicked, this, &FeedbackWidget::OnSend);

    // Customization throws std::logic_error when no manager is set, so in that case the
    // constructor fails here.
    const QString product = Util::Utf8ToQString(ApplicationServices::Customization().GetProductNameWithOrganization());
    feedback->setText(tr("Thank you for using %1 Share with us your impressions and comments on working with the "
                         "program.")
                          .arg(product));
    const auto& url = ApplicationServices::Get().url;
    // Calling an empty std::function would throw, so without a url callback the link is shown with
    // an empty target.
    privacyLink->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(url ? url(PRIVACY_POLICY_URL) : QString(), tr("Learn more...")));
    privacy_->setText(tr("By submitting your email address, you agree to receive information from us via e-mail and "
                         "the processing of personal data in accordance with Zantro's Privacy Policy."));
    const QString address = QString::fromLatin1(SUPPORT_ADDRESS);
    support_->setText(tr("To report a problem with the program, contact technical support at %1")
                          .arg(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address)));
    connect(support_, &QLabel::linkActivated, this, &FeedbackWidget::OnSupportLink);

    // The consent box reports changes, not its starting state, so the button has to be disabled by
    // hand first.
    send_->setEnabled(false);
    connect(privacy_, &CheckBoxEmu::toggled, send_, &QToolButton::setEnabled);
}

FeedbackWidget::~FeedbackWidget() = default;

void FeedbackWidget::SetSender(std::shared_ptr<IFeedbackSender> sender)
{
    // May be null; OnSend then stops after validating.
    sender_ = std::move(sender);
}

void FeedbackWidget::OnSend()
{
    // Validation comes first, so the user gets hints about wrong fields even when there is no
    // sender.
    if (!CheckValid() || !sender_)
        return;
    // One message at a time: the button comes back when the answer does.
    send_->setEnabled(false);
    // The answer may come after the form has been closed and destroyed. The weak pointer turns it
    // into a no-op then, where a captured this would dangle.
    const QPointer<FeedbackWidget> self(this);
    sender_->Send(email_->text(), comment_->toPlainText(), [self](bool delivered) {
        if (self)
            self->OnDelivered(delivered);
    });
}

void FeedbackWidget::OnDelivered(bool delivered)
{
    // Follows the consent box rather than simply enabling, since the user may have cleared it
    // while the message was under way.
    send_->setEnabled(privacy_->isChecked());
    if (delivered) {
        emit sent();
        return;
    }
    // Parented to the top-level window, not to this frame, so the box belongs to the whole dialog.
    // The entered text stays in the fields for another attempt.
    Util::AlertBox box(Util::AlertBox::Error, tr("Feedback"),
                       tr("The message could not be sent. Check the Internet connection and try again."),
                       QMessageBox::Ok, window(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

// Checks the address, its form and then the comment, and stops at the first failure, so one hint
// shows at a time: with both fields empty, just the address is reported.
bool FeedbackWidget::CheckValid() const
{
    if (email_->text().isEmpty()) {
        // QT_TR_NOOP marks the literal for the translation files but leaves it unchanged;
        // ShowMessage does the translating.
        ShowMessage(QT_TR_NOOP("Email must not be empty."), email_);
        return false;
    }
    // An unfinished address can be typed, because validators let intermediate input through, but
    // it is refused here.
    if (!email_->hasAcceptableInput()) {
        ShowMessage(QT_TR_NOOP("Mail is not correct"), email_);
        return false;
    }
    if (comment_->toPlainText().isEmpty()) {
        ShowMessage(QT_TR_NOOP("Comment must not be empty."), comment_);
        return false;
    }
    return true;
}

void FeedbackWidget::ShowMessage(const char* text, QWidget* widget) const
{
    // Tooltips are placed in screen coordinates, so the field's top left corner is mapped first.
    // The text must be a literal known to the translation files, or it shows untranslated.
    QToolTip::showText(widget->mapToGlobal(QPoint(0, 0)), tr(text), widget);
}

void FeedbackWidget::OnSupportLink(const QString& link)
{
    // openUrl returns false when the system could not open the link, for instance with no mail
    // program set up. The address is then copied so that the user can paste it.
    if (QDesktopServices::openUrl(QUrl(link)))
        return;
    QString address = Util::Utf8ToQString(ApplicationServices::Customization().GetSupportEmailAddress());
    // The prefix belongs to links; the clipboard should hold a plain address.
    address.remove(QStringLiteral("mailto:"));
    QApplication::clipboard()->setText(address);
    // Waits for the event loop, so the tooltip appears after the click has been fully handled and
    // is not closed by it. Passing this as context cancels the call if the widget is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        QToolTip::showText(support_->mapToGlobal(QPoint(0, 0)), tr("Email address has been copied to the clipboard"),
                           support_);
    });
}

} // namespace Zantro::Varnel
