/*
 * Provides a frame factory without state of its own, which passes both kinds of request to
 * DataVideo::Allocate.
 */
#include "FactoryDataVideo.h"

#include "DataVideo.h"

#include <CoreIface/RefCounted.h>

namespace Zantro::Proc {

namespace {

class FrameFactory final : public RefCounted<IFactoryDataVideo>
{
public:
    boost::intrusive_ptr<IDataVideo> CreateFrame(PixFmt format, const Conf::FrameInfo& info) const override
    {
        return Internal::DataVideo::Allocate(format, info);
    }
    boost::intrusive_ptr<IDataVideo> CreateFrameToOverwrite(PixFmt format, const Conf::FrameInfo& info) const override
    {
        // Differs from CreateFrame only in the last argument; the caller must write every sample
        // before reading any.
        return Internal::DataVideo::Allocate(format, info, false);
    }
};

} // namespace

boost::intrusive_ptr<const IFactoryDataVideo> FactoryDataVideo::Create()
{
    return new FrameFactory();
}

} // namespace Zantro::Proc
