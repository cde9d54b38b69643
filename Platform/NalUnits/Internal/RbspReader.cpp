#include "RbspReader.h"

#include "Errors.h"

namespace Zantro::Proc::CodecParsers::Internal {

RbspReader::RbspReader(const NaluRef& nalu, std::string unit)
    : rbsp_(RemoveEmulationPrevention(nalu.first, nalu.second)),
      bits_(Core::DataInputMemory::Create(rbsp_.data(), rbsp_.size())), unit_(std::move(unit))
{}

std::uint32_t RbspReader::UE(std::uint32_t largest, const char* name)
{
    const std::uint32_t value = UE();
    if (value > largest) {
        // A run of zeros past the end reads as a huge value: name the cause that applies.
        CheckComplete();
        CODEC_PARSERS_THROW(unit_ + " value out of range: " + name);
    }
    return value;
}

void RbspReader::Skip(unsigned count)
{
    while (count > 0) {
        const unsigned step = count < 64 ? count : 64;
        bits_.ReadBits(step);
        count -= step;
    }
}

void RbspReader::CheckComplete() const
{
    if (bits_.IsOverrun())
        CODEC_PARSERS_THROW("truncated " + unit_);
}

} // namespace Zantro::Proc::CodecParsers::Internal
