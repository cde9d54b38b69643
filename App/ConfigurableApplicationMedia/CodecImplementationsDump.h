#pragma once

#include <iosfwd>
#include <string>

namespace Zantro::Proc {
class ICodecFactory;
}

namespace Zantro::App {

// Writes, for every encoder and decoder the codec factory knows, whether each implementation
// really serves it: "codec\t\timplementation\t\tavailable" lines under a heading per section.
void DumpCodecImplementations(const std::string& path);
void WriteCodecSection(int mediaType, bool encoders, const Proc::ICodecFactory& factory, std::ostream& out);

} // namespace Zantro::App
