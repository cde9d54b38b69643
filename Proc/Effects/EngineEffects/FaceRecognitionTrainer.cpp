#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/Face.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>

#include <opencv2/core.hpp>

#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The 68-point layout of the dlib landmark model: the eye contours are points 36-41 and 42-47.
constexpr std::size_t kLandmarks = 68;
constexpr std::size_t kLeftEye = 36;
constexpr std::size_t kRightEye = 42;
constexpr std::size_t kEyePoints = 6;

cv::Point2d Centre(const std::vector<cv::Point2d>& points, std::size_t first, std::size_t count)
{
    cv::Point2d sum(0.0, 0.0);
    for (std::size_t i = first; i < first + count; ++i)
        sum += points[i];
    return sum / double(count);
}

// The descriptor of a face from its 68 landmarks: each landmark relative to their centre, turned
// so that the eyes lie level and divided by the distance between the eye centres, x then y. It
// keeps the face's proportions and drops where it lies, how large it is and how it is turned, so
// the same face in another photo gives nearly the same descriptor.
std::vector<float> DescribeLandmarks(const Face& face)
{
    const Face::Points all = face.GetAllPoints();
    if (all.size() < kLandmarks)
        Fail("Face recognition needs the 68 landmarks of a face, this one has " + std::to_string(all.size()));
    std::vector<cv::Point2d> points;
    points.reserve(kLandmarks);
    for (std::size_t i = 0; i < kLandmarks; ++i)
        points.emplace_back(all[i].x, all[i].y);
    const cv::Point2d eyes = Centre(points, kRightEye, kEyePoints) - Centre(points, kLeftEye, kEyePoints);
    const double span = cv::norm(eyes);
    if (!(span > 0.0))
        Fail("Face recognition needs a face whose eyes lie apart");
    const double cosine = eyes.x / span, sine = eyes.y / span;
    const cv::Point2d centre = Centre(points, 0, kLandmarks);
    std::vector<float> descriptor;
    descriptor.reserve(2 * kLandmarks);
    for (const cv::Point2d& p : points) {
        const cv::Point2d d = p - centre;
        descriptor.push_back(float((d.x * cosine + d.y * sine) / span));
        descriptor.push_back(float((d.y * cosine - d.x * sine) / span));
    }
    return descriptor;
}

// Writes the descriptor of the settings' face into the settings; the frame is left as it is.
// Descriptors identify people: they are never logged.
class FaceRecognitionTrainer final : public OneInputEffect<SettingsEffectFaceRecognitionTrainer>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr&) override
    {
        // The descriptor travels back in the settings the caller reads through GetSettingsBase.
        auto& settings = const_cast<SettingsEffectFaceRecognitionTrainer&>(GetSettings());
        settings.Clear();
        settings.SetDescriptor(DescribeLandmarks(settings.GetFace()));
    }
};

} // namespace

OneInputPtr CreateFaceRecognitionTrainer(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new FaceRecognitionTrainer(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
