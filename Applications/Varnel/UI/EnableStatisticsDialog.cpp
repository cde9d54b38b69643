/*
 * Asks the user to allow usage statistics and stores a yes. ShowEnableStatisticsDialogIfNeeded
 * decides from the stored settings whether to ask at all, records the showing and only then runs
 * the dialog. The dialog itself just builds its widgets and ends accepted or rejected; the
 * function that opened it writes the consent.
 */
#include "EnableStatisticsDialog.h"

#include <Application/Application.h>
#include <PrefsHub/ISettingsManager.h>
#include <VarnelUtil/DrawingTools/Constants/ApplicationSettingsKeys.h>
#include <VarnelUtil/Utils/StyleProvider.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {
namespace {

using ApplicationSettingsKeys::KEY_SEND_STATISTICS;
const char* const KEY_COUNTER = "sendStatisticsCheckEnabledCounter";
const char* const KEY_DATE = "sendStatisticsCheckEnabledDate";
// Used both to write and to read the stored date. After a change, dates already stored would no
// longer parse, and the dialog would stay away for those users.
const char* const DATE_FORMAT = "yyyyMMddHHmmss";
// Serves two waits: the application's own day count before the first showing, and the gap between
// showings.
constexpr int DAYS_BETWEEN = 28;
constexpr int MAX_SHOWINGS = 2;

// The parent owns the frame, so the caller never deletes it.
QFrame* FixedHeightFrame(const char* name, int height, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFixedHeight(height);
    return frame;
}

QFont Verdana(int points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(points);
    return font;
}

} // namespace

EnableStatisticsDialog::EnableStatisticsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EnableStatisticsDialog"));
    // Without a frame the system draws no close button, so the small tool button built below and
    // the Escape key are the ways to refuse.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(520, 236);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // The three fixed frames take 20 + 37 + 75 = 132 of the 236 pixels asked for, which leaves 104
    // for the picture and button rows with their margins.
    QFrame* closeFrame = FixedHeightFrame("frameClose", 20, this);
    closeFrame->setLineWidth(1);
    auto* closeLayout = new QHBoxLayout(closeFrame);
    closeLayout->setObjectName(QStringLiteral("horizontalLayout"));
    closeLayout->setSpacing(0);
    closeLayout->setContentsMargins(0, 6, 6, 0);
    closeLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    closeButton_ = new QToolButton(closeFrame);
    closeButton_->setObjectName(QStringLiteral("toolButtonClose"));
    closeButton_->setFixedHeight(14);
    closeLayout->addWidget(closeButton_);
    layout->addWidget(closeFrame);

    auto* imageLayout = new QHBoxLayout;
    imageLayout->setObjectName(QStringLiteral("layoutImage"));
    imageLayout->setSpacing(0);
    // Taken from the current style, so the side margins of the picture and button rows follow it;
    // only their bottom margins are fixed numbers.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    imageLayout->setContentsMargins(margin, margin, margin, 17);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("labelImage"));
    image->setAlignment(Qt::AlignCenter);
    imageLayout->addWidget(image);
    layout->addLayout(imageLayout);

    QFrame* headFrame = FixedHeightFrame("frameHead", 37, this);
    auto* headLayout = new QHBoxLayout(headFrame);
    headLayout->setObjectName(QStringLiteral("layoutHead"));
    headLayout->setSpacing(0);
    headLayout->setContentsMargins(0, 0, 0, 0);
    headLabel_ = new QLabel(headFrame);
    headLabel_->setObjectName(QStringLiteral("labelHead"));
    headLabel_->setFont(Verdana(18));
    headLabel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    headLayout->addWidget(headLabel_);
    layout->addWidget(headFrame);

    QFrame* messageFrame = FixedHeightFrame("frameMessage", 75, this);
    auto* messageLayout = new QHBoxLayout(messageFrame);
    messageLayout->setObjectName(QStringLiteral("layoutMessage"));
    messageLayout->setSpacing(0);
    messageLayout->setContentsMargins(34, 0, 34, 0);
    auto* message = new QLabel(messageFrame);
    message->setObjectName(QStringLiteral("labelMessage"));
    QFont messageFont = Verdana(12);
    messageFont.setKerning(true);
    message->setFont(messageFont);
    message->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    message->setWordWrap(true);
    messageLayout->addWidget(message);
    layout->addWidget(messageFrame);

    auto* okLayout = new QHBoxLayout;
    okLayout->setObjectName(QStringLiteral("layoutOk"));
    okLayout->setSpacing(0);
    okLayout->setContentsMargins(margin, margin, margin, 20);
    okButton_ = new QToolButton(this);
    okButton_->setObjectName(QStringLiteral("toolButtonOk"));
    okLayout->addWidget(okButton_);
    layout->addLayout(okLayout);

    connect(okButton_, &QToolButton::clicked, this, &QDialog::accept);
    connect(closeButton_, &QToolButton::clicked, this, &QDialog::reject);
    // Comes after both buttons are made, because Retranslate writes to them without a check.
    Retranslate();

    headLabel_->setText(QStringLiteral("<p style=\"line-height:83%\">%1<p>").arg(tr("Help us improve!")));
    // The style supplies the source text and the translation is looked up in the "MainWindow"
    // context, so the product name must be listed there to appear translated.
    const QString product = QCoreApplication::translate(
        "MainWindow", StyleProvider::Option(StyleProvider::StatisticsProductName).toString().toUtf8().constData());
    message->setText(QStringLiteral("<p style=\"line-height:130%\">%1<p>")
                         .arg(tr("Allow %1 to send us anonymous data about how you use the program. This data does "
                                 "not contain any personally identifiable information and is only used for "
                                 "improving our software.")
                                  .arg(product)));
    // With the focus here, the space bar presses Allow.
    okButton_->setFocus(Qt::OtherFocusReason);
}

EnableStatisticsDialog::~EnableStatisticsDialog() = default;

void EnableStatisticsDialog::Retranslate()
{
    setWindowTitle(tr("Dialog"));
    closeButton_->setText(QString());
    okButton_->setText(tr("Allow"));
}

// Replaces QDialog's handling altogether. Return and Enter that reach the dialog accept it without
// looking for a default button, and other keys stop here, since the event is neither ignored nor
// passed to the base class.
void EnableStatisticsDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    default:
        break;
    }
}

// The base class goes first, and the texts are set again only for a language change.
void EnableStatisticsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

// Asks at most twice, and never once consent is stored. Refusing stores no answer, only the count
// and the date, so the question can return after the wait.
void ShowEnableStatisticsDialogIfNeeded(QWidget* parent)
{
    auto* application = App::Application::Instance();
    const auto settings = application->GetProductSettingsManager();
    // Without an answer there is no consent.
    if (settings->GetBool(KEY_SEND_STATISTICS, false) || application->GetDaysPassed() < DAYS_BETWEEN)
        return;
    // A missing counter reads as 0: the values 0 and 1 let the dialog through, 2 ends it for good.
    const int counter = settings->GetInt(KEY_COUNTER, 0);
    if (counter >= MAX_SHOWINGS)
        return;
    // The gap is counted in calendar days: after a showing on 1 March, 28 March gives 27 and is
    // too early, 29 March gives 28 and passes.
    const QDateTime now = QDateTime::currentDateTime();
    const QString last = QString::fromStdString(settings->GetString(KEY_DATE, std::string()));
    // An unreadable date counts as today: better no dialog than one too many.
    if (!last.isEmpty() && QDateTime::fromString(last, DATE_FORMAT).daysTo(now) < DAYS_BETWEEN)
        return;
    // Recorded before the dialog opens, so a showing counts even if the program ends while it is
    // on screen.
    settings->SetInt(KEY_COUNTER, counter + 1);
    settings->SetString(KEY_DATE, now.toString(DATE_FORMAT).toStdString());

    EnableStatisticsDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted)
        settings->SetBool(KEY_SEND_STATISTICS, true);
}

} // namespace Zantro::Varnel
