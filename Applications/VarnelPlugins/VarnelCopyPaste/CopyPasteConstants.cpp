/*
 * Defines the panel's shared constants, which are built at start-up, so initialisers of globals in
 * other source files must not rely on them.
 */
#include "CopyPasteConstants.h"

#include <PictureCore/IStatisticsEventHandler.h>

namespace Zantro::Varnel::VarnelCopyPaste {

using Stats = PictureCore::IStatisticsEventHandler;

const QColor DEFAULT_OUTLINE_COLOR(QStringLiteral("#3E97FF"));

// Found by searching the pairs; other actions have no entry.
const std::vector<std::pair<MenuActionType, std::string>> STATISTICS_ACTION_NAMES = {
    {MenuActionCopy, Stats::VAL_COPYPASTE_ACTION_NAME_COPY},
    {MenuActionCut, Stats::VAL_COPYPASTE_ACTION_NAME_CUT},
    {MenuActionPaste, Stats::VAL_COPYPASTE_ACTION_NAME_PASTE_BUF},
};

} // namespace Zantro::Varnel::VarnelCopyPaste
