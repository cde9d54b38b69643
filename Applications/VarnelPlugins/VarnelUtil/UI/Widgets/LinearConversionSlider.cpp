/*
 * Converts between slider positions and real values along the straight line through two points set
 * by Initialize. Both directions use the same bounds, so a value survives the round trip to within
 * half a position step as long as it lies in the range. Initialize has to run before SetValue or
 * GetValue for a range other than the default 0 to 100.
 */
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>

namespace Zantro::Varnel {

LinearConversionSlider::LinearConversionSlider(QWidget* parent, Qt::WindowFlags flags)
    : AbstractSliderWidget(parent, flags)
{}

LinearConversionSlider::~LinearConversionSlider() = default;

void LinearConversionSlider::Initialize(int newPositionMin, double newValueMin, int newPositionMax, double newValueMax,
                                        int newResetPosition)
{
    positionMin = newPositionMin;
    valueMin = newValueMin;
    positionMax = newPositionMax;
    valueMax = newValueMax;
    resetPosition = newResetPosition;
    SetConstraint(positionMin, positionMax);
}

double LinearConversionSlider::GetValue() const
{
    const int positions = positionMax - positionMin;
    if (positions == 0)
        return valueMin;
    const auto offset = static_cast<double>(AbstractSliderWidget::GetValue() - positionMin);
    // With positions 0 to 100 and values 0.0 to 1.0, position 25 gives 25 * 1.0 / 100 + 0.0 =
    // 0.25.
    return offset * (valueMax - valueMin) / static_cast<double>(positions) + valueMin;
}

void LinearConversionSlider::SetValue(double value)
{
    if (valueMax == valueMin) {
        AbstractSliderWidget::SetValue(positionMin);
        return;
    }
    const double x = (positionMax - positionMin) * (value - valueMin) / (valueMax - valueMin) + positionMin;
    // The cast truncates toward zero, hence the half is subtracted for negatives: 25.6 becomes
    // 26.1 and then 26, -25.6 becomes -26.1 and then -26.
    AbstractSliderWidget::SetValue(static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5));
}

void LinearConversionSlider::Reset()
{
    AbstractSliderWidget::SetValue(resetPosition);
}

} // namespace Zantro::Varnel
