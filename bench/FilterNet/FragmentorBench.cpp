// The tiled neural effect with the identity network on a 12 MP photo (patches of 256, overlap
// 32) beside one untiled OpenCV dnn forward of the same network over the whole photo, with the
// same conversions to and from bytes. Divide the Fragmentor row by the OpenCvForward row for
// the tiling's overhead.

#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <opencv2/dnn.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

const std::string MODEL = std::string(NEURAL_TEST_MODELS_DIR) + "/identity-3x256.onnx";

const cv::Mat& Photo()
{
    static const cv::Mat photo = [] {
        cv::Mat scaled;
        cv::resize(cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/astronaut.png", cv::IMREAD_COLOR), scaled,
                   cv::Size(4000, 3000), 0, 0, cv::INTER_CUBIC);
        return scaled;
    }();
    return photo;
}

boost::intrusive_ptr<IDataVideo> ToFrame(const cv::Mat& image)
{
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        PIX_FMT_BGR24, Conf::FrameInfo(std::uint32_t(image.cols), std::uint32_t(image.rows)));
    const PlaneWritable plane = frame->GetPlane(0);
    for (int y = 0; y < image.rows; ++y)
        std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), image.ptr(y), std::size_t(image.cols) * 3);
    return frame;
}

void Fragmentor(benchmark::State& state)
{
    Core::ModuleLoader::Instance().SetModulesFolder(FILTERNET_MODULES_DIR);
    Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterPack", "FilterNet"});
    auto effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        SettingsEffectDeepNeuralFragmentor::CLASS_ID, ImplNames::DEFAULT);
    effect->SetSettings(SettingsEffectDeepNeuralFragmentor(256, 256, 3, MODEL, 32, 32, CropInfo()));
    const boost::intrusive_ptr<IDataVideo> input = ToFrame(Photo());
    for (auto _ : state) {
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}

void OpenCvForward(benchmark::State& state)
{
    cv::dnn::Net net = cv::dnn::readNetFromONNX(MODEL);
    net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    const cv::Mat& photo = Photo();
    for (auto _ : state) {
        net.setInput(cv::dnn::blobFromImage(photo, 1.0 / 255, cv::Size(), cv::Scalar(), true, false));
        const cv::Mat output = net.forward();
        // Back to interleaved bytes, as the effect writes its output frame.
        std::vector<cv::Mat> planes;
        for (int c = 2; c >= 0; --c)
            planes.emplace_back(photo.rows, photo.cols, CV_32F, const_cast<float*>(output.ptr<float>(0, c)));
        cv::Mat merged, bytes;
        cv::merge(planes, merged);
        merged.convertTo(bytes, CV_8U, 255.0);
        benchmark::DoNotOptimize(bytes.data);
    }
}

BENCHMARK(Fragmentor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenCvForward)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
