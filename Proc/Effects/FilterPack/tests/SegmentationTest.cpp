/*
 * Tests the effect that takes a picture and a frame of marks and replaces the picture with a
 * one-byte mask. The algorithm number in the settings picks the branch: 0 runs a neural model, 1
 * GrabCut and 2 a graph cut. Edge weights and capacities are checked by calling their functions
 * directly, the rest by creating the effect through the factory, running Process and reading the
 * mask back. A run that fails or is stopped has to leave the caller's pointer and pixels as they
 * were, which several tests check by remembering both beforehand.
 */
#include "FilterPackFixture.h"
#include "TestProgress.h"

#include "../CutCapacities.h"

#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <Neural/DownloadableResourse.h>
#include <Neural/NeuralException.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/Statistics.h>

#include <boost/exception/get_error_info.hpp>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <filesystem>
#include <random>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::GridGraph::Testing::TestProgress;
using Zantro::Proc::Testing::FilterPackFixture;

namespace {

using Bytes2D = std::vector<std::uint8_t>;

// Helpers that build pictures and marks whose mask is known in advance. Frame rows may carry
// padding while vectors do not, so pixels are copied row by row.
class Segmentation : public FilterPackFixture
{
protected:
    // Takes an int so that a test can also ask for a number without a branch, such as 5.
    static SettingsEffectSegmentation Settings(int algorithm)
    {
        SettingsEffectSegmentation s;
        s.SetAlgorithm(SettingsEffectSegmentation::Algorithm(algorithm));
        return s;
    }

    // Asks for the default implementation, where the fixture's Two names ZANTRO, so these tests
    // also depend on which effect is registered as the default.
    static boost::intrusive_ptr<ITwoInputEffectVideo> Default(const SettingsEffectSegmentation& s)
    {
        return EffectFactory()->CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT, &s);
    }

    // bytes must hold width * height values without padding; row y starts at y * width.
    static boost::intrusive_ptr<IDataVideo> Gray(int width, int height, const std::vector<std::uint8_t>& bytes)
    {
        auto frame = NewFrame(PIX_FMT_GRAY8, std::uint32_t(width), std::uint32_t(height));
        const PlaneWritable p = frame->GetPlane(0);
        for (int y = 0; y < height; ++y)
            std::memcpy(p.GetOffsetPtr(0, std::size_t(y)), bytes.data() + std::size_t(y * width), std::size_t(width));
        return frame;
    }

    // format must have the same pixel size as an element of m, for example BGR24 for three 8-bit
    // channels, since the row length comes from m.
    static boost::intrusive_ptr<IDataVideo> FromMat(const cv::Mat& m, PixFmt format)
    {
        auto frame = NewFrame(format, std::uint32_t(m.cols), std::uint32_t(m.rows));
        const PlaneWritable p = frame->GetPlane(0);
        for (int y = 0; y < m.rows; ++y)
            std::memcpy(p.GetOffsetPtr(0, std::size_t(y)), m.ptr(y), m.cols * m.elemSize());
        return frame;
    }

    // Meant for frames with one byte a pixel, as the plane's width becomes the column count. The
    // pixels are copied, so the result outlives the frame.
    static cv::Mat ToMat(const IDataVideo& frame)
    {
        const PlaneReadOnly p = frame.GetConstPlane(0);
        cv::Mat m(int(p.GetHeight()), int(p.GetWidth()), CV_8U);
        for (int y = 0; y < m.rows; ++y)
            std::memcpy(m.ptr(y), p.GetOffsetPtr(0, std::size_t(y)), std::size_t(m.cols));
        return m;
    }

    // A grey 100 x 50 picture, bright left of x = 50 and dark right of it, with one black pixel
    // at (30, 25); marks: foreground left of x = 10, background from x = 90 and on the black
    // pixel, 128 (unmarked) elsewhere. The cut leaves the black pixel as a hole.
    static boost::intrusive_ptr<IDataVideo> HolePicture()
    {
        std::vector<std::uint8_t> bytes(100 * 50);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                bytes[std::size_t(y * 100 + x)] = x < 50 ? 200 : 20;
        // Row 25, column 30 is index 2530. It differs by 200 from its four neighbours, which makes
        // its edges cheap to cut.
        bytes[25 * 100 + 30] = 0;
        return Gray(100, 50, bytes);
    }
    static boost::intrusive_ptr<IDataVideo> HoleMarks()
    {
        std::vector<std::uint8_t> bytes(100 * 50, 128);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                if (x < 10)
                    bytes[std::size_t(y * 100 + x)] = 255;
                else if (x >= 90)
                    bytes[std::size_t(y * 100 + x)] = 0;
        // Ties the black pixel to the background; without this mark nothing would pull it away
        // from the foreground around it.
        bytes[25 * 100 + 30] = 0;
        return Gray(100, 50, bytes);
    }
    static cv::Mat HoleMask(std::uint8_t alpha)
    {
        cv::Mat m(50, 100, CV_8U, cv::Scalar(0));
        m(cv::Rect(0, 0, 50, 50)).setTo(alpha);
        // at takes the row first, so this is x = 30, y = 25.
        m.at<std::uint8_t>(25, 30) = 0;
        return m;
    }

    static bool Same(const cv::Mat& a, const cv::Mat& b)
    {
        // The sizes are compared first because OpenCV throws when matrices of different sizes are
        // compared element by element.
        return a.size() == b.size() && cv::countNonZero(a != b) == 0;
    }

    // Puts a test model where the effect looks for the downloaded one and returns the folder to
    // pass to SetModelPath. Each model has a folder of its own, so one case cannot pick up
    // another's file.
    static std::string InstallModel(const std::string& model)
    {
        const std::string folder = (std::filesystem::temp_directory_path() / ("segmentation-" + model)).string();
        const std::string target =
            DownloadableResourse::GetResourcePath(folder, DownloadableResourse::RiriDuzavavid512);
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        // An earlier run may have left its copy in the temporary folder, and without this option
        // copy_file would fail on it.
        std::filesystem::copy_file(std::string(SEGMENTATION_TEST_MODELS_DIR) + "/" + model + ".onnx", target,
                                   std::filesystem::copy_options::overwrite_existing);
        return folder;
    }
};

TEST_F(Segmentation, FilterPacksEffectIsTheDefaultBesideThePlatformsGrabCut)
{
    const auto registrar = Registrations();
    int zantro = 0, fallback = 0;
    for (const auto& e : registrar.entries) {
        if (e.classId != SettingsEffectSegmentation::CLASS_ID)
            continue;
        EXPECT_EQ(e.kind, 2);
        // Each comparison adds 0 or 1, so a second registration under the same name would fail the
        // test as surely as a lacking one.
        zantro += e.implName == ImplNames::ZANTRO;
        fallback += e.implName == ImplNames::DEFAULT;
    }
    EXPECT_EQ(zantro, 1);
    EXPECT_EQ(fallback, 1);

    const std::string ours = "EFFECT_SEGMENTATION_" + ImplNames::ZANTRO;
    auto byDefault = EffectFactory()->CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT);
    // Both implementations come back through the same interface, so the name in the statistics is
    // what tells them apart.
    EXPECT_EQ(byDefault->GetStatistic().GetChildValue(Core::PerformanceTimer::IMPL_NAME), ours);
    auto platform = EffectFactory()->CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplPhotoNames::OPENCV);
    EXPECT_NE(platform->GetStatistic().GetChildValue(Core::PerformanceTimer::IMPL_NAME), ours);
}

TEST_F(Segmentation, WeightsFallWithTheColourDifference)
{
    struct Grey
    {
        int p, r, weight;
    };
    // A difference of 4 weighs 377 in either direction. Equal pixels reach the top weight of 1025,
    // and the largest difference still leaves 1, so neighbours stay connected.
    for (const Grey& c : {Grey{10, 14, 377}, Grey{0, 255, 1}, Grey{77, 77, 1025}, Grey{14, 10, 377}})
        EXPECT_EQ(GridGraph::GreyWeight(c.p, c.r), c.weight) << c.p << " / " << c.r;
    const std::uint8_t a[3] = {100, 50, 200}, b[3] = {112, 62, 212}, c[3] = {0, 0, 0}, d[3] = {255, 255, 255};
    // Each of the three channels differs by 12 here.
    EXPECT_EQ(GridGraph::ColourWeight(a, b), 51);
    EXPECT_EQ(GridGraph::ColourWeight(a, a), 1025);
    EXPECT_EQ(GridGraph::ColourWeight(c, d), 1);
}

// Capacities of a 2 x 2 picture: marks tie pixels to the terminals (a byte equal to both values
// counts as foreground), weights go both ways; a one-row picture has no vertical weights.
TEST_F(Segmentation, CapacitiesTieMarksAndNeighbours)
{
    const std::uint8_t picture[] = {10, 14, 10, 10};
    const std::uint8_t marks[] = {7, 9, 3, 5};
    const GridGraph::WeightImage image{picture, 2, 1, 0, false};
    GridGraph::Capacities c(2, 2);
    const boost::intrusive_ptr<TestProgress> progress(new TestProgress);
    // With 7 as foreground and 9 as background, pixel 0 is tied to the source and pixel 1 to the
    // sink; 3 and 5 match neither and stay free.
    ASSERT_TRUE(GridGraph::PrepareCapacities(image, marks, 2, 7, 9, *progress, c));
    EXPECT_EQ(c.source, (std::vector<std::int16_t>{1024, 0, 0, 0}));
    EXPECT_EQ(c.sink, (std::vector<std::int16_t>{0, 1024, 0, 0}));
    // right[i] is the edge from pixel i to i + 1: 10 to 14 weighs 377, 10 to 10 weighs 1025, and
    // the last column has none.
    EXPECT_EQ(c.right, (std::vector<std::int16_t>{377, 0, 1025, 0}));
    // The same weights seen from the other end, so they sit one index later and the first column
    // is 0.
    EXPECT_EQ(c.left, (std::vector<std::int16_t>{0, 377, 0, 1025}));
    // Pixel 0 has an equal pixel below it, and pixel 1 goes from 14 to 10. The lower row has no
    // edge down.
    EXPECT_EQ(c.down, (std::vector<std::int16_t>{1025, 377, 0, 0}));
    EXPECT_EQ(c.up, (std::vector<std::int16_t>{0, 0, 1025, 377}));
    EXPECT_EQ(progress->Progress(), 2);

    GridGraph::Capacities both(2, 2);
    ASSERT_TRUE(GridGraph::PrepareCapacities(image, marks, 2, 7, 7, *progress, both));
    EXPECT_EQ(both.source[0], 1024);
    EXPECT_EQ(both.sink[0], 0);

    const std::uint8_t row[] = {0, 0, 0};
    GridGraph::Capacities flat(3, 1);
    ASSERT_TRUE(GridGraph::PrepareCapacities({row, 3, 1, 0, false}, row, 3, 255, 0, *progress, flat));
    EXPECT_EQ(flat.down, std::vector<std::int16_t>(3, 0));
    EXPECT_EQ(flat.right, (std::vector<std::int16_t>{1025, 1025, 0}));

    const boost::intrusive_ptr<TestProgress> stopped(new TestProgress(0));
    GridGraph::Capacities none(2, 2);
    // The controller stops the work at its first poll, before any mark has been tied to a
    // terminal.
    EXPECT_FALSE(GridGraph::PrepareCapacities(image, marks, 2, 7, 9, *stopped, none));
    EXPECT_EQ(none.source, std::vector<std::int16_t>(4, 0));
}

// The fourth byte of a four-byte format plays no part; the colour channels are read where
// the format keeps them.
TEST_F(Segmentation, FourByteFormatsAreReadAtTheirColourChannels)
{
    auto marks = Gray(3, 1, {255, 128, 0});
    for (const PixFmt format : {PIX_FMT_ARGB, PIX_FMT_BGRA, PIX_FMT_0BGR, PIX_FMT_RGB0}) {
        // ARGB and 0BGR keep the spare byte in front of the colours, the other two behind them.
        const bool leading = format == PIX_FMT_ARGB || format == PIX_FMT_0BGR;
        // Pixel 1 matches pixel 0 in colour and pixel 2 only in the spare byte.
        std::vector<std::uint8_t> bytes = {9, 9, 9, 9, 9, 9, 9, 9, 200, 200, 200, 200};
        // The spare byte of pixel p is at p * 4 or p * 4 + 3, so at 0, 4, 8 or at 3, 7, 11.
        for (int p = 0; p < 3; ++p)
            bytes[std::size_t(p * 4 + (leading ? 0 : 3))] = p == 2 ? 9 : 77;
        auto image = Row(format, bytes);
        auto effect = Default(Settings(2));
        effect->Process(image, marks);
        // Pixel 1 is unmarked and joins pixel 0, because the edge between equal colours costs more
        // to cut than the one to pixel 2.
        EXPECT_EQ(Bytes(*image), (std::vector<std::uint8_t>{255, 255, 0})) << int(format);
    }
}

TEST_F(Segmentation, MarksLackingAValueComeBackAsTheResult)
{
    // The first row has no background mark and the second no foreground mark, so there are no two
    // sides to separate. Even the unmarked 128 comes back unchanged.
    for (const std::vector<std::uint8_t>& marks :
         {std::vector<std::uint8_t>{255, 255, 128}, std::vector<std::uint8_t>{0, 128, 0}}) {
        auto image = Row(PIX_FMT_RGB24, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        auto m = Gray(3, 1, marks);
        Default(Settings(2))->Process(image, m);
        EXPECT_EQ(Bytes(*image), marks);
        EXPECT_EQ(image->GetPixFmt(), PIX_FMT_GRAY8);
    }
}

// Marks that are not one byte a pixel of the image's size are refused before any work, with
// both sizes named; the image stays.
TEST_F(Segmentation, MarksOfAnotherSizeOrFormatAreRefused)
{
    struct Case
    {
        PixFmt format;
        std::uint32_t width, height;
        const char* named;
    };
    // Against an image of 5 x 3 the first frame is too small, the second one row too high, and the
    // third has the right size but three bytes a pixel.
    const Case cases[] = {
        {PIX_FMT_GRAY8, 4, 2, "4 x 2"}, {PIX_FMT_GRAY8, 5, 4, "5 x 4"}, {PIX_FMT_RGB24, 5, 3, "5 x 3"}};
    for (const int algorithm : {1, 2}) {
        for (const Case& c : cases) {
            auto image = NewFrame(PIX_FMT_RGB24, 5, 3);
            Randomize(*image, 4);
            const auto before = AllBytes(*image);
            // Kept as a raw pointer to tell whether Process replaced the frame; comparing bytes
            // alone would miss an equal copy.
            auto* const original = image.get();
            auto marks = NewFrame(c.format, c.width, c.height);
            try {
                Default(Settings(algorithm))->Process(image, marks);
                // Reached when Process returns without throwing.
                ADD_FAILURE() << c.named << " accepted";
            } catch (const EffectException& e) {
                const std::string* text = boost::get_error_info<TagDescription>(e);
                // get_error_info returns null when the exception carries no description, so this
                // comes before text is dereferenced.
                ASSERT_TRUE(text);
                EXPECT_NE(text->find(c.named), std::string::npos) << *text;
                EXPECT_NE(text->find("5 x 3"), std::string::npos) << *text;
            }
            EXPECT_EQ(image.get(), original);
            EXPECT_EQ(AllBytes(*image), before);
        }
    }
}

TEST_F(Segmentation, TheCutFollowsTheColourBoundaryAndAlphaMarksTheForeground)
{
    for (const int alpha : {255, 128}) {
        SettingsEffectSegmentation s = Settings(2);
        s.SetAlpha(alpha);
        auto image = HolePicture();
        // Inside the bright half each edge between equal pixels costs 1025, while at x = 50 the
        // brightness drops by 180, so the cheapest cut runs there.
        Default(s)->Process(image, HoleMarks());
        EXPECT_EQ(image->GetPixFmt(), PIX_FMT_GRAY8);
        EXPECT_TRUE(Same(ToMat(*image), HoleMask(std::uint8_t(alpha)))) << "alpha " << alpha;
    }
}

TEST_F(Segmentation, AnImageAlphaOfZeroWins)
{
    // RGBA: the left half opaque but two of its pixels transparent.
    cv::Mat rgba(50, 100, CV_8UC4);
    // Uses the grey values of the test above, so alpha is what can change the mask.
    const cv::Mat grey = ToMat(*HolePicture());
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::uint8_t v = grey.at<std::uint8_t>(y, x);
            // Pixels (20, 0) and (20, 1) are transparent. They lie in the bright half and would
            // otherwise be foreground.
            rgba.at<cv::Vec4b>(y, x) = cv::Vec4b(v, v, v, (x == 20 && y < 2) ? 0 : 255);
        }
    auto image = FromMat(rgba, PIX_FMT_RGBA);
    Default(Settings(2))->Process(image, HoleMarks());
    cv::Mat expected = HoleMask(255);
    expected.at<std::uint8_t>(0, 20) = expected.at<std::uint8_t>(1, 20) = 0;
    EXPECT_TRUE(Same(ToMat(*image), expected));
}

// Smoothing closes the mask on a frame bordered by black, then keeps the inner region: the
// hole is filled.
TEST_F(Segmentation, SmoothingClosesTheMaskInsideABlackBorder)
{
    SettingsEffectSegmentation s = Settings(2);
    s.SetSmooth(3);
    auto image = HolePicture();
    Default(s)->Process(image, HoleMarks());
    // The border of 3 makes the working mask 106 x 56, so these sizes show that it was cut off
    // again.
    ASSERT_EQ(image->GetFrameInfo().width, 100u);
    ASSERT_EQ(image->GetFrameInfo().height, 50u);

    cv::Mat padded;
    cv::copyMakeBorder(HoleMask(255), padded, 3, 3, 3, 3, cv::BORDER_CONSTANT, cv::Scalar(0));
    // Three iterations dilate the mask three times and then erode it three times, which is enough
    // to close a hole of one pixel.
    cv::morphologyEx(padded, padded, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)),
                     cv::Point(-1, -1), 3);
    const cv::Mat expected = padded(cv::Rect(3, 3, 100, 50));
    EXPECT_TRUE(Same(ToMat(*image), expected));
    // Checks the hole itself, so the test does not rest on the mask computed above alone.
    EXPECT_EQ(ToMat(*image).at<std::uint8_t>(25, 30), 255);

    s.SetSmooth(-1);
    image = HolePicture();
    auto* const original = image.get();
    // A negative amount is refused with an exception, and the caller keeps its frame.
    EXPECT_THROW(Default(s)->Process(image, HoleMarks()), EffectException);
    EXPECT_EQ(image.get(), original);
}

// 100 | 100 | 100 | 90 | 0 marked F B F B B: the middle background mark is outweighed by its
// neighbours; with Alpha 128 the marked foreground pixels end as their mark, the others keep
// the computed value.
TEST_F(Segmentation, KeptSelectionWritesTheMarksBack)
{
    SettingsEffectSegmentation s = Settings(2);
    s.SetAlpha(128);
    const auto marks = Gray(5, 1, {255, 0, 255, 0, 0});
    auto image = Gray(5, 1, {100, 100, 100, 90, 0});
    Default(s)->Process(image, marks);
    // Cutting out index 1 would cost two edges of 1025, 2050 in total, against 1024 for its tie to
    // the background, so it stays foreground. Index 3 is separated at the cheaper step from 100 to
    // 90.
    EXPECT_EQ(Bytes(*image), (std::vector<std::uint8_t>{128, 128, 128, 0, 0}));

    s.SetKeepSelection(true);
    image = Gray(5, 1, {100, 100, 100, 90, 0});
    Default(s)->Process(image, marks);
    // Indexes 0 and 2 get their mark of 255 back, while index 1 keeps the computed 128 despite its
    // background mark.
    EXPECT_EQ(Bytes(*image), (std::vector<std::uint8_t>{255, 128, 255, 0, 0}));
}

// Algorithm 5 keeps the branch there is and hands it the new values; as the first settings it
// gets the graph cut.
TEST_F(Segmentation, AnUnknownAlgorithmKeepsTheBranchAndPassesTheSettings)
{
    SettingsEffectSegmentation s = Settings(2);
    auto effect = Default(s);
    s.SetAlgorithm(SettingsEffectSegmentation::Algorithm(5));
    // The marks below use 200 and 10, so the expected mask comes out only if the existing branch
    // has received these values.
    s.SetForeground(200);
    s.SetBackground(10);
    effect->SetSettings(s);
    const auto marks = Gray(4, 1, {200, 128, 128, 10});
    auto image = Gray(4, 1, {50, 50, 0, 0});
    effect->Process(image, marks);
    EXPECT_EQ(Bytes(*image), (std::vector<std::uint8_t>{255, 255, 0, 0}));

    // This effect has no earlier branch to keep, as algorithm 5 is in the settings it is created
    // with.
    auto first = Default(s);
    image = Gray(4, 1, {50, 50, 0, 0});
    first->Process(image, marks);
    EXPECT_EQ(Bytes(*image), (std::vector<std::uint8_t>{255, 255, 0, 0}));

    auto unset = EffectFactory()->CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT);
    image = Gray(4, 1, {50, 50, 0, 0});
    // Without settings, marks of 255 and 0 still serve as foreground and background.
    unset->Process(image, Gray(4, 1, {255, 128, 128, 0}));
    EXPECT_EQ(Bytes(*image), (std::vector<std::uint8_t>{255, 255, 0, 0}));
}

// The run reports up to 100 steps in whole units; a stop request at any point leaves the image
// as it was, also when the branch reports to a stub.
TEST_F(Segmentation, ProgressAndStopRequests)
{
    const cv::Mat photo = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/coffee.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(photo.empty());
    cv::Mat marks(photo.size(), CV_8U, cv::Scalar(128));
    // A background frame along the edges and a foreground ring in the middle; the rest is left for
    // the cut to decide.
    cv::rectangle(marks, cv::Rect(0, 0, photo.cols, photo.rows), cv::Scalar(0), 8);
    cv::circle(marks, cv::Point(photo.cols / 2, photo.rows / 2), 40, cv::Scalar(255), 8);
    const auto marksFrame = FromMat(marks, PIX_FMT_GRAY8);

    const boost::intrusive_ptr<TestProgress> progress(new TestProgress);
    auto effect = Default(Settings(2));
    effect->SetProgressController(progress);
    auto image = FromMat(photo, PIX_FMT_BGR24);
    effect->Process(image, marksFrame);
    EXPECT_EQ(progress->Maximum(), 100);
    EXPECT_GE(progress->Progress(), 95);
    EXPECT_LE(progress->Progress(), 100);

    // One row: the preparation's maximum is 0 and it reports nothing; the max-flow its 34.
    const boost::intrusive_ptr<TestProgress> row(new TestProgress);
    // A fresh controller on the same effect, so that the count starts again from zero.
    effect->SetProgressController(row);
    auto line = Gray(5, 1, {1, 2, 3, 4, 5});
    effect->Process(line, Gray(5, 1, {255, 128, 128, 128, 0}));
    EXPECT_EQ(row->Progress(), 34);

    // With the progress shown the stop comes at a random poll of the run; without it the branch
    // reports to a stub, and the effect's own poll after the branch (poll 0) drops the result.
    // The stops are drawn from the first half of the polls a whole run makes, so each really
    // comes during the run.
    const boost::intrusive_ptr<TestProgress> counting(new TestProgress);
    {
        SettingsEffectSegmentation s = Settings(2);
        // Must match the runs that are stopped below: the poll count is used to choose their
        // stopping points, and a hidden progress is polled differently.
        s.SetShowProgress(true);
        auto whole = Default(s);
        whole->SetProgressController(counting);
        auto frame = FromMat(photo, PIX_FMT_BGR24);
        whole->Process(frame, marksFrame);
    }
    // Halving a count of 1 would leave poll 0 as the sole stopping point.
    ASSERT_GT(counting->Polls(), 1);
    // Seeded anew on each run, so the stops vary; the failure message names the poll, which allows
    // a stop to be repeated.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> stopAt(0, counting->Polls() / 2);
    const std::pair<bool, long long> cases[] = {
        {true, 0}, {true, stopAt(random)}, {true, stopAt(random)}, {true, stopAt(random)}, {false, 0}};
    for (const auto& [show, at] : cases) {
        SettingsEffectSegmentation s = Settings(2);
        s.SetShowProgress(show);
        auto stopping = Default(s);
        // The effect holds the controller through a counted pointer, so nothing has to delete it
        // here.
        stopping->SetProgressController(new TestProgress(at));
        auto frame = FromMat(photo, PIX_FMT_BGR24);
        const auto before = AllBytes(*frame);
        auto* const original = frame.get();
        stopping->Process(frame, marksFrame);
        EXPECT_EQ(frame.get(), original) << "stop at poll " << at << (show ? "" : ", progress not shown");
        EXPECT_EQ(AllBytes(*frame), before);
    }
}

// chelsea.png pasted through a soft elliptic mask onto coffee.png; scribbles inside and
// outside the mask. The graph cut finds the mask; GrabCut on the same scribbles as a label map
// is the baseline.
TEST_F(Segmentation, ARealPhotoIsCutAlongThePastedMask)
{
    // Builds a picture whose true mask is known, runs both algorithms on equivalent scribbles and
    // scores each by its overlap with that mask.
    const cv::Mat cat = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/chelsea.png", cv::IMREAD_COLOR);
    const cv::Mat coffee = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/coffee.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(cat.empty());
    ASSERT_FALSE(coffee.empty());
    const cv::Point centre(300, 200);
    const cv::Size axes(150, 110);
    cv::Mat soft(coffee.size(), CV_32F, cv::Scalar(0));
    cv::ellipse(soft, centre, axes, 0, 0, 360, cv::Scalar(1), cv::FILLED, cv::LINE_AA);
    // A kernel size of 0 x 0 lets OpenCV derive it from the sigma of 2. The blur turns the hard
    // edge into a gradual one.
    cv::GaussianBlur(soft, soft, cv::Size(0, 0), 2.0);
    cv::Mat composite = coffee.clone();
    // The pasted photo must fit into the other one when centred at (300, 200), since the loop does
    // not clip its coordinates.
    const cv::Rect place(centre.x - cat.cols / 2, centre.y - cat.rows / 2, cat.cols, cat.rows);
    for (int y = 0; y < cat.rows; ++y)
        for (int x = 0; x < cat.cols; ++x) {
            const float a = soft.at<float>(place.y + y, place.x + x);
            cv::Vec3b& out = composite.at<cv::Vec3b>(place.y + y, place.x + x);
            const cv::Vec3b& in = cat.at<cv::Vec3b>(y, x);
            // Mixes the photos by a: with a = 0.25, 200 over 100 gives 50 + 75 = 125.
            for (int c = 0; c < 3; ++c)
                out[c] = cv::saturate_cast<std::uint8_t>(a * float(in[c]) + (1.0f - a) * float(out[c]));
        }
    // The true edge is where both photos contribute equally.
    const cv::Mat known = soft >= 0.5f;

    cv::Mat marks(coffee.size(), CV_8U, cv::Scalar(128));
    // GrabCut reads its own label values. Unmarked pixels start as probable background, which it
    // may still change, unlike the certain labels drawn below.
    cv::Mat labels(coffee.size(), CV_8U, cv::Scalar(cv::GC_PR_BGD));
    // Draws the same outline into both maps, so that the two algorithms get the same hints.
    const auto scribble = [&](cv::Size ellipseAxes, std::uint8_t mark, std::uint8_t label) {
        cv::ellipse(marks, centre, ellipseAxes, 0, 0, 360, cv::Scalar(mark), 6);
        cv::ellipse(labels, centre, ellipseAxes, 0, 0, 360, cv::Scalar(label), 6);
    };
    scribble(cv::Size(138, 98), 255, cv::GC_FGD);
    scribble(cv::Size(60, 40), 255, cv::GC_FGD);
    scribble(cv::Size(162, 122), 0, cv::GC_BGD);
    cv::rectangle(marks, cv::Rect(0, 0, marks.cols, marks.rows), cv::Scalar(0), 6);
    cv::rectangle(labels, cv::Rect(0, 0, marks.cols, marks.rows), cv::Scalar(cv::GC_BGD), 6);

    // Shared pixels divided by the pixels in either mask: 1 for equal masks, 0 for disjoint ones.
    // If 90 of 100 pixels are shared, the score is 0.9.
    const auto iou = [&known](const IDataVideo& result) {
        const cv::Mat found = ToMat(result) != 0;
        return double(cv::countNonZero(found & known)) / double(cv::countNonZero(found | known));
    };
    auto image = FromMat(composite, PIX_FMT_BGR24);
    Default(Settings(2))->Process(image, FromMat(marks, PIX_FMT_GRAY8));
    const double graphCut = iou(*image);

    image = FromMat(composite, PIX_FMT_BGR24);
    // This branch takes the label map, not the marks.
    Default(Settings(1))->Process(image, FromMat(labels, PIX_FMT_GRAY8));
    const double grabCut = iou(*image);

    // Stores the scores in the test report, so a slow decline can be seen even while the limits
    // below still hold.
    RecordProperty("graph_cut_iou", std::to_string(graphCut));
    RecordProperty("grabcut_iou", std::to_string(grabCut));
    EXPECT_GE(graphCut, 0.95) << "GrabCut baseline " << grabCut;
    EXPECT_GE(grabCut, 0.5);
}

// The model's map is scaled to bytes (0.9 makes 229, 0.902 makes 230), resized to the image and
// thresholded at 230; the marks are not read.
TEST_F(Segmentation, TheNeuralBranchThresholdsTheModelsMap)
{
    struct Case
    {
        const char* model;
        std::uint8_t value;
    };
    // 0.9 * 255 = 229.5 is cut to 229 and falls below the threshold; 0.902 * 255 = 230.01 gives
    // 230 and reaches it.
    const Case cases[] = {{"map-0900", 10}, {"map-0902", 250}, {"map-below", 10}, {"map-above", 250}};
    for (const Case& c : cases) {
        SettingsEffectSegmentation s = Settings(0);
        s.SetModelPath(InstallModel(c.model));
        s.SetForeground(250);
        s.SetBackground(10);
        // Foreground pixels take Alpha and the others 0, so an expected 99 cannot be confused with
        // the mark values 250 and 10.
        s.SetAlpha(c.value == 250 ? 99 : 98);
        auto image = NewFrame(PIX_FMT_RGB24, 37, 21);
        Randomize(*image, 3);
        // The other branches refuse marks of this size and format, so a normal result shows that
        // the neural branch does not apply that check.
        Default(s)->Process(image, NewFrame(PIX_FMT_RGB24, 2, 2));
        ASSERT_EQ(image->GetFrameInfo().width, 37u);
        ASSERT_EQ(image->GetFrameInfo().height, 21u);
        // The map is uniform, so the whole mask has one value whatever the resizing to 37 x 21
        // does.
        EXPECT_EQ(Bytes(*image), std::vector<std::uint8_t>(37 * 21, c.value == 250 ? 99 : 0)) << c.model;
    }
}

TEST_F(Segmentation, AShortModelOutputFailsAndLeavesTheImage)
{
    SettingsEffectSegmentation s = Settings(0);
    s.SetModelPath(InstallModel("short"));
    auto image = NewFrame(PIX_FMT_RGB24, 16, 8);
    Randomize(*image, 8);
    const auto before = AllBytes(*image);
    auto* const original = image.get();
    // The model loads but delivers too little output, so the failure comes after the run has begun
    // and the image must still be untouched.
    EXPECT_THROW(Default(s)->Process(image, NewFrame(PIX_FMT_GRAY8, 16, 8)), std::exception);
    EXPECT_EQ(image.get(), original);
    EXPECT_EQ(AllBytes(*image), before);

    // With no model in the folder the error has to be a NeuralException, which callers can tell
    // apart from other failures.
    s.SetModelPath((std::filesystem::temp_directory_path() / "no-segmentation-model").string());
    EXPECT_THROW(Default(s)->Process(image, NewFrame(PIX_FMT_GRAY8, 16, 8)), Neural::NeuralException);
    EXPECT_EQ(AllBytes(*image), before);
}

} // namespace
