#pragma once

#include <QMargins>

class QVBoxLayout;
class QWidget;

namespace Zantro::Varnel::VarnelRetouch {

// A vertical layout of the panels' forms: named, no spacing, the given margins.
QVBoxLayout* FormColumn(QWidget* owner, const char* name, const QMargins& margins);

} // namespace Zantro::Varnel::VarnelRetouch
