#pragma once

#include <cstddef>
#include <cstdint>

// Fuzz targets: each takes any bytes, feeds them to one reader of outside input and aborts when
// a property of that reader fails. The corpus replay test and the libFuzzer binaries call them.
namespace Zantro::Fuzz {

// A sibling's message through the protocol, and a file list built from the bytes read back.
int FuzzIpcProtocol(const std::uint8_t* data, std::size_t size);
// A byte stream through the link's message framing, in chunks the bytes choose.
int FuzzMessageFraming(const std::uint8_t* data, std::size_t size);
// A downloaded catalogue or checksum list through the resource list reader.
int FuzzResourceCatalogue(const std::uint8_t* data, std::size_t size);
// A user's hotkey file laid over the shipped defaults.
int FuzzHotkeyFile(const std::uint8_t* data, std::size_t size);
// A tool's grouped preset file.
int FuzzPresetFile(const std::uint8_t* data, std::size_t size);
// A saved project opened by the engine.
int FuzzProjectReader(const std::uint8_t* data, std::size_t size);
// The denoise tool's preset file read through its preset model.
int FuzzDenoisePresets(const std::uint8_t* data, std::size_t size);
// A downloaded catalogue of the background removal's image library.
int FuzzBackgroundLibrary(const std::uint8_t* data, std::size_t size);

} // namespace Zantro::Fuzz
#include "CodecParserTargets.h"
