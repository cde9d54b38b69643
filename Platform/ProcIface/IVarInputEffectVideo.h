#pragma once

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IVarInputEffect.h>

namespace Zantro::Proc {

// A var-input effect on video frames. Pass a named vector: a braced list would match both
// Process overloads.
class ZANTRO_DECL_EXPORT IVarInputEffectVideo : public virtual IVarInputEffect
{
public:
    using IVarInputEffect::Process;
    // Hands the inputs to the frame form; every input must be a frame or null (else
    // EffectException).
    boost::intrusive_ptr<IData> Process(const std::vector<boost::intrusive_ptr<IData>>& inputs) override;
    // The output frame; null when the effect had nothing to do.
    virtual boost::intrusive_ptr<IDataVideo> Process(const std::vector<boost::intrusive_ptr<IDataVideo>>& inputs) = 0;
    // How many worker threads the effect may use, 0 for its own choice; advisory.
    virtual void SetThreadCount(std::int32_t count) = 0;

protected:
    ~IVarInputEffectVideo() override = default;
};

} // namespace Zantro::Proc
