/*
 * Checks what the model classes share: how a model file is found, which errors a bad one raises,
 * how settings are applied and what pixels the network receives. Some tests go through
 * CreateNeural with files installed under their pack names. Others use Probe, which makes the
 * protected calls reachable and takes a model path directly; it needs a successful SetSettings
 * before ProcessImpl can run.
 */
#include "NeuralFixture.h"

#include <Neural/SettingsNeural.h>

#include <Paramstore/SettingsColorspaceConverter.h>

#include <ConfIface/ImplNames.h>

#include <fstream>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Neural;
using Zantro::Proc::Neural::Testing::NeuralFixture;
using Zantro::Proc::Neural::Testing::NeuralPtr;
using Zantro::Proc::Neural::Testing::ResultPtr;
using Item = DownloadableResourse;

// The protected frame, opened up.
class Probe final : public NeuralBase
{
public:
    // Takes the effect factory from the service hub, so the suite's set-up must have initialised
    // the hub first.
    Probe() : NeuralBase(Core::ServiceHub::Instance().GetEffectFactory()) {}
    using NeuralBase::GetModelPath;
    using NeuralBase::ProcessImpl;
    using NeuralBase::SetSettings;
};

class NeuralBaseTest : public NeuralFixture
{
protected:
    static void Truncate(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The file is closed for reading before the next line empties and rewrites it.
        in.close();
        // The temporary stream closes at the end of the statement, so the shortened file is
        // complete on disk before a test loads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    }

    // A frame whose pixels differ along the row, in every channel.
    static boost::intrusive_ptr<IDataVideo> Ramp(std::uint32_t size)
    {
        auto frame = NewFrame(PIX_FMT_BGR24, size, size);
        const PlaneWritable plane = frame->GetPlane(0);
        // x counts bytes, three to a pixel, and wraps at 256: the first row starts 0, 13, 26 for
        // pixel 0 and 39, 52, 65 for pixel 1.
        for (std::uint32_t y = 0; y < size; ++y)
            for (std::uint32_t x = 0; x < size * 3; ++x)
                *plane.GetOffsetPtr(x, y) = std::uint8_t((x * 13 + y * 5) % 256);
        return frame;
    }
};

TEST_F(NeuralBaseTest, UnknownTypesGiveNoModel)
{
    // A type outside the known range gives null, not an exception, so callers have to check the
    // pointer.
    EXPECT_FALSE(CreateNeural(NeuralType(9), ""));
    EXPECT_FALSE(CreateNeural(NeuralType(-1), ""));
}

TEST_F(NeuralBaseTest, MissingModelNamesThePathItLookedFor)
{
    const std::string folder = ::testing::TempDir() + "models";
    // An empty folder stands for the libraries folder; any other is searched as given. Neither
    // holds the aligner's file here.
    for (const std::string& given : {std::string(), folder}) {
        const std::string expected =
            DownloadableResourse::GetResourcePath(given.empty() ? LibrariesFolder() : given, Item::DeepAligner);
        try {
            Create(Aligner, given);
            ADD_FAILURE() << "no exception for " << expected;
        } catch (const NeuralException& e) {
            ASSERT_TRUE(Code(e));
            EXPECT_EQ(*Code(e), ModelFileNotFound);
            ASSERT_TRUE(boost::get_error_info<TagFilename>(e));
            EXPECT_EQ(*boost::get_error_info<TagFilename>(e), expected);
            EXPECT_EQ(GetDescription(e), "Cannot find neuromodel file");
        }
    }
}

TEST_F(NeuralBaseTest, UnreadableModelCarriesTheRuntimesMessage)
{
    // Install has recorded the path, so the damaged file is still removed after the test.
    Truncate(Install("constant-half-1x256", Item::DeepAligner));
    try {
        Create(Aligner);
        ADD_FAILURE() << "a truncated model loaded";
    } catch (const NeuralException& e) {
        ASSERT_TRUE(Code(e));
        EXPECT_EQ(*Code(e), ModelLoadFailed);
        // The text comes from the runtime, so the test asks just that there is some. Unlike a
        // missing file, this error carries no file name.
        EXPECT_FALSE(GetDescription(e).empty());
        EXPECT_FALSE(boost::get_error_info<TagFilename>(e));
    }
}

TEST_F(NeuralBaseTest, ExplicitFolderIsUsedAsGiven)
{
    const std::string folder = ::testing::TempDir() + "own-models";
    Install("haze-050-3x256", Item::DeepHazeDetector256, folder);
    NeuralPtr neural = Create(HazeDetector, folder);
    ASSERT_TRUE(neural);
    // With no copy in the libraries folder, the model can only have come from the folder given.
    EXPECT_FALSE(
        std::filesystem::exists(DownloadableResourse::GetResourcePath(LibrariesFolder(), Item::DeepHazeDetector256)));
}

TEST_F(NeuralBaseTest, FailedLoadLeavesNothingHalfConfigured)
{
    Probe probe;
    auto frame = Ramp(8);
    try {
        // A model that was never configured reports the same code as one that failed to load.
        probe.ProcessImpl(frame);
        ADD_FAILURE() << "ran without a model";
    } catch (const NeuralException& e) {
        EXPECT_EQ(*Code(e), ModelLoadFailed);
    }

    const std::string path = ::testing::TempDir() + "Probe.dat";
    std::filesystem::copy_file(TestModel("identity-3x8"), path, std::filesystem::copy_options::overwrite_existing);
    Truncate(path);
    const SettingsNeural settings(path, 8, 8, 3);
    // The failed call must leave the probe unconfigured, which the next line checks by running it.
    EXPECT_THROW(probe.SetSettings(settings), NeuralException);
    EXPECT_THROW(probe.ProcessImpl(frame), NeuralException);

    // The same settings once the file is whole: they load now.
    std::filesystem::copy_file(TestModel("identity-3x8"), path, std::filesystem::copy_options::overwrite_existing);
    // The same settings object must be tried again. If the failed attempt had been remembered as
    // current, this call could pass for no change and load nothing.
    probe.SetSettings(settings);
    EXPECT_EQ(probe.ProcessImpl(frame).at(0).size(), 3u * 8 * 8);
}

TEST_F(NeuralBaseTest, LayerIndicesAloneChangeNothing)
{
    Probe probe;
    auto frame = Ramp(256);
    probe.SetSettings(SettingsNeural(TestModel("tagger-3x256"), 256, 256, 3));
    // Differs from the first call in the layer list alone, so it is ignored. Layer 68 would give
    // 0.9 where the model's own output gives 0.45; a caller that wants layers has to name them in
    // the first settings.
    probe.SetSettings(SettingsNeural(TestModel("tagger-3x256"), 256, 256, 3, {68}));
    EXPECT_FLOAT_EQ(probe.ProcessImpl(frame).at(0).at(0), 0.45f) << "still the model's own output";
}

// A one-channel model is fed grey pixels, also after a three-channel configuration.
TEST_F(NeuralBaseTest, OneChannelModelsSeeGreyFrames)
{
    auto frame = Ramp(8);
    // The converter gets a pointer of its own, so frame still refers to the colour pixels that the
    // probe must convert by itself.
    auto grey = frame;
    const auto converter = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
    converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
    converter->Process(grey);
    const PlaneReadOnly plane = grey->GetConstPlane(0);

    Probe probe;
    // Configured for three channels first, to show that nothing of it lingers once the one-channel
    // model is set.
    probe.SetSettings(SettingsNeural(TestModel("identity-3x8"), 8, 8, 3));
    probe.SetSettings(SettingsNeural(TestModel("identity-1x8"), 8, 8, 1));
    const std::vector<float> values = probe.ProcessImpl(frame).at(0);
    // One plane of 8 x 8; the three-channel model would give 192 values.
    ASSERT_EQ(values.size(), 64u);
    for (std::uint32_t y = 0; y < 8; ++y)
        for (std::uint32_t x = 0; x < 8; ++x)
            ASSERT_FLOAT_EQ(values[y * 8 + x], *plane.GetOffsetPtr(x, y) / 255.0f) << x << "," << y;
}

TEST_F(NeuralBaseTest, BaseProcessIsNotImplemented)
{
    Probe probe;
    auto frame = Ramp(8);
    try {
        // The qualified name calls the base version whatever a subclass may override.
        probe.NeuralBase::Process(frame);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // rfind with position 0 tests for a prefix, so the text after the first line is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Not implemented!\n", 0), 0u);
    }
}

TEST_F(NeuralBaseTest, ModelsAreIndependentAndCounted)
{
    Install("haze-050-3x256", Item::DeepHazeDetector256);
    boost::intrusive_ptr<NeuralBase> first(CreateNeural(HazeDetector, ""));
    NeuralPtr second = Create(HazeDetector);
    // The pointer adds the one reference itself, so a new model must start at zero. It also shows
    // that creating the second model took no hold on the first.
    EXPECT_EQ(first->GetRefCount(), 1u);
    // Drops the last reference. The second model, loaded from the same file, must go on working
    // without the first.
    first.reset();
    auto frame = Ramp(16);
    EXPECT_TRUE(ResultPtr(second->Process(frame))->GetBool());
}

} // namespace
