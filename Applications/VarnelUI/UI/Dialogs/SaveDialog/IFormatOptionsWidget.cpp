/*
 * Defines the out-of-line constructor and destructor shared by the format option pages.
 */
#include "IFormatOptionsWidget.h"

namespace Zantro::Varnel::SaveOptions {

IFormatOptionsWidget::IFormatOptionsWidget(QWidget* parent) : QFrame(parent) {}

IFormatOptionsWidget::~IFormatOptionsWidget() = default;

} // namespace Zantro::Varnel::SaveOptions
