// Inpainting of a small round selection, the blemish tool's click: the piece comes from the skin
// beside the blemish, not from a darker or busier place that a search over the picture's looks
// would prefer, it carries on an edge the blemish sits on, it meets its surroundings
// without a step, a blemish on the photo's edge or corner heals within the frame, and one across the
// hairline heals its skin from skin.

#include "EffectsFixture.h"

#include <EffectParams/SettingsEffectInpaint.h>
#include <TestSupport/CameraCopy.h>
#include <TestSupport/StepCounter.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;

namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;

// OpenCV's Lab lightness (0 to 100) of `bgr` past a Gaussian blur of `sigma`, so that grain does
// not pass for hair.
cv::Mat SmoothedLightness(const cv::Mat& bgr, double sigma)
{
    cv::Mat smooth, lab, channels[3];
    cv::GaussianBlur(bgr, smooth, cv::Size(0, 0), sigma);
    smooth.convertTo(smooth, CV_32FC3, 1.0 / 255.0);
    cv::cvtColor(smooth, lab, cv::COLOR_BGR2Lab);
    cv::split(lab, channels);
    return channels[0];
}

// The luma's detail at a hair's strands' scale for a disc of `radius`: between a sixty-fourth and
// a sixteenth of the radius.
cv::Mat Strands(const cv::Mat& bgr, int radius)
{
    cv::Mat luma, fine, coarse;
    cv::cvtColor(bgr, luma, cv::COLOR_BGR2GRAY);
    luma.convertTo(luma, CV_32F);
    cv::GaussianBlur(luma, fine, cv::Size(), radius / 64.0);
    cv::GaussianBlur(luma, coarse, cv::Size(), radius / 16.0);
    return fine - coarse;
}

// Where `bgr` is hair, away from its outline, for a disc of `radius`: OpenCV's Lab lightness past
// a blur of a sixteenth of the radius under 65 (the lit locks with the shaded; the background lies
// above 80), shrunk by a tenth of the radius.
cv::Mat HairSide(const cv::Mat& bgr, int radius)
{
    const int away = std::max(1, radius / 10);
    cv::Mat side;
    cv::erode(SmoothedLightness(bgr, std::max(1.0, radius / 16.0)) < 65.0f, side,
              cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * away + 1, 2 * away + 1)));
    return side;
}

// The spread of the luma, past a blur of a thirty-second of `radius`, over squares a quarter of
// it across: its median over `where`. The hair's lit and shaded locks against a smooth spread
// with grain over it.
double LockSpread(const cv::Mat& bgr, const cv::Mat& where, int radius)
{
    cv::Mat luma, mean, ofSquares, spread;
    cv::cvtColor(bgr, luma, cv::COLOR_BGR2GRAY);
    luma.convertTo(luma, CV_32F);
    cv::GaussianBlur(luma, luma, cv::Size(), std::max(0.5, radius / 32.0));
    const cv::Size square(std::max(3, radius / 4), std::max(3, radius / 4));
    cv::blur(luma, mean, square);
    cv::blur(luma.mul(luma), ofSquares, square);
    cv::sqrt(cv::max(ofSquares - mean.mul(mean), 0.0f), spread);
    std::vector<float> values;
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x)
            if (where.at<std::uint8_t>(y, x))
                values.push_back(spread.at<float>(y, x));
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A cheek: skin lit from the middle, with a fine grain, the same tone at equal distances left
// and right of the middle.
cv::Mat Cheek(cv::Size size)
{
    cv::Mat grain(size, CV_32FC3);
    cv::RNG rng(0x5eed);
    rng.fill(grain, cv::RNG::NORMAL, 0.0, 5.0);
    cv::GaussianBlur(grain, grain, cv::Size(0, 0), 0.8);
    cv::Mat cheek(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const double light =
                1.0 - 0.25 * std::abs(x - size.width / 2.0) / (size.width / 2.0) - 0.05 * y / size.height;
            const cv::Vec3f g = grain.at<cv::Vec3f>(y, x);
            cheek.at<cv::Vec3b>(y, x) = cv::Vec3b(cv::saturate_cast<std::uint8_t>(150 * light + g[0]),
                                                  cv::saturate_cast<std::uint8_t>(175 * light + g[1]),
                                                  cv::saturate_cast<std::uint8_t>(220 * light + g[2]));
        }
    }
    return cheek;
}

// The square `around` pixels each side of `at`, cut to a frame of `within`: the part of the
// camera copy a test heals on.
cv::Rect SquareAround(cv::Point at, int around, cv::Size within)
{
    return cv::Rect(at - cv::Point(around, around), cv::Size(2 * around, 2 * around)) & cv::Rect(cv::Point(), within);
}

// The part of the window's 24 MP copy of the photo (ImageMagick's enlargement, saved whole as a
// JPEG) a test heals on, where it lies on the copy, and the click on it.
struct CameraCrop
{
    cv::Mat bgr;
    cv::Rect frame;
    cv::Point click;
};

// The camera copy's part `around` pixels each side of a click at `onWhole` on it: none without
// ImageMagick.
std::optional<CameraCrop> CameraCropAround(cv::Point onWhole, int around)
{
    const std::optional<cv::Mat> copy = Zantro::Testing::CameraCopy(SAMPLE_PHOTOS_DIR "/astronaut.png");
    if (!copy)
        return std::nullopt;
    EXPECT_EQ(copy->size(), cv::Size(6000, 4000));
    const cv::Rect frame = SquareAround(onWhole, around, copy->size());
    return CameraCrop{(*copy)(frame).clone(), frame, onWhole - frame.tl()};
}

// How soft the outline between the hair and the background is over the middle of the disc of
// `radius` around `click` (inside nineteen twentieths of it): each pixel's OpenCV Lab lightness
// as a share of the way from `hair` to `background`, its median at each distance from the line
// where the lightness past a blur of a fortieth of the radius passes `halfway`, and half the
// distance between where those medians pass a quarter and three quarters.
double OutlineHalfWidth(const cv::Mat& bgr, cv::Point click, int radius, float hair, float background, float halfway)
{
    cv::Mat lab, channels[3];
    bgr.convertTo(lab, CV_32FC3, 1.0 / 255.0);
    cv::cvtColor(lab, lab, cv::COLOR_BGR2Lab);
    cv::split(lab, channels);
    const cv::Mat& lightness = channels[0];
    const cv::Mat dark = SmoothedLightness(bgr, radius / 40.0) < halfway;
    cv::Mat inside, outside;
    cv::distanceTransform(dark, inside, cv::DIST_L2, cv::DIST_MASK_5);
    cv::distanceTransform(~dark, outside, cv::DIST_L2, cv::DIST_MASK_5);
    const cv::Mat distance = outside - inside;
    const double step = std::max(0.25, radius / 160.0), reach = radius / 10.0 + 6.0;
    const int r2 = radius * 19 / 20;
    std::vector<std::vector<float>> shares(std::size_t(2 * reach / step) + 1);
    for (int y = std::max(0, click.y - r2); y <= std::min(bgr.rows - 1, click.y + r2); ++y)
        for (int x = std::max(0, click.x - r2); x <= std::min(bgr.cols - 1, click.x + r2); ++x) {
            const double d = distance.at<float>(y, x);
            if ((x - click.x) * (x - click.x) + (y - click.y) * (y - click.y) > r2 * r2 || std::abs(d) >= reach)
                continue;
            shares[std::size_t(std::lround((d + reach) / step))].push_back((lightness.at<float>(y, x) - hair) /
                                                                           (background - hair));
        }
    std::vector<double> at, median;
    for (std::size_t k = 0; k < shares.size(); ++k)
        if (shares[k].size() >= 6) {
            std::nth_element(shares[k].begin(), shares[k].begin() + long(shares[k].size() / 2), shares[k].end());
            at.push_back(double(k) * step - reach);
            median.push_back(shares[k][shares[k].size() / 2]);
        }
    const auto passes = [&](double level) {
        double where = std::nan("");
        for (std::size_t k = 0; k + 1 < at.size(); ++k)
            if (median[k] < level && median[k + 1] >= level)
                where = at[k] + (level - median[k]) / (median[k + 1] - median[k]) * (at[k + 1] - at[k]);
        return where;
    };
    return (passes(0.75) - passes(0.25)) / 2;
}

class InpaintSpot : public EffectsFixture
{
protected:
    static void SetUpTestSuite()
    {
        EffectsFixture::SetUpTestSuite();
        cameraParts_ = std::make_unique<std::map<std::pair<double, double>, CameraPart>>();
    }
    static void TearDownTestSuite() { cameraParts_.reset(); }

    // The photo with its selection healed as the blemish tool asks for it, reporting to `progress`;
    // `frame` is what was given to the effect, and what it gave back unless it threw.
    cv::Mat Fill(const cv::Mat& bgr, const cv::Mat& selection, Core::IProgressController* progress = nullptr,
                 FramePtr* given = nullptr)
    {
        FramePtr frame = FrameOf(PIX_FMT_BGR24, bgr);
        frame->SetExtraAlphaPlane(0, PlaneReadOnly(selection.data, std::ptrdiff_t(selection.step),
                                                   std::uint32_t(selection.cols), std::uint32_t(selection.rows)));
        if (given)
            *given = frame;
        SettingsEffectInpaint settings;
        settings.SetLookupSize(15.0);
        const auto effect = One(settings);
        effect->SetProgressController(progress);
        effect->Process(frame);
        return Plane(*frame, 0).clone();
    }

    // The astronaut around `centre` (on her photo) as far as a camera photo's heal searches, and
    // that part of her as a camera photo has it: scaled as to 6000 x 4000, on whole steps of the
    // scale (32 of the photo's pixels across are 375 of the camera's, 16 down are 125), and saved
    // as a JPEG. `at` is the centre on the part, `onCamera` the camera's pixel there.
    struct CameraPart
    {
        cv::Mat photo, camera;
        cv::Point2d at;
        cv::Point onCamera;
        double fx, fy;
        // The camera's heals, and brought back, by the disc's radius: the same heal serves every
        // test.
        mutable std::map<int, cv::Mat> heals, backs;

        // The camera's disc of `radius` around `onCamera`, as the photo has it: squeezed, drawn
        // at a sixteenth of a pixel, around `centre` on the part.
        cv::Mat Spot(cv::Point2d centre, int radius) const
        {
            cv::Mat hole = cv::Mat::zeros(photo.size(), CV_8U);
            cv::ellipse(hole, cv::Point(cvRound(centre.x * 16), cvRound(centre.y * 16)),
                        cv::Size(cvRound(radius / fx * 16), cvRound(radius / fy * 16)), 0, 0, 360, cv::Scalar(255),
                        cv::FILLED, cv::LINE_8, 4);
            return hole;
        }
    };

    // Built once for the suite: each costs a camera photo's scaling and JPEG round trip.
    static const CameraPart& CameraPartAround(const cv::Mat& astronaut, cv::Point2d centre)
    {
        const auto made = cameraParts_->find({centre.x, centre.y});
        if (made != cameraParts_->end())
            return made->second;
        constexpr int kStepX = 32, kStepY = 16, kCameraX = 375, kCameraY = 125, kReachX = 96, kReachY = 136;
        const cv::Point from(std::max(0, int(centre.x - kReachX) / kStepX * kStepX),
                             std::max(0, int(centre.y - kReachY) / kStepY * kStepY));
        const cv::Point to(std::min(astronaut.cols, (int(centre.x + kReachX) / kStepX + 1) * kStepX),
                           std::min(astronaut.rows, (int(centre.y + kReachY) / kStepY + 1) * kStepY));
        const cv::Rect crop(from, to);
        CameraPart part;
        part.photo = astronaut(crop).clone();
        cv::resize(part.photo, part.camera, cv::Size(crop.width / kStepX * kCameraX, crop.height / kStepY * kCameraY),
                   0, 0, cv::INTER_CUBIC);
        std::vector<std::uint8_t> jpeg;
        cv::imencode(".jpg", part.camera, jpeg, {cv::IMWRITE_JPEG_QUALITY, 92});
        part.camera = cv::imdecode(jpeg, cv::IMREAD_COLOR);
        part.fx = double(kCameraX) / kStepX;
        part.fy = double(kCameraY) / kStepY;
        part.at = centre - cv::Point2d(crop.tl());
        // Pixel centres: the camera's pixel x covers the photo's (x + 0.5) / fx - 0.5.
        part.onCamera =
            cv::Point(cvRound((part.at.x + 0.5) * part.fx - 0.5), cvRound((part.at.y + 0.5) * part.fy - 0.5));
        return cameraParts_->emplace(std::make_pair(centre.x, centre.y), std::move(part)).first->second;
    }

    // The heal of the camera's disc of `radius` on `part`.
    cv::Mat CameraHeal(const CameraPart& part, int radius)
    {
        cv::Mat& heal = part.heals[radius];
        if (heal.empty())
            heal = Fill(part.camera, Disc(part.camera.size(), part.onCamera, radius));
        return heal;
    }

    // That heal brought back to the photo's size.
    cv::Mat CameraHealBack(const CameraPart& part, int radius)
    {
        cv::Mat& back = part.backs[radius];
        if (back.empty())
            cv::resize(CameraHeal(part, radius), back, part.photo.size(), 0, 0, cv::INTER_AREA);
        return back;
    }

    // A click of the brush at the part's centre, on the photo or on the camera photo.
    struct BrushClick
    {
        const char* where;
        int radius; // on the photo, or on the camera photo
        bool camera;
    };

    // The heal of that click, the camera photo's brought back to the photo's size.
    cv::Mat HealOf(const CameraPart& part, const BrushClick& c)
    {
        return c.camera ? CameraHealBack(part, c.radius)
                        : Fill(part.photo, Disc(part.photo.size(), cv::Point(part.at), c.radius));
    }

    // Every other row of the spot of `across` by `down` around the part's centre, as far as `reach`
    // from its middle: how many there are, and in how many the sharpest step of `heal` smoothed
    // past its grain is at least half the photo's own there (an edge carried through the spot).
    static std::pair<int, int> EdgeRows(const CameraPart& part, const cv::Mat& heal, int across, int down, int reach)
    {
        cv::Mat before, after;
        cv::cvtColor(part.photo, before, cv::COLOR_BGR2GRAY);
        cv::cvtColor(heal, after, cv::COLOR_BGR2GRAY);
        before.convertTo(before, CV_32F);
        after.convertTo(after, CV_32F);
        cv::GaussianBlur(before, before, cv::Size(0, 0), 1.0);
        cv::GaussianBlur(after, after, cv::Size(0, 0), 1.0);
        int rows = 0, sharp = 0;
        for (int dy = -reach; dy <= reach; dy += 2, ++rows) {
            const int half = int(across * std::sqrt(1.0 - double(dy * dy) / (down * down))) - 1;
            const cv::Rect row(int(part.at.x) - half, int(part.at.y) + dy, 2 * half + 1, 1);
            cv::Mat steps[2];
            cv::absdiff(before(row).colRange(1, row.width), before(row).colRange(0, row.width - 1), steps[0]);
            cv::absdiff(after(row).colRange(1, row.width), after(row).colRange(0, row.width - 1), steps[1]);
            double sharpest[2];
            for (int k = 0; k < 2; ++k)
                cv::minMaxLoc(steps[k], nullptr, &sharpest[k]);
            sharp += sharpest[1] >= sharpest[0] / 2 ? 1 : 0;
        }
        return {rows, sharp};
    }

    // A disc of brush 40 at 12 % around `centre` (on the photo), healed on ImageMagick's enlargement
    // of the camera part there.
    void ExpectSkinGrainOnASpot(const cv::Mat& astronaut, cv::Point2d centre);

    // The part's crop around `centre` (on the photo), enlarged by ImageMagick to the camera's size
    // of it and saved as a JPEG, as the window's 24 MP photo is made (its filter reaches a few of
    // the photo's pixels: the crop's edge stays far from the spot); empty when that fails.
    static cv::Mat EnlargedByImageMagick(const CameraPart& part, cv::Point2d centre)
    {
        const cv::Point from(centre - part.at);
        QTemporaryDir dir;
        const QString path = dir.filePath("part.jpg");
        const QString crop = QString("%1x%2+%3+%4").arg(part.photo.cols).arg(part.photo.rows).arg(from.x).arg(from.y);
        const QString size = QString("%1x%2!").arg(part.camera.cols).arg(part.camera.rows);
        if (QProcess::execute("convert", {SAMPLE_PHOTOS_DIR "/astronaut.png", "-crop", crop, "+repage", "-resize", size,
                                          "-quality", "92", path}) != 0)
            return cv::Mat();
        return cv::imread(path.toStdString());
    }

    // The part's camera pixels at `from` of ImageMagick's enlargement of the whole photo to
    // 6000 x 4000, saved as a JPEG: the window's 24 MP photo itself, its pixels a little apart from
    // those of the part's crop enlarged; empty when that fails.
    static cv::Mat WholeEnlargedByImageMagick(const CameraPart& part, cv::Point from)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("part.jpg");
        const QString crop = QString("%1x%2+%3+%4").arg(part.camera.cols).arg(part.camera.rows).arg(from.x).arg(from.y);
        if (QProcess::execute("convert", {SAMPLE_PHOTOS_DIR "/astronaut.png", "-resize", "6000x4000!", "-crop", crop,
                                          "+repage", "-quality", "92", path}) != 0)
            return cv::Mat();
        return cv::imread(path.toStdString());
    }

    // A spot of `radius` at `click` healed on the window's 24 MP photo around the eye below the
    // fringe (`camera`): the disc, the heal, OpenCV's Lab lightness past a blur of a fortieth of
    // the radius after it, the hair as the pixels darker than `dark` before it in a ring a quarter
    // of the radius wide round the disc, and each pixel's distance to that hair.
    struct HealBesideHair
    {
        cv::Mat disc, heal, after, hair, toHair;
    };
    HealBesideHair HealBesideTheHair(const cv::Mat& camera, cv::Point click, int radius, float dark)
    {
        HealBesideHair h;
        h.disc = Disc(camera.size(), click, radius);
        h.heal = Fill(camera, h.disc);
        h.after = SmoothedLightness(h.heal, radius / 40.0);
        h.hair =
            (Disc(camera.size(), click, radius * 5 / 4) & ~h.disc) & (SmoothedLightness(camera, radius / 40.0) < dark);
        cv::distanceTransform(~h.hair, h.toHair, cv::DIST_L2, cv::DIST_MASK_5);
        return h;
    }

    static cv::Mat Disc(cv::Size size, cv::Point centre, int radius)
    {
        cv::Mat disc = cv::Mat::zeros(size, CV_8U);
        cv::circle(disc, centre, radius, cv::Scalar(255), cv::FILLED);
        return disc;
    }

    static double Luma(const cv::Mat& bgr, const cv::Mat& where, bool darkest)
    {
        cv::Mat grey;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        double low = 0, high = 0;
        cv::minMaxLoc(grey, &low, &high, nullptr, nullptr, where);
        return darkest ? low : high;
    }

    // The mean step between neighbouring pixels across the border of `hole`, and the mean step
    // between neighbours in a ring around it.
    static std::pair<double, double> Steps(const cv::Mat& bgr, const cv::Mat& hole)
    {
        cv::Mat grey;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        grey.convertTo(grey, CV_32F);
        cv::Mat ring, inner;
        cv::dilate(hole, ring, cv::getStructuringElement(cv::MORPH_ELLIPSE, {21, 21}));
        cv::dilate(hole, inner, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
        ring &= ~inner;
        double across = 0, beside = 0;
        int acrossCount = 0, besideCount = 0;
        for (int y = 1; y < grey.rows - 1; ++y) {
            for (int x = 1; x < grey.cols - 1; ++x) {
                for (const cv::Point d : {cv::Point(1, 0), cv::Point(0, 1)}) {
                    const cv::Point p(x, y), q = p + d;
                    const float step = std::abs(grey.at<float>(p) - grey.at<float>(q));
                    if ((hole.at<std::uint8_t>(p) != 0) != (hole.at<std::uint8_t>(q) != 0)) {
                        across += step;
                        ++acrossCount;
                    } else if (ring.at<std::uint8_t>(p) && ring.at<std::uint8_t>(q)) {
                        beside += step;
                        ++besideCount;
                    }
                }
            }
        }
        return {across / acrossCount, beside / besideCount};
    }

private:
    static inline std::unique_ptr<std::map<std::pair<double, double>, CameraPart>> cameraParts_;
};

TEST_F(InpaintSpot, ABlemishTakesTheSkinBesideItNotTheEyeThatLooksLikeIt)
{
    const cv::Size size(320, 160);
    cv::Mat photo = Cheek(size);
    const cv::Mat skin = photo.clone();
    // A dark blemish left of the middle; an eye as dark as the blemish, as far right of the middle
    // so that its surroundings have the blemish's tone.
    const cv::Point blemish(100, 80), eye(220, 80);
    cv::circle(photo, blemish, 7, cv::Scalar(60, 70, 110), cv::FILLED);
    cv::ellipse(photo, eye, cv::Size(18, 8), 0, 0, 360, cv::Scalar(235, 235, 235), cv::FILLED);
    cv::circle(photo, eye, 7, cv::Scalar(60, 70, 110), cv::FILLED);
    const cv::Mat selection = Disc(size, blemish, 10);

    const cv::Mat filled = Fill(photo, selection);
    cv::Mat outside;
    cv::absdiff(filled, photo, outside);
    outside.setTo(cv::Scalar::all(0), selection);
    EXPECT_EQ(cv::norm(outside, cv::NORM_INF), 0) << "only the selection changes";

    // Skin came in: nothing of the blemish's or the eye's darkness, nothing of the eye's white.
    cv::Mat ring = Disc(size, blemish, 20);
    ring &= ~Disc(size, blemish, 12);
    EXPECT_GT(Luma(filled, selection, true), Luma(skin, ring, true) - 8) << "nothing dark";
    EXPECT_LT(Luma(filled, selection, false), Luma(skin, ring, false) + 8) << "nothing white";
    const cv::Scalar fillMean = cv::mean(filled, selection), skinMean = cv::mean(skin, ring);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(fillMean[c], skinMean[c], 6.0) << "channel " << c;

    // No step at the border, and the skin's grain inside: no smear.
    const auto [across, beside] = Steps(filled, selection);
    EXPECT_LT(across, 1.5 * beside + 1.0) << "step across the border " << across << ", beside it " << beside;
    cv::Mat grey, detail;
    cv::cvtColor(filled, grey, cv::COLOR_BGR2GRAY);
    cv::Laplacian(grey, detail, CV_32F);
    cv::Mat inside;
    cv::erode(selection, inside, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    EXPECT_GT(cv::mean(cv::abs(detail), inside)[0], 0.5 * cv::mean(cv::abs(detail), ring)[0]) << "grain kept";
}

TEST_F(InpaintSpot, ABlemishOnTheEdgeOfTheLipsKeepsTheEdge)
{
    const cv::Size size(240, 160);
    cv::Mat photo = Cheek(size);
    // The upper lip from row 80 down; a blemish on its edge, over skin and lip alike.
    const int edge = 80;
    cv::rectangle(photo, cv::Rect(0, edge, size.width, 40), cv::Scalar(90, 70, 190), cv::FILLED);
    const cv::Mat lips = photo.clone();
    const cv::Point blemish(120, edge + 2);
    cv::circle(photo, blemish, 7, cv::Scalar(60, 70, 110), cv::FILLED);
    const cv::Mat selection = Disc(size, blemish, 10);

    const cv::Mat filled = Fill(photo, selection);
    // Row by row the fill is what was there before the blemish: skin above the edge, lip below.
    cv::Mat rows = selection.clone();
    rows.rowRange(edge - 1, edge + 1).setTo(0);
    cv::Mat difference;
    cv::absdiff(filled, lips, difference);
    EXPECT_LT(cv::mean(difference, rows)[0] + cv::mean(difference, rows)[1] + cv::mean(difference, rows)[2], 3 * 10.0);
    const auto [across, beside] = Steps(filled, selection);
    EXPECT_LT(across, 1.5 * beside + 2.0) << "step across the border " << across << ", beside it " << beside;
}

// A click on the frame's edge or corner cuts the hole there: the membrane has no border beyond
// the frame and reads nothing past it, and the fill is skin like the skin beside it.
TEST_F(InpaintSpot, ABlemishOnTheFramesEdgeOrCornerHealsFromTheSkinBesideIt)
{
    const cv::Size size(200, 120);
    const cv::Mat skin = Cheek(size);
    const int w = size.width - 1, h = size.height - 1;
    const struct
    {
        const char* where;
        cv::Point centre;
    } cases[] = {{"top", {100, 0}},    {"bottom", {100, h}},  {"left", {0, 60}},       {"right", {w, 60}},
                 {"top left", {0, 0}}, {"top right", {w, 0}}, {"bottom left", {0, h}}, {"bottom right", {w, h}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        cv::Mat photo = skin.clone();
        cv::circle(photo, c.centre, 6, cv::Scalar(60, 70, 110), cv::FILLED);
        const cv::Mat selection = Disc(size, c.centre, 9);
        const cv::Mat filled = Fill(photo, selection);
        cv::Mat outside;
        cv::absdiff(filled, photo, outside);
        outside.setTo(cv::Scalar::all(0), selection);
        EXPECT_EQ(cv::norm(outside, cv::NORM_INF), 0) << "only the selection changes";
        cv::Mat ring = Disc(size, c.centre, 20);
        ring &= ~Disc(size, c.centre, 10);
        const cv::Scalar fillMean = cv::mean(filled, selection), skinMean = cv::mean(skin, ring);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(fillMean[ch], skinMean[ch], 6.0) << "channel " << ch;
        EXPECT_GT(Luma(filled, selection, true), Luma(skin, ring, true) - 12) << "nothing dark";
        EXPECT_LT(Luma(filled, selection, false), Luma(skin, ring, false) + 12) << "nothing bright";
    }
}

// A blemish at the hairline, on the astronaut's temple and under her fringe, at the photo's size
// and on a camera photo's scale (a crop of the face scaled as a 24-megapixel copy scales it):
// the disc's skin side is healed from skin, with none of the hair's dark colours, which lie below
// the darkest of the skin around it. The two surfaces are told apart by OpenCV's k-means of the
// ring around the disc, the skin side by the photo's own pixels under the disc.
TEST_F(InpaintSpot, ABlemishAcrossTheHairlineHealsItsSkinFromSkin)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    constexpr double kCamera = 6000.0 / 512.0;
    const struct
    {
        const char* where;
        cv::Point centre; // on the photo
        int radius;
        double scale;
    } cases[] = {{"temple, brush 29", {186, 95}, 14, 1.0},
                 {"temple lower, brush 21", {184, 105}, 10, 1.0},
                 {"under the fringe, brush 29", {225, 78}, 14, 1.0},
                 {"under the fringe on a camera photo, brush 329", {225, 78}, 14, kCamera}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The face around the disc, as far as the heal searches.
        const cv::Rect crop = cv::Rect(c.centre - cv::Point(100, 100), cv::Size(201, 201)) &
                              cv::Rect(0, 0, astronaut.cols, astronaut.rows);
        cv::Mat photo = astronaut;
        cv::Point centre = c.centre;
        int radius = c.radius;
        if (c.scale != 1.0) {
            cv::resize(astronaut(crop), photo, cv::Size(), c.scale, c.scale, cv::INTER_CUBIC);
            centre = cv::Point(cv::Point2d(c.centre - crop.tl()) * c.scale);
            radius = int(c.radius * c.scale);
        }
        const cv::Mat hole = Disc(photo.size(), centre, radius);
        const cv::Mat filled = Fill(photo, hole);

        // The ring as wide as the disc's radius, in two surfaces; skin is the lighter one.
        cv::Mat ring = Disc(photo.size(), centre, 2 * radius);
        ring &= ~hole;
        std::vector<cv::Point> ringPoints, holePoints;
        cv::findNonZero(ring, ringPoints);
        cv::findNonZero(hole, holePoints);
        const auto luma = [](const cv::Vec3b& v) {
            return 0.114 * v[0] + 0.587 * v[1] + 0.299 * v[2];
        };
        cv::Mat samples(int(ringPoints.size()), 3, CV_32F), labels(int(ringPoints.size()), 1, CV_32S);
        std::vector<double> lumas;
        for (const cv::Point& p : ringPoints)
            lumas.push_back(luma(photo.at<cv::Vec3b>(p)));
        std::vector<double> sorted = lumas;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        const double median = sorted[sorted.size() / 2];
        for (int i = 0; i < samples.rows; ++i) {
            const cv::Vec3b v = photo.at<cv::Vec3b>(ringPoints[std::size_t(i)]);
            for (int ch = 0; ch < 3; ++ch)
                samples.at<float>(i, ch) = v[ch];
            labels.at<int>(i) = lumas[std::size_t(i)] > median ? 1 : 0;
        }
        cv::Mat centres;
        cv::kmeans(samples, 2, labels, cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 0.1), 1,
                   cv::KMEANS_USE_INITIAL_LABELS, centres);
        const auto centreLuma = [&](int k) {
            return 0.114 * centres.at<float>(k, 0) + 0.587 * centres.at<float>(k, 1) + 0.299 * centres.at<float>(k, 2);
        };
        const int skin = centreLuma(1) > centreLuma(0) ? 1 : 0;
        std::vector<double> skinLumas;
        for (int i = 0; i < labels.rows; ++i)
            if (labels.at<int>(i) == skin)
                skinLumas.push_back(lumas[std::size_t(i)]);
        std::sort(skinLumas.begin(), skinLumas.end());
        const double darkestSkin = skinLumas[skinLumas.size() / 50] - 8;

        // The disc's skin side: where the photo under it, smoothed, is nearer the skin's tone,
        // a few pixels in from where it meets the hair.
        cv::Mat smooth;
        cv::GaussianBlur(photo, smooth, cv::Size(0, 0), 1.5 * c.scale);
        cv::Mat skinSide = cv::Mat::zeros(photo.size(), CV_8U);
        for (const cv::Point& p : holePoints) {
            const cv::Vec3b v = smooth.at<cv::Vec3b>(p);
            const cv::Vec3f colour(v[0], v[1], v[2]);
            if (cv::norm(colour - cv::Vec3f(centres.row(skin))) < cv::norm(colour - cv::Vec3f(centres.row(1 - skin))))
                skinSide.at<std::uint8_t>(p) = 255;
        }
        const int in = std::max(2, radius / 7);
        cv::erode(skinSide, skinSide, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * in + 1, 2 * in + 1}));
        std::vector<cv::Point> skinPoints;
        cv::findNonZero(skinSide, skinPoints);
        ASSERT_GT(skinPoints.size(), holePoints.size() / 8) << "the disc lies over skin";
        std::size_t dark = 0;
        for (const cv::Point& p : skinPoints)
            dark += luma(filled.at<cv::Vec3b>(p)) < darkestSkin ? 1 : 0;
        EXPECT_LE(dark, skinPoints.size() * 3 / 100) << dark << " of " << skinPoints.size() << " skin pixels dark";
    }
}
// A spot where the jaw meets hair and background, and one on the cheek beside the mouth, on the
// photo and on a camera photo (the astronaut scaled to 6000 x 4000 as a 24-megapixel copy scales
// her, a crop around the disc as far as the heal searches). The photo has no blemish there, so
// the heal's smooth layer should stay near the photo's own: no teeth, eye or hair brought in, the
// jaw's outline and the background where they were. Measured on both blurred by a tenth of the
// radius.
TEST_F(InpaintSpot, ASpotBringsInNothingForeign)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    constexpr double kCameraX = 6000.0 / 512, kCameraY = 4000.0 / 512;
    const struct
    {
        const char* where;
        cv::Point2d centre; // on the photo
        int radius;         // on the scaled photo
        double fx, fy;      // the photo's scale
        double most;        // share of the disc that may lie far from the photo
        int down = 0;       // the radius down, when the spot is not round
    } cases[] = {{"cheek beside the mouth on a camera photo, brush 201", {205, 118}, 100, kCameraX, kCameraY, 0.05},
                 // Three surfaces: their meeting point still moves within the disc.
                 {"jaw, hair and background on a camera photo, brush 331", {271, 134}, 165, kCameraX, kCameraY, 0.35},
                 {"cheek beside the mouth, brush 17", {205, 118}, 8, 1, 1, 0.05},
                 {"jaw, hair and background, brush 29", {271, 134}, 14, 1, 1, 0.35},
                 // A camera photo's brush-124 disc as the photo has it, its top on the lower lid:
                 // the eye above is not copied below it.
                 {"cheek below the eye, a camera photo's spot on the photo", {205, 118}, 11, 1, 1, 0.1, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Point centre(int(c.centre.x * c.fx), int(c.centre.y * c.fy));
        const cv::Rect crop = cv::Rect(cv::Point(int(c.centre.x - 70), int(c.centre.y - 70)), cv::Size(140, 140)) &
                              cv::Rect(0, 0, astronaut.cols, astronaut.rows);
        cv::Mat photo;
        cv::resize(astronaut(crop), photo, cv::Size(), c.fx, c.fy, cv::INTER_CUBIC);
        const cv::Point at = centre - cv::Point(int(crop.x * c.fx), int(crop.y * c.fy));
        cv::Mat hole = Disc(photo.size(), at, c.radius);
        if (c.down) {
            hole.setTo(0);
            cv::ellipse(hole, at, cv::Size(c.radius, c.down), 0, 0, 360, cv::Scalar(255), cv::FILLED);
        }
        const cv::Mat filled = Fill(photo, hole);
        cv::Mat before, after, difference;
        cv::GaussianBlur(photo, before, cv::Size(0, 0), c.radius / 10.0);
        cv::GaussianBlur(filled, after, cv::Size(0, 0), c.radius / 10.0);
        cv::absdiff(before, after, difference);
        cv::Mat far;
        cv::transform(difference, far, cv::Matx13f(1, 1, 1));
        const double share = double(cv::countNonZero((far > 3 * 30) & hole)) / cv::countNonZero(hole);
        EXPECT_LT(share, c.most) << share * 100 << " % of the disc lies far from the photo's own";
    }
}
// A spot over the smile fold on a camera photo (the astronaut scaled to 6000 x 4000, a crop
// around the disc as far as the heal searches), with no blemish there: the fold runs on through
// the disc in its own place. Row by row across the disc's middle, the darkest point of the photo
// blurred past its grain is the fold's place; after the heal it lies near where it was, and the
// fold is still darker than the skin beside it by a good share of its own depth.
TEST_F(InpaintSpot, TheSmileFoldCarriesOnThroughASpotOnACameraPhoto)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const double fx = 6000.0 / 512, fy = 4000.0 / 512;
    constexpr int kRadius = 60; // brush 121
    const struct
    {
        const char* where;
        cv::Point2d centre; // on the photo
    } cases[] = {{"the fold's middle", {203.5, 131.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Rect crop(cv::Point(int(c.centre.x - 50), int(c.centre.y - 50)), cv::Size(100, 100));
        cv::Mat photo;
        cv::resize(astronaut(crop), photo, cv::Size(), fx, fy, cv::INTER_CUBIC);
        const cv::Point at((c.centre.x - crop.x) * fx, (c.centre.y - crop.y) * fy);
        const cv::Mat filled = Fill(photo, Disc(photo.size(), at, kRadius));
        cv::Mat before, after;
        cv::cvtColor(photo, before, cv::COLOR_BGR2GRAY);
        cv::cvtColor(filled, after, cv::COLOR_BGR2GRAY);
        cv::GaussianBlur(before, before, cv::Size(0, 0), kRadius / 10.0);
        cv::GaussianBlur(after, after, cv::Size(0, 0), kRadius / 10.0);
        int rows = 0, inPlace = 0, kept = 0;
        for (int dy = -kRadius / 2; dy <= kRadius / 2; dy += kRadius / 10, ++rows) {
            const int half = int(std::sqrt(double(kRadius * kRadius - dy * dy)));
            const cv::Rect row(at.x - half, at.y + dy, 2 * half, 1);
            double darkest[2], lightest[2];
            cv::Point place[2];
            cv::minMaxLoc(before(row), &darkest[0], &lightest[0], &place[0]);
            cv::minMaxLoc(after(row), &darkest[1], &lightest[1], &place[1]);
            inPlace += std::abs(place[1].x - place[0].x) <= kRadius / 3 ? 1 : 0;
            kept += lightest[1] - darkest[1] >= (lightest[0] - darkest[0]) / 3 ? 1 : 0;
        }
        EXPECT_GE(inPlace, rows * 8 / 10) << inPlace << " of " << rows << " rows have the fold in its place";
        EXPECT_GE(kept, rows * 8 / 10) << kept << " of " << rows << " rows keep the fold";
    }
}

// A spot on a camera photo heals as the same spot does on the photo itself: the astronaut scaled
// to 6000 x 4000 and saved as a JPEG, as a camera photo is made from her, a disc of the radius a
// brush of 30 or 50 screen pixels gives at the zoom that shows the whole of it, healed and brought
// back to the photo's size, against the same spot on the photo (the disc as the scaling squeezes
// it). The two heals lie about as near as two heals of the photo do whose clicks are a pixel
// apart, and where the photo's heal keeps the smile fold, the camera photo's keeps it there too.
TEST_F(InpaintSpot, ASpotOnACameraPhotoHealsAsOnThePhoto)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const struct
    {
        const char* where;
        cv::Point2d centre; // on the photo
        int radius;         // on the camera photo
        bool fold;          // the spot lies over the smile fold
    } cases[] = {{"smile fold, brush 30 at 12 %", {203.5, 131.5}, 124, true},
                 {"cheek below the eye, brush 30 at 12 %", {205, 118}, 124, false},
                 {"jaw against hair and background, brush 30 at 12 %", {271, 134}, 124, false},
                 {"smile fold, brush 50 at 15 %", {203.5, 131.5}, 166, true},
                 {"jaw against hair and background, brush 50 at 15 %", {271, 134}, 166, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const CameraPart& part = CameraPartAround(astronaut, c.centre);
        const cv::Mat& photo = part.photo;
        const cv::Point2d at = part.at;
        const double fx = part.fx, fy = part.fy;
        const cv::Mat back = CameraHealBack(part, c.radius);
        const auto spot = [&](cv::Point2d centre) {
            return part.Spot(centre, c.radius);
        };
        const cv::Mat hole = spot(at), heal = Fill(photo, hole);
        // Mean summed RGB difference over `where`, both lightly smoothed past the grain.
        const auto apart = [](const cv::Mat& a, const cv::Mat& b, const cv::Mat& where) {
            cv::Mat sa, sb, d, summed;
            cv::GaussianBlur(a, sa, cv::Size(0, 0), 1.0);
            cv::GaussianBlur(b, sb, cv::Size(0, 0), 1.0);
            cv::absdiff(sa, sb, d);
            cv::transform(d, summed, cv::Matx13f(1, 1, 1));
            return cv::mean(summed, where)[0];
        };
        // How far the photo's heal moves with its click a pixel away, each way.
        double own = 0;
        for (const cv::Point2d by : {cv::Point2d(1, 0), cv::Point2d(-1, 0), cv::Point2d(0, 1), cv::Point2d(0, -1)}) {
            const cv::Mat moved = spot(at + by);
            own = std::max(own, apart(heal, Fill(photo, moved), hole | moved));
        }
        EXPECT_LE(apart(back, heal, hole), 3 * own + 8) << "the photo's own heals lie " << own << " apart";
        if (!c.fold)
            continue;
        // The fold, row by row, as the darkest point of the spot's row smoothed past the grain;
        // kept where it is still darker than the skin beside it by a third of its depth.
        cv::Mat greys[3];
        for (int k = 0; k < 3; ++k) {
            cv::cvtColor(std::vector<cv::Mat>{photo, heal, back}[std::size_t(k)], greys[k], cv::COLOR_BGR2GRAY);
            cv::GaussianBlur(greys[k], greys[k], cv::Size(0, 0), 1.5);
        }
        const int half = int(c.radius / fx), rise = int(c.radius / fy);
        for (int dy = -rise / 2; dy <= rise / 2; ++dy) {
            const cv::Rect row(cvRound(at.x) - half, cvRound(at.y) + dy, 2 * half + 1, 1);
            double darkest[3], lightest[3];
            cv::Point place[3];
            for (int k = 0; k < 3; ++k)
                cv::minMaxLoc(greys[k](row), &darkest[k], &lightest[k], &place[k]);
            if (lightest[1] - darkest[1] < (lightest[0] - darkest[0]) / 3)
                continue;
            EXPECT_LE(std::abs(place[2].x - place[1].x), half / 3) << "the fold moved in row " << dy;
            EXPECT_GE(lightest[2] - darkest[2], (lightest[1] - darkest[1]) / 3) << "the fold was lost in row " << dy;
        }
    }
}

// A spot on the jaw where hair and background meet past it, on the photo at the brush the window
// gives at its zoom (30 screen pixels at 91 %) and on a camera photo (brought back to the photo's
// size): the jaw's outline runs on through the spot as an edge, not a smear of skin into
// background. Row by row across the spot's middle, the sharpest step of the heal smoothed past
// its grain is at least half the photo's own.
TEST_F(InpaintSpot, TheJawsOutlineRunsOnThroughASpotWhereHairAndBackgroundMeet)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const cv::Point2d jaw(271, 134);
    const CameraPart& part = CameraPartAround(astronaut, jaw);
    const BrushClick cases[] = {{"the photo, brush 30 at 91 %", 15, false},
                                {"a camera photo, brush 30 at 12 %", 124, true},
                                {"a camera photo, brush 50 at 15 %", 166, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Mat heal = HealOf(part, c);
        const int across = c.camera ? int(c.radius / part.fx) : c.radius;
        const int down = c.camera ? int(c.radius / part.fy) : c.radius;
        const auto [rows, sharp] = EdgeRows(part, heal, across, down, down / 2);
        EXPECT_GE(sharp, rows * 3 / 4) << sharp << " of " << rows << " rows keep an edge";
    }
}

// A large disc over the face's edge where her hair, the background and her skin meet, on the
// photo at the brush the window gives at its zoom (45 screen pixels at 91 %) and on a camera
// photo (40 at 12 %, brought back to the photo's size). The photo has no blemish there: the edge
// is carried through, each side keeps its own surface. Each pixel is told by the nearest of the
// three surfaces' colours in CIE Lab (OpenCV's), taken on the photo away from the disc, both
// images smoothed past the grain; well inside each side, three quarters of the heal's pixels are
// of the photo's surface, and in two thirds of the rows the sharpest step is at least half the
// photo's.
TEST_F(InpaintSpot, TheFacesEdgeRunsOnThroughALargeSpotWhereHairAndBackgroundMeet)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const cv::Point2d edge(182, 120);
    const CameraPart& part = CameraPartAround(astronaut, edge);
    const BrushClick cases[] = {{"the photo, brush 45 at 91 %", 24, false},
                                {"a camera photo, brush 40 at 12 %", 166, true}};
    // The skin below the eye, the background left of the face and the hair above the ear.
    const cv::Point2d surfaces[] = {{205, 118}, {150, 128}, {170, 95}};
    const char* const names[] = {"skin", "background", "hair"};
    cv::Mat photoLab;
    const auto lab = [](const cv::Mat& bgr, cv::Mat& out) {
        cv::Mat smooth;
        cv::GaussianBlur(bgr, smooth, cv::Size(0, 0), 1.0);
        smooth.convertTo(smooth, CV_32FC3, 1.0 / 255.0);
        cv::cvtColor(smooth, out, cv::COLOR_BGR2Lab);
    };
    lab(part.photo, photoLab);
    cv::Vec3f tones[3];
    for (int k = 0; k < 3; ++k) {
        const cv::Point at(surfaces[k] - edge + part.at);
        const cv::Scalar mean = cv::mean(photoLab(cv::Rect(at - cv::Point(2, 2), cv::Size(5, 5))));
        tones[k] = cv::Vec3f(float(mean[0]), float(mean[1]), float(mean[2]));
    }
    const auto surfaceOf = [&](const cv::Vec3f& v) {
        int nearest = 0;
        for (int k = 1; k < 3; ++k)
            if (cv::norm(v - tones[k]) < cv::norm(v - tones[nearest]))
                nearest = k;
        return nearest;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Mat hole =
            c.camera ? part.Spot(part.at, c.radius) : Disc(part.photo.size(), cv::Point(part.at), c.radius);
        const cv::Mat heal = HealOf(part, c);
        cv::Mat healLab;
        lab(heal, healLab);
        // Each surface's pixels in the disc, a few pixels in from where it meets another.
        cv::Mat sides[3];
        for (cv::Mat& side : sides)
            side = cv::Mat::zeros(hole.size(), CV_8U);
        std::vector<cv::Point> inside;
        cv::findNonZero(hole, inside);
        for (const cv::Point& p : inside)
            sides[surfaceOf(photoLab.at<cv::Vec3f>(p))].at<std::uint8_t>(p) = 255;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(names[k]);
            cv::erode(sides[k], sides[k], cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
            std::vector<cv::Point> points;
            cv::findNonZero(sides[k], points);
            if (points.size() < inside.size() / 20)
                continue;
            std::size_t kept = 0;
            for (const cv::Point& p : points)
                kept += surfaceOf(healLab.at<cv::Vec3f>(p)) == k ? 1 : 0;
            EXPECT_GE(kept, points.size() * 3 / 4) << kept << " of " << points.size() << " pixels kept";
        }
        // The edge, row by row across the disc.
        const int across = c.camera ? int(c.radius / part.fx) : c.radius;
        const int down = c.camera ? int(c.radius / part.fy) : c.radius;
        const auto [rows, sharp] = EdgeRows(part, heal, across, down, down * 3 / 4);
        EXPECT_GE(sharp, rows * 2 / 3) << sharp << " of " << rows << " rows keep an edge";
    }
}

// A disc across a straight diagonal edge between two surfaces (a light wall above right, a dark
// wing below left, both with grain), its centre off the edge: the edge runs on straight through
// it. Row by row, where the smoothed heal crosses the two tones' middle lies within 1.5 px of the
// true line, with no step from one row to the next past 2 px (a staircase of the fill's cells).
TEST_F(InpaintSpot, ADiagonalEdgeBetweenTwoSurfacesRunsOnStraightThroughASpot)
{
    // Small enough against the frame to be healed as a spot.
    const cv::Size size(400, 400);
    const struct
    {
        const char* where;
        cv::Point centre;
        int radius;
        double slope; // x per row of the edge
    } cases[] = {{"off the edge, gentle", {200, 200}, 40, 0.8},
                 {"off the edge, steep", {204, 196}, 40, 0.35},
                 {"a small disc", {198, 200}, 16, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The edge passes 6 px left of the centre, a pixel soft.
        const auto lineAt = [&](double y) {
            return c.centre.x - 6.0 + c.slope * (y - c.centre.y);
        };
        cv::Mat grain(size, CV_32FC3);
        cv::RNG rng(0x3d9e);
        rng.fill(grain, cv::RNG::NORMAL, 0.0, 4.0);
        cv::Mat photo(size, CV_8UC3);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const double wall = std::clamp((x - lineAt(y)) / std::hypot(1.0, c.slope) + 0.5, 0.0, 1.0);
                const cv::Vec3f g = grain.at<cv::Vec3f>(y, x);
                for (int ch = 0; ch < 3; ++ch)
                    photo.at<cv::Vec3b>(y, x)[ch] =
                        cv::saturate_cast<std::uint8_t>(60 + (200 - 60) * wall + 10 * ch * wall + g[ch]);
            }
        const cv::Mat heal = Fill(photo, Disc(size, c.centre, c.radius));
        cv::Mat grey;
        cv::cvtColor(heal, grey, cv::COLOR_BGR2GRAY);
        grey.convertTo(grey, CV_32F);
        cv::GaussianBlur(grey, grey, cv::Size(0, 0), 1.2);
        const float middle =
            0.5f * (cv::mean(grey(cv::Rect(380, 0, 20, 20)))[0] + cv::mean(grey(cv::Rect(0, 380, 20, 20)))[0]);
        double worst = 0, worstStep = 0, last = std::nan("");
        for (int y = c.centre.y - c.radius + 3; y <= c.centre.y + c.radius - 3; ++y) {
            // The crossing nearest the true line.
            const double truth = lineAt(y);
            double found = std::nan("");
            for (int x = std::max(1, int(truth) - 15); x < std::min(size.width, int(truth) + 16); ++x) {
                const float a = grey.at<float>(y, x - 1), b = grey.at<float>(y, x);
                if ((a - middle) * (b - middle) > 0 || a == b)
                    continue;
                const double at = x - 1 + (middle - a) / (b - a);
                if (std::isnan(found) || std::abs(at - truth) < std::abs(found - truth))
                    found = at;
            }
            ASSERT_FALSE(std::isnan(found)) << "no edge on row " << y;
            worst = std::max(worst, std::abs(found - truth));
            if (!std::isnan(last))
                worstStep = std::max(worstStep, std::abs(found - last));
            last = found;
        }
        EXPECT_LE(worst, 1.5) << "farthest from the line";
        EXPECT_LE(worstStep, 2.0) << "largest step between rows";
    }
}

// A disc over a point where three surfaces meet (dark hair, skin, a pale wall, each with grain, a
// pixel soft where they meet), the point off the disc's centre: the three lines run on straight
// through the disc to where they meet, no block or right angle. Each pixel of the smoothed heal is
// told by the nearest of the three tones; every one farther than 2 px from the true lines is of
// the surface the photo has there.
TEST_F(InpaintSpot, ThreeSurfacesMeetingInASpotKeepTheirLinesThroughIt)
{
    const cv::Size size(400, 400);
    const cv::Vec3f tones[3] = {{45, 40, 38}, {120, 150, 205}, {215, 222, 224}};
    const struct
    {
        const char* where;
        cv::Point centre;
        int radius;
        cv::Point2d meet;
        double angles[3]; // of the lines from where they meet, degrees, y down; surface k lies
                          // from line k to line k + 1
    } cases[] = {{"a Y off the centre", {200, 200}, 40, {208, 192}, {-80, 40, 160}},
                 {"a T", {200, 200}, 40, {194, 188}, {0, 90, 180}},
                 {"a small disc", {200, 200}, 16, {202, 197}, {-70, 50, 170}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        cv::Point2d ways[3];
        for (int k = 0; k < 3; ++k)
            ways[k] = {std::cos(c.angles[k] * CV_PI / 180), std::sin(c.angles[k] * CV_PI / 180)};
        // The surface at a point by its angle round where they meet, and how far it lies from the
        // nearest line.
        const auto surfaceAt = [&](cv::Point2d p) {
            const cv::Point2d d = p - c.meet;
            double angle = std::atan2(d.y, d.x) * 180 / CV_PI;
            int k = 2;
            for (int j = 0; j < 3; ++j) {
                const double from = c.angles[j], to = c.angles[(j + 1) % 3] + (j == 2 ? 360 : 0);
                const double a = angle < from ? angle + 360 : angle;
                if (a >= from && a < to)
                    k = j;
            }
            double nearest = std::hypot(d.x, d.y);
            for (const cv::Point2d& w : ways) {
                const double along = d.dot(w);
                if (along > 0)
                    nearest = std::min(nearest, std::abs(d.x * w.y - d.y * w.x));
            }
            return std::make_pair(k, nearest);
        };
        cv::Mat grain(size, CV_32FC3);
        cv::RNG rng(0x7a11);
        rng.fill(grain, cv::RNG::NORMAL, 0.0, 4.0);
        cv::Mat photo(size, CV_32FC3);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                photo.at<cv::Vec3f>(y, x) = tones[surfaceAt({double(x), double(y)}).first] + grain.at<cv::Vec3f>(y, x);
        cv::blur(photo, photo, cv::Size(3, 3));
        photo.convertTo(photo, CV_8UC3);
        const cv::Mat hole = Disc(size, c.centre, c.radius);
        cv::Mat heal = Fill(photo, hole);
        heal.convertTo(heal, CV_32FC3);
        cv::GaussianBlur(heal, heal, cv::Size(0, 0), 1.2);
        std::vector<cv::Point> inside;
        cv::findNonZero(hole, inside);
        int far = 0, wrong = 0;
        for (const cv::Point& p : inside) {
            const auto [truth, apart] = surfaceAt(cv::Point2d(p));
            if (apart <= 2.0)
                continue;
            ++far;
            int nearest = 0;
            for (int k = 1; k < 3; ++k)
                if (cv::norm(heal.at<cv::Vec3f>(p) - tones[k]) < cv::norm(heal.at<cv::Vec3f>(p) - tones[nearest]))
                    nearest = k;
            wrong += nearest != truth ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0) << "of " << far << " pixels off the lines";
    }
}

// A large spot over her left eye, healed from grain on a layer drawn across it, meets the photo
// along its whole outline: the mean step between neighbours across the border lies near the
// step between neighbours just outside it (a piece held to the ring's tone alone left a line of
// 6.6 units all round on the camera photo, against 1.0 beside it).
TEST_F(InpaintSpot, ALargeSpotOverTheEyeMeetsThePhotoWithoutALineAlongItsOutline)
{
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const cv::Point2d eye(252, 123.5);
    const CameraPart& part = CameraPartAround(astronaut, eye);
    const struct
    {
        const char* where;
        bool camera;
        int radius;
    } cases[] = {{"the photo, brush 50 at 100 %", false, 25}, {"the camera photo, brush 50 at 12 %", true, 208}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Mat& photo = c.camera ? part.camera : part.photo;
        const cv::Point centre = c.camera ? part.onCamera : cv::Point(part.at);
        const cv::Mat hole = Disc(photo.size(), centre, c.radius);
        const cv::Mat heal = c.camera ? CameraHeal(part, c.radius) : Fill(photo, hole);
        const auto [across, beside] = Steps(heal, hole);
        EXPECT_LT(across, 1.5 * beside + 2.0) << "step across the border " << across << ", beside it " << beside;
    }
}

// A large spot (brush 40 at 12 %) on the camera photo as ImageMagick enlarges the photo (the
// window's 24 MP JPEG is made so), at its own size: its skin takes the grain of skin. No more of
// it than of the skin around the spot has fine detail past the skin's own 95th percentile there;
// a smooth background's or a hair edge's grain brought in stands out so, as pale blotches and
// lines, and so do the lines of a fold or teeth.
TEST_F(InpaintSpot, ALargeSpotTakesTheGrainOfSkinOnItsSkin)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const struct
    {
        const char* where;
        cv::Point2d centre; // on the photo
    } cases[] = {{"over the face's edge, hair and background", {182, 120}},
                 // Its ring crosses the fold and the nostril's shadow; the other cheek's fold and
                 // the teeth beside it lie within reach.
                 {"on the cheek beside her left smile fold", {239.5, 127.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ExpectSkinGrainOnASpot(astronaut, c.centre);
    }
}

void InpaintSpot::ExpectSkinGrainOnASpot(const cv::Mat& astronaut, cv::Point2d edge)
{
    const CameraPart& part = CameraPartAround(astronaut, edge);
    constexpr int kRadius = 166; // brush 40 at 12 %
    const cv::Mat camera = EnlargedByImageMagick(part, edge);
    ASSERT_EQ(camera.size(), part.camera.size());
    const cv::Mat disc = Disc(camera.size(), part.onCamera, kRadius);
    const cv::Mat heal = Fill(camera, disc);

    // Skin: light (by Lab's lightness, OpenCV's) and warm (red well above blue), a little in from
    // where it meets the rest.
    cv::Mat lab, skin(camera.size(), CV_8U);
    cv::cvtColor(camera, lab, cv::COLOR_BGR2Lab);
    for (int y = 0; y < camera.rows; ++y)
        for (int x = 0; x < camera.cols; ++x) {
            const cv::Vec3b v = camera.at<cv::Vec3b>(y, x);
            skin.at<std::uint8_t>(y, x) = lab.at<cv::Vec3b>(y, x)[0] > 150 && v[2] - v[0] > 40 ? 255 : 0;
        }
    cv::erode(skin, skin, cv::getStructuringElement(cv::MORPH_ELLIPSE, {21, 21}));
    const cv::Mat around = skin & Disc(camera.size(), part.onCamera, 2 * kRadius) & ~disc;
    const auto detail = [](const cv::Mat& bgr, const cv::Mat& where) {
        cv::Mat grey, smooth;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        grey.convertTo(grey, CV_32F);
        cv::GaussianBlur(grey, smooth, cv::Size(0, 0), kRadius / 40.0);
        const cv::Mat strength = cv::abs(grey - smooth);
        std::vector<float> values;
        for (int y = 0; y < where.rows; ++y)
            for (int x = 0; x < where.cols; ++x)
                if (where.at<std::uint8_t>(y, x))
                    values.push_back(strength.at<float>(y, x));
        std::sort(values.begin(), values.end());
        return values;
    };
    const std::vector<float> skinAround = detail(camera, around), healed = detail(heal, skin & disc);
    ASSERT_GT(skinAround.size(), std::size_t(1000));
    ASSERT_GT(healed.size(), std::size_t(1000)) << "the spot lies over skin";
    const float usual = skinAround[skinAround.size() * 95 / 100];
    const double past =
        double(healed.end() - std::upper_bound(healed.begin(), healed.end(), usual)) / double(healed.size());
    EXPECT_LE(past, 0.05) << past * 100 << " % of the skin side has detail past the skin's 95th percentile";
}

// A large spot (brush 50 at 12 %) below and beside her left eye on ImageMagick's enlargement of
// the photo, its disc over the eye, the temple's shade and, at its far edge, the hair: skin is
// healed from the skin around, the hair stays at the ring's hair side. In OpenCV's Lab, both
// smoothed past the grain, hair-like is darker than the ring's skin's 15th percentile; away from
// the ring's hair, a twentieth of the heal at most is so dark (the hair-coloured patch: 9 %).
TEST_F(InpaintSpot, ALargeSpotBesideTheEyeHealsSkinWithoutHair)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const cv::Point2d eye(252, 123.5);
    const CameraPart& part = CameraPartAround(astronaut, eye);
    constexpr int kRadius = 207; // brush 50 at 12 %
    const cv::Mat camera = EnlargedByImageMagick(part, eye);
    ASSERT_EQ(camera.size(), part.camera.size());
    const cv::Mat disc = Disc(camera.size(), part.onCamera, kRadius);
    const cv::Mat heal = Fill(camera, disc);
    const cv::Mat before = SmoothedLightness(camera, kRadius / 40.0), after = SmoothedLightness(heal, kRadius / 40.0);
    // The ring, a quarter of the radius wide; its hair the darkest, as dark as the hair well
    // past it, and its skin the rest.
    const cv::Mat ring = Disc(camera.size(), part.onCamera, kRadius * 5 / 4) & ~disc;
    constexpr float kHair = 35.0f;
    const cv::Mat hair = ring & (before < kHair), skin = ring & ~hair;
    ASSERT_GT(cv::countNonZero(hair), 0) << "the ring reaches the hair";
    std::vector<float> skinLightness;
    for (int y = 0; y < skin.rows; ++y)
        for (int x = 0; x < skin.cols; ++x)
            if (skin.at<std::uint8_t>(y, x))
                skinLightness.push_back(before.at<float>(y, x));
    std::sort(skinLightness.begin(), skinLightness.end());
    const float bar = skinLightness[skinLightness.size() * 15 / 100];
    // The disc away from the ring's hair.
    cv::Mat toHair;
    cv::distanceTransform(~hair, toHair, cv::DIST_L2, cv::DIST_MASK_5);
    const cv::Mat skinSide = disc & (toHair > kRadius / 3.0f);
    const int all = cv::countNonZero(skinSide);
    const double dark = double(cv::countNonZero(skinSide & (after < bar))) / all;
    EXPECT_LE(dark, 0.05) << dark * 100 << " % of the disc's skin side is darker than the skin's 15th percentile, "
                          << bar;
}

// The same spot on the window's 24 MP photo itself (ImageMagick's enlargement of the whole photo,
// the lead's click): the ring there holds the brow, the lashes and the hairline, and a piece with
// the mouth's teeth in it passed for no busier than it. No teeth come in. Of OpenCV's Lab lightness
// between a blur of 1.5 px and one of 6 px (a tooth's edges and gaps, a pore), the ring's skin
// strays by a typical sigma its median distance tells (its brow and lashes do not raise it); a
// three-sigma pixel is rare in skin, and the copied teeth make 1.3 % of the disc. The disc keeps
// skin's grain: its sigma is at least a third of the ring's (a bland piece made it a fifth,
// airbrushed). No eyelid is drawn in at its top left, where the lid's crease crosses the ring: of
// the lightness between a blur of 3 px and one of 12 px, nothing in the disc's upper left quarter,
// 4 to 60 px in from its edge, lies more than 3 units below (the lid drawn in: 4).
TEST_F(InpaintSpot, ALargeSpotBesideTheEyeOnTheWholeCameraPhotoKeepsTheSkinsGrainWithoutTeethOrLid)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    const cv::Mat astronaut = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(astronaut.empty());
    const cv::Point2d eye(252, 123.5);
    const CameraPart& part = CameraPartAround(astronaut, eye);
    constexpr int kRadius = 208; // brush 50 at 12 %
    // The part's place on the 24 MP photo, and the click there.
    const cv::Point from(cvRound((eye.x - part.at.x) * part.fx), cvRound((eye.y - part.at.y) * part.fy));
    const cv::Point click = cv::Point(2950, 963) - from;
    const cv::Mat camera = WholeEnlargedByImageMagick(part, from);
    ASSERT_EQ(camera.size(), part.camera.size());
    const cv::Mat disc = Disc(camera.size(), click, kRadius);
    const cv::Mat heal = Fill(camera, disc);
    const auto detail = [](const cv::Mat& bgr, double fineBlur, double coarseBlur) {
        cv::Mat lab, channels[3], fine, coarse;
        bgr.convertTo(lab, CV_32FC3, 1.0 / 255.0);
        cv::cvtColor(lab, lab, cv::COLOR_BGR2Lab);
        cv::split(lab, channels);
        cv::GaussianBlur(channels[0], fine, cv::Size(0, 0), fineBlur);
        cv::GaussianBlur(channels[0], coarse, cv::Size(0, 0), coarseBlur);
        return cv::Mat(fine - coarse);
    };
    const cv::Mat before = detail(camera, 1.5, 6.0), after = detail(heal, 1.5, 6.0);
    const cv::Mat ring = Disc(camera.size(), click, kRadius * 5 / 4) & ~disc;
    // The median of `of` where `where` is set, and the sigma its median distance tells.
    const auto middleAndSigma = [](const cv::Mat& of, const cv::Mat& where) {
        std::vector<float> values;
        for (int y = 0; y < where.rows; ++y)
            for (int x = 0; x < where.cols; ++x)
                if (where.at<std::uint8_t>(y, x))
                    values.push_back(of.at<float>(y, x));
        const auto median = [&values] {
            std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
            return values[values.size() / 2];
        };
        const float middle = median();
        for (float& v : values)
            v = std::abs(v - middle);
        return std::make_pair(middle, 1.4826f * median());
    };
    const auto [middle, sigma] = middleAndSigma(before, ring);
    const cv::Mat strays = disc & (cv::abs(after - middle) > 3 * sigma);
    const double share = double(cv::countNonZero(strays)) / cv::countNonZero(disc);
    EXPECT_LE(share, 0.005) << share * 100 << " % of the disc has detail past three times the skin's sigma, " << sigma;
    const float healedSigma = middleAndSigma(after, disc).second;
    EXPECT_GE(healedSigma, sigma / 3) << "the disc's grain, " << healedSigma << ", against the ring's " << sigma;
    cv::Mat lidSide = Disc(camera.size(), click, kRadius - 4) & ~Disc(camera.size(), click, kRadius - 60);
    lidSide(cv::Rect(click.x, 0, lidSide.cols - click.x, lidSide.rows)) = 0;
    lidSide(cv::Rect(0, click.y, lidSide.cols, lidSide.rows - click.y)) = 0;
    double darkest = 0;
    cv::minMaxLoc(detail(heal, 3.0, 12.0), &darkest, nullptr, nullptr, nullptr, lidSide);
    EXPECT_GE(darkest, -3.0) << "a line drawn in at the disc's upper left";
    // The disc's half that faces the lit cheek (its left) takes that side's tone: its band 0.7 to
    // 0.95 of the radius in lies within a few units of the ring's band 1.05 to 1.3 out, channel by
    // channel (9 to 11 units darker when only chords whose ends were alike carried the cheek's
    // tone in: a darker circle on the cheek).
    cv::Mat leftHalf(camera.size(), CV_8U, cv::Scalar(0));
    leftHalf(cv::Rect(0, 0, click.x, camera.rows)) = 255;
    const cv::Mat inner =
        Disc(camera.size(), click, kRadius * 95 / 100) & ~Disc(camera.size(), click, kRadius * 7 / 10);
    const cv::Mat outer =
        Disc(camera.size(), click, kRadius * 13 / 10) & ~Disc(camera.size(), click, kRadius * 105 / 100);
    const cv::Scalar inside = cv::mean(heal, inner & leftHalf), beside = cv::mean(heal, outer & leftHalf);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(inside[c], beside[c], 7.0) << "channel " << c << " of the disc's side facing the cheek";
    // Its lower left, between the lit cheek and the mouth's corner, keeps that tone too: its band
    // 0.7 to 0.8 of the radius in lies within a few units of its border's band, 1 to 1.1 out, where
    // the photo itself lies 3 above it (12 below when a chord between the shade by the mouth and
    // that under the eye counted as one along a fold: a dark circle there).
    cv::Mat lowerLeft(camera.size(), CV_8U, cv::Scalar(0));
    lowerLeft(cv::Rect(0, click.y, click.x, camera.rows - click.y)) = 255;
    const cv::Mat lowerBand =
        Disc(camera.size(), click, kRadius * 8 / 10) & ~Disc(camera.size(), click, kRadius * 7 / 10) & lowerLeft;
    const cv::Mat border =
        Disc(camera.size(), click, kRadius * 11 / 10) & ~Disc(camera.size(), click, kRadius) & lowerLeft;
    const cv::Scalar low = cv::mean(heal, lowerBand), edge = cv::mean(heal, border);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(low[c], edge[c], 6.0) << "channel " << c << " of the disc's lower left";
}

// Brush 50 at 21 % on the window's 24 MP photo over the smile crease's end and the mouth's corner:
// the disc's edge shows no step the photo lacks. Each pixel of the disc's outermost two is paired
// with the pixel just past the edge along its radius, and their largest channel difference is
// taken; the 95th percentile of those lies within twice the photo's own at the same pairs (a
// straight cut through the mouth's corner and the crease, where the correction of the border's
// last pixels died a pixel in: two and a half times).
TEST_F(InpaintSpot, ALargeSpotOverTheMouthsCornerMeetsThePhotoWithoutAStepAtItsEdge)
{
    const struct
    {
        const char* where;
        cv::Point onWhole;
        int radius;
    } cases[] = {{"the smile crease's end and the mouth's corner", {2289, 1056}, 131}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        constexpr int kAround = 800;
        const std::optional<CameraCrop> cropped = CameraCropAround(c.onWhole, kAround);
        if (!cropped)
            GTEST_SKIP() << "ImageMagick is not installed";
        const auto& [camera, crop, click] = *cropped;
        const cv::Mat heal = Fill(camera, Disc(camera.size(), click, c.radius));
        // The 95th percentile of the steps of `bgr` between the pairs.
        const auto step = [&](const cv::Mat& bgr) {
            std::vector<int> steps;
            for (int y = click.y - c.radius; y <= click.y + c.radius; ++y)
                for (int x = click.x - c.radius; x <= click.x + c.radius; ++x) {
                    const cv::Point2d off(x - click.x, y - click.y);
                    const double r = std::hypot(off.x, off.y);
                    if (r > c.radius || r <= c.radius - 2)
                        continue;
                    const cv::Point past(click.x + cvRound(off.x * (c.radius + 1) / r),
                                         click.y + cvRound(off.y * (c.radius + 1) / r));
                    const cv::Vec3b a = bgr.at<cv::Vec3b>(y, x), b = bgr.at<cv::Vec3b>(past);
                    steps.push_back(std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}));
                }
            std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 95 / 100), steps.end());
            return steps[steps.size() * 95 / 100];
        };
        const int own = step(camera), healed = step(heal);
        EXPECT_LE(healed, 2 * own) << "the photo's own step there: " << own;
    }
}

// Brush 50 at 15 % on the window's 24 MP photo over the eye below the fringe, where the ring meets
// the hair on a short arc at its top right and the hairline runs straight across that corner. The
// hair comes no further in than that: well away from the ring's hair (a third of the radius), no
// more than a hundredth of the disc is as dark as the hair, where a spread of the ring's surfaces
// pulled a block of hair into a tenth of it. OpenCV's Lab lightness past a blur of a fortieth of
// the radius; the hair as its dark pixels in a ring a quarter of the radius wide. The photo is
// ImageMagick's enlargement of the whole photo saved whole as a JPEG, the window's pixel for pixel.
TEST_F(InpaintSpot, ALargeSpotWhereTheFringeCrossesACornerOfItsRingTakesNoHairIntoItsMiddle)
{
    constexpr int kRadius = 165, kAround = 1200;
    constexpr float kHair = 40.0f;
    const std::optional<CameraCrop> cropped = CameraCropAround({2898, 808}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    const HealBesideHair h = HealBesideTheHair(camera, click, kRadius, kHair);
    ASSERT_GT(cv::countNonZero(h.hair), 0) << "the ring reaches the hair";
    const cv::Mat away = h.disc & (h.toHair > kRadius / 3.0f);
    const double dark = double(cv::countNonZero(away & (h.after < kHair))) / cv::countNonZero(h.disc);
    EXPECT_LE(dark, 0.01) << dark * 100 << " % of the disc is hair away from the ring's hair";
}

// Brush 60 at 15 % on the window's 24 MP photo over the cheek beside the face's edge: the ring
// runs over the shaded skin and over the pale background and ear past it, but no edge of the
// photo runs between where they meet (the edges near there lie past the ring, across that line).
// The skin stays skin: no more than a few hundred pixels of the cheek below the click turn more than
// 25 darker in luma, where a straight seam between the surfaces' meetings laid a dark band of
// hair and shadow from the background's side over five thousand of them.
TEST_F(InpaintSpot, ALargeSpotOnTheCheekWhoseSurfacesMeetAlongNoEdgeLaysNoBandAcrossIt)
{
    constexpr int kRadius = 195, kAround = 1200;
    const std::optional<CameraCrop> cropped = CameraCropAround({2271, 987}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    const cv::Mat heal = Fill(camera, Disc(camera.size(), click, kRadius));
    const cv::Rect cheek = cv::Rect(2140, 930, 100, 100) - crop.tl();
    cv::Mat before, after;
    cv::cvtColor(camera(cheek), before, cv::COLOR_BGR2GRAY);
    cv::cvtColor(heal(cheek), after, cv::COLOR_BGR2GRAY);
    before.convertTo(before, CV_32F);
    after.convertTo(after, CV_32F);
    const int darker = cv::countNonZero(before - after > 25.0f);
    EXPECT_LE(darker, 500) << darker << " px of the cheek turned more than 25 darker";
}

// Brush 50 at 19 % on the window's 24 MP photo on the cheek just below the eye, the disc reaching
// the lower lid: the ring runs over the skin, the lid's dark edge at its top and the shaded crease
// at its lower right, but the photo shows skin over nearly all of the disc. It heals as skin, the
// lid's edge kept at the top: where the sides' split ran the lid's and the crease's tones to the
// disc's middle, a dark wedge and a darker pie-slice turned a fifth of the disc's skin (OpenCV's
// Lab lightness 65 or more, past a blur of a fortieth of the radius) darker than 58.
TEST_F(InpaintSpot, ALargeSpotBelowTheEyeHealsItsSkinAsSkinAndKeepsTheLidsEdge)
{
    constexpr int kRadius = 131, kAround = 1000;
    constexpr float kSkin = 65.0f, kDarker = 58.0f;
    const std::optional<CameraCrop> cropped = CameraCropAround({2300, 911}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    const cv::Mat disc = Disc(camera.size(), click, kRadius);
    const cv::Mat heal = Fill(camera, disc);
    const double sigma = kRadius / 40.0;
    const cv::Mat before = SmoothedLightness(camera, sigma), after = SmoothedLightness(heal, sigma);
    const double darkened =
        double(cv::countNonZero(disc & (before >= kSkin) & (after < kDarker))) / cv::countNonZero(disc);
    EXPECT_LE(darkened, 0.03) << darkened * 100 << " % of the disc's skin turned darker than " << kDarker;
    // The lid's edge in the disc's top thirty rows stays: at least half as much of it as dark.
    constexpr float kLid = 40.0f;
    cv::Mat top = cv::Mat::zeros(camera.size(), CV_8U);
    top.rowRange(0, click.y - kRadius + 30).setTo(255);
    top &= disc;
    EXPECT_GE(2 * cv::countNonZero(top & (after < kLid)), cv::countNonZero(top & (before < kLid)))
        << "the lid's edge at the disc's top went";
}

// Brush 50 on the window's 24 MP photo below the eye, at 19 % (a disc of 131 px: the ring parts into
// the lid, the crease and the cheek) and at 21 % (121 px: one surface). The lid's arc runs on over
// the lit cheek at the disc's right: the cheek's side drawn from its own arc alone lay flat in that
// arc's shade and met the lit skin with a step 13 to 17 darker. Sector by sector (32 round the
// disc) where the ring is skin (OpenCV's Lab lightness 65 or more past a blur of a fortieth of the
// radius), the disc's band just inside its border is no more than 10 luma darker than the ring's
// band just past it (the photo's own: 3 at most).
TEST_F(InpaintSpot, ALargeSpotBelowTheEyeMeetsTheLitCheekWithoutADarkerStep)
{
    constexpr int kSectors = 32, kGap = 3, kBand = 9;
    constexpr float kSkin = 65.0f;
    constexpr double kMostDarker = 10.0, kAllSkin = 0.9;
    const std::optional<CameraCrop> cropped = CameraCropAround({2300, 911}, 1000);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    const auto luma = [](const cv::Mat& bgr) {
        cv::Mat grey;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        grey.convertTo(grey, CV_32F);
        cv::GaussianBlur(grey, grey, cv::Size(0, 0), 2.0);
        return grey;
    };
    const cv::Mat before = luma(camera);
    for (const int radius : {131, 121}) {
        SCOPED_TRACE(radius);
        const cv::Mat after = luma(Fill(camera, Disc(camera.size(), click, radius)));
        const cv::Mat skin = SmoothedLightness(camera, radius / 40.0) >= kSkin;
        // Per sector: the inner band's sum and count, the outer band's, and its skin.
        std::vector<double> inner(kSectors), outer(kSectors), innerCount(kSectors), outerCount(kSectors),
            skinCount(kSectors);
        const int reach = radius + kGap + kBand;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const double d = std::hypot(dx, dy);
                const cv::Point p = click + cv::Point(dx, dy);
                const auto k =
                    std::size_t(std::min(kSectors - 1, int((std::atan2(dy, dx) + CV_PI) / (2 * CV_PI) * kSectors)));
                if (d <= radius - kGap && d > radius - kGap - kBand) {
                    inner[k] += after.at<float>(p);
                    ++innerCount[k];
                } else if (d > radius + kGap && d <= reach) {
                    outer[k] += before.at<float>(p);
                    ++outerCount[k];
                    skinCount[k] += skin.at<std::uint8_t>(p) ? 1 : 0;
                }
            }
        int skinSectors = 0;
        for (std::size_t k = 0; k < std::size_t(kSectors); ++k) {
            if (skinCount[k] < kAllSkin * outerCount[k])
                continue;
            ++skinSectors;
            const double darker = outer[k] / outerCount[k] - inner[k] / innerCount[k];
            EXPECT_LE(darker, kMostDarker) << "sector " << k << " of " << kSectors;
        }
        EXPECT_GE(skinSectors, kSectors / 4);
    }
}

// Brush 30 at 19 % on the window's 24 MP photo on the cheek just above the smile crease (a disc of
// 77 px whose lower right holds the crease's shade): the crease's shade meets the healed skin as
// softly as on the photo. Split along the photo's tones and feathered over a staircase's width, a
// hard, jagged dark wedge turned about 500 of the disc's pixels more than 30 darker (OpenCV's Lab
// lightness, 0 to 255) than the photo; feathered as the photo's own edge, under a hundred.
TEST_F(InpaintSpot, ASpotAboveTheSmileCreaseMeetsItsShadeWithoutAJaggedDarkWedge)
{
    constexpr int kRadius = 77, kAround = 1000;
    const std::optional<CameraCrop> cropped = CameraCropAround({2342, 953}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    const cv::Mat disc = Disc(camera.size(), click, kRadius);
    const auto lightness = [](const cv::Mat& bgr) {
        cv::Mat lab, channels[3];
        cv::cvtColor(bgr, lab, cv::COLOR_BGR2Lab);
        cv::split(lab, channels);
        channels[0].convertTo(channels[0], CV_32F);
        return channels[0];
    };
    const cv::Mat before = lightness(camera), after = lightness(Fill(camera, disc));
    const int darker = cv::countNonZero(disc & (before - after > 30.0f));
    EXPECT_LE(darker, 200) << darker << " px of the disc turned more than 30 darker";
}

// Brush 50 at 12 % on the window's 24 MP photo on the chin below the lower lip (a disc of 206 px
// radius over the lip, the chin and the collar's top): no piece of plain skin that large lies
// near, and the skin's side took one holding an eye, whose grain drew its outline over the chin.
// Of the luma's fine detail (between a blur of 1 px and one of 6 px), no more than a twentieth of
// the disc's middle (its inner half) is stronger than all but a tenth of the skin around the disc
// (the photo's own there: 3 %, the eye's outline: 11 %).
TEST_F(InpaintSpot, ALargeSpotOnTheChinTakesNoEyeOntoIt)
{
    constexpr int kRadius = 206, kAround = 900;
    const std::optional<CameraCrop> cropped = CameraCropAround({2574, 1305}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    const cv::Mat heal = Fill(camera, Disc(camera.size(), click, kRadius));
    const auto detail = [](const cv::Mat& bgr) {
        cv::Mat luma, fine, coarse;
        cv::cvtColor(bgr, luma, cv::COLOR_BGR2GRAY);
        luma.convertTo(luma, CV_32F);
        cv::GaussianBlur(luma, fine, cv::Size(), 1.0);
        cv::GaussianBlur(luma, coarse, cv::Size(), 6.0);
        return cv::Mat(cv::abs(fine - coarse));
    };
    const cv::Mat before = detail(camera), after = detail(heal);
    // The ring's skin: a quarter of the radius past the disc, off the dark collar.
    const cv::Mat skin = (Disc(camera.size(), click, kRadius + kRadius / 4) & ~Disc(camera.size(), click, kRadius)) &
                         (SmoothedLightness(camera, 2.0) >= 40.0f);
    std::vector<float> ringDetail;
    for (int y = 0; y < camera.rows; ++y)
        for (int x = 0; x < camera.cols; ++x)
            if (skin.at<std::uint8_t>(y, x))
                ringDetail.push_back(before.at<float>(y, x));
    ASSERT_FALSE(ringDetail.empty());
    std::nth_element(ringDetail.begin(), ringDetail.begin() + long(ringDetail.size() * 9 / 10), ringDetail.end());
    const float strong = ringDetail[ringDetail.size() * 9 / 10];
    const cv::Mat middle = Disc(camera.size(), click, kRadius / 2);
    const double share = double(cv::countNonZero(middle & (after > strong))) / cv::countNonZero(middle);
    EXPECT_LE(share, 0.05) << share * 100 << " % of the disc's middle holds detail stronger than " << strong;
}

// Brush 50 over the eye under the fringe, at 91 % on the photo and at 12 % on the window's 24 MP
// photo: the fringe's edge runs along the ring's top and turns into the side hair's at its right,
// so the hair comes in only where the ring has it. A straight seam between where the hair's arc
// ends, or one carried to the disc's middle, pulls a block of hair over the skin of the brow and
// the eye's corner (a tenth and a fifteenth of the disc). The photo has no blemish there: no more
// than four hundredths of the disc may turn as dark as the hair where the photo is clearly lighter.
// OpenCV's Lab lightness past a blur of a fortieth of the radius, a pixel at least.
TEST_F(InpaintSpot, ASpotUnderTheFringeTakesHairOnlyWhereTheHairRunsIn)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    constexpr int kAround = 1200;
    const std::optional<CameraCrop> cropped = CameraCropAround({2898, 808}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    constexpr float kHair = 40.0f, kClearlyLighter = 10.0f;
    const struct
    {
        const char* where;
        const cv::Mat& bgr;
        cv::Point click;
        int radius;
    } cases[] = {{"the photo at 91 %", photo, {247, 102}, 26}, {"the 24 MP photo at 12 %", camera, click, 207}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Mat disc = Disc(c.bgr.size(), c.click, c.radius);
        const double sigma = std::max(1.0, c.radius / 40.0);
        const cv::Mat before = SmoothedLightness(c.bgr, sigma), after = SmoothedLightness(Fill(c.bgr, disc), sigma);
        const double darkened = double(cv::countNonZero(disc & (after < kHair) & (before >= kHair + kClearlyLighter))) /
                                cv::countNonZero(disc);
        EXPECT_LE(darkened, 0.04) << darkened * 100 << " % of the disc turned as dark as the hair";
    }
}

// Brush 50 on the hair's outline right of the fringe, where it meets the background: on the photo
// (discs of 25 to 30 px) the ring runs over the hair's shaded and lit strands and the background,
// on the window's 24 MP photo at 19 % and 12 % (131 and 207 px) over the hair and the background,
// where the bend of two straight lines stands in for the outline's curve. Each surface stays
// where the photo shows it, the two meeting along the photo's own outline of the hair: no more
// than a hundredth of the disc turns as dark as the hair (Lab lightness under 55) where the photo
// shows the background (over 70), or as light as the background where it shows hair (under 50),
// where a split along straight lines, or a block of the shaded strands, laid one surface over a
// twentieth to a fifth of the disc (a tenth on the 24 MP photo at 12 %). OpenCV's Lab lightness
// past a blur of a fortieth of the radius, a pixel at least.
TEST_F(InpaintSpot, ASpotOnTheHairsOutlineKeepsEachSurfaceWhereThePhotoShowsIt)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    constexpr int kAround = 800;
    const std::optional<CameraCrop> cropped = CameraCropAround({3469, 633}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    constexpr float kHair = 50.0f, kHairDark = 55.0f, kBackground = 70.0f;
    const struct
    {
        const char* where;
        const cv::Mat& bgr;
        cv::Point click;
        int radius;
    } cases[] = {{"the photo, 25 px", photo, {296, 81}, 25},
                 {"the photo, 27 px", photo, {296, 81}, 27},
                 {"the photo, 30 px", photo, {296, 81}, 30},
                 {"the 24 MP photo at 19 %", camera, click, 131},
                 {"the 24 MP photo at 12 %", camera, click, 207}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Mat disc = Disc(c.bgr.size(), c.click, c.radius);
        const double sigma = std::max(1.0, c.radius / 40.0);
        const cv::Mat before = SmoothedLightness(c.bgr, sigma), after = SmoothedLightness(Fill(c.bgr, disc), sigma);
        const cv::Mat overlaid =
            disc & (((before > kBackground) & (after < kHairDark)) | ((before < kHair) & (after > kBackground)));
        const double share = double(cv::countNonZero(overlaid)) / cv::countNonZero(disc);
        EXPECT_LE(share, 0.01) << share * 100 << " % of the disc took the other surface's lightness";
    }
}

// Brush 50 on the hair's outline right of the fringe, on the photo (discs of 24 to 30 px) and on
// the window's 24 MP photo at 12 % (207 px): the hair's side took the smooth paint of the shuttle's
// tank beside it (on the photo) or the grain of the collar's cloth (on the 24 MP photo), whose
// colours lie nearer the shaded hair's at the ring than the lit hair within reach does, and showed
// a smooth brown patch with a straight edge where it met the lit hair. Where the photo shows hair
// (Lab lightness under 50) the disc keeps the ring's strands: the luma's detail at their scale
// spreads as widely there as over the ring's hair, all but a twentieth (the tank's paint: 70 to
// 91 %), or on the 24 MP photo, whose smooth layer holds the coarser strands, three quarters (the
// cloth's grain: 68 %). On the 24 MP photo at 19 % and 12 % (128 and 207 px) the hair's side was
// a flat brown patch with grain over it: away from the outline, the hair's lit and shaded locks
// spread at least seven tenths as widely as the ring's hair's (the flat patch: 44 and 39 %).
TEST_F(InpaintSpot, ASpotOnTheHairsOutlineCarriesTheHairsStrandsOnItsHairSide)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    constexpr int kAround = 1300;
    const std::optional<CameraCrop> cropped = CameraCropAround({3469, 633}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    constexpr float kHair = 50.0f;
    const struct
    {
        const char* where;
        const cv::Mat& bgr;
        cv::Point click;
        int radius;
        double least;     // of the ring's hair's spread
        double locks = 0; // of the ring's hair's locks' spread
    } cases[] = {{"the photo, 24 px", photo, {296, 81}, 24, 0.95},
                 {"the photo, 25 px", photo, {296, 81}, 25, 0.95},
                 {"the photo, 27 px", photo, {296, 81}, 27, 0.95},
                 {"the photo, 30 px", photo, {296, 81}, 30, 0.95},
                 {"the 24 MP photo at 19 %", camera, click, 128, 0.75, 0.7},
                 {"the 24 MP photo at 12 %", camera, click, 207, 0.75, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Mat disc = Disc(c.bgr.size(), c.click, c.radius);
        const cv::Mat hair = SmoothedLightness(c.bgr, std::max(1.0, c.radius / 40.0)) < kHair;
        const cv::Mat ringHair = hair & Disc(c.bgr.size(), c.click, c.radius * 5 / 4) & ~disc;
        ASSERT_GT(cv::countNonZero(disc & hair), 0) << "the disc reaches the hair";
        cv::Scalar mean, ofRing, ofDisc;
        cv::meanStdDev(Strands(c.bgr, c.radius), mean, ofRing, ringHair);
        const cv::Mat heal = Fill(c.bgr, disc);
        cv::meanStdDev(Strands(heal, c.radius), mean, ofDisc, disc & hair);
        EXPECT_GE(ofDisc[0], c.least * ofRing[0])
            << "the disc's hair has " << ofDisc[0] / ofRing[0] * 100 << " % of the ring's hair's strands";
        if (c.locks > 0) {
            const cv::Mat ringSide = HairSide(c.bgr, c.radius) & Disc(c.bgr.size(), c.click, c.radius * 5 / 4) & ~disc;
            const cv::Mat discSide = HairSide(c.bgr, c.radius) & HairSide(heal, c.radius) & disc;
            ASSERT_GT(cv::countNonZero(discSide), 0) << "the disc keeps a hair side";
            const double ofRingLocks = LockSpread(c.bgr, ringSide, c.radius),
                         ofDiscLocks = LockSpread(heal, discSide, c.radius);
            EXPECT_GE(ofDiscLocks, c.locks * ofRingLocks)
                << "the disc's hair has " << ofDiscLocks / ofRingLocks * 100 << " % of the ring's hair's locks";
        }
    }
}

// Brush 50 at fit zoom on the hair's outline on the window's 24 MP photo (discs of 123 and 128
// px): the sides met along a straight line across the disc, or along lines carried on from where
// the outline crosses the ring to a corner inside it, where the photo's outline is a smooth
// curve. The hair and the background, parted at the lightness halfway between their rings'
// (OpenCV's Lab past a blur of an eighth of the radius), lie where the photo shows them over all
// but a fiftieth of the disc (the straight line: 9.2 %). The outline ramps from the hair to the
// background as softly as the photo's, within 92 to 120 % of its width (a feather held to 8 px
// where the photo's edge is wider: 83 and 88 %).
TEST_F(InpaintSpot, ASpotOnTheHairsOutlineOnACameraPhotoCarriesTheOutlinesCurveThroughIt)
{
    constexpr int kAround = 1300;
    const std::optional<CameraCrop> cropped = CameraCropAround({3469, 633}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    constexpr float kHair = 50.0f, kBackground = 70.0f;
    for (const int radius : {123, 128}) {
        SCOPED_TRACE(radius);
        const cv::Mat disc = Disc(camera.size(), click, radius);
        const cv::Mat ring = Disc(camera.size(), click, radius * 5 / 4) & ~disc;
        const cv::Mat fine = SmoothedLightness(camera, radius / 40.0);
        const float hair = float(cv::mean(fine, ring & (fine < kHair))[0]),
                    background = float(cv::mean(fine, ring & (fine > kBackground))[0]),
                    halfway = (hair + background) / 2;
        const cv::Mat heal = Fill(camera, disc);
        const cv::Mat before = SmoothedLightness(camera, radius / 8.0) < halfway,
                      after = SmoothedLightness(heal, radius / 8.0) < halfway;
        const double share = double(cv::countNonZero(disc & (before ^ after))) / cv::countNonZero(disc);
        EXPECT_LE(share, 0.02) << share * 100 << " % of the disc lies on the other side of the photo's outline";
        const double photo = OutlineHalfWidth(camera, click, radius, hair, background, halfway),
                     healed = OutlineHalfWidth(heal, click, radius, hair, background, halfway);
        ASSERT_TRUE(std::isfinite(photo) && std::isfinite(healed));
        EXPECT_GE(healed, 0.92 * photo) << "the outline ramps over " << healed << " px, the photo's over " << photo;
        EXPECT_LE(healed, 1.2 * photo) << "the outline ramps over " << healed << " px, the photo's over " << photo;
    }
}

// Brush 50 and a little larger where the chin meets the collar on the photo (discs of 24 and 27
// px): the collar's side took a piece of the suit below it, the flag's red and blue stripes with
// it, colours found nowhere in the collar's ring, though the whole ring (skin and collar) holds
// some near them. No more than a hundredth of the disc lies further than 20 units in some channel
// from every colour of its side's ring, a healed pixel as dark as the collar (Lab lightness under
// 30) of the collar's side, any other of the skin's, and the ring's pixels by the photo's
// lightness alike (the stripes: 1.0 to 3.3 %).
TEST_F(InpaintSpot, ASpotWhereTheChinMeetsTheCollarBringsInNoColourItsSideLacks)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    constexpr int kNear = 20;
    constexpr float kCollar = 30.0f;
    const struct
    {
        cv::Point click;
        int radius;
    } cases[] = {{{236, 172}, 27}, {{236, 178}, 27}, {{236, 178}, 24}, {{242, 172}, 24}, {{230, 172}, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " px at " << c.click);
        const cv::Mat disc = Disc(photo.size(), c.click, c.radius);
        const cv::Mat ring = Disc(photo.size(), c.click, c.radius + c.radius / 4) & ~disc;
        const cv::Mat heal = Fill(photo, disc);
        const cv::Mat collar = SmoothedLightness(photo, 1.0) < kCollar,
                      healedCollar = SmoothedLightness(heal, 1.0) < kCollar;
        std::vector<cv::Vec3b> ofSide[2];
        for (int y = 0; y < photo.rows; ++y)
            for (int x = 0; x < photo.cols; ++x)
                if (ring.at<std::uint8_t>(y, x))
                    ofSide[collar.at<std::uint8_t>(y, x) ? 1 : 0].push_back(photo.at<cv::Vec3b>(y, x));
        int strange = 0;
        for (int y = 0; y < photo.rows; ++y)
            for (int x = 0; x < photo.cols; ++x) {
                if (!disc.at<std::uint8_t>(y, x))
                    continue;
                const cv::Vec3b v = heal.at<cv::Vec3b>(y, x);
                const auto& colours = ofSide[healedCollar.at<std::uint8_t>(y, x) ? 1 : 0];
                strange += std::none_of(colours.begin(), colours.end(), [&](const cv::Vec3b& q) {
                    return std::abs(v[0] - q[0]) <= kNear && std::abs(v[1] - q[1]) <= kNear &&
                           std::abs(v[2] - q[2]) <= kNear;
                });
            }
        const double share = double(strange) / cv::countNonZero(disc);
        EXPECT_LE(share, 0.01) << share * 100 << " % of the disc has colours its side's ring lacks";
    }
}

// Brush 50 at the window's 91 % on the photo where the chin meets the collar (a disc of 26 px whose
// ring runs over the chin and the mouth above it, the collar and the background past the neck):
// no tiles of plain skin lie near, and the skin's side kept the grain of a piece holding her eye,
// whose ring is as plain as the chin's, and drew the eye's white and iris across the chin. The
// photo's plain skin in the disc (Lab lightness 50 to 80 past a blur of a pixel, two pixels in
// from any other tone) turns no lighter than 85: the eye's white made 75 of its 577 pixels so.
TEST_F(InpaintSpot, ASpotOnTheChinAboveTheCollarDrawsNoEyeOntoIt)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    const cv::Mat disc = Disc(photo.size(), {236, 172}, 26);
    const cv::Mat before = SmoothedLightness(photo, 1.0), after = SmoothedLightness(Fill(photo, disc), 1.0);
    cv::Mat skin;
    cv::erode((before >= 50.0f) & (before <= 80.0f), skin, cv::getStructuringElement(cv::MORPH_RECT, {5, 5}));
    skin &= disc;
    ASSERT_GT(cv::countNonZero(skin), 400);
    const int white = cv::countNonZero(skin & (after > 85.0f));
    EXPECT_EQ(white, 0) << white << " of the chin's " << cv::countNonZero(skin) << " px turned lighter than 85";
}

// Over the eye under the fringe on a camera photo, a larger spot's ring runs from the side hair
// into the shaded skin of the eye socket and temple in a continuum of colours; the hair has
// strands where the skin is smooth. The hair beside the ring goes on into the spot with its
// strands, not as a smooth brown, and the skin brings in no hair or other eye away from it.
TEST_F(InpaintSpot, ALargeSpotUnderTheFringeKeepsTheHairsStrandsBesideItsHair)
{
    constexpr int kAround = 1300;
    // Lab lightness: the hair lies near 35, the skin near 70.
    constexpr float kHair = 50.0f, kDark = 40.0f;
    const std::optional<CameraCrop> cropped = CameraCropAround({2898, 808}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    for (const int radius : {195, 207, 230}) {
        SCOPED_TRACE(radius);
        const HealBesideHair h = HealBesideTheHair(camera, click, radius, kHair);
        ASSERT_GT(cv::countNonZero(h.hair), 0) << "the ring reaches the hair";
        const cv::Mat beside = h.disc & (h.toHair < radius / 8.0f), away = h.disc & (h.toHair > radius / 2.0f);
        cv::Scalar mean, ofHair, ofBeside;
        cv::meanStdDev(Strands(camera, radius), mean, ofHair, h.hair);
        cv::meanStdDev(Strands(h.heal, radius), mean, ofBeside, beside);
        EXPECT_GE(ofBeside[0], 0.6 * ofHair[0]) << "the hair beside the ring goes on with its strands";
        const double dark = double(cv::countNonZero(away & (h.after < kDark))) / cv::countNonZero(h.disc);
        EXPECT_LE(dark, 0.01) << dark * 100 << " % of the disc is hair away from the ring's hair";
    }
}

// Brush 61 at 11.6 % (a disc of 263 px radius) on the window's 24 MP photo over the fringe's edge
// above the brow: the ring runs over the fringe's lit and shaded strands at its top and the
// forehead's skin at its bottom, whose colours overlap (the lit strands are as light as the skin).
// Each side of the photo heals from its own surface: no more than a seventh of the photo's hair in
// the disc turns more than 20 lighter in luma (the skin's tone laid over it: more than a quarter
// when the disc was healed whole), no more than a fifth of its skin more than 20 darker (the
// straight seam between where the fringe's edge crosses the ring cuts below the edge's curve), and
// the disc's outline steps no more than the ring does. Luma past a blur of a fortieth of the
// radius; the photo's sides by the nearer of the ring's mean colours at its bottom (the skin) and
// its top (the hair).
TEST_F(InpaintSpot, ALargeSpotOverTheFringesEdgeHealsTheHairFromHairAndTheSkinFromSkin)
{
    constexpr int kRadius = 263, kAround = 1200;
    constexpr float kTurned = 20.0f;
    const std::optional<CameraCrop> cropped = CameraCropAround({2600, 463}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    const cv::Mat disc = Disc(camera.size(), click, kRadius);
    const cv::Mat heal = Fill(camera, disc);
    const cv::Rect box = cv::boundingRect(Disc(camera.size(), click, kRadius + 12));
    cv::Mat before, after;
    cv::GaussianBlur(camera(box), before, cv::Size(0, 0), kRadius / 40.0);
    cv::GaussianBlur(heal(box), after, cv::Size(0, 0), kRadius / 40.0);
    // The ring's skin below the brow's arc of it, its hair above the fringe's.
    const cv::Mat around = Disc(camera.size(), click, kRadius + 8)(box) & ~disc(box);
    cv::Mat skinArc = around.clone(), hairArc = around.clone();
    const cv::Point at = click - box.tl();
    skinArc.rowRange(0, at.y + int(0.87 * kRadius)).setTo(0);
    hairArc.rowRange(at.y - kRadius / 2, hairArc.rows).setTo(0);
    const cv::Scalar skin = cv::mean(before, skinArc), hair = cv::mean(before, hairArc);
    cv::Mat ofSkin(before.size(), CV_8U);
    ofSkin.forEach<std::uint8_t>([&](std::uint8_t& s, const int* p) {
        const cv::Vec3b c = before.at<cv::Vec3b>(p[0], p[1]);
        double toSkin = 0, toHair = 0;
        for (int k = 0; k < 3; ++k) {
            toSkin += (c[k] - skin[k]) * (c[k] - skin[k]);
            toHair += (c[k] - hair[k]) * (c[k] - hair[k]);
        }
        s = toSkin < toHair ? 255 : 0;
    });
    cv::Mat lumaBefore, lumaAfter;
    cv::cvtColor(before, lumaBefore, cv::COLOR_BGR2GRAY);
    cv::cvtColor(after, lumaAfter, cv::COLOR_BGR2GRAY);
    lumaBefore.convertTo(lumaBefore, CV_32F);
    lumaAfter.convertTo(lumaAfter, CV_32F);
    const cv::Mat inDisc = disc(box), skinInDisc = inDisc & ofSkin, hairInDisc = inDisc & ~ofSkin;
    ASSERT_GT(cv::countNonZero(skinInDisc), 0) << "the disc reaches the skin";
    const double lighterHair =
        double(cv::countNonZero(hairInDisc & (lumaAfter - lumaBefore > kTurned))) / cv::countNonZero(hairInDisc);
    const double darkerSkin =
        double(cv::countNonZero(skinInDisc & (lumaBefore - lumaAfter > kTurned))) / cv::countNonZero(skinInDisc);
    EXPECT_LE(lighterHair, 1.0 / 7) << lighterHair * 100 << " % of the hair turned lighter";
    EXPECT_LE(darkerSkin, 1.0 / 5) << darkerSkin * 100 << " % of the skin turned darker";
    const auto [across, beside] = Steps(heal(box), disc(box));
    EXPECT_LE(across, beside) << "the disc's outline steps more than the ring does";
}

// Brush 30 and 50 at the window's fit zoom of 21 % (discs of 78 and 118 px radius) and at 19 % (124
// and 131 px) on the window's 24 MP photo at the hairline above the brow, where the ring lies all
// in hair, its lit and shaded strands: the disc heals of the ring's tone (no paler or darker patch
// of hair: the best piece of strands for 118 px is paler, and is left), its outline steps no more
// than the ring does, and but for 118 px (healed from grain instead) its strands' detail is at
// least half the ring's and at most twice it (no flat patch of the hair's mean tone).
TEST_F(InpaintSpot, ASpotInsideTheHairHealsWithTheHairsStrands)
{
    constexpr int kAround = 900;
    const std::optional<CameraCrop> cropped = CameraCropAround({2600, 463}, kAround);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    constexpr double kToneApart = 6.0;
    const struct
    {
        int radius;
        bool strands;
    } cases[] = {{78, true}, {118, false}, {124, true}, {131, true}};
    for (const auto& [radius, strands] : cases) {
        SCOPED_TRACE(radius);
        const cv::Mat disc = Disc(camera.size(), click, radius);
        const cv::Mat heal = Fill(camera, disc);
        const cv::Mat ring = Disc(camera.size(), click, radius * 5 / 4) & ~disc;
        if (strands) {
            cv::Scalar mean, ofRing, ofDisc;
            cv::meanStdDev(Strands(camera, radius), mean, ofRing, ring);
            cv::meanStdDev(Strands(heal, radius), mean, ofDisc, disc);
            EXPECT_GE(ofDisc[0], 0.5 * ofRing[0]) << "the disc's strands are flatter than the ring's";
            EXPECT_LE(ofDisc[0], 2.0 * ofRing[0]) << "the disc's detail is busier than the ring's";
        }
        cv::Mat lumaBefore, lumaAfter;
        cv::cvtColor(camera, lumaBefore, cv::COLOR_BGR2GRAY);
        cv::cvtColor(heal, lumaAfter, cv::COLOR_BGR2GRAY);
        const double apart = cv::mean(lumaAfter, disc)[0] - cv::mean(lumaBefore, ring)[0];
        EXPECT_LE(std::abs(apart), kToneApart) << "the disc's tone lies " << apart << " from the ring's";
        const cv::Rect box = cv::boundingRect(Disc(camera.size(), click, radius + 12));
        const auto [across, beside] = Steps(heal(box), disc(box));
        EXPECT_LE(across, beside) << "the disc's outline steps more than the ring does";
    }
}

// Brush 50 at the window's fit zoom of 19 % and a little less (discs of 128 and 131 px) on the
// window's 24 MP photo well inside the hair above her left ear, and brush 21 at 100 % (a disc of
// 10 px) on the photo inside the hair above her right temple, where the ring lies all in curly
// locks, lit and shaded, that run every way: the disc keeps locks of the ring's scale and tone. The
// spread of its luma over squares a quarter of the radius across (LockSpread) is at least three
// quarters of the ring's and at most half as much again (a flat brown disc with fine grain: 44 %
// on the 24 MP photo, 52 % on the photo), and its tone lies within a few units of the ring's.
TEST_F(InpaintSpot, ASpotInsideCurlyHairKeepsItsLocks)
{
    const cv::Mat photo = cv::imread(SAMPLE_PHOTOS_DIR "/astronaut.png");
    ASSERT_FALSE(photo.empty());
    const std::optional<CameraCrop> cropped = CameraCropAround({3297, 630}, 800);
    if (!cropped)
        GTEST_SKIP() << "ImageMagick is not installed";
    const auto& [camera, crop, click] = *cropped;
    constexpr double kToneApart = 6.0;
    const struct
    {
        const char* where;
        const cv::Mat& bgr;
        cv::Point click;
        int radius;
    } cases[] = {{"the 24 MP photo at 19 %", camera, click, 128},
                 {"the 24 MP photo a little below 19 %", camera, click, 131},
                 {"the photo at 100 %", photo, {281, 54}, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const cv::Mat disc = Disc(c.bgr.size(), c.click, c.radius);
        const cv::Mat ring = Disc(c.bgr.size(), c.click, c.radius * 5 / 4) & ~disc;
        const cv::Mat heal = Fill(c.bgr, disc);
        const double ofRing = LockSpread(c.bgr, ring, c.radius), ofDisc = LockSpread(heal, disc, c.radius);
        EXPECT_GE(ofDisc, 0.75 * ofRing) << "the disc has " << ofDisc / ofRing * 100 << " % of the ring's locks";
        EXPECT_LE(ofDisc, 1.5 * ofRing) << "the disc has " << ofDisc / ofRing * 100 << " % of the ring's locks";
        cv::Mat lumaBefore, lumaAfter;
        cv::cvtColor(c.bgr, lumaBefore, cv::COLOR_BGR2GRAY);
        cv::cvtColor(heal, lumaAfter, cv::COLOR_BGR2GRAY);
        const double apart = cv::mean(lumaAfter, disc)[0] - cv::mean(lumaBefore, ring)[0];
        EXPECT_LE(std::abs(apart), kToneApart) << "the disc's tone lies " << apart << " from the ring's";
    }
}

// Keeps every share of the work an effect reports.
class ProgressRecord : public Zantro::Testing::StepCounter
{
public:
    using StepCounter::StepCounter;
    void SetProgress(long long progress) override
    {
        StepCounter::SetProgress(progress);
        shown.push_back(progress);
    }

    std::vector<long long> shown;
};

// A large spot's heal takes long on a camera photo: its progress rises from the start to the end,
// so that the progress display shows a bar and Cancel, and a stop asked for on its way ends it
// with the photo given untouched.
TEST_F(InpaintSpot, ALargeSpotsHealShowsItsProgressAndStopsWhenAsked)
{
    const cv::Mat cheek = Cheek({640, 640});
    cv::Mat hole = cv::Mat::zeros(cheek.size(), CV_8U);
    cv::circle(hole, {320, 320}, 60, cv::Scalar(255), cv::FILLED);

    ProgressRecord record;
    const cv::Mat healed = Fill(cheek, hole, &record);
    ASSERT_GT(record.Maximum(), 1);
    ASSERT_GE(record.shown.size(), 10u) << "the bar moves on the way, not only at the ends";
    EXPECT_EQ(record.shown.front(), 0);
    EXPECT_TRUE(std::is_sorted(record.shown.begin(), record.shown.end()));
    EXPECT_EQ(record.shown.back(), record.Maximum());

    // At its first step, and half way through the steps it reports.
    for (const long long after : {1LL, record.shown[record.shown.size() / 2]}) {
        SCOPED_TRACE(after);
        ProgressRecord stopping(after);
        FramePtr given;
        EXPECT_ANY_THROW(Fill(cheek, hole, &stopping, &given));
        EXPECT_LT(stopping.Steps(), stopping.Maximum()) << "it stopped on its way";
        EXPECT_EQ(cv::norm(Plane(*given, 0), cheek, cv::NORM_INF), 0.0);
    }
    // And a heal run to its end after a stop heals as the first did.
    EXPECT_EQ(cv::norm(Fill(cheek, hole), healed, cv::NORM_INF), 0.0);
}

} // namespace
