#pragma once

#include <ProcIface/IImplInfo.h>
#include <ProcIface/IMuxer.h>

namespace Zantro::Proc {

// What a writer plug-in registers per format: makes writers bound to a file and an output.
class ZANTRO_DECL_EXPORT IMuxerCreator : public IImplInfo
{
public:
    virtual bool IsAvailable() const = 0;
    virtual boost::intrusive_ptr<IMuxer> Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                                const boost::intrusive_ptr<Core::IDataOutput>& output) const = 0;

protected:
    IMuxerCreator(std::string formatName, std::string implName) : IImplInfo(std::move(formatName), std::move(implName))
    {}
    ~IMuxerCreator() override = default;
};

} // namespace Zantro::Proc
