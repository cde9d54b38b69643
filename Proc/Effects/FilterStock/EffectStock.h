#pragma once

// The layer of the stock effects on the shared effect frame: registered under the stock
// implementation name, statistics under the name their records always had. An effect fills
// in ProcessImpl.

#include <ConfIface/ImplNames.h>
#include <ProcIface/EffectFrame.h>

namespace Zantro::Proc::Stock {

template <class Interface, class Settings>
class EffectStock : public EffectFrame<Interface, Settings, ImplNames::STOCK>
{
public:
    using EffectFrame<Interface, Settings, ImplNames::STOCK>::EffectFrame;

protected:
    ~EffectStock() override = default;
    const char* FrameName() const override { return "Zantro::Proc::Stock::EffectStock"; }
};

template <class Settings>
class EffectStockOneInput : public OneInputEffectFrame<EffectStock<IOneInputEffectVideo, Settings>>
{
public:
    using OneInputEffectFrame<EffectStock<IOneInputEffectVideo, Settings>>::OneInputEffectFrame;
};

} // namespace Zantro::Proc::Stock
