#pragma once

// The HEVC parameter-set parser lives on the engine's floor, whose HEIF save builds the decoder
// configuration with it; the writers reach it under this name.
#include <NalUnits/HevcParameterSets.h>
