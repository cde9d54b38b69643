#pragma once

#include <ProcIface/IDataVideo.h>
#include <ProcIface/ITwoInputEffect.h>

namespace Zantro::Proc {

// A two-input effect on video frames (blenders, inserters): first is processed in place and
// may be replaced, second is only read.
class ZANTRO_DECL_EXPORT ITwoInputEffectVideo : public virtual ITwoInputEffect
{
public:
    using ITwoInputEffect::ProcessData;
    // Hands the frames to Process; both must be frames or null (else EffectException).
    void ProcessData(boost::intrusive_ptr<IData>& first, const boost::intrusive_ptr<const IData>& second) override;
    virtual void Process(boost::intrusive_ptr<IDataVideo>& first,
                         const boost::intrusive_ptr<const IDataVideo>& second) = 0;
    // How many worker threads the effect may use, 0 for its own choice; advisory.
    virtual void SetThreadCount(std::int32_t count) = 0;

    void ProcessData(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second)
    {
        Process(first, second);
    }

protected:
    ~ITwoInputEffectVideo() override = default;
};

} // namespace Zantro::Proc
