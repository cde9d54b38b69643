#pragma once

#include <QDoubleSpinBox>

namespace Zantro::Varnel {

// The angle's spin box: a plus sign cannot be typed, and a wheel turn over it takes the focus
// from the editor that had it instead of scrolling that editor.
class AngleSpinBox : public QDoubleSpinBox
{
public:
    explicit AngleSpinBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace Zantro::Varnel
