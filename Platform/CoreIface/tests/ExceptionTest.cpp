/*
 * Checks that the tags attached to an Exception can be read after copying and rethrowing, that
 * what() reflects the description, and that the type can be caught through its bases.
 */
#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <exception>

using namespace Zantro;

namespace {

void ThrowTagged()
{
    throw Exception() << TagDescription("cannot open") << TagFilename("/tmp/a.jpg") << TagCallStack(GetCallStack());
}

} // namespace

TEST(Exception, TagsSurviveCopyAndRethrow)
{
    std::exception_ptr captured;
    try {
        ThrowTagged();
    } catch (...) {
        // The exception_ptr keeps the exception alive beyond this handler, so it can be thrown
        // again below.
        captured = std::current_exception();
    }
    ASSERT_TRUE(captured);
    try {
        std::rethrow_exception(captured);
    } catch (const Exception& e) {
        // The tags are read from a copy, so copying must carry them along as well.
        Exception copy(e);
        const std::string* description = boost::get_error_info<TagDescription>(copy);
        const std::string* file = boost::get_error_info<TagFilename>(copy);
        const std::string* stack = boost::get_error_info<TagCallStack>(copy);
        ASSERT_NE(description, nullptr);
        ASSERT_NE(file, nullptr);
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(*description, "cannot open");
        EXPECT_EQ(*file, "/tmp/a.jpg");
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // stack text begins with frame "#0 ".
        EXPECT_EQ(stack->rfind("#0 ", 0), 0u) << *stack;
        EXPECT_STREQ(copy.what(), "cannot open");
    }
}

TEST(Exception, CaughtAsEveryBase)
{
    auto raise = [] {
        throw Exception() << TagDescription("x");
    };
    EXPECT_THROW(raise(), std::exception);
    EXPECT_THROW(raise(), boost::exception);
    EXPECT_THROW(raise(), Exception);
}

TEST(Exception, WhatWithoutDescriptionIsNotEmpty)
{
    Exception e;
    // what() must still give some text without a description, while GetDescription reports the
    // missing one as empty.
    EXPECT_STRNE(e.what(), "");
    EXPECT_EQ(GetDescription(e), "");
}

TEST(Exception, ThrownThroughBoostKeepsLocation)
{
    try {
        BOOST_THROW_EXCEPTION(Exception() << TagDescription("located"));
    } catch (const boost::exception& e) {
        // The macro attaches the source file of the throw, which must not displace the description
        // set before.
        EXPECT_NE(boost::get_error_info<boost::throw_file>(e), nullptr);
        EXPECT_EQ(GetDescription(e), "located");
    }
}
