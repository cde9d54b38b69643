#pragma once

#include <ProcIface/IMuxerCreator.h>
#include <ProcIface/IMuxerRegistry.h>

#include <CoreIface/RefCountImpl.h>

#include <string>
#include <vector>

namespace Zantro::Proc {

// The creator a writer module registers for each of its format names; the writers come from
// Writer::Create(formatFile, output).
template <class Writer>
class MuxerCreatorFor final : public IMuxerCreator
{
public:
    // One creator per format name, each kept alive by the registry.
    static void RegisterAll(IMuxerRegistry& registry, const std::vector<std::string>& formats,
                            const std::string& implName)
    {
        for (const std::string& format : formats)
            registry.RegisterMuxerCreator(new MuxerCreatorFor(format, implName));
    }

    unsigned int AddRef() const override { return refCount_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return refCount_.GetRefCountImpl(); }
    unsigned int Release() const override
    {
        const unsigned int left = refCount_.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }

    bool IsAvailable() const override { return true; }
    boost::intrusive_ptr<IMuxer> Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                        const boost::intrusive_ptr<Core::IDataOutput>& output) const override
    {
        return Writer::Create(formatFile, output);
    }

private:
    MuxerCreatorFor(const std::string& formatName, const std::string& implName) : IMuxerCreator(formatName, implName) {}
    ~MuxerCreatorFor() override = default;

    RefCountImpl refCount_;
};

} // namespace Zantro::Proc
