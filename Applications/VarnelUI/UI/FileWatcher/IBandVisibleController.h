#pragma once

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::Varnel {

// Lets the training mode hide the file band for a while and give it back as it was.
class ZANTRO_DECL_EXPORT IBandVisibleController
{
public:
    virtual ~IBandVisibleController() = default;
    // Takes control of the band (true) and remembers whether it is shown.
    virtual void SuspendBand(bool suspend) = 0;
    // Gives control back and shows or hides the band as remembered.
    virtual void RestoreBand() = 0;
    // Checks or unchecks the band's toggle.
    virtual void SetBandVisible(bool visible) = 0;
};

} // namespace Zantro::Varnel
