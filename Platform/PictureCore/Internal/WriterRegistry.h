#pragma once

#include <ProcIface/IMuxerRegistry.h>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::PictureCore::Internal {

// The writers the engine saves through: filled once per process by the Registrator of each
// writer module, loaded by name on first use.
class WriterRegistry final : public Proc::IMuxerRegistry
{
public:
    static const std::vector<std::string>& WriterModules();
    static WriterRegistry& Instance();

    bool RegisterMuxerCreator(const boost::intrusive_ptr<Proc::IMuxerCreator>& creator) override;
    // The first available creator registered for the format name; null when there is none.
    boost::intrusive_ptr<Proc::IMuxerCreator> Find(const std::string& formatName) const;

private:
    WriterRegistry();
    ~WriterRegistry() override;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::PictureCore::Internal
