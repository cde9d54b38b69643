#include "FuzzTargets.h"

// The entry point libFuzzer calls; the build names the target function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Zantro::Fuzz::SOLVARI_FUZZ_FUNCTION(data, size);
}
