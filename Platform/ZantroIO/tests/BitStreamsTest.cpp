/*
 * Tests the bit streams over memory: exact bytes for known fields, a round trip, and reading past
 * the end. The outputs live in inner scopes, so their destructors have flushed before the bytes
 * are examined.
 */
#include <ZantroIO/BitStreams.h>

#include <gtest/gtest.h>

using namespace Zantro::Core;

TEST(BitStreamsTest, WritesMostSignificantBitFirst)
{
    std::string bytes;
    {
        DataBitOutput output(DataOutputString::Create(bytes));
        output.WriteBits(0b101, 3);
        // 101 and 00011 together fill one byte, 10100011, which is 0xA3.
        output.WriteBits(0b00011, 5);
        // Just the low four of the sixteen set bits may be written.
        output.WriteBits(0xFFFF, 4);
        output.WriteData("\x81", 1);
        output.Flush();
    }
    ASSERT_EQ(bytes.size(), 3u);
    EXPECT_EQ(std::uint8_t(bytes[0]), 0xA3);
    // 1111 then 0x81 shifted in by four bits, then four padding zeros.
    EXPECT_EQ(std::uint8_t(bytes[1]), 0xF8);
    EXPECT_EQ(std::uint8_t(bytes[2]), 0x10);
}

TEST(BitStreamsTest, ReadsBackWhatWasWritten)
{
    const struct
    {
        std::uint64_t value;
        // The widths add up to 98 bits, so 13 bytes are written with 6 bits of padding, and the
        // 64-bit field starts in the middle of a byte.
        unsigned bits;
    } fields[] = {{1, 1}, {0, 1}, {0x1F, 5}, {0xABCDEF, 24}, {0xFFFFFFFFFFFFFFFFull, 64}, {0x5, 3}};
    std::string bytes;
    {
        DataBitOutput output(DataOutputString::Create(bytes));
        for (const auto& f : fields)
            output.WriteBits(f.value, f.bits);
    }
    DataBitInput input(DataInputMemory::Create(bytes.data(), bytes.size()));
    for (const auto& f : fields)
        EXPECT_EQ(input.ReadBits(f.bits), f.value) << f.bits << " bits";
    EXPECT_FALSE(input.IsOverrun());
}

TEST(BitStreamsTest, PastTheEndReadsZeroAndReportsOverrun)
{
    const unsigned char data[] = {0xFF};
    DataBitInput input(DataInputMemory::Create(data, 1));
    EXPECT_EQ(input.ReadBits(4), 0xFu);
    // Four 1 bits remain and four 0 bits are made up, which gives 0xF0.
    EXPECT_EQ(input.ReadBits(8), 0xF0u);
    EXPECT_TRUE(input.IsOverrun());
}
