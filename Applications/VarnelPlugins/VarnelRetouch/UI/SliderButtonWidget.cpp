/*
 * Shows one of two stacked pages in a small frame: a wide button, or a captioned slider with its
 * value beside it. Ui builds both pages before the constructor connects a signal, so the starting
 * value of 50 is set unheard. A click on the button turns to the slider and sends its value and
 * then a finish signal, as if a drag had just ended there. From then on slider moves feed
 * valueChanging, and the end of a drag or of a wheel turn feeds valueChangeFinished. ShowButton
 * and ShowSlider turn the page and emit neither signal.
 */
#include "SliderButtonWidget.h"

#include "FormColumn.h"

#include <VarnelUtil/UI/Widgets/ClickSlider.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

// Serves both as the panel's object name and as the translation context, so a new value here would
// also miss the translations stored under this one.
const char* const FORM = "SliderButtonWidget";

} // namespace

struct SliderButtonWidget::Ui
{
    QStackedWidget* stackedWidget;
    QWidget* buttonWidget;
    QToolButton* sliderButton;
    QWidget* sliderWidget;
    QLabel* label;
    QLabel* valueLabel;
    ClickSlider* intensitySlider;

    explicit Ui(QFrame* panel)
    {
        panel->setObjectName(FORM);
        panel->resize(173, 46);
        panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* row = new QHBoxLayout(panel);
        row->setObjectName(QStringLiteral("horizontalLayout"));
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        stackedWidget = new QStackedWidget(panel);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        row->addWidget(stackedWidget);

        const QSizePolicy wide(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Made without a parent: adding the page to the stack hands it over, and from then on the
        // stack deletes it.
        buttonWidget = new QWidget();
        buttonWidget->setObjectName(QStringLiteral("buttonWidget"));
        QVBoxLayout* buttonColumn = FormColumn(buttonWidget, "verticalLayout_2", {0, 14, 0, 0});
        sliderButton = new QToolButton(buttonWidget);
        sliderButton->setObjectName(QStringLiteral("sliderButton"));
        sliderButton->setSizePolicy(wide);
        sliderButton->setText(QStringLiteral("show slider"));
        buttonColumn->addWidget(sliderButton);
        stackedWidget->addWidget(buttonWidget);

        sliderWidget = new QWidget();
        sliderWidget->setObjectName(QStringLiteral("sliderWidget"));
        QVBoxLayout* sliderColumn = FormColumn(sliderWidget, "verticalLayout", {0, 11, 0, 0});
        // The caption with the slider's value at its right: a slider this short shows no other.
        auto* captionRow = new QHBoxLayout();
        captionRow->setSpacing(6);
        label = new QLabel(sliderWidget);
        label->setObjectName(QStringLiteral("label"));
        label->setIndent(0);
        captionRow->addWidget(label);
        valueLabel = new QLabel(sliderWidget);
        valueLabel->setObjectName(QStringLiteral("valueLabel"));
        valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captionRow->addWidget(valueLabel);
        sliderColumn->addLayout(captionRow);
        intensitySlider = new ClickSlider(sliderWidget);
        intensitySlider->setObjectName(QStringLiteral("intensitySlider"));
        intensitySlider->setSizePolicy(wide);
        intensitySlider->setMinimum(1);
        intensitySlider->setMaximum(100);
        intensitySlider->setValue(50);
        intensitySlider->setOrientation(Qt::Horizontal);
        sliderColumn->addWidget(intensitySlider);
        // Filled by hand, because the connection that keeps this label in step is made later, in
        // the outer constructor.
        valueLabel->setNum(intensitySlider->value());
        stackedWidget->addWidget(sliderWidget);
        stackedWidget->setCurrentIndex(0);
        Retranslate();
    }

    // Leaves the button's text alone, since that comes from SetCaption and would be lost on a
    // language change if it were set here.
    void Retranslate()
    {
        sliderButton->setToolTip(QCoreApplication::translate(FORM, "Click for face detection"));
        label->setText(QCoreApplication::translate(FORM, "Intensity"));
    }
};

SliderButtonWidget::SliderButtonWidget(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), ui(std::make_unique<Ui>(this))
{
    // The click does not move the slider, so valueChanged stays quiet and both signals have to be
    // emitted here.
    connect(ui->sliderButton, &QToolButton::clicked, this, [this] {
        ShowSlider();
        emit valueChanging(ui->intensitySlider->value());
        emit valueChangeFinished();
    });
    // Connected before the outgoing signal: Qt calls slots in the order of connection, so the
    // label is up to date when listeners hear of the value.
    connect(ui->intensitySlider, &QSlider::valueChanged, ui->valueLabel, qOverload<int>(&QLabel::setNum));
    connect(ui->intensitySlider, &QSlider::valueChanged, this, &SliderButtonWidget::valueChanging);
    connect(ui->intensitySlider, &QSlider::sliderReleased, this, &SliderButtonWidget::valueChangeFinished);
    connect(ui->intensitySlider, &ClickSlider::wheelFinished, this, &SliderButtonWidget::valueChangeFinished);
}

SliderButtonWidget::~SliderButtonWidget() = default;

void SliderButtonWidget::ShowButton()
{
    ui->stackedWidget->setCurrentWidget(ui->buttonWidget);
}

void SliderButtonWidget::ShowSlider()
{
    ui->stackedWidget->setCurrentWidget(ui->sliderWidget);
}

void SliderButtonWidget::SetSliderRange(int minimum, int maximum)
{
    // A value outside the new range is moved into it: 50 under a range of 60 to 80 becomes 60. The
    // blocker keeps that from listeners, and from the label too, which is therefore set below.
    const QSignalBlocker blocker(ui->intensitySlider);
    ui->intensitySlider->setMinimum(minimum);
    ui->intensitySlider->setMaximum(maximum);
    ui->valueLabel->setNum(ui->intensitySlider->value());
}

void SliderButtonWidget::SetSliderValue(int value)
{
    // Not blocked: a value that differs from the present one is reported through valueChanging,
    // but no finish signal follows.
    ui->intensitySlider->setValue(value);
}

void SliderButtonWidget::SetCaption(const QString& text)
{
    setAccessibleName(text);
    ui->sliderButton->setText(text);
}

void SliderButtonWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate();
}

} // namespace Zantro::Varnel::VarnelRetouch
