#pragma once

#include <ProcIface/IEffect.h>

namespace Zantro::Proc {

// An effect with one input that it processes in place.
class ZANTRO_DECL_EXPORT IOneInputEffect : public IEffect
{
public:
    using IEffect::ProcessData;
    // Exactly one input (else std::logic_error "invalid data count", a line break and the call stack); returns it
    // processed.
    boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& inputs) override;
    // Processes data in place; the effect may make data refer to a new object.
    virtual void ProcessData(boost::intrusive_ptr<IData>& data) = 0;

protected:
    ~IOneInputEffect() override = default;
};

} // namespace Zantro::Proc
