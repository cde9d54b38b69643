#pragma once

#include "EffectStock.h"

#include <EffectParams/SettingsEffectVideoGenerator.h>

namespace Zantro::Proc::Stock {

template <>
struct SettingsClassName<SettingsEffectVideoGenerator>
{
    static constexpr const char* value = "SettingsEffectVideoGenerator";
};

// Replaces the frame with a built-in image (texture or bokeh shape) chosen by prefix and name,
// or with a PNG of that name in the settings' folder when there is one.
class EffectVideoGenerator final : public EffectStockOneInput<IOneInputEffectVideo, SettingsEffectVideoGenerator>
{
public:
    void Reset() override;

protected:
    void ProcessStock(boost::intrusive_ptr<IDataVideo>& frame) override;

private:
    boost::intrusive_ptr<IDataVideo> cached_;
};

} // namespace Zantro::Proc::Stock
