// The length checks of the decoding: OpenCV never gives an empty output, so they are driven
// with predictions built here.

#include <Neural/Internal/ModelClass.h>
#include <Neural/NeuralException.h>

#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>

namespace {

using namespace Zantro::Proc::Neural;

NeuralError CodeOf(void (*call)())
{
    try {
        call();
    } catch (const NeuralException& e) {
        const NeuralError* code = boost::get_error_info<NeuralErrorCode>(e);
        return code ? *code : NeuralError(0);
    }
    return NeuralError(0);
}

TEST(Prediction, ShortOutputsAreReportedNotRead)
{
    EXPECT_EQ(CodeOf([] { Internal::FirstOutput({}); }), ModelOutputTooShort);
    EXPECT_EQ(CodeOf([] { Internal::FirstValue({}); }), ModelOutputTooShort);
    EXPECT_EQ(CodeOf([] { Internal::FirstValue({{}, {1.0f}}); }), ModelOutputTooShort);
    EXPECT_TRUE(Internal::FirstOutput({{}}).empty());
    EXPECT_EQ(Internal::FirstValue({{2.5f, 3.0f}, {1.0f}}), 2.5f);
}

} // namespace
