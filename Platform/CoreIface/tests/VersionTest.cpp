/*
 * Checks parsing, comparing and printing of versions, and that a JsonException gives its reason
 * both as what() and as a parse error tag.
 */
#include <CoreIface/JsonException.h>
#include <CoreIface/Version.h>

#include <gtest/gtest.h>

#include <boost/exception/get_error_info.hpp>

using Zantro::Core::Version;
using Zantro::Core::Util::VersionFromString;

TEST(VersionTest, ParsesDottedText)
{
    // Reading ends at the first bad part and does not resume: "2.x.1" gives 2 without the 1, and
    // "1..2" stops at the empty part.
    const struct
    {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {
        {"9.8.7.6", {9, 8, 7, 6}}, {"3", {3}}, {"2.x.1", {2}}, {"", {}}, {"beta", {}}, {"1..2", {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionFromString(c.text, ".").GetNumbers(), c.numbers) << c.text;
}

TEST(VersionTest, ComparesLeadingNumbersWithMissingAsZero)
{
    // Only three numbers are compared, so the 9 in fourth place does not count.
    EXPECT_EQ(Version({3, 1}).Compare(Version({3, 1, 0, 9}), 3), 0);
    EXPECT_LT(Version({3, 1, 0}).Compare(Version({3, 2}), 3), 0);
    // The first difference decides: 4 against 3 outweighs both nines.
    EXPECT_GT(Version({4}).Compare(Version({3, 9, 9}), 3), 0);
    EXPECT_EQ(Version({7, 2}).Major(), 7);
    EXPECT_EQ(Version({3, 1, 0, 112}).ToString(), "3.1.0.112");
    EXPECT_EQ(Version().ToString(), "");
}

TEST(JsonExceptionTest, CarriesReasonAsParseErrorAndDescription)
{
    const Zantro::JsonException e("missing node \"items\"");
    EXPECT_STREQ(e.what(), "missing node \"items\"");
    ASSERT_NE(boost::get_error_info<Zantro::TagParseError>(e), nullptr);
    EXPECT_EQ(*boost::get_error_info<Zantro::TagParseError>(e), "missing node \"items\"");
}
