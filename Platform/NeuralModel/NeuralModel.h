#pragma once

#include <NeuralModel/NeuralModelExport.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::Neural {

// The neural-network inference runtime: one model file, loaded once, run on 8-bit patches of a
// fixed size. Stands in for the maker's runtime over OpenCV's dnn module, on the CPU only.
class NEURALMODEL_EXPORT NeuralModel
{
public:
    enum FrameWork : int
    {
        // An ONNX model run by OpenCV dnn; the only framework there is.
        FRAMEWORK_DEFAULT = 0,
    };

    // A dense float tensor, its values in row-major order of shape. name: the graph input or
    // output it belongs to.
    struct Tensor
    {
        std::string name;
        std::vector<int> shape;
        std::vector<float> values;
    };

    // Loads the model at path whatever its file name ends in. Patches handed to Predict have
    // patchHeight rows of patchWidth pixels of `channels` bytes. Throws std::exception (with
    // the reader's message) when the file is missing, unreadable or not a model, or when the
    // geometry is not positive.
    NeuralModel(const std::string& path, int channels, int patchWidth, int patchHeight, bool swapRB,
                FrameWork framework);
    ~NeuralModel();

    NeuralModel(const NeuralModel&) = delete;
    NeuralModel& operator=(const NeuralModel&) = delete;

    // Runs the model on one patch at data, rows pitch bytes apart. The input is the patch as a
    // 1 x channels x patchHeight x patchWidth blob of the bytes over 255, with the first and
    // third channel swapped when swapRB was given and there are three or more. Returns one vector per output, each
    // planar (C x H x W) as the model gives it. layers empty: the model's own outputs, in the model's order. Otherwise
    // the first output of each named layer, in the order asked; index i names entry i of LayerNames(). An index past
    // the end throws std::out_of_range; a failing run throws std::exception.
    std::vector<std::vector<float>> Predict(const std::uint8_t* data, std::uint64_t pitch,
                                            const std::vector<std::uint64_t>& layers) const;

    // The float path: each input bound as it is to the graph input of its name (an empty name:
    // the first). Returns the model's own outputs with their names and shapes.
    std::vector<Tensor> Run(const std::vector<Tensor>& inputs) const;

    // The layers that Predict's indices name, in OpenCV's import order: one per operation of
    // the graph in graph order (operations on constants alone are folded away), named
    // "onnx_node!" and the operation's name, or its first output when it has none; then one
    // pass-through layer per graph output that no operation names.
    std::vector<std::string> LayerNames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Neural
