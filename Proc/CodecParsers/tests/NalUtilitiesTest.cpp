/*
 * Checks the byte and bit helpers beneath the codec parsers: splitting Annex B and length-prefixed
 * data into units, dropping emulation prevention bytes, reading Exp-Golomb codes and turning
 * length fields into start codes. Most tests walk a table of inputs and expected results, where
 * malformed input is expected to end in a given exception text. The inputs are small enough to be
 * traced by hand.
 */
#include "TestStreams.h"

#include <CodecParsers/H264_HEVC_Common.h>

#include <ZantroIO/BitStreams.h>
#include <ZantroIO/DataStreams.h>

#include <gtest/gtest.h>

namespace Zantro::Proc::CodecParsers::Test {
namespace {

std::vector<Bytes> SplitAnnexB(const Bytes& data)
{
    return AnnexBUnits(data);
}

TEST(FindAnnexBNalus, SplitsAtStartCodes)
{
    struct Case
    {
        const char* name;
        Bytes input;
        std::vector<Bytes> units;
    };
    // A code is 0, 0, 1, and at most one zero before it is taken as part of a four-byte code. With
    // four zeros before the 1, two belong to the code, one is cut and one stays at the end of the
    // unit. Two codes in a row give an empty unit, so users of the list must check the size before
    // reading a header.
    const Case cases[] = {
        {"zero before a four-byte code is cut",
         {0, 0, 1, 0x67, 0xAA, 0, 0, 0, 1, 0x68, 0xBB},
         {{0x67, 0xAA}, {0x68, 0xBB}}},
        {"no start code", {0x67, 0xAA, 0x00, 0x01}, {}},
        {"empty", {}, {}},
        {"bytes before the first code are skipped", {0xFF, 0xEE, 0, 0, 1, 0x65}, {{0x65}}},
        {"two codes in a row", {0, 0, 1, 0, 0, 1, 0x65}, {{}, {0x65}}},
        {"code at the very end adds nothing", {0, 0, 1, 0x65, 0, 0, 1}, {{0x65}}},
        {"only one zero is cut", {0, 0, 1, 0x65, 0, 0, 0, 0, 1, 0x41}, {{0x65, 0}, {0x41}}},
        {"trailing zeros stay", {0, 0, 0, 1, 0x65, 0x80, 0, 0}, {{0x65, 0x80, 0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitAnnexB(c.input), c.units) << c.name;
}

TEST(FindMP4Nalus, WalksLengthFields)
{
    struct Case
    {
        const char* name;
        Bytes input;
        std::size_t lengthSize;
        std::vector<Bytes> units;
        std::string error;
    };
    // Length size 0 ends in the same message as a zero length, while 5 is refused as a size. A
    // unit must fit in what is left: a length of 3 with two bytes behind it is out of range. Empty
    // input is no error and gives no units.
    const Case cases[] = {
        {"four-byte lengths", {0, 0, 0, 2, 0xAA, 0xBB}, 4, {{0xAA, 0xBB}}, "no exception"},
        {"one-byte lengths", {1, 0xAA, 2, 0xBB, 0xCC}, 1, {{0xAA}, {0xBB, 0xCC}}, "no exception"},
        {"three-byte lengths", {0, 0, 1, 0xAA, 0, 0, 1, 0xBB}, 3, {{0xAA}, {0xBB}}, "no exception"},
        {"two-byte lengths", {0, 3, 1, 2, 3}, 2, {{1, 2, 3}}, "no exception"},
        {"unit runs past the end", {0, 0, 0, 3, 0xAA, 0xBB}, 4, {}, "out of range"},
        {"zero length", {0, 0, 0, 0}, 4, {}, "bad naluSize"},
        {"length field cut short", {0, 0, 0, 1, 0xAA, 0, 0}, 4, {}, "out of range"},
        {"length size 0", {0xAA}, 0, {}, "bad naluSize"},
        {"length size 5", {0, 0, 0, 0, 1, 0xAA}, 5, {}, "bad length size"},
        {"empty", {}, 4, {}, "no exception"},
    };
    for (const Case& c : cases) {
        NaluList nalus;
        EXPECT_EQ(ErrorOf([&] { FindMP4Nalus(c.input.data(), c.input.size(), nalus, c.lengthSize); }), c.error)
            << c.name;
        // After an exception the content of the list is left unchecked.
        if (c.error == "no exception") {
            std::vector<Bytes> units;
            // Each entry is a start and a size within the input, so the input must outlive the
            // list.
            for (const NaluRef& nalu : nalus)
                units.emplace_back(nalu.first, nalu.first + nalu.second);
            EXPECT_EQ(units, c.units) << c.name;
        }
    }
}

TEST(RemoveEmulationPrevention, DropsOnlyPreventionBytes)
{
    // A 3 is dropped after two zeros if a byte of at most 3 follows; before a 4, or as the last
    // byte, it stays. Zeros are counted afresh after a drop: 0, 0, 3, 0, 0, 3, 1 loses both.
    const std::pair<Bytes, Bytes> cases[] = {
        {{0, 0, 3, 1}, {0, 0, 1}},
        {{0, 0, 3, 4}, {0, 0, 3, 4}},
        {{0x65, 0, 0, 3}, {0x65, 0, 0, 3}},
        {{0, 0, 3, 0, 0, 3, 1}, {0, 0, 0, 0, 1}},
        {{0, 0, 3, 0, 0, 3}, {0, 0, 0, 0, 3}},
        {{0x11, 0, 0, 3, 3, 0x22}, {0x11, 0, 0, 3, 0x22}},
        {{}, {}},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(RemoveEmulationPrevention(input.data(), input.size()), output) << ::testing::PrintToString(input);
}

// Tables 9-2 (bit strings to codeNum) and 9-3 (codeNum to se(v)) of H.264 clause 9.1.
TEST(ExpGolomb, ReadsClauseNineCodes)
{
    struct Case
    {
        std::string bits;
        std::uint32_t ue;
        // 64 bits are needed at the top: codeNum 0xFFFFFFFF maps to +2147483648, one more than 32
        // signed bits hold.
        std::int64_t se;
    };
    // With n leading zeros the value is 2^n - 1 plus the n bits after the one: 0001111 gives 7 + 7
    // = 14. For se(v), odd k maps to (k + 1) / 2 and even k to -k / 2, so 14 becomes -7.
    const Case cases[] = {
        {"1", 0, 0},
        {"010", 1, 1},
        {"011", 2, -1},
        {"00100", 3, 2},
        {"00101", 4, -2},
        {"00110", 5, 3},
        {"00111", 6, -3},
        {"0001000", 7, 4},
        {"0001111", 14, -7},
        {"000010000", 15, 8},
        {"00000000011111111111", 1022, -511},
        {std::string(31, '0') + "1" + std::string(31, '1'), 0xFFFFFFFEu, -2147483647},
    };
    for (const Case& c : cases) {
        const Bytes bytes = BitsToBytes(c.bits);
        Core::DataBitInput ue(Core::DataInputMemory::Create(bytes.data(), bytes.size()));
        EXPECT_EQ(ReadUE(ue), c.ue) << c.bits;
        EXPECT_FALSE(ue.IsOverrun()) << c.bits;
        // The first reader has already consumed the bits, so the signed read starts on a new one.
        Core::DataBitInput se(Core::DataInputMemory::Create(bytes.data(), bytes.size()));
        EXPECT_EQ(ReadSE(se), c.se) << c.bits;
    }
    // 32 zero bits are no code of any element read here: the value every range check refuses.
    const Bytes zeros(5, 0);
    Core::DataBitInput bits(Core::DataInputMemory::Create(zeros.data(), zeros.size()));
    EXPECT_EQ(ReadUE(bits), 0xFFFFFFFFu);
}

TEST(ExpGolomb, ReadsCodesBackToBack)
{
    // The fourth code starts on the last bit of the first byte, so a read that took one bit too
    // many or too few would spoil the values after it.
    const Bytes bytes = BitsToBytes("1"
                                    "010"
                                    "011"
                                    "00100"
                                    "1");
    Core::DataBitInput bits(Core::DataInputMemory::Create(bytes.data(), bytes.size()));
    EXPECT_EQ(ReadUE(bits), 0u);
    EXPECT_EQ(ReadUE(bits), 1u);
    EXPECT_EQ(ReadSE(bits), -1);
    EXPECT_EQ(ReadSE(bits), 2);
    EXPECT_EQ(ReadUE(bits), 0u);
}

TEST(WriteStartCodesInPlace, ReplacesLengthFieldsOfTheSameSize)
{
    struct Case
    {
        Bytes input;
        std::size_t lengthSize;
        Bytes output;
    };
    // A four-byte length of 1 has the same bytes as a start code, so the second unit's field looks
    // unchanged; the first one turns from 2 into 1.
    const Case cases[] = {
        {{0, 0, 0, 2, 0x65, 0xAA, 0, 0, 0, 1, 0x41}, 4, {0, 0, 0, 1, 0x65, 0xAA, 0, 0, 0, 1, 0x41}},
        {{0, 0, 2, 0x65, 0xAA, 0, 0, 1, 0x41}, 3, {0, 0, 1, 0x65, 0xAA, 0, 0, 1, 0x41}},
    };
    // Taken by value because the call overwrites its input.
    for (Case c : cases) {
        WriteStartCodesInPlace(c.input.data(), c.input.size(), c.lengthSize);
        EXPECT_EQ(c.input, c.output);
    }
    // A malformed buffer is walked before any byte changes, and stays as it was.
    Bytes broken{0, 0, 0, 1, 0x65, 0, 0, 0, 9, 0x41};
    const Bytes original = broken;
    EXPECT_EQ(ErrorOf([&] { WriteStartCodesInPlace(broken.data(), broken.size(), 4); }), "out of range");
    EXPECT_EQ(broken, original);
}

} // namespace
} // namespace Zantro::Proc::CodecParsers::Test
