#pragma once

#include <ProcIface/IMuxerCreator.h>

namespace Zantro::Proc {

// Handed to each writer plug-in's Registrator; keeps its own reference to every creator.
class ZANTRO_DECL_EXPORT IMuxerRegistry
{
public:
    virtual ~IMuxerRegistry() = default;
    virtual bool RegisterMuxerCreator(const boost::intrusive_ptr<IMuxerCreator>& creator) = 0;
};

} // namespace Zantro::Proc
