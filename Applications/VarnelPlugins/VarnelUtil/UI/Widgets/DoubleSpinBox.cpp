/*
 * Hands the parent to QDoubleSpinBox and adds nothing else here.
 */
#include <VarnelUtil/UI/Widgets/DoubleSpinBox.h>

namespace Zantro::Varnel {

DoubleSpinBox::DoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

} // namespace Zantro::Varnel
