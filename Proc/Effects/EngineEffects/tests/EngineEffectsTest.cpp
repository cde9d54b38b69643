// The drawing, mask, filter, denoise and style effects against the OpenCV calls they wrap, and
// what every effect promises about its inputs: the format kept, the sizes checked, the given
// frame left as it was.

#include "EffectsFixture.h"

#include <CoreIface/IProgressController.h>
#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectAcid.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectCompose.h>
#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>
#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectDrawShape.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFindContours.h>
#include <EffectParams/SettingsEffectGrayscale.h>
#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectInverseDiffusion.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectRemapping.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <EffectParams/SettingsEffectSepia.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectCrop.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <Paramstore/SettingsEffectDenoiseOvercompleteWavelet.h>
#include <Paramstore/SettingsEffectOilPaint.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectSmartBlur.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <TestSupport/StepCounter.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/ximgproc/edge_filter.hpp>
#include <opencv2/xphoto/dct_image_denoising.hpp>
#include <opencv2/xphoto/oilpainting.hpp>

#include <functional>
#include <memory>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;
using Zantro::Testing::StepCounter;

namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;
using Morph = SettingsEffectMorphology;

// Shared helpers for tests that hand the same pixels to an effect and to a reference, then compare
// the planes. Picture and BinaryMask build the inputs and Bgr and Grey put them into frames. What
// runs the effects and measures the difference comes from EffectsFixture.
class EngineEffects : public EffectsFixture
{
protected:
    // A picture with edges and flat parts: random blocks smoothed a little, in BGR.
    static cv::Mat Picture(int width, int height, int seed = 3)
    {
        // The division rounds up, so a width that is no multiple of 8 still gets a block for its
        // remainder: 30x20 starts from 4x3 random pixels. Nearest-neighbour scaling then spreads
        // each of them into a flat block with hard borders.
        cv::Mat small = Random((width + 7) / 8, (height + 7) / 8, 3, seed), big;
        cv::resize(small, big, cv::Size(width, height), 0, 0, cv::INTER_NEAREST);
        // A 3x3 kernel reaches one pixel, so the block borders soften while the insides of the
        // blocks stay flat. Edge-preserving filters and sharpeners get both kinds of area from one
        // picture.
        cv::GaussianBlur(big, big, cv::Size(3, 3), 0.8);
        return big;
    }

    // A filled disc, a 5x3 bar near one corner and a lone pixel near the opposite one. The small
    // parts decide the morphology cases: at 40x30 a 5x5 erosion removes the bar and the pixel but
    // keeps most of the radius-10 disc.
    static cv::Mat BinaryMask(int width, int height)
    {
        cv::Mat mask = cv::Mat::zeros(height, width, CV_8U);
        cv::circle(mask, cv::Point(width / 2, height / 2), std::min(width, height) / 3, cv::Scalar(255), -1);
        cv::rectangle(mask, cv::Rect(2, 2, 5, 3), cv::Scalar(255), -1);
        // The pixel lies two columns and two rows from the last ones, so dilation with a 5x5
        // kernel grows it right up to the frame's edge, where border handling counts.
        mask.at<std::uint8_t>(height - 3, width - 3) = 255;
        return mask;
    }

    // A deep copy of plane 0, to compare with after an effect ran.
    static cv::Mat Snapshot(IDataVideo& frame) { return Plane(frame, 0).clone(); }

    // Pixels are expected in BGR order, as OpenCV stores them. A colour given to an effect as red,
    // green, blue therefore appears reversed in the expected cv::Scalar.
    FramePtr Bgr(const cv::Mat& pixels) { return FrameOf(PIX_FMT_BGR24, pixels); }
    FramePtr Grey(const cv::Mat& values) { return FrameOf(PIX_FMT_GRAY8, values); }
};

// Looks the effects up without running them. One-input and two-input effects come from separate
// factory calls, so an id has to be asked for through the call that matches its number of inputs.
TEST_F(EngineEffects, FactoryFindsEveryEffectUnderItsClassId)
{
    // The default-constructed settings serve as a source of class ids; their values are not passed
    // to the factory. An effect added to this list must be available under both the PLATFORM and
    // the DEFAULT name.
    const std::unique_ptr<SettingsBase> oneInput[] = {
        std::make_unique<SettingsEffectDrawContours>(),  std::make_unique<SettingsEffectDrawShape>(),
        std::make_unique<SettingsEffectFindContours>(),  std::make_unique<Morph>(),
        std::make_unique<SettingsEffectRemapping>(),     std::make_unique<SettingsEffectGrayscale>(),
        std::make_unique<SettingsEffectCrop>(),          std::make_unique<SettingsEffectInverseDiffusion>(),
        std::make_unique<SettingsEffectBlurAdaptive>(),  std::make_unique<SettingsEffectAcid>(),
        std::make_unique<SettingsEffectSepia>(),         std::make_unique<SettingsEffectDetailsEnhanceEx>(),
        std::make_unique<SettingsEffectSmartBlur>(),     std::make_unique<SettingsEffectDenoiseChromaLuma>(),
        std::make_unique<SettingsEffectDenoiseDct>(),    std::make_unique<SettingsEffectDenoiseOvercompleteWavelet>(),
        std::make_unique<SettingsEffectCharcoal>(),      std::make_unique<SettingsEffectInpaint>(),
        std::make_unique<SettingsEffectFaceDetection>(),
    };
    for (const auto& s : oneInput) {
        auto effect = Effects().CreateEffect(s->GetClassId(), ImplNames::PLATFORM);
        ASSERT_TRUE(effect) << s->GetClassId();
        // The effect is created without settings here, so this also proves that it starts out with
        // a settings object of its own class, which later code may cast to that class.
        EXPECT_EQ(effect->GetSettingsBase().GetClassId(), s->GetClassId());
        EXPECT_TRUE(Effects().CreateEffect(s->GetClassId(), ImplNames::DEFAULT)) << s->GetClassId();
    }
    for (const std::string& id : {SettingsEffectGuidedFilter::CLASS_ID, SettingsEffectCompose::CLASS_ID})
        EXPECT_TRUE(Effects().CreateTwoInputEffect(id, ImplNames::PLATFORM)) << id;
    // Oil paint and segmentation are asked for by a specific implementation name instead of
    // PLATFORM. Other tests that run oil paint have to pass the same name.
    EXPECT_TRUE(Effects().CreateEffect(SettingsEffectOilPaint::CLASS_ID, ImplPhotoNames::IMAGEMAGICK));
    EXPECT_TRUE(Effects().CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplPhotoNames::OPENCV));
}

// Compares exactly with cv::morphologyEx, which pins the numbers stored in the settings to
// OpenCV's operations and shapes. Renumbering either enum would break this table.
TEST_F(EngineEffects, MorphologyFollowsItsTableOfOperationsAndKernels)
{
    struct Case
    {
        // The first four values go to the effect, the last two to OpenCV. Size is a half-width, so
        // 1, 2 and 3 mean kernels of 3x3, 5x5 and 7x7 pixels.
        int operation, iterations, kernel, size, cvOperation, cvShape;
    };
    // Opening with three iterations erodes three times and then dilates three times, which differs
    // from three separate openings. The 5x5 kernel takes two pixels a pass, six in all, so the
    // radius-10 disc of the mask survives.
    const Case cases[] = {
        {1, 1, 0, 2, cv::MORPH_ERODE, cv::MORPH_RECT},   {2, 2, 0, 2, cv::MORPH_DILATE, cv::MORPH_RECT},
        {3, 3, 0, 2, cv::MORPH_OPEN, cv::MORPH_RECT},    {4, 1, 0, 2, cv::MORPH_CLOSE, cv::MORPH_RECT},
        {2, 1, 1, 3, cv::MORPH_DILATE, cv::MORPH_CROSS}, {1, 2, 2, 1, cv::MORPH_ERODE, cv::MORPH_ELLIPSE},
    };
    const cv::Mat mask = BinaryMask(40, 30);
    const cv::Mat picture = Picture(40, 30);
    for (const Case& c : cases) {
        const Morph settings(Morph::Operation(c.operation), c.iterations, Morph::Kernel(c.kernel), c.size);
        const cv::Mat kernel = cv::getStructuringElement(c.cvShape, cv::Size(2 * c.size + 1, 2 * c.size + 1));
        // Each row runs on a one-channel mask and on a three-channel picture, as the operation has
        // to treat the channels independently and give the same result as OpenCV for both.
        for (const cv::Mat& input : {mask, picture}) {
            cv::Mat expected;
            cv::morphologyEx(input, expected, c.cvOperation, kernel, cv::Point(-1, -1), c.iterations,
                             cv::BORDER_REPLICATE);
            auto frame = FrameOf(input.channels() == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24, input);
            auto out = Run(settings, frame);
            EXPECT_EQ(MaxDiff(Plane(*out, 0), expected), 0) << "operation " << c.operation << " kernel " << c.kernel;
            EXPECT_EQ(MaxDiff(Plane(*frame, 0), input), 0) << "the input stays as it was";
        }
    }
}

// Settings that cannot be carried out must end in an EffectException, not in a partial result. The
// out-of-range enum values are made by casts, since the named constants cannot express them.
TEST_F(EngineEffects, UnusableSettingsThrowAndLeaveTheInput)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<SettingsBase> settings;
    };
    // The list holds a single contour, so index 0 is the one valid choice besides the negative
    // value that selects the whole list; 3 points past the end.
    SettingsEffectDrawContours badIndex({{0, 0}, {5, 5}}, Color(1, 2, 3, 255));
    badIndex.SetContourIndex(3);
    SettingsEffectDrawContours badLine({{0, 0}, {5, 5}}, Color(1, 2, 3, 255));
    badLine.SetLineType(SettingsEffectDrawContours::LineType(7));
    SettingsEffectDrawShape badShape;
    badShape.SetType(SettingsEffectDrawShape::ShapeType(4));
    badShape.SetWidth(3);
    // The frame is 24x16. The first crop starts at column 10 and is 20 wide, ending at 30; the
    // second is a single column but starts at 24, one past the last column, 23. The morphology
    // rows use the first numbers beyond operations 1 to 4 and kernels 0 to 2.
    const Case cases[] = {
        {"morphology operation 5", std::make_shared<Morph>(Morph::Operation(5), 1, Morph::Kernel(0), 2)},
        {"morphology kernel 3", std::make_shared<Morph>(Morph::Operation(1), 1, Morph::Kernel(3), 2)},
        {"contour index past the list", std::make_shared<SettingsEffectDrawContours>(badIndex)},
        {"unknown line type", std::make_shared<SettingsEffectDrawContours>(badLine)},
        {"unknown shape", std::make_shared<SettingsEffectDrawShape>(badShape)},
        {"crop leaving the frame", std::make_shared<SettingsEffectCrop>(10, 10, 20, 5)},
        {"crop past the last column", std::make_shared<SettingsEffectCrop>(24, 0, 1, 5)},
        {"remapping without a function", std::make_shared<SettingsEffectRemapping>()},
        {"grey method 9", std::make_shared<SettingsEffectGrayscale>(SettingsEffectGrayscale::Method(9))},
        {"inpainting without a selection", std::make_shared<SettingsEffectInpaint>()},
    };
    const cv::Mat picture = Picture(24, 16);
    for (const Case& c : cases) {
        auto frame = Bgr(picture);
        // Process takes the frame pointer by reference and may put a new frame into it. After a
        // throw the pointer must still hold the same object, so its address is kept for comparison
        // along with the pixels.
        const IDataVideo* object = frame.get();
        EXPECT_THROW(One(*c.settings)->Process(frame), EffectException) << c.name;
        EXPECT_EQ(frame.get(), object) << c.name;
        EXPECT_EQ(MaxDiff(Plane(*frame, 0), picture), 0) << c.name;
    }
}

TEST_F(EngineEffects, ContoursAreDrawnAsOpenCvDrawsThemInEveryFormat)
{
    // A filled quadrilateral and a contour of two points, which has no area. The second one checks
    // that a degenerate contour is drawn as a line and not dropped.
    const std::vector<std::vector<cv::Point>> polygons = {{{3, 3}, {30, 5}, {25, 20}, {6, 18}}, {{33, 2}, {38, 12}}};
    SettingsEffectDrawContours::Contours contours;
    for (const auto& polygon : polygons) {
        auto& c = contours.emplace_back();
        for (const cv::Point& p : polygon)
            c.emplace_back(p.x, p.y);
    }
    struct Case
    {
        // A negative thickness fills the contour and index -1 takes the whole list, as in OpenCV.
        // Line types 1, 2 and 3 of the settings stand for 4-connected, 8-connected and antialiased
        // lines.
        int thickness, lineType, cvLineType, index, dx, dy;
    };
    // The last case draws just the second contour, moved by (2, 3): its end point goes from (38,
    // 12) to (40, 15). Column 40 is one past the last column of the 40-wide picture, so clipping
    // is compared too.
    for (const Case c : {Case{-1, 2, cv::LINE_8, -1, 0, 0}, Case{2, 1, cv::LINE_4, -1, 0, 0},
                         Case{1, 3, cv::LINE_AA, 0, 0, 0}, Case{-1, 2, cv::LINE_8, 1, 2, 3}}) {
        SettingsEffectDrawContours s(contours, Color(200, 100, 50, 255));
        s.SetThickness(c.thickness);
        s.SetLineType(SettingsEffectDrawContours::LineType(c.lineType));
        s.SetContourIndex(c.index);
        s.SetOffsetX(c.dx);
        s.SetOffsetY(c.dy);
        const cv::Mat picture = Picture(40, 24);
        cv::Mat expected = picture.clone();
        // The settings' colour is red 200, green 100, blue 50, so the scalar lists it backwards
        // for BGR. With no hierarchy given OpenCV ignores the level limit; INT_MAX is there to
        // reach the offset argument that follows.
        cv::drawContours(expected, polygons, c.index, cv::Scalar(50, 100, 200), c.thickness, c.cvLineType,
                         cv::noArray(), INT_MAX, cv::Point(c.dx, c.dy));
        auto frame = Bgr(picture);
        EXPECT_EQ(MaxDiff(Plane(*Run(s, frame), 0), expected), 0) << "thickness " << c.thickness;
        EXPECT_EQ(MaxDiff(Plane(*frame, 0), picture), 0) << "the input stays as it was";
    }
    // Labels in a grey mask are the colour's grey, with no blending at the edges.
    SettingsEffectDrawContours label(contours, Color(3, 3, 3, 255));
    // Thickness and line type are left at their defaults, and the expected mask is filled with
    // 8-connected edges, so this fixes the defaults as well. A blended edge would produce values 1
    // or 2, which a reader of the labels would take for other labels.
    auto mask = Run(label, Grey(cv::Mat::zeros(24, 40, CV_8U)));
    cv::Mat expected = cv::Mat::zeros(24, 40, CV_8U);
    cv::drawContours(expected, polygons, -1, cv::Scalar(3), -1, cv::LINE_8);
    EXPECT_EQ(MaxDiff(Plane(*mask, 0), expected), 0);
    // Planar frames get the colour's luma and chroma, chroma at its own resolution.
    auto yuv = Run(label, NewFrame(PIX_FMT_YUV420P, 40, 24));
    EXPECT_EQ(yuv->GetPixFmt(), PIX_FMT_YUV420P);
}

// The arc runs from 150 to 390 degrees, a sweep of 240 that passes 360, so the end angle must not
// be wrapped to 30. Width 22 and height 15 are half-axes, as cv::ellipse takes them, and thickness
// -1 fills the sector instead of stroking the arc.
TEST_F(EngineEffects, ArcsAreOpenCvEllipses)
{
    for (int thickness : {1, 3, -1}) {
        SettingsEffectDrawShape s;
        s.SetColor(Color(2, 2, 2, 255));
        s.SetThickness(thickness);
        s.SetCenterPoint({30, 20});
        s.SetAngle(12.5);
        s.SetStartAngle(150);
        s.SetEndAngle(390);
        s.SetWidth(22);
        s.SetHeight(15);
        cv::Mat expected = cv::Mat::zeros(40, 60, CV_8U);
        cv::ellipse(expected, cv::Point(30, 20), cv::Size(22, 15), 12.5, 150, 390, cv::Scalar(2), thickness);
        EXPECT_EQ(MaxDiff(Plane(*Run(s, Grey(cv::Mat::zeros(40, 60, CV_8U))), 0), expected), 0) << thickness;
    }
}

// The mask nests its shapes: a rectangle of 2 with a hole, a square of 7 inside the hole, and a
// separate disc of 2. External retrieval finds two contours, the rectangle and the disc; the tree
// finds four, adding the hole and the inner square.
TEST_F(EngineEffects, FoundContoursAndHierarchyAreOpenCvs)
{
    cv::Mat mask = cv::Mat::zeros(40, 50, CV_8U);
    cv::rectangle(mask, cv::Rect(5, 5, 30, 25), cv::Scalar(2), -1);
    cv::rectangle(mask, cv::Rect(12, 10, 10, 8), cv::Scalar(0), -1);
    cv::rectangle(mask, cv::Rect(15, 12, 3, 3), cv::Scalar(7), -1);
    cv::circle(mask, cv::Point(43, 32), 4, cv::Scalar(2), -1);
    for (bool hierarchy : {false, true}) {
        // The values 2 and 7 together cover the whole nonzero part of the mask, which is why the
        // expected result can use mask != 0. Approximation 2 corresponds to CHAIN_APPROX_SIMPLE,
        // which keeps just the end points of straight runs.
        SettingsEffectFindContours s({2, 7}, SettingsEffectFindContours::Approx(2));
        s.SetNeedHierarchy(hierarchy);
        auto effect = One(s);
        auto frame = Grey(mask);
        effect->Process(frame);
        // The contours are delivered in the effect's own settings, not in the settings passed in
        // or in the frame. The reference points into the effect, so the effect is kept in a
        // variable while the results are read.
        const auto& found = dynamic_cast<const SettingsEffectFindContours&>(effect->GetSettingsBase());
        std::vector<std::vector<cv::Point>> expected;
        std::vector<cv::Vec4i> expectedHierarchy;
        cv::findContours(mask != 0, expected, expectedHierarchy, hierarchy ? cv::RETR_TREE : cv::RETR_EXTERNAL,
                         cv::CHAIN_APPROX_SIMPLE);
        // Sizes are asserted before the elements are indexed, so a different number of contours or
        // points ends the test instead of reading past a vector. The order of contours and of
        // their points has to match too.
        ASSERT_EQ(found.GetContours().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(found.GetContours()[i].size(), expected[i].size());
            for (std::size_t j = 0; j < expected[i].size(); ++j)
                EXPECT_EQ(found.GetContours()[i][j], Geometry::Point<int>(expected[i][j].x, expected[i][j].y));
        }
        // Without a request for the hierarchy the list must be empty. With it, there is one entry
        // per contour, and its links are indices into the contour list in OpenCV's order: next,
        // previous, first child, parent.
        ASSERT_EQ(found.GetHierarchy().size(), hierarchy ? expected.size() : 0u);
        for (std::size_t i = 0; i < found.GetHierarchy().size(); ++i) {
            const auto& h = found.GetHierarchy()[i];
            EXPECT_EQ(cv::Vec4i(h.next, h.previous, h.firstChild, h.parent), expectedHierarchy[i]);
        }
    }
    // Only the listed values count: value 7 alone is the small square.
    auto effect = One(SettingsEffectFindContours({7}));
    auto frame = Grey(mask);
    effect->Process(frame);
    EXPECT_EQ(dynamic_cast<const SettingsEffectFindContours&>(effect->GetSettingsBase()).GetContours().size(), 1u);
}

// The effect smooths the first input along the edges of the second and leaves the result in the
// first. Expected values are taken from the settings' own getters, so a default-constructed object
// is tested with whatever radius and epsilon it carries.
TEST_F(EngineEffects, GuidedFilterFiltersWithTheDefaultEpsilonAndChecksSizes)
{
    const cv::Mat guide = Picture(48, 32, 5);
    cv::Mat alpha = BinaryMask(48, 32);
    for (const SettingsEffectGuidedFilter& s :
         {SettingsEffectGuidedFilter(), SettingsEffectGuidedFilter(4, -1, 400.0)}) {
        // A zero radius would give a window of one pixel and nothing to smooth, so the comparison
        // with OpenCV would say little about the default.
        ASSERT_FALSE(s.GetRadius() == 0);
        cv::Mat expected;
        cv::ximgproc::guidedFilter(guide, alpha, expected, s.GetRadius(), s.GetEpsilon(), -1);
        FramePtr first = Grey(alpha);
        Two(s)->Process(first, Bgr(guide));
        EXPECT_EQ(first->GetPixFmt(), PIX_FMT_GRAY8);
        EXPECT_EQ(MaxDiff(Plane(*first, 0), expected), 0) << "epsilon " << s.GetEpsilon();
        // Equality with OpenCV alone would also hold if the epsilon were so small that the filter
        // returned its input. Epsilon is weighed against the variance in 0..255 units, so 400
        // stands for a spread of 20 grey levels.
        EXPECT_GT(MaxDiff(Plane(*first, 0), alpha), 0) << "it filters, epsilon " << s.GetEpsilon();
    }
    FramePtr first = Grey(alpha);
    // The guide is 40 wide against a 48-wide input. The size check has to come before any writing,
    // since the next line expects the mask unchanged after the throw.
    EXPECT_THROW(Two(SettingsEffectGuidedFilter())->Process(first, Bgr(Picture(40, 32))), EffectException);
    EXPECT_EQ(MaxDiff(Plane(*first, 0), alpha), 0);
    // The middle argument was -1 in the accepted settings above; 5 is refused even though radius,
    // epsilon and frame sizes are usable.
    EXPECT_THROW(Two(SettingsEffectGuidedFilter(4, 5, 1.0))->Process(first, Bgr(guide)), EffectException);
}

TEST_F(EngineEffects, RemappingKeepsIdentityExactAndMatchesOpenCv)
{
    const SettingsEffectRemapping::Function identityMap = [](int x, int y) {
        return std::make_pair(float(x), float(y));
    };
    const SettingsEffectRemapping identity(identityMap);
    // One packed, one planar with reduced chroma and one single-plane format. In the 4:2:0 frame
    // the chroma planes are half the size, so map coordinates must be scaled for them without
    // shifting a sample, or the exact comparison fails.
    for (PixFmt format : {PIX_FMT_BGRA, PIX_FMT_YUV420P, PIX_FMT_GRAY8}) {
        auto frame = NewFrame(format, 30, 20);
        const PixFmtDescription* d = PixFmtDescription::Find(format);
        std::vector<cv::Mat> before;
        for (int p = 0; p < d->GetPlaneCount(); ++p) {
            // Writing through the plane fills the frame itself, so a clone is needed to remember
            // the values. The upper bound of randu is exclusive, which makes 256 cover the full
            // byte range.
            cv::Mat plane = Plane(*frame, p);
            cv::randu(plane, 0, 256);
            before.push_back(plane.clone());
        }
        auto out = Run(identity, frame);
        ASSERT_EQ(out->GetPixFmt(), format);
        for (int p = 0; p < d->GetPlaneCount(); ++p)
            EXPECT_EQ(MaxDiff(Plane(*out, p), before[std::size_t(p)]), 0) << "format " << format << " plane " << p;
    }
    const cv::Mat picture = Picture(30, 20);
    // The sine moves rows by up to half a pixel either way, so row 0 reads from above the frame
    // and row 19 from below it. That brings BORDER_REPLICATE into the result, while the columns
    // stay inside: 0 maps to 1.3 and 29 to 27.4.
    const auto warp = [](int x, int y) {
        return std::make_pair(x * 0.9f + 1.3f, y + 0.5f * std::sin(x * 0.3f));
    };
    cv::Mat mapX(20, 30, CV_32F), mapY(20, 30, CV_32F);
    // The reference maps are filled by calling the same function the effect receives. Both sides
    // therefore work with identical floats, and the result can be compared without a tolerance.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            std::tie(mapX.at<float>(y, x), mapY.at<float>(y, x)) = warp(x, y);
    cv::Mat expected;
    cv::remap(picture, expected, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    auto frame = Bgr(picture);
    EXPECT_EQ(MaxDiff(Plane(*Run(SettingsEffectRemapping(warp), frame), 0), expected), 0);
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), picture), 0);

    // A row function gives the same picture, and is taken before a pixel function beside it.
    SettingsEffectRemapping rows([&warp](int y, int width, float* columns, float* sourceRows) {
        for (int x = 0; x < width; ++x)
            std::tie(columns[x], sourceRows[x]) = warp(x, y);
    });
    // The pixel function beside the row function is the identity on purpose: if the effect
    // preferred it, the output would be the unwarped picture and the comparison would fail.
    rows.SetFunction(identityMap);
    EXPECT_EQ(MaxDiff(Plane(*Run(rows, frame), 0), expected), 0);

    // An output rectangle gives that part of the whole picture, sources read beyond it; one
    // outside the frame is refused.
    const cv::Rect part(4, 3, 20, 12);
    // With an output rectangle the two indices differ: y is already a row of the whole frame,
    // while i counts from the rectangle's left edge, so the function adds part.x itself. The first
    // output pixel is i = 0, y = 3 and reads from warp(4, 3).
    SettingsEffectRemapping partRows([&warp, &part](int y, int width, float* columns, float* sourceRows) {
        for (int i = 0; i < width; ++i)
            std::tie(columns[i], sourceRows[i]) = warp(part.x + i, y);
    });
    // A pixel function needs no such correction. It is called with whole-frame coordinates on both
    // axes, so the same warp serves with and without a rectangle.
    SettingsEffectRemapping partPixels(warp);
    for (SettingsEffectRemapping* settings : {&partRows, &partPixels}) {
        settings->SetOutput({part.x, part.y, part.width, part.height});
        const auto out = Run(*settings, frame);
        ASSERT_EQ(out->GetFrameInfo().width, std::uint32_t(part.width));
        ASSERT_EQ(out->GetFrameInfo().height, std::uint32_t(part.height));
        EXPECT_EQ(MaxDiff(Plane(*out, 0), expected(part)), 0);
    }
    // Columns 20 to 30 are requested from a frame whose last column is 29. The rows, 10 to 14,
    // would fit, so the width alone causes the refusal.
    partPixels.SetOutput({20, 10, 11, 5});
    EXPECT_THROW(Run(partPixels, frame), EffectException);
}

TEST_F(EngineEffects, GreyAndCropGiveWhatTheirCallersRead)
{
    const cv::Mat picture = Picture(32, 24);
    cv::Mat luma;
    cv::cvtColor(picture, luma, cv::COLOR_BGR2GRAY);
    // Method 1 is the weighted luma and may differ from OpenCV by one level of rounding. Method 2,
    // checked below, is the plain mean of the three channels and has to match exactly.
    auto grey = Run(SettingsEffectGrayscale(SettingsEffectGrayscale::Method(1)), Bgr(picture));
    ASSERT_EQ(grey->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_LE(MaxDiff(Plane(*grey, 0), luma), 1);
    cv::Mat mean;
    cv::transform(picture, mean, cv::Matx13f(1.f / 3, 1.f / 3, 1.f / 3));
    EXPECT_EQ(MaxDiff(Plane(*Run(SettingsEffectGrayscale(SettingsEffectGrayscale::Method(2)), Bgr(picture)), 0), mean),
              0);

    auto frame = Bgr(picture);
    auto cut = Run(SettingsEffectCrop(5, 3, 20, 17), frame);
    ASSERT_EQ(cut->GetFrameInfo().width, 20u);
    ASSERT_EQ(cut->GetFrameInfo().height, 17u);
    EXPECT_EQ(MaxDiff(Plane(*cut, 0), picture(cv::Rect(5, 3, 20, 17))), 0);
    // If the crop shared memory with its source, blackening it would show up in the original
    // frame. The next check therefore proves that the caller owns the cut pixels.
    Plane(*cut, 0).setTo(cv::Scalar(0, 0, 0));
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), picture), 0) << "writing the crop leaves the input";
    // The crop starts at column 1, which falls in the middle of a chroma sample of a 4:2:0 frame,
    // so it cannot be cut exactly and is refused.
    EXPECT_THROW(Run(SettingsEffectCrop(1, 0, 4, 4), NewFrame(PIX_FMT_YUV420P, 16, 16)), EffectException);
}

// Each row pairs an effect's settings with the OpenCV call that must give identical pixels. It
// thereby fixes how slider values are converted into OpenCV's arguments, so changing a conversion
// means changing the matching lambda.
TEST_F(EngineEffects, WrappersGiveTheirOpenCvCallsResults)
{
    const cv::Mat picture = Picture(48, 40, 11);
    cv::Mat noisy = picture.clone();
    // The noise is added in signed 16-bit values. In an unsigned byte matrix its negative half
    // would be cut to zero and the picture would merely get brighter; the final conversion clamps
    // the sum to 0..255.
    cv::Mat noise(noisy.size(), CV_16SC3);
    cv::randn(noise, 0, 12);
    noisy.convertTo(noisy, CV_16SC3);
    noisy += noise;
    noisy.convertTo(noisy, CV_8UC3);
    struct Case
    {
        const char* name;
        std::shared_ptr<SettingsBase> settings;
        std::function<void(const cv::Mat&, cv::Mat&)> oracle;
    };
    auto oil = std::make_shared<SettingsEffectOilPaint>();
    oil->SetRadius(3);
    oil->SetDynRatio(2);
    auto chromaLuma = std::make_shared<SettingsEffectDenoiseChromaLuma>();
    chromaLuma->SetLumaStrength(20);
    chromaLuma->SetChromaStrength(40);
    auto dct = std::make_shared<SettingsEffectDenoiseDct>();
    dct->SetSigma(15);
    auto adaptive = std::make_shared<SettingsEffectBlurAdaptive>();
    adaptive->SetRadius(2.9);
    adaptive->SetSigma(70);
    auto details = std::make_shared<SettingsEffectDetailsEnhanceEx>();
    details->SetStrength(100);
    const Case cases[] = {
        {"oil paint", oil,
         [](const cv::Mat& in, cv::Mat& out) {
             cv::xphoto::oilPainting(in, out, 3, 2);
         }},
        {"chroma-luma denoise", chromaLuma,
         [](const cv::Mat& in, cv::Mat& out) {
             // The strengths reach OpenCV divided by four: luma 20 becomes 5 and chroma 40 becomes
             // 10. The 7 and 21 are the template and search window sizes in pixels.
             cv::fastNlMeansDenoisingColored(in, out, 5.f, 10.f, 7, 21);
         }},
        {"DCT denoise", dct,
         [](const cv::Mat& in, cv::Mat& out) {
             cv::xphoto::dctDenoising(in, out, 15.0, 16);
         }},
        {"adaptive blur", adaptive,
         [](const cv::Mat& in, cv::Mat& out) {
             // The radius is used twice. It is the spatial sigma as it stands, 2.9, and it sets
             // the diameter: 7 is 2 * 3 + 1, so 2.9 counts as 3 there, while cutting it to 2 would
             // give 5.
             cv::bilateralFilter(in, out, 7, 70.0, 2.9);
         }},
        {"acid", std::make_shared<SettingsEffectAcid>(2, 1.5),
         [](const cv::Mat& in, cv::Mat& out) {
             // Radius 2 gives a 5x5 blur, and the picture's difference from it is added four
             // times. The weights 5 and -4 sum to one, so flat areas keep their value, while a
             // pixel of 110 over a blurred 100 becomes 550 - 400 = 150.
             cv::Mat soft;
             cv::GaussianBlur(in, soft, cv::Size(5, 5), 1.5);
             cv::addWeighted(in, 5.0, soft, -4.0, 0.0, out);
         }},
        {"details", details,
         [](const cv::Mat& in, cv::Mat& out) {
             // Strength 100 must map to a spatial sigma of 10 and a range sigma of 0.15.
             cv::detailEnhance(in, out, 10.f, 0.15f);
         }},
    };
    const std::string oilImpl = ImplPhotoNames::IMAGEMAGICK;
    for (const Case& c : cases) {
        cv::Mat expected;
        c.oracle(noisy, expected);
        auto frame = Bgr(noisy);
        // Oil paint is recognised by its settings object and created under its own implementation
        // name; the other rows use the fixture's usual way.
        auto effect = c.settings.get() == oil.get()
                          ? Effects().CreateEffect(SettingsEffectOilPaint::CLASS_ID, oilImpl, oil.get())
                          : One(*c.settings);
        // A second pointer to the same frame. Process puts its result into this one, so the first
        // still refers to the input and can be checked for changes afterwards.
        auto out = frame;
        effect->Process(out);
        EXPECT_EQ(MaxDiff(Plane(*out, 0), expected), 0) << c.name;
        EXPECT_EQ(MaxDiff(Plane(*frame, 0), noisy), 0) << c.name << ": the input stays as it was";
    }
}

// The a trous wavelet shrinkage as the library's dilated B3-spline filter gives it, level by level.
cv::Mat WaveletReference(const cv::Mat& grey, int depth, double strength)
{
    // One factor per level, read by level index, so the depth passed in must not exceed eight. The
    // test below asks for at most eight.
    const double noise[] = {0.890, 0.201, 0.086, 0.042, 0.021, 0.0105, 0.00525, 0.002625};
    cv::Mat smooth, sum = cv::Mat::zeros(grey.size(), CV_32F);
    grey.convertTo(smooth, CV_32F);
    for (int level = 0; level < depth; ++level) {
        // The distance between taps doubles with each level: 1, 2, 4 and so on. At level 2 the
        // kernel is 17 wide with its five taps at 0, 4, 8, 12 and 16 and zeros between them.
        const int step = 1 << level;
        cv::Mat kernel = cv::Mat::zeros(1, 4 * step + 1, CV_32F);
        const float taps[] = {1.f / 16, 4.f / 16, 6.f / 16, 4.f / 16, 1.f / 16};
        for (int i = 0; i < 5; ++i)
            kernel.at<float>(0, i * step) = taps[i];
        cv::Mat next;
        // The taps add up to one, so brightness is kept. The same kernel, transposed, runs down
        // the columns, and BORDER_REFLECT mirrors the picture at its edges with the edge pixel
        // repeated.
        cv::sepFilter2D(smooth, next, CV_32F, kernel, kernel.t(), cv::Point(-1, -1), 0, cv::BORDER_REFLECT);
        const cv::Mat detail = smooth - next;
        // The threshold is a quarter of the strength at the first level and follows the table's
        // ratios after that. Strength 30 gives 7.5 at level 0 and 7.5 * 0.201 / 0.890, about 1.69,
        // at level 1.
        const float t = float(strength / 4.0 / noise[0] * noise[level]);
        // Soft shrinkage: taking away the value clamped to -t..t leaves zero for small details and
        // moves larger ones towards zero by t. With t = 7.5 a detail of 10 becomes 2.5 and one of
        // -5 disappears.
        sum += detail - cv::min(cv::max(detail, -t), t);
        smooth = next;
    }
    cv::Mat out;
    // The last smoothed picture plus the kept details rebuilds the image; with a zero threshold
    // the levels would cancel out to the input. The conversion rounds and clamps to the byte
    // range.
    cv::Mat(sum + smooth).convertTo(out, CV_8U);
    return out;
}

TEST_F(EngineEffects, WaveletDenoiseIsTheLibrarysDilatedSplineShrinkageUpToTheEdges)
{
    struct Case
    {
        int width, height, depth;
    };
    // The deepest levels' taps reach past the edges of the smaller side.
    const Case cases[] = {{97, 61, 8}, {40, 300, 8}, {256, 256, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        cv::Mat grey;
        cv::cvtColor(Picture(c.width, c.height), grey, cv::COLOR_BGR2GRAY);
        cv::Mat noise(grey.size(), CV_8U);
        cv::randu(noise, 0, 40);
        // The noise is uniform from 0 to 39 and the addition saturates, so it brightens the
        // picture as well. That is harmless here, as the result is compared with a reference made
        // from the same noisy input.
        grey += noise;
        SettingsEffectDenoiseOvercompleteWavelet wavelet;
        wavelet.SetDepth(c.depth);
        wavelet.SetLumaStrength(30);
        auto out = Run(wavelet, FrameOf(PIX_FMT_GRAY8, grey));
        int depth = c.depth;
        // The kernel at the deepest level spans 4 << (depth - 1) pixels, and levels are dropped
        // until that is less than the shorter side. For 97x61 the span 64 is too wide and 32 fits,
        // so a requested depth of 8 becomes 4; 40x300 also ends at 4.
        while (depth > 1 && (4 << (depth - 1)) >= std::min(c.width, c.height))
            --depth;
        const cv::Mat expected = WaveletReference(grey, depth, 30);
        cv::Mat difference;
        cv::absdiff(Plane(*out, 0), expected, difference);
        EXPECT_LE(MaxDiff(Plane(*out, 0), expected), 1);
        // Differences of one level are allowed in at most a thousandth of the pixels: 5 of the
        // 5917 in a 97x61 picture. A systematic error, for example at the edges, would exceed that
        // quickly.
        EXPECT_LE(cv::countNonZero(difference), int(grey.total() / 1000)) << "rounding only";
    }
}

TEST_F(EngineEffects, WaveletDenoiseReportsALevelOfAPlaneAStepAndAStopLeavesTheFrame)
{
    const cv::Mat picture = Picture(64, 48);
    SettingsEffectDenoiseOvercompleteWavelet wavelet;
    wavelet.SetDepth(4);
    wavelet.SetLumaStrength(20);
    wavelet.SetChromaStrength(30);
    StepCounter all;
    auto effect = One(wavelet);
    effect->SetProgressController(&all);
    auto frame = Bgr(picture);
    effect->Process(frame);
    // The 48-pixel side leaves room for the requested depth, since its span is 32, so four levels
    // remain for each of the three planes. Setting both strengths gives luma and chroma work to
    // do.
    EXPECT_EQ(all.Maximum(), 12) << "four levels of three planes";
    EXPECT_EQ(all.Steps(), 12);

    // The same effect is run again with a controller that asks it to stop at the fifth step,
    // partway through the twelve.
    StepCounter stopping(5);
    effect->SetProgressController(&stopping);
    auto untouched = Bgr(picture);
    // The copied pointer goes to Process, while the other keeps the original frame in reach. An
    // interrupted run must not have written into those pixels.
    auto given = untouched;
    EXPECT_THROW(effect->Process(given), std::exception);
    EXPECT_EQ(stopping.Steps(), 5) << "it stops at the next level";
    EXPECT_EQ(MaxDiff(Plane(*untouched, 0), picture), 0);
    // The controller is a local declared after the effect, so it is destroyed first. Clearing the
    // pointer keeps the effect from holding an address that is no longer valid.
    effect->SetProgressController(nullptr);
}

// These effects have no reference call here, so the test checks the direction and a minimum size
// of their change on a real photo. The limits are ratios to the same measurement before the
// effect.
TEST_F(EngineEffects, DenoisersAndSharpenersChangeNoiseAndDetailAsTheirNamesSay)
{
    // The astronaut's face, at the photo's own resolution.
    const cv::Mat photo = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/astronaut.png", cv::IMREAD_COLOR);
    // imread returns an empty matrix when a file cannot be read, and cutting a rectangle from that
    // would raise an exception with no hint of the cause.
    ASSERT_FALSE(photo.empty());
    const cv::Mat clean = photo(cv::Rect(160, 40, 192, 192)).clone();
    cv::Mat noisy;
    {
        cv::Mat noise(clean.size(), CV_16SC3), wide;
        cv::randn(noise, 0, 10);
        clean.convertTo(wide, CV_16SC3);
        wide += noise;
        wide.convertTo(noisy, CV_8UC3);
    }
    // The distance of the noisy picture from the clean one is the baseline. The wavelet has to
    // bring it below 85 percent, which blurring the face heavily would not do, because lost detail
    // counts as distance too.
    const double before = cv::norm(noisy, clean, cv::NORM_L2);
    SettingsEffectDenoiseOvercompleteWavelet wavelet;
    wavelet.SetLumaStrength(22);
    wavelet.SetChromaStrength(65);
    auto denoised = Run(wavelet, Bgr(noisy));
    EXPECT_LT(cv::norm(Plane(*denoised, 0), clean, cv::NORM_L2), 0.85 * before) << "the wavelet shrinkage";

    // The smart blur's sharpening adds detail, its blur takes it away.
    const auto detail = [](const cv::Mat& m) {
        cv::Mat grey, lap;
        cv::cvtColor(m, grey, cv::COLOR_BGR2GRAY);
        // The Laplacian responds to rapid changes between neighbouring pixels, so its norm grows
        // with sharpening and falls with blurring. Float output keeps its negative values.
        cv::Laplacian(grey, lap, CV_32F);
        return cv::norm(lap, cv::NORM_L2);
    };
    SettingsEffectSmartBlur sharpen;
    sharpen.SetLumaSharpen(30);
    sharpen.SetChromaSharpen(30);
    EXPECT_GT(detail(Plane(*Run(sharpen, Bgr(clean)), 0)), 1.1 * detail(clean));
    SettingsEffectSmartBlur blur;
    blur.SetLumaBlur(60);
    blur.SetChromaBlur(60);
    EXPECT_LT(detail(Plane(*Run(blur, Bgr(clean)), 0)), 0.8 * detail(clean));
    SettingsEffectInverseDiffusion diffusion(50.0);
    EXPECT_GT(detail(Plane(*Run(diffusion, Bgr(clean)), 0)), 1.1 * detail(clean));
}

TEST_F(EngineEffects, SepiaCharcoalAndComposeFollowTheirFormulas)
{
    // Sepia of grey levels: red lifted, blue lowered, by the threshold.
    cv::Mat ramp(1, 256, CV_8UC3);
    for (int i = 0; i < 256; ++i)
        ramp.at<cv::Vec3b>(i) = cv::Vec3b(std::uint8_t(i), std::uint8_t(i), std::uint8_t(i));
    SettingsEffectSepia sepia;
    sepia.SetThreshold(80.0);
    // The frame is held in a variable because Plane gives a view of its memory; with a temporary,
    // the matrix would outlive the pixels it refers to.
    const auto tonedFrame = Run(sepia, Bgr(ramp));
    const cv::Mat toned = Plane(*tonedFrame, 0);
    // A threshold of 80 percent gives t = 204. Red then rises by 255 - 204 = 51 and blue falls by
    // 204 / 6 = 34, both clamped: grey 128 becomes red 179 and blue 94, grey 0 gives 51 and 0, and
    // grey 250 gives 255 and 216.
    const double t = 255.0 * 0.8;
    for (int i : {0, 60, 128, 250}) {
        const cv::Vec3b p = toned.at<cv::Vec3b>(i);
        EXPECT_EQ(p[2], std::uint8_t(std::lround(std::clamp(i + 255.0 - t, 0.0, 255.0)))) << i;
        EXPECT_EQ(p[0], std::uint8_t(std::lround(std::clamp(i - t / 6.0, 0.0, 255.0)))) << i;
    }
    // Charcoal: an edge becomes a dark stroke on white, in the input's format.
    cv::Mat square = cv::Mat::zeros(32, 32, CV_8UC3);
    square(cv::Rect(8, 8, 16, 16)).setTo(cv::Scalar(255, 255, 255));
    SettingsEffectCharcoal charcoal;
    charcoal.SetRadius(1);
    charcoal.SetSigma(1.0);
    auto drawn = Run(charcoal, Bgr(square));
    ASSERT_EQ(drawn->GetPixFmt(), PIX_FMT_BGR24);
    // Pixel (16, 16) lies in the flat inside of the square and has to come out as white paper. Row
    // 8, column 16 is on the square's top edge and has to be dark.
    EXPECT_EQ(Plane(*drawn, 0).at<cv::Vec3b>(16, 16), cv::Vec3b(255, 255, 255));
    EXPECT_LT(Plane(*drawn, 0).at<cv::Vec3b>(8, 16)[0], 64);
    // Compose: multiply and colour dodge of grey frames.
    const cv::Mat a = Random(16, 8, 1, 1), b = Random(16, 8, 1, 2);
    for (int op : {1, 8}) {
        FramePtr first = Grey(a);
        Two(SettingsEffectCompose(SettingsEffectCompose::Operator(op)))->Process(first, Grey(b));
        const cv::Mat out = Plane(*first, 0);
        for (int y = 0; y < a.rows; ++y)
            for (int x = 0; x < a.cols; ++x) {
                const double p = a.at<std::uint8_t>(y, x) / 255.0, q = b.at<std::uint8_t>(y, x) / 255.0;
                // Operator 1 multiplies and 8 divides the first input by the inverse of the
                // second. With bytes 100 and 51, multiplying gives 20 and dodging 100 / 0.8 = 125.
                // A second input of 255 would divide by zero, so it yields full white.
                const double r = op == 1 ? p * q : (q >= 1.0 ? 1.0 : std::min(p / (1.0 - q), 1.0));
                ASSERT_EQ(out.at<std::uint8_t>(y, x), std::uint8_t(std::lround(r * 255.0))) << op;
            }
    }
    FramePtr first = Grey(a);
    // The second frame has just the left 8 of 16 columns. The inputs have to be of equal size, as
    // neither is scaled or padded to fit the other.
    EXPECT_THROW(Two(SettingsEffectCompose(SettingsEffectCompose::Operator(1)))->Process(first, Grey(b.colRange(0, 8))),
                 EffectException);
    // A default-constructed compose setting has no usable operator, so callers have to choose one
    // before processing.
    EXPECT_THROW(Two(SettingsEffectCompose())->Process(first, Grey(b)), EffectException);
}

// Runs each listed effect on each listed format with random pixels. It does not judge the picture:
// format and size have to survive and the input must keep its bytes, so a new effect can be added
// to the list without a reference result.
TEST_F(EngineEffects, EveryEffectKeepsTheFormatAndSizeItIsGiven)
{
    SettingsEffectDrawContours contours({{1, 1}, {12, 3}, {8, 9}}, Color(9, 200, 30, 255));
    SettingsEffectDrawShape arc;
    arc.SetCenterPoint({8, 6});
    arc.SetWidth(5);
    arc.SetHeight(3);
    arc.SetEndAngle(270);
    auto oil = std::make_shared<SettingsEffectOilPaint>();
    oil->SetRadius(2);
    SettingsEffectSmartBlur smart;
    smart.SetLumaBlur(50);
    smart.SetChromaSharpen(50);
    SettingsEffectDenoiseChromaLuma chromaLuma;
    chromaLuma.SetLumaStrength(10);
    SettingsEffectDenoiseDct dct;
    dct.SetSigma(10);
    SettingsEffectDenoiseOvercompleteWavelet wavelet;
    wavelet.SetLumaStrength(10);
    SettingsEffectBlurAdaptive adaptive;
    SettingsEffectSepia sepia;
    sepia.SetThreshold(50);
    SettingsEffectDetailsEnhanceEx details;
    details.SetStrength(50);
    SettingsEffectCharcoal charcoal;
    charcoal.SetRadius(1);
    // The list holds plain pointers to the local objects above, so these have to stay alive and
    // unmoved until the loops end.
    const SettingsBase* settings[] = {
        &contours, &arc, &smart, &chromaLuma, &dct, &wavelet, &adaptive, &sepia, &details, &charcoal,
    };
    const Morph morphology(Morph::Operation(2), 1, Morph::Kernel(0), 1);
    const SettingsEffectRemapping::Function shiftMap = [](int x, int y) {
        return std::make_pair(x + 0.5f, float(y));
    };
    const SettingsEffectRemapping shift(shiftMap);
    const SettingsEffectInverseDiffusion diffusion(20.0);
    const SettingsEffectAcid acid(1, 1.0);
    // Together these cover one channel, packed colour with and without alpha, luma with half-size
    // chroma, and planar colour. An effect that converts internally has to convert back, even for
    // formats OpenCV cannot take directly.
    for (PixFmt format : {PIX_FMT_GRAY8, PIX_FMT_BGR24, PIX_FMT_RGBA, PIX_FMT_YUV420P, PIX_FMT_GBRP}) {
        std::vector<const SettingsBase*> all(std::begin(settings), std::end(settings));
        all.insert(all.end(), {&morphology, &shift, &diffusion, &acid});
        for (const SettingsBase* s : all) {
            // A new frame for each effect keeps a failure from spreading: an effect that wrote
            // into its input would otherwise change what the next one is given.
            auto frame = NewFrame(format, 16, 12);
            const PixFmtDescription* d = PixFmtDescription::Find(format);
            std::vector<cv::Mat> before;
            for (int p = 0; p < d->GetPlaneCount(); ++p) {
                cv::Mat plane = Plane(*frame, p);
                cv::randu(plane, 0, 256);
                before.push_back(plane.clone());
            }
            auto out = Run(*s, frame);
            EXPECT_EQ(out->GetPixFmt(), format) << s->GetClassId() << " on " << d->GetName();
            EXPECT_EQ(out->GetFrameInfo().width, 16u) << s->GetClassId();
            EXPECT_EQ(out->GetFrameInfo().height, 12u) << s->GetClassId();
            for (int p = 0; p < d->GetPlaneCount(); ++p)
                EXPECT_EQ(MaxDiff(Plane(*frame, p), before[std::size_t(p)]), 0)
                    << s->GetClassId() << " wrote into its input, " << d->GetName() << " plane " << p;
        }
        // Oil paint runs apart from the list because it needs its own implementation name, which
        // the common call does not pass.
        auto frame = NewFrame(format, 16, 12);
        auto painted = frame;
        Effects()
            .CreateEffect(SettingsEffectOilPaint::CLASS_ID, ImplPhotoNames::IMAGEMAGICK, oil.get())
            ->Process(painted);
        EXPECT_EQ(painted->GetPixFmt(), format) << "oil paint";
    }
}

TEST_F(EngineEffects, ThePlanarRgbFormatHoldsGreenBlueAndRedPlanes)
{
    const cv::Mat picture = Picture(20, 10);
    SettingsColorspaceConverter toPlanar(PIX_FMT_GBRP, true);
    auto planar = Run(toPlanar, Bgr(picture));
    ASSERT_EQ(planar->GetPixFmt(), PIX_FMT_GBRP);
    std::vector<cv::Mat> bgr;
    cv::split(picture, bgr);
    // The planes are in the order green, blue, red, while the split picture is blue, green, red,
    // hence the indices 1, 0, 2. The conversion merely moves bytes, so the way there and back has
    // to be exact.
    EXPECT_EQ(MaxDiff(Plane(*planar, 0), bgr[1]), 0);
    EXPECT_EQ(MaxDiff(Plane(*planar, 1), bgr[0]), 0);
    EXPECT_EQ(MaxDiff(Plane(*planar, 2), bgr[2]), 0);
    auto back = Run(SettingsColorspaceConverter(PIX_FMT_BGR24, true), planar);
    EXPECT_EQ(MaxDiff(Plane(*back, 0), picture), 0);
    // The route through YUV at full chroma resolution involves rounding in both directions, so
    // green may be off by two levels, unlike the direct conversion above.
    auto fromYuv = Run(toPlanar, Run(SettingsColorspaceConverter(PIX_FMT_YUVJ444P, true), Bgr(picture)));
    EXPECT_EQ(fromYuv->GetPixFmt(), PIX_FMT_GBRP);
    EXPECT_LE(MaxDiff(Plane(*fromYuv, 0), bgr[1]), 2);

    // The colour effects treat its planes as colours, not as luma and chroma.
    SettingsEffectColorBalance balance;
    balance.SetBrightness(20);
    balance.SetHue(40);
    SettingsEffectCLAHE clahe;
    clahe.SetClipLimit(2.0);
    SettingsEffectRotate rotate;
    rotate.SetAngle(10.0);
    // Each effect runs on the planar frame and on the packed one, and the results are compared as
    // BGR. Treating plane 0 as luma would, for instance, put added brightness into green alone and
    // miss the limit of two levels.
    const SettingsBase* colourEffects[] = {&balance, &clahe, &rotate};
    for (const SettingsBase* s : colourEffects) {
        auto onPlanes = Run(*s, Run(toPlanar, Bgr(picture)));
        ASSERT_EQ(onPlanes->GetPixFmt(), PIX_FMT_GBRP) << s->GetClassId();
        const auto packedFrame = Run(*s, Bgr(picture));
        const cv::Mat packed = Plane(*packedFrame, 0);
        EXPECT_LE(MaxDiff(Plane(*Run(SettingsColorspaceConverter(PIX_FMT_BGR24, true), onPlanes), 0), packed), 2)
            << s->GetClassId();
    }
}

// Settings can be reached by a member's name and a double, without knowing their class at compile
// time. The names are therefore part of what stored presets depend on, and renaming one would
// break the lookup.
TEST_F(EngineEffects, PresetsAndSlidersReachTheNewSettingsByName)
{
    const auto container = PictureCore::GetReflectionContainer();
    const auto smart = container->GetMetaClass(SettingsEffectSmartBlur::CLASS_ID);
    ASSERT_TRUE(smart);
    SettingsEffectSmartBlur s;
    // The capitalised name and the mixed-case one lead to the same member: 30 is written through
    // the first, 40 through the second, and reading through the first gives 40.
    smart->SetDouble(s, "LUMA_SHARPEN", 30);
    EXPECT_EQ(s.GetLumaSharpen(), 30);
    smart->SetDouble(s, "LumaSharpen", 40);
    EXPECT_EQ(s.GetLumaSharpen(), 40);
    EXPECT_EQ(smart->GetDouble(s, "LUMA_SHARPEN"), 40.0);
    smart->SetDouble(s, "CHROMA_SHARPEN", 30);
    // Setting another chroma value afterwards must leave the sharpening at 30, which would fail if
    // the two names led to the same member.
    smart->SetDouble(s, "ChromaRadius", 100);
    EXPECT_EQ(s.GetChromaSharpen(), 30);
    struct Member
    {
        // A reference to the class's own id string, not a copy, so a row has to name an id that
        // outlives the table.
        const std::string& classId;
        const char* name;
    };
    for (const Member& m :
         {Member{SettingsEffectDenoiseChromaLuma::CLASS_ID, "LumaStrength"},
          Member{SettingsEffectDenoiseChromaLuma::CLASS_ID, "ChromaStrength"},
          Member{SettingsEffectDenoiseDct::CLASS_ID, "Sigma"},
          Member{SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID, "Depth"},
          Member{SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID, "ChromaStrength"},
          Member{SettingsEffectOilPaint::CLASS_ID, "Radius"}, Member{SettingsEffectCrop::CLASS_ID, "Height"}}) {
        const auto meta = container->GetMetaClass(m.classId);
        ASSERT_TRUE(meta) << m.classId;
        // The object is created from the id alone and owned here. The value 8 is exact both as an
        // integer and as a double, so it must come back unchanged whichever type the member has.
        const std::unique_ptr<SettingsBase> object = meta->Create();
        meta->SetDouble(*object, m.name, 8);
        EXPECT_EQ(meta->GetDouble(*object, m.name), 8.0) << m.classId << "." << m.name;
    }
}

} // namespace
