// The runtime's Predict beside OpenCV dnn run directly (blobFromImage, then forward) on the same
// pixels, with the identity and a small convolution model at the patch sizes the models use;
// and the time to load a model. Compare the Predict and OpenCvForward rows of one model and size.

#include <NeuralModel/NeuralModel.h>

#include <opencv2/dnn.hpp>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Zantro::Neural::NeuralModel;

std::string ModelPath(const char* kind, int size)
{
    return std::string(NEURAL_TEST_MODELS_DIR) + "/" + kind + "-3x" + std::to_string(size) + ".onnx";
}

const char* Kind(const benchmark::State& state)
{
    return state.range(1) == 0 ? "identity" : "conv";
}

cv::Mat Pixels(int size)
{
    cv::Mat pixels(size, size, CV_8UC3);
    cv::randu(pixels, cv::Scalar::all(0), cv::Scalar::all(256));
    return pixels;
}

void Predict(benchmark::State& state)
{
    const int size = int(state.range(0));
    const NeuralModel model(ModelPath(Kind(state), size), 3, size, size, true, NeuralModel::FRAMEWORK_DEFAULT);
    const cv::Mat pixels = Pixels(size);
    for (auto _ : state) {
        auto outputs = model.Predict(pixels.data, pixels.step[0], {});
        benchmark::DoNotOptimize(outputs.data());
    }
}

void OpenCvForward(benchmark::State& state)
{
    const int size = int(state.range(0));
    cv::dnn::Net net = cv::dnn::readNetFromONNX(ModelPath(Kind(state), size));
    net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    const cv::Mat pixels = Pixels(size);
    for (auto _ : state) {
        net.setInput(cv::dnn::blobFromImage(pixels, 1.0 / 255, cv::Size(), cv::Scalar(), true, false));
        cv::Mat output = net.forward();
        benchmark::DoNotOptimize(output.data);
    }
}

void Load(benchmark::State& state)
{
    const int size = int(state.range(0));
    for (auto _ : state) {
        NeuralModel model(ModelPath(Kind(state), size), 3, size, size, true, NeuralModel::FRAMEWORK_DEFAULT);
        benchmark::DoNotOptimize(&model);
    }
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"size", "conv"});
    for (int kind : {0, 1})
        for (int size : {224, 256, 512})
            bench->Args({size, kind});
    bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Predict)->Apply(Sizes);
BENCHMARK(OpenCvForward)->Apply(Sizes);
BENCHMARK(Load)->Args({256, 0})->Args({256, 1})->Unit(benchmark::kMillisecond);

} // namespace
