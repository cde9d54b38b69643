#pragma once

#include "EffectStock.h"

#include <EffectParams/SettingsEffectVideoGenerator.h>

namespace Zantro::Proc::Stock {

// Replaces the frame with a built-in image (texture or bokeh shape) chosen by prefix and name,
// or with a PNG of that name in the settings' folder when there is one.
class EffectVideoGenerator final : public EffectStockOneInput<SettingsEffectVideoGenerator>
{
public:
    void Reset() override;

protected:
    // The frame it is given, null or not, is only replaced.
    bool GeneratesFrame() const override { return true; }
    void ProcessImpl(boost::intrusive_ptr<IDataVideo>& frame) override;

private:
    boost::intrusive_ptr<IDataVideo> cached_;
};

} // namespace Zantro::Proc::Stock
