/*
 * Stacks a clickable caption over a colour picker strip and keeps the caption in step with the
 * accessible name. Both name setters end in UpdateName, which translates the stored name into the
 * label, and a language change runs the same step again. The colour itself is not handled here:
 * callers work on the picker they get from GetColorPicker.
 */
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>

#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace Zantro::Varnel {

// Holds plain pointers only; the frame owns the widgets as their Qt parent.
struct ColorPickerWidgetLabeled::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    ClickableLabel* label = nullptr;
    ColorPickerWidget* colorPicker = nullptr;

    void Setup(QFrame* frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName("ColorPickerWidgetLabeled");
        frame->resize(459, 137);
        verticalLayout = new QVBoxLayout(frame);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(4);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        label = new ClickableLabel(frame);
        label->setObjectName("label");
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label->setLineWidth(0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(0);
        verticalLayout->addWidget(label);
        // The picker fixes its own size at 222 by 22, so only the caption can stretch with the
        // frame.
        colorPicker = new ColorPickerWidget(frame);
        colorPicker->setObjectName("colorPicker");
        verticalLayout->addWidget(colorPicker);
    }
};

ColorPickerWidgetLabeled::ColorPickerWidgetLabeled() : ColorPickerWidgetLabeled(nullptr) {}

ColorPickerWidgetLabeled::ColorPickerWidgetLabeled(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), ui(std::make_unique<Form>())
{
    // GetColorPicker and UpdateName rely on the pointers filled in here.
    ui->Setup(this);
}

// Defined here, where Form is complete, as the unique_ptr needs for deleting it.
ColorPickerWidgetLabeled::~ColorPickerWidgetLabeled() = default;

ColorPickerWidget* ColorPickerWidgetLabeled::GetColorPicker()
{
    return ui->colorPicker;
}

const ColorPickerWidget* ColorPickerWidgetLabeled::GetColorPicker() const
{
    return ui->colorPicker;
}

const QWidget* ColorPickerWidgetLabeled::GetWidget() const
{
    return this;
}

QWidget* ColorPickerWidgetLabeled::GetWidget()
{
    return this;
}

void ColorPickerWidgetLabeled::SetAccessibleName(const QString& name)
{
    setAccessibleName(name);
}

void ColorPickerWidgetLabeled::setAccessibleName(const QString& name)
{
    // The base class stores the name first, because UpdateName reads it back through
    // accessibleName().
    QFrame::setAccessibleName(name);
    UpdateName();
}

void ColorPickerWidgetLabeled::UpdateName()
{
    // The untranslated name is the lookup key. A name without a translation is shown as it is, so
    // "Fill" stays "Fill".
    ui->label->setText(QCoreApplication::translate("ColorPickerWidgetLabeled", accessibleName().toUtf8().constData()));
}

void ColorPickerWidgetLabeled::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->label->clear();
        // Starts again from the stored source name, not from the text shown, which may be in the
        // previous language.
        UpdateName();
    }
}

} // namespace Zantro::Varnel
