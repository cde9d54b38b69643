/*
 * Checks two free functions without loading modules or networks: WriteOutput, which turns a
 * network's planar floats into the bytes of a frame, and NetworkSide, which picks the side length
 * a network runs at. The WriteOutput tests build a small frame, write into plane 0 and read it
 * back through the read-only plane. Both functions are checked against fixed numbers or a formula
 * written out in the test.
 */
#include <FilterNet/DeepNeuralBase.h>

#include <FilterPackInt/FilterPackException.h>
#include <ProcIface/FactoryDataVideo.h>

#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace Zantro::Proc::NN {
namespace {

// Takes the frame factory directly, so these tests need no service hub.
boost::intrusive_ptr<IDataVideo> NewFrame(PixFmt format, std::uint32_t width, std::uint32_t height)
{
    return FactoryDataVideo::Create()->CreateFrame(format, Conf::FrameInfo(width, height));
}

TEST(OutputWriter, MapsTheUnitRangeToBytesTruncatedAndClamped)
{
    const std::vector<float> values = {-0.2f, 0.0f, 0.5f, 0.999f, 1.0f, 3.0f, 1e20f, -1e20f};
    // 0.5 * 255 = 127.5 becomes 127 and 0.999 * 255 = 254.7 becomes 254. The values of 1e20 do not
    // fit an int, so clamping has to come before the conversion.
    const std::vector<int> expected = {0, 0, 127, 254, 255, 255, 255, 0};
    auto frame = NewFrame(PIX_FMT_GRAY8, std::uint32_t(values.size()), 1);
    WriteOutput(values, frame->GetPlane(0), 1, int(values.size()), 1);
    const PlaneReadOnly plane = frame->GetConstPlane(0);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(int(plane.GetData()[i]), expected[i]) << "value " << values[i];
}

TEST(OutputWriter, PutsTheThirdPlaneIntoEachPixelsFirstByte)
{
    // 2 x 2 pixels, planes 0, 1, 2 of values a tenth, two tenths and three tenths apart.
    std::vector<float> planes;
    // Plane p holds p * 0.3 + i * 0.05 at pixel i. The largest value is 0.75, so clamping cannot
    // hide planes in the wrong order.
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 4; ++i)
            planes.push_back(float(p) * 0.3f + float(i) * 0.05f);
    auto frame = NewFrame(PIX_FMT_BGR24, 2, 2);
    WriteOutput(planes, frame->GetPlane(0), 3, 2, 2);
    const PlaneReadOnly plane = frame->GetConstPlane(0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // The first offset counts bytes, three to a pixel; the second counts rows.
            const std::uint8_t* pixel = plane.GetOffsetPtr(std::size_t(3 * x), std::size_t(y));
            const int i = y * 2 + x;
            // Pixel 1 reads 0.65, 0.35 and 0.05 from planes 2, 1 and 0, which gives the bytes 165,
            // 89 and 12.
            for (int byte = 0; byte < 3; ++byte)
                EXPECT_EQ(int(pixel[byte]), int(255.0f * planes[std::size_t((2 - byte) * 4 + i)]))
                    << "pixel " << x << "," << y << " byte " << byte;
        }
}

TEST(OutputWriter, RejectsAnOutputShorterThanTheFrame)
{
    struct Case
    {
        int channels;
        std::size_t values;
    };
    // A 4 x 4 frame needs 16 values for one channel and 48 for three. Two cases are one short; the
    // last would fill a single plane but not three.
    for (const Case c : {Case{1, 15}, Case{3, 47}, Case{3, 16}}) {
        auto frame = NewFrame(c.channels == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24, 4, 4);
        try {
            WriteOutput(std::vector<float>(c.values, 0.5f), frame->GetPlane(0), c.channels, 4, 4);
            ADD_FAILURE() << c.values << " values for " << c.channels << " channels were taken";
        } catch (const FilterPackException& e) {
            const FilterPackError* code = boost::get_error_info<FilterPackErrorCode>(e);
            ASSERT_TRUE(code);
            EXPECT_EQ(*code, ResourceCorrupted);
        }
    }
}

TEST(NetworkSide, ReplacesTheLowBitsBy32AndStopsAtTheLimit)
{
    struct Case
    {
        int side;
        int expected;
    };
    // 200 is 192 + 8 and becomes 192 + 32 = 224. 1 and 63 would give 32 but are raised to 64. The
    // limit replaces only sides above it: 4000 becomes 3072, while 3072 itself becomes 3104.
    const Case cases[] = {{1, 64},      {63, 64},     {64, 96},     {95, 96},    {96, 96},     {100, 96},
                          {127, 96},    {128, 160},   {200, 224},   {1000, 992}, {1024, 1056}, {1080, 1056},
                          {1920, 1952}, {3000, 2976}, {3072, 3104}, {4000, 3072}};
    for (const Case& c : cases)
        EXPECT_EQ(NetworkSide(c.side, 3072), c.expected) << "side " << c.side;
}

} // namespace
} // namespace Zantro::Proc::NN
