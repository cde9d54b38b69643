#include "CopyPasteConstants.h"

#include <PictureCore/IStatisticsEventHandler.h>

#include <algorithm>

namespace Zantro::Varnel::VarnelCopyPaste {

using Stats = PictureCore::IStatisticsEventHandler;

const QColor DEFAULT_OUTLINE_COLOR(QStringLiteral("#3E97FF"));

const std::vector<std::pair<MenuActionType, std::string>> STATISTICS_ACTION_NAMES = {
    {MenuActionCopy, Stats::VAL_COPYPASTE_ACTION_NAME_COPY},
    {MenuActionCut, Stats::VAL_COPYPASTE_ACTION_NAME_CUT},
    {MenuActionPaste, Stats::VAL_COPYPASTE_ACTION_NAME_PASTE_BUF},
};

std::string StatisticsActionName(MenuActionType type)
{
    const auto found = std::find_if(STATISTICS_ACTION_NAMES.begin(), STATISTICS_ACTION_NAMES.end(),
                                    [type](const auto& entry) { return entry.first == type; });
    return found == STATISTICS_ACTION_NAMES.end() ? std::string() : found->second;
}

} // namespace Zantro::Varnel::VarnelCopyPaste
