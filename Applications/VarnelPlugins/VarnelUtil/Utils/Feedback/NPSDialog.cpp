/*
 * Builds a frameless survey window in code and passes one chosen vote with its comment to the
 * sender. The constructor lays out the widgets, RetranslateUi fills in the texts it can set again
 * later, and SetupUI adds the vote buttons and locks Send until one is chosen. Sending reads the
 * vote from the button group, whose ids are the votes themselves. A language change comes in
 * through changeEvent and runs RetranslateUi again on the same widgets.
 */
#include "NPSDialog.h"

#include <VarnelUtil/UI/Widgets/CustomSelectionTextEdit.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/FeedbackSenderWrapper/FeedbackSenderWrapper.h>

#include <AppBase/ICustomizationManager.h>
#include <ZQtUtil/StringConversions.h>

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

// The highest vote, itself included: the scale runs from 0, so this gives eleven buttons.
constexpr int MAX_VOTE = 10;

// Adds an empty named row to the parent layout, which takes ownership, and returns it for the
// caller to fill. A margin of -1 leaves that side to Qt's default, which is 0 for a layout nested
// in another.
QHBoxLayout* Row(QBoxLayout* parent, const char* name, int left, int top, int right, int bottom)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->setContentsMargins(left, top, right, bottom);
    parent->addLayout(row);
    return row;
}

} // namespace

// The widgets and layouts get Qt parents, so nothing here is deleted by hand. The sender is shared
// and may be null; the dialog then still closes on Send.
NPSDialog::NPSDialog(const std::shared_ptr<INPSSender>& sender, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), sender_(sender)
{
    setObjectName(QStringLiteral("NPSDialog"));
    resize(560, 588);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    outer->addWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 45);

    auto* top = new QFrame(content);
    top->setObjectName(QStringLiteral("topFrame"));
    column->addWidget(top);
    auto* closeLayout = new QHBoxLayout(top);
    closeLayout->setObjectName(QStringLiteral("closeLayout"));
    closeLayout->setSpacing(0);
    closeLayout->setContentsMargins(0, 8, 8, 23);
    // The expanding spacer takes the free width and pushes the close button to the right edge.
    closeLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* close = new QToolButton(top);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setText(QStringLiteral("X"));
    closeLayout->addWidget(close);

    auto* title = new QLabel(content);
    title->setObjectName(QStringLiteral("mainTitleLabel"));
    title->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    title->setWordWrap(true);
    title->setIndent(0);
    Row(column, "mainTitleLayout", 67, 0, 67, 55)->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 33);
    column->addLayout(grid);
    // Spacers in columns 0 and 2 span both rows and keep at least 58 pixels free on each side of
    // the scale in column 1. In the 560 pixel window that leaves 444 for the labels and buttons.
    grid->addItem(new QSpacerItem(58, 58), 0, 0, 2, 1);
    grid->addItem(new QSpacerItem(58, 58), 0, 2, 2, 1);
    auto* recommend = new QHBoxLayout;
    recommend->setObjectName(QStringLiteral("recommendLayout"));
    recommend->setContentsMargins(0, -1, 0, 18);
    grid->addLayout(recommend, 0, 1);
    noRecLabel_ = new QLabel(content);
    noRecLabel_->setObjectName(QStringLiteral("noRecLabel"));
    recommend->addWidget(noRecLabel_);
    // Drives the two labels apart, so that one stands over the low end of the scale and the other
    // over the high end.
    recommend->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    recLabel_ = new QLabel(content);
    recLabel_->setObjectName(QStringLiteral("recLabel"));
    recommend->addWidget(recLabel_);
    auto* values = new QGridLayout;
    // SetupUI finds this layout by its name, so the two strings must stay the same.
    values->setObjectName(QStringLiteral("valueLayout"));
    values->setHorizontalSpacing(28);
    values->setVerticalSpacing(20);
    grid->addLayout(values, 1, 1);

    commentTitle_ = new QLabel(content);
    commentTitle_->setObjectName(QStringLiteral("commentTitleLabel"));
    commentTitle_->setAlignment(Qt::AlignCenter);
    commentTitle_->setWordWrap(true);
    commentTitle_->setIndent(0);
    Row(column, "horizontalLayout", 125, -1, 125, 7)->addWidget(commentTitle_);
    comment_ = new CustomSelectionTextEdit(content);
    comment_->setObjectName(QStringLiteral("textEditComment"));
    // The comment takes focus by a click, not by the Tab key.
    comment_->setFocusPolicy(Qt::ClickFocus);
    Row(column, "commentLayout", 60, 0, 60, -1)->addWidget(comment_);
    QHBoxLayout* sendRow = Row(column, "snedButtonLayout", 0, 45, 0, 0);
    sendRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    send_ = new QToolButton(content);
    send_->setObjectName(QStringLiteral("sendButton"));
    sendRow->addWidget(send_);
    sendRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Needs the labels and the Send button to exist already, since it writes to them without a
    // check.
    RetranslateUi();

    SetupUI();
    connect(send_, &QToolButton::clicked, this, &NPSDialog::OnSend);
    // Closing this way does not pass through OnSend, so the vote and comment are dropped.
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    title->setText(
        tr("Please rate how willing you are to recommend %1 to your friends?")
            .arg(Util::Utf8ToQString(ApplicationServices::Customization().GetProductNameWithOrganization())));
}

NPSDialog::~NPSDialog() = default;

// Runs once, after the constructor has created the Send button and the value layout.
void NPSDialog::SetupUI()
{
    send_->setEnabled(false);
    group_ = new QButtonGroup(this);
    // Changing a choice toggles two buttons, the old one off and the new one on, and enabling Send
    // twice does no harm. The group is exclusive, so the user can't go back to no choice and Send
    // never has to be disabled again.
    connect(group_, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), send_,
            [this] { send_->setEnabled(true); });
    auto* values = findChild<QGridLayout*>(QStringLiteral("valueLayout"));
    for (int i = 0; i <= MAX_VOTE; ++i) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("valueButton"));
        // The id is the vote, so checkedId needs no conversion: the button above the label 7
        // returns 7. With nothing chosen it would return -1, which the disabled Send button keeps
        // from being sent.
        group_->addButton(button, i);
        // Each vote takes one column, with the button in row 0 and its number below it in row 1.
        values->addWidget(button, 0, i);
        auto* label = new QLabel(QString::number(i), this);
        label->setObjectName(QStringLiteral("valueLabel"));
        label->setAlignment(Qt::AlignCenter);
        values->addWidget(label, 1, i);
    }
}

void NPSDialog::RetranslateUi()
{
    setWindowTitle(QString());
    noRecLabel_->setText(tr("No Recommend"));
    recLabel_->setText(tr("Recommend"));
    commentTitle_->setText(tr("Please write a comment on your assessment. What do you like about the program? Or what "
                              "is missing?"));
    send_->setText(tr("Send"));
    send_->setProperty("styleTag", QStringLiteral("greenButtonOnDialog"));
}

void NPSDialog::OnSend()
{
    // The comment may be empty; it is passed on as it is.
    if (sender_)
        sender_->Send(group_->checkedId(), comment_->toPlainText());
    // The dialog closes without waiting for delivery, as Send reports no result here.
    accept();
}

void NPSDialog::changeEvent(QEvent* event)
{
    // The base class handles the other kinds of change too, so it gets every event first.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

} // namespace Zantro::Varnel
