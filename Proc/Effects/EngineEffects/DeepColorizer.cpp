#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <Neural/CreateNeural.h>
#include <Neural/DownloadableResourse.h>
#include <Neural/NeuralBase.h>
#include <Neural/NeuralResult.h>

#include <opencv2/imgproc.hpp>

#include <memory>

namespace Zantro::Proc::PlatformEffects {

namespace {

constexpr int kChromaSide = 256;
constexpr std::size_t kChromaValues = 2u * kChromaSide * kChromaSide;

// Colourises a photo with the colourising network: the network sees the luma at 256 x 256 and
// answers two 256 x 256 chroma planes (blue difference, then red difference), which are scaled
// up to the photo and joined with its own full-size luma. Alpha stays as it was.
class DeepColorizer final : public OneInputEffect<SettingsEffectDeepColorizer>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const std::string file =
            GetSettings().GetModelPath(DownloadableResourse::GetResourceName(DownloadableResourse::DeepChromatron));
        if (!model_ || folder_ != GetSettings().GetModelPath()) {
            model_.reset();
            try {
                model_.reset(Neural::CreateNeural(Neural::Colorizer, GetSettings().GetModelPath()));
            } catch (const std::exception& error) {
                Fail("The colourising model " + file + " cannot be used: " + error.what());
            }
            folder_ = GetSettings().GetModelPath();
        }
        FramePtr input = frame;
        const std::unique_ptr<Neural::NeuralResult> result(model_->Process(input));
        const std::vector<std::uint8_t> chroma = result->GetUint8VectorResult();
        if (chroma.size() != kChromaValues)
            Fail("The colourising model " + file + " gave " + std::to_string(chroma.size()) + " values, not " +
                 std::to_string(kChromaValues));
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat ycrcb;
            cv::cvtColor(bgr, ycrcb, cv::COLOR_BGR2YCrCb);
            std::vector<cv::Mat> planes;
            cv::split(ycrcb, planes);
            const cv::Mat cb(kChromaSide, kChromaSide, CV_8U, const_cast<std::uint8_t*>(chroma.data()));
            const cv::Mat cr(kChromaSide, kChromaSide, CV_8U,
                             const_cast<std::uint8_t*>(chroma.data()) + kChromaSide * kChromaSide);
            cv::resize(cr, planes[1], bgr.size(), 0, 0, cv::INTER_LINEAR);
            cv::resize(cb, planes[2], bgr.size(), 0, 0, cv::INTER_LINEAR);
            cv::merge(planes, ycrcb);
            cv::cvtColor(ycrcb, bgr, cv::COLOR_YCrCb2BGR);
        });
    }

private:
    // The network stays loaded while the folder stays the same.
    std::unique_ptr<Neural::NeuralBase> model_;
    std::string folder_;
};

} // namespace

OneInputPtr CreateDeepColorizer(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DeepColorizer(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
