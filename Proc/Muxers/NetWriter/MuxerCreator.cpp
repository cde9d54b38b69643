#include "NetWriter.h"

#include <ProcIface/MuxerCreatorFor.h>

#include <ConfIface/FormatLists.h>

using namespace Zantro;

// Offers one creator per record-stream format.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Proc::IMuxerRegistry* registry)
{
    Proc::MuxerCreatorFor<Proc::NetWriter>::RegisterAll(*registry, Conf::GetMNPFormatList(),
                                                        Conf::IFormatFile::MUXER_NETWORK_API_IMPL);
}
