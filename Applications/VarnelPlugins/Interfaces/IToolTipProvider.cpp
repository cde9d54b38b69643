/*
 * Supplies the empty defaults for the optional parts of a tip, so a provider overrides just those
 * it has.
 */
#include "IToolTipProvider.h"

namespace Zantro::Varnel {

IToolTipProvider::~IToolTipProvider() = default;

QString IToolTipProvider::GetAnimationPath() const
{
    return {};
}

IToolTipProvider::Link IToolTipProvider::GetLearnMoreUrl() const
{
    return {};
}

bool IToolTipProvider::NeedToDelete() const
{
    return false;
}

// The default is an empty std::function; calling it throws std::bad_function_call, so test it
// first.
std::function<void()> IToolTipProvider::GetOnClickHandler()
{
    return {};
}

QString IToolTipProvider::GetIconPath()
{
    return {};
}

} // namespace Zantro::Varnel
