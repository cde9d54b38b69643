/*
 * Checks that the error info attached to a FilterPackException survives being thrown from a
 * separately loaded library, as well as copy assignment. Both tests read the code through CodeOf,
 * which turns a missing entry into nullopt so that absence can be compared like a value.
 */
#include <FilterPackInt/FilterPackException.h>

#include <CoreIface/DyLib.h>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <optional>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

std::optional<FilterPackError> CodeOf(const boost::exception& e)
{
    const FilterPackError* code = boost::get_error_info<FilterPackErrorCode>(e);
    return code ? std::optional<FilterPackError>(*code) : std::nullopt;
}

} // namespace

TEST(FilterPackException, CodeTravelsAcrossTheLibraryBoundary)
{
    // Declared outside the try block, so the module object outlives the handler that reads the
    // exception.
    Core::DyLib module;
    ASSERT_TRUE(module.Open(ioPath(THROWING_MODULE_PATH))) << module.GetError();
    auto raise = reinterpret_cast<void (*)()>(module.GetProc("ThrowMissingModel"));
    ASSERT_NE(raise, nullptr);
    try {
        raise();
        FAIL() << "nothing thrown";
    } catch (const FilterPackException& e) {
        EXPECT_EQ(CodeOf(e), ResourceNotFound);
        EXPECT_EQ(GetDescription(e), "Cannot find neuromodel file");
        EXPECT_EQ(*boost::get_error_info<TagFilename>(e), "model.bin");
    }
}

TEST(FilterPackException, CodesAndCopies)
{
    EXPECT_EQ(CodeOf(FilterPackException()), std::nullopt);

    // The target starts without a code and outlives the original, so the checks after the block
    // see only what the assignment carried over.
    auto copy = std::make_unique<FilterPackException>();
    {
        FilterPackException original(BadSelection);
        original << TagDescription("region");
        original << FilterPackErrorCode(ResourceCorrupted); // replaces, never a second code
        *copy = original;
    }
    EXPECT_EQ(CodeOf(*copy), ResourceCorrupted);
    EXPECT_EQ(GetDescription(*copy), "region");

    // Codes outside the table are carried unchanged.
    EXPECT_EQ(CodeOf(FilterPackException(static_cast<FilterPackError>(42))), static_cast<FilterPackError>(42));
}
