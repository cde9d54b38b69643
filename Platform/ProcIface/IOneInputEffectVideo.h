#pragma once

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IOneInputEffect.h>

namespace Zantro::Proc {

// A one-input effect on video frames: the form every one-input effect is registered and
// created in.
class ZANTRO_DECL_EXPORT IOneInputEffectVideo : public virtual IOneInputEffect
{
public:
    using IOneInputEffect::ProcessData;
    // Hands data to Process; data must be a frame or null (else EffectException).
    void ProcessData(boost::intrusive_ptr<IData>& data) override;
    // Processes frame in place; the effect may make frame refer to a new frame (a generator
    // may also be given a null frame and fill it in).
    virtual void Process(boost::intrusive_ptr<IDataVideo>& frame) = 0;
    // How many worker threads the effect may use, 0 for its own choice; advisory.
    virtual void SetThreadCount(std::int32_t count) = 0;

    void ProcessData(boost::intrusive_ptr<IDataVideo>& frame) { Process(frame); }

protected:
    ~IOneInputEffectVideo() override = default;
};

} // namespace Zantro::Proc
