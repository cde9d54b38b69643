#pragma once

#include <NalUnits/NalUnits.h>

#include <ZantroIO/BitStreams.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc::CodecParsers::Internal {

// Reads one NAL unit's RBSP (emulation prevention removed) bit by bit. Past the end the bit
// reader gives zeros, so a parameter set must be checked with CheckComplete once it is read.
class RbspReader
{
public:
    // unit names the NAL unit in messages: "SPS", "PPS", ...
    RbspReader(const NaluRef& nalu, std::string unit);
    // The bit reader points into this object's own copy of the RBSP.
    RbspReader(const RbspReader&) = delete;
    RbspReader& operator=(const RbspReader&) = delete;

    Core::DataBitInput& Bits() { return bits_; }
    std::uint64_t U(unsigned count) { return bits_.ReadBits(count); }
    std::uint32_t UE() { return ReadUE(bits_); }
    std::int64_t SE() { return ReadSE(bits_); }
    // ue(v) of a syntax element whose standard range ends at largest; above it throws
    // "<unit> value out of range: <name>".
    std::uint32_t UE(std::uint32_t largest, const char* name);
    void Skip(unsigned count);
    // Throws "truncated <unit>" when bits past the end were read.
    void CheckComplete() const;

private:
    std::vector<std::uint8_t> rbsp_;
    Core::DataBitInput bits_;
    std::string unit_;
};

} // namespace Zantro::Proc::CodecParsers::Internal
