/*
 * Tests face detection in two layers: the geometry functions on hand-made candidates, then the
 * whole detector on synthetic networks. A candidate holds two boxes, the whole-number x1 to y2 and
 * the real-valued rx1 to ry2; Box fills the first and Refined the second, depending on which one
 * the function under test works from. The detector tests must install their networks before they
 * call Detect, which creates a new detector for one frame and returns the rectangles it found.
 * Files installed by one test are removed when it ends, so no test may count on those of another.
 */
#include "../Internal/FaceGeometry.h"
#include "NeuralFixture.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace Zantro::Proc::Neural::Testing {
namespace {

using Internal::FaceCandidate;
using Internal::FaceCandidates;
using Internal::OverlapMode;

// Leaves rx1 to ry2 unset, so a test that needs offsets or a refined box has to fill them in
// itself.
FaceCandidate Box(int x1, int y1, int x2, int y2, double score = 0.9)
{
    FaceCandidate c;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.score = score;
    return c;
}

FaceCandidate Refined(double rx1, double ry1, double rx2, double ry2)
{
    FaceCandidate c;
    c.rx1 = rx1;
    c.ry1 = ry1;
    c.rx2 = rx2;
    c.ry2 = ry2;
    return c;
}

// Gives each candidate its position in the list as index, so that no two in a list share one. The
// list is taken by value because the cases are const.
FaceCandidates Numbered(FaceCandidates list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].index = std::int64_t(i);
    return list;
}

// ---- Geometry -------------------------------------------------------------------------------

TEST(FaceGeometry, SuppressOverlapsKeepsTheBestOfEachCluster)
{
    // The threshold means nothing without the mode: the same pair of boxes can survive by union
    // and be dropped by minimum.
    struct Case
    {
        const char* name;
        FaceCandidates input;
        float threshold;
        OverlapMode mode;
        std::vector<double> keptScores; // in the order kept
    };
    // A box survives when its overlap with the better one is below the threshold; reaching it is
    // enough to be dropped. That is why 50 / 100 at 0.5 leaves one box, while 50 / 150, about
    // 0.33, leaves two at 0.5 and one at 0.3.
    const Case cases[] = {
        {"single", {Box(0, 0, 10, 10, 0.8)}, 0.5f, OverlapMode::Union, {0.8}},
        {"identical boxes", {Box(0, 0, 10, 10, 0.7), Box(0, 0, 10, 10, 0.9)}, 0.5f, OverlapMode::Union, {0.9}},
        // 50 / 150 by union, 50 / 100 by minimum.
        {"half over union", {Box(0, 0, 10, 10, 0.9), Box(5, 0, 15, 10, 0.8)}, 0.5f, OverlapMode::Union, {0.9, 0.8}},
        {"a third over union", {Box(0, 0, 10, 10, 0.9), Box(5, 0, 15, 10, 0.8)}, 0.3f, OverlapMode::Union, {0.9}},
        {"half over minimum", {Box(0, 0, 10, 10, 0.9), Box(5, 0, 15, 10, 0.8)}, 0.5f, OverlapMode::Minimum, {0.9}},
        // A box inside another: 36 / 100 by union, all of it by minimum.
        {"nested by union", {Box(0, 0, 10, 10, 0.8), Box(2, 2, 8, 8, 0.9)}, 0.7f, OverlapMode::Union, {0.9, 0.8}},
        {"nested by minimum", {Box(0, 0, 10, 10, 0.8), Box(2, 2, 8, 8, 0.9)}, 0.7f, OverlapMode::Minimum, {0.9}},
        {"apart", {Box(0, 0, 10, 10, 0.6), Box(20, 0, 30, 10, 0.9)}, 0.1f, OverlapMode::Minimum, {0.9, 0.6}},
        // 0 / 0 is not below any threshold.
        {"empty box", {Box(0, 0, 10, 10, 0.9), Box(3, 3, 3, 3, 0.8)}, 0.7f, OverlapMode::Minimum, {0.9}},
    };
    for (const Case& c : cases) {
        // The scores identify the survivors, since the boxes of a case have different ones. They
        // are expected best first: "apart" lists 0.6 before 0.9 and gets them back as 0.9, 0.6.
        std::vector<double> scores;
        for (const FaceCandidate& kept : Internal::SuppressOverlaps(Numbered(c.input), c.threshold, c.mode))
            scores.push_back(kept.score);
        EXPECT_EQ(scores, c.keptScores) << c.name;
    }
}

TEST(FaceGeometry, RegressionSquaringAndFittingMoveTheRefinedBox)
{
    // Before the call rx1 to ry2 hold offsets as fractions of the box size; afterwards they hold
    // coordinates. Running it twice would therefore take coordinates for offsets.
    FaceCandidates list{Box(10, 30, 20, 50)};
    list[0].rx1 = 0.1;
    list[0].rx2 = -0.2;
    list[0].ry1 = 0.5;
    list[0].ry2 = 0;
    // Both end pixels count towards the size: 20 - 10 + 1 = 11 and 50 - 30 + 1 = 21. So rx1
    // becomes 10 + 0.1 * 11 = 11.1, rx2 20 - 0.2 * 11 = 17.8 and ry1 30 + 0.5 * 21 = 40.5.
    Internal::ApplyRegression(list); // w 11, h 21
    EXPECT_DOUBLE_EQ(list[0].rx1, 11.1);
    EXPECT_DOUBLE_EQ(list[0].rx2, 17.8);
    EXPECT_DOUBLE_EQ(list[0].ry1, 40.5);
    EXPECT_DOUBLE_EQ(list[0].ry2, 50);

    // Both expectations start from the same box: square grows the shorter side about the centre
    // and may leave the frame, fitted clips to the frame first and then shrinks the longer side.
    struct Case
    {
        const char* name;
        FaceCandidate box;
        FaceCandidate square;
        FaceCandidate fitted; // in a 100 x 80 frame
    };
    // For "tall past the left", 20 x 30 grows to 30 x 30 about x = 0, giving -15 to 15. Fitting
    // clips it to 10 x 30 and keeps the middle 10 rows about y = 25, giving 20 to 30.
    const Case cases[] = {
        {"wide", Refined(0, 0, 10, 4), Refined(0, -3, 10, 7), Refined(3, 0, 7, 4)},
        {"tall past the left", Refined(-10, 10, 10, 40), Refined(-15, 10, 15, 40), Refined(0, 20, 10, 30)},
        {"past the bottom", Refined(40, 70, 60, 90), Refined(40, 70, 60, 90), Refined(45, 70, 55, 80)},
        // The right edge is the frame's width whether the box ends on it or past it.
        {"on the right edge", Refined(80, 10, 100, 30), Refined(80, 10, 100, 30), Refined(80, 10, 100, 30)},
        {"just past the right edge", Refined(80.5, 10, 100.5, 30), Refined(80.5, 10, 100.5, 30),
         Refined(80.5, 10.25, 100, 29.75)},
    };
    for (const Case& c : cases) {
        FaceCandidates one{c.box};
        Internal::MakeSquare(one);
        EXPECT_DOUBLE_EQ(one[0].rx1, c.square.rx1) << c.name;
        EXPECT_DOUBLE_EQ(one[0].ry1, c.square.ry1) << c.name;
        EXPECT_DOUBLE_EQ(one[0].rx2, c.square.rx2) << c.name;
        EXPECT_DOUBLE_EQ(one[0].ry2, c.square.ry2) << c.name;
        // MakeSquare changed the candidate in place, so fitting has to start again from the
        // untouched box.
        one = {c.box};
        Internal::FitSquareInFrame(one, 100, 80);
        EXPECT_DOUBLE_EQ(one[0].rx1, c.fitted.rx1) << c.name;
        EXPECT_DOUBLE_EQ(one[0].ry1, c.fitted.ry1) << c.name;
        EXPECT_DOUBLE_EQ(one[0].rx2, c.fitted.rx2) << c.name;
        EXPECT_DOUBLE_EQ(one[0].ry2, c.fitted.ry2) << c.name;
    }
}

TEST(FaceGeometry, GroupRectanglesMergesBoxesCoveringMoreThanHalf)
{
    using Rects = NeuralResult::Rects;
    using P = Geometry::Point<int>;
    struct Case
    {
        const char* name;
        FaceCandidates boxes;
        double factor;
        Rects expected;
    };
    // The share is measured against the box area, not the union: a shift of 4 leaves 60 of 100 and
    // merges, though that is just 60 / 140 of the union. Merged corners are averaged, (0 + 4) / 2
    // = 2, and truncated, so 30 and 31 give 30. Scaling comes before truncation: 20.6 * 2 = 41.2
    // gives 41, where truncating first would give 40.
    const Case cases[] = {
        {"half is not enough",
         {Refined(0, 0, 10, 10), Refined(5, 0, 15, 10)},
         1.0,
         {{P(0, 0), P(10, 10)}, {P(5, 0), P(15, 10)}}},
        {"more than half", {Refined(0, 0, 10, 10), Refined(4, 0, 14, 10)}, 1.0, {{P(2, 0), P(12, 10)}}},
        {"to the first group that covers it",
         {Refined(0, 0, 10, 10), Refined(30, 0, 40, 10), Refined(31, 1, 41, 11)},
         1.0,
         {{P(0, 0), P(10, 10)}, {P(30, 0), P(40, 10)}}},
        {"scaled then truncated", {Refined(10.4, 20.6, 22.7, 32.9)}, 2.0, {{P(20, 41), P(45, 65)}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Internal::GroupRectangles(c.boxes, c.factor), c.expected) << c.name;
}

TEST(FaceGeometry, FramesAreAnalysedAtMost640Wide)
{
    struct Case
    {
        Conf::FrameInfo frame;
        Conf::FrameInfo analysed;
    };
    // The limit applies to the longer side: 960 x 1280 is halved to 480 x 640, where a limit on
    // the width alone would give 640 x 853. The other side is not truncated, as 100 * 640 / 641 =
    // 99.84 stays 100. An aspect of 4:2 comes back as 2:1, and 0:0 must pass through unharmed.
    const Case cases[] = {
        {{640, 480, 1, 1}, {640, 480, 1, 1}},   {{1280, 960, 1, 1}, {640, 480, 1, 1}},
        {{960, 1280, 4, 2}, {480, 640, 2, 1}},  {{641, 100, 1, 1}, {640, 100, 1, 1}},
        {{4000, 3000, 0, 0}, {640, 480, 0, 0}},
    };
    for (const Case& c : cases) {
        const Conf::FrameInfo got = Internal::AnalysisSize(c.frame);
        EXPECT_TRUE(got == c.analysed) << c.frame.width << " x " << c.frame.height << " gave " << got.width << " x "
                                       << got.height << " " << got.aspectNum << ":" << got.aspectDen;
    }
}

TEST(FaceGeometry, ThePyramidShrinksBy0709UntilTheShorterSideIs12)
{
    using Sizes = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // Each level is scaled from the full size and then rounded, not from the rounded level before
    // it: 115 * 0.709 = 81.5 would give 82, but the seventh width is 81. The list ends at 21 x 15
    // because the next shorter side would be about 10.9.
    EXPECT_EQ(Internal::PyramidSizes(640, 480), (Sizes{{640, 480},
                                                       {454, 340},
                                                       {322, 241},
                                                       {228, 171},
                                                       {162, 121},
                                                       {115, 86},
                                                       {81, 61},
                                                       {58, 43},
                                                       {41, 31},
                                                       {29, 22},
                                                       {21, 15}}));
    EXPECT_EQ(Internal::PyramidSizes(13, 100), (Sizes{{13, 100}}));
    // A shorter side of exactly 12 is already too small, while 13 above still yields its one
    // level.
    EXPECT_TRUE(Internal::PyramidSizes(640, 12).empty());
}

TEST(FaceGeometry, ProposalsComeFromMapCellsAtTheirScale)
{
    // A 20 x 20 level: a map of 5 x 5 cells.
    std::vector<float> output(5 * 25, 0.0f);
    // The output is five planes of 25 values, the score plane first and then the four offsets.
    // Index 7 is 1 * 5 + 2 within a plane.
    output[7] = 0.6f; // column 2, row 1
    // Just under the score that passes, so this neighbour must not become a second candidate.
    output[8] = 0.59f;
    for (int plane = 1; plane <= 4; ++plane)
        output[std::size_t(plane * 25 + 7)] = 0.1f * float(plane);
    const FaceCandidates found = Internal::GenerateCandidates(output, 20, 20, 0.5f);
    ASSERT_EQ(found.size(), 1u);
    // A cell step is 2 pixels and the window 12 pixels on the level, both divided by the scale: x1
    // = 2 * 2 / 0.5 = 8 and x2 = (4 + 12) / 0.5 = 32; y1 = 1 * 2 / 0.5 = 4 and y2 = (2 + 12) / 0.5
    // = 28.
    EXPECT_EQ(found[0].x1, 8);
    EXPECT_EQ(found[0].y1, 4);
    EXPECT_EQ(found[0].x2, 32);
    EXPECT_EQ(found[0].y2, 28);
    // The offsets are handed on as the network gave them, not yet applied to the box. They were
    // written as floats, so they are compared as floats.
    EXPECT_FLOAT_EQ(float(found[0].rx1), 0.1f);
    EXPECT_FLOAT_EQ(float(found[0].ry1), 0.2f);
    EXPECT_FLOAT_EQ(float(found[0].rx2), 0.3f);
    EXPECT_FLOAT_EQ(float(found[0].ry2), 0.4f);

    // The length must be exactly 5 * 25 = 125. One value too many is refused with the same error
    // code as one too few or none.
    for (const std::size_t size : {std::size_t(124), std::size_t(126), std::size_t(0)})
        try {
            Internal::GenerateCandidates(std::vector<float>(size, 0.0f), 20, 20, 1.0f);
            ADD_FAILURE() << size << " values were read as a 5 x 5 map";
        } catch (const NeuralException& e) {
            const NeuralError* code = boost::get_error_info<NeuralErrorCode>(e);
            // The lookup gives null when the exception carries no code, so this has to stop the
            // test before the dereference.
            ASSERT_TRUE(code);
            EXPECT_EQ(*code, ModelOutputTooShort);
        }
}

TEST(FaceGeometry, ACropPastTheFrameKeepsItsContentAtItsPlaceInTheSquare)
{
    // The full size is that of the whole crop, the clipped rectangle is the part inside the frame,
    // and the offset is where that part goes within the crop.
    struct Case
    {
        const char* name;
        FaceCandidate box;
        int fullWidth, fullHeight;
        int clippedLeft, clippedTop, clippedWidth, clippedHeight;
        int offsetX, offsetY;
        bool padded;
    };
    // A 100 x 80 frame.
    const Case cases[] = {
        {"inside", Refined(10, 10, 30, 30), 20, 20, 10, 10, 20, 20, 0, 0, false},
        {"past the left and top", Refined(-5, -3, 15, 17), 20, 20, 0, 0, 15, 17, 5, 3, true},
        {"past the right and bottom", Refined(90, 70, 110, 90), 20, 20, 90, 70, 10, 10, 0, 0, true},
        {"ending on the right edge", Refined(80, 10, 100, 30), 20, 20, 80, 10, 20, 20, 0, 0, false},
        {"halves away from zero", Refined(-0.5, 10.5, 19.5, 30.5), 21, 20, 0, 11, 20, 20, 1, 0, true},
    };
    for (const Case& c : cases) {
        const Internal::CropPlacement p = Internal::PlaceCrop(c.box, 100, 80);
        EXPECT_EQ(p.fullWidth, c.fullWidth) << c.name;
        EXPECT_EQ(p.fullHeight, c.fullHeight) << c.name;
        EXPECT_EQ(p.clippedLeft, c.clippedLeft) << c.name;
        EXPECT_EQ(p.clippedTop, c.clippedTop) << c.name;
        EXPECT_EQ(p.clippedWidth, c.clippedWidth) << c.name;
        EXPECT_EQ(p.clippedHeight, c.clippedHeight) << c.name;
        EXPECT_EQ(p.offsetX, c.offsetX) << c.name;
        EXPECT_EQ(p.offsetY, c.offsetY) << c.name;
        EXPECT_EQ(p.IsPadded(), c.padded) << c.name;
        EXPECT_FALSE(p.IsEmpty()) << c.name;
    }
    // The box starts at x = 120, beyond the frame's 100 columns, so nothing is left to copy.
    EXPECT_TRUE(Internal::PlaceCrop(Refined(120, 10, 140, 30), 100, 80).IsEmpty());
}

// ---- The detector on synthetic networks -----------------------------------------------------

class FaceRectDetectorTest : public NeuralFixture
{
protected:
    // A later call overwrites the files of an earlier one, which lets a loop change networks
    // between cases.
    static void InstallNetworks(const std::string& proposal, const std::string& refine,
                                const std::string& output = "face-output-3x48")
    {
        Install(proposal, DownloadableResourse::FaceDetectionPNet);
        Install(refine, DownloadableResourse::FaceDetectionRNet);
        Install(output, DownloadableResourse::FaceDetectionONet);
    }

    // A black photo with a white square face.
    static boost::intrusive_ptr<IDataVideo> Photo(int width, int height, cv::Rect face)
    {
        cv::Mat photo(height, width, CV_8UC3, cv::Scalar::all(0));
        // A default cv::Rect has no area and leaves the photo black, which is how the cases ask
        // for no face.
        if (!face.empty())
            photo(face).setTo(cv::Scalar::all(255));
        // ToFrame copies the rows, so the frame outlives this local matrix.
        return ToFrame(photo);
    }

    static NeuralResult::Rects Detect(const boost::intrusive_ptr<IDataVideo>& photo)
    {
        const NeuralPtr detector = Create(FaceRectDetector);
        EXPECT_TRUE(detector);
        // EXPECT_TRUE does not end the function, and ASSERT_TRUE cannot be used where a value is
        // returned, so a null detector needs its own way out.
        if (!detector)
            return {};
        // Process takes the pointer by reference and could replace it. Working on a copy leaves
        // photo to compare with afterwards.
        boost::intrusive_ptr<IDataVideo> frame = photo;
        const ResultPtr result(detector->Process(frame));
        EXPECT_EQ(frame, photo);
        return result->GetRectsResult();
    }
};

TEST_F(FaceRectDetectorTest, FindsTheOneFaceInThePhotosCoordinates)
{
    InstallNetworks("face-proposal-3x64", "face-refine-3x24");
    using P = Geometry::Point<int>;
    struct Case
    {
        const char* name;
        int width, height;
        cv::Rect face;
        NeuralResult::Rects expected;
    };
    // In the second case the photo is analysed at 640 x 480, where the face is 12 x 12 at (100,
    // 60); the result must be doubled back to 200 to 224. A height of 12 gives an empty pyramid,
    // so no rectangles are expected and no error either.
    const Case cases[] = {
        {"at its own size", 640, 480, {100, 60, 12, 12}, {{P(100, 60), P(112, 72)}}},
        {"halved and scaled back", 1280, 960, {200, 120, 24, 24}, {{P(200, 120), P(224, 144)}}},
        {"no face", 640, 480, {}, {}},
        {"too low for a proposal", 640, 12, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Detect(Photo(c.width, c.height, c.face)), c.expected) << c.name;
}

TEST_F(FaceRectDetectorTest, ABorderFaceLiesAtItsSideOfThePaddedCrop)
{
    // The proposals grow half a box past the frame; the refine network passes a crop only when
    // the face lies in the half of it that faces into the frame.
    struct Case
    {
        const char* name;
        const char* proposal;
        const char* refine;
        cv::Rect face;
        int expectedLeft;
    };
    // On the left the crop starts outside the frame, so the face has to be shifted into its right
    // half by the padding offset. If the content were put at the crop's corner, the refine network
    // would turn it away.
    const Case cases[] = {
        {"left", "face-proposal-wider-left-3x64", "face-refine-right-3x24", {0, 60, 12, 12}, 0},
        {"right", "face-proposal-wider-right-3x64", "face-refine-left-3x24", {628, 60, 12, 12}, 622},
    };
    for (const Case& c : cases) {
        InstallNetworks(c.proposal, c.refine);
        const NeuralResult::Rects found = Detect(Photo(640, 480, c.face));
        // Must stop the test on an empty result, because found[0] is read next.
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_NEAR(found[0].first.x, c.expectedLeft, 2) << c.name;
        // Though the proposal reaches past the frame, the reported rectangle may not.
        EXPECT_LE(found[0].second.x, 640) << c.name;
    }
}

TEST_F(FaceRectDetectorTest, AShortNetworkOutputIsReportedNotRead)
{
    InstallNetworks("face-proposal-3x64", "face-short-3x24");
    try {
        // The photo has a face so that there is a proposal for the refine network to judge.
        Detect(Photo(640, 480, {100, 60, 12, 12}));
        ADD_FAILURE() << "four values were read as five";
    } catch (const NeuralException& e) {
        ASSERT_TRUE(Code(e));
        EXPECT_EQ(*Code(e), ModelOutputTooShort);
    }
}

TEST_F(FaceRectDetectorTest, AMissingNetworkIsReportedByItsPath)
{
    Install("face-proposal-3x64", DownloadableResourse::FaceDetectionPNet);
    // Makes sure that no refine file lies in the folder. Removing a file that does not exist is
    // not an error here.
    std::filesystem::remove(
        DownloadableResourse::GetResourcePath(LibrariesFolder(), DownloadableResourse::FaceDetectionRNet));
    try {
        // No face is needed, as the missing file alone must cause the failure. The output network
        // is not installed by this test either, so the path checked below also shows that the
        // refine network is looked for first.
        Detect(Photo(640, 480, {}));
        ADD_FAILURE() << "ran without the refine network";
    } catch (const NeuralException& e) {
        ASSERT_TRUE(Code(e));
        EXPECT_EQ(*Code(e), ModelFileNotFound);
        const std::string* file = boost::get_error_info<TagFilename>(e);
        ASSERT_TRUE(file);
        EXPECT_EQ(*file,
                  DownloadableResourse::GetResourcePath(LibrariesFolder(), DownloadableResourse::FaceDetectionRNet));
    }
}

} // namespace
} // namespace Zantro::Proc::Neural::Testing
