/*
 * Loads an ONNX network into OpenCV's dnn module and runs it on byte patches or float tensors. The
 * constructor checks its arguments, reads the network and records its output and layer names,
 * which stay fixed afterwards. Predict and Run prepare their input, then take the one mutex to
 * bind it, run Forward and copy the results out, so that concurrent calls on a model take turns.
 */
#include "NeuralModel.h"

#include <opencv2/dnn.hpp>

#include <mutex>
#include <stdexcept>

namespace Zantro::Neural {

namespace {

// The result is a copy of the blob's numbers, independent of the network's buffers. Those are left
// as they are: a conversion or clone gets memory of its own.
std::vector<float> Values(const cv::Mat& blob)
{
    cv::Mat floats = blob;
    if (floats.depth() != CV_32F)
        blob.convertTo(floats, CV_32F);
    // The copy below reads one unbroken run from the first element, so a blob with gaps between
    // its rows is packed first.
    if (!floats.isContinuous())
        floats = floats.clone();
    const auto* first = floats.ptr<float>();
    return std::vector<float>(first, first + floats.total() * std::size_t(floats.channels()));
}

} // namespace

struct NeuralModel::Impl
{
    int channels;
    int width;
    int height;
    bool swapRB;
    std::vector<std::string> outputs;
    std::vector<std::string> layers;
    // forward() changes the network's buffers; one run at a time.
    mutable std::mutex mutex;
    // The channels of the last patch, apart; kept so that runs reuse them.
    mutable std::vector<cv::Mat> bytePlanes;
    // Mutable because binding inputs and running change the network, while Predict and Run are
    // const.
    mutable cv::dnn::Net net;

    // The outputs of the named layers. One name (the usual case) is read in place; several
    // come as copies.
    std::vector<cv::Mat> Forward(const std::vector<std::string>& names) const
    {
        // The caller must hold the mutex until it has copied the values: this blob may share the
        // network's memory, which the next run overwrites.
        if (names.size() == 1)
            return {net.forward(names.front())};
        std::vector<cv::Mat> blobs;
        net.forward(blobs, names);
        return blobs;
    }
};

NeuralModel::NeuralModel(const std::string& path, int channels, int patchWidth, int patchHeight, bool swapRB,
                         FrameWork framework)
    : d(std::make_unique<Impl>())
{
    // The framework and geometry are checked before the file is opened, so a wrong argument is
    // reported even when the path is bad too.
    if (framework != FRAMEWORK_DEFAULT)
        throw std::invalid_argument("Unknown neural framework " + std::to_string(int(framework)));
    if (channels <= 0 || patchWidth <= 0 || patchHeight <= 0)
        throw std::invalid_argument("A neural model needs a positive patch size and channel count");
    d->channels = channels;
    d->width = patchWidth;
    d->height = patchHeight;
    d->swapRB = swapRB;
    // By content: readNet would choose the reader by the file name's ending.
    d->net = cv::dnn::readNetFromONNX(path);
    if (d->net.empty())
        throw std::runtime_error("The model file " + path + " holds no network");
    d->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    d->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    d->outputs = d->net.getUnconnectedOutLayersNames();
    for (const cv::String& name : d->net.getLayerNames())
        d->layers.push_back(name);
}

NeuralModel::~NeuralModel() = default;

std::vector<std::vector<float>> NeuralModel::Predict(const std::uint8_t* data, std::uint64_t pitch,
                                                     const std::vector<std::uint64_t>& layers) const
{
    // Indices are resolved before the lock is taken and before the patch is read, so a bad index
    // leaves the network untouched.
    std::vector<std::string> names;
    for (std::uint64_t index : layers) {
        if (index >= d->layers.size())
            throw std::out_of_range("The model has no layer " + std::to_string(index));
        names.push_back(d->layers[std::size_t(index)]);
    }
    if (names.empty())
        names = d->outputs;

    // Each plane is a header over one channel of the blob. It already has the size and type that
    // convertTo asks for, so the converted values land in the blob directly.
    const int c = d->channels;
    const int sizes[] = {1, c, d->height, d->width};
    cv::Mat blob(4, sizes, CV_32F);
    std::vector<cv::Mat> planes;
    for (int k = 0; k < c; ++k)
        planes.emplace_back(d->height, d->width, CV_32F, blob.ptr<float>(0, k));
    // Only the headers change places: byte channel 0 is then written to blob channel 2 and channel
    // 2 to 0, with no extra pass over the pixels. A fourth channel stays where it is.
    if (d->swapRB && c >= 3)
        std::swap(planes[0], planes[2]);
    // The rows are only read: the header is const in all but type.
    const cv::Mat rows(d->height, d->width, CV_8UC(c), const_cast<std::uint8_t*>(data), std::size_t(pitch));

    // The lock starts before the split because bytePlanes is shared, and it lasts through setInput
    // and Forward, or another call's input could come between them.
    std::lock_guard<std::mutex> lock(d->mutex);
    // One channel needs no split. The scale takes 0 to 0, 51 to 0.2 and 255 to 1.
    if (c == 1) {
        rows.convertTo(planes[0], CV_32F, 1.0 / 255);
    } else {
        cv::split(rows, d->bytePlanes);
        for (int k = 0; k < c; ++k)
            d->bytePlanes[std::size_t(k)].convertTo(planes[std::size_t(k)], CV_32F, 1.0 / 255);
    }
    d->net.setInput(blob);
    std::vector<std::vector<float>> result;
    for (const cv::Mat& output : d->Forward(names))
        result.push_back(Values(output));
    return result;
}

std::vector<NeuralModel::Tensor> NeuralModel::Run(const std::vector<Tensor>& inputs) const
{
    std::vector<cv::Mat> blobs;
    for (const Tensor& input : inputs) {
        cv::Mat blob(int(input.shape.size()), input.shape.data(), CV_32F);
        // A shape of 1 x 3 x 2 x 2 needs 12 values. The check comes before the copy, which would
        // otherwise run past the blob, and every input passes it before the first is bound.
        if (blob.total() != input.values.size())
            throw std::invalid_argument("The input " + input.name + " does not match its shape");
        std::copy(input.values.begin(), input.values.end(), blob.ptr<float>());
        blobs.push_back(blob);
    }
    std::lock_guard<std::mutex> lock(d->mutex);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        d->net.setInput(blobs[i], inputs[i].name);
    const std::vector<cv::Mat> outputs = d->Forward(d->outputs);
    std::vector<Tensor> result;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const cv::Mat& output = outputs[i];
        // Forward was asked for d->outputs, so blob i belongs to name i. The shape is read from
        // the blob itself, one entry per dimension.
        result.push_back({d->outputs[i], std::vector<int>(output.size.p, output.size.p + output.dims), Values(output)});
    }
    return result;
}

std::vector<std::string> NeuralModel::LayerNames() const
{
    // Needs no lock, as the list doesn't change after construction.
    return d->layers;
}

} // namespace Zantro::Neural
