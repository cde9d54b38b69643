#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <QString>

#include <functional>
#include <string>

namespace Zantro::Varnel {

// Something that has an explanatory tip. Only the text and the name are required.
class VARNELPLUGINSINT_EXPORT IToolTipProvider
{
public:
    struct Link
    {
        QString url;
        // The text of the tip window's learn-more button.
        QString caption;
    };

    IToolTipProvider() = default;
    IToolTipProvider(const IToolTipProvider&) = default;
    IToolTipProvider& operator=(const IToolTipProvider&) = default;
    virtual ~IToolTipProvider();

    // The translated tip text.
    virtual QString GetToolTipText() = 0;
    // Empty: no animation.
    virtual QString GetAnimationPath() const;
    // Identifies the tip, such as "DrawingToolAlignmentHorizonToolTip"; the host builds from it
    // the settings key that remembers the tips already shown.
    virtual std::string GetToolTipName() = 0;
    virtual Link GetLearnMoreUrl() const;
    virtual bool NeedToDelete() const;
    virtual std::function<void()> GetOnClickHandler();
    // Empty: no icon.
    virtual QString GetIconPath();
};

} // namespace Zantro::Varnel
