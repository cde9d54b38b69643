/*
 * Defines the constructor of a QSpinBox with no behaviour added.
 */
#include <VarnelUtil/UI/Widgets/IntSpinBox.h>

namespace Zantro::Varnel {

IntSpinBox::IntSpinBox(QWidget* parent) : QSpinBox(parent) {}

} // namespace Zantro::Varnel
