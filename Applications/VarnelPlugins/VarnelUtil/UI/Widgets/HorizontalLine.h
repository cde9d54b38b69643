#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QFrame>

namespace Zantro::Varnel {

// The sunken horizontal rule that separates the groups of a panel or dialog, named for the
// style sheets and the look tests.
VARNELUTIL_EXPORT QFrame* HorizontalLine(QWidget* parent, const char* objectName);

} // namespace Zantro::Varnel
