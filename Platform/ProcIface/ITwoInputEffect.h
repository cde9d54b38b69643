#pragma once

#include <ProcIface/IEffect.h>

namespace Zantro::Proc {

// An effect that processes its first input in place, reading the second.
class ZANTRO_DECL_EXPORT ITwoInputEffect : public virtual IEffect
{
public:
    using IEffect::ProcessData;
    // Exactly two inputs (else std::logic_error "invalid data count", a line break and the call stack); returns the
    // processed first input.
    boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& inputs) override;
    virtual void ProcessData(boost::intrusive_ptr<IData>& first, const boost::intrusive_ptr<const IData>& second) = 0;

protected:
    ~ITwoInputEffect() override = default;
};

} // namespace Zantro::Proc
