// The masks over the photo as the canvas and a stroke's patches show them, in each working format.
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/Internal/SelectionShade.h>

#include <ConfIface/PixFmt.h>
#include <ConfIface/PixFmtDescription.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using namespace Zantro;
using Zantro::PixFmtDescription;
using Zantro::PictureCore::IPictureCoreBrush;
using Zantro::PictureCore::Internal::MaskLook;
using Zantro::PictureCore::Internal::ShowMask;
using Zantro::PictureCore::Internal::ShowsMask;
using Rgb = std::array<std::uint8_t, 3>;

// Each case is one pixel in a one-row frame. ShowMask runs over that row twice, once into a
// separate frame and once in place, and both results are checked against the same table.
TEST(SelectionShade, EachLookShowsItsMaskOverEachWorkingFormatIntoAFrameOfItsOwnOrInPlace)
{
    constexpr std::uint8_t FORE = IPictureCoreBrush::INDEX_SELECT_FOREGROUND;
    constexpr std::uint8_t BACK = IPictureCoreBrush::INDEX_SELECT_BACKGROUND;
    constexpr std::uint8_t FOUND = IPictureCoreBrush::INDEX_SELECT_FOUND;
    const Rgb photo = {200, 100, 30};
    const struct
    {
        MaskLook look;
        std::uint8_t mask;
        // Both triples are in red, green, blue order whatever the format. Halves round up: 255
        // under mask 0 becomes 128, and 1 under mask 1 stays 1. A MARKS pixel meets its mark's
        // colour midway, so red 200 shown as 132 implies a green mark with red near 64.
        Rgb colour, shown;
    } cases[] = {
        // The soft selection: what it leaves out half dark, by its value.
        {MaskLook::EDGE, 255, {200, 200, 200}, {200, 200, 200}},
        {MaskLook::EDGE, 0, {200, 200, 200}, {100, 100, 100}},
        {MaskLook::EDGE, 0, {255, 255, 255}, {128, 128, 128}},
        {MaskLook::EDGE, 128, {200, 200, 200}, {151, 151, 151}},
        {MaskLook::EDGE, 0, {0, 0, 0}, {0, 0, 0}},
        {MaskLook::EDGE, 1, {1, 1, 1}, {1, 1, 1}},
        {MaskLook::EDGE, 128, photo, {151, 75, 23}},
        // A selection: marks whole, a soft mask by its value, the unselected to half.
        {MaskLook::DIMMED, 0, photo, {100, 50, 15}},
        {MaskLook::DIMMED, FORE, photo, photo},
        {MaskLook::DIMMED, BACK, photo, photo},
        {MaskLook::DIMMED, FOUND, photo, photo},
        {MaskLook::DIMMED, 5, photo, {102, 51, 15}},
        {MaskLook::DIMMED, 128, photo, {151, 75, 23}},
        {MaskLook::DIMMED, 255, photo, photo},
        // Background removal's marks halfway to their colours (green and red), the rest as it is.
        {MaskLook::MARKS, FORE, photo, {132, 150, 63}},
        {MaskLook::MARKS, BACK, photo, {215, 85, 50}},
        {MaskLook::MARKS, 0, photo, photo},
        {MaskLook::MARKS, FOUND, photo, photo},
        {MaskLook::MARKS, 255, photo, photo},
    };
    constexpr int n = int(std::size(cases));
    for (const int format : {PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_BGR0}) {
        const PixFmtDescription& d = *PixFmtDescription::Find(format);
        SCOPED_TRACE(d.GetName());
        ASSERT_TRUE(ShowsMask(d));
        const int channels = d.GetBytesPerPixel(0);
        // The formats order their bytes differently, so pixels are written and read back through
        // these offsets, which lets one table serve them all.
        const int rgb[] = {d.GetRed().offset, d.GetGreen().offset, d.GetBlue().offset};
        // The whole row is drawn with each look, including pixels whose case belongs to another
        // look; the checking loop skips those.
        for (const MaskLook look : {MaskLook::DIMMED, MaskLook::MARKS, MaskLook::EDGE}) {
            // One pixel a case; the fourth byte (alpha or padding) numbers it.
            cv::Mat pixels(1, n, CV_8UC(channels), cv::Scalar::all(0));
            cv::Mat mask(1, n, CV_8U, cv::Scalar(0));
            for (int x = 0; x < n; ++x) {
                std::uint8_t* p = pixels.ptr<std::uint8_t>(0) + x * channels;
                for (int c = 0; c < 3; ++c)
                    p[rgb[c]] = cases[x].colour[std::size_t(c)];
                if (channels == 4)
                    p[3] = std::uint8_t(13 * x);
                mask.at<std::uint8_t>(0, x) = cases[x].mask;
            }
            const cv::Mat before = pixels.clone();
            // The filler 9 is no multiple of 13, so a fourth byte that ShowMask failed to copy
            // can't pass for a case's number.
            cv::Mat out(pixels.size(), pixels.type(), cv::Scalar::all(9));
            // The separate frame has to come first, since the in-place call below overwrites the
            // photo that this one reads.
            ShowMask(pixels, mask, d, look, out);
            EXPECT_EQ(cv::norm(pixels, before, cv::NORM_INF), 0) << "the photo itself is left alone";
            ShowMask(pixels, mask, d, look, pixels);
            for (int x = 0; x < n; ++x) {
                if (cases[x].look != look)
                    continue;
                SCOPED_TRACE(testing::Message() << "case " << x << ", mask " << int(cases[x].mask));
                for (const cv::Mat* shown : {&out, &pixels}) {
                    const std::uint8_t* p = shown->ptr<std::uint8_t>(0) + x * channels;
                    // The extra parentheses keep the preprocessor from splitting the braced triple
                    // at its commas into several macro arguments.
                    EXPECT_EQ((Rgb{p[rgb[0]], p[rgb[1]], p[rgb[2]]}), cases[x].shown);
                    if (channels == 4) {
                        EXPECT_EQ(int(p[3]), 13 * x) << "alpha or padding kept";
                    }
                }
            }
        }
    }
}

// Having red, green and blue is not enough: GBRP has them but keeps each in a plane of its own, so
// it is refused along with the grey, palette and YUV formats.
TEST(SelectionShade, OnlyPackedRgbFramesAreShownWhereTheyLie)
{
    const struct
    {
        int format;
        bool shown;
    } cases[] = {{PIX_FMT_RGB24, true},    {PIX_FMT_BGR24, true}, {PIX_FMT_RGBA, true},   {PIX_FMT_ARGB, true},
                 {PIX_FMT_BGRA, true},     {PIX_FMT_BGR0, true},  {PIX_FMT_GRAY8, false}, {PIX_FMT_PAL8, false},
                 {PIX_FMT_YUV420P, false}, {PIX_FMT_GBRP, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ShowsMask(*PixFmtDescription::Find(c.format)), c.shown)
            << PixFmtDescription::Find(c.format)->GetName();
}

} // namespace
