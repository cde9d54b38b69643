// The effects that take their result frames unzeroed must write every sample of every plane.
// They run here through frame factories whose frames-to-overwrite come with every byte, row
// padding included, set to a pattern: a sample an effect leaves unwritten, or a padding byte it
// reads back, makes its result differ from the run whose pattern is zero.

#include "EffectsFixture.h"

#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectGrayscale.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/EffectRegistry.h>

#include <CoreIface/RefCounted.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::Proc::Testing {
namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;

// Zeroed frames as the hub's factory makes them; frames to overwrite filled with `fill`.
class FilledFrames final : public RefCounted<IFactoryDataVideo>
{
public:
    FilledFrames(boost::intrusive_ptr<const IFactoryDataVideo> frames, std::uint8_t fill)
        : frames_(std::move(frames)), fill_(fill)
    {}

    // Passed through untouched: an effect that asks for a zeroed frame may rely on the zeros, so a
    // pattern here would fail effects that do nothing wrong.
    FramePtr CreateFrame(PixFmt format, const Conf::FrameInfo& info) const override
    {
        return frames_->CreateFrame(format, info);
    }
    FramePtr CreateFrameToOverwrite(PixFmt format, const Conf::FrameInfo& info) const override
    {
        FramePtr frame = frames_->CreateFrame(format, info);
        for (int p = 0; p < frame->GetPlaneCount(); ++p) {
            const PlaneWritable plane = frame->GetPlane(std::uint8_t(p));
            // The length is pitch times height, so it reaches past the last sample of each row. It
            // needs a positive pitch: a negative one would become a huge size_t.
            std::memset(plane.GetData(), fill_, std::size_t(plane.GetPitch()) * plane.GetHeight());
        }
        return frame;
    }

private:
    boost::intrusive_ptr<const IFactoryDataVideo> frames_;
    std::uint8_t fill_;
};

struct Case
{
    std::string name;
    // Held by the base class so that one table can carry settings of unrelated effects; their
    // GetClassId picks the effect to create.
    std::shared_ptr<const SettingsBase> settings;
    PixFmt format;
};

// Copies the settings under their static type S. Pass the concrete class: a reference to a base
// would copy only the base part.
template <class S>
std::shared_ptr<const SettingsBase> Make(const S& settings)
{
    return std::make_shared<S>(settings);
}

// The default ~0u sets every bit of the plane mask; 1u leaves bit 0 alone, which selects plane 0.
SettingsEffectBlur Blur(SettingsEffectBlur::Algorithm algorithm, double deviation, std::uint32_t planes = ~0u)
{
    SettingsEffectBlur s(algorithm);
    s.SetDevX(deviation);
    s.SetPlanesMask(planes);
    return s;
}

SettingsEffectCharcoal Charcoal()
{
    SettingsEffectCharcoal s;
    s.SetRadius(1);
    return s;
}

SettingsResizer ResizeTo(std::uint32_t width, std::uint32_t height, SettingsResizer::ResizeMethods method)
{
    SettingsResizer s;
    s.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
    s.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
    s.SetOutputFrameInfo(Conf::FrameInfo(width, height));
    s.SetResizeMethod(method);
    return s;
}

SettingsEffectPad Pad(SettingsEffectPad::Mode mode)
{
    // Odd margins: the chroma margins are rounded down.
    SettingsEffectPad s(CropInfo(3, 6, 5, 4), mode);
    s.SetColor(Color(200, 40, 90, 100));
    return s;
}

// Rows may share a name, since the trace adds the format. Each row must make its effect return a
// new frame from the 451 x 299 photo: settings that leave the input as it is stop the test at its
// ASSERT_NE. That is why the resizer's rows ask for 500 x 333 and 301 x 199, both unlike the
// photo's size.
std::vector<Case> Cases()
{
    using B = SettingsEffectBlur;
    using T = SettingsEffectTranspose;
    return {
        {"alpha", Make(SettingsEffectAlphaExtractor()), PIX_FMT_BGRA},
        {"alpha", Make(SettingsEffectAlphaExtractor()), PIX_FMT_YUVA420P},
        {"gaussian blur", Make(Blur(B::ALGORITHM_GAUSSIAN, 2.0)), PIX_FMT_BGRA},
        {"gaussian blur", Make(Blur(B::ALGORITHM_GAUSSIAN, 2.0)), PIX_FMT_YUV420P},
        {"reduced blur", Make(Blur(B::ALGORITHM_GAUSSIAN, 20.0)), PIX_FMT_YUVA420P},
        {"box blur", Make(Blur(B::ALGORITHM_BOX, 3.0)), PIX_FMT_BGR24},
        {"surface blur", Make(Blur(B::ALGORITHM_SURFACE, 6.0)), PIX_FMT_BGR24},
        {"luma blur", Make(Blur(B::ALGORITHM_GAUSSIAN, 2.0, 1u)), PIX_FMT_YUV420P},
        {"charcoal", Make(Charcoal()), PIX_FMT_GRAY8},
        {"charcoal", Make(Charcoal()), PIX_FMT_BGRA},
        {"clahe", Make(SettingsEffectCLAHE(2.0)), PIX_FMT_GRAY8},
        {"clahe", Make(SettingsEffectCLAHE(2.0)), PIX_FMT_YUV420P},
        {"clahe", Make(SettingsEffectCLAHE(2.0)), PIX_FMT_BGRA},
        {"mean grey", Make(SettingsEffectGrayscale(SettingsEffectGrayscale::Method(2))), PIX_FMT_BGR24},
        {"mean grey", Make(SettingsEffectGrayscale(SettingsEffectGrayscale::Method(2))), PIX_FMT_YUV420P},
        {"posterize", Make(SettingsEffectPosterize(4)), PIX_FMT_BGRA},
        {"posterize", Make(SettingsEffectPosterize(4)), PIX_FMT_YUVA420P},
        {"posterize indices", Make(SettingsEffectPosterize(5, true)), PIX_FMT_BGR24},
        {"enlarge", Make(ResizeTo(500, 333, SettingsResizer::METHOD_BICUBIC)), PIX_FMT_BGRA},
        {"shrink", Make(ResizeTo(301, 199, SettingsResizer::METHOD_LANCZOS)), PIX_FMT_YUV420P},
        {"turn 90", Make(T(T::ROTATION_90)), PIX_FMT_YUV420P},
        {"turn 180", Make(T(T::ROTATION_180)), PIX_FMT_BGRA},
        {"turn 270", Make(T(T::ROTATION_270)), PIX_FMT_YUV422P},
        {"pad colour", Make(Pad(SettingsEffectPad::MODE_COLOR)), PIX_FMT_YUVA420P},
        {"pad colour", Make(Pad(SettingsEffectPad::MODE_COLOR)), PIX_FMT_BGRA},
        {"pad wrap", Make(Pad(SettingsEffectPad::MODE_WRAP)), PIX_FMT_YUV420P},
        {"pad mirror", Make(Pad(SettingsEffectPad::MODE_MIRROR)), PIX_FMT_BGR24},
    };
}

class OverwrittenFrames : public EffectsFixture
{
protected:
    // The engine's effects registered anew, making their frames through a FilledFrames.
    boost::intrusive_ptr<EffectRegistry> Filling(std::uint8_t fill)
    {
        // The wrapper takes a counted reference to the fixture's own factory, so both kinds of
        // frame come from the same source and differ only in the fill.
        auto registry = EffectRegistry::Create(new FilledFrames(&Frames(), fill));
        const auto* record = Core::ModuleLoader::Instance().FindRecord("EngineEffects");
        using Entry = void (*)(IEffectRegistrar*);
        // The cast is unchecked: Entry must match the signature of the module's Registrator
        // function. If no module record is found, the entry is null and the call below is skipped.
        auto entry =
            record ? reinterpret_cast<Entry>(Core::ModuleLoader::ResolveEntryFromPath(record->path, "Registrator"))
                   : nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one
        // to return. After a failure the registry comes back with nothing registered by the
        // module.
        EXPECT_TRUE(entry);
        if (entry)
            entry(registry.get());
        return registry;
    }

    // Chelsea cut to an odd width and height, so that rows end short of their padding and the
    // last chroma samples cover one luma sample; alpha, where the format has it, a ramp. The
    // segmentation gets it at a third of the size, which GrabCut takes long over.
    FramePtr Photo(PixFmt format, bool small = false)
    {
        // Decoded once and shared by every call. If the file can't be read, imread gives an empty
        // picture and taking the rectangle throws. At 451 x 299, a 4:2:0 chroma plane has 226 x
        // 150 samples, the last column and row standing for a single luma column and row.
        static const cv::Mat chelsea =
            cv::imread(SAMPLE_PHOTOS_DIR "/chelsea.png", cv::IMREAD_COLOR)(cv::Rect(0, 0, 451, 299)).clone();
        // This shares the static picture's pixels. The resize below gives bgr a buffer of its own,
        // as the size differs, so the static picture stays as decoded.
        cv::Mat bgr = chelsea;
        if (small)
            cv::resize(chelsea, bgr, cv::Size(151, 101), 0, 0, cv::INTER_AREA);
        cv::Mat alpha(bgr.size(), CV_8U);
        // The ramp wraps at 256: x = 200, y = 20 gives 260, stored as 4. Neighbouring samples
        // differ, so alpha that is lost or shifted by one shows up.
        for (int y = 0; y < alpha.rows; ++y)
            for (int x = 0; x < alpha.cols; ++x)
                alpha.at<std::uint8_t>(y, x) = std::uint8_t(x + 3 * y);
        cv::Mat bgra;
        cv::merge(std::vector<cv::Mat>{bgr, alpha}, bgra);
        const bool hasAlpha = PixFmtDescription::Find(format)->HasAlpha();
        // Starting from BGRA when the format has alpha gives the converter the ramp to carry over;
        // from BGR24 it would have none.
        FramePtr frame = hasAlpha ? FrameOf(PIX_FMT_BGRA, bgra) : FrameOf(PIX_FMT_BGR24, bgr);
        return frame->GetPixFmt() == format ? frame : Run(SettingsColorspaceConverter(format, false), frame);
    }

    // The labels GrabCut starts from on the small photo: the cat's face probable foreground,
    // the rest background.
    FramePtr Labels()
    {
        // Rows come first here: 101 high and 151 wide, the size of the small photo. The two must
        // change together, since the segmentation refuses labels of another size.
        cv::Mat labels(101, 151, CV_8U, cv::Scalar(cv::GC_BGD));
        // Both kinds of label must be present, as the effect throws when one is missing.
        labels(cv::Rect(40, 13, 74, 74)).setTo(cv::GC_PR_FGD);
        return FrameOf(PIX_FMT_GRAY8, labels);
    }

    // The largest difference of a and b over the samples of every plane; they share format and
    // size.
    static double PlanesDiff(IDataVideo& a, IDataVideo& b)
    {
        double diff = 0.0;
        for (int p = 0; p < a.GetPlaneCount(); ++p)
            diff = std::max(diff, MaxDiff(Plane(a, p).reshape(1), Plane(b, p).reshape(1)));
        // The reshape lays interleaved channels out as single-channel columns, so 451 BGRA pixels
        // are compared as 1804 samples a row.
        return diff;
    }

    // The asserts guard the plane loop, which takes its plane count from the first frame alone.
    // They leave only this helper: the calling test goes on to its next pattern.
    static void ExpectAlike(IDataVideo& result, IDataVideo& zeroed)
    {
        ASSERT_EQ(result.GetPixFmt(), zeroed.GetPixFmt());
        ASSERT_EQ(result.GetFrameInfo(), zeroed.GetFrameInfo());
        EXPECT_EQ(PlanesDiff(result, zeroed), 0.0) << "a sample depends on what the new frame held";
    }
};

// Complements of each other, 165 and 90: every bit is set in one of them, so a leftover bit that
// reaches the result shows in at least one run, even if the effect masks or shifts what it read.
constexpr std::uint8_t kPatterns[] = {0xA5, 0x5A};

TEST_F(OverwrittenFrames, EveryEffectWritesEverySampleOfItsNewFrames)
{
    const auto zeroed = Filling(0);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name + " on format " + PixFmtDescription::Find(c.format)->GetName());
        const FramePtr input = Photo(c.format);
        // Process replaces the pointer it is given, so input stays available as the common start
        // of all three runs.
        FramePtr expected = input;
        zeroed->CreateEffect(c.settings->GetClassId(), ImplNames::DEFAULT, c.settings.get())->Process(expected);
        // Without this, an effect that passes its input through would be compared with itself and
        // succeed with nothing tested.
        ASSERT_NE(expected, input) << "the effect runs";
        for (const std::uint8_t fill : kPatterns) {
            SCOPED_TRACE("new frames filled with " + std::to_string(fill));
            FramePtr result = input;
            // The temporary registry and effect live until the end of this statement, so through
            // Process; the result frame is kept by its own pointer.
            Filling(fill)
                ->CreateEffect(c.settings->GetClassId(), ImplNames::DEFAULT, c.settings.get())
                ->Process(result);
            ExpectAlike(*result, *expected);
        }
    }
}

TEST_F(OverwrittenFrames, GrabCutWritesEveryLabelOfItsMask)
{
    const SettingsEffectSegmentation settings;
    // Inputs are built anew for each run, and the mask replaces the photo in first. An exact
    // comparison works only because the segmentation starts GrabCut's random colour models from a
    // fixed seed; otherwise two runs could differ whatever the fill.
    const auto cut = [&](std::uint8_t fill) {
        FramePtr first = Photo(PIX_FMT_BGR24, true);
        Filling(fill)
            ->CreateTwoInputEffect(settings.GetClassId(), ImplPhotoNames::OPENCV, &settings)
            ->Process(first, Labels());
        return first;
    };
    const FramePtr expected = cut(0);
    for (const std::uint8_t fill : kPatterns) {
        SCOPED_TRACE("new frames filled with " + std::to_string(fill));
        ExpectAlike(*cut(fill), *expected);
    }
}

// Fresh noise every run: the result is the input within the noise, alpha exactly.
TEST_F(OverwrittenFrames, NoiseWritesEverySampleOfItsNewFrame)
{
    // No run with zeroed frames can serve as reference here, so the input does.
    const SettingsEffectNoiseVideo settings(1);
    for (const PixFmt format : {PIX_FMT_BGRA, PIX_FMT_YUVA420P}) {
        SCOPED_TRACE(PixFmtDescription::Find(format)->GetName());
        const FramePtr input = Photo(format);
        for (const std::uint8_t fill : kPatterns) {
            SCOPED_TRACE("new frame filled with " + std::to_string(fill));
            FramePtr result = input;
            Filling(fill)->CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings)->Process(result);
            ASSERT_EQ(result->GetPixFmt(), format);
            // The largest difference decides, so one unwritten sample is enough to fail. With fill
            // 165 it would slip through only where the input lies in 162 to 168, and with 90 only
            // in 87 to 93; no value is in both ranges.
            EXPECT_LE(PlanesDiff(*result, *input), 3.0);
            // BGRA keeps alpha as channel 3 of its only plane, YUVA420P as a plane of its own,
            // number 3. It is checked apart because the tolerance above would let small changes to
            // it pass.
            if (format == PIX_FMT_BGRA) {
                cv::Mat before, after;
                cv::extractChannel(Plane(*input, 0), before, 3);
                cv::extractChannel(Plane(*result, 0), after, 3);
                EXPECT_EQ(MaxDiff(after, before), 0.0) << "alpha is kept";
            } else {
                EXPECT_EQ(MaxDiff(Plane(*result, 3), Plane(*input, 3)), 0.0) << "alpha is kept";
            }
        }
    }
}

} // namespace
} // namespace Zantro::Proc::Testing
