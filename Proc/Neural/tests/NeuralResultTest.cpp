/*
 * Checks the value type that carries one network result and the exception that carries an error
 * code. The result tests store one alternative, read it back by its index and typed getter, and
 * expect a getter of another type to throw instead of converting. The exception tests look for the
 * code through Boost's error info, with and without one given.
 */
#include <Neural/NeuralException.h>
#include <Neural/NeuralResult.h>

#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>

#include <variant>

namespace {

using namespace Zantro::Proc::Neural;

TEST(NeuralResult, HoldsOneKindAtATime)
{
    NeuralResult result(std::vector<float>{1.5f, 2.5f});
    EXPECT_EQ(result.GetKind(), 2u);
    EXPECT_EQ(result.GetFloatVectorResult(), (std::vector<float>{1.5f, 2.5f}));
    EXPECT_THROW(result.GetBool(), std::bad_variant_access);

    result = NeuralResult(true);
    EXPECT_EQ(result.GetKind(), 1u);
    EXPECT_TRUE(result.GetBool());
    EXPECT_THROW(result.GetFloatVectorResult(), std::bad_variant_access);

    EXPECT_EQ(NeuralResult(2.0).GetKind(), 0u);
    EXPECT_EQ(NeuralResult(std::vector<std::uint8_t>{7}).GetUint8VectorResult(), std::vector<std::uint8_t>{7});
    EXPECT_TRUE(NeuralResult(std::vector<float>()).GetFloatVectorResult().empty());
    const NeuralResult::Rects rects = {{{1, 2}, {3, 4}}};
    EXPECT_EQ(NeuralResult(rects).GetKind(), 5u);
    EXPECT_EQ(NeuralResult(rects).GetRectsResult().size(), 1u);
}

TEST(NeuralResult, CopiesAndMovesTaggerResults)
{
    // Two tags but three scores: the lists need not match in length, and both sizes must survive
    // the copy.
    NeuralResult::AutoTaggerResult tagged{{"A", "C"}, {0.9f, 0.1f, 0.8f}};
    NeuralResult original(std::move(tagged));
    EXPECT_TRUE(tagged.tags.empty());
    EXPECT_TRUE(tagged.scores.empty());

    const NeuralResult copy(original);
    EXPECT_EQ(copy.GetAutoTaggerResult().tags, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(copy.GetAutoTaggerResult().scores.size(), 3u);

    const NeuralResult moved(std::move(original));
    EXPECT_EQ(moved.GetAutoTaggerResult().tags.size(), 2u);
    // A moved-from variant keeps its alternative, so the source still reports kind 4 and its
    // getter works, on emptied lists.
    EXPECT_EQ(original.GetKind(), 4u);
    EXPECT_TRUE(original.GetAutoTaggerResult().tags.empty());
    EXPECT_TRUE(original.GetAutoTaggerResult().scores.empty());
}

TEST(NeuralException, CarriesItsCodeAsErrorInfo)
{
    try {
        throw NeuralException(ModelLoadFailed);
    } catch (const boost::exception& e) {
        const NeuralError* code = boost::get_error_info<NeuralErrorCode>(e);
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, ModelLoadFailed);
    }
    try {
        throw NeuralException();
    } catch (const std::exception& e) {
        // Boost returns null when no code was attached. The cast to a reference throws if the
        // exception lacks the Boost base, which would fail the test.
        EXPECT_FALSE(boost::get_error_info<NeuralErrorCode>(dynamic_cast<const boost::exception&>(e)));
    }
}

} // namespace
