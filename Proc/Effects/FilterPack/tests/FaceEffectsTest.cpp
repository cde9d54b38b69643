// The face effects and the warps on real faces: scikit-image's astronaut, found by the
// engine's dlib detector, with dlib itself, OpenCV's Haar cascade and cv::remap as oracles.

#include "StyliseFixture.h"

#include "../DisplacementField.h"
#include "../FaceBand.h"
#include "../FaceRegionReach.h"
#include "../ImplodeFunction.h"

#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectDrawFace.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceMask.h>
#include <EffectParams/SettingsEffectFaceRecognition.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <ProcIface/DataVideoCopy.h>
#include <ProcIface/IChangedRegion.h>
#include <ProcIface/ProcException.h>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/opencv/cv_image.h>
#include <dlib/serialize.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <random>

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Testing;

namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;

// Adds detection, conversion between frames and OpenCV matrices, and comparison helpers to the
// stylise fixture. The photo and its detected face are function-local statics shared by the tests,
// so a test that writes to pixels has to work on a copy.
class FaceEffects : public StyliseFixture
{
protected:
    static std::vector<Face> Detect(const FramePtr& frame)
    {
        auto detector = Platform(SettingsEffectFaceDetection());
        // Process takes its pointer by reference and may replace it, so the detector gets a second
        // pointer and the caller's stays as it is. The faces come back through the detector's
        // settings, not through the frame.
        FramePtr probe = frame;
        detector->Process(probe);
        return dynamic_cast<const SettingsEffectFaceDetection&>(detector->GetSettingsBase()).GetFaces();
    }

    static const FramePtr& Astronaut()
    {
        // Loaded on first use and kept for the whole run. Writing into this frame would change the
        // input of the tests that follow.
        static const FramePtr photo = Photo("astronaut.png");
        return photo;
    }

    static const Face& AstronautFace()
    {
        static const Face face = [] {
            // Detection runs once and its result is shared. The count check does not stop the
            // test, so an empty Face is returned when nothing was found instead of reading
            // faces[0] of an empty vector.
            const std::vector<Face> faces = Detect(Astronaut());
            EXPECT_EQ(faces.size(), 1u);
            return faces.empty() ? Face() : faces[0];
        }();
        return face;
    }

    static FramePtr Copy(const FramePtr& frame) { return frame->Clone(IDataVideo::CLONE_DEEP); }

    // Plane 0 as a matrix of the pixel's bytes.
    static cv::Mat MatOf(const IDataVideo& frame)
    {
        // The plane's width is counted in bytes, so it is divided by the bytes per pixel to get
        // columns: a row of 1536 bytes at 3 bytes per pixel makes 512 columns.
        const int bpp = PixFmtDescription::Find(frame.GetPixFmt())->GetBytesPerPixel(0);
        const PlaneReadOnly plane = frame.GetConstPlane(0);
        cv::Mat out(int(plane.GetHeight()), int(plane.GetWidth()) / bpp, CV_8UC(bpp));
        // Copied row by row because the plane and the matrix may pad their rows differently. The
        // matrix owns its memory and stays valid after the frame is gone.
        for (int y = 0; y < out.rows; ++y)
            std::memcpy(out.ptr(y), plane.GetOffsetPtr(0, std::uint32_t(y)), plane.GetWidth());
        return out;
    }

    // Copies bytes as they are and converts nothing. The matrix must already have the channel
    // order of `format` and as many bytes per element as the format has per pixel.
    static FramePtr FrameOf(const cv::Mat& image, PixFmt format)
    {
        auto frame = NewFrame(format, std::uint32_t(image.cols), std::uint32_t(image.rows));
        const PlaneWritable plane = frame->GetPlane(0);
        for (int y = 0; y < image.rows; ++y)
            std::memcpy(plane.GetOffsetPtr(0, std::uint32_t(y)), image.ptr(y), image.cols * image.elemSize());
        return frame;
    }

    static FramePtr Run(const SettingsBase& settings, const FramePtr& input)
    {
        // The effect runs on a deep copy, so `input` can serve afterwards as the reference for
        // comparison. The returned pointer may be that copy or a frame the effect put in its
        // place.
        FramePtr frame = Copy(input);
        One(settings)->Process(frame);
        return frame;
    }

    // Integer mean of the points, truncated toward zero. The list must not be empty, because its
    // size is the divisor; the cast to long keeps the division signed for points left of or above
    // the frame.
    static Face::Point Centre(const Face::Points& points)
    {
        long x = 0, y = 0;
        for (const Face::Point& p : points) {
            x += p.x;
            y += p.y;
        }
        return Face::Point(int(x / long(points.size())), int(y / long(points.size())));
    }

    // Pixels where the two frames differ, as a mask.
    static cv::Mat Changed(const IDataVideo& a, const IDataVideo& b)
    {
        cv::Mat diff;
        cv::absdiff(MatOf(a), MatOf(b), diff);
        // Lays the difference out as one row per pixel with one column per byte, so the row
        // maximum is non-zero as soon as one byte differs. A difference of (0, 7, 0) reduces to 7
        // and ends as 255 in the mask.
        cv::Mat any = diff.reshape(1, diff.rows * diff.cols);
        cv::Mat rows;
        cv::reduce(any, rows, 1, cv::REDUCE_MAX);
        return rows.reshape(1, diff.rows) != 0;
    }
};

TEST_F(FaceEffects, AreRegisteredAsOneInputEffectsInTableOrder)
{
    const std::vector<std::string> expected = {
        SettingsEffectAutoGlareRemove::CLASS_ID, SettingsEffectDirectionalAreaDeformation::CLASS_ID,
        SettingsEffectDrawFace::CLASS_ID,        SettingsEffectEyeExtending::CLASS_ID,
        SettingsEffectFaceMask::CLASS_ID,        SettingsEffectFaceRecognition::CLASS_ID,
        SettingsEffectFaceThinning::CLASS_ID,    SettingsEffectImplode::CLASS_ID,
    };
    std::vector<std::string> found;
    // Goes through the registrations, not the expected list, so `found` is in table order and the
    // final comparison catches a missing, repeated or moved row.
    for (const auto& e : Registrations().entries)
        if (std::find(expected.begin(), expected.end(), e.classId) != expected.end()) {
            EXPECT_EQ(e.implName, ImplNames::ZANTRO) << e.classId;
            EXPECT_EQ(e.kind, 1) << e.classId;
            found.push_back(e.classId);
        }
    EXPECT_EQ(found, expected);
}

TEST_F(FaceEffects, TheDetectorFindsTheAstronautAsDlibAndHaarDo)
{
    const Face& face = AstronautFace();
    ASSERT_FALSE(face.IsEmpty());
    // The corners are checked loosely, within 6 pixels, as an anchor against finding something
    // other than the face. The finer check is the one against dlib's landmarks below.
    const auto& [tl, br] = face.GetFramePoints();
    EXPECT_NEAR(tl.x, 179, 6);
    EXPECT_NEAR(tl.y, 83, 6);
    EXPECT_NEAR(br.x, 266, 6);
    EXPECT_NEAR(br.y, 170, 6);

    // dlib itself at full size, the picture searched enlarged once.
    const cv::Mat bgr = MatOf(*Astronaut());
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    // cvIplImage builds only a header over the matrix and copies no pixels, so `grey` must stay
    // alive and unchanged for as long as `image` is used.
    const dlib::cv_image<unsigned char> image(cvIplImage(grey));
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    const std::vector<dlib::rectangle> boxes = detector(image, 1);
    ASSERT_EQ(boxes.size(), 1u);
    dlib::shape_predictor model;
    dlib::deserialize(std::string(DLIB_MODEL_DIR) + "/shape_predictor_68_face_landmarks.dat") >> model;
    const dlib::full_object_detection shape = model(image, boxes[0]);
    // The parts are joined in the order of dlib's 68-point model: jaw 17, brows 5 and 5, nose 4
    // and 5, eyes 6 and 6, mouth 12 and 8, which adds up to 68. Another order would compare each
    // landmark with the wrong one.
    std::vector<Face::Points> parts = {face.GetOutline().GetContour(),
                                       face.GetEyebrows().GetLeft().GetContour(),
                                       face.GetEyebrows().GetRight().GetContour(),
                                       face.GetNose().GetVertical().GetContour(),
                                       face.GetNose().GetHorizontal().GetContour(),
                                       face.GetEyes().GetLeft().GetContour().GetContour(),
                                       face.GetEyes().GetRight().GetContour().GetContour(),
                                       face.GetMouth().GetOuter().GetContour(),
                                       face.GetMouth().GetInner().GetContour()};
    Face::Points points;
    for (const Face::Points& part : parts)
        points.insert(points.end(), part.begin(), part.end());
    ASSERT_EQ(points.size(), 68u);
    for (unsigned long i = 0; i < 68; ++i) {
        EXPECT_NEAR(points[i].x, shape.part(i).x(), 2) << "point " << i;
        EXPECT_NEAR(points[i].y, shape.part(i).y(), 2) << "point " << i;
    }
    // Eye corners at contour indices 0 and 3, the picture's left eye first.
    EXPECT_LT(parts[5][0].x, parts[5][3].x);
    // The right corner of the first eye lies left of the first corner of the second, so the two
    // contours neither overlap nor swap places.
    EXPECT_LT(parts[5][3].x, parts[6][0].x);
    // dlib finds no pupils: they stay unset, which face drawing skips.
    EXPECT_EQ(face.GetEyes().GetLeft().GetPupil(), Face::Pupil(-1, -1));
    EXPECT_EQ(face.GetEyes().GetRight().GetPupil(), Face::Pupil(-1, -1));

    cv::CascadeClassifier haar(std::string(HAAR_CASCADES_DIR) + "/haarcascade_frontalface_default.xml");
    ASSERT_FALSE(haar.empty());
    std::vector<cv::Rect> found;
    haar.detectMultiScale(grey, found, 1.1, 5, 0, cv::Size(60, 60));
    // The face's second corner belongs to the box, whereas cv::Rect leaves its second point out,
    // hence the 1 added on both axes.
    const cv::Rect box(cv::Point(tl.x, tl.y), cv::Point(br.x + 1, br.y + 1));
    // Best overlap as intersection over union: two equal boxes give 1, disjoint ones 0. If the
    // cascade finds nothing, the value stays 0 and the check fails. Half is enough because the two
    // detectors frame a face differently.
    double best = 0;
    for (const cv::Rect& r : found)
        best = std::max(best, double((r & box).area()) / double((r | box).area()));
    EXPECT_GE(best, 0.5);
}

TEST_F(FaceEffects, NoFaceOnPhotosWithoutOneTwoOnACropSideBySide)
{
    for (const char* name : {"chelsea.png", "coffee.png", "camera.png"})
        EXPECT_TRUE(Detect(Photo(name)).empty()) << name;
    // The crop starts at x = 96, so a face box from 179 to 266 lies at about 83 to 170 in the
    // first copy and 320 further right in the second.
    const cv::Mat crop = MatOf(*Astronaut())(cv::Rect(96, 0, 320, 320));
    cv::Mat pair;
    cv::hconcat(crop, crop, pair);
    const std::vector<Face> faces = Detect(FrameOf(pair, PIX_FMT_BGR24));
    ASSERT_EQ(faces.size(), 2u);
    // Also fixes the order of the result: the left face first, each one on its own side of the
    // seam at x = 320.
    EXPECT_LT(faces[0].GetFramePoints().second.x, 320);
    EXPECT_GE(faces[1].GetFramePoints().first.x, 320);
    EXPECT_NEAR(faces[1].GetFramePoints().first.x - faces[0].GetFramePoints().first.x, 320, 3);
}

// A face cut by the top left corner: dlib's box reaches past the picture, the face's box stops
// at its edges.
TEST_F(FaceEffects, TheDetectedBoxIsClippedToThePicture)
{
    // Cropping at (195, 90) puts the box corner found near (179, 83) at about (-16, -7), outside
    // the picture, while enough of the face remains for the detector.
    const cv::Mat crop = MatOf(*Astronaut())(cv::Rect(195, 90, 240, 240)).clone();
    // dlib on the crop enlarged twice, as the detector searches a picture this small.
    cv::Mat grey, up;
    cv::cvtColor(crop, grey, cv::COLOR_BGR2GRAY);
    cv::resize(grey, up, cv::Size(), 2.0, 2.0, cv::INTER_LINEAR);
    const std::vector<dlib::rectangle> boxes =
        dlib::get_frontal_face_detector()(dlib::cv_image<unsigned char>(cvIplImage(up)));
    ASSERT_EQ(boxes.size(), 1u);
    // Both assertions secure the premise: if dlib's box stayed inside the crop, there would be
    // nothing to clip and the test would prove nothing.
    ASSERT_LT(boxes[0].left(), 0);
    ASSERT_LT(boxes[0].top(), 0);

    const std::vector<Face> faces = Detect(FrameOf(crop, PIX_FMT_BGR24));
    ASSERT_EQ(faces.size(), 1u);
    const auto& [tl, br] = faces[0].GetFramePoints();
    EXPECT_EQ(tl, Face::Point(0, 0));
    // dlib searched a picture of twice the size, so its coordinates are halved to get back to the
    // crop. The far corner lies inside the picture and is therefore not clipped.
    EXPECT_EQ(br, Face::Point(int(boxes[0].right() / 2), int(boxes[0].bottom() / 2)));
}

TEST_F(FaceEffects, EyeWideningMagnifiesOnlyAroundTheEyes)
{
    const Face::Eyes& eyes = AstronautFace().GetEyes();
    SettingsEffectEyeExtending settings(eyes);
    const FramePtr same = Run(settings, Astronaut());
    // Before a strength is set, the result has to be nearly the photo, but a PSNR bound still
    // allows small rounding differences where a byte comparison would not.
    EXPECT_GE(cv::PSNR(MatOf(*same), MatOf(*Astronaut())), 50.0);

    settings.SetStrength(1.0);
    const FramePtr wide = Run(settings, Astronaut());
    const cv::Mat changed = Changed(*wide, *Astronaut());
    EXPECT_GT(cv::countNonZero(changed), 100);
    // Each eye's rectangle lies within three times its ellipse, whose axes are at most half
    // the wider eye's corner distance.
    cv::Mat boxes = cv::Mat::zeros(changed.size(), CV_8U);
    // Half the corner distance of the wider eye serves for both eyes, so that the allowed squares
    // are not too small for an effect that sizes both by the wider one.
    double a = 0;
    for (const Face::Eye* eye : {&eyes.GetLeft(), &eyes.GetRight()}) {
        const Face::Points& p = eye->GetContour().GetContour();
        a = std::max(a, std::hypot(p[3].x - p[0].x, p[3].y - p[0].y) / 2);
    }
    for (const Face::Eye* eye : {&eyes.GetLeft(), &eyes.GetRight()}) {
        const Face::Points& p = eye->GetContour().GetContour();
        // The square root of 2 covers an ellipse turned to any angle, and 2 pixels are spare for
        // rounding. A corner distance of 20 gives a = 10, 3 * 10 * 1.414 = 42.4, rounded up to 43,
        // so r = 45 and a square of 91 pixels.
        const int r = int(std::ceil(3 * a * std::sqrt(2.0))) + 2;
        const cv::Point c((p[0].x + p[3].x) / 2, (p[0].y + p[3].y) / 2);
        cv::rectangle(boxes, cv::Rect(c.x - r, c.y - r, 2 * r + 1, 2 * r + 1), cv::Scalar(255), -1);
    }
    EXPECT_EQ(cv::countNonZero(changed & ~boxes), 0);
}

// One instance on one frame of its own, as a slider's steps run it: the effect writes in place
// and tells a box beyond which nothing changed.
TEST_F(FaceEffects, FaceWarpsTellTheBoxTheyWroteInPlace)
{
    struct Case
    {
        const char* name;
        // Builds complete settings for one strength, so the loop below can treat two unrelated
        // settings classes alike.
        std::function<std::unique_ptr<SettingsBase>(double)> settings;
    };
    const Case cases[] = {
        {"eye widening",
         [](double strength) {
             auto s = std::make_unique<SettingsEffectEyeExtending>(AstronautFace().GetEyes());
             s->SetStrength(strength);
             return s;
         }},
        {"face thinning",
         [](double strength) {
             auto s = std::make_unique<SettingsEffectFaceThinning>(AstronautFace().GetOutline());
             s->SetStrength(strength);
             return s;
         }},
    };
    for (const Case& c : cases) {
        // One instance runs all the strengths, so anything it keeps from a stronger step could
        // spoil a weaker one and would show.
        const auto effect = One(*c.settings(0.0));
        // A second view of the same object that holds no reference; it stays valid because
        // `effect` lives to the end of the loop body.
        const auto* region = dynamic_cast<const IChangedRegion*>(effect.get());
        ASSERT_NE(region, nullptr) << c.name;
        const FramePtr frame = Astronaut()->Clone(IDataVideo::CLONE_DEEP);
        for (const double strength : {1.0, 0.4, 0.0}) {
            effect->SetSettings(*c.settings(strength));
            // Puts the photo's pixels back into the same frame object. Each step thus starts from
            // the original, not from the previous result, without a new frame being made.
            CopyPlane(Astronaut()->GetConstPlane(0), frame->GetPlane(0));
            // Process gets its own pointer, so comparing `out` with `frame` afterwards shows
            // whether the effect replaced the frame or wrote into it.
            FramePtr out = frame;
            effect->Process(out);
            ASSERT_EQ(out, frame) << c.name << ": written in place";
            IChangedRegion::Box box;
            ASSERT_TRUE(region->GetChangedRegion(box));
            cv::Mat changed = Changed(*out, *Astronaut());
            // Strength 0 is not asked to change anything, but the box it reports must still hold
            // whatever does change.
            if (strength > 0) {
                EXPECT_GT(cv::countNonZero(changed), 100) << c.name << ", strength " << strength;
            }
            // Clears the differences inside the reported box, so whatever is still set lies beyond
            // it. cv::Mat throws on a rectangle that leaves the image, so the box must also lie
            // within the frame.
            changed(cv::Rect(int(box.x), int(box.y), int(box.width), int(box.height))).setTo(0);
            EXPECT_EQ(cv::countNonZero(changed), 0)
                << c.name << ": nothing changes beyond the box, strength " << strength;
        }
    }
}

TEST_F(FaceEffects, EyesWithoutAnEllipseLeaveTheFrameAlone)
{
    // The right eye is always a good one. The expected result is still an untouched frame, so one
    // unusable eye switches the effect off for both.
    const Face::Eye& right = AstronautFace().GetEyes().GetRight();
    const Face::Points& good = AstronautFace().GetEyes().GetLeft().GetContour().GetContour();
    const Face::Point c = good[0];
    // Each list leaves out something an ellipse needs: points at all, all six of them, a distance
    // between the corners, or a height above the axis.
    const std::vector<Face::Points> lefts = {
        {},
        {good[0], good[1], good[2]},
        // Corners 0 and 3 at one place.
        {c, good[1], good[2], c, good[4], good[5]},
        // Every lid point on the axis: no height.
        {c, Face::Point(c.x + 5, c.y), Face::Point(c.x + 10, c.y), Face::Point(c.x + 15, c.y),
         Face::Point(c.x + 10, c.y), Face::Point(c.x + 5, c.y)},
    };
    for (const Face::Points& left : lefts) {
        SettingsEffectEyeExtending settings(Face::Eyes(Face::Eye(Face::FaceItemBase(left)), right));
        settings.SetStrength(1.0);
        EXPECT_EQ(AllBytes(*Run(settings, Astronaut())), AllBytes(*Astronaut())) << left.size() << " points";
    }
}

TEST_F(FaceEffects, FaceThinningMovesTheJawKeepsAlphaAndRepeats)
{
    cv::Mat rgba;
    cv::cvtColor(MatOf(*Astronaut()), rgba, cv::COLOR_BGR2RGBA);
    cv::Mat alpha(rgba.size(), CV_8U);
    // The upper bound of randu is exclusive, so the values are 0 to 255. Random alpha shows a warp
    // that moved it, which a constant alpha would hide.
    cv::randu(alpha, 0, 256);
    cv::Mat channels[4];
    cv::split(rgba, channels);
    channels[3] = alpha;
    cv::merge(channels, 4, rgba);
    const FramePtr input = FrameOf(rgba, PIX_FMT_RGBA);

    SettingsEffectFaceThinning settings(AstronautFace().GetOutline());
    settings.SetStrength(1.0);
    const FramePtr once = Run(settings, input);
    // A second run from the same input by a new effect instance has to give the same bytes, so the
    // result must not depend on leftover memory or on the order in which threads finish.
    const FramePtr again = Run(settings, input);
    EXPECT_EQ(AllBytes(*once), AllBytes(*again));
    cv::Mat out[4];
    cv::split(MatOf(*once), out);
    EXPECT_EQ(cv::countNonZero(out[3] != alpha), 0);
    const cv::Mat changed = Changed(*once, *input);
    EXPECT_GT(cv::countNonZero(changed), 200);
    // Only the band along the jaw moves: nothing above the outline's top or far below its chin.
    const Face::Points& jaw = AstronautFace().GetOutline().GetContour();
    int top = jaw[0].y, bottom = jaw[0].y;
    for (const Face::Point& p : jaw) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    EXPECT_EQ(cv::countNonZero(changed.rowRange(0, top)), 0);
    // The margin below the chin is a quarter of the outline's height. With the top at 100 and the
    // chin at 180, rows from 200 downwards must be unchanged.
    EXPECT_EQ(cv::countNonZero(changed.rowRange(bottom + (bottom - top) / 4, changed.rows)), 0);
}

// The band rebuilt from its geometry: each quadrilateral's box remapped with cv::remap through
// FaceBandSource, and the colour bytes of the pixels inside it copied back, box after box.
TEST_F(FaceEffects, FaceThinningIsCvRemapOfTheBandCopiedBackInside)
{
    // The cases below cover an outline inside the frame, one partly outside and one larger than
    // it, several strengths including 0, and formats whose alpha byte comes first, last or not at
    // all.
    const Face::Points& jaw = AstronautFace().GetOutline().GetContour();
    // The jaw shifted so that its left half leaves the frame, and one far larger than the frame;
    // ARGB with random alpha, which stays.
    Face::Points shifted, large;
    const Face::Point c = Centre(jaw);
    for (const Face::Point& p : jaw) {
        // Moves the outline's centre to x = 20, so points more than 20 pixels to its left get
        // negative coordinates.
        shifted.emplace_back(p.x - c.x + 20, p.y);
        // Scales the outline by four about its centre and lifts it by 150: a point 10 to the right
        // of and 10 below the centre ends 40 to the right and 110 above.
        large.emplace_back(c.x + (p.x - c.x) * 4, c.y + (p.y - c.y) * 4 - 150);
    }
    cv::Mat bgr = MatOf(*Astronaut()), argb;
    cv::cvtColor(bgr, argb, cv::COLOR_BGR2RGBA);
    // Pairs of source and target channel: 0 to 1, 1 to 2 and 2 to 3. Target channel 0, which is
    // alpha in ARGB, is not written.
    const int toArgb[] = {0, 1, 1, 2, 2, 3};
    cv::Mat moved(argb.size(), CV_8UC4);
    // Has to run before mixChannels, which overwrites three of the four channels and leaves the
    // random values in the first.
    cv::randu(moved, 0, 256);
    cv::mixChannels(&argb, 1, &moved, 1, toArgb, 3);
    struct Case
    {
        Face::Points outline;
        double strength;
        PixFmt format;
    };
    const Case cases[] = {{jaw, 1.0, PIX_FMT_BGR24},    {jaw, 0.45, PIX_FMT_BGR24},  {jaw, 0.0, PIX_FMT_BGR24},
                          {shifted, 0.8, PIX_FMT_RGBA}, {large, 1.0, PIX_FMT_BGR24}, {jaw, 1.0, PIX_FMT_ARGB}};
    for (const Case& k : cases) {
        const FramePtr input = FrameOf(k.format == PIX_FMT_BGR24 ? bgr : moved, k.format);
        SettingsEffectFaceThinning settings{Face::Outline(Face::FaceItemBase(k.outline))};
        settings.SetStrength(k.strength);
        const cv::Mat out = MatOf(*Run(settings, input));

        const cv::Mat in = MatOf(*input);
        // Starts as the input, so a pixel in none of the quadrilaterals is expected to stay as it
        // was.
        cv::Mat expected = in.clone();
        const PixFmtDescription& d = *PixFmtDescription::Find(k.format);
        // Byte positions of the three colours within a pixel, taken from the format. Alpha is left
        // out and so keeps the input's value in `expected`.
        const int colour[] = {d.GetRed().offset, d.GetGreen().offset, d.GetBlue().offset};
        // Taken by value, because PrepareQuad changes the quadrilateral before it is used.
        for (QuadRegion q : BuildFaceBand(k.outline, in.cols, in.rows)) {
            // A quadrilateral wholly outside the frame can have an empty box after clipping; there
            // is nothing to remap for it.
            if (q.maxX <= q.minX || q.maxY <= q.minY)
                continue;
            const cv::Rect box(q.minX, q.minY, q.maxX - q.minX, q.maxY - q.minY);
            // Given the box's corner as origin, so FaceBandSource and IsInsideQuad below take x
            // and y counted from the box, not from the frame.
            PrepareQuad(q, q.minX, q.minY);
            cv::Mat mapX(box.size(), CV_32F), mapY(box.size(), CV_32F);
            for (int y = 0; y < box.height; ++y)
                for (int x = 0; x < box.width; ++x)
                    std::tie(mapX.at<float>(y, x), mapY.at<float>(y, x)) = FaceBandSource(q, k.strength, x, y);
            cv::Mat warped;
            // Reads from the input, never from `expected`, so no quadrilateral warps pixels a
            // neighbour has already moved. Where two overlap, the later one wins, which makes the
            // order of the band part of the result.
            cv::remap(in(box), warped, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
            const int bpp = int(in.elemSize());
            for (int y = 0; y < box.height; ++y)
                for (int x = 0; x < box.width; ++x) {
                    if (!IsInsideQuad(q, x, y))
                        continue;
                    for (const int byte : colour)
                        expected.ptr(box.y + y)[(box.x + x) * bpp + byte] = warped.ptr(y)[x * bpp + byte];
                }
        }
        cv::Mat diff;
        cv::absdiff(out, expected, diff);
        // No tolerance: the effect's interpolation must round exactly as cv::remap does, for the
        // colour bytes as well as for everything that stays.
        EXPECT_EQ(cv::countNonZero(diff.reshape(1) != 0), 0) << k.strength << " format " << int(k.format);
        if (k.strength > 0) {
            EXPECT_GT(cv::countNonZero(Changed(*FrameOf(out, k.format), *input)), 200) << int(k.format);
        }
    }
}

TEST_F(FaceEffects, PushBrushStrokesHoldCancelAndMissTheFrame)
{
    // A stroke is a start point, an end point and a brush size; strength is fixed at 100 and the
    // size at 60 for this test.
    const auto stroke = [](int fromX, int fromY, int toX, int toY) {
        SettingsEffectDirectionalAreaDeformation s(100.0);
        s.SetFromX(fromX);
        s.SetFromY(fromY);
        s.SetToX(toX);
        s.SetToY(toY);
        s.SetSize(60);
        return s;
    };
    const Face::Point cheek = AstronautFace().GetOutline().GetContour()[4];
    const auto forward = stroke(cheek.x, cheek.y, cheek.x + 20, cheek.y - 10);
    const auto backward = stroke(cheek.x + 20, cheek.y - 10, cheek.x, cheek.y);

    FramePtr one = Copy(Astronaut());
    One(forward)->Process(one);
    EXPECT_GT(cv::countNonZero(Changed(*one, *Astronaut())), 100);

    // Processing twice with the same settings stands for a brush held in place. The second call
    // must add nothing, so the result equals that of a single run.
    auto effect = One(forward);
    FramePtr two = Copy(Astronaut());
    effect->Process(two);
    effect->Process(two);
    EXPECT_EQ(AllBytes(*two), AllBytes(*one));

    // A stroke and its reverse must give back the photo byte for byte. Interpolating the already
    // warped pixels again would blur them, so the effect has to sum displacements and sample the
    // original picture.
    auto there = One(forward);
    FramePtr back = Copy(Astronaut());
    there->Process(back);
    there->SetSettings(backward);
    there->Process(back);
    EXPECT_EQ(AllBytes(*back), AllBytes(*Astronaut()));

    FramePtr outside = Copy(Astronaut());
    // The stroke ends at (-200, -250). With a brush of 60 it stays far from the frame and nothing
    // may be written.
    One(stroke(-300, -300, -200, -250))->Process(outside);
    EXPECT_EQ(AllBytes(*outside), AllBytes(*Astronaut()));
}

// Two strokes, one reaching past the corner of the frame, against cv::remap of the picture
// through the field they leave: each stroke's rectangle is rendered from the region around it
// that holds its sources (half the brush beyond it), positions relative to that region.
TEST_F(FaceEffects, PushBrushIsCvRemapOfItsField)
{
    const cv::Mat in = MatOf(*Astronaut());
    struct Stroke
    {
        int fromX, fromY, toX, toY, size;
        double strength;
    };
    // The second stroke begins near the corner, leaves the frame and has a negative strength. The
    // third crosses the area of the first, so displacements left by one stroke are built on by
    // another.
    const Stroke strokes[] = {{200, 180, 230, 165, 90, 100}, {20, 15, -5, 30, 70, -60}, {215, 170, 190, 190, 40, 80}};
    auto effect = One(SettingsEffectDirectionalAreaDeformation(100.0));
    FramePtr frame = Copy(Astronaut());
    // The test's own field receives the same strokes in the same order as the effect, and must not
    // be reset between them, because displacements add up.
    DisplacementField field;
    field.Reset(std::uint32_t(in.cols), std::uint32_t(in.rows));
    cv::Mat expected = in.clone();
    for (const Stroke& k : strokes) {
        SettingsEffectDirectionalAreaDeformation s(k.strength);
        s.SetFromX(k.fromX);
        s.SetFromY(k.fromY);
        s.SetToX(k.toX);
        s.SetToY(k.toY);
        s.SetSize(k.size);
        effect->SetSettings(s);
        // The same frame goes in again for each stroke, so at the end it holds the combined result
        // of all three.
        effect->Process(frame);

        // The returned rectangle is the part of the field this stroke changed, with x1 and y1
        // exclusive. Only this part of `expected` is rendered again.
        const DisplacementField::Rect r = field.AddStroke(k.fromX, k.fromY, k.toX, k.toY, k.size, k.strength);
        // For a size of 90 the margin is 90 / 2 + 1 = 46 pixels on each side, cut off at the
        // frame's edges by the max and min below.
        const int e = k.size / 2 + 1;
        const cv::Rect region(cv::Point(std::max(0, r.x0 - e), std::max(0, r.y0 - e)),
                              cv::Point(std::min(in.cols, r.x1 + e), std::min(in.rows, r.y1 + e)));
        cv::Mat mapX(region.size(), CV_32F), mapY(region.size(), CV_32F);
        for (int y = 0; y < region.height; ++y)
            for (int x = 0; x < region.width; ++x) {
                const auto& d = field.At(std::uint32_t(region.x + x), std::uint32_t(region.y + y));
                // The source lies at the position minus its displacement: 12 with a displacement
                // of 3 reads from 9. x counts from the region's edge, because cv::remap below is
                // given just the region.
                mapX.at<float>(y, x) = float(x) - d.first;
                mapY.at<float>(y, x) = float(y) - d.second;
            }
        cv::Mat warped;
        // Samples the untouched picture with the field summed so far, so pixels are interpolated
        // once however many strokes have passed over them.
        cv::remap(in(region), warped, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        const cv::Rect changed(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        // `changed` is in frame coordinates and `warped` starts at the region's corner, hence the
        // subtraction. The margin around the rectangle is dropped, since it was needed only for
        // reading.
        warped(changed - region.tl()).copyTo(expected(changed));
    }
    cv::Mat diff;
    cv::absdiff(MatOf(*frame), expected, diff);
    EXPECT_EQ(cv::countNonZero(diff.reshape(1) != 0), 0);
    EXPECT_GT(cv::countNonZero(Changed(*frame, *Astronaut())), 1000);
}

TEST_F(FaceEffects, ImplodeIsCvRemapOfItsFunction)
{
    // A crop of 150 by 130 is not square, so a function that mixed up width and height would not
    // match.
    const cv::Mat face = MatOf(*Astronaut())(cv::Rect(150, 60, 150, 130)).clone();
    const FramePtr input = FrameOf(face, PIX_FMT_BGR24);
    struct Case
    {
        double strength;
        SettingsEffectImplode::Mode mode;
    };
    // Besides the two named modes, the cases include a negative strength and a mode value of 5,
    // for which effect and function must still agree.
    for (const Case& c : {Case{100, SettingsEffectImplode::Inward}, Case{60, SettingsEffectImplode::Outward},
                          Case{-40, SettingsEffectImplode::Inward}, Case{80, SettingsEffectImplode::Mode(5)}}) {
        const FramePtr out = Run(SettingsEffectImplode(c.strength, c.mode), input);
        // Built from the same size, strength and mode as the effect's run; it maps an output pixel
        // to the place it is read from.
        const auto function = MakeImplodeFunction(150, 130, c.strength, int(c.mode));
        cv::Mat mapX(face.size(), CV_32F), mapY(face.size(), CV_32F);
        for (int y = 0; y < face.rows; ++y)
            for (int x = 0; x < face.cols; ++x)
                std::tie(mapX.at<float>(y, x), mapY.at<float>(y, x)) = function(x, y);
        cv::Mat expected;
        cv::remap(face, expected, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        cv::Mat diff;
        cv::absdiff(MatOf(*out), expected, diff);
        EXPECT_EQ(cv::countNonZero(diff.reshape(1) > 0), 0) << c.strength << " mode " << int(c.mode);
        // The corners lie outside the inscribed ellipse.
        EXPECT_EQ(MatOf(*out).at<cv::Vec3b>(0, 0), face.at<cv::Vec3b>(0, 0));
        EXPECT_GT(cv::countNonZero(Changed(*out, *input)), 1000);
    }
    // Frames without width or without height must pass through without an exception and keep their
    // size.
    for (const auto& [w, h] : {std::pair<std::uint32_t, std::uint32_t>{0, 40}, {40, 0}}) {
        FramePtr empty = NewFrame(PIX_FMT_BGR24, w, h);
        const FramePtr before = empty;
        One(SettingsEffectImplode(100))->Process(empty);
        EXPECT_EQ(empty->GetFrameInfo().width, w);
        EXPECT_EQ(empty->GetFrameInfo().height, h);
    }
}

TEST_F(FaceEffects, GlareRemovalDimsAShineOnTheCheekOnly)
{
    const Face& face = AstronautFace();
    const Face::Point a = face.GetOutline().GetContour()[3];
    const Face::Point b = face.GetNose().GetHorizontal().GetContour()[0];
    // Halfway between a point of the jaw line and the first point of the nose's base, which is
    // bare skin and well inside the face region.
    const cv::Point cheek((a.x + b.x) / 2, (a.y + b.y) / 2);
    cv::Mat shiny = MatOf(*Astronaut()).clone();
    cv::circle(shiny, cheek, 5, cv::Scalar(255, 255, 255), -1);
    const FramePtr input = FrameOf(shiny, PIX_FMT_BGR24);

    const FramePtr out = Run(SettingsEffectAutoGlareRemove(face), input);
    cv::Mat spot = cv::Mat::zeros(shiny.size(), CV_8U);
    cv::circle(spot, cheek, 5, cv::Scalar(255), -1);
    cv::Mat greyIn, greyOut;
    cv::cvtColor(shiny, greyIn, cv::COLOR_BGR2GRAY);
    cv::cvtColor(MatOf(*out), greyOut, cv::COLOR_BGR2GRAY);
    // Compares mean grey over the painted circle alone. It has to drop by more than 20 levels, so
    // rounding differences cannot satisfy the check.
    EXPECT_LT(cv::mean(greyOut, spot)[0], cv::mean(greyIn, spot)[0] - 20);

    // Every byte outside the face region's box stays.
    FramePtr mask = Copy(input);
    // The mask effect with mode 8 marks the face region. The bounding box of its non-zero pixels
    // is the area in which glare removal may write.
    One(SettingsEffectFaceMask(face, SettingsEffectFaceMask::Mode(8)))->Process(mask);
    const cv::Rect box = cv::boundingRect(MatOf(*mask));
    ASSERT_FALSE(box.empty());
    // Begins with every pixel selected and clears the box, so the final AND keeps only changes
    // beyond it.
    cv::Mat outside(shiny.size(), CV_8U, cv::Scalar(255));
    outside(box).setTo(0);
    EXPECT_EQ(cv::countNonZero(Changed(*out, *input) & outside), 0);
}

TEST_F(FaceEffects, GlareRemovalOfAFaceOutsideTheFrameChangesNothing)
{
    // Moving the face by -5000 on both axes puts its region wholly outside the picture, which must
    // count as nothing to do and not as an error.
    const FramePtr out = Run(SettingsEffectAutoGlareRemove(MovedFace(AstronautFace(), -5000, -5000)), Astronaut());
    EXPECT_EQ(AllBytes(*out), AllBytes(*Astronaut()));
}

// FNV-1a over every byte of plane 0's rows.
std::uint64_t Digest(const IDataVideo& frame)
{
    const PlaneReadOnly plane = frame.GetConstPlane(0);
    // The multiplication wraps around at 64 bits; with an unsigned type that is defined behaviour
    // and part of the hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
        const std::uint8_t* row = plane.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    return hash;
}

// The results are those of the effect as it once treated the whole frame, pixel for pixel: two
// shiny faces side by side, each treated in turn, and one cut by the frame's top and left edges.
TEST_F(FaceEffects, GlareRemovalGivesTheWholeFrameResultOnTheFacesBoxes)
{
    cv::Mat pair;
    const cv::Mat astronaut = MatOf(*Astronaut());
    // The two halves are identical crops, but the painted spots are not quite at the same place:
    // 395 - 300 = 95 against 90, and one is 5 rows lower.
    cv::hconcat(astronaut(cv::Rect(110, 0, 300, 300)), astronaut(cv::Rect(110, 0, 300, 300)), pair);
    for (const cv::Point cheek : {cv::Point(90, 120), cv::Point(395, 125)})
        cv::circle(pair, cheek, 6, cv::Scalar(250, 250, 255), -1);
    const FramePtr twoFaces = FrameOf(pair, PIX_FMT_BGR24);
    const std::vector<Face> faces = Detect(twoFaces);
    ASSERT_EQ(faces.size(), 2u);
    FramePtr treated = Copy(twoFaces);
    // Each run works on the result of the one before, so the digest depends on both faces and on
    // the order in which they were found.
    for (const Face& face : faces)
        One(SettingsEffectAutoGlareRemove(face))->Process(treated);
    // Checked for each half separately, so a change on one face cannot hide that the other was
    // left alone.
    EXPECT_GT(cv::countNonZero(Changed(*treated, *twoFaces)(cv::Rect(0, 0, 300, 300))), 40);
    EXPECT_GT(cv::countNonZero(Changed(*treated, *twoFaces)(cv::Rect(300, 0, 300, 300))), 40);
    // Depends on each pixel byte, including those set by the detected landmarks. A deliberate
    // change of the result needs a new value, which a failing run prints in hexadecimal.
    EXPECT_EQ(Digest(*treated), 0xad0005885d313138ull) << std::hex << Digest(*treated);

    cv::Mat cut = astronaut(cv::Rect(200, 100, 312, 412)).clone();
    cv::circle(cut, cv::Point(20, 50), 6, cv::Scalar(250, 250, 255), -1);
    const FramePtr edge = FrameOf(cut, PIX_FMT_BGR24);
    // Shifted by the crop's own offset, so the landmarks fit the cropped picture without a new
    // detection: a point at (266, 170) moves to (66, 70).
    const Face cutFace = MovedFace(AstronautFace(), -200, -100);
    FramePtr region = Copy(edge);
    One(SettingsEffectFaceMask(cutFace, SettingsEffectFaceMask::Mode(8)))->Process(region);
    const cv::Rect box = cv::boundingRect(MatOf(*region));
    // Shows that the case really touches the edges; otherwise the digest below would not cover a
    // clipped region.
    EXPECT_EQ(box.x, 0) << "the face's region reaches past the left edge";
    EXPECT_EQ(box.y, 0) << "and past the top edge";
    const FramePtr out = Run(SettingsEffectAutoGlareRemove(cutFace), edge);
    EXPECT_GT(cv::countNonZero(Changed(*out, *edge)), 40);
    EXPECT_EQ(Digest(*out), 0x3db745aaec0e033full) << std::hex << Digest(*out);
}

// The face turned about `pivot`; no pupils.
Face Turned(const Face& face, Face::Point pivot, double degrees)
{
    const double a = degrees * 3.141592653589793 / 180;
    // Turns each point of one contour about the pivot and rounds it to whole pixels. As y grows
    // downwards, 90 degrees take a point 10 to the right of the pivot to 10 below it.
    const auto turn = [&](const Face::FaceItemBase& item) {
        Face::Points points = item.GetContour();
        for (Face::Point& p : points) {
            const double x = p.x - pivot.x, y = p.y - pivot.y;
            p = Face::Point(pivot.x + int(std::lround(x * std::cos(a) - y * std::sin(a))),
                            pivot.y + int(std::lround(x * std::sin(a) + y * std::cos(a))));
        }
        return Face::FaceItemBase(points);
    };
    // The frame points are handed over unturned, so the result's landmarks are turned but its box
    // is still that of the upright face.
    return Face(Face::Outline(turn(face.GetOutline())),
                Face::Eyebrows(turn(face.GetEyebrows().GetLeft()), turn(face.GetEyebrows().GetRight())),
                Face::Nose(turn(face.GetNose().GetVertical()), turn(face.GetNose().GetHorizontal())),
                Face::Eyes(Face::Eye(turn(face.GetEyes().GetLeft().GetContour())),
                           Face::Eye(turn(face.GetEyes().GetRight().GetContour()))),
                Face::Mouth(turn(face.GetMouth().GetOuter()), turn(face.GetMouth().GetInner())), face.GetFramePoints());
}

// Every pixel of the skin region's label map, drawn here as OpenCV draws it (the forehead arcs as
// one-pixel elliptic arcs, the outline and brows filled), lies inside the box the region reaches,
// whichever way the face is turned.
TEST_F(FaceEffects, TheSkinRegionsReachHoldsItsLabelMap)
{
    const Face& upright = AstronautFace();
    const Face::Point pivot = Centre(upright.GetOutline().GetContour());
    // Includes a sideways and an upside-down face, where a reach worked out for an upright
    // forehead would miss the arcs.
    for (const double degrees : {0.0, 35.0, -35.0, 90.0, 180.0}) {
        // Far from the canvas's edges, so that nothing is clipped.
        const Face face = MovedFace(Turned(upright, pivot, degrees), 1000, 1000);
        cv::Mat labels = cv::Mat::zeros(2600, 2600, CV_8U);
        // Centre, axes and angle come from the production helper, while the drawing is done here
        // with OpenCV. The test therefore checks the reach against these arcs, not the arcs
        // themselves.
        const ForeheadArcs arcs = ForeheadArcsOf(face);
        const cv::Point centre(arcs.centre.x, arcs.centre.y);
        // Sweeps 240 degrees, from 150 through 270, which points upwards in image coordinates for
        // an unturned face, to 390, the same direction as 30. That covers the side over the
        // forehead.
        cv::ellipse(labels, centre, cv::Size(arcs.outerWidth, arcs.outerHeight), arcs.angle, 150, 390, cv::Scalar(2), 1,
                    cv::LINE_8);
        cv::ellipse(labels, centre, cv::Size(arcs.innerWidth, arcs.innerHeight), arcs.angle, 150, 390, cv::Scalar(3), 1,
                    cv::LINE_8);
        std::vector<cv::Point> ring;
        // Outline, right brow and left brow are joined in this order into a single polygon, so the
        // filled area runs from the jaw up to the brows. Another order would make its edges cross.
        for (const Face::Points* part : {&face.GetOutline().GetContour(), &face.GetEyebrows().GetRight().GetContour(),
                                         &face.GetEyebrows().GetLeft().GetContour()})
            for (const Face::Point& p : *part)
                ring.emplace_back(p.x, p.y);
        cv::fillPoly(labels, std::vector<std::vector<cv::Point>>{ring}, cv::Scalar(1));
        const cv::Rect drawn = cv::boundingRect(labels);
        const CropInfo reach = FaceRegionReach(face, 2600, 2600);
        const cv::Rect box(int(reach.left), int(reach.top), int(reach.right - reach.left),
                           int(reach.bottom - reach.top));
        // The intersection equals `drawn` only if the box contains it completely. The box may be
        // larger, but not a pixel too small.
        EXPECT_EQ(drawn & box, drawn) << degrees << " degrees: " << drawn << " outside " << box;
        // An empty drawing would lie inside any box, so this keeps the check above from passing
        // with nothing drawn.
        EXPECT_GT(drawn.width, 0) << degrees;
    }

    // Clipped to the frame, and nothing of a face wholly outside it; an empty face, which the
    // mask searches for itself, reaches the whole frame.
    const CropInfo clipped = FaceRegionReach(upright, 200, 150);
    EXPECT_EQ(clipped.right, 200u);
    EXPECT_EQ(clipped.bottom, 150u);
    EXPECT_TRUE(FaceRegionReach(MovedFace(upright, -5000, -5000), 512, 512).IsEmptyBox());
    // The arguments run left, right, top, bottom, so the whole 512 by 300 frame is 0 to 512 and 0
    // to 300.
    EXPECT_EQ(FaceRegionReach(Face(), 512, 300), CropInfo(0, 512, 0, 300));
}

TEST_F(FaceEffects, FaceDrawingOutlinesTheFaceOrSaysThereIsNone)
{
    const FramePtr cat = Photo("chelsea.png");
    FramePtr frame = Copy(cat);
    // Given no face in its settings, the effect has to search the picture itself, and the cat's
    // photo holds none.
    auto drawer = One(SettingsEffectDrawFace());
    try {
        drawer->Process(frame);
        ADD_FAILURE() << "no error without faces";
    } catch (const EffectException& e) {
        const std::string* text = boost::get_error_info<TagDescription>(e);
        // get_error_info returns null if the exception carries no description, so this is checked
        // before the text is read.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, "Faces not found!");
    }
    // The exception must come before anything is drawn, so the caller's frame is still the photo.
    EXPECT_EQ(AllBytes(*frame), AllBytes(*cat));

    // Found by the effect itself, then drawn in the part colours.
    const FramePtr drawn = Run(SettingsEffectDrawFace(), Astronaut());
    const Face::Point jaw = AstronautFace().GetOutline().GetContour()[4];
    // The points checked are landmarks themselves, where a drawn contour has to pass. The jaw is
    // expected as bytes 255, 0, 0 and the outer lip as 255, 0, 255.
    EXPECT_EQ(At(*drawn, jaw.x, jaw.y, 0), 255);
    EXPECT_EQ(At(*drawn, jaw.x, jaw.y, 1), 0);
    EXPECT_EQ(At(*drawn, jaw.x, jaw.y, 2), 0);
    const Face::Point lip = AstronautFace().GetMouth().GetOuter().GetContour()[0];
    EXPECT_EQ(At(*drawn, lip.x, lip.y, 0), 255);
    EXPECT_EQ(At(*drawn, lip.x, lip.y, 1), 0);
    EXPECT_EQ(At(*drawn, lip.x, lip.y, 2), 255);
}

TEST_F(FaceEffects, FaceMaskModes)
{
    const Face& face = AstronautFace();
    const Face::Point leftEye = Centre(face.GetEyes().GetLeft().GetContour().GetContour());
    const Face::Point rightEye = Centre(face.GetEyes().GetRight().GetContour().GetContour());
    const Face::Points& outer = face.GetMouth().GetOuter().GetContour();
    const Face::Points& inner = face.GetMouth().GetInner().GetContour();
    // The middle of the lower lip, and the middle of the mouth opening.
    const Face::Point lip((outer[9].x + inner[6].x) / 2, (outer[9].y + inner[6].y) / 2);
    const Face::Point opening = Centre(inner);
    const Face::Point cheek =
        Centre({face.GetOutline().GetContour()[3], face.GetNose().GetHorizontal().GetContour()[0]});
    // Expected mask values at the sampled points; -1 means the point is not checked for that mode.
    struct Case
    {
        int mode;
        int eyes, lip, opening, cheek, corner;
    };
    // The modes are bits that can be combined: 2 alone leaves the mouth opening at 0, while 2 | 4
    // fills it as well. With 8 | 1, the eyes and cheek are set and the corner of the picture stays
    // 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},         {1, 255, 0, 0, 0, 0},         {2, 0, 255, 0, 0, 0},
        {2 | 4, 0, 255, 255, 0, 0}, {8 | 1, 255, -1, -1, 255, 0},
    };
    for (const Case& c : cases) {
        const FramePtr mask = Run(SettingsEffectFaceMask(face, SettingsEffectFaceMask::Mode(c.mode)), Astronaut());
        ASSERT_EQ(mask->GetPixFmt(), PIX_FMT_GRAY8);
        ASSERT_EQ(mask->GetFrameInfo(), Astronaut()->GetFrameInfo());
        const auto at = [&](const Face::Point& p) {
            // Reads one mask byte, so coordinates must lie inside the frame; the cast to unsigned
            // would turn a negative one into a huge offset.
            return int(At(*mask, std::uint32_t(p.x), std::uint32_t(p.y)));
        };
        EXPECT_EQ(at(leftEye), c.eyes) << c.mode;
        EXPECT_EQ(at(rightEye), c.eyes) << c.mode;
        if (c.lip >= 0) {
            EXPECT_EQ(at(lip), c.lip) << c.mode;
        }
        if (c.opening >= 0) {
            EXPECT_EQ(at(opening), c.opening) << c.mode;
        }
        EXPECT_EQ(at(cheek), c.cheek) << c.mode;
        EXPECT_EQ(at(Face::Point(0, 0)), c.corner) << c.mode;
        if (c.mode == 0) {
            EXPECT_EQ(cv::countNonZero(MatOf(*mask)), 0);
        }
    }
    // Nothing found: an all-zero mask.
    const FramePtr none =
        Run(SettingsEffectFaceMask(Face(), SettingsEffectFaceMask::Mode(8 | 1)), Photo("chelsea.png"));
    EXPECT_EQ(cv::countNonZero(MatOf(*none)), 0);
}

// The other person: the first face of scikit-image's Labeled Faces in the Wild sample (25 x 25
// grey values in [0, 1], a NumPy array file), enlarged ten times so that the detector finds it.
cv::Mat OtherPerson()
{
    std::ifstream file(std::string(SKIMAGE_DATA_DIR) + "/lfw_subset.npy", std::ios::binary);
    std::string magic(8, '\0');
    // A NumPy array file begins with six magic bytes and two version bytes, followed by the
    // header's length in two bytes with the low one first.
    file.read(magic.data(), 8);
    EXPECT_EQ(magic.substr(0, 6), "\x93NUMPY");
    unsigned char length[2] = {};
    file.read(reinterpret_cast<char*>(length), 2);
    // The low byte comes first: the bytes 118 and 0 give 118, while 0 and 1 give 256. The text
    // header of this length is skipped as a whole, which leaves the stream at the first array
    // value.
    std::string header(std::size_t(length[0] | (length[1] << 8)), '\0');
    file.read(header.data(), std::streamsize(header.size()));
    // Checks the element type, little-endian doubles, and the shape of 200 pictures of 25 by 25.
    // The read below relies on both.
    EXPECT_NE(header.find("'<f8'"), std::string::npos) << header;
    EXPECT_NE(header.find("(200, 25, 25)"), std::string::npos) << header;
    cv::Mat values(25, 25, CV_64F);
    // A newly made matrix has no gaps between its rows, so 25 * 25 doubles can be read at once.
    // Only the first of the 200 pictures is taken.
    file.read(reinterpret_cast<char*>(values.data), 25 * 25 * sizeof(double));
    EXPECT_TRUE(file.good());
    cv::Mat grey, large, bgr;
    // Scales grey values from the range 0 to 1 up to 0 to 255, with rounding; 0.5 becomes 128.
    values.convertTo(grey, CV_8U, 255.0);
    cv::resize(grey, large, cv::Size(250, 250), 0, 0, cv::INTER_CUBIC);
    cv::cvtColor(large, bgr, cv::COLOR_GRAY2BGR);
    return bgr;
}

float Distance(const std::vector<float>& a, const std::vector<float>& b)
{
    EXPECT_EQ(a.size(), b.size());
    // Euclidean distance, the default of cv::norm. The two descriptors must have the same length,
    // and an empty one does not belong here.
    return float(cv::norm(cv::Mat(a), cv::Mat(b)));
}

TEST_F(FaceEffects, FaceRecognitionThroughTheFactoryTellsOneFaceFromAnother)
{
    // A single instance serves all the photos and rectangles below, so something left over from an
    // earlier run would show up in a later descriptor.
    auto effect = EffectFactory()->CreateEffect(SettingsEffectFaceRecognition::CLASS_ID, ImplNames::DEFAULT);
    const auto describe = [&](const FramePtr& photo, const Face::Rect& rect) {
        effect->SetSettings(SettingsEffectFaceRecognition(rect, DLIB_MODEL_DIR));
        // Shares the photo and makes no copy, so the comparison after the run would notice a write
        // into the caller's pixels.
        FramePtr frame = photo;
        const auto before = AllBytes(*photo);
        effect->Process(frame);
        EXPECT_EQ(frame, photo);
        EXPECT_EQ(AllBytes(*photo), before);
        // The descriptor is returned by value; the next SetSettings replaces the settings it was
        // read from.
        return dynamic_cast<const SettingsEffectFaceRecognition&>(effect->GetSettingsBase()).GetDescriptor();
    };
    const auto whole = [](const FramePtr& photo) {
        const auto& info = photo->GetFrameInfo();
        return Face::Rect(Face::Point(0, 0), Face::Point(int(info.width), int(info.height)));
    };

    // The same face in a second photo: moved, a tenth smaller and brighter.
    const cv::Mat astronaut = MatOf(*Astronaut());
    // Maps x to 0.9x + 30 and y to 0.9y + 20, so the point (200, 100) goes to (210, 110).
    const cv::Mat move = (cv::Mat_<double>(2, 3) << 0.9, 0.0, 30.0, 0.0, 0.9, 20.0);
    cv::Mat moved;
    cv::warpAffine(astronaut, moved, move, astronaut.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    // Adds 20 to each channel, with values above 235 held at 255.
    moved.convertTo(moved, -1, 1.0, 20.0);
    const FramePtr second = FrameOf(moved, Astronaut()->GetPixFmt());

    const std::vector<float> first = describe(Astronaut(), whole(Astronaut()));
    // Two numbers for each of the 68 landmarks.
    ASSERT_EQ(first.size(), 2u * 68u);
    const std::vector<float> same = describe(second, whole(second));
    const FramePtr otherPerson = FrameOf(OtherPerson(), PIX_FMT_BGR24);
    const std::vector<float> other = describe(otherPerson, whole(otherPerson));
    ASSERT_EQ(same.size(), first.size());
    ASSERT_EQ(other.size(), first.size());
    const float sameDistance = Distance(first, same);
    const float otherDistance = Distance(first, other);
    // The same person has to be less than half as far away as the other one. A mere smaller-than
    // would pass even if the descriptors hardly told the faces apart.
    EXPECT_LT(sameDistance, 0.5f * otherDistance) << sameDistance << " against " << otherDistance;

    // Only the face inside the rectangle counts; a rectangle without one gives no descriptor,
    // and nothing of an earlier run stays.
    const Face::Rect around(Face::Point(120, 20), Face::Point(330, 230));
    const Face::Rect empty(Face::Point(380, 380), Face::Point(500, 500));
    const std::vector<float> inside = describe(Astronaut(), around);
    // Limiting the search may move the landmarks slightly, so the descriptor is not required to be
    // equal, only nearer than that of the altered photo.
    EXPECT_LT(Distance(inside, first), sameDistance);
    EXPECT_TRUE(describe(Astronaut(), empty).empty());
    // Exact equality after an empty result shows that the run without a face left nothing behind
    // and that the same rectangle gives the same descriptor again.
    EXPECT_EQ(describe(Astronaut(), around), inside);
}

} // namespace
