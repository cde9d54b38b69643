/*
 * Turns byte streams into bit streams and back, holding one partial byte between calls. Both
 * directions go from the highest bit down, so fields written with WriteBits read back with the
 * same sequence of counts.
 */
#include "BitStreams.h"

namespace Zantro::Core {

DataBitInput::DataBitInput(DataInputPtr input) : input_(std::move(input)) {}

std::uint64_t DataBitInput::ReadBits(unsigned count)
{
    std::uint64_t value = 0;
    for (unsigned i = 0; i < count && i < 64; ++i) {
        if (bitsLeft_ == 0) {
            if (input_->Read(&byte_, 1) == 1) {
                bitsLeft_ = 8;
            } else {
                // A missing byte becomes eight 0 bits: with 0xFF as the sole byte, reads of 4 and
                // 8 bits give 0xF and 0xF0.
                overrun_ = true;
                byte_ = 0;
                bitsLeft_ = 8;
            }
        }
        --bitsLeft_;
        value = (value << 1) | ((byte_ >> bitsLeft_) & 1u);
    }
    return value;
}

DataBitOutput::DataBitOutput(DataOutputPtr output) : output_(std::move(output)) {}

DataBitOutput::~DataBitOutput()
{
    Flush();
}

void DataBitOutput::WriteBits(std::uint64_t value, unsigned count)
{
    for (unsigned i = count < 64 ? count : 64; i-- > 0;) {
        byte_ = static_cast<std::uint8_t>((byte_ << 1) | ((value >> i) & 1u));
        if (++bitsUsed_ == 8) {
            output_->Write(&byte_, 1);
            byte_ = 0;
            bitsUsed_ = 0;
        }
    }
}

void DataBitOutput::WriteData(const void* data, std::size_t size)
{
    if (bitsUsed_ == 0) {
        output_->Write(data, size);
        return;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i)
        WriteBits(bytes[i], 8);
}

void DataBitOutput::Flush()
{
    // At a byte boundary this writes nothing, so a repeated Flush adds no byte.
    if (bitsUsed_ != 0)
        WriteBits(0, 8 - bitsUsed_);
}

} // namespace Zantro::Core
