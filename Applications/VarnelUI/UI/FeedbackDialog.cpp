/*
 * Builds a frameless feedback window in code and runs it modally. The constructor stacks a close
 * button, a separator and the form in one column, gives the form its sender, and lets both the
 * button and the form's sent signal close the dialog. Show() then fits the window to what is
 * visible, centres it and blocks until it closes.
 */
#include "FeedbackDialog.h"

#include <VarnelUtil/Utils/Feedback/FeedbackWidget.h>
#include <VarnelUtil/Utils/FeedbackSenderWrapper/FeedbackSenderWrapper.h>

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

// Installs the new layout on owner, which must not have one yet. Zero spacing and margins let the
// nested widgets touch without gaps.
QVBoxLayout* Column(QWidget* owner, const char* name)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

FeedbackDialog::FeedbackDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("FeedbackDialog"));
    resize(501, 231);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    Column(this, "verticalLayout_7")->addWidget(content);
    QVBoxLayout* contentLayout = Column(content, "verticalLayout_3");

    auto* closeFrame = new QFrame(content);
    closeFrame->setObjectName(QStringLiteral("frameClose"));
    auto* closeRow = new QHBoxLayout(closeFrame);
    closeRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    closeRow->setSpacing(0);
    closeRow->setContentsMargins(24, 8, 8, 0);
    closeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* close = new QToolButton(closeFrame);
    close->setObjectName(QStringLiteral("toolButtonClose"));
    closeRow->addWidget(close);
    contentLayout->addWidget(closeFrame);

    separator = new QFrame(content);
    separator->setObjectName(QStringLiteral("lineSeparator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    contentLayout->addWidget(separator);

    feedback = new FeedbackWidget(content);
    feedback->setObjectName(QStringLiteral("frameFeedback"));
    feedback->setFrameShape(QFrame::NoFrame);
    contentLayout->addWidget(feedback);

    feedback->SetSender(std::make_shared<FeedbackSenderWrapper>());
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    connect(feedback, &FeedbackWidget::sent, this, &QDialog::close);
}

FeedbackDialog::~FeedbackDialog() = default;

void FeedbackDialog::Show(FeedbackDialogMode)
{
    // The feedback mode is the only one: the form and the close button, nothing else.
    feedback->show();
    // Hidden before sizing, because a layout leaves hidden widgets out of its size hint.
    separator->hide();
    adjustSize();
    resize(sizeHint());
    updateGeometry();
    // Needs the final size from above. For an 800 x 600 parent and a 501 x 231 dialog, integer
    // halves give the point (150, 185) inside the parent, which mapToGlobal() turns into screen
    // coordinates. Without a parent the position is not set here.
    if (QWidget* owner = parentWidget())
        move(owner->mapToGlobal(QPoint(owner->width() / 2 - width() / 2, owner->height() / 2 - height() / 2)));
    exec();
}

} // namespace Zantro::Varnel
