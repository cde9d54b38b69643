// Packs installed beside the program, as a user or a distribution does without a model server:
// the deep effects run them, found as soon as they are copied there. The program's folder is
// this test's own, so no other test sees the copies.

#include "FilterPackFixture.h"

#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <PathTools/PathTools.h>

#include <filesystem>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Testing;
namespace fs = std::filesystem;

// The adjust tool's packs: the automatic adjustment's two and the HDR lighting's three.
const char* const PACKS[] = {"DeepAdjuster256", "ImageQualityAssessment", "DeepEnhancerJedi", "DeepEnhancerSyth",
                             "DeepHazeDetector256"};

class InstalledPacks : public FilterPackFixture
{
protected:
    static std::string Folder() { return std::string(DEEP_TEST_MODELS_DIR) + "/adjust-tool"; }

    void Install()
    {
        for (const char* pack : PACKS)
            fs::copy_file(Folder() + "/" + pack + ".dat", Beside(pack), fs::copy_options::overwrite_existing);
    }
    ~InstalledPacks() override
    {
        for (const char* pack : PACKS)
            fs::remove(Beside(pack));
    }
    static fs::path Beside(const char* pack)
    {
        return fs::path(PictureUtil::GetProgramFolder()) / (pack + std::string(".dat"));
    }

    static std::vector<int> Adjust(const std::string& folder)
    {
        auto adjuster = One(SettingsEffectDeepAdjuster(folder));
        auto frame = NewFrame(PIX_FMT_BGR24, 64, 64);
        Randomize(*frame, 5);
        adjuster->Process(frame);
        return dynamic_cast<const SettingsEffectDeepAdjuster&>(adjuster->GetSettingsBase()).GetFullResults();
    }

    static std::vector<std::vector<std::uint8_t>> Enhance(const std::string& folder)
    {
        auto enhancer = One(SettingsEffectDeepEnhancer(folder));
        auto frame = NewFrame(PIX_FMT_BGR24, 64, 64);
        Randomize(*frame, 7);
        enhancer->Process(frame);
        return AllBytes(*frame);
    }

    // The downloadable-resources folder of a user who has downloaded nothing.
    const std::string empty_ = PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES);
};

TEST_F(InstalledPacks, AutomaticAdjustmentAndHdrLightingRunOnPacksCopiedBesideTheProgram)
{
    EXPECT_THROW(Adjust(empty_), std::exception) << "no pack anywhere";
    EXPECT_THROW(Enhance(empty_), std::exception) << "no pack anywhere";

    Install();
    const std::vector<int> adjusted = Adjust(empty_);
    EXPECT_EQ(adjusted, Adjust(Folder())) << "the copies are the packs that ran";
    EXPECT_NE(adjusted, std::vector<int>(6, 0));
    EXPECT_EQ(Enhance(empty_), Enhance(Folder()));
}

} // namespace
