#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/Face.h>
#include <EffectParams/SettingsEffectFaceDetection.h>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/opencv/cv_image.h>
#include <dlib/serialize.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace Zantro::Proc::PlatformEffects {

namespace {

namespace fs = std::filesystem;

// The 68-point landmark model of the dlib data package, and its file name in a model folder.
constexpr const char* kModelFileName = "shape_predictor_68_face_landmarks.dat";
#ifndef SOLVARI_DLIB_MODEL_DIR
#define SOLVARI_DLIB_MODEL_DIR "/usr/share/dlib"
#endif

// The detector finds faces down to about 80 pixels across; larger pictures are searched at a
// reduced size, which costs far less and loses no face a retouch tool can work on.
constexpr double kDetectionPixels = 2.0e6;
// Below this size the picture is searched enlarged once, so that small faces are found too.
constexpr double kUpsamplePixels = 0.5e6;

// The model file that `path` names: the file itself, or the model in that folder; an empty
// path or a folder without the model falls back to the packaged model.
fs::path ModelFile(const std::string& path)
{
    if (!path.empty()) {
        const fs::path given(path);
        std::error_code error;
        if (fs::is_directory(given, error)) {
            if (fs::is_regular_file(given / kModelFileName, error))
                return given / kModelFileName;
        } else if (fs::is_regular_file(given, error)) {
            return given;
        } else {
            Fail("The face landmark model \"" + path + "\" does not exist");
        }
    }
    const fs::path packaged = fs::path(SOLVARI_DLIB_MODEL_DIR) / kModelFileName;
    std::error_code error;
    if (!fs::is_regular_file(packaged, error))
        Fail("The face landmark model is missing: neither the given path \"" + path + "\" nor " + packaged.string() +
             " holds it");
    return packaged;
}

// Models are loaded once per process and shared: a predictor only reads its model.
std::shared_ptr<const dlib::shape_predictor> LoadModel(const fs::path& file)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const dlib::shape_predictor>> models;
    std::lock_guard<std::mutex> lock(mutex);
    auto& model = models[file.string()];
    if (!model) {
        auto loaded = std::make_shared<dlib::shape_predictor>();
        try {
            dlib::deserialize(file.string()) >> *loaded;
        } catch (const std::exception& e) {
            Fail("The face landmark model " + file.string() + " cannot be read: " + e.what());
        }
        if (loaded->num_parts() != 68)
            Fail("The face landmark model " + file.string() + " does not have 68 points");
        model = std::move(loaded);
    }
    return model;
}

const dlib::frontal_face_detector& DetectorPrototype()
{
    static const dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    return detector;
}

Face::Point At(const dlib::full_object_detection& shape, unsigned long i)
{
    const dlib::point& p = shape.part(i);
    return Face::Point(int(p.x()), int(p.y()));
}

Face::FaceItemBase Run(const dlib::full_object_detection& shape, unsigned long first, unsigned long last)
{
    Face::Points points;
    for (unsigned long i = first; i <= last; ++i)
        points.push_back(At(shape, i));
    return Face::FaceItemBase(points);
}

// dlib finds no pupils: they stay at (-1, -1), which face drawing skips.
Face::Eye EyeOf(const dlib::full_object_detection& shape, unsigned long first)
{
    return Face::Eye(Run(shape, first, first + 5), Face::Pupil(-1, -1));
}

// The landmarks in the 68-point layout: jaw 0-16, eyebrows 17-21 and 22-26, nose line 27-30 and
// nostrils 31-35, eyes 36-41 and 42-47, outer mouth 48-59, inner mouth 60-67. "Left" is the
// picture's left. The detector's box may reach past the picture; the face's box is clipped to
// the width x height picture.
Face FaceOf(const dlib::full_object_detection& shape, const dlib::rectangle& detected, long width, long height)
{
    const dlib::rectangle box = detected.intersect(dlib::rectangle(0, 0, width - 1, height - 1));
    return Face(
        Face::Outline(Run(shape, 0, 16)), Face::Eyebrows(Run(shape, 17, 21), Run(shape, 22, 26)),
        Face::Nose(Run(shape, 27, 30), Run(shape, 31, 35)), Face::Eyes(EyeOf(shape, 36), EyeOf(shape, 42)),
        Face::Mouth(Run(shape, 48, 59), Run(shape, 60, 67)),
        Face::Rect(Face::Point(int(box.left()), int(box.top())), Face::Point(int(box.right()), int(box.bottom()))));
}

// Finds the faces of a frame with dlib's frontal face detector and the 68-point landmark model,
// and writes them, left to right, into its settings; the frame is left as it is.
class FaceDetection final : public OneInputEffect<SettingsEffectFaceDetection>
{
public:
    FaceDetection(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
        : OneInputEffectFrame(effects, frames), detector_(DetectorPrototype())
    {}

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        // The faces travel back in the settings the caller reads through GetSettingsBase.
        auto& results = const_cast<SettingsEffectFaceDetection&>(GetSettings());
        results.Clear();
        if (!model_ || modelPath_ != GetSettings().GetFaceModelPath()) {
            model_ = LoadModel(ModelFile(GetSettings().GetFaceModelPath()));
            modelPath_ = GetSettings().GetFaceModelPath();
        }
        const auto grey = InFormat(frame, PIX_FMT_GRAY8, Frames());
        const cv::Mat full = PlaneMat(grey->GetConstPlane(0));
        const std::vector<dlib::rectangle> boxes = Detect(full);
        const dlib::cv_image<unsigned char> image(cvIplImage(full));
        std::vector<Face> faces;
        for (const dlib::rectangle& box : boxes)
            faces.push_back(FaceOf((*model_)(image, box), box, full.cols, full.rows));
        std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
            return a.GetFramePoints().first.x < b.GetFramePoints().first.x;
        });
        results.SetFaces(faces);
    }

private:
    // The face boxes at the frame's own size.
    std::vector<dlib::rectangle> Detect(const cv::Mat& full)
    {
        const double pixels = double(full.total());
        if (pixels < kUpsamplePixels) {
            cv::Mat up;
            cv::resize(full, up, cv::Size(), 2.0, 2.0, cv::INTER_LINEAR);
            std::vector<dlib::rectangle> boxes = detector_(dlib::cv_image<unsigned char>(cvIplImage(up)));
            for (dlib::rectangle& box : boxes)
                box = dlib::rectangle(box.left() / 2, box.top() / 2, box.right() / 2, box.bottom() / 2);
            return boxes;
        }
        if (pixels <= kDetectionPixels)
            return detector_(dlib::cv_image<unsigned char>(cvIplImage(full)));
        const double scale = std::sqrt(kDetectionPixels / pixels);
        cv::Mat small;
        cv::resize(full, small, cv::Size(), scale, scale, cv::INTER_AREA);
        std::vector<dlib::rectangle> boxes = detector_(dlib::cv_image<unsigned char>(cvIplImage(small)));
        const double sx = double(full.cols) / small.cols, sy = double(full.rows) / small.rows;
        for (dlib::rectangle& box : boxes)
            box = dlib::rectangle(long(std::lround(box.left() * sx)), long(std::lround(box.top() * sy)),
                                  long(std::lround(box.right() * sx)), long(std::lround(box.bottom() * sy)));
        return boxes;
    }

    dlib::frontal_face_detector detector_;
    std::shared_ptr<const dlib::shape_predictor> model_;
    std::string modelPath_;
};

} // namespace

OneInputPtr CreateFaceDetection(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new FaceDetection(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
