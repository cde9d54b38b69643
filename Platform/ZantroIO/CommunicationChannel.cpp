/*
 * Frames messages over an input and an output stream, which may be pipes or memory. Write sends a
 * four-byte length and then the bytes. The receiver asks GetNextMessageSize for the length,
 * provides a buffer and calls Read; pending_ records that a header has been taken but its body has
 * not.
 */
#include "CommunicationChannel.h"

#include "Internal/PipeInput.h"

#include <CoreIface/IOException.h>
#include <CoreIface/RefCounted.h>

#include <cstdint>

namespace Zantro::Core {

namespace {

class Channel final : public RefCounted<IDataChannel>
{
public:
    Channel(DataInputPtr input, DataOutputPtr output) : input_(std::move(input)), output_(std::move(output)) {}

    void Write(const void* data, std::size_t size) override
    {
        if (size > CommunicationChannel::MAX_MESSAGE_SIZE)
            throw IOException("Message of " + std::to_string(size) + " bytes is too long to send");
        const auto length = static_cast<std::uint32_t>(size);
        // The bytes are picked by shifts, so the format does not depend on the machine's byte
        // order: 300 (0x12C) goes out as 2C 01 00 00.
        const unsigned char header[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                         static_cast<unsigned char>(length >> 16),
                                         static_cast<unsigned char>(length >> 24)};
        output_->Write(header, sizeof header);
        output_->Write(data, size);
    }

    std::size_t GetNextMessageSize() override
    {
        // Asking again before Read returns the stored size; taking four more bytes would eat into
        // the message body.
        if (!pending_) {
            unsigned char header[4];
            ReadExactly(header, sizeof header);
            size_ = std::size_t(header[0]) | std::size_t(header[1]) << 8 | std::size_t(header[2]) << 16 |
                    std::size_t(header[3]) << 24;
            if (size_ > CommunicationChannel::MAX_MESSAGE_SIZE)
                throw IOException("Announced message of " + std::to_string(size_) + " bytes is too long");
            pending_ = true;
        }
        return size_;
    }

    void Read(void* data, std::size_t size) override
    {
        // A wrong size throws while pending_ is still true, so the caller can repeat the call with
        // the right one.
        if (GetNextMessageSize() != size)
            throw IOException("Message is " + std::to_string(size_) + " bytes, not " + std::to_string(size));
        pending_ = false;
        ReadExactly(data, size);
    }

private:
    void ReadExactly(void* data, std::size_t size)
    {
        // Read may return less than asked at the end of the input, which here means a cut-off
        // header or body. An empty message asks for 0 bytes and passes.
        if (input_->Read(data, size) != size)
            throw IOException("The other side closed the channel");
    }

    DataInputPtr input_;
    DataOutputPtr output_;
    bool pending_ = false;
    std::size_t size_ = 0;
};

} // namespace

boost::intrusive_ptr<IDataChannel> CommunicationChannel::Create(const DataInputPtr& input, const DataOutputPtr& output,
                                                                bool waitWithoutLimit)
{
    if (!input || !output)
        throw IOException("A channel needs both an input and an output");
    // Just pipe inputs have a wait to bound; memory and file inputs skip this.
    if (auto* pipe = dynamic_cast<Internal::PipeInput*>(input.get()))
        pipe->SetTimeout(waitWithoutLimit ? -1 : READ_TIMEOUT_MS);
    return new Channel(input, output);
}

} // namespace Zantro::Core
