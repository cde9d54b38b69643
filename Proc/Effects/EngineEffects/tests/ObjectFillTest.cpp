// Objects removed from a photo: each is filled with the colours around it, nothing brought in
// from elsewhere, a large one without the seams of pieces laid side by side nor steps in tone
// where pieces from two sides of a smooth sky meet; and the progress bar moves with the work.

#include "ChestClickOutline.h"
#include "EffectsFixture.h"
#include "NameTagOutline.h"

#include <EffectParams/SettingsEffectInpaint.h>
#include <TestSupport/StepCounter.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <vector>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;

namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;

class ObjectFill : public EffectsFixture
{
protected:
    // The photo with its selection filled as Start Erasing asks for it, reporting to `progress`.
    cv::Mat Fill(const cv::Mat& bgr, const cv::Mat& selection, Core::IProgressController* progress = nullptr)
    {
        FramePtr frame = FrameOf(PIX_FMT_BGR24, bgr);
        frame->SetExtraAlphaPlane(0, PlaneReadOnly(selection.data, std::ptrdiff_t(selection.step),
                                                   std::uint32_t(selection.cols), std::uint32_t(selection.rows)));
        SettingsEffectInpaint settings;
        settings.SetLookupSize(15.0);
        const auto effect = One(settings);
        effect->SetProgressController(progress);
        effect->Process(frame);
        return Plane(*frame, 0).clone();
    }
};

// The colours within some distance of a set of colours, on a 4-unit grid: a lookup per pixel.
class ColourSet
{
public:
    bool Holds(const cv::Vec3b& v) const { return near_[Index(v[0] / kCell, v[1] / kCell, v[2] / kCell)]; }

    void Add(const cv::Vec3b& v, int tolerance)
    {
        const int reach = tolerance / kCell;
        for (int b = -reach; b <= reach; ++b)
            for (int g = -reach; g <= reach; ++g)
                for (int r = -reach; r <= reach; ++r) {
                    if (b * b + g * g + r * r > reach * reach)
                        continue;
                    const int cb = v[0] / kCell + b, cg = v[1] / kCell + g, cr = v[2] / kCell + r;
                    if (cb >= 0 && cg >= 0 && cr >= 0 && cb < kCells && cg < kCells && cr < kCells)
                        near_[Index(cb, cg, cr)] = true;
                }
    }

private:
    static constexpr int kCell = 4, kCells = 256 / kCell;

    static std::size_t Index(int b, int g, int r)
    {
        return (std::size_t(b) * kCells + std::size_t(g)) * kCells + std::size_t(r);
    }

    std::vector<bool> near_ = std::vector<bool>(std::size_t(kCells) * kCells * kCells, false);
};

// The colours of `points` of `bgr` spread by `tolerance`.
ColourSet Near(const cv::Mat& bgr, const std::vector<cv::Point>& points, int tolerance)
{
    ColourSet set;
    for (const cv::Point& p : points)
        set.Add(bgr.at<cv::Vec3b>(p), tolerance);
    return set;
}

// How a fill sits among the colours of a ring around its hole.
struct RingCheck
{
    cv::Mat ring;
    std::vector<cv::Point> ringPoints, holePoints;

    RingCheck(const cv::Mat& hole, int width)
    {
        cv::dilate(hole, ring, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * width + 1, 2 * width + 1}));
        ring &= ~hole;
        cv::findNonZero(ring, ringPoints);
        cv::findNonZero(hole, holePoints);
    }

    // The filled pixels farther than `tolerance` from every colour of the ring in `photo`.
    int Foreign(const cv::Mat& photo, const cv::Mat& filled, int tolerance = 20) const
    {
        const ColourSet ring = Near(photo, ringPoints, tolerance);
        int foreign = 0;
        for (const cv::Point& p : holePoints)
            foreign += ring.Holds(filled.at<cv::Vec3b>(p)) ? 0 : 1;
        return foreign;
    }

    // The filled pixels within `tolerance` of a colour of `other` (a part of the photo elsewhere)
    // that lies farther than `apart` from every colour of the ring: what the fill fetched from there.
    int Borrowed(const cv::Mat& photo, const cv::Mat& filled, const cv::Mat& other, int apart, int tolerance) const
    {
        std::vector<cv::Point> all;
        cv::findNonZero(cv::Mat(other.size(), CV_8U, cv::Scalar(255)), all);
        return Borrowed(photo, filled, other, all, apart, tolerance);
    }

    // The same for the colours of `other` at `points` alone (an object of any outline).
    int Borrowed(const cv::Mat& photo, const cv::Mat& filled, const cv::Mat& other,
                 const std::vector<cv::Point>& points, int apart, int tolerance) const
    {
        const ColourSet ring = Near(photo, ringPoints, apart);
        std::vector<cv::Point> own;
        for (const cv::Point& p : points)
            if (!ring.Holds(other.at<cv::Vec3b>(p)))
                own.push_back(p);
        const ColourSet theirs = Near(other, own, tolerance);
        int borrowed = 0;
        for (const cv::Point& p : holePoints)
            borrowed += theirs.Holds(filled.at<cv::Vec3b>(p)) ? 1 : 0;
        return borrowed;
    }

    // The share of `points` of `bgr` with a saturation below a quarter: greys and whites.
    static double Greyish(const cv::Mat& bgr, const std::vector<cv::Point>& points)
    {
        cv::Mat hsv;
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        int grey = 0;
        for (const cv::Point& p : points)
            grey += hsv.at<cv::Vec3b>(p)[1] < 64 ? 1 : 0;
        return double(grey) / double(std::max<std::size_t>(points.size(), 1));
    }

    // The grey gradient's magnitude (Sobel) at `points`, sorted.
    static std::vector<float> Gradients(const cv::Mat& bgr, const std::vector<cv::Point>& points)
    {
        cv::Mat grey, gx, gy;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        cv::Sobel(grey, gx, CV_32F, 1, 0);
        cv::Sobel(grey, gy, CV_32F, 0, 1);
        return SortedMagnitudes(gx, gy, points);
    }

    // The step in tone from pixel to pixel at `points`, sorted: the grey picture smoothed past its
    // grain (a Gaussian of 2 pixels), so that what is left is the lighting's slope and any step
    // between two pieces of the fill.
    static std::vector<float> ToneSteps(const cv::Mat& bgr, const std::vector<cv::Point>& points)
    {
        cv::Mat grey, gx, gy;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        grey.convertTo(grey, CV_32F);
        cv::GaussianBlur(grey, grey, cv::Size(0, 0), 2.0);
        cv::Sobel(grey, gx, CV_32F, 1, 0, 1, 0.5);
        cv::Sobel(grey, gy, CV_32F, 0, 1, 1, 0.5);
        return SortedMagnitudes(gx, gy, points);
    }

private:
    static std::vector<float> SortedMagnitudes(const cv::Mat& gx, const cv::Mat& gy,
                                               const std::vector<cv::Point>& points)
    {
        cv::Mat magnitude;
        cv::magnitude(gx, gy, magnitude);
        std::vector<float> values;
        for (const cv::Point& p : points)
            values.push_back(magnitude.at<float>(p));
        std::sort(values.begin(), values.end());
        return values;
    }
};

double Quantile(const std::vector<float>& sorted, double q)
{
    return sorted.empty() ? 0.0 : sorted[std::size_t(q * double(sorted.size() - 1))];
}

// The share of the fill's sorted gradients steeper than the ring's 90th percentile: a tenth of the
// ring is, and seams between pieces would make more of the fill so.
double Steeper(const std::vector<float>& fill, const std::vector<float>& ring)
{
    const float steep = float(Quantile(ring, 0.9));
    return double(fill.end() - std::upper_bound(fill.begin(), fill.end(), steep)) / double(fill.size());
}

// The largest change of the mean of `measure` over `rows` of `bgr` from column to column 4 pixels
// on, over `columns`.
double LargestColumnStep(const cv::Mat& bgr, const cv::Range& rows, const cv::Range& columns,
                         int (*measure)(const cv::Vec3b&))
{
    const auto mean = [&](int x) {
        double sum = 0;
        for (int y = rows.start; y < rows.end; ++y)
            sum += measure(bgr.at<cv::Vec3b>(y, x));
        return sum / double(rows.size());
    };
    double largest = 0;
    for (int x = columns.start; x + 4 < columns.end; x += 4)
        largest = std::max(largest, std::abs(mean(x + 4) - mean(x)));
    return largest;
}

// The largest step of the warmth, red less blue.
double LargestWarmthStep(const cv::Mat& bgr, const cv::Range& rows, const cv::Range& columns)
{
    return LargestColumnStep(bgr, rows, columns, [](const cv::Vec3b& v) { return int(v[2]) - int(v[0]); });
}

// The largest step of the grey, the channels' sum.
double LargestGreyStep(const cv::Mat& bgr, const cv::Range& rows, const cv::Range& columns)
{
    return LargestColumnStep(bgr, rows, columns, [](const cv::Vec3b& v) { return int(v[0]) + int(v[1]) + int(v[2]); });
}

// The largest step of the grey down `rows` of `bgr`, its mean over `columns` from row to row 4
// pixels on.
double LargestRowStep(const cv::Mat& bgr, const cv::Range& rows, const cv::Range& columns)
{
    const cv::Mat part = bgr(rows, columns).t();
    return LargestGreyStep(part, cv::Range(0, part.rows), cv::Range(0, part.cols));
}

// How much more the grey of `bgr` steps from row to row than from column to column, over the
// pixels of `where` (of a copy `shrink` times smaller, past the grain): about 1 for an even wall,
// more for a fill laid in horizontal streaks.
double RowsOverColumns(const cv::Mat& bgr, const cv::Mat& where, int shrink)
{
    cv::Mat grey, small, inside;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    grey.convertTo(grey, CV_32F);
    cv::resize(grey, small, cv::Size(), 1.0 / shrink, 1.0 / shrink, cv::INTER_AREA);
    cv::resize(where, inside, small.size(), 0, 0, cv::INTER_NEAREST);
    double rows = 0, columns = 0;
    for (int y = 0; y + 1 < small.rows; ++y)
        for (int x = 0; x + 1 < small.cols; ++x) {
            if (!inside.at<std::uint8_t>(y, x) || !inside.at<std::uint8_t>(y + 1, x) ||
                !inside.at<std::uint8_t>(y, x + 1))
                continue;
            rows += std::abs(small.at<float>(y + 1, x) - small.at<float>(y, x));
            columns += std::abs(small.at<float>(y, x + 1) - small.at<float>(y, x));
        }
    return rows / std::max(columns, 1e-6);
}

// The step in colour across the outline of `hole` in `bgr` at each pixel just outside it within
// `where`, the pixels in the same order for any picture: the largest channel's difference
// between the means, within 6 px, of two bands of the pixels at `near` and at `far` px from the
// outline (negative inside the hole). Inside 1-3 against outside 1-3 is the step where the fill
// meets the photo; outside 1-3 against 4-6, the photo's own step there.
std::vector<float> OutlineSteps(const cv::Mat& bgr, const cv::Mat& hole, const cv::Range& near, const cv::Range& far,
                                const cv::Rect& where)
{
    cv::Mat inside, outside;
    cv::distanceTransform(hole, inside, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    cv::distanceTransform(~hole, outside, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    const cv::Mat signedDistance = outside - inside;
    const auto sumsOver = [&](const cv::Range& band) {
        const cv::Mat in = (signedDistance >= band.start - 0.5) & (signedDistance <= band.end + 0.5);
        cv::Mat sums, counts;
        bgr.convertTo(sums, CV_32FC3);
        sums.setTo(0, ~in);
        in.convertTo(counts, CV_32F, 1.0 / 255);
        const cv::Size window(13, 13);
        cv::boxFilter(sums, sums, -1, window, cv::Point(-1, -1), false);
        cv::boxFilter(counts, counts, -1, window, cv::Point(-1, -1), false);
        return std::make_pair(sums, counts);
    };
    const auto [nearSums, nearCounts] = sumsOver(near);
    const auto [farSums, farCounts] = sumsOver(far);
    std::vector<float> steps;
    const cv::Rect within = where & cv::Rect(0, 0, bgr.cols, bgr.rows);
    for (int y = within.y; y < within.br().y; ++y)
        for (int x = within.x; x < within.br().x; ++x) {
            const float a = nearCounts.at<float>(y, x), b = farCounts.at<float>(y, x);
            if (hole.at<std::uint8_t>(y, x) || outside.at<float>(y, x) > 1.5f || a < 1 || b < 1)
                continue;
            const cv::Vec3f step = nearSums.at<cv::Vec3f>(y, x) / a - farSums.at<cv::Vec3f>(y, x) / b;
            steps.push_back(std::max({std::abs(step[0]), std::abs(step[1]), std::abs(step[2])}));
        }
    return steps;
}

// The step across the outline that a share `q` of the pixels just outside it reach at most.
double OutlineStep(const cv::Mat& bgr, const cv::Mat& hole, const cv::Range& near, const cv::Range& far, double q)
{
    std::vector<float> steps = OutlineSteps(bgr, hole, near, far, cv::Rect(0, 0, bgr.cols, bgr.rows));
    std::sort(steps.begin(), steps.end());
    return Quantile(steps, q);
}

// A case of a table: what is removed, and where.
struct Hole
{
    const char* what;
    cv::Mat hole;
};

// Every filled pixel but one in 200 lies within `tolerance` of a colour of the ring.
void ExpectTheRingsColours(const RingCheck& check, const cv::Mat& photo, const cv::Mat& filled, int tolerance = 20)
{
    const int foreign = check.Foreign(photo, filled, tolerance);
    EXPECT_LE(foreign, int(check.holePoints.size() / 200))
        << foreign << " of " << check.holePoints.size() << " foreign";
}

// The objects a user removes from a photo: each is filled with the colours around it (within a
// few units of some colour of a 15 px ring), nothing brought in from elsewhere in the photo.
TEST_F(ObjectFill, AnObjectIsFilledWithTheColoursAroundIt)
{
    // The chest: the name tag by the helmet, the mission patch on the orange suit.
    const cv::Mat whole = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(whole.empty());
    const cv::Rect chest(100, 260, 300, 252);
    const cv::Mat photo = whole(chest).clone();
    const cv::Mat none = cv::Mat::zeros(photo.size(), CV_8U);
    cv::Mat tag = none.clone(), stroke = none.clone();
    cv::rectangle(tag, cv::Rect(278, 339, 54, 40) - chest.tl(), cv::Scalar(255), cv::FILLED);
    cv::line(stroke, cv::Point(120, 300) - chest.tl(), cv::Point(200, 470) - chest.tl(), cv::Scalar(255), 25);
    const Hole cases[] = {{"the name tag, by the helmet", tag}, {"a brush stroke over the patch", stroke}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat filled = Fill(photo, c.hole);
        ExpectTheRingsColours(RingCheck(c.hole, 15), photo, filled);
    }
}

// The share of `points` of `bgr` that are light and cool, red less blue under 80: the tag's blue
// and white, the sky, against the suit's orange and the helmet's dark.
double CoolAndLight(const cv::Mat& bgr, const std::vector<cv::Point>& points)
{
    int cool = 0;
    for (const cv::Point& p : points) {
        const cv::Vec3b v = bgr.at<cv::Vec3b>(p);
        cool += int(v[2]) - int(v[0]) < 80 && int(v[0]) + v[1] + v[2] > 200 ? 1 : 0;
    }
    return double(cool) / double(std::max<std::size_t>(points.size(), 1));
}

// `part` enlarged to `size` and saved as a JPEG, as a camera photo's pixels are.
cv::Mat EnlargedAsByACamera(const cv::Mat& part, const cv::Size& size)
{
    cv::Mat camera;
    cv::resize(part, camera, size, 0, 0, cv::INTER_CUBIC);
    std::vector<std::uint8_t> jpeg;
    cv::imencode(".jpg", camera, jpeg, {cv::IMWRITE_JPEG_QUALITY, 92});
    return cv::imdecode(jpeg, cv::IMREAD_COLOR);
}

// A part of the photo around the name tag enlarged as to 6000 x 4000 and saved as a JPEG: a
// camera photo's scale, large enough that the tag is no more than a third of it. `corner` is told
// where the part's corner lies on the whole enlargement.
cv::Mat CameraPhotoOfTheTag(const cv::Mat& astronaut, cv::Point& corner)
{
    // Whole steps of the camera's scale: 32 of the photo's pixels across are 375 of its, 16 down 125.
    const cv::Rect part(192, 240, 224, 240);
    corner = cv::Point(part.x * 375 / 32, part.y * 125 / 16);
    return EnlargedAsByACamera(astronaut(part), cv::Size(part.width / 32 * 375, part.height / 16 * 125));
}

// The name tag as the wand selects it, clicked on its emblem, on the photo and on a camera photo
// (CameraPhotoOfTheTag): not a round spot, though it covers its box's ellipse as one does, so it
// is filled from all around it (the suit's orange below and beside it, the helmet's rim above) in
// the ring's colours, not healed with one piece from beside it that brings the tag's blue and
// white back in.
TEST_F(ObjectFill, TheNameTagTheWandSelectsIsFilledFromAllAroundIt)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    cv::Point onCamera;
    const cv::Mat camera = CameraPhotoOfTheTag(astronaut, onCamera);
    const Hole cases[] = {
        {"on the photo", NameTag::OnThePhoto(astronaut.size())},
        {"on a camera photo", NameTag::OnTheEnlargement(camera.size(), cv::Point(3257, 2656) - onCamera)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat& photo = c.hole.size() == camera.size() ? camera : astronaut;
        const cv::Mat filled = Fill(photo, c.hole);
        const RingCheck check(c.hole, 15);
        ExpectTheRingsColours(check, photo, filled);
        const double cool = CoolAndLight(filled, check.holePoints), ring = CoolAndLight(photo, check.ringPoints);
        // The ring holds the helmet's rim and the edge of the tag the wand left; one piece from
        // beside the tag laid as much blue and white as that over the hole.
        EXPECT_LE(cool, ring / 2) << cool * 100 << " % of the fill cool and light, " << ring * 100 << " % of the ring";
        // The suit is lit above the tag and shaded below it. Down the middle of the fill its grey
        // (averaged across) changes from row to row no more than the suit's own does beside the
        // tag, in the same rows: no hard step where the pieces from above meet those from below.
        const cv::Rect box = cv::boundingRect(c.hole);
        const cv::Rect middle(box.x + box.width * 18 / 100, box.y + box.height * 22 / 100, box.width / 2,
                              box.height * 55 / 100);
        const int gap = box.width / 30, strip = box.width / 10;
        const cv::Range rows(middle.y, middle.br().y);
        const double beside =
            std::max(LargestRowStep(photo, rows, cv::Range(box.br().x + gap, box.br().x + gap + strip)),
                     LargestRowStep(photo, rows, cv::Range(box.x - gap - strip, box.x - gap)));
        const double step = LargestRowStep(filled, rows, cv::Range(middle.x, middle.br().x));
        EXPECT_LE(step, beside) << "the fill's grey steps by " << step << " down its middle, the suit's by " << beside;
        // Where the fill meets the photo it steps about as the photo steps just outside (within 2
        // units, the grain's), along half the outline at least: much of the rest runs by what the
        // wand left of the tag's edge.
        const double seam = OutlineStep(filled, c.hole, cv::Range(-3, -1), cv::Range(1, 3), 0.5),
                     own = OutlineStep(photo, c.hole, cv::Range(1, 3), cv::Range(4, 6), 0.5);
        EXPECT_LE(seam, own + 2.0) << "the fill steps by " << seam << " across half the outline, the photo by " << own;
    }
}

// The name tag as the wand takes it with two clicks on a camera photo: the shadow of a fold runs
// into its top left corner, past the lit suit along the rest of its top. Where the photo is calm
// across the outline of that corner (steps by at most 8 from one band to the next), the fill meets
// it as calmly along three quarters of it at least, with no darker block laid against the lit
// suit.
TEST_F(ObjectFill, TheNameTagsCornerWhereAFoldRunsInMeetsTheLitSuitWithoutAStep)
{
    constexpr float kCalm = 8.0f;
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    cv::Point onCamera;
    const cv::Mat camera = CameraPhotoOfTheTag(astronaut, onCamera);
    const cv::Mat hole = NameTag::ByTwoClicksOnTheEnlargement(camera.size(), cv::Point(3253, 2639) - onCamera);
    const cv::Mat filled = Fill(camera, hole);
    const cv::Rect box = cv::boundingRect(hole), corner(box.x - 5, box.y - 5, 100, 100);
    const std::vector<float> own = OutlineSteps(camera, hole, cv::Range(1, 3), cv::Range(4, 6), corner),
                             seam = OutlineSteps(filled, hole, cv::Range(-3, -1), cv::Range(1, 3), corner);
    std::vector<float> calm;
    for (std::size_t i = 0; i < own.size(); ++i)
        if (own[i] <= kCalm)
            calm.push_back(seam[i]);
    ASSERT_FALSE(calm.empty());
    std::sort(calm.begin(), calm.end());
    EXPECT_LE(Quantile(calm, 0.75), kCalm)
        << "the fill steps by " << Quantile(calm, 0.75) << " across a quarter of the calm outline of the corner";
}

// A picture too small for a whole patch (a row, a column, a few pixels square) is filled all the
// same, with the colour around the hole and nothing made up, and nothing outside it changes. A
// pixel wholly selected has nothing to be filled from and stays as it is.
TEST_F(ObjectFill, APictureSmallerThanAPatchIsFilledAndKeepsWhatLiesOutsideTheHole)
{
    const cv::Vec3b around(40, 120, 200);
    const cv::Size sizes[] = {{1, 1}, {50, 1}, {1, 50}, {6, 6}, {7, 7}, {50, 3}};
    for (const cv::Size& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        cv::Mat photo(size, CV_8UC3, cv::Scalar(around));
        cv::Mat hole = cv::Mat::zeros(size, CV_8U);
        cv::circle(hole, cv::Point(size.width / 2, size.height / 2), 2, cv::Scalar(255), cv::FILLED);
        photo.setTo(cv::Scalar(255, 255, 255), hole);
        const bool whole = cv::countNonZero(hole) == int(hole.total());
        cv::Mat filled;
        ASSERT_NO_THROW(filled = Fill(photo, hole));
        cv::Mat changed;
        cv::compare(filled, photo, changed, cv::CMP_NE);
        cv::cvtColor(changed, changed, cv::COLOR_BGR2GRAY);
        EXPECT_EQ(cv::countNonZero(changed & ~hole), 0);
        std::vector<cv::Point> holePoints;
        cv::findNonZero(hole, holePoints);
        for (const cv::Point& p : holePoints) {
            const cv::Vec3b v = filled.at<cv::Vec3b>(p);
            if (whole)
                EXPECT_EQ(v, cv::Vec3b(255, 255, 255)) << "at " << p;
            else
                EXPECT_LE(cv::norm(cv::Vec3d(v) - cv::Vec3d(around), cv::NORM_INF), 10.0) << "at " << p << ": " << v;
        }
    }
}

// Large removals on the photo, a fifth of it and a broad brush stroke: the fill continues what
// surrounds the hole, in its colours, as grey or as colourful as the ring, and without the hard
// seams of pieces laid side by side (its gradients stay within the ring's).
TEST_F(ObjectFill, ALargeObjectIsFilledSeamlesslyFromItsSurroundings)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    const cv::Mat none = cv::Mat::zeros(photo.size(), CV_8U);
    cv::Mat fifth = none.clone(), stroke = none.clone();
    cv::ellipse(fifth, cv::Point(230, 400), cv::Size(150, 110), 0, 0, 360, cv::Scalar(255), cv::FILLED);
    cv::line(stroke, cv::Point(60, 330), cv::Point(330, 450), cv::Scalar(255), 40);
    const Hole cases[] = {{"a fifth of the photo over the chest", fifth}, {"a broad stroke over the suit", stroke}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat filled = Fill(photo, c.hole);
        const RingCheck check(c.hole, 15);
        ExpectTheRingsColours(check, photo, filled);
        const double greyFill = RingCheck::Greyish(filled, check.holePoints);
        const double greyRing = RingCheck::Greyish(photo, check.ringPoints);
        const std::vector<float> fill = RingCheck::Gradients(filled, check.holePoints);
        const std::vector<float> ring = RingCheck::Gradients(photo, check.ringPoints);
        EXPECT_LE(greyFill, greyRing + 0.08) << "no greyer than the ring";
        EXPECT_LE(Steeper(fill, ring), 0.1) << "no edgier than the ring";
        EXPECT_LE(Quantile(fill, 0.99), Quantile(ring, 0.99)) << "no seam harder than the ring's edges";
    }
}

// The model shuttle beside the astronaut, a tenth of the photo, boxed in or brushed over (which
// covers its box's ellipse as a click of the blemish brush does): what fills it is the wall, the
// table and the shoulder around it, in their colours, without seams, and none of the hair or the
// face a little farther off (colours of theirs found nowhere in the ring).
TEST_F(ObjectFill, ALargeObjectTakesNothingFromBeyondItsSurroundings)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    cv::Mat box = cv::Mat::zeros(photo.size(), CV_8U), brushed = box.clone();
    cv::rectangle(box, cv::Rect(350, 0, 125, 295), cv::Scalar(255), cv::FILLED);
    // A brush of 45 pixels drawn down over the tank, the orbiter and the boosters, then across
    // the stand, from the shoulder to the right: its wings and tank, with a margin.
    for (const int x : {375, 405, 435, 458})
        cv::line(brushed, {x, 5}, {x, 285}, cv::Scalar(255), 45);
    for (const int y : {272, 285})
        cv::line(brushed, {355, y}, {478, y}, cv::Scalar(255), 45);
    const cv::Mat head = photo(cv::Rect(160, 20, 140, 150));
    const Hole cases[] = {{"boxed in", box}, {"brushed over", brushed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat filled = Fill(photo, c.hole);
        const RingCheck check(c.hole, 15);
        ExpectTheRingsColours(check, photo, filled);
        // The hair's and the face's own colours: those of the head far from every colour of the ring.
        const int borrowed = check.Borrowed(photo, filled, head, 24, 8);
        EXPECT_LE(borrowed, int(check.holePoints.size() / 500)) << borrowed << " pixels of the head's colours";
        const std::vector<float> fill = RingCheck::Gradients(filled, check.holePoints);
        const std::vector<float> ring = RingCheck::Gradients(photo, check.ringPoints);
        EXPECT_LE(Steeper(fill, ring), 0.1) << "no edgier than the ring";
        // The wall warms from right to left behind the shuttle: across the fill its warmth (red
        // against blue, averaged down the wall) changes smoothly, with no boundary where the
        // pieces from the two sides meet.
        EXPECT_LE(LargestWarmthStep(filled, cv::Range(20, 200), cv::Range(360, 470)), 3.0);
    }
}

// A fifth of the photo lassoed from the collar to the right edge, over the chest and the shuttle's
// stand: the mission badge lies on the chest a little way past its outline, beyond the ring the
// fill is laid from. No copy of it, nor a piece, is laid in the fill: none of the badge's own
// colours (those found nowhere in the ring) show there.
TEST_F(ObjectFill, ALargeObjectTakesNoCopyOfTheBadgeALittleWayOff)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
    const std::vector<cv::Point> lasso = {{210, 220}, {500, 170}, {511, 360}, {430, 440}, {230, 420}};
    cv::fillPoly(hole, std::vector<std::vector<cv::Point>>{lasso}, cv::Scalar(255));
    const cv::Mat filled = Fill(photo, hole);
    const RingCheck check(hole, 15);
    const cv::Mat badge = photo(cv::Rect(132, 345, 78, 80));
    const int borrowed = check.Borrowed(photo, filled, badge, 24, 8);
    EXPECT_LE(borrowed, int(check.holePoints.size() / 500)) << borrowed << " pixels of the badge's colours";
}

// The suit as the wand takes it with a click on the chest (ChestClick), a sixth of the photo: the
// click goes round the mission badge and leaves it as an island. The badge is an object on the
// suit, not a surface the hole's surroundings carry on: none of its own colours (those found
// nowhere in the ring outside the outline) is laid in the fill, where the pieces beside it were
// once laid as copies of it all around it; and the fill keeps to the colours of its ring.
TEST_F(ObjectFill, ABadgeTheSelectionGoesRoundIsNotCopiedAroundIt)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    const cv::Mat hole = ChestClick::Selection(photo.size());
    const cv::Mat filled = Fill(photo, hole);
    const RingCheck check(hole, 15);
    ExpectTheRingsColours(check, photo, filled);
    // The ring outside the outline, islands and all: the badge lies inside it.
    RingCheck outside(hole | ChestClick::Badge(photo.size()), 15);
    outside.holePoints = check.holePoints;
    std::vector<cv::Point> badge;
    cv::findNonZero(ChestClick::Badge(photo.size()), badge);
    const int borrowed = outside.Borrowed(photo, filled, photo, badge, 24, 8);
    EXPECT_LE(borrowed, int(check.holePoints.size() / 500)) << borrowed << " pixels of the badge's colours";
}

// The chest as the wand takes it (ChestClick), below the helmet's dark rim, which its outline
// follows: the fill carries the rim's edge no farther than the outline, where copies of the rim
// laid one below the other once made the chest between the collar and the badge dark for half
// its height. At most a third of the fill there is as dark as the rim (no channel above 60).
TEST_F(ObjectFill, TheHelmetsRimAboveAChestIsNotStackedDownIt)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    const cv::Mat hole = ChestClick::Selection(photo.size());
    const cv::Mat filled = Fill(photo, hole);
    const cv::Rect chest(115, 290, 125, 60);
    std::vector<cv::Point> points;
    cv::findNonZero(hole(chest), points);
    ASSERT_FALSE(points.empty());
    int dark = 0;
    for (const cv::Point& p : points) {
        const cv::Vec3b v = filled(chest).at<cv::Vec3b>(p);
        dark += std::max({v[0], v[1], v[2]}) <= 60 ? 1 : 0;
    }
    const double share = double(dark) / double(points.size());
    EXPECT_LE(share, 1.0 / 3.0) << share * 100 << " % of the chest below the collar as dark as the rim";
}

// The steps from each of `points` of `bgr` to its right and lower neighbours (those inside the
// frame), each the largest channel's difference, sorted.
std::vector<float> PixelSteps(const cv::Mat& bgr, const std::vector<cv::Point>& points)
{
    std::vector<float> steps;
    for (const cv::Point& p : points)
        for (const cv::Point& d : {cv::Point(1, 0), cv::Point(0, 1)}) {
            const cv::Point q = p + d;
            if (q.x >= bgr.cols || q.y >= bgr.rows)
                continue;
            const cv::Vec3b a = bgr.at<cv::Vec3b>(p), b = bgr.at<cv::Vec3b>(q);
            steps.push_back(float(std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])})));
        }
    std::sort(steps.begin(), steps.end());
    return steps;
}

// The fifth of the photo lassoed from the collar to the right edge, on the part of the photo it
// lies in enlarged six times and saved as a JPEG (`hole` is told the lasso).
cv::Mat CameraPhotoOfTheLasso(const cv::Mat& astronaut, cv::Mat& hole)
{
    constexpr int kScale = 6;
    const cv::Rect part(190, 150, 322, 310);
    std::vector<cv::Point> lasso;
    for (const cv::Point& p : {cv::Point(210, 220), {500, 170}, {511, 360}, {430, 440}, {230, 420}})
        lasso.push_back((p - part.tl()) * kScale);
    hole = cv::Mat::zeros(part.size() * kScale, CV_8U);
    cv::fillPoly(hole, std::vector<std::vector<cv::Point>>{lasso}, cv::Scalar(255));
    return EnlargedAsByACamera(astronaut(part), part.size() * kScale);
}

// On camera photos, whose edges rise over many pixels: the fifth of the photo lassoed over the
// collar, the wall and the helmet (CameraPhotoOfTheLasso), and the name tag as the wand selects
// it (CameraPhotoOfTheTag), where pieces of the lit and of the shaded suit meet. Inside the fill,
// past the few pixels along its outline where it meets what the selection left (the tag's rim),
// it steps from pixel to pixel no more steeply than the photo's own edges around the hole do but
// for a third, in its steepest thousandth: the pieces fade into each other as the photo's edges
// rise, with no hard seam.
TEST_F(ObjectFill, PiecesOfALargeFillOnACameraPhotoMeetNoSteeperThanThePhotosEdges)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    cv::Mat lasso;
    const cv::Mat lassoed = CameraPhotoOfTheLasso(astronaut, lasso);
    cv::Point onCamera;
    const cv::Mat tagged = CameraPhotoOfTheTag(astronaut, onCamera);
    const Hole cases[] = {{"the lasso", lasso},
                          {"the name tag", NameTag::OnTheEnlargement(tagged.size(), cv::Point(3257, 2656) - onCamera)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat& photo = c.hole.size() == lassoed.size() ? lassoed : tagged;
        const cv::Mat filled = Fill(photo, c.hole);
        const RingCheck check(c.hole, 90);
        ExpectTheRingsColours(check, photo, filled);
        cv::Mat inside;
        cv::erode(c.hole, inside, cv::getStructuringElement(cv::MORPH_RECT, {7, 7}));
        std::vector<cv::Point> inner;
        cv::findNonZero(inside, inner);
        const double fill = Quantile(PixelSteps(filled, inner), 0.999),
                     ring = Quantile(PixelSteps(photo, check.ringPoints), 0.999);
        EXPECT_LE(fill, 4.0 / 3.0 * ring) << "the fill steps by " << fill << ", the photo's edges by " << ring;
    }
}

// The evening sky over the launch pad darkens smoothly upwards. A large stretch of it removed
// (with the rocket's tip) is filled with pieces from above, beside and below the hole; where they
// meet, and where the fill meets the sky around it, the tone steps no more than the sky's own
// slope does there, and every filled pixel is a colour of the sky around.
TEST_F(ObjectFill, ASmoothSkyIsFilledWithoutStepsInTone)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/rocket.jpg");
    ASSERT_FALSE(photo.empty());
    cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
    cv::ellipse(hole, cv::Point(320, 70), cv::Size(150, 55), 0, 0, 360, cv::Scalar(255), cv::FILLED);
    const cv::Mat filled = Fill(photo, hole);

    ExpectTheRingsColours(RingCheck(hole, 15), photo, filled);
    // The hole and a few pixels around it, where a step at its border shows.
    cv::Mat around;
    cv::dilate(hole, around, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    std::vector<cv::Point> points;
    cv::findNonZero(around, points);
    const std::vector<float> fill = RingCheck::ToneSteps(filled, points), sky = RingCheck::ToneSteps(photo, points);
    EXPECT_LE(Quantile(fill, 0.99), 1.5 * Quantile(sky, 0.99))
        << "steps of " << Quantile(fill, 0.99) << " where the sky slopes by " << Quantile(sky, 0.99);
    EXPECT_LE(Quantile(fill, 0.999), 1.5 * Quantile(sky, 0.999))
        << "steps of " << Quantile(fill, 0.999) << " where the sky slopes by " << Quantile(sky, 0.999);
}

// The wall beside the astronaut's shoulder, enlarged as a camera photo is large: its edges are
// soft ramps many pixels wide. A stretch of wall removed down to the shoulder is filled with wall
// and suit; evening out the fill's tone must not spread the contrast of the suit's soft edge over
// the wall as a tint or a glow of colours found nowhere around the hole.
TEST_F(ObjectFill, EvenedOutToneSpreadsNoEdgeOverTheSmoothFill)
{
    const cv::Mat whole = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(whole.empty());
    const cv::Rect wall(280, 120, 140, 160);
    constexpr int kScale = 3;
    cv::Mat photo;
    cv::resize(whole(wall), photo, cv::Size(), kScale, kScale, cv::INTER_CUBIC);
    cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
    for (const int x : {322, 348})
        cv::line(hole, (cv::Point(x, 120) - wall.tl()) * kScale, (cv::Point(x, 235) - wall.tl()) * kScale,
                 cv::Scalar(255), 44 * kScale);
    const cv::Mat filled = Fill(photo, hole);
    ExpectTheRingsColours(RingCheck(hole, 15 * kScale), photo, filled, 12);
}

// The colour of an orange cloth of lightness `light` as its light changes: deeper in the shade,
// paler where it is lit, as the suit's (blue, green and red each on a line of their own).
cv::Vec3f ClothAt(float light)
{
    return {-27.7f + 0.667f * light, -15.9f + 0.895f * light, 41.7f + 1.332f * light};
}

// The cloth's warmth, red less blue against the lightness.
float Warmth(const cv::Vec3f& v)
{
    return (v[2] - v[0]) / (0.114f * v[0] + 0.587f * v[1] + 0.299f * v[2]);
}

// An orange cloth lit above a fold and shaded below it, the fold taken out with a band across the
// whole frame: the pieces from above and from below meet with a step in lightness alone, which is
// evened out. Each row of the fill then has the warmth the cloth shows at its lightness, not the
// lit cloth's paler orange darkened (a greyish band) nor the shaded one's deeper orange lightened.
TEST_F(ObjectFill, ALitPieceDarkenedInTheShadeTakesOnTheShadedColour)
{
    constexpr int kWidth = 200, kHeight = 160;
    cv::Mat photo(kHeight, kWidth, CV_32FC3);
    for (int y = 0; y < kHeight; ++y)
        photo.row(y).setTo(cv::Scalar(ClothAt(y < kHeight / 2 ? 115.0f : 95.0f)));
    cv::Mat grain(photo.size(), CV_32FC3);
    cv::RNG(7).fill(grain, cv::RNG::NORMAL, 0.0, 2.0);
    photo += grain;
    photo.convertTo(photo, CV_8UC3);
    cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
    hole.rowRange(50, 110).setTo(255);
    const cv::Mat filled = Fill(photo, hole);
    float worst = 0;
    int worstRow = 0;
    for (int y = 50; y < 110; ++y) {
        const cv::Scalar mean = cv::mean(filled.row(y));
        const cv::Vec3f row{float(mean[0]), float(mean[1]), float(mean[2])};
        const float light = 0.114f * row[0] + 0.587f * row[1] + 0.299f * row[2];
        const float off = std::abs(Warmth(row) - Warmth(ClothAt(light)));
        if (off > worst) {
            worst = off;
            worstRow = y;
        }
    }
    EXPECT_LE(worst, 0.03) << "the warmth of row " << worstRow << " is off the cloth's by " << worst;
}

// The wall behind the shuttle, enlarged `scale` times as a camera photo is large and saved as a
// JPEG, with a box of it down to the shoulder and the stand to be removed (in `hole`).
cv::Mat CameraWall(int scale, cv::Mat& hole)
{
    const cv::Mat whole = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    cv::Mat photo;
    cv::resize(whole(cv::Rect(300, 0, 212, 200)), photo, cv::Size(), scale, scale, cv::INTER_CUBIC);
    std::vector<std::uint8_t> jpeg;
    cv::imencode(".jpg", photo, jpeg);
    photo = cv::imdecode(jpeg, cv::IMREAD_COLOR);
    hole = cv::Mat::zeros(photo.size(), CV_8U);
    cv::rectangle(hole, cv::Rect(55 * scale, 0, 120 * scale, 190 * scale), cv::Scalar(255), cv::FILLED);
    return photo;
}

// A wide fill of the wall is laid from both sides of the hole, and where the pieces of one row
// end the next row's carry on, so that the fill is as even up and down as across, not laid in
// horizontal streaks of pieces from different places.
TEST_F(ObjectFill, AWideFillOnACameraPhotoIsNotLaidInStreaks)
{
    cv::Mat hole;
    const cv::Mat photo = CameraWall(3, hole);
    const cv::Mat filled = Fill(photo, hole);
    cv::Mat inner;
    cv::erode(hole, inner, cv::getStructuringElement(cv::MORPH_RECT, {9, 9}));
    EXPECT_LE(RowsOverColumns(filled, inner, 2), 1.25);
}

// The wall is warmer left of the shuttle than right of it. Where the fill's pieces of the warm
// side meet those of the cool side, its warmth (red against blue, averaged down the wall) steps
// from column to column no more than the wall's own does beside the hole: no hard line between
// the two.
TEST_F(ObjectFill, AWideFillOnACameraPhotoMeetsNoHueBoundary)
{
    constexpr int kScale = 4;
    cv::Mat hole;
    const cv::Mat photo = CameraWall(kScale, hole);
    const cv::Mat filled = Fill(photo, hole);
    const cv::Range wall(5 * kScale, 180 * kScale);
    const double own = LargestWarmthStep(photo, wall, cv::Range(2, 54 * kScale));
    EXPECT_LE(LargestWarmthStep(filled, wall, cv::Range(56 * kScale, 174 * kScale)), own);
}

// The pixels of `bgr` in the suit's orange (hue within 20 of red, saturation and value at least
// 110).
cv::Mat SuitOrange(const cv::Mat& bgr)
{
    cv::Mat hsv, orange;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::inRange(hsv, cv::Scalar(0, 110, 110), cv::Scalar(20, 255, 255), orange);
    return orange;
}

// The shuttle brushed over down to the table, the brush cutting into the shoulder beside it. The
// suit's orange at the hole's edge is no piece for the wall or the table beyond it: the fill lays
// it no farther than 16 pixels from where the photo shows the suit, where it once laid an orange
// shelf across the table top (the coarser level's choice of pieces lost as each finer level
// began).
TEST_F(ObjectFill, TheSuitIsNotCarriedAcrossTheTableBesideIt)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    cv::Mat strokes = cv::Mat::zeros(photo.size(), CV_8U), brushed = strokes.clone();
    // Four strokes of a 40 px brush down the tank, the orbiter and the boosters.
    for (const int x : {375, 405, 435, 455})
        cv::line(strokes, {x, 5}, {x, 280}, cv::Scalar(255), 40);
    // A broader brush down and across the stand, from the shoulder to the right.
    for (const int x : {375, 405, 435, 458})
        cv::line(brushed, {x, 5}, {x, 285}, cv::Scalar(255), 45);
    for (const int y : {272, 285})
        cv::line(brushed, {355, y}, {478, y}, cv::Scalar(255), 45);
    // A fifth of the photo lassoed from the collar over the shoulder and the stand to the right
    // edge: the few pieces just outside the hole a too coarse layout had to choose from laid the
    // shoulder's orange as a bar over to the tank.
    cv::Mat lassoed = cv::Mat::zeros(photo.size(), CV_8U);
    const std::vector<cv::Point> lasso = {{210, 220}, {500, 170}, {511, 360}, {430, 440}, {230, 420}};
    cv::fillPoly(lassoed, std::vector<std::vector<cv::Point>>{lasso}, cv::Scalar(255));
    const Hole cases[] = {
        {"brushed down", strokes}, {"brushed down and across", brushed}, {"lassoed to the right edge", lassoed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat filled = Fill(photo, c.hole);
        cv::Mat fromSuit;
        cv::distanceTransform(~SuitOrange(photo), fromSuit, cv::DIST_L2, 3);
        const int carried = cv::countNonZero((fromSuit > 16.0f) & c.hole & SuitOrange(filled));
        EXPECT_LE(carried, cv::countNonZero(c.hole) / 200) << carried << " orange pixels past the suit's edge";
    }
}

// The share of the pixels of `hole` that `bgr` shows in the suit's orange.
double OrangeShare(const cv::Mat& bgr, const cv::Mat& hole)
{
    return double(cv::countNonZero(SuitOrange(bgr) & hole)) / double(std::max(1, cv::countNonZero(hole)));
}

// The chest lassoed from the collar down, over the mission patch and the name tag, a fifth of the
// photo, on the photo and on the photo enlarged to a camera's 6000 x 4000: the enlargement's fill
// is in the ring's colours, seamless, and the photo's enlarged, laid out from the same surroundings, not in blocks of
// the collar's ring above the chest, which a layout too coarse for the hole drew from past its nearer surroundings (a
// tenth of the hole less orange than on the photo).
TEST_F(ObjectFill, AWideLassoOnACameraPhotoIsFilledAsOnThePhoto)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    cv::Mat camera;
    cv::resize(astronaut, camera, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
    const auto lassoed = [](cv::Size size) {
        std::vector<cv::Point> lasso;
        for (const cv::Point& p :
             {cv::Point(70, 300), {250, 282}, {345, 325}, {345, 385}, {290, 410}, {262, 510}, {100, 510}, {68, 420}})
            lasso.emplace_back(p.x * size.width / 512, p.y * size.height / 512);
        cv::Mat hole = cv::Mat::zeros(size, CV_8U);
        cv::fillPoly(hole, std::vector<std::vector<cv::Point>>{lasso}, cv::Scalar(255));
        return hole;
    };
    const cv::Mat hole = lassoed(astronaut.size()), cameraHole = lassoed(camera.size());
    const double onPhoto = OrangeShare(Fill(astronaut, hole), hole);
    const cv::Mat filled = Fill(camera, cameraHole);
    const double onCamera = OrangeShare(filled, cameraHole);
    // In the ring's colours, and with no seam harder than the ring's edges.
    const RingCheck check(cameraHole, 15);
    ExpectTheRingsColours(check, camera, filled);
    EXPECT_LE(Quantile(RingCheck::Gradients(filled, check.holePoints), 0.99),
              Quantile(RingCheck::Gradients(camera, check.ringPoints), 0.99));
    EXPECT_NEAR(onCamera, onPhoto, 0.07) << onCamera * 100 << " % of the camera photo's fill orange, " << onPhoto * 100
                                         << " % of the photo's";
}

// At the frame's top the wall is lit on the left and shaded on the right, more than a stretch's
// grain: where the pieces of the two sides meet there, the fill's tone steps from column to column
// no more than the wall's own does beside the hole, with no grey line down from the edge.
TEST_F(ObjectFill, AWideFillOnACameraPhotoMeetsNoStepInToneAtTheFramesEdge)
{
    constexpr int kScale = 2;
    cv::Mat hole;
    const cv::Mat photo = CameraWall(kScale, hole);
    const cv::Mat filled = Fill(photo, hole);
    const cv::Range top(0, 10 * kScale);
    const double own = std::max(LargestGreyStep(photo, top, cv::Range(2, 54 * kScale)),
                                LargestGreyStep(photo, top, cv::Range(176 * kScale, 212 * kScale)));
    EXPECT_LE(LargestGreyStep(filled, top, cv::Range(56 * kScale, 174 * kScale)), 1.5 * own);
}

// Where each hole pixel of `filled` was copied from: the centre of the 7 x 7 patch of the photo
// around it (wholly outside the hole, within `reach` of the pixel) most like the fill's patch
// there; -1, -1 where there is none. Outside the hole the fill is the photo, so its patches there
// are the photo's.
cv::Mat SourcesOf(const cv::Mat& filled, const cv::Mat& hole, int reach)
{
    constexpr int kHalf = 3;
    cv::Mat covered;
    cv::dilate(hole, covered, cv::getStructuringElement(cv::MORPH_RECT, {2 * kHalf + 1, 2 * kHalf + 1}));
    const cv::Rect inner(kHalf, kHalf, filled.cols - 2 * kHalf, filled.rows - 2 * kHalf);
    const auto distance = [&](cv::Point p, cv::Point s, int bound) {
        int sum = 0;
        for (int dy = -kHalf; dy <= kHalf && sum < bound; ++dy) {
            const auto* a = filled.ptr<cv::Vec3b>(p.y + dy) + p.x;
            const auto* b = filled.ptr<cv::Vec3b>(s.y + dy) + s.x;
            for (int dx = -kHalf; dx <= kHalf; ++dx)
                for (int c = 0; c < 3; ++c) {
                    const int d = int(a[dx][c]) - int(b[dx][c]);
                    sum += d * d;
                }
        }
        return sum;
    };
    cv::Mat sources(filled.size(), CV_32SC2, cv::Scalar::all(-1));
    std::vector<cv::Point> points;
    cv::findNonZero(hole, points);
    cv::parallel_for_(cv::Range(0, int(points.size())), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            const cv::Point p = points[std::size_t(i)];
            if (!inner.contains(p))
                continue;
            const cv::Rect near = cv::Rect(p.x - reach, p.y - reach, 2 * reach + 1, 2 * reach + 1) & inner;
            int best = INT_MAX;
            for (int y = near.y; y < near.br().y; ++y)
                for (int x = near.x; x < near.br().x; ++x)
                    if (!covered.at<std::uint8_t>(y, x)) {
                        const int d = distance(p, {x, y}, best);
                        if (d < best) {
                            best = d;
                            sources.at<cv::Point>(p) = {x, y};
                        }
                    }
        }
    });
    return sources;
}

// The share of the pairs of neighbouring hole pixels of `filled` that are a seam: the two copy
// from places that are not neighbours, and step in some channel by more than `step` beyond what
// the photo steps by beside either source. Pieces laid as blocks have such a step all along
// their edges; pieces that blend into each other, or meet where the photo has an edge, have few.
double SeamShare(const cv::Mat& photo, const cv::Mat& filled, const cv::Mat& hole, int reach, float step = 24.0f)
{
    const cv::Mat sources = SourcesOf(filled, hole, reach);
    const cv::Rect frame(0, 0, photo.cols, photo.rows);
    const auto largest = [](const cv::Vec3b& a, const cv::Vec3b& b) {
        return float(std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}));
    };
    const auto photoStep = [&](cv::Point a, cv::Point b) {
        return frame.contains(a) && frame.contains(b) ? largest(photo.at<cv::Vec3b>(a), photo.at<cv::Vec3b>(b)) : 0.0f;
    };
    std::vector<cv::Point> points;
    cv::findNonZero(hole, points);
    int pairs = 0, seams = 0;
    for (const cv::Point& p : points)
        for (const cv::Point& d : {cv::Point(1, 0), cv::Point(0, 1)}) {
            const cv::Point q = p + d;
            if (!frame.contains(q) || !hole.at<std::uint8_t>(q))
                continue;
            const cv::Point sp = sources.at<cv::Point>(p), sq = sources.at<cv::Point>(q);
            if (sp.x < 0 || sq.x < 0)
                continue;
            ++pairs;
            if (sp + d == sq)
                continue;
            const float own = std::max(photoStep(sp, sp + d), photoStep(sq - d, sq));
            seams += largest(filled.at<cv::Vec3b>(p), filled.at<cv::Vec3b>(q)) - own > step ? 1 : 0;
        }
    return double(seams) / double(std::max(pairs, 1));
}

// A brush of 25 px over the name tag and over the mission patch, on the photo: the fill's pieces
// meet without hard steps the photo has nowhere beside their sources (where it once laid a block
// of the visor with a flat top and straight sides below the tag, and a block of orange with
// straight sides across the patch), at no more than one pair of neighbours in 100.
TEST_F(ObjectFill, ThePiecesOfABrushedFillMeetWithoutBlocksEdges)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    cv::Mat tag = cv::Mat::zeros(photo.size(), CV_8U), patch = tag.clone();
    for (const int y : {349, 369})
        cv::line(tag, {290, y}, {320, y}, cv::Scalar(255), 25);
    cv::line(patch, {120, 300}, {200, 470}, cv::Scalar(255), 25);
    const Hole cases[] = {{"the name tag", tag}, {"the mission patch", patch}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double seams = SeamShare(photo, Fill(photo, c.hole), c.hole, 40);
        EXPECT_LE(seams, 0.01) << seams * 100 << " % of the neighbours meet at a seam";
    }
}

// Records the processor time of each step.
class StepTimes : public Zantro::Testing::StepCounter
{
public:
    void IncProgress(long long delta) override
    {
        StepCounter::IncProgress(delta);
        times.push_back(std::clock());
    }

    std::vector<std::clock_t> times;
};

// The bar moves as the work does: after any step the share of the steps done is within a fifth
// of the share of the processor time spent (on one thread, where that time is the fill's work),
// although the finest level of the fill holds most of the pixels.
TEST_F(ObjectFill, ItsProgressBarMovesWithTheWork)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png")(cv::Rect(100, 200, 320, 240)).clone();
    ASSERT_FALSE(photo.empty());
    cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
    cv::ellipse(hole, cv::Point(160, 120), cv::Size(90, 70), 0, 0, 360, cv::Scalar(255), cv::FILLED);
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    StepTimes steps;
    const std::clock_t start = std::clock();
    Fill(photo, hole, &steps);
    const std::clock_t end = std::clock();
    cv::setNumThreads(threads);

    ASSERT_GT(steps.Maximum(), 10);
    ASSERT_EQ(std::int64_t(steps.times.size()), steps.Maximum());
    double worst = 0;
    for (std::size_t i = 0; i < steps.times.size(); ++i) {
        const double shown = double(i + 1) / double(steps.times.size());
        const double spent = double(steps.times[i] - start) / double(end - start);
        worst = std::max(worst, std::abs(shown - spent));
    }
    EXPECT_LE(worst, 0.2);
}

// No stretch of the fill goes without a step, where a stop is answered: not the finding of every
// level's sources on a large photo, before the search, nor the set-up of the seams' correction. A
// zigzag stroke over a photo enlarged to about a camera's scale: a thin hole across most of it.
TEST_F(ObjectFill, NoStretchOfALargeFillGoesWithoutAStep)
{
    cv::Mat photo;
    cv::resize(cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png"), photo, cv::Size(2048, 2048), 0, 0, cv::INTER_CUBIC);
    cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
    std::vector<cv::Point> zigzag;
    for (int i = 0; i <= 6; ++i)
        zigzag.emplace_back(300 + i * 240, i % 2 ? 300 : 1750);
    cv::polylines(hole, zigzag, false, cv::Scalar(255), 20);
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    // The longest stretch of one fill, as a share of its processor time.
    const auto longestStretch = [&] {
        StepTimes steps;
        const std::clock_t start = std::clock();
        Fill(photo, hole, &steps);
        const double whole = double(std::clock() - start);
        EXPECT_EQ(std::int64_t(steps.times.size()), steps.Maximum());
        double longest = 0;
        for (std::size_t i = 0; i < steps.times.size(); ++i)
            longest = std::max(longest, double(steps.times[i] - (i == 0 ? start : steps.times[i - 1])) / whole);
        return longest;
    };
    // The better of two: a stretch without a step is in every run, the machine's own pauses (a
    // page cleared for a first allocation) are not.
    const double longest = std::min(longestStretch(), longestStretch());
    Zantro::Testing::StepCounter stop(2);
    EXPECT_ANY_THROW(Fill(photo, hole, &stop)) << "a stop among the first steps ends the fill";
    cv::setNumThreads(threads);

    EXPECT_LE(longest, 0.08) << "the longest stretch without a step, as a share of the fill";
    EXPECT_EQ(stop.Steps(), 2);
}

// Records the processor time of each check for a stop, and the steps done by then.
class CheckTimes : public Zantro::Testing::StepCounter
{
public:
    bool CheckForStop() const override
    {
        checks.emplace_back(std::clock(), Steps());
        return StepCounter::CheckForStop();
    }

    mutable std::vector<std::pair<std::clock_t, long long>> checks;
};

// The chest lassoed on a camera photo, a fifth of its 24 MP: the fill's late stages, which even out
// and blend its seams over the hole's whole box, answer a stop as often as its search does, at
// most a fiftieth of the fill's processor time apart (on one thread, where that time is the fill's
// work), where one pass over the box once took a twenty-fifth.
TEST_F(ObjectFill, TheLateStagesOfACameraPhotosFillAnswerAStopOften)
{
    cv::Mat photo;
    cv::resize(cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png"), photo, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
    cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
    std::vector<cv::Point> lasso;
    for (const cv::Point& p :
         {cv::Point(70, 300), {250, 282}, {345, 325}, {345, 385}, {290, 410}, {262, 510}, {100, 510}, {68, 420}})
        lasso.emplace_back(p.x * photo.cols / 512, p.y * photo.rows / 512);
    cv::fillPoly(hole, std::vector<std::vector<cv::Point>>{lasso}, cv::Scalar(255));
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    CheckTimes checks;
    const std::clock_t start = std::clock();
    Fill(photo, hole, &checks);
    const double whole = double(std::clock() - start);
    cv::setNumThreads(threads);

    ASSERT_GT(checks.Maximum(), 0);
    double longest = 0;
    for (std::size_t i = 1; i < checks.checks.size(); ++i)
        if (checks.checks[i - 1].second >= checks.Maximum() * 3 / 4)
            longest = std::max(longest, double(checks.checks[i].first - checks.checks[i - 1].first) / whole);
    EXPECT_LE(longest, 0.02) << "the longest stretch of the last quarter without a check, as a share of the fill";
}

} // namespace
