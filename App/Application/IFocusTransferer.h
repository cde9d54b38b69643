#pragma once

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::App {

// Gives the keyboard focus back to the program that started this one.
class ZANTRO_DECL_EXPORT IFocusTransferer
{
public:
    virtual ~IFocusTransferer() = default;
    virtual void GiveFocusToParent() = 0;
};

} // namespace Zantro::App
