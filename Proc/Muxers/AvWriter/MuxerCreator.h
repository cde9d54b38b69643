/*
 * A reference-counted creator whose count sits in refCount_ and whose Create turns a format
 * description and an output into a muxer.
 */
#pragma once

#include <ProcIface/IMuxerCreator.h>

#include <CoreIface/RefCountImpl.h>

// Makes container writers for one of the FFmpeg format names.
class MuxerCreator final : public Zantro::Proc::IMuxerCreator
{
public:
    explicit MuxerCreator(const std::string& formatName);

    unsigned int AddRef() const override { return refCount_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return refCount_.GetRefCountImpl(); }
    unsigned int Release() const override;

    bool IsAvailable() const override { return true; }
    boost::intrusive_ptr<Zantro::Proc::IMuxer>
    Create(const boost::intrusive_ptr<const Zantro::Conf::IFormatFile>& formatFile,
           const boost::intrusive_ptr<Zantro::Core::IDataOutput>& output) const override;

private:
    // Private, so code outside the class can neither delete a creator nor put one on the stack;
    // its life ends through the reference count.
    ~MuxerCreator() override = default;

    Zantro::RefCountImpl refCount_;
};
