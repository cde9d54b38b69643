#include "AvWriter.h"

#include <ProcIface/MuxerCreatorFor.h>

#include <ConfIface/FormatLists.h>

using namespace Zantro;

// This module's writer creator: one per format name, each kept alive by the registry.
using MuxerCreator = Proc::MuxerCreatorFor<Proc::AvWriter>;

// Offers one creator per container format.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Proc::IMuxerRegistry* registry)
{
    MuxerCreator::RegisterAll(*registry, Conf::GetFormatList(), Conf::IFormatFile::MUXER_FFMPEG_IMPL);
}
