/*
 * Checks the descriptions that PixFmtDescription::Find returns for numeric pixel formats: plane
 * count, row sizes, component offsets, chroma shifts and alpha. Two tests loop over tables of
 * expected values, the others look at single formats, at numbers that have no description and at
 * the order of the full list. The loops assert the pointer before they use it and add the format
 * number to the message, since the source line alone would not tell which row failed.
 */
#include <ConfIface/PixFmtDescription.h>

#include <gtest/gtest.h>

using namespace Zantro;

namespace {

struct PackedCase
{
    int format;
    int bytes;
    int red, green, blue, alpha; // byte offsets, -1 for none
};

} // namespace

TEST(PixFmtDescription, PackedLayouts)
{
    const PackedCase cases[] = {
        {2, 3, 0, 1, 2, -1}, {3, 3, 2, 1, 0, -1},   {25, 4, 1, 2, 3, 0},   {26, 4, 0, 1, 2, 3},   {27, 4, 3, 2, 1, 0},
        {28, 4, 2, 1, 0, 3}, {120, 4, 1, 2, 3, -1}, {121, 4, 0, 1, 2, -1}, {122, 4, 3, 2, 1, -1}, {123, 4, 2, 1, 0, -1},
    };
    for (const PackedCase& c : cases) {
        const PixFmtDescription* d = PixFmtDescription::Find(c.format);
        ASSERT_NE(d, nullptr) << c.format;
        EXPECT_EQ(d->GetPlaneCount(), 1) << c.format;
        EXPECT_EQ(d->GetPlanWidthSize(1, 0), c.bytes) << c.format;
        // Row size grows with the width: 10 pixels of format 2 take 30 bytes, 10 of format 25 take
        // 40.
        EXPECT_EQ(d->GetPlanWidthSize(10, 0), 10 * c.bytes) << c.format;
        EXPECT_EQ(d->GetRed().offset, c.red) << c.format;
        EXPECT_EQ(d->GetGreen().offset, c.green) << c.format;
        EXPECT_EQ(d->GetBlue().offset, c.blue) << c.format;
        // Alpha does not follow from the pixel size: formats 120 to 123 take 4 bytes, yet their -1
        // demands that HasAlpha is false.
        EXPECT_EQ(d->HasAlpha(), c.alpha >= 0) << c.format;
        EXPECT_EQ((d->GetFlags() & 8) != 0, c.alpha >= 0) << "alpha flag bit is 8: " << c.format;
        if (c.alpha >= 0) {
            EXPECT_EQ(d->GetAlpha().offset, c.alpha) << c.format;
        }
    }
}

TEST(PixFmtDescription, GreyAndPalette)
{
    const PixFmtDescription* grey = PixFmtDescription::Find(8);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->GetPlaneCount(), 1);
    EXPECT_EQ(grey->GetPlanWidthSize(7, 0), 7);
    EXPECT_FALSE(grey->HasAlpha());

    const PixFmtDescription* pal = PixFmtDescription::Find(11);
    ASSERT_NE(pal, nullptr);
    EXPECT_EQ(pal->GetPlaneCount(), 2);
    EXPECT_EQ(pal->GetPlanWidthSize(7, 0), 7);
    // The second plane does not follow the picture size: 7 pixels wide and 5 high, it is still
    // 1024 bytes in a single row.
    EXPECT_EQ(pal->GetPlanWidthSize(7, 1), 1024);
    EXPECT_EQ(pal->GetPlanHeight(5, 1), 1);
}

TEST(PixFmtDescription, PlanarLumaFormats)
{
    struct Case
    {
        int format;
        int planes, shiftW, shiftH;
        bool alpha;
    };
    const Case cases[] = {{0, 3, 1, 1, false},  {4, 3, 1, 0, false}, {5, 3, 0, 0, false}, {14, 3, 0, 0, false},
                          {31, 3, 0, 1, false}, {33, 4, 1, 1, true}, {81, 4, 0, 0, true}};
    for (const Case& c : cases) {
        const PixFmtDescription* d = PixFmtDescription::Find(c.format);
        ASSERT_NE(d, nullptr) << c.format;
        EXPECT_TRUE(d->GetFlags() & 0x10) << c.format;
        EXPECT_EQ(d->GetPlaneCount(), c.planes) << c.format;
        EXPECT_EQ(d->GetChromaShiftW(), c.shiftW) << c.format;
        EXPECT_EQ(d->GetChromaShiftH(), c.shiftH) << c.format;
        EXPECT_EQ(d->HasAlpha(), c.alpha) << c.format;
        // Luma in plane 0 at full resolution; odd sizes round the chroma planes up.
        EXPECT_EQ(d->GetPlanWidthSize(9, 0), 9) << c.format;
        EXPECT_EQ(d->GetPlanHeight(7, 0), 7) << c.format;
        // A shift of 1 halves and rounds up: width 9 gives 5 and height 7 gives 4. Width is
        // checked on plane 1 and height on plane 2, so both chroma planes are covered.
        EXPECT_EQ(d->GetPlanWidthSize(9, 1), c.shiftW ? 5 : 9) << c.format;
        EXPECT_EQ(d->GetPlanHeight(7, 2), c.shiftH ? 4 : 7) << c.format;
        if (c.alpha) {
            // Alpha is plane 3 and keeps the full size, even for format 33, whose chroma planes
            // are halved both ways.
            EXPECT_EQ(d->GetPlanWidthSize(9, 3), 9) << c.format;
            EXPECT_EQ(d->GetPlanHeight(7, 3), 7) << c.format;
        }
    }
}

TEST(PixFmtDescription, UnknownFormatsAndOrder)
{
    EXPECT_EQ(PixFmtDescription::Find(-1), nullptr);
    EXPECT_EQ(PixFmtDescription::Find(1), nullptr);
    EXPECT_EQ(PixFmtDescription::Find(9999), nullptr);
    // A plane index past the last one gives size 0: format 2 has plane 0 only.
    EXPECT_EQ(PixFmtDescription::Find(2)->GetPlanWidthSize(4, 1), 0);
    const auto& list = PixFmtDescription::GetPixelFormatDescroptionsList();
    // The strict comparison rejects duplicates as well as wrong order. Starting at 1 keeps i - 1
    // in range.
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(list[i - 1].GetPixFmt(), list[i].GetPixFmt());
}
