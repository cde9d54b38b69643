#pragma once

#include <ProcIface/ProcIfaceExport.h>

#include <string>

namespace Zantro::Proc {

// The resize effect as effects name it: CLASS_ID is the class id of SettingsResizer, so
// CreateEffect(IResize::CLASS_ID, ImplNames::DEFAULT) gives the platform's resizer.
class PROCIFACE_EXPORT IResize
{
public:
    static const std::string CLASS_ID;
};

} // namespace Zantro::Proc
