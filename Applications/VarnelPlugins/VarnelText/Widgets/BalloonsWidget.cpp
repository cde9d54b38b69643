/*
 * Builds the balloon picker in code and reports a clicked balloon by name. The constructor lets
 * Form create the whole widget tree once, with one button per entry of BalloonNames, and a click
 * emits balloonChanged straight away. The close and OK buttons therefore just hide the parent,
 * since the choice has already been sent. Before each showing, the last choice is cleared through
 * the button group, which is found by the object name given to it while building.
 */
#include "BalloonsWidget.h"

#include "TextToolConstants.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelText {

struct BalloonsWidget::Form
{
    QLabel* caption = nullptr;
    QToolButton* okButton = nullptr;

    void Build(BalloonsWidget* widget)
    {
        // A name set by the creator is kept. The panel sets its own name after construction and so
        // replaces this one.
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("BalloonsWidget"));
        widget->resize(400, 300);
        auto* layout = new QVBoxLayout(widget);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSpacing(0);
        layout->setContentsMargins(12, 12, 6, 12);
        auto* captionRow = new QHBoxLayout();
        captionRow->setObjectName(QStringLiteral("horizontalLayout_2"));
        captionRow->setSpacing(0);
        captionRow->setContentsMargins(-1, -1, -1, 13);
        caption = new QLabel(widget);
        caption->setObjectName(QStringLiteral("labelCaption"));
        caption->setIndent(0);
        captionRow->addWidget(caption);
        captionRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        auto* close = new QToolButton(widget);
        close->setObjectName(QStringLiteral("closeButton"));
        close->setText(QStringLiteral("x"));
        captionRow->addWidget(close);
        layout->addLayout(captionRow);
        auto* scroll = new QScrollArea(widget);
        scroll->setObjectName(QStringLiteral("scrollArea"));
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        auto* content = new QWidget();
        content->setObjectName(QStringLiteral("content"));
        content->setGeometry(0, 0, 380, 205);
        scroll->setWidget(content);
        layout->addWidget(scroll);
        auto* buttonRow = new QHBoxLayout();
        buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
        buttonRow->setSpacing(12);
        buttonRow->setContentsMargins(-1, 10, 6, -1);
        buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        okButton = new QToolButton(widget);
        okButton->setObjectName(QStringLiteral("okButton"));
        buttonRow->addWidget(okButton);
        layout->addLayout(buttonRow);
        connect(close, &QToolButton::clicked, widget, &BalloonsWidget::OnClose);
        connect(okButton, &QToolButton::clicked, widget, &BalloonsWidget::OnClose);

        auto* group = new QButtonGroup(widget);
        // showEvent finds the group by this name, so the two uses must match.
        group->setObjectName(BalloonButtonGroupName);
        auto* grid = new QGridLayout(content);
        grid->setContentsMargins(0, 0, 6, 0);
        grid->setSpacing(6);
        for (int i = 0; i < BalloonNames.size(); ++i) {
            const QString name = BalloonNames[i];
            auto* button = new QToolButton(content);
            button->setObjectName(name + QStringLiteral("Balloon"));
            group->addButton(button);
            button->setCheckable(true);
            button->setIcon(QIcon(BalloonResourcePath.arg(name)));
            button->setIconSize(QSize(60, 60));
            // Uses clicked, not toggled, so unchecking a button in showEvent reports nothing. The
            // name is captured by value because the loop variable is gone by the time of a click.
            connect(button, &QToolButton::clicked, widget, [widget, name] { emit widget->balloonChanged(name); });
            // Fills row by row, three to a row: index 7 lands in row 2, column 1.
            grid->addWidget(button, i / 3, i % 3, Qt::AlignCenter);
        }
        Translate(widget);
    }

    // Called at the end of Build and again on a language change, so it needs the label and the
    // button to exist already.
    void Translate(BalloonsWidget* widget) const
    {
        widget->setWindowTitle(BalloonsWidget::tr("Dialog"));
        caption->setText(BalloonsWidget::tr("Select"));
        okButton->setText(BalloonsWidget::tr("Ok"));
    }
};

BalloonsWidget::BalloonsWidget(QWidget* parent) : QWidget(parent), form(std::make_unique<Form>())
{
    form->Build(this);
}

BalloonsWidget::~BalloonsWidget() = default;

void BalloonsWidget::showEvent(QShowEvent* event)
{
    auto* group = findChild<QButtonGroup*>(BalloonButtonGroupName);
    if (QAbstractButton* checked = group ? group->checkedButton() : nullptr) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for this one step and then restored.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
    QWidget::showEvent(event);
}

void BalloonsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        form->Translate(this);
}

// Hides the parent rather than the picker, because the parent is the popup around it. Without a
// parent nothing happens.
void BalloonsWidget::OnClose()
{
    if (parentWidget())
        parentWidget()->hide();
}

} // namespace Zantro::Varnel::VarnelText
