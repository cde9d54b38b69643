/*
 * Checks the model class against small ONNX files in the test model directory. The parameterised
 * test sends known bytes through identity models to pin down plane order, row pitch, channel swap
 * and scaling. The others cover layer indices and their order, the refusal of bad files and
 * arguments, and loading whatever the file's ending. Files the tests need are written to the
 * test's temporary directory.
 */
#include <NeuralModel/NeuralModel.h>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

using Zantro::Neural::NeuralModel;

namespace {

std::string Model(const std::string& name)
{
    return std::string(NEURAL_TEST_MODELS_DIR) + "/" + name + ".onnx";
}

// Patches are square here. The model can be neither copied nor moved, so the return works only
// because it is built directly in the caller's variable.
NeuralModel Load(const std::string& name, int channels, int size, bool swapRB = true)
{
    return NeuralModel(Model(name), channels, size, size, swapRB, NeuralModel::FRAMEWORK_DEFAULT);
}

struct PatchCase
{
    const char* model;
    int channels;
    bool swapRB;
    int padding; // bytes after each row
};

class PatchLayout : public ::testing::TestWithParam<PatchCase>
{};

// GoogleTest takes only letters, digits and underscores in a case name, and names must be unique
// in the suite. The padding keeps the two swapped identity-3x8 cases apart: one becomes
// identity_3x8_swapped_padding5.
std::string CaseName(const ::testing::TestParamInfo<PatchCase>& info)
{
    std::string name = info.param.model;
    name += info.param.swapRB ? "_swapped" : "_kept";
    name += "_padding" + std::to_string(info.param.padding);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Byte (x, y, k) of the patch, distinct enough that a wrong plane, row or pitch shows.
std::uint8_t Sample(int x, int y, int k)
{
    // At one pixel, channels 0 to 3 differ by 89 each, modulo 256: at (0, 0) they are 0, 89, 178
    // and 11.
    return std::uint8_t((x * 7 + y * 31 + k * 89) % 256);
}

TEST_P(PatchLayout, IdentityGivesPlanarBytesOver255)
{
    const PatchCase c = GetParam();
    const int size = 8;
    const NeuralModel model = Load(c.model, c.channels, size, c.swapRB);
    const std::size_t pitch = std::size_t(size * c.channels + c.padding);
    // The fill value stays only in the padding. With three channels and 3 bytes of padding the
    // pitch is 27, so code that took rows to be 24 bytes apart would read the wrong bytes from the
    // second row on.
    std::vector<std::uint8_t> rows(pitch * size, 0xEE);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int k = 0; k < c.channels; ++k)
                rows[std::size_t(y) * pitch + std::size_t(x * c.channels + k)] = Sample(x, y, k);

    const auto outputs = model.Predict(rows.data(), pitch, {});
    ASSERT_EQ(outputs.size(), 1u);
    ASSERT_EQ(outputs[0].size(), std::size_t(c.channels * size * size));
    for (int plane = 0; plane < c.channels; ++plane) {
        // The source channel expected in this plane: with the swap, planes 0 and 2 trade places
        // while 1 and 3 stay. With fewer than three channels the flag must have no effect.
        const int k = c.swapRB && c.channels >= 3 && plane != 1 && plane != 3 ? 2 - plane : plane;
        // Output is planar, so plane 1, row 2, column 3 is at (1 * 8 + 2) * 8 + 3 = 83.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_FLOAT_EQ(outputs[0][std::size_t((plane * size + y) * size + x)], Sample(x, y, k) / 255.0f)
                    << "plane " << plane << " at " << x << "," << y;
    }
}

// The one-channel case sets swapRB to show that it is ignored there, and the four-channel ones
// show that the fourth channel keeps its place.
INSTANTIATE_TEST_SUITE_P(Cases, PatchLayout,
                         ::testing::Values(PatchCase{"identity-1x8", 1, true, 0}, PatchCase{"identity-3x8", 3, true, 0},
                                           PatchCase{"identity-3x8", 3, false, 3},
                                           PatchCase{"identity-3x8", 3, true, 5}, PatchCase{"identity-4x8", 4, true, 0},
                                           PatchCase{"identity-4x8", 4, false, 2}),
                         CaseName);

// The tagger model: layer 68 holds the scores, its own output half of them.
TEST(NeuralModelLayers, IndicesNameTheGraphOperationsInOrder)
{
    const NeuralModel model = Load("tagger-3x256", 3, 256);
    const std::vector<std::string> names = model.LayerNames();
    ASSERT_EQ(names.size(), 71u);
    EXPECT_EQ(names[0], "onnx_node!pool");
    EXPECT_EQ(names[1], "onnx_node!scores");
    EXPECT_EQ(names[68], "onnx_node!pass68");
    EXPECT_EQ(names[69], "onnx_node!half");
    EXPECT_EQ(names[70], "output"); // the graph output, named apart from the node that makes it

    const std::vector<std::uint8_t> patch(256 * 256 * 3, 100);
    const std::vector<float> scores = {0.9f, 0.1f, 0.708f};
    const std::vector<float> halves = {0.45f, 0.05f, 0.354f};
    // Without indices only the model's own output comes back, here the halved scores.
    const auto own = model.Predict(patch.data(), 256 * 3, {});
    ASSERT_EQ(own.size(), 1u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(own[0][i], halves[i]);

    // The indices run against graph order, so the results must follow the request: the halves
    // first, then the scores from layer 68 and again from layer 1.
    const auto asked = model.Predict(patch.data(), 256 * 3, {69, 68, 1});
    ASSERT_EQ(asked.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(asked[0][i], halves[i]);
        EXPECT_FLOAT_EQ(asked[1][i], scores[i]);
        EXPECT_FLOAT_EQ(asked[2][i], scores[i]);
    }
    // There are 71 layers, so 70 is the last index and 71 the first one refused.
    EXPECT_THROW(model.Predict(patch.data(), 256 * 3, {71}), std::out_of_range);
}

TEST(NeuralModelLoad, RefusesWhatIsNoModel)
{
    const std::string dir = ::testing::TempDir();
    const std::string truncated = dir + "/truncated.dat";
    {
        std::ifstream in(Model("conv-3x224"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Makes sure the source model was really read; otherwise the cut file would be empty and
        // refused for another reason.
        ASSERT_GT(bytes.size(), 100u);
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before the model reader opens it.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const std::string text = dir + "/text.dat";
    std::ofstream(text) << "not a model\n";

    // The reader's own exception type is left open; it need only derive from std::exception.
    for (const std::string& path : {dir + "/missing.dat", truncated, text}) {
        EXPECT_THROW(NeuralModel(path, 3, 224, 224, true, NeuralModel::FRAMEWORK_DEFAULT), std::exception) << path;
    }
    // The file is a good model in both checks, so only the argument can cause the refusal: no
    // channels first, then a framework value other than the default.
    EXPECT_THROW(NeuralModel(Model("identity-3x8"), 0, 8, 8, true, NeuralModel::FRAMEWORK_DEFAULT),
                 std::invalid_argument);
    EXPECT_THROW(NeuralModel(Model("identity-3x8"), 3, 8, 8, true, NeuralModel::FrameWork(1)), std::invalid_argument);
}

// A model file is read by its content, whatever its name ends in.
TEST(NeuralModelLoad, ReadsModelsNamedDat)
{
    const std::string copy = ::testing::TempDir() + "/Identity.dat";
    {
        std::ifstream in(Model("identity-1x8"), std::ios::binary);
        // Copies the bytes unchanged, so the file differs from the loadable model in name only.
        std::ofstream(copy, std::ios::binary) << in.rdbuf();
    }
    const NeuralModel model(copy, 1, 8, 8, true, NeuralModel::FRAMEWORK_DEFAULT);
    // A patch of 8 x 8 one-byte pixels, all 255, must come back as 64 values of exactly 1.
    const std::vector<std::uint8_t> patch(64, 255);
    const auto outputs = model.Predict(patch.data(), 8, {});
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0], std::vector<float>(64, 1.0f));
}

} // namespace
