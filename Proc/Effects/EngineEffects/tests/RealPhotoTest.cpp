// Face finding, object removal and GrabCut on real photographs.

#include "EffectsFixture.h"

#include <TestSupport/StepCounter.h>

#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <Paramstore/SettingsColorspaceConverter.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>
#include <opencv2/photo.hpp>

#include <filesystem>
#include <functional>

#include <unistd.h>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;
using Zantro::Testing::StepCounter;

namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;

// The seed the segmentation starts GrabCut's colour models from.
constexpr std::uint64_t kGrabCutSeed = 0x5eed;

class RealPhotos : public EffectsFixture
{
protected:
    static cv::Mat Photo(const std::string& name)
    {
        cv::Mat photo = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/" + name, cv::IMREAD_COLOR);
        EXPECT_FALSE(photo.empty()) << name;
        return photo;
    }

    std::vector<Face> FindFaces(const cv::Mat& bgr, const std::string& modelPath = std::string())
    {
        const SettingsEffectFaceDetection settings(modelPath);
        auto detector = One(settings);
        FramePtr frame = FrameOf(PIX_FMT_BGR24, bgr);
        detector->Process(frame);
        return dynamic_cast<const SettingsEffectFaceDetection&>(detector->GetSettingsBase()).GetFaces();
    }

    static cv::Rect BoxOf(const Face& face)
    {
        const auto& [tl, br] = face.GetFramePoints();
        return cv::Rect(cv::Point(tl.x, tl.y), cv::Point(br.x + 1, br.y + 1));
    }
};

TEST_F(RealPhotos, OneFaceWithItsLandmarksOnTheAstronaut)
{
    const cv::Mat photo = Photo("astronaut.png");
    const std::vector<Face> faces = FindFaces(photo);
    ASSERT_EQ(faces.size(), 1u);
    const Face& face = faces[0];
    EXPECT_FALSE(face.IsEmpty());
    EXPECT_EQ(face.GetOutline().GetContour().size(), 17u);
    EXPECT_EQ(face.GetEyebrows().GetLeft().GetContour().size(), 5u);
    EXPECT_EQ(face.GetNose().GetVertical().GetContour().size(), 4u);
    EXPECT_EQ(face.GetNose().GetHorizontal().GetContour().size(), 5u);
    EXPECT_EQ(face.GetEyes().GetLeft().GetContour().GetContour().size(), 6u);
    // dlib finds no pupils.
    EXPECT_FALSE(face.GetEyes().HasPupils());
    EXPECT_EQ(face.GetMouth().GetOuter().GetContour().size(), 12u);
    EXPECT_EQ(face.GetMouth().GetInner().GetContour().size(), 8u);
    const Face::Points points = face.GetAllPoints();
    EXPECT_GE(points.size(), 68u);
    // Every landmark lies in the detector's box, widened by a fifth for the jaw and brows, which
    // the box cuts.
    const cv::Rect box = BoxOf(face);
    const cv::Rect around(box.x - box.width / 5, box.y - box.height / 5, box.width * 7 / 5, box.height * 7 / 5);
    for (const auto& p : points)
        EXPECT_TRUE(around.contains(cv::Point(p.x, p.y)))
            << p.x << ", " << p.y << " outside " << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
    EXPECT_LT(face.GetEyes().GetLeft().GetContour().GetContour()[3].x,
              face.GetEyes().GetRight().GetContour().GetContour()[0].x);

    // An independent detector agrees on where the face is.
    cv::CascadeClassifier haar(std::string(HAAR_CASCADES_DIR) + "/haarcascade_frontalface_default.xml");
    ASSERT_FALSE(haar.empty());
    cv::Mat grey;
    cv::cvtColor(photo, grey, cv::COLOR_BGR2GRAY);
    std::vector<cv::Rect> found;
    haar.detectMultiScale(grey, found, 1.1, 5, 0, cv::Size(60, 60));
    ASSERT_FALSE(found.empty());
    double best = 0.0;
    for (const cv::Rect& r : found)
        best = std::max(best, double((r & box).area()) / double((r | box).area()));
    EXPECT_GT(best, 0.4);
}

// face with every landmark moved by map.
Face Mapped(const Face& face, const std::function<Face::Point(const Face::Point&)>& map)
{
    const auto run = [&](const Face::FaceItemBase& item) {
        Face::Points points;
        for (const Face::Point& p : item.GetContour())
            points.push_back(map(p));
        return Face::FaceItemBase(points);
    };
    const auto eye = [&](const Face::Eye& e) {
        return Face::Eye(run(e.GetContour()), Face::Pupil(-1, -1));
    };
    return Face(Face::Outline(run(face.GetOutline())),
                Face::Eyebrows(run(face.GetEyebrows().GetLeft()), run(face.GetEyebrows().GetRight())),
                Face::Nose(run(face.GetNose().GetVertical()), run(face.GetNose().GetHorizontal())),
                Face::Eyes(eye(face.GetEyes().GetLeft()), eye(face.GetEyes().GetRight())),
                Face::Mouth(run(face.GetMouth().GetOuter()), run(face.GetMouth().GetInner())), face.GetFramePoints());
}

TEST_F(RealPhotos, TrainerDescribesTheLandmarksWhereverTheFaceLiesHoweverLargeAndTurned)
{
    const cv::Mat photo = Photo("astronaut.png");
    const std::vector<Face> faces = FindFaces(photo);
    ASSERT_EQ(faces.size(), 1u);
    auto trainer = One(SettingsEffectFaceRecognitionTrainer());
    const auto describe = [&](const Face& face) {
        trainer->SetSettings(SettingsEffectFaceRecognitionTrainer(face, DLIB_MODEL_DIR));
        FramePtr frame = FrameOf(PIX_FMT_BGR24, photo);
        const FramePtr before = frame;
        trainer->Process(frame);
        EXPECT_EQ(frame, before);
        return dynamic_cast<const SettingsEffectFaceRecognitionTrainer&>(trainer->GetSettingsBase()).GetDescriptor();
    };
    const std::vector<float> descriptor = describe(faces[0]);
    ASSERT_EQ(descriptor.size(), 2u * 68u);
    const struct
    {
        const char* label;
        std::function<Face::Point(const Face::Point&)> map;
    } cases[] = {
        {"moved",
         [](const Face::Point& p) {
             return Face::Point(p.x + 40, p.y - 25);
         }},
        {"three times as large",
         [](const Face::Point& p) {
             return Face::Point(3 * p.x + 5, 3 * p.y);
         }},
        {"a quarter turn",
         [](const Face::Point& p) {
             return Face::Point(600 - p.y, p.x);
         }},
    };
    for (const auto& c : cases) {
        const std::vector<float> other = describe(Mapped(faces[0], c.map));
        ASSERT_EQ(other.size(), descriptor.size()) << c.label;
        for (std::size_t i = 0; i < descriptor.size(); ++i)
            EXPECT_NEAR(other[i], descriptor[i], 1e-5) << c.label << " " << i;
    }
    // Its own proportions set a face apart: a face a fifth wider is another.
    const std::vector<float> wider =
        describe(Mapped(faces[0], [](const Face::Point& p) { return Face::Point(p.x + (p.x - 220) / 5, p.y); }));
    EXPECT_GT(cv::norm(cv::Mat(wider), cv::Mat(descriptor)), 0.1);
    // A face of another layout than the 68 landmarks is refused, not described.
    const Face::FaceItemBase one(Face::Points{Face::Point(10, 10)});
    const Face::Eye eye(one, Face::Pupil(-1, -1));
    const Face sparse(Face::Outline(one), Face::Eyebrows(one, one), Face::Nose(one, one), Face::Eyes(eye, eye),
                      Face::Mouth(one, one), faces[0].GetFramePoints());
    EXPECT_THROW(describe(sparse), EffectException);
}

TEST_F(RealPhotos, NoFaceInCoffeeAndTwoFacesLeftToRight)
{
    EXPECT_TRUE(FindFaces(Photo("coffee.png")).empty());
    const cv::Mat astronaut = Photo("astronaut.png");
    const cv::Mat crop = astronaut(cv::Rect(110, 0, 300, 300));
    cv::Mat pair;
    cv::hconcat(crop, crop, pair);
    const std::vector<Face> faces = FindFaces(pair);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_LT(BoxOf(faces[0]).x + BoxOf(faces[0]).width, 300 + 20);
    EXPECT_GT(BoxOf(faces[1]).x, 300 - 20);
    // The same face twice: the right one is the left one moved by the crop's width.
    EXPECT_NEAR(faces[1].GetOutline().GetContour()[8].x - faces[0].GetOutline().GetContour()[8].x, 300, 2);
}

// A photo resized without keeping its proportions, wider or taller, small enough to be searched
// enlarged or large enough to be searched reduced: its face is found, and its landmarks lie where
// the face's landmarks in true proportion lie once stretched the same way.
TEST_F(RealPhotos, AFaceStretchedByAResizeIsFoundWithItsLandmarksOnIt)
{
    const cv::Mat photo = Photo("astronaut.png");
    const std::vector<Face> reference = FindFaces(photo);
    ASSERT_EQ(reference.size(), 1u);
    const struct
    {
        const char* name;
        cv::Size size;
    } rows[] = {
        {"1.5 times as wide", cv::Size(768, 512)}, // searched enlarged
        {"1.5 times as tall", cv::Size(512, 768)},
        {"1.8 times as wide", cv::Size(922, 512)},
        {"1.5 times as wide, 3.8 MP", cv::Size(2400, 1600)}, // searched reduced
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        cv::Mat stretched;
        cv::resize(photo, stretched, row.size, 0, 0, cv::INTER_CUBIC);
        const double sx = row.size.width / 512.0, sy = row.size.height / 512.0;
        const std::vector<Face> faces = FindFaces(stretched);
        // One: on the copy squeezed back a patch of the suit nearly passes for a face too.
        ASSERT_EQ(faces.size(), 1u);
        const Face::Points found = faces[0].GetAllPoints(), wanted = reference[0].GetAllPoints();
        ASSERT_EQ(found.size(), wanted.size());
        // Errors as a share of the distance between the eyes' outer corners on the stretched face.
        const auto at = [sx, sy](const Face::Point& p) {
            return cv::Point2d(p.x * sx, p.y * sy);
        };
        const double span = cv::norm(at(wanted[36]) - at(wanted[45]));
        double sum = 0, worst = 0;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const double error = cv::norm(cv::Point2d(found[i].x, found[i].y) - at(wanted[i])) / span;
            sum += error;
            worst = std::max(worst, error);
        }
        EXPECT_LT(sum / double(found.size()), 0.05) << "on average";
        EXPECT_LT(worst, 0.15) << "at worst";
        const cv::Rect box = BoxOf(faces[0]), want = BoxOf(reference[0]);
        const cv::Rect stretchedBox(cv::Point(int(want.x * sx), int(want.y * sy)),
                                    cv::Point(int(want.br().x * sx), int(want.br().y * sy)));
        EXPECT_GT(double((box & stretchedBox).area()) / double((box | stretchedBox).area()), 0.6);
    }
}

TEST_F(RealPhotos, TheModelComesFromAFileAFolderOrThePackage)
{
    const cv::Mat photo = Photo("astronaut.png");
    const std::string packaged = std::string(DLIB_MODEL_DIR) + "/shape_predictor_68_face_landmarks.dat";
    const std::vector<Face> fromPackage = FindFaces(photo);
    ASSERT_EQ(fromPackage.size(), 1u);
    EXPECT_EQ(FindFaces(photo, packaged)[0], fromPackage[0]);
    EXPECT_EQ(FindFaces(photo, DLIB_MODEL_DIR)[0], fromPackage[0]);
    // A folder without the model falls back to the packaged one.
    EXPECT_EQ(FindFaces(photo, std::filesystem::temp_directory_path().string())[0], fromPackage[0]);
    // A named file that is not there is a clear error, not a silent fallback.
    try {
        FindFaces(photo, "/nonexistent/shape_predictor.dat");
        ADD_FAILURE() << "no error for a missing model";
    } catch (const EffectException& e) {
        const std::string* text = boost::get_error_info<TagDescription>(e);
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text->find("/nonexistent/shape_predictor.dat"), std::string::npos) << *text;
    }
}

// A stop asked while the landmark model is read ends the detection there, before any search, and
// keeps no half-read model: the next detection reads it whole and finds what the packaged one does.
// The display counts the read as a step, so that its Cancel shows meanwhile.
TEST_F(RealPhotos, AStopDuringTheModelsReadEndsTheDetectionThereAndKeepsNoModel)
{
    const cv::Mat photo = Photo("astronaut.png");
    const std::vector<Face> fromPackage = FindFaces(photo);
    ASSERT_EQ(fromPackage.size(), 1u);
    // A copy of its own: the process keeps every model it has read, by its path.
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("landmarks-" + std::to_string(::getpid()) + ".dat");
    std::filesystem::copy_file(std::string(DLIB_MODEL_DIR) + "/shape_predictor_68_face_landmarks.dat", copy,
                               std::filesystem::copy_options::overwrite_existing);
    auto detector = One(SettingsEffectFaceDetection(copy.string()));
    StepCounter stopping(0);
    detector->SetProgressController(&stopping);
    FramePtr frame = FrameOf(PIX_FMT_BGR24, photo);
    EXPECT_ANY_THROW(detector->Process(frame));
    EXPECT_GT(stopping.Maximum(), 0) << "the display had its steps from the start";
    EXPECT_EQ(stopping.Steps(), 0) << "the stop came while the model was read";
    StepCounter progress;
    detector->SetProgressController(&progress);
    detector->Process(frame);
    const auto& faces = dynamic_cast<const SettingsEffectFaceDetection&>(detector->GetSettingsBase()).GetFaces();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0], fromPackage[0]);
    detector->SetProgressController(nullptr);
    std::filesystem::remove(copy);
}

TEST_F(RealPhotos, RemovedObjectTakesTheTextureAroundIt)
{
    // A dark disc on the brick wall, marked as the selection.
    const cv::Mat wall = Photo("brick.png");
    ASSERT_FALSE(wall.empty());
    const cv::Mat scene = wall(cv::Rect(0, 0, 256, 192)).clone();
    cv::Mat marked = scene.clone();
    cv::Mat selection = cv::Mat::zeros(scene.size(), CV_8U);
    cv::circle(marked, cv::Point(128, 96), 28, cv::Scalar(20, 20, 200), -1);
    cv::circle(selection, cv::Point(128, 96), 31, cv::Scalar(255), -1);
    FramePtr frame = FrameOf(PIX_FMT_BGR24, marked);
    frame->SetExtraAlphaPlane(0, PlaneReadOnly(selection.data, std::ptrdiff_t(selection.step),
                                               std::uint32_t(selection.cols), std::uint32_t(selection.rows)));
    SettingsEffectInpaint settings;
    settings.SetLookupSize(15.0);
    FramePtr out = frame;
    One(settings)->Process(out);
    ASSERT_EQ(out->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_TRUE(out->GetExtraAlphaPlane(0).IsEmpty()) << "the selection is cleared";
    const cv::Mat filled = Plane(*out, 0).clone();
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), marked), 0) << "the input stays as it was";
    cv::Mat outside;
    cv::absdiff(filled, marked, outside);
    outside.setTo(cv::Scalar::all(0), selection);
    EXPECT_EQ(cv::norm(outside, cv::NORM_INF), 0) << "only the selection changes";

    // Texture: the filled disc's local contrast against that of the untouched ring around it.
    const auto contrast = [](const cv::Mat& bgr, const cv::Mat& where) {
        cv::Mat grey, lap;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        cv::Laplacian(grey, lap, CV_32F, 3);
        return cv::mean(cv::abs(lap), where)[0];
    };
    cv::Mat inner = cv::Mat::zeros(scene.size(), CV_8U), ring = cv::Mat::zeros(scene.size(), CV_8U);
    cv::circle(inner, cv::Point(128, 96), 26, cv::Scalar(255), -1);
    cv::circle(ring, cv::Point(128, 96), 60, cv::Scalar(255), -1);
    cv::circle(ring, cv::Point(128, 96), 34, cv::Scalar(0), -1);
    cv::Mat diffused;
    cv::inpaint(marked, selection, diffused, 5, cv::INPAINT_TELEA);
    const double background = contrast(scene, ring);
    const double patched = std::abs(contrast(filled, inner) - background);
    const double smeared = std::abs(contrast(diffused, inner) - background);
    EXPECT_LT(patched, 0.5 * smeared) << "background " << background << ", patch fill differs by " << patched
                                      << ", diffusion by " << smeared;
    // And no trace of the object's colour stays.
    EXPECT_LT(cv::mean(filled, inner)[2] - cv::mean(scene, ring)[2], 40);

    // A subsampled frame with a selection at odd positions keeps its format and, outside the
    // selection, its luma.
    SettingsColorspaceConverter toYuv(PIX_FMT_YUV420P, true);
    FramePtr yuv = FrameOf(PIX_FMT_BGR24, marked);
    One(toYuv)->Process(yuv);
    cv::Mat odd = cv::Mat::zeros(scene.size(), CV_8U);
    cv::circle(odd, cv::Point(101, 77), 13, cv::Scalar(255), -1);
    yuv->SetExtraAlphaPlane(
        0, PlaneReadOnly(odd.data, std::ptrdiff_t(odd.step), std::uint32_t(odd.cols), std::uint32_t(odd.rows)));
    const cv::Mat lumaBefore = Plane(*yuv, 0).clone();
    One(settings)->Process(yuv);
    ASSERT_EQ(yuv->GetPixFmt(), PIX_FMT_YUV420P);
    cv::Mat lumaChange;
    cv::absdiff(Plane(*yuv, 0), lumaBefore, lumaChange);
    lumaChange.setTo(0, odd);
    EXPECT_EQ(cv::countNonZero(lumaChange), 0);
}

TEST_F(RealPhotos, GrabCutSeparatesTheCoffeeCupFromARectangle)
{
    cv::Mat photo;
    cv::resize(Photo("coffee.png"), photo, cv::Size(200, 134), 0, 0, cv::INTER_AREA);
    const cv::Rect rect(40, 10, 120, 110);
    cv::Mat labels(photo.size(), CV_8U, cv::Scalar(cv::GC_BGD));
    labels(rect).setTo(cv::GC_PR_FGD);
    cv::Mat expected = labels.clone(), bg, fg;
    cv::theRNG() = cv::RNG(kGrabCutSeed);
    cv::grabCut(photo, expected, cv::Rect(), bg, fg, 5, cv::GC_INIT_WITH_MASK);
    expected = (expected & 1) * 255;

    SettingsEffectSegmentation settings;
    settings.SetAlgorithm(SettingsEffectSegmentation::Algorithm(1));
    auto cut = Effects().CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplPhotoNames::OPENCV, &settings);
    FramePtr first = FrameOf(PIX_FMT_BGR24, photo);
    cut->Process(first, FrameOf(PIX_FMT_GRAY8, labels));
    ASSERT_EQ(first->GetPixFmt(), PIX_FMT_GRAY8);
    const cv::Mat mask = Plane(*first, 0);
    EXPECT_EQ(MaxDiff(mask, expected), 0);
    EXPECT_EQ(cv::countNonZero(mask(cv::Rect(0, 0, 40, 134))), 0) << "sure background stays background";
    const double inside = double(cv::countNonZero(mask(rect))) / rect.area();
    EXPECT_GT(inside, 0.2);
    EXPECT_LT(inside, 0.95);

    // Labels of another size, or none of one kind, are refused.
    FramePtr again = FrameOf(PIX_FMT_BGR24, photo);
    EXPECT_THROW(cut->Process(again, FrameOf(PIX_FMT_GRAY8, labels(cv::Rect(0, 0, 100, 100)).clone())),
                 EffectException);
    EXPECT_THROW(cut->Process(again, FrameOf(PIX_FMT_GRAY8, cv::Mat(photo.size(), CV_8U, cv::Scalar(0)))),
                 EffectException);
    EXPECT_EQ(again->GetPixFmt(), PIX_FMT_BGR24);
}

} // namespace
