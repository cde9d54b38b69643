/*
 * Writes a text report of codec implementations. DumpCodecImplementations opens the file, gets the
 * codec factory from the service hub and runs through a fixed table of sections, and
 * WriteCodecSection adds the lines of each one.
 */
#include "CodecImplementationsDump.h"

#include <ProcIface/ICodecFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <glog/logging.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Zantro::App {

void WriteCodecSection(int mediaType, bool encoders, const Proc::ICodecFactory& factory, std::ostream& out)
{
    const auto implementations =
        encoders ? factory.GetEncoderImplementations(mediaType) : factory.GetDecoderImplementations(mediaType);
    for (const auto& [codec, names] : implementations) {
        for (const std::string& name : names) {
            // Asks the opposite question: the outer lists say which names exist for a codec, this
            // one which codecs a name serves. If "h264" lists "h264_vaapi" but that name serves
            // nothing, the line says unavailable.
            const std::vector<std::string> served =
                encoders ? factory.GetEncoderCodecs(name, true, true) : factory.GetDecoderCodecs(name, true, true);
            const bool available = std::find(served.begin(), served.end(), codec) != served.end();
            out << codec << "\t\t" << name << "\t\t" << (available ? "available" : "unavailable") << "\n";
        }
    }
}

void DumpCodecImplementations(const std::string& path)
{
    // The path is taken as UTF-8, which is what QString::toStdString gives. Opening comes first,
    // so a failure is logged before the factory is asked for.
    std::ofstream out(std::filesystem::u8path(path));
    if (!out.is_open()) {
        LOG(ERROR) << "Can't open file: " << path;
        return;
    }
    const auto factory = Core::ServiceHub::Instance().GetCodecFactory();
    // The table order is the order in the file, encoders before decoders.
    const struct
    {
        const char* heading;
        int mediaType;
        bool encoders;
    } sections[] = {
        {"Video encoders:", Proc::MEDIA_VIDEO, true},
        {"Audio encoders:", Proc::MEDIA_AUDIO, true},
        {"Text subtitles encoders:", Proc::MEDIA_TEXT_SUBTITLES, true},
        {"Video decoders:", Proc::MEDIA_VIDEO, false},
        {"Audio decoders:", Proc::MEDIA_AUDIO, false},
        {"Text subtitles decoders:", Proc::MEDIA_TEXT_SUBTITLES, false},
    };
    for (const auto& section : sections) {
        out << section.heading << "\n";
        WriteCodecSection(section.mediaType, section.encoders, *factory, out);
    }
}

} // namespace Zantro::App
