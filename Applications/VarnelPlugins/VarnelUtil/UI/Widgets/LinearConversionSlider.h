#pragma once

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>

namespace Zantro::Varnel {

// The labelled slider for a real-valued parameter: a value range mapped linearly onto the
// slider's integer positions. Listen to the slider's own signals and read GetValue.
class VARNELUTIL_EXPORT LinearConversionSlider : public AbstractSliderWidget
{
    Q_OBJECT

public:
    explicit LinearConversionSlider(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~LinearConversionSlider() override;

    // Equal position or value bounds have no mapping: positions then read as valueMin and
    // every value goes to positionMin.
    void Initialize(int positionMin, double valueMin, int positionMax, double valueMax, int resetPosition);
    double GetValue() const;
    // Rounded half away from zero; silent, as every setter.
    void SetValue(double value);
    // To the reset position.
    void Reset();

private:
    int positionMin = 0;
    int positionMax = 100;
    double valueMin = 0.0;
    double valueMax = 100.0;
    int resetPosition = 0;
};

} // namespace Zantro::Varnel
