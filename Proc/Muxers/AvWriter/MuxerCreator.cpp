#include "MuxerCreator.h"

#include "AvWriter.h"

#include <ProcIface/IMuxerRegistry.h>

#include <ConfIface/FormatLists.h>

using namespace Zantro;

MuxerCreator::MuxerCreator(const std::string& formatName)
    : Proc::IMuxerCreator(formatName, Conf::IFormatFile::MUXER_FFMPEG_IMPL)
{}

unsigned int MuxerCreator::Release() const
{
    const unsigned int left = refCount_.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

boost::intrusive_ptr<Proc::IMuxer> MuxerCreator::Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                                        const boost::intrusive_ptr<Core::IDataOutput>& output) const
{
    return new Proc::AvWriter(formatFile, output);
}

// Offers one creator per container format; the registry keeps them alive.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Proc::IMuxerRegistry* registry)
{
    for (const std::string& format : Conf::GetFormatList()) {
        boost::intrusive_ptr<Proc::IMuxerCreator> creator(new MuxerCreator(format));
        registry->RegisterMuxerCreator(creator);
    }
}
