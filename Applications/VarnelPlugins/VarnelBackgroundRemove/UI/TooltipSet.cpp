/*
 * Builds one tip widget per entry, then on each Update works out which tips belong to the step and
 * tab, hands them to their help buttons and enables only their anchors. The constructor sets no
 * anchor's enabled state, so that is settled by the first Update.
 */
#include "TooltipSet.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/UI/Widgets/TipPassThrough.h>

#include <PictureCore/IStatisticsEventHandler.h>

#include <algorithm>
#include <vector>

namespace Zantro::Varnel::VarnelBackgroundRemove {

TooltipSet::TooltipSet(std::map<std::string, TooltipEntry> entries) : entries(std::move(entries))
{
    // The parameter hides the member of the same name and has been moved from, so this-> is needed
    // to reach the filled map.
    for (auto& [index, entry] : this->entries) {
        entry.tip = new InfoTipWidget(entry.provider, entry.anchor.data(), entry.button, IsHeaderTooltip(index), false);
        entry.tip->SetTipOffset(10, 10);
        new TipPassThrough(entry.tip);
    }
}

// With step 0 and tab 1 the lasso and automatic tips are active. A step outside 0 to 2 activates
// none, which disables every anchor and hides the header button.
void TooltipSet::Update(int step, int selectionTab, QWidget* headerHelpButton)
{
    std::vector<std::string> active;
    if (step == 0)
        active = {selectionTab != 0 ? TIP_ID_LASSO : TIP_ID_BRUSH, TIP_ID_AUTO};
    else if (step == 1)
        active = {TIP_ID_EDGES};
    else if (step == 2)
        active = {TIP_ID_REMOVE_BACKGROUND};

    bool header = false;
    for (const std::string& index : active) {
        const auto found = entries.find(index);
        if (found == entries.end())
            continue;
        TooltipEntry& entry = found->second;
        // The panel answers for the current index, so the tip reloads what it remembers.
        if (entry.tip)
            entry.tip->ReloadState();
        if (entry.button)
            entry.button->Setup(entry.tip, false, GetTooltipStatisticName(index));
        // One header tip is enough: at step 0 the automatic tip must not clear what the brush or
        // lasso tip set.
        header = header || IsHeaderTooltip(index);
    }
    // Goes through all entries, not just the active ones, so that anchors enabled for an earlier
    // step are disabled again.
    for (auto& [index, entry] : entries) {
        if (entry.anchor)
            entry.anchor->setEnabled(std::find(active.begin(), active.end(), index) != active.end());
    }
    if (headerHelpButton)
        headerHelpButton->setVisible(header);
}

bool TooltipSet::IsHeaderTooltip(const std::string& index)
{
    return index != TIP_ID_EDGES && index != TIP_ID_AUTO;
}

// An index without a name gives an empty string.
std::string TooltipSet::GetTooltipStatisticName(const std::string& index)
{
    using Stats = PictureCore::IStatisticsEventHandler;
    static const std::map<std::string, std::string> names = {
        {TIP_ID_BRUSH, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP1 + "_" + Stats::VAL_TOOL_NAME_BRUSH},
        {TIP_ID_LASSO, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP1 + "_" + Stats::VAL_TOOL_NAME_LASSO},
        {TIP_ID_EDGES, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP2 + "_" + Stats::VAL_BACKGROUND_RM_TOOL_NAME_HAIR_TOOL},
        {TIP_ID_REMOVE_BACKGROUND, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP3},
        {TIP_ID_AUTO, Stats::VAL_HINT_NAME_BACKGROUND_RM_AUTO},
    };
    const auto found = names.find(index);
    return found == names.end() ? std::string() : found->second;
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
