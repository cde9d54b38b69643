// The stamp centres of a brush segment, up to points as far off as a whole-image run's MAX_POS,
// and the wand on a printed tag enlarged to the sizes a camera gives.
#include <ConfIface/PixFmtDescription.h>
#include <PictureCore/IPictureCoreDrawerPainter.h>
#include <PictureCore/Internal/StrokeRaster.h>
#include <TestSupport/CameraCopy.h>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Zantro::PictureCore::IPictureCoreDrawerPainter;
using Zantro::PictureCore::Internal::StrokeRaster::ColourOf;
using Zantro::PictureCore::Internal::StrokeRaster::StampCentres;
using Zantro::PictureCore::Internal::StrokeRaster::WandRegion;

constexpr int MAX = IPictureCoreDrawerPainter::MAX_POS;
// The printed tag's blue and the centre of the disc over its corner, in the small photo's pixels.
const cv::Rect kTag(30, 25, 60, 30);
const cv::Point kDisc(115, 75);

// What the wand selects of a BGR photo clicked at `at`, at the edge reach of a click in the window
// and its default tolerance unless given.
cv::Mat WandClick(const cv::Mat& photo, cv::Point at, int distance = 25)
{
    cv::Rect area;
    return WandRegion(photo, at, distance, {2, 2, 0, 2}, area) != 0;
}

// Places given on a photo of `from`'s size, on `photo` of another size.
class Rescaled
{
public:
    Rescaled(const cv::Mat& photo, cv::Size from)
        : sx_(photo.cols / double(from.width)), sy_(photo.rows / double(from.height))
    {}
    cv::Point operator()(cv::Point p) const { return {int(p.x * sx_), int(p.y * sy_)}; }
    cv::Rect operator()(const cv::Rect& r) const
    {
        return {int(r.x * sx_), int(r.y * sy_), int(r.width * sx_), int(r.height * sy_)};
    }

private:
    double sx_, sy_;
};

// The astronaut as a photo opened in the editor may be: the small photo itself, or enlarged to a
// camera's 24 megapixels bicubically or by ImageMagick, with its own resize filter or with Lanczos's
// and saved at quality 95. Each copy is made once, when first asked for.
class Astronaut
{
public:
    enum Copy
    {
        Small,
        Bicubic,
        ImageMagick,
        LanczosQ95
    };
    struct Photo
    {
        const char* name;
        cv::Mat pixels;
        // Places on the small photo, on this copy.
        Rescaled here;
    };

    // The copy, or null where it cannot be made: ImageMagick's without ImageMagick.
    const Photo* operator()(Copy copy)
    {
        auto found = made_.find(copy);
        if (found == made_.end())
            found = made_.emplace(copy, Make(copy)).first;
        return found->second ? &*found->second : nullptr;
    }

private:
    std::optional<Photo> Make(Copy copy)
    {
        static const char* const kNames[] = {"small", "bicubic", "ImageMagick", "Lanczos q95"};
        const QString path = SKIMAGE_DATA_DIR "/astronaut.png";
        std::optional<cv::Mat> pixels;
        if (copy == Small) {
            pixels = cv::imread(path.toStdString());
            if (pixels->empty())
                throw std::runtime_error("astronaut.png cannot be read");
        } else if (copy == Bicubic) {
            pixels.emplace();
            cv::resize((*this)(Small)->pixels, *pixels, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
        } else {
            pixels = copy == LanczosQ95 ? Zantro::Testing::CameraCopy(path, "Lanczos", 95)
                                        : Zantro::Testing::CameraCopy(path);
        }
        if (!pixels)
            return std::nullopt;
        return Photo{kNames[copy], *pixels, Rescaled(*pixels, {512, 512})};
    }

    std::map<Copy, std::optional<Photo>> made_;
};

struct CentresCase
{
    const char* name;
    cv::Point from;
    cv::Point to;
    double spacing;
    // The centres besides `to`, which comes last whatever the area.
    std::size_t inside;
};

TEST(StrokeRaster, StampCentresStayInTheAreaSpacingApartWithTheEndLastAsFarAsThePointsGo)
{
    const cv::Rect area(-4, -4, 108, 108);
    const CentresCase cases[] = {
        {"inside", {0, 0}, {10, 0}, 2.0, 4},
        {"one point", {7, 7}, {7, 7}, 3.0, 0},
        {"spacing below a pixel", {0, 0}, {3, 0}, 0.25, 2},
        {"to MAX_POS", {5, 5}, {MAX, MAX}, 1.0, 138},
        {"from MAX_POS", {MAX, MAX}, {5, 5}, 1.0, 138},
        {"across the whole int range", {-MAX, 50}, {MAX, 50}, 2.0, 54},
        {"past the area on both sides", {-MAX, -MAX}, {MAX, MAX}, 1.0, 151},
        {"outside the area", {MAX, MAX}, {MAX - 50, MAX}, 1.0, 0},
        {"along the edge outside", {-5, -MAX}, {-5, MAX}, 1.0, 0},
    };
    for (const CentresCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<cv::Point> centres = StampCentres(c.from, c.to, c.spacing, area);
        ASSERT_FALSE(centres.empty());
        EXPECT_EQ(centres.back(), c.to);
        const std::size_t others = centres.size() - 1;
        EXPECT_NEAR(double(others), double(c.inside), 2.0);
        for (std::size_t i = 0; i < others; ++i) {
            EXPECT_TRUE(area.contains(centres[i])) << centres[i].x << "," << centres[i].y;
            if (i > 0) {
                EXPECT_LE(cv::norm(centres[i] - centres[i - 1]), std::max(1.0, c.spacing) + 1.5) << i;
            }
        }
    }
}

TEST(StrokeRaster, StampCentresInsideTheAreaAreThoseOfTheWholeSegment)
{
    // Clipping leaves out only the centres whose stamps miss the area.
    const std::vector<cv::Point> all = StampCentres({-50, 20}, {150, 60}, 3.0, cv::Rect(-1000, -1000, 2000, 2000));
    const cv::Rect area(0, 0, 100, 100);
    std::vector<cv::Point> expected;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (area.contains(all[i]))
            expected.push_back(all[i]);
    }
    expected.push_back(all.back());
    EXPECT_EQ(StampCentres({-50, 20}, {150, 60}, 3.0, area), expected);
}

// A blue tag framed in white on orange, with white print that leaves only thin blue channels
// between its parts, and a dark disc over one corner; `touching` runs the print into the frame (an
// emblem's figure up to the top, lettering down to the bottom), so the blue encloses none of it.
// The print is drawn into `print` too.
cv::Mat PrintedTag(bool touching, cv::Mat& print)
{
    cv::Mat small(200, 300, CV_8UC3, cv::Scalar(60, 110, 220));
    print = cv::Mat::zeros(small.size(), CV_8U);
    small(kTag).setTo(cv::Scalar(130, 40, 45));
    cv::rectangle(small, cv::Rect(29, 24, 62, 32), cv::Scalar(235, 235, 235), 1);
    const std::vector<cv::Rect> parts = touching
                                            ? std::vector<cv::Rect>{{33, 33, 47, 5}, {57, 25, 6, 8}, {40, 38, 30, 4}}
                                            : std::vector<cv::Rect>{{34, 31, 52, 8}};
    std::vector<cv::Rect> letters = parts;
    for (int x = 34; x < 86; x += 5)
        letters.push_back(touching ? cv::Rect(x, 46, 3, 9) : cv::Rect(x, 44, 3, 7));
    for (const cv::Rect& part : letters) {
        small(part).setTo(cv::Scalar(225, 225, 230));
        print(part).setTo(255);
    }
    cv::circle(small, kDisc, 36, cv::Scalar(20, 10, 10), cv::FILLED);
    cv::circle(print, kDisc, 36, cv::Scalar(0), cv::FILLED);
    return small;
}

// The tag, as a small photo and enlarged from it (the enlarged copy's soft print splits the tag's
// segments): a click on the blue takes the tag whole, print and all (and the frame the print runs
// into), and a click on the print takes
// the part of it clicked (the emblem, a letter) whole; neither takes anything of the disc past the fringe of its edge,
// nor of the orange.
TEST(StrokeRaster, TheWandTakesAPrintedTagWholeAtEverySize)
{
    const struct
    {
        const char* what;
        bool touching;
        cv::Point at;
        bool onPrint;
    } clicks[] = {
        {"print inside, on the blue", false, {32, 27}, false},
        {"print touching the frame, on the blue", true, {32, 27}, false},
        {"print touching the frame, on the blue right of the wings", true, {85, 45}, false},
        {"print touching the frame, on a wing", true, {45, 35}, true},
        {"print touching the frame, on a letter", true, {50, 50}, true},
    };
    for (const auto& click : clicks) {
        cv::Mat print;
        const cv::Mat small = PrintedTag(click.touching, print);
        for (const int factor : {1, 4, 10}) {
            SCOPED_TRACE(testing::Message() << click.what << " x" << factor);
            cv::Mat photo, part;
            cv::resize(small, photo, cv::Size(), factor, factor, cv::INTER_LINEAR);
            cv::resize(print, part, photo.size(), 0, 0, cv::INTER_NEAREST);
            if (click.onPrint) {
                cv::floodFill(part, click.at * factor, cv::Scalar(128));
                part = part == 128;
            }
            const cv::Mat selected = WandClick(photo, click.at * factor);
            const cv::Rect scaledTag(kTag.tl() * factor, kTag.size() * factor);
            if (click.onPrint) {
                EXPECT_GT(cv::countNonZero(selected & part), 0.95 * cv::countNonZero(part)) << "the print, whole";
            } else {
                EXPECT_GT(cv::countNonZero(selected(scaledTag)), 0.95 * scaledTag.area()) << "the tag, whole";
            }
            cv::Mat disc = cv::Mat::zeros(photo.size(), CV_8U);
            cv::circle(disc, kDisc * factor, 34 * factor, cv::Scalar(255), cv::FILLED);
            disc(scaledTag).setTo(0);
            EXPECT_EQ(cv::countNonZero(selected & disc), 0) << "nothing of the disc";
            if (click.touching && !click.onPrint) {
                // The frame too, which the print runs into: the fill would take in what is left of it.
                cv::Mat frame = cv::Mat::zeros(small.size(), CV_8U);
                cv::rectangle(frame, cv::Rect(29, 24, 62, 32), cv::Scalar(255), 1);
                cv::circle(frame, kDisc, 38, cv::Scalar(0), cv::FILLED);
                cv::resize(frame, frame, photo.size(), 0, 0, cv::INTER_NEAREST);
                EXPECT_GT(cv::countNonZero(selected & frame), 0.95 * cv::countNonZero(frame)) << "its frame, whole";
            }
            cv::Mat outside = selected.clone();
            outside(cv::Rect(scaledTag.x - 3 * factor, scaledTag.y - 3 * factor, scaledTag.width + 6 * factor,
                             scaledTag.height + 6 * factor))
                .setTo(0);
            EXPECT_EQ(cv::countNonZero(outside), 0) << "nothing of the orange";
        }
    }
}

// Things on photos whose surroundings look like a tag's framed blue from close by, but are none: a
// cat's eye, the dark lid round it in fur of the iris's colour, and a dark board of a shelf between
// boxes of its light colour. A click keeps to the thing, inside the box given.
TEST(StrokeRaster, TheWandTakesNoFramedSurfaceRoundWhatIsNoTag)
{
    const struct
    {
        const char* photo;
        cv::Point at;
        cv::Rect within;
    } clicks[] = {{"chelsea.png", {193, 127}, {132, 82, 77, 69}},
                  {"motorcycle_left.png", {634, 24}, {605, 10, 57, 35}}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.photo);
        const cv::Mat photo = cv::imread(std::string(SKIMAGE_DATA_DIR "/") + click.photo);
        ASSERT_FALSE(photo.empty());
        cv::Mat selected = WandClick(photo, click.at);
        EXPECT_TRUE(selected.at<std::uint8_t>(click.at) != 0) << "the thing clicked";
        selected(click.within).setTo(0);
        EXPECT_EQ(cv::countNonZero(selected), 0) << "nothing round it";
    }
}

// The astronaut enlarged to a camera's 24 megapixels, clicked where the cord crosses the corner of
// the name tag: the working copy's pixel there is the cord's dark line, alike in colour to the
// helmet's rim band the tag's corner meets. The click means the tag the cord lies on: the tag, its
// frame with it, and nothing of the helmet below.
TEST(StrokeRaster, TheWandTakesTheTagUnderACordClickedOn)
{
    Astronaut astronaut;
    const cv::Mat& photo = astronaut(Astronaut::Bicubic)->pixels;
    const cv::Rect tag(3246, 2638, 636, 343);
    cv::Mat selected = WandClick(photo, {3352, 2757});
    EXPECT_GT(cv::countNonZero(selected(tag)), 0.75 * tag.area()) << "the tag";
    selected(cv::Rect(tag.x - 24, tag.y - 24, tag.width + 48, tag.height + 48)).setTo(0);
    EXPECT_EQ(cv::countNonZero(selected), 0) << "nothing beyond it";
}

// The astronaut at a camera's 24 megapixels, bicubically and by ImageMagick, clicked here and there
// on the name tag's blue: the cord across the tag's slanted top-left corner parts the corner's white
// frame from the rest on the working copy, and the sharp corner beyond it is the tag's all the same.
// The click takes the frame there as well, and nothing beyond the tag.
TEST(StrokeRaster, TheWandTakesTheTagsCornerBeyondTheCordAcrossIt)
{
    Astronaut astronaut;
    const cv::Rect tag(3246, 2638, 636, 343), corner(3240, 2630, 80, 70);
    for (const Astronaut::Copy copy : {Astronaut::Bicubic, Astronaut::ImageMagick}) {
        const Astronaut::Photo* made = astronaut(copy);
        if (made == nullptr)
            continue;
        const cv::Mat* photo = &made->pixels;
        ASSERT_EQ(photo->size(), cv::Size(6000, 4000)) << made->name;
        // The frame's white in the corner above the cord.
        std::vector<cv::Mat> channels;
        cv::split((*photo)(corner), channels);
        const cv::Mat white = (channels[0] >= 170) & (channels[1] >= 170) & (channels[2] >= 170);
        ASSERT_GT(cv::countNonZero(white), 500) << made->name;
        for (const cv::Point at : {cv::Point(3300, 2760), cv::Point(3350, 2720), cv::Point(3500, 2700),
                                   cv::Point(3700, 2850), cv::Point(3750, 2720)}) {
            SCOPED_TRACE(testing::Message() << made->name << " at " << at);
            cv::Mat selected = WandClick(*photo, at);
            EXPECT_GT(cv::countNonZero(selected(corner) & white), 0.95 * cv::countNonZero(white)) << "the corner";
            selected(cv::Rect(tag.x - 24, tag.y - 24, tag.width + 48, tag.height + 48)).setTo(0);
            EXPECT_EQ(cv::countNonZero(selected), 0) << "nothing beyond the tag";
        }
    }
}

// The astronaut at a camera's 24 megapixels, bicubically and by ImageMagick, clicked across the grey
// orbit line on the left of the mission patch: on its middle, on its blend with the purple a working
// pixel further and on the purple beside it. Each click means the patch the line is printed on, the
// same on both copies: the patch whole, nothing past its rim (a click on the blend took the line and
// what its ring encloses alone, one on its middle a short piece of the line).
TEST(StrokeRaster, TheWandTakesThePatchUnderItsOrbitLineWhereverTheClickCrossesIt)
{
    Astronaut astronaut;
    // The patch (an ellipse, within its rim) and the box it lies in, in the 24 MP pixels.
    cv::Mat inside = cv::Mat::zeros(4000, 6000, CV_8U);
    cv::ellipse(inside, {2000, 3012}, {400, 262}, 0, 0, 360, cv::Scalar(255), cv::FILLED);
    const cv::Rect patch(1465, 2648, 1078, 719);
    for (const Astronaut::Copy copy : {Astronaut::Bicubic, Astronaut::ImageMagick}) {
        const Astronaut::Photo* made = astronaut(copy);
        if (made == nullptr)
            continue;
        const cv::Mat& photo = made->pixels;
        ASSERT_EQ(photo.size(), cv::Size(6000, 4000));
        for (const int x : {1652, 1660, 1668}) {
            SCOPED_TRACE(testing::Message() << made->name << " at " << x);
            cv::Mat selected = WandClick(photo, {x, 3010});
            EXPECT_GT(cv::countNonZero(selected & inside), 0.9 * cv::countNonZero(inside)) << "the patch";
            selected(patch).setTo(0);
            EXPECT_EQ(cv::countNonZero(selected), 0) << "nothing beyond it";
        }
    }
}

// The astronaut enlarged to a camera's 24 megapixels by ImageMagick and saved as a JPEG, clicked on
// the fair hair at her temple: there the hair's segment on the working copy runs on into the skin,
// whose pixels hold the hair's, as a tag's blue holds its print. The click means the hair: nothing
// of the middle of the face (the nose and the upper lip) comes with it.
TEST(StrokeRaster, TheWandTakesTheHairClickedOnWithoutTheFace)
{
    Astronaut astronaut;
    const Astronaut::Photo* copy = astronaut(Astronaut::ImageMagick);
    if (!copy)
        GTEST_SKIP() << "ImageMagick is not installed";
    const cv::Mat& photo = copy->pixels;
    ASSERT_EQ(photo.size(), cv::Size(6000, 4000));
    const cv::Point click(1940, 708);
    const cv::Rect face(2400, 820, 500, 330);
    const cv::Mat selected = WandClick(photo, click);
    EXPECT_TRUE(selected.at<std::uint8_t>(click) != 0) << "the hair clicked";
    EXPECT_LT(cv::countNonZero(selected(face)), 0.1 * face.area()) << "the face";
}

// The astronaut, small and at a camera's 24 megapixels, clicked on the fair hair above the face:
// the hair's segment runs on into the skin, and the path from the click stops at the face's shading
// part of the way down. The rest of the face beyond it is not the hair past a seam, and stays out:
// the selection holds no more of the face (at 24 megapixels) or of the chin and neck (small) than
// the path took.
TEST(StrokeRaster, TheWandTakesNoMoreOfTheFaceThanThePathFromTheHairClickedOn)
{
    Astronaut astronaut;
    const cv::Rect face(2400, 820, 500, 330), chinAndNeck(185, 150, 75, 45);
    struct Click
    {
        Astronaut::Copy copy;
        cv::Point at;
        cv::Rect part;
        double most; // of the part
    };
    const Click clicks[] = {
        {Astronaut::Small, {217, 35}, chinAndNeck, 0.5},
        {Astronaut::Bicubic, {2396, 386}, face, 0.72},
        {Astronaut::ImageMagick, {2900, 238}, face, 0.7},
        {Astronaut::ImageMagick, {2724, 316}, face, 0.5},
    };
    for (const Click& click : clicks) {
        const Astronaut::Photo* copy = astronaut(click.copy);
        if (!copy)
            continue;
        SCOPED_TRACE(testing::Message() << copy->name << " at " << click.at);
        const cv::Mat selected = WandClick(copy->pixels, click.at);
        EXPECT_TRUE(selected.at<std::uint8_t>(click.at) != 0) << "the hair clicked";
        EXPECT_LE(cv::countNonZero(selected(click.part)), click.most * click.part.area()) << "the face";
    }
}

// The astronaut, small and at a camera's 24 megapixels, clicked on the fair hair at the crown and
// above the forehead: at the segmentation's scale the hair and the skin are one segment, split
// where the skin's colour lies beyond the tolerance. The click means the hair: not a pixel of
// the face between the brows and the chin (x 192-262, y 90-150 of the small photo) comes with it.
TEST(StrokeRaster, TheWandTakesTheHairClickedOnAndNothingOfTheFace)
{
    Astronaut astronaut;
    const cv::Rect face(192, 90, 70, 60);
    const struct
    {
        Astronaut::Copy copy;
        cv::Point at; // in the small photo's pixels
    } clicks[] = {
        {Astronaut::Small, {217, 35}},   {Astronaut::Small, {170, 70}},       {Astronaut::Small, {260, 40}},
        {Astronaut::Bicubic, {204, 49}}, {Astronaut::ImageMagick, {232, 40}}, {Astronaut::ImageMagick, {247, 30}},
    };
    for (const auto& click : clicks) {
        const Astronaut::Photo* copy = astronaut(click.copy);
        if (!copy)
            continue;
        const cv::Point at = copy->here(click.at);
        const cv::Rect part = copy->here(face);
        SCOPED_TRACE(testing::Message() << copy->name << " at " << at);
        const cv::Mat selected = WandClick(copy->pixels, at);
        EXPECT_TRUE(selected.at<std::uint8_t>(at) != 0) << "the hair clicked";
        EXPECT_EQ(cv::countNonZero(selected(part)), 0) << "the face";
    }
}

// The astronaut, small and at a camera's 24 megapixels, clicked on the fair hair at her temple. On
// the small photo the lock clicked on is a segment of its own, and the hair beyond it shares one
// with the face; at 24 megapixels the lock, the hair and the face are one segment. Either way the
// shaded cheek on the far side lies within the tolerance of the lock's colour and joins the hair
// past the hairline. The click means the hair: the selection keeps to the hairline, and of the far
// eye and cheek below it (x 230-259, y 100-149 of the small photo) it holds no more than a sliver
// where the temple's shade meets the hair.
TEST(StrokeRaster, TheWandTakesTheHairAtTheTempleWithoutTheCheekBeyondTheHairline)
{
    Astronaut astronaut;
    const cv::Rect cheek(230, 100, 30, 50), hairBeyond(150, 30, 100, 40);
    const struct
    {
        Astronaut::Copy copy;
        double hair; // the least share of hairBeyond taken
    } photos[] = {{Astronaut::Small, 0.5}, {Astronaut::ImageMagick, 0.4}};
    for (const auto& [which, hair] : photos) {
        const Astronaut::Photo* copy = astronaut(which);
        if (copy == nullptr)
            continue;
        const Rescaled& here = copy->here;
        for (const cv::Point click : {cv::Point(184, 80), cv::Point(168, 88), cv::Point(175, 95)}) {
            const cv::Point at = here(click);
            SCOPED_TRACE(testing::Message() << copy->name << " at " << at);
            const cv::Mat selected = WandClick(copy->pixels, at);
            EXPECT_TRUE(selected.at<std::uint8_t>(at) != 0) << "the hair clicked";
            EXPECT_GT(cv::countNonZero(selected(here(hairBeyond))), hair * here(hairBeyond).area())
                << "the hair beyond the lock";
            EXPECT_LE(cv::countNonZero(selected(here(cheek))), 0.05 * here(cheek).area()) << "the far cheek";
        }
    }
}

// The astronaut, small and at a camera's 24 megapixels, clicked on the side hair left and right of
// her face. At 24 megapixels the hair and the face are one segment, the hair there no coarser
// than the skin, and the path from the click reaches a tenth of it: the flood of the hair's
// colour stops at the hairline. The click means that side's hair, as on the small photo: it comes
// with the selection, and nothing of the skin below the fringe (x 195-254, y 100-149 of the small
// photo) does.
TEST(StrokeRaster, TheWandTakesTheSideHairWithoutTheFaceItsSegmentRunsInto)
{
    Astronaut astronaut;
    const cv::Rect skin(195, 100, 60, 50), leftHair(150, 85, 25, 30), rightHair(270, 60, 25, 40);
    const struct
    {
        Astronaut::Copy copy;
        cv::Point at; // in the small photo's pixels
        cv::Rect hair;
    } clicks[] = {
        {Astronaut::Small, {160, 102}, leftHair},       {Astronaut::Small, {288, 102}, rightHair},
        {Astronaut::ImageMagick, {160, 102}, leftHair}, {Astronaut::ImageMagick, {288, 102}, rightHair},
        {Astronaut::Bicubic, {160, 102}, leftHair},
    };
    for (const auto& click : clicks) {
        const Astronaut::Photo* copy = astronaut(click.copy);
        if (!copy)
            continue;
        const Rescaled& here = copy->here;
        const cv::Point at = here(click.at);
        SCOPED_TRACE(testing::Message() << copy->name << " at " << at);
        const cv::Mat selected = WandClick(copy->pixels, at);
        EXPECT_TRUE(selected.at<std::uint8_t>(at) != 0) << "the hair clicked";
        EXPECT_GT(cv::countNonZero(selected(here(click.hair))), 0.6 * here(click.hair).area()) << "that side's hair";
        EXPECT_EQ(cv::countNonZero(selected(here(skin))), 0) << "the face";
    }
}

// The astronaut at a camera's 24 megapixels clicked on the wall just past the hair on the right,
// at the widest tolerances the slider gives: the skin of the face lies within them of the wall's
// colour, the face and its hair are one segment, and the path from the click runs along the hair's
// blended rim and over the soft edge at the jaw into part of it. The click means the wall: it
// comes with the selection on both sides of the head, and nothing of the face does.
TEST(StrokeRaster, TheWandTakesTheWallPastTheHairWithoutTheFace)
{
    Astronaut astronaut;
    const Astronaut::Photo* copy = astronaut(Astronaut::ImageMagick);
    if (!copy)
        GTEST_SKIP() << "ImageMagick is not installed";
    const cv::Point click(3515, 859);
    const cv::Rect face(2400, 820, 500, 330), wallRight(3600, 300, 300, 400), wallLeft(1500, 300, 300, 400);
    for (const int distance : {27, 28}) {
        SCOPED_TRACE(testing::Message() << "tolerance " << distance);
        const cv::Mat selected = WandClick(copy->pixels, click, distance);
        EXPECT_TRUE(selected.at<std::uint8_t>(click) != 0) << "the wall clicked";
        EXPECT_GT(cv::countNonZero(selected(wallRight)), 0.9 * wallRight.area()) << "the wall right of the head";
        EXPECT_GT(cv::countNonZero(selected(wallLeft)), 0.8 * wallLeft.area()) << "the wall left of the head";
        EXPECT_LT(cv::countNonZero(selected(face)), 0.02 * face.area()) << "the face";
    }
}

// The astronaut at a camera's 24 megapixels clicked on the helmet ring round her neck, on its left:
// the ring's segment on the working copy is drawn along the shine of its rim, which the pixels of
// the clicked colour cross to enter it. The click means the ring: its front below the chin and
// its right side come with it, and nothing of the suit below it.
TEST(StrokeRaster, TheWandTakesTheHelmetRingWholeFromItsSide)
{
    Astronaut astronaut;
    const Astronaut::Photo* copy = astronaut(Astronaut::ImageMagick);
    if (!copy)
        GTEST_SKIP() << "ImageMagick is not installed";
    const cv::Point click(1500, 1800);
    const cv::Rect front(2360, 2080, 80, 80), right(3480, 1840, 80, 80), suit(2300, 2500, 300, 200);
    const cv::Mat selected = WandClick(copy->pixels, click);
    EXPECT_TRUE(selected.at<std::uint8_t>(click) != 0) << "the ring clicked";
    EXPECT_GT(cv::countNonZero(selected(front)), 0.9 * front.area()) << "its front";
    EXPECT_GT(cv::countNonZero(selected(right)), 0.9 * right.area()) << "its right side";
    EXPECT_EQ(cv::countNonZero(selected(suit)), 0) << "the suit";
}

// The fuel tank of the shuttle model behind the astronaut, small and at a camera's 24 megapixels,
// clicked on its lit side, on its shaded side at the top and on its dark foot: the tank is one
// segment, and the path from the click stops part of the way across at its shading, which no edge
// of the photo crosses. The click means the tank: its lit top (x 402-426, y 15-59 of the small
// photo), the shine on it (x 410-413, y 32-43: segments of their own, running out to where the
// orbiter's tail crosses the tank), the highlight streak on its left (x 402-405, y 34-63: in one
// segment with the blended rim along the tank's left edge) down to its end (x 403-405, y 64-75,
// where the streak's segment runs on into the wider blend round the orbiter's nose) and its
// shaded foot (x 416-429, y 140-169, past a neck between the orbiter's tail and the booster) with
// it, and nothing of the booster beside it or of the orbiter before it. The same on the copy
// enlarged by Lanczos's filter and saved at quality 95, clicked on its shaded side.
TEST(StrokeRaster, TheWandTakesTheTankInLightAndShadeUpToItsEdges)
{
    Astronaut astronaut;
    const cv::Rect litTop(402, 15, 25, 45), shine(410, 32, 4, 12), leftStreak(402, 34, 4, 30),
        streakEnd(403, 64, 3, 12), shadedFoot(416, 140, 14, 30);
    const cv::Rect booster(440, 0, 30, 200), orbiter(385, 100, 15, 60);
    const std::vector<cv::Point> everywhere{{410, 60}, {428, 40}, {420, 140}};
    const std::pair<Astronaut::Copy, std::vector<cv::Point>> photos[] = {
        {Astronaut::Small, everywhere}, {Astronaut::ImageMagick, everywhere}, {Astronaut::LanczosQ95, {{428, 40}}}};
    for (const auto& [which, clicks] : photos) {
        const Astronaut::Photo* copy = astronaut(which);
        if (copy == nullptr)
            continue;
        const Rescaled& here = copy->here;
        for (const cv::Point click : clicks) {
            const cv::Point at = here(click);
            SCOPED_TRACE(testing::Message() << copy->name << " at " << at);
            const cv::Mat selected = WandClick(copy->pixels, at);
            EXPECT_GT(cv::countNonZero(selected(here(litTop))), 0.75 * here(litTop).area()) << "the lit top";
            EXPECT_GT(cv::countNonZero(selected(here(shine))), 0.95 * here(shine).area()) << "the shine";
            EXPECT_GT(cv::countNonZero(selected(here(leftStreak))), 0.75 * here(leftStreak).area())
                << "the streak on the left";
            EXPECT_GT(cv::countNonZero(selected(here(streakEnd))), 0.95 * here(streakEnd).area()) << "the streak's end";
            EXPECT_GT(cv::countNonZero(selected(here(shadedFoot))), 0.95 * here(shadedFoot).area())
                << "the shaded foot";
            EXPECT_EQ(cv::countNonZero(selected(here(booster))), 0) << "the booster";
            EXPECT_EQ(cv::countNonZero(selected(here(orbiter))), 0) << "the orbiter";
        }
    }
}

// The astronaut, small and enlarged to 24 megapixels by ImageMagick, clicked on the suit's chest
// above the mission patch: the suit runs on into the flag beside the sleeve, and goes on past the
// seam below the patch in the same orange. On the small photo the sleeve is a region of its own, a
// step of shading from the chest's that the path from the click crosses, and so is the chest below
// the seam, which the path does not cross. The click means the suit: the sleeve and the chest below
// the seam with it at both sizes, and nothing of the flag.
TEST(StrokeRaster, TheWandTakesTheSuitPastItsSeamWithoutTheFlag)
{
    Astronaut astronaut;
    // In the 24 MP pixels: the click, the parts of the suit and the flag above the shoulder and
    // beside the sleeve.
    const cv::Point click(2442, 2368);
    const cv::Rect belowTheSeam(2320, 3400, 320, 320), sleeve(560, 3040, 320, 400);
    const cv::Rect flag[] = {{0, 0, 320, 2000}, {0, 3080, 200, 800}};
    for (const Astronaut::Copy which : {Astronaut::Small, Astronaut::ImageMagick}) {
        const Astronaut::Photo* copy = astronaut(which);
        if (copy == nullptr)
            continue;
        SCOPED_TRACE(copy->name);
        const Rescaled here(copy->pixels, {6000, 4000});
        const cv::Mat selected = WandClick(copy->pixels, here(click));
        EXPECT_GT(cv::countNonZero(selected(here(belowTheSeam))), 0.95 * here(belowTheSeam).area())
            << "the chest below the seam";
        EXPECT_GT(cv::countNonZero(selected(here(sleeve))), 0.95 * here(sleeve).area()) << "the sleeve";
        for (const cv::Rect& part : flag)
            EXPECT_EQ(cv::countNonZero(selected(here(part))), 0) << "the flag";
    }
}

// The astronaut enlarged to 24 megapixels by ImageMagick's Lanczos filter and saved at quality 95,
// clicked on the suit at the bottom left: the mission patch's segment there, joined to its rim,
// lies along the suit for over two fifths of its border, much as a tank's highlight joined to the
// blended band at its edge lies along the tank. The click means the suit: the suit around it, and
// nothing of the patch within its rim.
TEST(StrokeRaster, TheWandTakesTheSuitWithoutThePatchItsRimJoins)
{
    Astronaut astronaut;
    const Astronaut::Photo* copy = astronaut(Astronaut::LanczosQ95);
    if (!copy)
        GTEST_SKIP() << "no ImageMagick";
    const cv::Mat& lanczos = copy->pixels;
    ASSERT_EQ(lanczos.size(), cv::Size(6000, 4000));
    cv::Mat patch = cv::Mat::zeros(lanczos.size(), CV_8U);
    cv::ellipse(patch, {2000, 3012}, {400, 262}, 0, 0, 360, cv::Scalar(255), cv::FILLED);
    const cv::Rect suit(800, 3700, 200, 200);
    const cv::Mat selected = WandClick(lanczos, {900, 3800});
    EXPECT_GT(cv::countNonZero(selected(suit)), 0.95 * suit.area()) << "the suit";
    EXPECT_EQ(cv::countNonZero(selected & patch), 0) << "the patch";
}

// A C-shaped band of one colour on grey, open to the right, around patches of other colours that
// touch neither it nor each other: a click on the band takes the band alone, not the patches its
// convex outline holds, whether the band fills a small share of that outline (a thin band) or the
// patches would take the band past the flood's share of the picture (a thick one).
TEST(StrokeRaster, TheWandTakesABentBandWithoutWhatItsOutlineHolds)
{
    const struct
    {
        const char* what;
        cv::Size box;
        int thickness;
    } bands[] = {{"thin", {100, 90}, 7}, {"thick", {80, 80}, 12}};
    for (const auto& shape : bands) {
        cv::Mat small(200, 300, CV_8UC3, cv::Scalar(128, 128, 128));
        cv::Mat band = cv::Mat::zeros(small.size(), CV_8U);
        const int t = shape.thickness, w = shape.box.width, h = shape.box.height;
        for (const cv::Rect& arm : {cv::Rect(40, 30, w, t), cv::Rect(40, 30, t, h), cv::Rect(40, 30 + h - t, w, t)})
            band(arm).setTo(255);
        small.setTo(cv::Scalar(40, 160, 40), band);
        cv::Mat patches = cv::Mat::zeros(small.size(), CV_8U);
        const std::pair<cv::Rect, cv::Scalar> kPatches[] = {{{60, 48, 20, 20}, {200, 60, 30}},
                                                            {{88, 48, 20, 20}, {30, 60, 200}},
                                                            {{60, 74, 20, 20}, {200, 200, 40}},
                                                            {{88, 74, 20, 20}, {150, 20, 160}}};
        for (const auto& [rect, colour] : kPatches) {
            small(rect).setTo(colour);
            patches(rect).setTo(255);
        }
        for (const int factor : {1, 4}) {
            SCOPED_TRACE(testing::Message() << shape.what << " x" << factor);
            cv::Mat photo, bandHere, patchesHere;
            cv::resize(small, photo, cv::Size(), factor, factor, cv::INTER_LINEAR);
            cv::resize(band, bandHere, photo.size(), 0, 0, cv::INTER_NEAREST);
            cv::resize(patches, patchesHere, photo.size(), 0, 0, cv::INTER_NEAREST);
            cv::Rect area;
            const cv::Mat selected = WandRegion(photo, cv::Point(43, 70) * factor, 25, {0, 0, 0, 0}, area) != 0;
            EXPECT_GT(cv::countNonZero(selected & bandHere), 0.95 * cv::countNonZero(bandHere)) << "the band, whole";
            EXPECT_EQ(cv::countNonZero(selected & patchesHere), 0) << "none of the patches";
        }
    }
}

// Two halves whose colours differ in one channel only, as packed pixels of each layout: red with a
// little blue or none lies 16 apart in Lab, blue with a little red or none 2 apart, which a wand
// that read red as blue would see the other way round. At a tolerance of 25 (a step between
// regions of at most 7.5) the first pair splits and the second joins, whatever the layout.
TEST(StrokeRaster, TheWandReadsTheColoursInTheFramesChannelOrder)
{
    const struct
    {
        const char* what;
        cv::Scalar left, right; // red, green, blue
        bool joined;
    } pictures[] = {{"red with and without blue", {255, 30, 0}, {255, 30, 45}, false},
                    {"blue with and without red", {0, 30, 255}, {45, 30, 255}, true}};
    const struct
    {
        Zantro::PixFmt format;
        const char* layout;
    } layouts[] = {{Zantro::PIX_FMT_RGB24, "rgb"}, {Zantro::PIX_FMT_BGR24, "bgr"}, {Zantro::PIX_FMT_RGBA, "rgba"},
                   {Zantro::PIX_FMT_BGRA, "bgra"}, {Zantro::PIX_FMT_ARGB, "argb"}, {Zantro::PIX_FMT_ABGR, "abgr"}};
    const cv::Rect left(0, 0, 60, 80), right(60, 0, 60, 80);
    for (const auto& picture : pictures) {
        for (const auto& layout : layouts) {
            SCOPED_TRACE(testing::Message() << picture.what << " in " << layout.layout);
            const int bytes = int(std::strlen(layout.layout));
            cv::Mat pixels(80, 120, CV_8UC(bytes), cv::Scalar::all(255));
            for (const auto& [half, colour] : {std::pair{left, picture.left}, std::pair{right, picture.right}}) {
                cv::Scalar packed = cv::Scalar::all(255);
                for (int i = 0; i < bytes; ++i) {
                    const char* channel = std::strchr("rgb", layout.layout[i]);
                    if (channel != nullptr)
                        packed[i] = colour[int(channel - "rgb")];
                }
                pixels(half).setTo(packed);
            }
            const Zantro::PixFmtDescription* format = Zantro::PixFmtDescription::Find(layout.format);
            ASSERT_NE(format, nullptr);
            cv::Rect area;
            const cv::Mat selected = WandRegion(ColourOf(pixels, *format), {20, 40}, 25, {0, 0, 0, 0}, area) != 0;
            EXPECT_EQ(cv::countNonZero(selected(left)), left.area());
            EXPECT_EQ(cv::countNonZero(selected(right)), picture.joined ? right.area() : 0);
        }
    }
    // Grey pixels have no colours to read: refused, never read as black.
    const cv::Mat grey(8, 8, CV_8UC1, cv::Scalar(200));
    EXPECT_THROW(ColourOf(grey, *Zantro::PixFmtDescription::Find(Zantro::PIX_FMT_GRAY8)), cv::Exception);
}

} // namespace
