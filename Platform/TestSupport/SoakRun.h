#pragma once

#include <cstdlib>
#include <cstring>

// A namespace of its own: a unity batch that brings in Zantro::Testing beside a Proc::Testing
// would make the neighbours' unqualified Testing ambiguous.
namespace Zantro::Soak {

// True under `./solvari soak`, which sets SOLVARI_SOAK: a test with a long form (many starts,
// full-size frames, every thread count) runs it then and its short form otherwise.
inline bool Requested()
{
    const char* value = std::getenv("SOLVARI_SOAK");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

} // namespace Zantro::Soak
