#pragma once

#include <VarnelUtil/UI/Widgets/AbstractSliderFrame.h>

#include <memory>

namespace Zantro::Varnel {

// The fine angle, -45 to +45 degrees: a one-decimal spin box over a slider of 201 positions
// whose middle half moves in steps of 0.1 degree and whose outer quarters reach the ends along
// a cubic curve, so small corrections are easy and large ones still possible.
class AngleSliderWidget : public AbstractSliderFrame
{
    Q_OBJECT

public:
    static constexpr int POSITIONS = 100; // on each side of 0

    explicit AngleSliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~AngleSliderWidget() override;

    // Shows the angle; emits nothing.
    void SetAngle(double angle);
    void SetRange(int minPosition, int maxPosition);
    // The angle as the spin box shows it, with its unit.
    QString GetAngleText() const;

    static double PositionToAngle(int position);
    // The first position whose angle is not below `angle` (101 above 45 degrees).
    static int AngleToPosition(double angle);

signals:
    void angleChanging(double angle);

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnSliderValueChanged(int position);
    void OnSpinValueChanged(double angle);

    struct Form;
    std::unique_ptr<Form> ui;
};

} // namespace Zantro::Varnel
