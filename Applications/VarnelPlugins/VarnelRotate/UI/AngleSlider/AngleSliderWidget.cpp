/*
 * Keeps a one-decimal spin box and a slider on the same angle, converting between degrees and
 * slider positions through a fixed table. A slider move looks its angle up and writes it into the
 * spin box; the spin box's change handler then places the slider and emits angleChanging, so typed
 * and dragged angles leave by the same way. SetAngle and SetRange write both controls with their
 * signals blocked, which keeps a change made by code from coming back as a user's edit.
 */
#include "AngleSliderWidget.h"

#include "AngleSpinBox.h"

#include <VarnelUtil/UI/Widgets/ClickSlider.h>

#include <Interfaces/PropertyConstants.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zantro::Varnel {

namespace {

using Table = std::array<double, 2 * AngleSliderWidget::POSITIONS + 1>;

// Linear by 0.1 degree over the middle half; a Hermite curve from -45 to 45 with equal end
// tangents outside it, meeting the line at -5 and 5.
const Table& AngleTable()
{
    // Filled on the first call and shared by every widget after it. The entries must rise from
    // first to last, because AngleToPosition searches them by bisection.
    static const Table table = [] {
        Table t{};
        // The slope at both ends, over the curve's whole length x = 0..1. It takes the curve
        // through 5 at p = 50: x = 0.75 gives 45 * 0.6875 - m * 0.09375 = 30.9375 - 25.9375. With
        // this slope the bare curve would fall slightly around 0, so the straight middle also
        // keeps the table rising.
        constexpr double m = 276.66666666666663;
        for (int p = -100; p <= 100; ++p) {
            double angle;
            if (p >= 0 && p <= 50) {
                angle = p * 5.0 / 50;
            } else if (p >= -50 && p <= -1) {
                angle = (p + 50) * 5.0 / 50 - 5;
            } else {
                // x runs from 0 at p = -100 to 1 at p = 100. The steps grow outwards: p = 51 gives
                // about 5.34, p = 99 about 43.63 and p = 100 exactly 45.
                const double x = (p + 100) / 200.0;
                const double x2 = x * x;
                const double x3 = x2 * x;
                angle = -45 * (2 * x3 - 3 * x2 + 1) + m * (x3 - 2 * x2 + x) + 45 * (-2 * x3 + 3 * x2) + m * (x3 - x2);
            }
            t[std::size_t(p + 100)] = angle;
        }
        return t;
    }();
    return table;
}

} // namespace

// The child controls. Their Qt parents own them, so the plain pointers are not deleted here.
struct AngleSliderWidget::Form
{
    QLabel* angleLabel = nullptr;
    QLabel* zeroLabel = nullptr;
    AngleSpinBox* spinBox = nullptr;
    ClickSlider* slider = nullptr;

    void Build(AngleSliderWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("AngleSliderWidget"));
        widget->resize(166, 58);
        auto* grid = new QGridLayout(widget);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* row = new QHBoxLayout();
        row->setObjectName(QStringLiteral("horizontalLayout"));
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        angleLabel = new QLabel(widget);
        angleLabel->setObjectName(QStringLiteral("angleLabel"));
        row->addWidget(angleLabel);
        row->addItem(new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        spinBox = new AngleSpinBox(widget);
        spinBox->setObjectName(QStringLiteral("spinBox"));
        spinBox->setFocusPolicy(Qt::WheelFocus);
        spinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
        spinBox->setDecimals(1);
        spinBox->setMinimum(-45);
        spinBox->setMaximum(45);
        spinBox->setSingleStep(0.1);
        row->addWidget(spinBox);
        grid->addLayout(row, 1, 2, 1, 1);
        zeroLabel = new QLabel(widget);
        zeroLabel->setObjectName(QStringLiteral("zeroLabel"));
        zeroLabel->setTextFormat(Qt::AutoText);
        zeroLabel->setAlignment(Qt::AlignCenter);
        zeroLabel->setMargin(0);
        zeroLabel->setIndent(-1);
        grid->addWidget(zeroLabel, 2, 2, 1, 1);
        auto* frame = new QFrame(widget);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        auto* frameGrid = new QGridLayout(frame);
        frameGrid->setObjectName(QStringLiteral("gridLayout_5"));
        frameGrid->setSpacing(0);
        frameGrid->setContentsMargins(0, 0, 0, 0);
        slider = new ClickSlider(frame);
        slider->setObjectName(QStringLiteral("slider"));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        policy.setHeightForWidth(slider->sizePolicy().hasHeightForWidth());
        slider->setSizePolicy(policy);
        slider->setMinimum(-100);
        slider->setMaximum(100);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setOrientation(Qt::Horizontal);
        slider->setProperty("interaction", true);
        frameGrid->addWidget(slider, 0, 0, 1, 1);
        grid->addWidget(frame, 3, 2, 1, 1);
        Retranslate();
    }
    void Retranslate()
    {
        angleLabel->setText(QCoreApplication::translate("AngleSliderWidget", "Angle:"));
        zeroLabel->setText(QCoreApplication::translate("AngleSliderWidget", "0\u00B0"));
        // The suffix is also the unit that GetAngleText appends.
        spinBox->setSuffix(QCoreApplication::translate("AngleSliderWidget", "\u00B0"));
    }
};

AngleSliderWidget::AngleSliderWidget(QWidget* parent, Qt::WindowFlags flags)
    : AbstractSliderFrame(parent, flags), ui(std::make_unique<Form>())
{
    // Build comes first: the connections and SetupUI use the controls it makes.
    ui->Build(this);
    connect(ui->spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &AngleSliderWidget::OnSpinValueChanged);
    connect(ui->slider, &QSlider::valueChanged, this, &AngleSliderWidget::OnSliderValueChanged);
    SetupUI(ui->spinBox, ui->slider);
}

AngleSliderWidget::~AngleSliderWidget() = default;

void AngleSliderWidget::SetAngle(double angle)
{
    // blockSignals returns the earlier state, which is put back at the end, so a call made while
    // OnSpinValueChanged holds the slider blocked leaves it blocked. An angle above 45 gives
    // position 101, which the slider cuts to its maximum.
    const bool sliderBlocked = ui->slider->blockSignals(true);
    const bool spinBlocked = ui->spinBox->blockSignals(true);
    ui->slider->setValue(AngleToPosition(angle));
    ui->spinBox->setValue(angle);
    ui->spinBox->blockSignals(spinBlocked);
    ui->slider->blockSignals(sliderBlocked);
}

// The limits are slider positions within -100..100, not degrees; the spin box gets the angles at
// those positions, so -50 and 50 allow -5 to 5 degrees. The fill properties of this widget are
// passed on to the slider here, so they must be set before the call.
void AngleSliderWidget::SetRange(int minPosition, int maxPosition)
{
    const QString fillType = property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString();
    if (!fillType.isEmpty())
        Util::ApplyWidgetStyle(ui->slider, fillType, ClickSlider::SLIDER_FILL_TYPE_TAG);
    const QVariant fill = property(PropertyConstants::FILL_COLOR);
    if (!fill.isNull())
        Util::ApplyWidgetStyle(ui->slider, fill.toString(), PropertyConstants::FILL_COLOR);
    const bool sliderBlocked = ui->slider->blockSignals(true);
    const bool spinBlocked = ui->spinBox->blockSignals(true);
    ui->slider->setMinimum(minPosition);
    ui->slider->setMaximum(maxPosition);
    ui->spinBox->setMinimum(PositionToAngle(minPosition));
    ui->spinBox->setMaximum(PositionToAngle(maxPosition));
    ui->spinBox->blockSignals(spinBlocked);
    ui->slider->blockSignals(sliderBlocked);
}

QString AngleSliderWidget::GetAngleText() const
{
    return ui->spinBox->textFromValue(ui->spinBox->value()) + ui->spinBox->suffix();
}

double AngleSliderWidget::PositionToAngle(int position)
{
    // The position must lie within -100..100, as the index is not checked. Position 25 reads entry
    // 125, which holds 2.5.
    return AngleTable()[std::size_t(position + POSITIONS)];
}

int AngleSliderWidget::AngleToPosition(double angle)
{
    const Table& table = AngleTable();
    // Angles between two entries go to the upper one: 10 lies between about 9.58 at 61 and 10.09
    // at 62, so the result is 62. Anything at or below -45 gives -100.
    return int(std::lower_bound(table.begin(), table.end(), angle) - table.begin()) - POSITIONS;
}

void AngleSliderWidget::changeEvent(QEvent* event)
{
    AbstractSliderFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate();
}

void AngleSliderWidget::OnSliderValueChanged(int position)
{
    // OnSpinValueChanged does the rest, but only if the angle rounded to one decimal differs from
    // the value in the box.
    ui->spinBox->setValue(PositionToAngle(position));
}

void AngleSliderWidget::OnSpinValueChanged(double angle)
{
    // With one decimal this catches just the negative zero, since the next value down is -0.1. The
    // sign bit has to be tested because -0.0 == 0.0.
    if (angle > -0.001 && std::signbit(angle)) {
        // Never a negative zero; the box takes 0 for equal to it and would not signal again.
        const bool spinBlocked = ui->spinBox->blockSignals(true);
        ui->spinBox->setValue(0);
        ui->spinBox->blockSignals(spinBlocked);
        angle = 0.0;
    }
    // Unblocked, the slider would send its own angle back and overwrite a typed one: 10.0 puts it
    // at 62, whose 10.09 would change the box to 10.1.
    const bool blocked = ui->slider->blockSignals(true);
    ui->slider->setValue(AngleToPosition(angle));
    emit angleChanging(angle);
    ui->slider->blockSignals(blocked);
}

} // namespace Zantro::Varnel
