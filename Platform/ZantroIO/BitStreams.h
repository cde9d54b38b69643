#pragma once

#include <ZantroIO/DataStreams.h>

#include <cstdint>

namespace Zantro::Core {

// Reads an input bit by bit, most significant bit of each byte first (as codec headers are laid
// out). Bits past the end of the input read as 0; IsOverrun then tells.
class ZANTROIO_EXPORT DataBitInput
{
public:
    explicit DataBitInput(DataInputPtr input);

    // The next count bits (0 to 64) as an unsigned number, the first bit read the most significant.
    std::uint64_t ReadBits(unsigned count);
    bool IsOverrun() const { return overrun_; }

private:
    DataInputPtr input_;
    std::uint8_t byte_ = 0;
    unsigned bitsLeft_ = 0;
    bool overrun_ = false;
};

// Writes bits most significant first; Flush pads the last byte with 0 bits and writes it.
class ZANTROIO_EXPORT DataBitOutput
{
public:
    explicit DataBitOutput(DataOutputPtr output);
    ~DataBitOutput();

    // The low count bits (0 to 64) of value, the most significant first.
    void WriteBits(std::uint64_t value, unsigned count);
    // Whole bytes; when the output is not at a byte boundary they are shifted in bit by bit.
    void WriteData(const void* data, std::size_t size);
    void Flush();

private:
    DataOutputPtr output_;
    std::uint8_t byte_ = 0;
    unsigned bitsUsed_ = 0;
};

} // namespace Zantro::Core
