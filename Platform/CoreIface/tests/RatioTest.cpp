/*
 * Runs a table of texts through RatioFromString and, for those accepted, back through
 * StringFromRatio.
 */
#include <CoreIface/Ratio.h>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using Zantro::Core::Ratio;

namespace {

struct RatioCase
{
    std::string text;
    std::optional<Ratio> expected; // empty: the text is refused
    std::string written;           // StringFromRatio of the result
};

} // namespace

TEST(RatioTest, ReadsExifRationalsAndRefusesWhatIsNone)
{
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // Accepted texts come out in lowest terms with the sign on the numerator: 28/10 gives 14/5 and
    // 1/-3 gives -1/3. A whole number is written with denominator 1. Zero denominators, missing
    // parts, blanks, a plus sign and decimal points are refused. So is the smallest 64-bit value,
    // whose negation does not fit the type, although the largest one is accepted.
    const RatioCase cases[] = {
        {"28/10", Ratio(14, 5), "14/5"},
        {"10/2000", Ratio(1, 200), "1/200"},
        {"72/1", Ratio(72), "72/1"},
        {"8", Ratio(8), "8/1"},
        {"-1/3", Ratio(-1, 3), "-1/3"},
        {"1/-3", Ratio(-1, 3), "-1/3"},
        {"0/5", Ratio(0), "0/1"},
        {"9223372036854775807/1", Ratio(max), "9223372036854775807/1"},
        {"1/0", std::nullopt, ""},
        {"0/0", std::nullopt, ""},
        {"abc", std::nullopt, ""},
        {"28/10/3", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"/5", std::nullopt, ""},
        {"5/", std::nullopt, ""},
        {" 5/2", std::nullopt, ""},
        {"5/2 ", std::nullopt, ""},
        {"+5/2", std::nullopt, ""},
        {"2.8", std::nullopt, ""},
        {"9223372036854775808/1", std::nullopt, ""},
        {"-9223372036854775808/1", std::nullopt, ""},
        {"1/-9223372036854775808", std::nullopt, ""},
    };
    for (const RatioCase& c : cases) {
        // No case in the table yields 42/5, so an untouched ratio can be told from one that was
        // written.
        Ratio ratio(42, 5);
        const bool read = Zantro::Core::RatioFromString(c.text, ratio);
        EXPECT_EQ(read, c.expected.has_value()) << c.text;
        if (c.expected) {
            EXPECT_EQ(ratio, *c.expected) << c.text;
            EXPECT_EQ(Zantro::Core::StringFromRatio(ratio), c.written) << c.text;
        } else {
            EXPECT_EQ(ratio, Ratio(42, 5)) << c.text << ": a refused text leaves the ratio as it was";
        }
    }
}
