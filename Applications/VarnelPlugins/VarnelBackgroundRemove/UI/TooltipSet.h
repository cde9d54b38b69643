#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <string>

namespace Zantro::Varnel {
class IToolTipProvider;
class InfoTipStatisticButton;
class InfoTipWidget;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelBackgroundRemove {

// One instruction tip of the panel: what it explains, where it points and which help button
// opens it.
struct TooltipEntry
{
    IToolTipProvider* provider = nullptr;
    QPointer<QWidget> anchor;
    InfoTipStatisticButton* button = nullptr;
    QPointer<InfoTipWidget> tip;
};

// The panel's instruction tips, keyed by "<step>_<tab>" or "auto". Only the anchors of the
// current step and tab are enabled, so a tip that shows always explains what is on screen.
class TooltipSet
{
public:
    explicit TooltipSet(std::map<std::string, TooltipEntry> entries);

    void Update(int step, int selectionTab, QWidget* headerHelpButton);

    const std::map<std::string, TooltipEntry>& Entries() const { return entries; }

    // The caption's help button serves every tip but the edge and automatic-selection ones.
    static bool IsHeaderTooltip(const std::string& index);
    static std::string GetTooltipStatisticName(const std::string& index);

private:
    std::map<std::string, TooltipEntry> entries;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
