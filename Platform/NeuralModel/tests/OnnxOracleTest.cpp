// The runtime's float path against the expected outputs that the ONNX suite ships with its
// node tests (libonnx-testdata), turned into text tensors at build time.

#include <NeuralModel/NeuralModel.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using Zantro::Neural::NeuralModel;

namespace {

// A tensor file has three lines: name, dimensions, values. A file that cannot be opened gives an
// empty tensor instead of an error.
NeuralModel::Tensor ReadTensor(const std::filesystem::path& path)
{
    std::ifstream in(path);
    NeuralModel::Tensor tensor;
    std::string line;
    std::getline(in, tensor.name);
    std::getline(in, line);
    // Taking the whole line first keeps the dimension loop from running on into the values. An
    // empty line leaves the shape empty, which is how a scalar reads.
    std::istringstream dims(line);
    for (int d; dims >> d;)
        tensor.shape.push_back(d);
    std::getline(in, line);
    std::istringstream values(line);
    // The loop ends at the end of the line or at the first token that is not a number, so a
    // damaged file shows up as too few values.
    for (float v; values >> v;)
        tensor.values.push_back(v);
    return tensor;
}

std::vector<NeuralModel::Tensor> ReadAll(const std::filesystem::path& dir, const std::string& kind)
{
    std::vector<NeuralModel::Tensor> tensors;
    // Numbering starts at 0 and must have no gaps: with input_0 and input_2 present, only input_0
    // is read. A missing directory gives an empty list, which the test's first assertion catches.
    for (int i = 0; std::filesystem::exists(dir / (kind + "_" + std::to_string(i) + ".txt")); ++i)
        tensors.push_back(ReadTensor(dir / (kind + "_" + std::to_string(i) + ".txt")));
    return tensors;
}

class OnnxNodeOracle : public ::testing::TestWithParam<const char*>
{};

TEST_P(OnnxNodeOracle, MatchesTheSuitesOutput)
{
    const std::filesystem::path dir = std::filesystem::path(NEURAL_TEST_MODELS_DIR) / "oracle" / GetParam();
    const auto inputs = ReadAll(dir, "input");
    const auto expected = ReadAll(dir, "output");
    ASSERT_FALSE(inputs.empty());
    ASSERT_EQ(expected.size(), 1u);

    const NeuralModel model((dir / "model.onnx").string(), 1, 1, 1, false, NeuralModel::FRAMEWORK_DEFAULT);
    const auto outputs = model.Run(inputs);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].shape, expected[0].shape);
    // This has to be fatal, because the loop below indexes both value lists by the expected size.
    ASSERT_EQ(outputs[0].values.size(), expected[0].values.size());
    for (std::size_t i = 0; i < expected[0].values.size(); ++i)
        ASSERT_NEAR(outputs[0].values[i], expected[0].values[i], 1e-5) << "value " << i;
}

INSTANTIATE_TEST_SUITE_P(Nodes, OnnxNodeOracle,
                         ::testing::Values("test_relu", "test_sigmoid", "test_add", "test_mul",
                                           "test_basic_conv_with_padding", "test_conv_with_strides_padding",
                                           "test_globalaveragepool"));

} // namespace
