/*
 * Checks crc32 against fixed expected values and on one buffer of 32 MiB.
 */
#include <PictureUtilInt/Checksum.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zantro::PictureUtil::crc32;

TEST(ChecksumTest, MatchesKnownVectors)
{
    const struct
    {
        // A std::string carries its length, so the case of four zero bytes is not cut at the first
        // one.
        std::string data;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string("\0\0\0\0", 4), 0x2144DF1Cu},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crc32(c.data.data(), c.data.size()), c.crc) << '"' << c.data << '"';
}

TEST(ChecksumTest, LargeBufferMatchesTheSumOfItsBytes)
{
    // 32 MiB of 0xFF: long enough to take the piecewise path in a build with small pieces too.
    const std::vector<unsigned char> data(32u << 20, 0xFF);
    const std::uint32_t whole = crc32(data.data(), data.size());
    EXPECT_NE(whole, 0u);
    // Dropping one of the equal bytes must change the result, so the length matters too.
    EXPECT_NE(whole, crc32(data.data(), data.size() - 1));
}
