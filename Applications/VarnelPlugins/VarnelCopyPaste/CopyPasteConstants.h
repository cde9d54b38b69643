#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <Interfaces/IAppMenuProvider.h>

#include <QColor>

#include <string>
#include <utility>
#include <vector>

namespace Zantro::Varnel::VarnelCopyPaste {

// The outline colour a pasted image starts with.
VARNELCOPYPASTE_EXPORT extern const QColor DEFAULT_OUTLINE_COLOR;

// The usage-statistics name of each edit action the panel's buttons carry out.
VARNELCOPYPASTE_EXPORT extern const std::vector<std::pair<MenuActionType, std::string>> STATISTICS_ACTION_NAMES;

} // namespace Zantro::Varnel::VarnelCopyPaste
