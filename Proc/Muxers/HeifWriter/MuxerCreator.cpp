#include "HeifWriter.h"

#include <ProcIface/MuxerCreatorFor.h>

#include <ConfIface/FormatLists.h>

using namespace Zantro;

// Offers one creator per HEIF format name.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Proc::IMuxerRegistry* registry)
{
    Proc::MuxerCreatorFor<Proc::HeifWriter>::RegisterAll(*registry, Conf::GetHEIFFormatList(),
                                                         Conf::IFormatFile::MUXER_LIBHEIF_IMPL);
}
