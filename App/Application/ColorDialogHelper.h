#pragma once

#include <Application/ApplicationExport.h>

namespace Zantro::App {

// Keeps the colour dialog's custom colours across runs: loads them from the user settings when
// built, stores them when destroyed. Live around the use of a colour dialog.
class APPLICATION_EXPORT ColorDialogHelper
{
public:
    ColorDialogHelper();
    ColorDialogHelper(const ColorDialogHelper&) {}
    ColorDialogHelper& operator=(const ColorDialogHelper&) { return *this; }
    virtual ~ColorDialogHelper();
};

} // namespace Zantro::App
