#include "AvWriter.h"

#include <ProcIface/MuxerCreatorFor.h>

#include <ConfIface/FormatLists.h>

using namespace Zantro;

// Offers one creator per container format.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Proc::IMuxerRegistry* registry)
{
    Proc::MuxerCreatorFor<Proc::AvWriter>::RegisterAll(*registry, Conf::GetFormatList(),
                                                       Conf::IFormatFile::MUXER_FFMPEG_IMPL);
}
