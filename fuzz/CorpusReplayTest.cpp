/*
 * Replays stored inputs through the fuzz targets as ordinary parameterized tests. Each row of the
 * table pairs a name with a function, and the suite is instantiated once per row. The name selects
 * the corpus folder and ends the test's name, while the function receives each file of that folder
 * whole, in file name order.
 */
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace Zantro::Fuzz {
namespace {

struct Target
{
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};

// A name must match its folder under SOLVARI_FUZZ_CORPUS. It also becomes part of a test name, so
// it must be unique and hold only letters, digits and underscores.
const Target TARGETS[] = {
    {"ipc_protocol", &FuzzIpcProtocol},
    {"message_framing", &FuzzMessageFraming},
    {"resource_catalogue", &FuzzResourceCatalogue},
    {"hotkey_file", &FuzzHotkeyFile},
    {"preset_file", &FuzzPresetFile},
    {"project_reader", &FuzzProjectReader},
    {"denoise_presets", &FuzzDenoisePresets},
    {"codec_nal_split", &FuzzCodecNalSplit},
    {"codec_emulation", &FuzzCodecEmulation},
    {"codec_exp_golomb", &FuzzCodecExpGolomb},
    {"codec_hvcc", &FuzzCodecHvcC},
    {"codec_hevc_parameter_sets", &FuzzCodecHevcParameterSets},
    {"codec_h264_parameter_sets", &FuzzCodecH264ParameterSets},
    {"codec_conversions", &FuzzCodecConversions},
    {"codec_frame_info", &FuzzCodecFrameInfo},
    {"background_library", &FuzzBackgroundLibrary},
};

class CorpusReplay : public ::testing::TestWithParam<Target>
{};

// Every checked-in input, seeds and the crashers found so far, runs through its target; a
// failed property aborts the process, which fails the test.
TEST_P(CorpusReplay, EveryInputPasses)
{
    const QDir corpus(QStringLiteral(SOLVARI_FUZZ_CORPUS "/") + GetParam().name);
    const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
    // A missing folder lists as empty, so without this a misspelt name would pass with nothing
    // run.
    ASSERT_FALSE(inputs.isEmpty()) << corpus.path().toStdString();
    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        QFile file(corpus.filePath(input));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())),
                  0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(TARGETS),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Zantro::Fuzz
