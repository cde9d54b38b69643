#pragma once

#include <ProcIface/IEffect.h>

namespace Zantro::Proc {

// An effect that makes one output from any number of inputs.
class ZANTRO_DECL_EXPORT IVarInputEffect : public virtual IEffect
{
public:
    // Forwards to Process.
    boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& inputs) override;
    virtual boost::intrusive_ptr<IData> Process(const std::vector<boost::intrusive_ptr<IData>>& inputs) = 0;

protected:
    ~IVarInputEffect() override = default;
};

} // namespace Zantro::Proc
