#include "HeifWriter.h"

#include <ProcIface/MuxerCreatorFor.h>

#include <ConfIface/FormatLists.h>

using namespace Zantro;

// This module's writer creator: one per format name, each kept alive by the registry.
using MuxerCreator = Proc::MuxerCreatorFor<Proc::HeifWriter>;

// Offers one creator per HEIF format name.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Proc::IMuxerRegistry* registry)
{
    MuxerCreator::RegisterAll(*registry, Conf::GetHEIFFormatList(), Conf::IFormatFile::MUXER_LIBHEIF_IMPL);
}
