#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <Interfaces/IToolTipProvider.h>

namespace Zantro::Varnel::VarnelDrawingTools {

// The magic wand's tip, the same in every tool that has a wand.
class VARNELDRAWINGTOOLS_EXPORT WandToolTip : public virtual IToolTipProvider
{
public:
    QString GetToolTipText() override;
    std::string GetToolTipName() override;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
