/*
 * Builds a check box from a tool button, which holds the checked state, and a label beside it.
 * Clicks and hovering on the label are forwarded to the button, and the button's toggled signal is
 * passed on as the widget's own. State is therefore kept in one place, whether it changes by a
 * click or by setChecked().
 */
#include <VarnelUtil/UI/Widgets/CheckBoxEmu.h>

#include <VarnelUtil/UI/Widgets/ClickableLabel.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace Zantro::Varnel {

struct CheckBoxEmu::Form
{
    QHBoxLayout* layout = nullptr;
    QToolButton* checkbox = nullptr;
    ClickableLabel* text = nullptr;
};

CheckBoxEmu::CheckBoxEmu(QWidget* parent) : QWidget(parent), form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("CheckBoxEmu");
    resize(264, 47);
    setWindowTitle(QCoreApplication::translate("CheckBoxEmu", "Form"));
    form->layout = new QHBoxLayout(this);
    form->layout->setObjectName("horizontalLayout");
    form->layout->setSpacing(0);
    form->layout->setContentsMargins(0, 0, 0, 0);
    form->checkbox = new QToolButton(this);
    form->checkbox->setObjectName("checkbox");
    form->checkbox->setCheckable(true);
    form->layout->addWidget(form->checkbox, 0, Qt::AlignTop);
    form->text = new ClickableLabel(this);
    form->text->setObjectName("text");
    form->text->setText(QCoreApplication::translate("CheckBoxEmu", "Text"));
    form->text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->text->setWordWrap(true);
    form->text->setIndent(0);
    // With this on, QLabel would open links itself and not emit linkActivated, which is forwarded
    // below.
    form->text->setOpenExternalLinks(false);
    form->layout->addWidget(form->text, 0, Qt::AlignTop);

    connect(form->checkbox, &QToolButton::toggled, this, &CheckBoxEmu::toggled);
    // Hovering the text marks the button as hovered too, so both parts react as one control.
    connect(
        form->text, &ClickableLabel::entered, form->text, [this] { SetHovered(true); }, Qt::DirectConnection);
    connect(
        form->text, &ClickableLabel::left, form->text, [this] { SetHovered(false); }, Qt::DirectConnection);
    connect(form->text, &QLabel::linkActivated, this, [this] { emit linkActivated(); });
    SetLabelClickable(true);
}

CheckBoxEmu::~CheckBoxEmu() = default;

bool CheckBoxEmu::isChecked() const
{
    return form->checkbox->isChecked();
}

void CheckBoxEmu::setChecked(bool checked)
{
    // The button emits toggled when the state really changes, so setting the present state again
    // notifies nobody.
    form->checkbox->setChecked(checked);
}

QString CheckBoxEmu::text() const
{
    return form->text->text();
}

void CheckBoxEmu::setText(const QString& text)
{
    // An equal text is dropped, so textChanged stands for a real change.
    if (text == form->text->text())
        return;
    form->text->setText(text);
    emit textChanged(text);
}

void CheckBoxEmu::SetAligment(Qt::Alignment alignment)
{
    form->layout->setAlignment(form->checkbox, alignment);
    form->layout->setAlignment(form->text, alignment);
}

void CheckBoxEmu::SetLabelClickable(bool clickable)
{
    // Drops the earlier connection first: two calls with true would otherwise click the button
    // twice per click, and the second click would undo the first.
    disconnect(labelClickConnection);
    if (clickable)
        labelClickConnection = connect(form->text, &ClickableLabel::clicked, form->checkbox, &QToolButton::click);
}

void CheckBoxEmu::SetHovered(bool hovered)
{
    Util::ApplyWidgetStyle(form->checkbox, hovered ? "true" : "false", "stateHovered");
}

} // namespace Zantro::Varnel
