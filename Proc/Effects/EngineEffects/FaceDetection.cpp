#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <CoreIface/IProgressController.h>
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
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <streambuf>
#include <vector>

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

// How a searched copy's proportions relate to the picture's: its width is the picture's divided
// by `x`, its height divided by `y`, before the copy is reduced or enlarged for the search.
struct Squeeze
{
    double x = 1.0, y = 1.0;
    bool IsNone() const { return x == 1.0 && y == 1.0; }
};

// A photo resized without keeping its proportions shows its faces stretched, and the detector
// finds a face only up to about 1.3 times as wide or 1.6 times as tall as it is. A picture that
// shows no face as it is is searched again squeezed back across, then down, as though stretched by
// half; with the first search they reach faces stretched to about twice their width or two and a
// half times their height.
constexpr Squeeze kSqueezes[] = {{1.5, 1.0}, {1.0, 1.5}};
// Every further search is another chance of taking a pattern for a face, so a face on a squeezed
// copy needs a firmer score than the detector's own threshold of 0.
constexpr double kSqueezedThreshold = 0.3;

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

// A file read in pieces that tells before each how much of it has been read and asks whether to go
// on: the landmark model takes seconds to read on a busy machine, and the user may cancel meanwhile.
class StoppableFile final : public std::streambuf
{
public:
    StoppableFile(const fs::path& file, std::function<bool(double share)> goOn)
        : file_(file, std::ios::binary), goOn_(std::move(goOn))
    {
        std::error_code error;
        size_ = double(fs::file_size(file, error));
    }

    bool IsOpen() const { return file_.is_open(); }
    bool Stopped() const { return stop_; }

protected:
    int_type underflow() override
    {
        if (goOn_ && !goOn_(size_ > 0.0 ? std::min(1.0, read_ / size_) : 0.0)) {
            stop_ = true;
            return traits_type::eof();
        }
        file_.read(buffer_.data(), std::streamsize(buffer_.size()));
        const std::streamsize read = file_.gcount();
        if (read <= 0)
            return traits_type::eof();
        read_ += double(read);
        setg(buffer_.data(), buffer_.data(), buffer_.data() + read);
        return traits_type::to_int_type(buffer_[0]);
    }

    // The reader looks at the file's first bytes and goes back to its start.
    pos_type seekpos(pos_type position, std::ios_base::openmode) override
    {
        if (position != pos_type(0))
            return pos_type(off_type(-1));
        file_.clear();
        file_.seekg(0);
        read_ = 0.0;
        setg(nullptr, nullptr, nullptr);
        return file_ ? pos_type(0) : pos_type(off_type(-1));
    }

private:
    std::ifstream file_;
    const std::function<bool(double)> goOn_;
    double size_ = 0.0;
    double read_ = 0.0;
    std::vector<char> buffer_ = std::vector<char>(std::size_t(1) << 20);
    bool stop_ = false;
};

// Models are loaded once per process and shared: a predictor only reads its model. `goOn` hears
// the share of the file read so far; a read it stops keeps nothing.
std::shared_ptr<const dlib::shape_predictor> LoadModel(const fs::path& file,
                                                       const std::function<bool(double share)>& goOn)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const dlib::shape_predictor>> models;
    std::lock_guard<std::mutex> lock(mutex);
    auto& model = models[file.string()];
    if (!model) {
        auto loaded = std::make_shared<dlib::shape_predictor>();
        StoppableFile buffer(file, goOn);
        std::istream in(&buffer);
        try {
            if (!buffer.IsOpen())
                throw std::runtime_error("it cannot be opened");
            dlib::proxy_deserialize(in) >> *loaded;
        } catch (const std::exception& e) {
            if (buffer.Stopped())
                Fail("The face detection was cancelled");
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
        const auto& progress = GetProgressController();
        // The model's read makes steps of its own: the progress display moves, and its Cancel
        // answers, while it lasts.
        const bool loads = !model_ || modelPath_ != GetSettings().GetFaceModelPath();
        if (progress) {
            progress->SetMaximum(kSteps + (loads ? kReadSteps : 0));
            progress->SetProgress(0);
        }
        if (loads) {
            long long readSteps = 0;
            const auto reached = [&](double share) {
                for (; readSteps < std::min(kReadSteps, static_cast<long long>(share * kReadSteps)); ++readSteps)
                    progress->IncProgress(1);
            };
            model_ = LoadModel(ModelFile(GetSettings().GetFaceModelPath()), [&](double share) {
                if (!progress)
                    return true;
                reached(share);
                return !progress->CheckForStop();
            });
            modelPath_ = GetSettings().GetFaceModelPath();
            if (progress)
                reached(1.0);
            StopIfAsked();
        }
        const auto grey = InFormat(frame, PIX_FMT_GRAY8, Frames());
        const cv::Mat full = PlaneMat(grey->GetConstPlane(0));
        Step();
        // The squeezed searches cost only where the picture as it is shows no face.
        Squeeze squeeze;
        std::vector<dlib::rectangle> boxes = Detect(full, squeeze, 0.0);
        Step();
        for (auto next = std::begin(kSqueezes); boxes.empty() && next != std::end(kSqueezes); ++next) {
            squeeze = *next;
            boxes = Detect(full, squeeze, kSqueezedThreshold);
            Step();
        }
        std::vector<Face> faces;
        for (const dlib::rectangle& box : boxes)
            faces.push_back(FaceOf(Landmarks(full, box, squeeze), box, full.cols, full.rows));
        std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
            return a.GetFramePoints().first.x < b.GetFramePoints().first.x;
        });
        Step();
        results.SetFaces(faces);
    }

private:
    // Every search, the grey copy before them and the landmarks after them.
    static constexpr long long kSteps = static_cast<long long>(std::size(kSqueezes)) + 3;
    // The model's read, when this detection reads it, in quarters of its file.
    static constexpr long long kReadSteps = 4;

    // One step done.
    void Step() const
    {
        if (const auto& progress = GetProgressController())
            progress->IncProgress(1);
        StopIfAsked();
    }

    // A stop request ends the detection before any face is written.
    void StopIfAsked() const
    {
        const auto& progress = GetProgressController();
        if (progress && progress->CheckForStop())
            Fail("The face detection was cancelled");
    }

    // The boxes, in `full`'s pixels, of the faces scoring at least `threshold` on `full` squeezed
    // by `squeeze`. The copy searched is reduced to kDetectionPixels or, below kUpsamplePixels,
    // enlarged twice.
    std::vector<dlib::rectangle> Detect(const cv::Mat& full, Squeeze squeeze, double threshold)
    {
        const double pixels = double(full.total()) / (squeeze.x * squeeze.y);
        const double scale = pixels < kUpsamplePixels     ? 2.0
                             : pixels <= kDetectionPixels ? 1.0
                                                          : std::sqrt(kDetectionPixels / pixels);
        // Scale factors, not a size, so that the picture as it is is searched at the scale it always was.
        const double fx = scale / squeeze.x, fy = scale / squeeze.y;
        cv::Mat searched = full;
        if (fx != 1.0 || fy != 1.0)
            cv::resize(full, searched, cv::Size(), fx, fy, scale > 1.0 ? cv::INTER_LINEAR : cv::INTER_AREA);
        std::vector<dlib::rect_detection> found;
        detector_(dlib::cv_image<unsigned char>(cvIplImage(searched)), found, threshold);
        // A box takes in every picture pixel its searched pixels cover.
        const double px = double(full.cols) / searched.cols, py = double(full.rows) / searched.rows;
        std::vector<dlib::rectangle> boxes;
        for (const dlib::rect_detection& face : found) {
            const dlib::rectangle& r = face.rect;
            boxes.emplace_back(long(std::floor(r.left() * px)), long(std::floor(r.top() * py)),
                               long(std::ceil((r.right() + 1) * px)) - 1, long(std::ceil((r.bottom() + 1) * py)) - 1);
        }
        return boxes;
    }

    // The landmarks of the face in `box` (in `full`'s pixels), found on `full` squeezed by
    // `squeeze`. The model knows faces in their own proportions, so it reads the face squeezed
    // back, around its box at the picture's resolution, and its points are stretched again.
    dlib::full_object_detection Landmarks(const cv::Mat& full, const dlib::rectangle& box, Squeeze squeeze) const
    {
        if (squeeze.IsNone())
            return (*model_)(dlib::cv_image<unsigned char>(cvIplImage(full)), box);
        // Room around the box for what the model samples beyond it.
        const long mx = box.width() / 2, my = box.height() / 2;
        const cv::Rect area = cv::Rect(cv::Point(int(box.left() - mx), int(box.top() - my)),
                                       cv::Point(int(box.right() + mx + 1), int(box.bottom() + my + 1))) &
                              cv::Rect(0, 0, full.cols, full.rows);
        cv::Mat part;
        cv::resize(full(area), part,
                   cv::Size(std::max(1, int(std::lround(area.width / squeeze.x))),
                            std::max(1, int(std::lround(area.height / squeeze.y)))),
                   0, 0, cv::INTER_AREA);
        const double fx = double(area.width) / part.cols, fy = double(area.height) / part.rows;
        const dlib::rectangle inPart(std::lround((box.left() - area.x) / fx), std::lround((box.top() - area.y) / fy),
                                     std::lround((box.right() - area.x) / fx),
                                     std::lround((box.bottom() - area.y) / fy));
        const dlib::full_object_detection shape = (*model_)(dlib::cv_image<unsigned char>(cvIplImage(part)), inPart);
        std::vector<dlib::point> points;
        for (unsigned long i = 0; i < shape.num_parts(); ++i) {
            const dlib::point& p = shape.part(i);
            points.emplace_back(area.x + std::lround((p.x() + 0.5) * fx - 0.5),
                                area.y + std::lround((p.y() + 0.5) * fy - 0.5));
        }
        return dlib::full_object_detection(box, points);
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
