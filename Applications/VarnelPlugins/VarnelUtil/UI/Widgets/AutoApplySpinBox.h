#pragma once

#include <QAbstractSpinBox>
#include <QKeyEvent>

namespace Zantro::Varnel {

// Emits the spin box's apply() when the user confirms a typed value with Return or Enter.
template <typename SpinBox>
class AutoApplySpinBox : public SpinBox
{
public:
    explicit AutoApplySpinBox(QWidget* parent = nullptr) : SpinBox(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
            emit SpinBox::apply();
        QAbstractSpinBox::keyPressEvent(event);
    }
};

} // namespace Zantro::Varnel
