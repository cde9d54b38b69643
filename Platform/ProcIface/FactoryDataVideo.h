#pragma once

#include <ProcIface/IFactoryDataVideo.h>
#include <ProcIface/ProcIfaceExport.h>

namespace Zantro::Proc {

// The frame factory of this build: frames in memory, rows aligned for vector instructions.
class PROCIFACE_EXPORT FactoryDataVideo
{
public:
    static boost::intrusive_ptr<const IFactoryDataVideo> Create();
};

} // namespace Zantro::Proc
