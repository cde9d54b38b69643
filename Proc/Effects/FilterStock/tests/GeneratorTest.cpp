/*
 * Tests the effect that turns a prefix, a name and an optional folder into a picture. The usual
 * path is to build settings, create the effect through the fixture and pass it an empty frame
 * pointer, then look at the frame it stored there or at the text of the exception it threw. Other
 * cases follow one effect across several calls, to see what it keeps and counts. The last one
 * bypasses the service hub, opens the library itself and records what it registers.
 */
#include "StockFixture.h"

#include <ConfIface/PixFmtDescription.h>
#include <CoreIface/DyLib.h>
#include <CoreIface/Statistics.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <ProcIface/IEffectRegistrar.h>
#include <ProcIface/ProcException.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Zantro;
using namespace Zantro::Proc;
using Generator = SettingsEffectVideoGenerator;

namespace {

class GeneratorTest : public Testing::StockFixture
{
protected:
    // Passes a null frame in, so whatever comes back was made by the effect. Each call creates a
    // new effect, so cases share no decoded image through this helper.
    boost::intrusive_ptr<IDataVideo> Generate(const Generator& settings)
    {
        boost::intrusive_ptr<IDataVideo> frame;
        Create(settings)->Process(frame);
        return frame;
    }
};

// Turns the outcome of a call into text that one EXPECT_EQ can compare. A call that does not throw
// yields a text that matches no expected message, and exceptions of other types pass through and
// fail the test.
std::string DescriptionOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const EffectException& e) {
        return GetDescription(e);
    }
    return "nothing thrown";
}

} // namespace

TEST_F(GeneratorTest, BuiltInImages)
{
    struct Case
    {
        Generator::Prefix prefix;
        const char* name;
        std::uint32_t width, height;
        bool grey;
    };
    // Hearts is 210 by 202 and Paper 210 by 150, so swapped width and height would be noticed.
    const Case cases[] = {
        {Generator::Prefix(1), "Paper", 210, 150, false}, {Generator::Prefix(1), "Hearts", 210, 202, false},
        {Generator::Prefix(1), "Stars", 210, 210, true},  {Generator::Prefix(2), "circle", 256, 256, true},
        {Generator::Prefix(2), "test", 22, 22, true},
    };
    for (const Case& c : cases) {
        auto frame = Generate(Generator(c.prefix, c.name));
        ASSERT_TRUE(frame) << c.name;
        EXPECT_EQ(frame->GetFrameInfo().width, c.width) << c.name;
        EXPECT_EQ(frame->GetFrameInfo().height, c.height) << c.name;
        // Compares two booleans, so a colour image that arrives as grey fails just like a grey one
        // that arrives in colour.
        EXPECT_EQ(frame->GetPixFmt() == PIX_FMT_GRAY8, c.grey) << c.name;
    }
}

TEST_F(GeneratorTest, DecodesOncePerSettingsAndHandsOutViews)
{
    auto effect = Create(Generator(Generator::Prefix(1), "Paper"));
    boost::intrusive_ptr<IDataVideo> first, second;
    effect->Process(first);
    effect->SetSettings(Generator(Generator::Prefix(1), "Paper")); // equal: keeps the image
    effect->Process(second);
    ASSERT_TRUE(first && second);
    // The frame objects differ but their plane addresses match: the pixels are shared, not decoded
    // again. Both frames are still held here, so equal addresses cannot come from reused memory.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetConstPlane(0).GetData(), second->GetConstPlane(0).GetData());

    // A receiver narrowing its frame does not change what the next receiver gets.
    first->SetRegion(10, 10, 20, 20);
    boost::intrusive_ptr<IDataVideo> third;
    effect->Process(third);
    EXPECT_EQ(third->GetFrameInfo().width, 210u);
    EXPECT_EQ(third->GetFrameInfo().height, 150u);
}

TEST_F(GeneratorTest, LocalFileTakesPrecedenceInsideItsFolder)
{
    // The widths tell the sources apart: 7 is the file in the folder, 9 the one in sub, 210 a
    // built-in image.
    QTemporaryDir folder;
    ASSERT_TRUE(QImage(7, 5, QImage::Format_RGB32).save(folder.filePath("Paper.png")));
    QDir(folder.path()).mkdir("sub");
    ASSERT_TRUE(QImage(9, 9, QImage::Format_RGB32).save(folder.filePath("sub/Paper.png")));
    struct Case
    {
        const char* name;
        std::uint32_t width;
    };
    // A missing local file falls back to the built-in image; a name leaving the folder is not followed.
    const Case cases[] = {{"Paper", 7}, {"Metal", 210}};
    for (const Case& c : cases) {
        auto frame = Generate(Generator(Generator::Prefix(1), c.name, folder.path().toStdString()));
        ASSERT_TRUE(frame) << c.name;
        EXPECT_EQ(frame->GetFrameInfo().width, c.width) << c.name;
    }
    // The file sub/Paper.png does exist under the folder, yet the error names the built-in path,
    // which shows that a name with a subfolder is not looked up on disk.
    EXPECT_EQ(
        DescriptionOf([&] { Generate(Generator(Generator::Prefix(1), "sub/Paper", folder.path().toStdString())); }),
        "Cannot open \":/texture/sub/Paper\"");
    // Seen from sub, this name would reach the 7 by 5 picture one level up, so a frame instead of
    // the error would mean the folder had been left.
    EXPECT_EQ(DescriptionOf(
                  [&] { Generate(Generator(Generator::Prefix(1), "../Paper", folder.filePath("sub").toStdString())); }),
              "Cannot open \":/texture/../Paper\"");
}

TEST_F(GeneratorTest, Failures)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(folder.filePath("Paper.png")));
    // Paper.png is present in the folder, so this failure shows that a valid prefix is required
    // even when a local file could serve.
    EXPECT_EQ(DescriptionOf([&] { Generate(Generator(Generator::Prefix(0), "Paper", folder.path().toStdString())); }),
              "Cannot find prefix");
    EXPECT_EQ(DescriptionOf([&] { Generate(Generator(Generator::Prefix(1), "Nothing")); }),
              "Cannot open \":/texture/Nothing\"");
    // Built-in names carry no extension, and one that is given is not stripped.
    EXPECT_EQ(DescriptionOf([&] { Generate(Generator(Generator::Prefix(1), "Paper.png")); }),
              "Cannot open \":/texture/Paper.png\"");
}

TEST_F(GeneratorTest, EmptyNameLeavesTheFrame)
{
    auto frame = NewFrame(PIX_FMT_RGB24, 3, 3);
    // The second reference keeps the original frame alive, so the pointer comparison below cannot
    // be fooled by a new frame at the same address.
    auto same = frame;
    Create(Generator(Generator::Prefix(1), ""))->Process(frame);
    EXPECT_EQ(frame.get(), same.get());
}

TEST_F(GeneratorTest, StatisticsCountProcessedFrames)
{
    auto effect = Create(Generator(Generator::Prefix(1), "Paper"));
    // Compared as plain text, including the word class before each type, so renaming a namespace
    // or type on either side breaks the match.
    const std::string name = "Zantro::Proc::Stock::EffectStock<class Zantro::Proc::IOneInputEffectVideo,class "
                             "Zantro::Proc::SettingsEffectVideoGenerator>::GetStatistic";
    Core::Property fresh = effect->GetStatistic();
    EXPECT_EQ(fresh.GetName(), name);
    EXPECT_EQ(fresh.GetChildValue("count"), "0");
    EXPECT_EQ(fresh.GetChildValue(Core::PerformanceTimer::IMPL_NAME), "EFFECT_VIDEO_GENERATOR_" + ImplNames::STOCK);
    for (int i = 0; i < 3; ++i) {
        boost::intrusive_ptr<IDataVideo> frame;
        effect->Process(frame);
    }
    // With an empty name the call does no work and is not counted: three frames before it, still 3
    // after it.
    effect->SetSettings(Generator(Generator::Prefix(1), ""));
    boost::intrusive_ptr<IDataVideo> skipped;
    effect->Process(skipped);
    EXPECT_EQ(effect->GetStatistic().GetChildValue("count"), "3");
    EXPECT_THROW(effect->SetSettings(SettingsEffectTexture()), std::bad_cast);
}

TEST(FilterStockRegistrator, RegistersTextureThenGenerator)
{
    // Notes registrations in call order. The other two kinds get a prefix of their own, so an
    // unexpected one shows up in the final comparison instead of being lost.
    struct Recorder : IEffectRegistrar
    {
        void RegisterEffect(const std::string& id, const std::string& impl, OneInputEffectCreator,
                            int reserved) override
        {
            calls.push_back(id + "/" + impl + "/" + std::to_string(reserved));
        }
        void RegisterTwoInputEffect(const std::string& id, const std::string&, TwoInputEffectCreator, int) override
        {
            calls.push_back("two:" + id);
        }
        void RegisterVarInputEffect(const std::string& id, const std::string&, VarInputEffectCreator, int) override
        {
            calls.push_back("var:" + id);
        }
        std::vector<std::string> calls;
    } recorder;
    Core::DyLib module;
    ASSERT_TRUE(module.Open(ioPath(MODULES_DIR) / "libFilterStock.so")) << module.GetError();
    // The symbol comes back without a type, so the compiler cannot check this signature; it has to
    // be kept equal to the exported function by hand.
    auto registrator = reinterpret_cast<void (*)(IEffectRegistrar*)>(module.GetProc("Registrator"));
    ASSERT_NE(registrator, nullptr);
    registrator(&recorder);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"EFFECT_TEXTURE/" + ImplNames::STOCK + "/0",
                                                        "EFFECT_VIDEO_GENERATOR/" + ImplNames::STOCK + "/0"}));
    module.Detach();
}
