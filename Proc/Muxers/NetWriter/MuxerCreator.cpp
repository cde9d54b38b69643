#include "NetWriter.h"

#include <ProcIface/MuxerCreatorFor.h>

#include <ConfIface/FormatLists.h>

using namespace Zantro;

// This module's writer creator: one per format name, each kept alive by the registry.
using MuxerCreator = Proc::MuxerCreatorFor<Proc::NetWriter>;

// Offers one creator per record-stream format.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Proc::IMuxerRegistry* registry)
{
    MuxerCreator::RegisterAll(*registry, Conf::GetMNPFormatList(), Conf::IFormatFile::MUXER_NETWORK_API_IMPL);
}
