#include <PixelKernels/ByteTables.h>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

using namespace Zantro::Proc;

namespace {

using Apply = void (*)(const ByteTable*, std::size_t, const std::uint8_t*, std::size_t, std::uint8_t*);
using Match = bool (*)(const ByteTable*, std::size_t, const std::uint8_t*, std::size_t, const std::uint8_t*);

struct Path
{
    std::string name;
    Apply apply;
    Match match;
    bool available;
};

std::vector<Path> Paths()
{
    return {{"scalar", Scalar::ApplyByteTables, Scalar::ByteTablesMatch, true},
            {"wide", Wide::ApplyByteTables, Wide::ByteTablesMatch, Wide::Available()},
            {"fastest", ApplyByteTables, ByteTablesMatch, true}};
}

// Random tables for pixels of `pixel` bytes, as the kernel takes them and as cv::LUT does.
struct Tables
{
    explicit Tables(int pixel) : pixel(pixel), lut(1, 256, CV_8UC(pixel))
    {
        cv::randu(lut, 0, 256);
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < pixel; ++c)
                tables[c][i] = lut.ptr<std::uint8_t>()[i * pixel + c];
    }
    int pixel;
    cv::Mat lut;
    ByteTable tables[4] = {};
};

class ByteTablesTest : public testing::TestWithParam<int>
{};

// Every length of row 0 to 200 pixels (the wide path's runs of 64 and 192 bytes, and every
// tail), and a row as wide as a 24 MP photo's, against cv::LUT on the same row.
TEST_P(ByteTablesTest, EveryPathMatchesTheLibrarysLookup)
{
    const int pixel = GetParam();
    const Tables t(pixel);
    cv::RNG rng(pixel);
    std::vector<int> widths;
    for (int w = 0; w <= 200; ++w)
        widths.push_back(w);
    widths.push_back(6000);
    for (const Path& path : Paths()) {
        if (!path.available) {
            std::cout << "no " << path.name << " path on this processor\n";
            continue;
        }
        for (const int w : widths) {
            // A pixel more than the row, which the kernel must leave alone (and cv::LUT takes no
            // empty row).
            cv::Mat row(1, w + 1, CV_8UC(pixel)), expected;
            rng.fill(row, cv::RNG::UNIFORM, 0, 256);
            cv::LUT(row, t.lut, expected);
            const std::size_t bytes = std::size_t(w) * std::size_t(pixel);
            std::vector<std::uint8_t> out(bytes + 1, 0xA5);
            path.apply(t.tables, std::size_t(pixel), row.data, bytes, out.data());
            ASSERT_EQ(0, std::memcmp(out.data(), expected.data, bytes)) << path.name << ", width " << w;
            ASSERT_EQ(0xA5, out[bytes]) << path.name << " wrote past the row, width " << w;
            ASSERT_TRUE(path.match(t.tables, std::size_t(pixel), row.data, bytes, expected.data)) << path.name;
            // In place: the row itself becomes the looked-up row, and the pixel after it stays.
            const cv::Mat after = row.colRange(w, w + 1).clone();
            path.apply(t.tables, std::size_t(pixel), row.data, bytes, row.data);
            ASSERT_EQ(0, std::memcmp(row.data, expected.data, bytes)) << path.name << " in place, width " << w;
            ASSERT_EQ(0, std::memcmp(row.data + bytes, after.data, std::size_t(pixel))) << path.name << ", width " << w;
        }
    }
}

// A match fails on one byte wrong anywhere: in the first vector, a later one, or the tail.
TEST_P(ByteTablesTest, EveryPathFindsOneWrongByteAnywhere)
{
    const int pixel = GetParam();
    const Tables t(pixel);
    cv::Mat row(1, 300, CV_8UC(pixel)), expected;
    cv::randu(row, 0, 256);
    cv::LUT(row, t.lut, expected);
    const std::size_t bytes = row.total() * std::size_t(pixel);
    for (const Path& path : Paths()) {
        if (!path.available)
            continue;
        for (const std::size_t at : {std::size_t(0), std::size_t(63), std::size_t(64), std::size_t(191),
                                     std::size_t(200), bytes - 9, bytes - 1}) {
            cv::Mat wrong = expected.clone();
            wrong.data[at] = std::uint8_t(wrong.data[at] + 1);
            EXPECT_FALSE(path.match(t.tables, std::size_t(pixel), row.data, bytes, wrong.data))
                << path.name << ", byte " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PixelBytes, ByteTablesTest, testing::Values(1, 3, 4));

} // namespace
